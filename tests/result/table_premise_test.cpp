// The premise tables (steps 3 to 10) and the two premise export sections.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "exampleproject.h"
#include "platform/codepage.h"
#include "result/calc/consumption.h"
#include "result/pages/resultrows.h"
#include "sectiontext.h"
#include "tests/result/pages/resultpagetest.h"
#include "tests/support/utf8.h"

namespace {

// Converts a CP932 CString taken from a result row into UTF-8, so it can be compared with the u8
// literals that U8 converts.
std::string T(const CString& str)
{
    return CP932ToUtf8(str);
}

// compare(0, n, prefix) compares at most n leading characters of str. A str shorter than prefix
// compares unequal, and because position 0 is always in range it never throws.
bool StartsWith(const std::string& str, const std::string& prefix)
{
    return str.compare(0, prefix.size(), prefix) == 0;
}

// Fixture for the premise tables. SetUp builds the example project in memory. Each test then edits
// the stored input through Data(), runs the calculation or a single Make*Data builder, and reads
// the text columns of the rows that builder put on a result page.
class PremiseTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp. gtest then does not run the test body on a project that
        // was never created.
        ASSERT_TRUE(m_project.IsCreated());
        BuildExampleProject(m_project);
    }
    // ASSERT_TRUE inside a helper returns only from the helper. A failed calculation is recorded,
    // but the calling test keeps running.
    void Calculate() { ASSERT_TRUE(m_project.Calculate(kExampleYears)); }
    // Steps 3 to 10.
    void Build()
    {
        // The streamed step number names the step that failed. The assertion leaves the loop at
        // that step, so the later steps do not run.
        for (int nStep = 3; nStep <= 10; ++nStep) ASSERT_TRUE(Calc().Calc(nStep)) << nStep;
    }
    CTavCalcClass& Calc() { return m_project.m_calc; }
    CTavResultClass& Result() { return m_project.m_result; }
    CDataClassObject& Data() { return m_project.m_data; }
    // Returns row i of a page. If the page has no item array, or i is past its end, it records a
    // non-fatal failure and returns a shared empty row. A missing row then shows up as failed
    // comparisons rather than a crash.
    const CResultItemClass& Row(const CResultBaseClass& page, int i)
    {
        static const CResultItemClass empty;
        if (!page.m_pItemArray || i >= page.m_pItemArray->GetSize()) {
            ADD_FAILURE() << "no row " << i;
            return empty;
        }
        // The array holds base-class pointers. Each row is cast back to the item class whose text
        // columns the tests read.
        return *dynamic_cast<const CResultItemClass*>(page.m_pItemArray->GetAt(i));
    }
    // Money, Content and Item read the three text columns of one row, already converted to UTF-8.
    std::string Money(const CResultBaseClass& page, int i) { return T(Row(page, i).m_strMoney); }
    std::string Content(const CResultBaseClass& page, int i) { return T(Row(page, i).m_strContent); }
    std::string Item(const CResultBaseClass& page, int i) { return T(Row(page, i).m_strItem); }

    // The lines a section writes into the export file.
    std::vector<std::string> Section(void (CTavCalcClass::*pSection)(), int nOption)
    {
        // Collects, one string per line, what the given export section writes for the given option
        // value.
        return SectionLines(Calc(), pSection, nOption);
    }

    // A capital expenditure of 30 million yen in year 15 on the equipment,
    // financed by loan 7 with a grace period and an extra repayment.
    void AddCapitalExpenditureLoan()
    {
        // The first capital expenditure is set to year 15, 30,000 and source 1. The tables show
        // source 1 as a loan (借入金), and the matching depreciation row shows the capital
        // expenditure mark.
        tagDATACAPITALPAY& pay = Data().m_pDataExpense->m_aCapitalPay[0];
        pay.nYear = 15;
        pay.dAmount = 30000.0;
        pay.nSource = 1;
        pay.nItem = 1;
        // The loan's SetLoan values reappear in CapitalExpenditureAndItsLoan. They show as a
        // 6-month grace period and a first repayment period from year 15 to year 24 at 1.8%.
        CDataLoanClass& loan = Data().m_pDataSupply->m_aLoan[6];
        SetLoan(loan, 30000.0, 1, {{15, 24, 1.8}}, 6, 0);
        // This rate is what the loan table prints under the grace period (2.5%).
        loan.m_aRepay[0].dRate = 2.5;
        loan.m_strBankName = "地方銀行";
        // Ties the loan to the year-15 expenditure. When that expenditure loses its year, the loan
        // row reads as not used.
        loan.m_nCapitalPayYear = 15;
        // Extra repayment in years 18 to 19 of 1,500.5. The row shows special source 1 as
        // additional own funds (追加自己資金).
        loan.nSpecialFromYear = 18;
        loan.nSpecialToYear = 19;
        loan.dSpecialAmount = 1500.5;
        loan.nSpecialSource = 1;
    }

    CProjectInMemory m_project;
};

} // namespace

TEST_F(PremiseTables, BasicConditionsRows)
{
    // The inputs are changed after Calculate. MakeBasicData reads the stored data when it runs, so
    // a subtitle set afterwards still appears in row 2.
    Calculate();
    CDataBasicClass& basic = *Data().m_pDataBasic;
    basic.astrSubTitle[1] = "第２期計画";
    m_project.m_tax.m_pTaxConsumption->m_dRate = 5.0;
    // Tax methods 5 and -1 and consumption methods 2 and -1 give empty text, but the 5% rate line
    // is still added. Loss carry 1 and -3 both read as including the construction period; only 0
    // excludes it. Ratios lose trailing zeros: 20.0 gives "20%" and 12.5 gives "12.5%".
    const struct {
        int nTaxMethod;
        int nConsumption;
        double dRatio;
        int nLossCarry;
        const char8_t* pszTax;
        const char8_t* pszConsumption;
        const char8_t* pszRatio;
        const char8_t* pszLossCarry;
    } cases[] = {
        {0, 0, 12.5, 1, u8"個人", u8"通常課税\n税率    5%", u8"12.5%", u8"工事期間を含める"},
        {4, 1, 20.0, 0, u8"非課税", u8"簡易課税\n税率    5%", u8"20%", u8"工事期間は含めない"},
        {5, 2, 100.0, -3, u8"", u8"\n税率    5%", u8"100%", u8"工事期間を含める"},
        {-1, -1, 0.0, 0, u8"", u8"\n税率    5%", u8"0%", u8"工事期間は含めない"},
    };
    for (const auto& test : cases) {
        basic.nTaxMethod = test.nTaxMethod;
        basic.nConsumptionTaxMethod = test.nConsumption;
        basic.dBusinessRatio = test.dRatio;
        basic.nLossCarryMethod = test.nLossCarry;
        ASSERT_TRUE(Calc().MakeBasicData());
        const CResultBaseClass& page = Result().m_objBasicData;
        // The page stays at nine rows over all four cases. Each MakeBasicData call therefore
        // rebuilds the rows rather than appending to them.
        ASSERT_EQ(page.m_pItemArray->GetSize(), 9);
        EXPECT_EQ(Item(page, 0), U8(u8"プロジェクト名"));
        EXPECT_EQ(Money(page, 0), U8(u8"店舗付賃貸マンション"));
        EXPECT_EQ(Item(page, 2), "");
        EXPECT_EQ(Money(page, 2), U8(u8"第２期計画"));
        EXPECT_EQ(Money(page, 4), "");
        EXPECT_EQ(Money(page, 5), U8(test.pszTax)) << test.nTaxMethod;
        EXPECT_EQ(Money(page, 6), U8(test.pszConsumption)) << test.nConsumption;
        EXPECT_EQ(Money(page, 7), U8(test.pszRatio)) << test.dRatio;
        EXPECT_EQ(Item(page, 8), U8(u8"繰越欠損の対象"));
        EXPECT_EQ(Money(page, 8), U8(test.pszLossCarry)) << test.nLossCarry;
        // No row of the basic table uses the content column.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Content(page, i), "") << i;
    }
}

TEST_F(PremiseTables, OutlineAreasInTheEnteredUnitFirst)
{
    Calculate();
    tagDATAOUTLINE& outline = *Data().m_pDataOutline;
    // Each land entry is read as total, leased and bought area. Entry 0 holds the tsubo values and
    // entry 1 the square-metre values, which supply the parenthesised second figure.
    outline.aLand[0] = {100.0, 0.0, 20.25};
    outline.aLand[1] = {330.58, 0.0, 66.942};
    outline.aHouse[0].dHouse = 12.5;
    outline.aHouse[1].dHouse = 41.3225;
    // The entered unit is shown first and the other unit follows in brackets with two decimals.
    // For example, unit 1 gives "330.58㎡\n(100.00坪)". With nDecimalZero 0 the house area keeps its
    // zeros ("12.50坪"); with 1 it drops them ("12.5坪"). Units 7 and -1 match neither entry and
    // give empty cells.
    const struct {
        int nUnit;
        int nZero;
        const char8_t* pszTotal;
        const char8_t* pszLeased;
        const char8_t* pszBuy;
        const char8_t* pszHouse;
    } cases[] = {
        {0, 0, u8"100坪\n(330.58㎡)", u8"0坪\n(0.00㎡)", u8"20.25坪\n(66.94㎡)", u8"12.50坪\n(41.32㎡)"},
        {0, 1, u8"100坪\n(330.58㎡)", u8"0坪\n(0.00㎡)", u8"20.25坪\n(66.94㎡)", u8"12.5坪\n(41.32㎡)"},
        {1, 0, u8"330.58㎡\n(100.00坪)", u8"0㎡\n(0.00坪)", u8"66.942㎡\n(20.25坪)", u8"41.32㎡\n(12.50坪)"},
        // A unit the screens never store reads no pair element.
        {7, 0, u8"", u8"", u8"", u8""},
        {-1, 0, u8"", u8"", u8"", u8""},
    };
    for (const auto& test : cases) {
        outline.nAreaUnit = test.nUnit;
        Calc().m_objDecimal.nDecimalZero = test.nZero;
        ASSERT_TRUE(Calc().MakeOutlineData());
        const CResultBaseClass& page = Result().m_objOutlineData;
        ASSERT_EQ(page.m_pItemArray->GetSize(), 9);
        EXPECT_EQ(Item(page, 0), U8(u8"敷地総面積"));
        EXPECT_EQ(Money(page, 0), U8(test.pszTotal)) << test.nUnit;
        EXPECT_EQ(Money(page, 1), U8(test.pszLeased)) << test.nUnit;
        EXPECT_EQ(Money(page, 2), U8(test.pszBuy)) << test.nUnit;
        EXPECT_EQ(Item(page, 6), U8(u8"住宅使用部分面積"));
        EXPECT_EQ(Money(page, 6), U8(test.pszHouse)) << test.nUnit << test.nZero;
        // The dwelling count and the construction months come unchanged from the example project.
        EXPECT_EQ(Money(page, 7), U8(u8"20戸"));
        EXPECT_EQ(Money(page, 8), U8(u8"12ヶ月"));
    }
}

TEST_F(PremiseTables, DepreciationRowsTotalAndReducedBookValueCaption)
{
    // The expenditure is added before Calculate, so the depreciation arrays read below already
    // include it.
    AddCapitalExpenditureLoan();
    Calculate();
    Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    CDataExpenseClass& expense = *Data().m_pDataExpense;
    expense.m_aDepreciation[0].m_strName = "本体";
    expense.m_aDepreciation[3].m_strName = "外構";
    // The reduced-book-value caption appears only when the construction cost input method is 2 and
    // compression is 1. Either condition alone leaves it empty.
    const struct {
        int nInput;
        int nCompression;
        const char8_t* pszCaption;
    } cases[] = {{2, 1, u8"圧縮簿価"}, {2, 0, u8""}, {0, 1, u8""}};
    for (const auto& test : cases) {
        expense.m_objConstructionCost.nInputMethod = test.nInput;
        expense.m_objCompression.nCompression = test.nCompression;
        ASSERT_TRUE(Calc().MakeDepreciationData());
        const CResultDepreciationDataClass& page = Result().m_objDepreciationData;
        // Six item rows plus the total row. The count does not change with the caption.
        ASSERT_EQ(page.m_pItemArray->GetSize(), 7);
        EXPECT_EQ(T(page.m_strBookValueTitle), U8(test.pszCaption));
    }
    const CResultBaseClass& page = Result().m_objDepreciationData;
    // The expected book values are read from the first element of the per-item depreciation
    // arrays. The rows are then compared with FormatAmount of the same numbers, so the test does
    // not fix the amounts themselves.
    const double b0 = dynamic_cast<CDepreciationMoneyClass*>(Calc().m_apDepreciationArray[0]->GetAt(0))->m_dBookValue;
    const double b1 = dynamic_cast<CDepreciationMoneyClass*>(Calc().m_apDepreciationArray[1]->GetAt(0))->m_dBookValue;
    ASSERT_GT(b0, 0);
    EXPECT_EQ(Item(page, 0), U8(u8"本体"));
    // The money column joins method, useful life, extra depreciation, capital expenditure mark and
    // book value with newlines.
    EXPECT_EQ(Money(page, 0), U8(u8"定額法\n 47年\n無\n無\n") + T(Calc().FormatAmount(b0)));
    // The equipment gets the capital expenditure.
    EXPECT_EQ(Money(page, 1), U8(u8"定率法\n 15年\n無\n有\n") + T(Calc().FormatAmount(b1)));
    // No cost: the name alone, and nothing added to the total.
    EXPECT_EQ(Item(page, 3), U8(u8"外構"));
    // An item without cost keeps its name but gets no money text.
    EXPECT_EQ(Money(page, 3), "");
    EXPECT_EQ(Item(page, 6), U8(u8"合計"));
    // The total is b0 + b1 only, because the other items carry no book value.
    EXPECT_EQ(Money(page, 6), T(Calc().FormatAmount(b0 + b1)));
}

TEST_F(PremiseTables, CapitalExpenditureAndItsLoan)
{
    AddCapitalExpenditureLoan();
    CDataExpenseClass& expense = *Data().m_pDataExpense;
    // The second one is paid from business income: no loan.
    static_cast<tagDATACAPITALPAY&>(expense.m_aCapitalPay[1]) = tagDATACAPITALPAY{20, 5000.0, 0, 0};
    Calculate();
    Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    expense.m_aDepreciation[1].m_strName = "設備";
    // The loan table is built after the expenditure table.
    ASSERT_TRUE(Calc().MakeCapitalpayData());
    ASSERT_TRUE(Calc().MakeCapitalpayLoanData());
    const CResultBaseClass& pays = Result().m_objCapitalpayData;
    EXPECT_EQ(Item(pays, 0), U8(u8"設備"));
    EXPECT_EQ(Money(pays, 0), U8(u8" 15年目\n借入金\n30,000\n"));
    EXPECT_EQ(Money(pays, 1), U8(u8" 20年目\n事業収入\n5,000\n"));

    const CResultBaseClass& loans = Result().m_objCapitalpayLoanData;
    // The item column stacks bank name, depreciation item name and repayment method.
    EXPECT_EQ(Item(loans, 0), U8(u8"地方銀行\n設備\n元金均等"));
    // Four repayment periods are always listed; unused ones leave two empty lines each. The
    // special repayment lines and the registration fee line follow.
    EXPECT_EQ(Content(loans, 0), U8(u8"据置期間\n 6ヶ月\n2.5%\n"
                                     u8"返済期間１\n15年目～24年目まで\n1.8%\n"
                                     u8"返済期間２\n\n\n返済期間３\n\n\n返済期間４\n\n\n"
                                     u8"臨時返済\n18年目～19年目まで\n\n臨時返済方法\n追加自己資金\n\n"
                                     u8"臨時返済金額\n1,500.5\n\n抵当権設定登記料\n設定\n"));
    EXPECT_EQ(Money(loans, 0), "30,000");
    // The second loan row reads "not used" (利用しません。) with empty content.
    EXPECT_EQ(Item(loans, 1), U8(u8"利用しません。\n"));
    EXPECT_EQ(Content(loans, 1), "");

    // Without a year: an empty row, and no loan whatever the source.
    expense.m_aCapitalPay[0].nYear = 0;
    ASSERT_TRUE(Calc().MakeCapitalpayData());
    ASSERT_TRUE(Calc().MakeCapitalpayLoanData());
    EXPECT_EQ(Item(pays, 0) + Money(pays, 0), "");
    EXPECT_EQ(Item(loans, 0), U8(u8"利用しません。\n"));
}

TEST_F(PremiseTables, TaxRowsAndTheirSchedules)
{
    Calculate();
    Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    CDataTaxClass& tax = *Data().m_pDataTax;
    // Three newlines stand for one unused schedule step. The expected strings are built from these
    // groups.
    const std::string blank3 = "\n\n\n";
    const struct {
        std::vector<tagDATARATE> steps;
        std::string schedule;
    } cases[] = {
        {{}, blank3 + blank3 + blank3 + blank3},
        // An open first step ends the schedule with four empty groups.
        {{ScheduleStep(1, 0, 1, 2.0)},
         U8(u8"  1年目～") + std::string(11, ' ') + U8(u8"  1年毎\n2%\n上昇\n") + blank3 + blank3 + blank3 + blank3},
        // A start year without an interval is not used.
        {{ScheduleStep(3, 10, 0, 1.0), ScheduleStep(11, 20, 2, 1.25, true)},
         blank3 + U8(u8" 11年目～ 20年目まで  2年毎\n1.25%\n下降\n") + blank3 + blank3},
    };
    for (const auto& test : cases) {
        // Every step is cleared before the case's steps are copied in. Steps left from the
        // previous case cannot leak into this one.
        for (tagDATARATE& step : tax.m_aAppraised[0].m_aDataRate) step = {};
        for (size_t k = 0; k < test.steps.size(); ++k) tax.m_aAppraised[0].m_aDataRate[k] = test.steps[k];
        ASSERT_TRUE(Calc().MakeTaxData());
        // The content of row 0 starts with a newline before the schedule groups.
        EXPECT_EQ(Content(Result().m_objTaxData, 0), "\n" + test.schedule) << test.steps.size();
    }
    const CResultBaseClass& page = Result().m_objTaxData;
    ASSERT_EQ(page.m_pItemArray->GetSize(), 10);
    EXPECT_EQ(Item(page, 0), U8(u8"固定資産税評価額\n－土地－"));
    // Only the first line of row 1's content is checked. The example's building value is 60% of
    // construction cost (工事費の60%).
    EXPECT_EQ(Content(page, 1).substr(0, Content(page, 1).find('\n')), U8(u8"工事費の60%"));

    tax.m_aAppraised[0].nInputMethod = 1;
    tax.m_aAppraised[0].dAmount = 400.5;
    tax.m_objTaxLand.nInputMethod = 1;
    tax.m_objTaxLand.dProjectValue = 60.0;
    tax.m_objTaxLand.dTotalValue = 50000.0;
    static_cast<tagDATABUSINESSPLACE&>(tax.m_objBusinessPlace) = tagDATABUSINESSPLACE{1, 1, 25.4};
    tax.m_objMunicipal.nBuildingType = 2;
    // Step 0 is run again before rebuilding the table, so the rows reflect the changed tax inputs.
    // The expected "30,000" in row 2 equals 60% of the 50,000 total value set above.
    ASSERT_TRUE(Calc().Calc(0));
    ASSERT_TRUE(Calc().MakeTaxData());
    EXPECT_EQ(Content(page, 0).substr(0, Content(page, 0).find('\n')), U8(u8"400.5千円/坪"));
    EXPECT_EQ(Money(page, 2), "30,000");
    EXPECT_EQ(Money(page, 3), "70%");
    EXPECT_EQ(Money(page, 4), U8(u8"20戸"));
    EXPECT_EQ(Money(page, 5), U8(u8"新築住宅特例\n適用\n建物－住宅部分特例\n適用\n土地－住宅部分特例\n適用\n"));
    EXPECT_EQ(Money(page, 6), U8(u8"建築形態\n５階建以上の中高層耐火住宅\n建物－住宅部分特例\n適用\n土地－住宅部分特例\n適用\n"));
    // The business-place values {1, 1, 25.4} print as taxable with a 25% reduction share. Setting
    // nTaxation to 0 below leaves the label and four empty lines.
    EXPECT_EQ(Money(page, 8), U8(u8"課税\n軽減割合\n25%\n免税基準\n考慮しない\n"));
    EXPECT_EQ(Money(page, 9), U8(u8"プロジェクト以外の所得\n課税\n"));
    tax.m_objBusinessPlace.nTaxation = 0;
    ASSERT_TRUE(Calc().MakeTaxData());
    EXPECT_EQ(Money(page, 8), U8(u8"非課税\n\n\n\n\n"));
}

// Each acquisition-tax special case shows its own setting, whichever of the
// three are applied: in the row, on the drawn page and in the export.
TEST_F(PremiseTables, AcquisitionTaxRowsShowEachSpecialCaseItsOwnSetting)
{
    Calculate();
    tagDATAREALTYGET& rule = Data().m_pDataTax->m_objRealtyGet;
    // A ticked box stores 0.
    const std::string setting[2] = {U8(u8"適用"), U8(u8"非適用")};
    const std::string labels[3] = {U8(u8"新築住宅特例"), U8(u8"建物－住宅部分特例"), U8(u8"土地－住宅部分特例")};
    const struct {
        int nNewHouse;
        int nBuilding;
        int nLand;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    SetTestPrintSettings();
    // Print settings and paper size are set once, before any ReportDraw.
    Result().m_sizePaper = CSize(2670, 1744);
    for (const auto& c : cases) {
        rule.nNewHouseSpecial = c.nNewHouse;
        rule.nBuildingHouseSpecial = c.nBuilding;
        rule.nLandHouseSpecial = c.nLand;
        // The expected text for each special case is picked by that case's own flag, not by a
        // shared one.
        const std::string shown[3] = {setting[c.nNewHouse], setting[c.nBuilding], setting[c.nLand]};
        const std::string name = shown[0] + "/" + shown[1] + "/" + shown[2];
        ASSERT_TRUE(Calc().MakeTaxData());

        std::string row;
        for (int k = 0; k < 3; ++k) row += labels[k] + "\n" + shown[k] + "\n";
        EXPECT_EQ(Money(Result().m_objTaxData, 5), row) << name;

        // The page draws the three labels, then each setting on its label's line.
        Result().SetItemFlag(0);
        CLometricRecordDC dc;
        Result().ReportDraw(&dc, 1);
        const std::vector<CDrawRecord> texts = dc.RecordsOf(CDrawRecord::Text);
        // Drawing starts at the first label. The next five texts must be the other two labels and
        // then the three settings.
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const CDrawRecord& r) { return r.text == labels[0]; });
        ASSERT_GE(std::distance(first, texts.end()), 6) << name;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(first[k].text, labels[k]) << name;
            EXPECT_EQ(first[3 + k].text, shown[k]) << name << " " << labels[k];
            // An equal top coordinate places each setting on its label's line.
            EXPECT_EQ(first[3 + k].rc.top, first[k].rc.top) << name << " " << labels[k];
        }

        const std::vector<std::string> lines = Section(&CTavCalcClass::TextBasic, 0);
        ASSERT_EQ(lines.size(), 83u);
        EXPECT_EQ(lines[73], U8(u8"不動産取得税\t") + labels[0] + "\t" + shown[0]) << name;
        EXPECT_EQ(lines[74], "\t" + labels[1] + "\t" + shown[1]) << name;
        EXPECT_EQ(lines[75], "\t" + labels[2] + "\t" + shown[2]) << name;
    }
}

TEST_F(PremiseTables, OtherPremisesAndOutsideProjectRows)
{
    CDataProRestOtherClass& other = *Data().m_pDataProRestOther;
    // These inputs are set before Calculate, so the calculated pages include them.
    other.dMinimumCash = 5000.0;
    other.m_aOtherIncome[1].m_strName = "看板";
    CDataRestOtherMoneyClass& line = Data().m_pDataRestOther->m_aRestOtherMoney[0];
    line.m_strName = "給与所得";
    line.dAmount = 6000.0;
    line.nKind = 0;
    line.nFromYear = 1;
    line.nToYear = 10;
    line.m_aDataRate[1] = ScheduleStep(3, 0, 1, 1.0);
    Data().m_pDataRestOther->m_aRestOtherMoney[1].m_strName = "予備";
    Calculate();
    Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    ASSERT_TRUE(Calc().MakeProRestOtherData());
    ASSERT_TRUE(Calc().MakeRestOtherData());

    const CResultBaseClass& pro = Result().m_objProRestOtherData;
    ASSERT_EQ(pro.m_pItemArray->GetSize(), 8);
    // The rate and the vending-machine income come from the example project.
    EXPECT_EQ(Money(pro, 0), "0.1%");
    EXPECT_EQ(Money(pro, 1), U8(u8"5,000(千円)"));
    EXPECT_EQ(Item(pro, 2), U8(u8"自動販売機"));
    // The year range is followed by twelve newlines, one for each empty schedule line.
    EXPECT_EQ(Content(pro, 2), U8(u8"計上年  1年～ 99年まで\n") + std::string(12, '\n'));
    EXPECT_EQ(Money(pro, 2), "240");
    // No amount: the name alone.
    EXPECT_EQ(Item(pro, 3), U8(u8"看板"));
    EXPECT_EQ(Content(pro, 3) + Money(pro, 3), "");

    const CResultBaseClass& rest = Result().m_objRestOtherData;
    ASSERT_EQ(rest.m_pItemArray->GetSize(), 8);
    // nKind 0 prints as income amount (所得金額) under the name.
    EXPECT_EQ(Item(rest, 0), U8(u8"給与所得\n所得金額\n"));
    // Only the second schedule step is set. The three newlines before it are the empty first step.
    EXPECT_EQ(Content(rest, 0), U8(u8"計上年  1年～ 10年まで\n\n\n\n  3年目～") + std::string(11, ' ') + U8(u8"  1年毎\n1%\n上昇\n") +
                                    std::string(9, '\n'));
    EXPECT_EQ(Money(rest, 0), "6,000");
    // A line with no amount keeps its name plus two newlines and leaves both other columns empty.
    EXPECT_EQ(Item(rest, 1), U8(u8"予備\n\n"));
    EXPECT_EQ(Content(rest, 1) + Money(rest, 1), "");
}

TEST_F(PremiseTables, NoResultObjectStopsEveryStep)
{
    Calculate();
    // Without a result object every builder returns FALSE and sets the message ID. MakeOutlineData
    // reports CALC_OUT_OF_MEMORY, where the others report CALC_UNEXPECTED_ERROR.
    Calc().m_pResultClass = nullptr;
    const struct {
        BOOL (CTavCalcClass::*pBuild)();
        int nStatus;
    } cases[] = {
        {&CTavCalcClass::MakeBasicData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeOutlineData, CALC_OUT_OF_MEMORY},
        {&CTavCalcClass::MakeDepreciationData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeCapitalpayData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeCapitalpayLoanData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeTaxData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeProRestOtherData, CALC_UNEXPECTED_ERROR},
        {&CTavCalcClass::MakeRestOtherData, CALC_UNEXPECTED_ERROR},
    };
    for (const auto& test : cases) {
        // The status is reset before each builder, so one left by the previous case cannot satisfy
        // this check.
        Calc().m_nMessageID = CALC_NO_ERROR;
        EXPECT_FALSE((Calc().*test.pBuild)());
        EXPECT_EQ(Calc().m_nMessageID, test.nStatus);
    }
}

TEST_F(PremiseTables, MissingAssessedValuesStopTheTaxTable)
{
    Calculate();
    // Deleting the array and nulling the pointer makes MakeTaxData stop after the land row.
    delete Calc().m_pAppraisedBuildArray;
    Calc().m_pAppraisedBuildArray = nullptr;
    EXPECT_FALSE(Calc().MakeTaxData());
    EXPECT_EQ(Calc().m_nMessageID, CALC_UNEXPECTED_ERROR);
    // The land row made before stays; the export writes an empty amount.
    EXPECT_EQ(Result().m_objTaxData.m_pItemArray->GetSize(), 1);
    // The export still writes all 83 lines; the missing amount becomes an empty cell.
    EXPECT_EQ(Section(&CTavCalcClass::TextBasic, 0).size(), 83u);
}

// ---- Export sections

TEST_F(PremiseTables, TheExportSectionsOfTheExample)
{
    AddCapitalExpenditureLoan();
    Calculate();
    Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    // The consumption tax rate prints as "税率\t10%".
    m_project.m_tax.m_pTaxConsumption->m_dRate = 10.0;
    // Subtitle 4 becomes the third column of the project name line.
    Data().m_pDataBasic->astrSubTitle[4] = "建設プロジェクト事業収支計算結果";
    Data().m_pDataOutline->aLand[1].dTotalLand = 595.04;
    const std::vector<std::string> lines = Section(&CTavCalcClass::TextBasic, 0);
    ASSERT_EQ(lines.size(), 83u);
    const std::vector<std::string> expected = {
        U8(u8"前提条件－１"),
        U8(u8"基本条件"),
        U8(u8"プロジェクト名\t店舗付賃貸マンション\t建設プロジェクト事業収支計算結果"),
        "\t", "\t", "\t", "\t",
        U8(u8"課税方法\t個人"),
        U8(u8"消費税課税方法\t通常課税\t税率\t10%"),
        U8(u8"事業割合\t100%"),
        U8(u8"繰越欠損の対象\t工事期間を含める"),
        U8(u8"計画建物の概要"),
        U8(u8"敷地総面積\t180坪\t595.04㎡"),
    };
    // Only the first thirteen lines are compared one by one. Later lines are spot-checked.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    EXPECT_EQ(lines[18], U8(u8"住宅使用部分面積\t315.00坪\t0.00㎡"));
    EXPECT_EQ(lines[20], U8(u8"工事期間\t12ヶ月"));
    EXPECT_EQ(lines[21], U8(u8"減価償却"));
    EXPECT_EQ(lines[22], U8(u8"項    目    名\t償却方法\t耐用年数\t割増償却\t資本的支出\t簿価（千円）"));
    // The substring up to the last tab drops the book value. Only the method columns are fixed.
    EXPECT_EQ(lines[24].substr(0, lines[24].rfind('\t')), U8(u8"\t定率法\t 15年\t無\t有"));
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[29].substr(0, lines[29].rfind('\t')), U8(u8"合計\t\t\t\t"));
    EXPECT_EQ(lines[30], U8(u8"資本的支出"));
    EXPECT_EQ(lines[32], U8(u8"\t 15年目\t借入金\t30,000"));
    EXPECT_EQ(lines[33], "");
    EXPECT_EQ(lines[34], U8(u8"資本的支出借入金詳細"));
    EXPECT_EQ(lines[35], U8(u8"項    目    名\t内     容\t\t\t金額（千円）"));
    EXPECT_EQ(lines[36], U8(u8"地方銀行\t据置期間\t 6ヶ月\t2.5%\t30,000"));
    EXPECT_EQ(lines[37], U8(u8"\t返済期間１\t15年目～24年目まで\t1.8%"));
    EXPECT_EQ(lines[38], U8(u8"元金均等\t返済期間２"));
    EXPECT_EQ(lines[39], U8(u8"\t返済期間３"));
    EXPECT_EQ(lines[41], U8(u8"\t臨時返済\t18年目～19年目まで"));
    EXPECT_EQ(lines[42], U8(u8"\t臨時返済方法\t追加自己資金"));
    EXPECT_EQ(lines[43], U8(u8"\t臨時返済金額\t1,500.5"));
    EXPECT_EQ(lines[44], U8(u8"\t抵当権設定登記料\t設定"));
    EXPECT_EQ(lines[45], U8(u8"利用しません。"));
    EXPECT_EQ(lines[46] + lines[53], "");
    EXPECT_EQ(lines[54], U8(u8"税金"));
    EXPECT_EQ(lines[56], U8(u8"固定資産税評価額\t\t\t\t\t72,000"));
    EXPECT_EQ(lines[57], U8(u8"－土地－"));
    EXPECT_EQ(lines[61].substr(0, lines[61].rfind('\t')), U8(u8"固定資産税評価額\t工事費の60%\t\t\t"));
    EXPECT_EQ(lines[62], U8(u8"－建物－\t  1年目～ 99年目まで\t  3年毎\t5%\t下降"));
    EXPECT_EQ(lines[66], U8(u8"相続税評価額\t"));
    EXPECT_EQ(lines[67] + lines[70], "");
    EXPECT_EQ(lines[71], U8(u8"特例を受ける住宅割合\t70%"));
    EXPECT_EQ(lines[73], U8(u8"不動産取得税\t新築住宅特例\t適用"));
    EXPECT_EQ(lines[74], U8(u8"\t建物－住宅部分特例\t適用"));
    EXPECT_EQ(lines[76], U8(u8"固定資産税\t建築形態\t中高層耐火住宅"));
    EXPECT_EQ(lines[79], U8(u8"都市計画税\t土地－住宅部分特例\t適用"));
    EXPECT_EQ(lines[80], U8(u8"事業所税\t非課税"));
    EXPECT_EQ(lines[81], "");
    EXPECT_EQ(lines[82], U8(u8"事業税\tプロジェクト以外の所得\t課税"));

    // Without the option the subtitles are left out.
    const std::vector<std::string> brief = Section(&CTavCalcClass::TextBasic, 1);
    ASSERT_EQ(brief.size(), 79u);
    EXPECT_EQ(brief[2], U8(u8"プロジェクト名\t店舗付賃貸マンション"));
    EXPECT_EQ(brief[3], U8(u8"課税方法\t個人"));

    // The second section's line count does not depend on the option.
    const std::vector<std::string> other = Section(&CTavCalcClass::TextBasic2, 0);
    ASSERT_EQ(other.size(), 77u);
    EXPECT_EQ(other[0], U8(u8"前提条件－２"));
    EXPECT_EQ(other[3], U8(u8"最低確保する手元資金\t0千円"));
    EXPECT_EQ(other[4], U8(u8"項    目    名\t内     容\t\t\t\t金額（千円）"));
    EXPECT_EQ(other[5], U8(u8"自動販売機\t計上年\t  1年～ 99年まで\t\t\t240"));
    EXPECT_EQ(other[6] + other[7] + other[8] + other[9], "");
    EXPECT_EQ(other[35], U8(u8"プロジェクト以外の条件"));
}

TEST_F(PremiseTables, TheSectionsKeepTheirLineCountsWhateverTheData)
{
    AddCapitalExpenditureLoan();
    Calculate();
    CDataClassObject& d = Data();
    // The variants are applied cumulatively and never undone. Each line count is checked on data
    // that carries every earlier change.
    std::vector<std::function<void()>> variants = {
        [] {},
        [&] { static_cast<tagDATACAPITALPAY&>(d.m_pDataExpense->m_aCapitalPay[1]) = tagDATACAPITALPAY{3, 100.0, 1, 4}; },
        [&] { d.m_pDataSupply->m_aLoan[6].nSpecialFromYear = 0; },
        [&] {
            for (tagDATARATE& step : d.m_pDataTax->m_aAppraised[1].m_aDataRate) step = ScheduleStep(2, 1, 1, 1.0);
            d.m_pDataTax->m_objBusinessPlace.nTaxation = 1;
        },
        [&] {
            for (CDataOtherIncomeClass& income : d.m_pDataProRestOther->m_aOtherIncome) {
                income.dAmount = 10.0;
                income.m_aDataRate[0] = ScheduleStep(4, 0, 1, 1.0);
            }
            for (CDataRestOtherMoneyClass& line : d.m_pDataRestOther->m_aRestOtherMoney) {
                line.dAmount = -10.0;
                line.m_aDataRate[2] = ScheduleStep(1, 5, 1, 1.0);
            }
        },
    };
    for (size_t v = 0; v < variants.size(); ++v) {
        variants[v]();
        for (int nOption : {0, 1, 3}) {
            // Option 0 writes 83 lines; options 1 and 3 write 79. TextBasic2 always writes 77.
            EXPECT_EQ(Section(&CTavCalcClass::TextBasic, nOption).size(), nOption == 0 ? 83u : 79u) << v;
            EXPECT_EQ(Section(&CTavCalcClass::TextBasic2, nOption).size(), 77u) << v;
        }
    }
}

TEST_F(PremiseTables, OddStoredValuesGiveEmptyCellsNotFaults)
{
    Calculate();
    CDataClassObject& d = Data();
    // Each stored value below lies outside the range the tables map to text, or is empty. The
    // builders must produce empty cells and keep their row and line counts.
    d.m_pDataBasic->strProjectName.Empty();
    d.m_pDataBasic->nTaxMethod = 1000000;
    d.m_pDataOutline->nAreaUnit = 7;
    CDataExpenseClass& expense = *d.m_pDataExpense;
    for (CDataDepreciationClass& item : expense.m_aDepreciation) {
        item.m_strName.Empty();
        item.nMethod = 9;
        item.nExtra = -4;
    }
    // Item -1 matches no depreciation row, so the item name is empty. Source 1 still prints as a
    // loan.
    static_cast<tagDATACAPITALPAY&>(expense.m_aCapitalPay[0]) = tagDATACAPITALPAY{5, 1000.0, 1, -1};
    // Source 7 matches no source text. The row keeps the year followed by an empty line.
    static_cast<tagDATACAPITALPAY&>(expense.m_aCapitalPay[1]) = tagDATACAPITALPAY{6, 1000.0, 7, 6};
    d.m_pDataTax->m_aAppraised[0].m_aDataRate[0] = {1, 5, 1, 1.0, 4};
    d.m_pDataTax->m_objMunicipal.nBuildingType = 3;
    d.m_pDataTax->m_objRealtyGet.nNewHouseSpecial = -1;
    d.m_pDataTax->m_objBusinessPlace.nTaxation = 2;
    d.m_pDataTax->m_objTaxBusiness.nOutsideIncome = 2;
    CDataRestOtherMoneyClass& line = d.m_pDataRestOther->m_aRestOtherMoney[0];
    line.dAmount = 100.0;
    line.nKind = 9;
    line.m_aDataRate[0] = {1, 5, 1, 1.0, 2};
    d.m_pDataProRestOther->m_aOtherIncome[0].m_strName.Empty();
    // Runs steps 3 to 10 together, as a full result run would.
    Build();

    EXPECT_EQ(Money(Result().m_objBasicData, 0), "");
    EXPECT_EQ(Money(Result().m_objBasicData, 5), "");
    EXPECT_EQ(Money(Result().m_objOutlineData, 0), "");
    EXPECT_EQ(Item(Result().m_objCapitalpayData, 0), "");
    EXPECT_EQ(Item(Result().m_objCapitalpayData, 1), "");
    EXPECT_TRUE(StartsWith(Money(Result().m_objCapitalpayData, 1), U8(u8"  6年目\n\n")));
    // The loan row's bank and item names are empty, so its item column starts with two newlines.
    EXPECT_EQ(Item(Result().m_objCapitalpayLoanData, 0).substr(0, 2), "\n\n");
    EXPECT_TRUE(StartsWith(Content(Result().m_objTaxData, 0), U8(u8"\n  1年目～  5年目まで  1年毎\n1%\n\n")));
    EXPECT_TRUE(StartsWith(Money(Result().m_objTaxData, 6), U8(u8"建築形態\n\n")));
    // Taxation value 2 prints like non-taxable without a label: five empty lines.
    EXPECT_EQ(Money(Result().m_objTaxData, 8), "\n\n\n\n\n");
    EXPECT_EQ(Item(Result().m_objRestOtherData, 0), "\n\n");
    EXPECT_EQ(Item(Result().m_objProRestOtherData, 2), "");
    for (int nOption : {0, 1}) {
        EXPECT_EQ(Section(&CTavCalcClass::TextBasic, nOption).size(), nOption == 0 ? 83u : 79u);
        EXPECT_EQ(Section(&CTavCalcClass::TextBasic2, nOption).size(), 77u);
    }
    // Both premise reports draw them.
    SetTestPrintSettings();
    Result().m_sizePaper = CSize(2670, 1744);
    for (int nKind : {0, 1}) {
        Result().SetItemFlag(nKind);
        CLometricRecordDC dc;
        Result().ReportDraw(&dc, 1);
        // Fifteen is only a lower bound showing that each report drew something from the odd data.
        EXPECT_GT(dc.RecordsOf(CDrawRecord::Text).size(), 15u);
    }
    const std::vector<std::string> lines = Section(&CTavCalcClass::TextBasic, 0);
    // Labels stay in the export lines with empty values after them.
    EXPECT_EQ(lines[7], U8(u8"課税方法\t"));
    EXPECT_EQ(lines[12], U8(u8"敷地総面積\t\t"));
    // Despite item -1, the expenditure line still shows year, loan and amount.
    EXPECT_EQ(lines[32], U8(u8"\t  5年目\t借入金\t1,000"));
}
