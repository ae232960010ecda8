// The recurring expense and income tables: their builders, their export
// sections and their pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/common/classobject.h"
#include "data/datacost.h"
#include "data/dataotherincome.h"
#include "data/datarentalbasic.h"
#include "data/datatax.h"
#include "platform/codepage.h"
#include "result/calc/calcseries.h"
#include "result/pages/currentexpense.h"
#include "result/pages/currentincome.h"
#include "result/pages/resultrows.h"
#include "result/tables/itemtext.h"
#include "tax/taxmunicipal.h"
#include "tests/result/exampleproject.h"
#include "tests/result/examplereport.h"
#include "tests/result/sectiontext.h"
#include "tests/result/pages/resultpagetest.h"
#include "tests/result/pages/yeartabletest.h"
#include "tests/support/utf8.h"

namespace {

// Quiet NaN is fed into stored values to check that the converters, the table builders and the
// export sections accept a value that is not a number.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The calculation and the pages produce CP932 strings, so each check converts them to UTF-8 first
// and then compares them with UTF-8 literals.
std::string Utf8(const CString& str)
{
    return CP932ToUtf8(str);
}

// Each test gets a fresh example project that has been built and calculated over kExampleYears.
// The decimal setting is applied after the calculation, so every table or section a test builds
// afterwards formats with it.
class RecurringTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before the body runs, so no test body ever sees a
        // project that was not created or failed to calculate.
        ASSERT_TRUE(m_project.IsCreated());
        BuildExampleProject(m_project);
        ASSERT_TRUE(m_project.Calculate(kExampleYears));
        Calc().m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    }
    CTavCalcClass& Calc() { return m_project.m_calc; }
    CDataCostItemClass& Cost(int i) { return m_project.m_data.m_pDataCost->m_aCostItem[i]; }
    CDataTaxClass& Tax() { return *m_project.m_data.m_pDataTax; }
    // This is row i of the expense page as the last MakeCurrentExpense left it; i must lie within
    // the page's rows (15 in the example).
    CResultItemClass& ExpenseRow(int i)
    {
        return *dynamic_cast<CResultItemClass*>(m_project.m_result.m_objCurrentExpense.m_pItemArray->GetAt(i));
    }
    CResultItemClass& IncomeRow(int i)
    {
        return *dynamic_cast<CResultItemClass*>(m_project.m_result.m_objCurrentIncome.m_pItemArray->GetAt(i));
    }
    // Expected amounts go through the calculation's own FormatAmount, so they follow the same
    // decimal and rounding settings as the row texts they are compared with.
    std::string Amount(double dValue) { return Utf8(Calc().FormatAmount(dValue)); }

    CProjectInMemory m_project;
};

// The example project calculated, with setup applied to its records first.
std::unique_ptr<CProjectInMemory> CalculatedExample(const std::function<void(CProjectInMemory&)>& setup = {})
{
    auto project = std::make_unique<CProjectInMemory>();
    BuildExampleProject(*project);
    if (setup) setup(*project);
    EXPECT_TRUE(project->Calculate(kExampleYears));
    project->m_calc.m_objDecimal = tagSETDECIMAL{0, 0.5, 0, 0};
    return project;
}

// Frees the items of a series and leaves it empty.
void ClearSeries(CDeleteObArray* pSeries)
{
    // Every item is deleted before RemoveAll. Removing first would drop the only pointers to the
    // items. An already empty series passes through unchanged.
    for (int i = 0; i < pSeries->GetSize(); ++i) delete pSeries->GetAt(i);
    pSeries->RemoveAll();
}

// Fields are filled in declaration order: first year, last year, interval, rate, direction flag. A
// flag of 0 reads as a rise and 1 as a fall.
tagDATARATE Step(int nFrom, int nTo, int nInterval, double dRate, int bDecrease = 0)
{
    return {nFrom, nTo, nInterval, dRate, bDecrease};
}

} // namespace

TEST(ScheduleBlock, ThreeLinesAStepAndAnOpenStepEndsTheSchedule)
{
    const struct {
        std::vector<tagDATARATE> steps;
        const char8_t* pszText;
    } cases[] = {
        {{}, u8"\n\n\n\n\n\n\n\n\n\n\n\n"},
        {{Step(0, 10, 1, 2.0), Step(11, 20, 1, 3.0)}, u8"\n\n\n 11年目～ 20年目まで  1年毎\n3%\n上昇\n\n\n\n\n\n\n"},
        {{Step(1, 10, 2, 1.5), Step(11, 0, 1, 2.25, 1), Step(21, 30, 1, 9.0)},
         u8"  1年目～ 10年目まで  2年毎\n1.5%\n上昇\n 11年目～             1年毎\n2.25%\n下降\n"
         u8"\n\n\n\n\n\n\n\n\n"},
        {{Step(5, 5, 1, 2.0)}, u8"  5年目～  5年目まで  1年毎\n2%\n上昇\n\n\n\n\n\n\n\n\n\n"},
        {{Step(5, 4, 3, 0.125, 7)}, u8"  5年目～             3年毎\n0.12%\n\n\n\n\n\n\n\n\n\n\n\n\n\n"},
        {{Step(1, 2, 0, 1.0), Step(3, 4, 1, 1.0), Step(5, 6, 1, 1.0), Step(7, 8, 1, 1.0)},
         u8"\n\n\n  3年目～  4年目まで  1年毎\n1%\n上昇\n  5年目～  6年目まで  1年毎\n1%\n上昇\n"
         u8"  7年目～  8年目まで  1年毎\n1%\n上昇\n"},
    };
    for (const auto& test : cases) {
        CDataRateClass rate;
        // Only the listed steps are copied into the first slots. The empty case shows that slots
        // left untouched read as unused.
        for (size_t k = 0; k < test.steps.size(); ++k) rate.m_aDataRate[k] = test.steps[k];
        EXPECT_EQ(Utf8(ScheduleCellText(rate)), U8(test.pszText)) << U8(test.pszText);
    }
}

TEST(ItemText, OddStoredValuesAreConvertedSafely)
{
    // SaturateToInt turns NaN into 0, clamps values beyond the int range to its ends, and
    // truncates toward zero, so -2.9 becomes -2 and 6.9 becomes 6.
    EXPECT_EQ(SaturateToInt(kNaN), 0);
    EXPECT_EQ(SaturateToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturateToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturateToInt(-2.9), -2);
    EXPECT_EQ(SaturateToInt(6.9), 6);
    // Only flag 1 maps to the falling label here. Other flags such as 2 or -1 give an empty label
    // instead of indexing past the two labels.
    EXPECT_EQ(Utf8(DirectionLabel(1)), U8(u8"下降"));
    EXPECT_EQ(DirectionLabel(2), CString());
    EXPECT_EQ(DirectionLabel(-1), CString());
}

TEST_F(RecurringTables, StepsEighteenToTwentyOneFillTheirPages)
{
    CTavResultClass& result = m_project.m_result;
    // Every step from 3 up to kLastStep is run in order. The step number is streamed so that a
    // failure names the step that failed.
    for (int step = 3; step <= CTavCalcClass::kLastStep; ++step) ASSERT_TRUE(Calc().Calc(step)) << step;
    const struct {
        const CResultBaseClass& page;
        int nRows;
    } pages[] = {{result.m_objCurrentExpense, 15},
                 {result.m_objCurrentIncome, 11},
                 {result.m_objRentalType, 10},
                 {result.m_objRentalBasic, 10}};
    for (const auto& p : pages) {
        ASSERT_NE(p.page.m_pItemArray, nullptr);
        EXPECT_EQ(p.page.m_pItemArray->GetSize(), p.nRows);
    }
}

TEST_F(RecurringTables, ExpenseRowsCarryNamesContentsAndAmounts)
{
    // Row 1 takes its name from the cost record's other-name field, so the name set here must
    // appear as row 1's item text.
    Cost(1).m_strOtherName = "借地料";
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    ASSERT_EQ(m_project.m_result.m_objCurrentExpense.m_pItemArray->GetSize(), 15);
    const char8_t* const apszNames[15] = {u8"管理費", u8"借地料", u8"修理費", u8"火災保険料",
                                          u8"固定資産税\n（土地）", u8"都市計画税\n（土地）",
                                          u8"固定資産税\n（建物）", u8"都市計画税\n（建物）", u8"地価税",
                                          u8"清掃費", u8"大規模修繕", u8"", u8"", u8"", u8""};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Utf8(ExpenseRow(i).m_strItem), U8(apszNames[i])) << i;

    // A share of the rents: the share line under two empty lines, no schedule.
    EXPECT_EQ(Utf8(ExpenseRow(0).m_strContent), U8(u8"\n\n賃料収入合計×5％\n"));
    // Costs are read from series year index 0. The tax rows below read index 1.
    EXPECT_EQ(Utf8(ExpenseRow(0).m_strMoney), Amount(SeriesMoney(Calc().m_apCostArray[0], 0)));
    // A share of the construction cost with its schedule.
    EXPECT_EQ(Utf8(ExpenseRow(2).m_strContent),
              U8(u8"工事費の0.5%\n  1年目～ 99年目まで  1年毎\n2%\n上昇\n\n\n\n\n\n\n\n\n\n"));
    // GetResultTextLine counts lines from 1, so this reads the second line of the fire insurance
    // row, the one carrying the total.
    EXPECT_EQ(Utf8(GetResultTextLine(ExpenseRow(3).m_strContent, 1)), U8(u8"総額：360千円"));
    // Other expenses: booking years, the interval only above one year.
    EXPECT_EQ(Utf8(GetResultTextLine(ExpenseRow(10).m_strContent, 1)), U8(u8"計上年 12年目～ 99年目まで   12年毎"));
    // With an interval of one year the interval is left out, but its padding stays, so the line
    // ends in two spaces.
    EXPECT_EQ(Utf8(GetResultTextLine(ExpenseRow(9).m_strContent, 1)), U8(u8"計上年  1年目～ 99年目まで  "));
    EXPECT_EQ(Utf8(ExpenseRow(9).m_strMoney), Amount(SeriesMoney(Calc().m_apCostArray[4], 0)));
    // Nothing entered: two line breaks and no amount.
    EXPECT_EQ(Utf8(ExpenseRow(11).m_strContent), "\n\n");
    EXPECT_EQ(Utf8(ExpenseRow(11).m_strMoney), "");
    // Land value tax: one line break and the first year's tax.
    EXPECT_EQ(Utf8(ExpenseRow(8).m_strContent), "\n");
    EXPECT_EQ(Utf8(ExpenseRow(8).m_strMoney), Amount(SeriesMoney(Calc().m_pLandPriceTaxArray, 1)));
    // The building's housing share is taxed at the new-house fraction.
    const std::string house = Utf8(GetResultTextLine(ExpenseRow(6).m_strContent, 1));
    // "(住宅)" is 8 bytes in UTF-8: two ASCII parentheses and two 3-byte kanji. That is why the
    // prefix checks take substr(0, 8).
    EXPECT_EQ(house.substr(0, 8), U8(u8"(住宅)"));
    EXPECT_NE(house.find(U8(u8"×70%×")), std::string::npos) << house;
    EXPECT_EQ(Utf8(GetResultTextLine(ExpenseRow(6).m_strContent, 2)).substr(0, 8), U8(u8"(一般)"));
}

TEST_F(RecurringTables, LandTaxRowsFollowTheTaxSettings)
{
    CTaxMunicipalClass& rates = *m_project.m_tax.m_pTaxMunicipal;
    rates.m_dHouseLandNumerator = 1.5;
    rates.m_dHouseLandDenominator = 6.9;
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    const CString base = PremisePlainNumber(SeriesMoney(Calc().m_pMunicipalLandBaseArray, 0));
    const std::string rate = Utf8(PremisePlainNumber(rates.m_dLandRate));
    // The housing share is 100% when the house-use ratio is at least 0.5, otherwise 50%. The
    // general line takes the rest, so a ratio of 0.4 gives 50% and 50%.
    const std::string share = Utf8(PremisePlainNumber(m_project.m_calc.m_dHouseUseRatio >= 0.5 ? 100.0 : 50.0));
    EXPECT_EQ(Utf8(ExpenseRow(4).m_strContent), U8(u8"(住宅)") + Utf8(base) + U8(u8"千円×") + share + U8(u8"%×1.5/6.9×税率") + rate +
                                                     U8(u8"%\n(一般)") + Utf8(base) + U8(u8"千円×") +
                                                     Utf8(PremisePlainNumber(100.0 - std::stod(share))) + U8(u8"%×税率") + rate + "%\n");
    EXPECT_EQ(Utf8(ExpenseRow(4).m_strMoney), Amount(SeriesMoney(Calc().m_pMunicipalLandTaxArray, 1)));

    // The rule not applied: one line under an empty one.
    Tax().m_objMunicipal.nLandHouseSpecial = 1;
    // Burden adjustment for the city-planning tax: the notice only, the tax still shown.
    Tax().m_objCityPlan.nLandTaxBase = 1;
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    EXPECT_EQ(Utf8(ExpenseRow(4).m_strContent), "\n" + Utf8(base) + U8(u8"千円×税率") + rate + "%\n");
    EXPECT_EQ(Utf8(ExpenseRow(5).m_strContent), U8(u8"負担調整率を使用して計算します。\n\n"));
    EXPECT_EQ(Utf8(ExpenseRow(5).m_strMoney), Amount(SeriesMoney(Calc().m_pCityPlanLandTaxArray, 1)));

    // Whole parts take two places; beside a part with decimals neither is
    // padded, and a part that is not 0 never shows as 0. A part too large for
    // two places shows in full, with separators as the line's other numbers.
    // The page and the export show the same.
    Tax().m_objMunicipal.nLandHouseSpecial = 0;
    const struct {
        double dNumerator;
        double dDenominator;
        const char8_t* pszFraction;
    } fractions[] = {
        {1, 6, u8"%× 1/ 6×税率"},
        {1.0 / 3, 1, u8"%×0.333333/1×税率"},
        {0.25, 0.5, u8"%×0.25/0.5×税率"},
        {1e-7, 2e-7, u8"%×1e-07/2e-07×税率"},
        {5e-301, 1e-300, u8"%×5e-301/1e-300×税率"},
        {0, 2e-7, u8"%×0/2e-07×税率"},
        {100, 6, u8"%×100/ 6×税率"},
        {1000, 6000, u8"%×1,000/6,000×税率"},
        {3e9, 6e9, u8"%×3,000,000,000/6,000,000,000×税率"},
        {1, 3e9, u8"%× 1/3,000,000,000×税率"},
        {-3e9, 1.5, u8"%×-3,000,000,000/1.5×税率"},
        {2147483648.5, 6, u8"%×2,147,483,648.5/6×税率"},
        // Not a number reads 0; an infinite part carries the mark of a figure too large.
        {kNaN, 1e20, u8"%× 0/100,000,000,000,000,000,000×税率"},
        {1, HUGE_VAL, u8"%× 1/####×税率"},
    };
    for (const auto& f : fractions) {
        rates.m_dHouseLandNumerator = f.dNumerator;
        rates.m_dHouseLandDenominator = f.dDenominator;
        ASSERT_TRUE(Calc().MakeCurrentExpense());
        const std::string content = Utf8(ExpenseRow(4).m_strContent);
        EXPECT_NE(content.find(U8(f.pszFraction)), std::string::npos) << "no " << U8(f.pszFraction) << " in\n" << content;
        const std::string line = SectionLines(Calc(), &CTavCalcClass::TextInout)[22];
        EXPECT_EQ(Cells(line)[1], Utf8(GetResultTextLine(ExpenseRow(4).m_strContent, 1)));
        // No line may contain the int maximum, so a large part must never show as a value clamped
        // to int.
        EXPECT_EQ(line.find("2147483647"), std::string::npos) << line;
    }
}

// The land-tax row of a fraction far below 1 or far beyond the int range
// shows its parts beside the tax figured at its value, on the page and in the
// export: 1e-7/2e-7 and 3e9/6e9 tax as 1/2, not as 0/0 (which counts as 1).
TEST(RecurringPremise, FractionPartsShowBesideTheTaxOfTheirValue)
{
    // Unlike the table above, each call calculates a fresh project with the fraction, so the tax
    // amount is figured from it. The page and the export must agree on both the line (cell 1) and
    // the amount (cell 5).
    const auto landTaxRow = [](double dNumerator, double dDenominator) {
        const auto project = CalculatedExample([=](CProjectInMemory& p) {
            p.m_tax.m_pTaxMunicipal->m_dHouseLandNumerator = dNumerator;
            p.m_tax.m_pTaxMunicipal->m_dHouseLandDenominator = dDenominator;
        });
        EXPECT_TRUE(project->m_calc.MakeCurrentExpense());
        const auto& row = *dynamic_cast<CResultItemClass*>(project->m_result.m_objCurrentExpense.m_pItemArray->GetAt(4));
        const std::vector<std::string> exported = Cells(SectionLines(project->m_calc, &CTavCalcClass::TextInout)[22]);
        EXPECT_EQ(exported[1], Utf8(GetResultTextLine(row.m_strContent, 1)));
        EXPECT_EQ(exported[5], Utf8(row.m_strMoney));
        return std::make_pair(Utf8(GetResultTextLine(row.m_strContent, 1)), Utf8(row.m_strMoney));
    };
    // The 1/2 tax is the reference value. 0/0 must give a different tax, which shows that a zero
    // fraction is not read as one half.
    const std::string half = landTaxRow(1, 2).second;
    EXPECT_NE(half, landTaxRow(0, 0).second);
    const struct {
        double dNumerator;
        double dDenominator;
        const char8_t* pszFraction;
    } cases[] = {
        {1e-7, 2e-7, u8"×1e-07/2e-07×税率"},
        {3e9, 6e9, u8"×3,000,000,000/6,000,000,000×税率"},
    };
    for (const auto& c : cases) {
        // Parts far below 1 or beyond the int range must show as written and still give the same
        // tax as 1/2, because their value is 0.5.
        const auto [line, tax] = landTaxRow(c.dNumerator, c.dDenominator);
        const std::string fraction = U8(c.pszFraction);
        EXPECT_NE(line.find(fraction), std::string::npos) << "no " << fraction << " in " << line;
        EXPECT_EQ(tax, half) << fraction;
    }
}

// The land-tax line as the printed page draws it on A4 and B4 with the
// program's print fonts. A line that fits its column is drawn as the export
// writes it; a fraction part too long for the column shows in its shorter
// exponent form, and a line that still does not fit is drawn in a narrower
// font. Either way the line ends inside the column with the whole tax rate,
// while the export keeps the whole line.
TEST(RecurringPremise, TheLandTaxLineKeepsItsRateInsideTheColumn)
{
    // pszDrawn is the fraction as the page draws it. bNarrowed marks the one case where even the
    // shortest form overflows and the font must be made narrower.
    const struct {
        double dNumerator;
        double dDenominator;
        const char8_t* pszDrawn;
        bool bNarrowed;
    } cases[] = {
        {1, 6, u8"%× 1/ 6×税率", false},
        {0.25, 0.5, u8"%×0.25/0.5×税率", false},
        {3e9, 6e9, u8"%×3e+09/6e+09×税率", false},
        // Fits as it is.
        {1, 3e9, u8"%× 1/3,000,000,000×税率", false},
        {1e300, 6e300, u8"%×1e+300/6e+300×税率", false},
        // No shorter form: the separators' form is the shorter.
        {1234567890.125, 9876543210.5, u8"%×1,234,567,890.125/9,876,543,210.5×税率", true},
    };
    // Each paper and each case gets its own project. The print settings are switched per paper
    // before drawing, so column widths and fonts follow that paper.
    for (ReportPaper paper : {ReportPaper::kA4, ReportPaper::kB4}) {
        const std::string paperName = paper == ReportPaper::kA4 ? "A4" : "B4";
        for (const auto& c : cases) {
            const auto project = CalculatedExample([&](CProjectInMemory& p) {
                p.m_tax.m_pTaxMunicipal->m_dHouseLandNumerator = c.dNumerator;
                p.m_tax.m_pTaxMunicipal->m_dHouseLandDenominator = c.dDenominator;
            });
            ASSERT_TRUE(project->m_calc.MakeCurrentExpense());
            const std::string drawnFraction = U8(c.pszDrawn);
            const auto& row = *dynamic_cast<CResultItemClass*>(project->m_result.m_objCurrentExpense.m_pItemArray->GetAt(4));
            const std::string exported = Cells(SectionLines(project->m_calc, &CTavCalcClass::TextInout)[22])[1];
            EXPECT_EQ(exported, Utf8(GetResultTextLine(row.m_strContent, 1))) << drawnFraction;

            UseReportPrintSettings(paper);
            CLometricRecordDC dc;
            DrawReportPage(*project, paper, 2 + 4, &dc);
            std::vector<CDrawRecord> lines;
            // Only text records that begin with one of the two share prefixes are kept. They are
            // taken in drawing order, housing first and general second.
            for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Text))
                if (r.text.find(U8(u8"(住宅)")) == 0 || r.text.find(U8(u8"(一般)")) == 0) lines.push_back(r);
            ASSERT_GE(lines.size(), 2u) << paperName << " " << drawnFraction;
            const CDrawRecord& house = lines[0];
            const CDrawRecord& general = lines[1];
            const std::string name = paperName + " " + house.text;

            EXPECT_NE(house.text.find(drawnFraction), std::string::npos) << name;
            // A drawn line in separators' form must match the export exactly. A line in exponent
            // form may differ only in the fraction, so its head up to "%×" and its tail from "×税率"
            // are compared separately.
            if (drawnFraction.find('e') == std::string::npos) {
                EXPECT_EQ(house.text, exported) << name;
            }
            const std::string rate = U8(u8"×税率");
            EXPECT_EQ(house.text.substr(house.text.rfind(rate)), exported.substr(exported.rfind(rate))) << name;
            EXPECT_EQ(house.text.substr(0, house.text.find(U8(u8"%×"))), exported.substr(0, exported.find(U8(u8"%×")))) << name;
            int nWidth = 0;
            // The drawn width is the sum of the glyph advances. Its end, measured from the left of
            // the text, must lie within the clip, and both lines share one column edge.
            for (int a : house.advances) nWidth += a;
            ASSERT_TRUE(house.clip.has_value()) << name;
            EXPECT_LE(house.rc.left + nWidth, house.clip->right) << name;
            EXPECT_EQ(house.clip->right, general.clip->right) << name;
            // The line below keeps the page's font; only a line that does not fit is narrowed.
            EXPECT_EQ(house.font.lfHeight, general.font.lfHeight) << name;
            // LOGFONT allows lfWidth 0, which lets the font mapper choose the width. In that case
            // the narrowed line is compared against half the general line's height.
            if (c.bNarrowed) EXPECT_LT(house.font.lfWidth, general.font.lfWidth > 0 ? general.font.lfWidth : general.font.lfHeight / 2) << name;
            else EXPECT_EQ(house.font.lfWidth, general.font.lfWidth) << name;
            // An image is rendered only for lines that differ from the export or were narrowed.
            // The artifact name takes the case index from its position in the array.
            if (house.text == exported && !c.bNarrowed) continue;
            // For a look.
            const CSize extent = ReportExtent(paper);
            const QImage image = RenderLometric([&](CDC* pDC) { DrawReportPage(*project, paper, 2 + 4, pDC); },
                                                extent.cx / 10.0 + 30, extent.cy / 10.0 + 30);
            SaveArtifact(image, "result_recurring_landtax_" + paperName + "_" + std::to_string(&c - cases));
        }
    }
}

TEST_F(RecurringTables, MissingScheduleEntriesLeaveTheTaxRowsEmpty)
{
    // With these four series emptied, the rows that read them must stay blank instead of failing.
    // Row 5, the city-planning land tax, keeps its content.
    for (CDeleteObArray* pSeries : {Calc().m_pMunicipalLandBaseArray, Calc().m_pAppraisedBuildArray,
                                    Calc().m_pCityPlanBuildBaseArray, Calc().m_pInheritanceArray})
        ClearSeries(pSeries);
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    for (int i : {4, 6, 7, 8}) {
        EXPECT_EQ(ExpenseRow(i).m_strContent, CString()) << i;
        EXPECT_EQ(ExpenseRow(i).m_strMoney, CString()) << i;
    }
    EXPECT_NE(ExpenseRow(5).m_strContent, CString());
}

TEST_F(RecurringTables, OddCostValuesBuildAndExportWithoutAFault)
{
    // Input methods outside the known ones, a NaN amount, and a step with a NaN rate and direction
    // flag 9 must still build, and the export must keep its fixed 60 lines.
    Cost(0).nInputMethod = 5;
    Cost(1).nInputMethod = -3;
    Cost(1).adAmount[0] = kNaN;
    Cost(2).nInputMethod = 7;
    Cost(3).m_aDataRate[0] = Step(1, 5, 1, kNaN, 9);
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    EXPECT_EQ(Utf8(ExpenseRow(0).m_strContent).substr(0, 2), "\n\n");
    EXPECT_EQ(GetResultTextLine(ExpenseRow(2).m_strContent, 1), CString());
    EXPECT_EQ(SectionLines(Calc(), &CTavCalcClass::TextInout).size(), 60u);
}

TEST(RecurringSections, TheExpenseSectionHasSixtyLinesWhateverTheSettings)
{
    // The setups cover burden adjustment on both land taxes, an open step on a fixed fee with no
    // housing ratio, and zeroed other expenses with the special rule off. Each one is calculated
    // afresh.
    const std::function<void(CProjectInMemory&)> setups[] = {
        [](CProjectInMemory&) {},
        [](CProjectInMemory& p) {
            p.m_data.m_pDataTax->m_objMunicipal.nLandTaxBase = 1;
            p.m_data.m_pDataTax->m_objCityPlan.nLandTaxBase = 1;
        },
        [](CProjectInMemory& p) {
            CDataCostItemClass& fee = p.m_data.m_pDataCost->m_aCostItem[0];
            fee.nInputMethod = 0;
            fee.m_aDataRate[1] = Step(5, 0, 1, 2.0);
            p.m_data.m_pDataTax->m_objSpecialHouse.dHouseRatio = 0;
        },
        [](CProjectInMemory& p) {
            for (int i = 4; i < 10; ++i) SetCost(p.m_data.m_pDataCost->m_aCostItem[i], 0, 0.0, 0.0);
            p.m_data.m_pDataTax->m_objMunicipal.nLandHouseSpecial = 1;
        },
    };
    for (size_t i = 0; i < std::size(setups); ++i) {
        const auto project = CalculatedExample(setups[i]);
        EXPECT_EQ(SectionLines(project->m_calc, &CTavCalcClass::TextInout).size(), 60u) << i;
    }
}

TEST_F(RecurringTables, TheExpenseSectionWritesItemsSchedulesAndTaxes)
{
    // The fee becomes a fixed 50 per month. Its schedule is an unused step, then an open step from
    // year 5, then a step that must not be read because it follows the open step.
    Cost(0).nInputMethod = 0;
    Cost(0).adAmount[0] = 50;
    Cost(0).m_aDataRate[0] = Step(0, 0, 0, 0);
    Cost(0).m_aDataRate[1] = Step(5, 0, 1, 2.0);
    Cost(0).m_aDataRate[2] = Step(20, 30, 1, 2.0);
    // The changed cost inputs only reach the series through a new Calculate, since the export
    // amounts come from the series.
    ASSERT_TRUE(m_project.Calculate(kExampleYears));
    const std::vector<std::string> lines = SectionLines(Calc(), &CTavCalcClass::TextInout);
    ASSERT_EQ(lines.size(), 60u);
    EXPECT_EQ(lines[0], U8(u8"経常支出"));
    EXPECT_EQ(lines[1], U8(u8"項    目    名\t内     容\t\t\t\t金額（千円）"));
    EXPECT_EQ(lines[2], U8(u8"管理費\t50千円／月×12ヶ月\t\t\t\t") + Amount(SeriesMoney(Calc().m_apCostArray[0], 0)));
    // An unused step, then an open step: the later steps are not read.
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], U8(u8"\t  5年目～           \t  1年毎\t2%\t上昇"));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "");
    // Repairs as a share of the construction cost.
    EXPECT_EQ(Cells(lines[12])[1], U8(u8"工事費の0.5%"));
    EXPECT_EQ(lines[13], U8(u8"\t  1年目～ 99年目まで\t  1年毎\t2%\t上昇"));
    // The land fixed-asset tax on two lines, the tax in the sixth cell.
    const std::vector<std::string> land = Cells(lines[22]);
    ASSERT_EQ(land.size(), 6u);
    EXPECT_EQ(land[0], U8(u8"固定資産税（土地）"));
    EXPECT_EQ(land[1].substr(0, 8), U8(u8"(住宅)"));
    EXPECT_EQ(land[5], Amount(SeriesMoney(Calc().m_pMunicipalLandTaxArray, 1)));
    EXPECT_EQ(Cells(lines[23])[1].substr(0, 8), U8(u8"(一般)"));
    EXPECT_EQ(Cells(lines[28])[0], U8(u8"都市計画税（建物）"));
    EXPECT_EQ(lines[29], U8(u8"地価税\t\t\t\t\t") + Amount(SeriesMoney(Calc().m_pLandPriceTaxArray, 1)));
    // Other expenses: the cleaning with its amount, an unused one by name only.
    EXPECT_EQ(lines[30], U8(u8"清掃費\t計上年  1年目～ 99年目まで\t\t\t\t") + Amount(SeriesMoney(Calc().m_apCostArray[4], 0)));
    EXPECT_EQ(lines[35], U8(u8"大規模修繕\t計上年 12年目～ 99年目まで\t 12年毎\t\t\t") +
                             Amount(SeriesMoney(Calc().m_apCostArray[5], 0)));
    EXPECT_EQ(lines[40], "");
    for (int i = 41; i < 45; ++i) EXPECT_EQ(lines[size_t(i)], "") << i;

    // Burden adjustment: the notice, the tax in the seventh cell, an empty line.
    Tax().m_objMunicipal.nLandTaxBase = 1;
    const std::vector<std::string> burden = SectionLines(Calc(), &CTavCalcClass::TextInout);
    ASSERT_EQ(burden.size(), 60u);
    EXPECT_EQ(burden[22], U8(u8"固定資産税（土地）\t負担調整率を使用して計算します。\t\t\t\t\t") +
                              Amount(SeriesMoney(Calc().m_pMunicipalLandTaxArray, 1)));
    EXPECT_EQ(burden[23], "");
}

// Booking years and interval of an other expense at their edges: an interval
// of one year is not written, one of two is; a single booking year is a period.
TEST_F(RecurringTables, BookingTextsAtTheirEdges)
{
    const struct {
        int nFrom, nTo, nInterval;
        const char8_t* pszYears;
        const char8_t* pszInterval;
    } cases[] = {
        {12, 99, 1, u8"計上年 12年目～ 99年目まで", u8""},
        {12, 99, 2, u8"計上年 12年目～ 99年目まで", u8"  2年毎"},
        {12, 12, 12, u8"計上年 12年目～ 12年目まで", u8" 12年毎"},
    };
    for (const auto& c : cases) {
        Cost(5).nFromYear = c.nFrom;
        Cost(5).nToYear = c.nTo;
        Cost(5).nExtra1 = c.nInterval;
        ASSERT_TRUE(m_project.Calculate(kExampleYears));
        const std::vector<std::string> cells = Cells(SectionLines(Calc(), &CTavCalcClass::TextInout)[35]);
        ASSERT_GE(cells.size(), 3u);
        // The interval cell is padded to three characters before "年毎", so 2 shows as "  2年毎" and
        // 12 as " 12年毎".
        EXPECT_EQ(cells[1], U8(c.pszYears)) << c.nInterval;
        EXPECT_EQ(cells[2], U8(c.pszInterval)) << c.nInterval;
    }
}

TEST_F(RecurringTables, IncomeRowsListTheCategoriesInPairs)
{
    // Category 4 is put in use with a contract term but has no rent, so its line shows the name
    // and colon alone.
    m_project.m_data.m_apDataRentalBasic[4]->m_strName = "倉庫";
    m_project.m_data.m_apDataRentalBasic[4]->nContractYears = 2;
    m_project.m_data.m_pDataProRestOther->m_aOtherIncome[2].m_strName = "看板";
    ASSERT_TRUE(Calc().MakeCurrentIncome());
    ASSERT_EQ(m_project.m_result.m_objCurrentIncome.m_pItemArray->GetSize(), 11);
    const CString rent0 = PremisePlainNumber(SeriesMoney(Calc().m_apRentArray[0], 0));
    const std::vector<std::string> names = {Utf8(m_project.m_data.m_apDataRentalBasic[0]->m_strName),
                                            Utf8(m_project.m_data.m_apDataRentalBasic[1]->m_strName),
                                            Utf8(m_project.m_data.m_apDataRentalBasic[2]->m_strName)};
    // Categories 0, 4, 1, 5, 2, 6, 3, 7: one in use without rent shows its name alone.
    const std::string content = Utf8(IncomeRow(0).m_strContent);
    EXPECT_EQ(content.substr(0, content.find('\n')), names[0] + ":" + Utf8(rent0) + U8(u8"千円"));
    EXPECT_EQ(Utf8(GetResultTextLine(IncomeRow(0).m_strContent, 2)), U8(u8"倉庫:"));
    EXPECT_EQ(Utf8(GetResultTextLine(IncomeRow(0).m_strContent, 3)).substr(0, names[1].size() + 1), names[1] + ":");
    EXPECT_EQ(GetResultTextLine(IncomeRow(0).m_strContent, 8), CString());
    EXPECT_EQ(CountTextLines(IncomeRow(0).m_strContent), 9);
    double dTotal = 0;
    // The rent amount is the first-year rent summed over all eight categories, formatted like any
    // other amount.
    for (int c = 0; c < 8; ++c) dTotal += SeriesMoney(Calc().m_apRentArray[c], 0);
    EXPECT_EQ(Utf8(IncomeRow(0).m_strMoney), Amount(dTotal));

    const char8_t* const apszNames[11] = {u8"賃料",  u8"共益費", u8"礼金", u8"自動販売機", u8"", u8"看板",
                                          u8"",      u8"",       u8"",     u8"敷金",       u8"保証金"};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Utf8(IncomeRow(i).m_strItem), U8(apszNames[i])) << i;
    // The vending machine with its rounded amount as a plain number; unused ones empty.
    EXPECT_EQ(Utf8(GetResultTextLine(IncomeRow(3).m_strContent, 1)), U8(u8"計上年  1年目～ 99年目まで"));
    // The vending machine amount is rounded by FractionManage and written as a plain number, not
    // with the amount formatter used for the rents.
    EXPECT_EQ(Utf8(IncomeRow(3).m_strMoney), Utf8(PremisePlainNumber(Calc().FractionManage(SeriesMoney(Calc().m_apOtherIncomeArray[0], 0)))));
    EXPECT_EQ(Utf8(IncomeRow(4).m_strContent), "\n\n");
    EXPECT_EQ(IncomeRow(4).m_strMoney, CString());
    double dDeposits = 0;
    // The deposits row shows only the first-year deposits of all eight categories and leaves its
    // content empty.
    for (int c = 0; c < 8; ++c) dDeposits += SeriesMoney(Calc().m_apDepositArray[c], 0);
    EXPECT_EQ(Utf8(IncomeRow(9).m_strMoney), Amount(dDeposits));
    EXPECT_EQ(IncomeRow(9).m_strContent, CString());
}

TEST(RecurringSections, AMissingIncomeEntryStopsTheStep)
{
    for (int nCase = 0; nCase < 3; ++nCase) {
        const auto project = CalculatedExample();
        CTavCalcClass& calc = project->m_calc;
        // Each case empties a single series: a common fee, an other income or a security entry.
        // Any one of these makes the income step fail.
        ClearSeries(nCase == 0 ? calc.m_apCommonFeeArray[6] : nCase == 1 ? calc.m_apOtherIncomeArray[5]
                                                                           : calc.m_apSecurityArray[7]);
        // The message is reset first, so the error code checked below must come from this call.
        calc.m_nMessageID = CALC_NO_ERROR;
        EXPECT_FALSE(calc.MakeCurrentIncome()) << nCase;
        EXPECT_EQ(calc.m_nMessageID, CALC_UNEXPECTED_ERROR) << nCase;
    }
    // A default-constructed calculation with nothing calculated makes both builders fail, and it
    // reports the unexpected-error message.
    CTavCalcClass calc;
    EXPECT_FALSE(calc.MakeCurrentIncome());
    EXPECT_FALSE(calc.MakeCurrentExpense());
    EXPECT_EQ(calc.m_nMessageID, CALC_UNEXPECTED_ERROR);
}

TEST_F(RecurringTables, TheIncomeSectionHasFortyNineOrThirtySevenLinesByOption)
{
    const struct {
        int nOption;
        // Option 0 gives the compact 49-line layout. Every other option tested, including 7 and
        // -1, gives the 37-line layout.
        size_t nLines;
    } cases[] = {{0, 49}, {1, 37}, {7, 37}, {-1, 37}};
    for (const auto& test : cases)
        EXPECT_EQ(SectionLines(Calc(), &CTavCalcClass::TextInout2, test.nOption).size(), test.nLines) << test.nOption;
}

TEST_F(RecurringTables, TheIncomeSectionLayouts)
{
    CDataRentalBasicClass& store = *m_project.m_data.m_apDataRentalBasic[4];
    store.m_strName = "倉庫";
    // With a contract term of 0 the category is not in use, so its amounts appear in the section
    // without its name.
    store.nContractYears = 0; // not in use: the amount without the name
    ASSERT_TRUE(m_project.Calculate(kExampleYears));
    // The first-year net amounts of category 4 are written straight into the calculated series.
    // The totals below are summed afterwards, so they include the 12 and the 3.
    SeriesItem(Calc().m_apRentArray[4], 0)->m_dNetMoney = 12;
    SeriesItem(Calc().m_apCommonFeeArray[4], 0)->m_dNetMoney = 3;
    const std::string flats = Utf8(m_project.m_data.m_apDataRentalBasic[0]->m_strName);
    double dRent = 0;
    for (int c = 0; c < 8; ++c) dRent += SeriesMoney(Calc().m_apRentArray[c], 0);
    const std::string rent0 = Utf8(PremisePlainNumber(SeriesMoney(Calc().m_apRentArray[0], 0)));
    const std::string common0 = Utf8(PremisePlainNumber(SeriesMoney(Calc().m_apCommonFeeArray[0], 0)));
    double dCommon = 0;
    for (int c = 0; c < 8; ++c) dCommon += SeriesMoney(Calc().m_apCommonFeeArray[c], 0);

    const std::vector<std::string> compact = SectionLines(Calc(), &CTavCalcClass::TextInout2, 0);
    ASSERT_EQ(compact.size(), 49u);
    EXPECT_EQ(compact[0], U8(u8"経常収入"));
    EXPECT_EQ(compact[1], U8(u8"項    目    名\t内     容\t\t金額（千円）"));
    // "千円" behind the rents of categories 0 to 3 and behind the other incomes of 4 to 7.
    EXPECT_EQ(compact[2], U8(u8"賃料\t") + flats + ":" + rent0 + U8(u8"千円\t12\t") + Amount(dRent));
    EXPECT_EQ(Cells(compact[3]).size(), 3u);
    EXPECT_EQ(compact[6], U8(u8"共益費\t") + flats + ":" + common0 + U8(u8"\t3千円\t") + Amount(dCommon));
    // Here the booking years keep "年" without "目", unlike the expense section.
    EXPECT_EQ(compact[14], U8(u8"自動販売機\t計上年\t  1年～ 99年まで\t\t\t240"));
    EXPECT_EQ(compact[19], U8(u8"")); // an unused other income: its empty name alone
    EXPECT_EQ(compact[44], U8(u8"\t注意－更新料，敷金・保証金償却分も経常収入に含みます。"));
    EXPECT_EQ(compact[45], U8(u8"参      考"));
    EXPECT_EQ(Cells(compact[46])[0], U8(u8"敷　金"));
    EXPECT_EQ(Cells(compact[47]).size(), 4u);
    EXPECT_EQ(compact[48], U8(u8"\t注意－敷金・保証金は経常収入に含みません。"));

    const std::vector<std::string> lines = SectionLines(Calc(), &CTavCalcClass::TextInout2, 1);
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[2], U8(u8"賃料\t") + flats + "\t" + rent0 + "\t" + Amount(dRent));
    // In the 37-line layout each category gets its own line with name and amount in separate
    // cells, so category 4 appears with its name.
    EXPECT_EQ(lines[6], U8(u8"\t倉庫\t12"));
    EXPECT_EQ(lines[9], U8(u8"\t\t"));
    EXPECT_EQ(lines[26], U8(u8"自動販売機\t\t\t") +
                             Utf8(PremisePlainNumber(Calc().FractionManage(SeriesMoney(Calc().m_apOtherIncomeArray[0], 0)))));
    EXPECT_EQ(lines[27], U8(u8"\t\t"));
    EXPECT_EQ(lines[33], U8(u8"参      考"));
}

// ---- Pages

namespace {

// Half of a sheet 3330 wide with A = 20: W = 1615, item 400, amount 320, content 895.
const int W = 1615, I = 400, M = 320, C = W - I - M, a = 20;

void FillItemPage(CResultBaseClass& page, int nRows, const std::function<void(CResultItemClass&, int)>& fill)
{
    page.DestroyData();
    page.CreateData();
    for (int i = 0; i < nRows; ++i) {
        auto* pRow = new CResultItemClass;
        fill(*pRow, i);
        page.m_pItemArray->Add(pRow);
    }
}

CString Numbered(const char* pszPrefix, int i)
{
    CString text;
    text.Format("%s%d", pszPrefix, i);
    return text;
}

// Content lines "r<i>-<n>" for n = 1 to 13, with a final line break.
CString NumberedContent(int i)
{
    CString text;
    for (int n = 1; n <= 13; ++n) text += Numbered("r", i) + Numbered("-", n) + "\n";
    return text;
}

void FillNumbered(CResultItemClass& row, int i)
{
    // The money text is 1000 plus the row index, so row 14 shows "1014", which is the amount
    // checked in the expense page test.
    row.SetItem(Numbered("item", i));
    row.SetContent(NumberedContent(i));
    row.SetMoney(Numbered("", 1000 + i));
}

std::string Text(int i, int n)
{
    // This is one content line in UTF-8. For example, Text(4, 2) is "r4-2", the second line of row
    // 4.
    return Utf8(Numbered("r", i) + Numbered("-", n));
}

// The bottoms of the horizontal rules drawn across the page width.
std::vector<int> FullRules(const CRecordDC& dc)
{
    std::vector<int> ys;
    // Only horizontal lines that run from x 0 to the full width W count. In lometric mode y grows
    // upward, so rules further down the page have more negative y.
    for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Line))
        if (r.rc.left == 0 && r.rc.right == W && r.rc.top == r.rc.bottom) ys.push_back(r.rc.top);
    return ys;
}

} // namespace

TEST(RecurringPages, ExpenseBlocksStandInTheirUnits)
{
    SetTestPrintSettings();
    CResultCurrentExpenseClass page;
    FillItemPage(page, 15, FillNumbered);
    // With unit rows of 30, the title takes two units and the heads one. Rows 0 to 3 take five
    // units each, rows 4 to 8 two each, and rows 9 to 14 five each, so the last rule falls at
    // -63u.
    const int u = 30;
    page.m_sizePage = CSize(W, 64 * u + 7);
    CLometricRecordDC dc;
    page.ReportDraw(&dc);

    EXPECT_EQ(TextBox(dc, U8(u8"経 常 支 出")), CRect(0, 0, W, -2 * u));
    EXPECT_EQ(TextBox(dc, U8(u8"項    目    名")), CRect(0, -2 * u, I, -3 * u));
    EXPECT_EQ(TextBox(dc, U8(u8"内     容")), CRect(I, -2 * u, I + C, -3 * u));
    EXPECT_EQ(TextBox(dc, U8(u8"金額（千円）")), CRect(I + C, -2 * u, W, -3 * u));
    // Block 0: line 1 over the content, then rows of three from line 2 on.
    EXPECT_EQ(TextBox(dc, Text(0, 1)), CRect(I, -3 * u, I + C, -4 * u));
    EXPECT_EQ(TextBox(dc, Text(0, 2)), CRect(I + a / 2, -4 * u, I + C, -5 * u));
    EXPECT_EQ(TextBox(dc, Text(0, 3)), CRect(I, -4 * u, I + C - 10 * a - a / 2, -5 * u));
    EXPECT_EQ(TextBox(dc, Text(0, 13)), CRect(I, -7 * u, I + C - a / 2, -8 * u));
    // Blocks 4 to 7: the name a line a unit row; block 8: two content lines.
    EXPECT_EQ(TextBox(dc, Text(4, 1)), CRect(I + a / 2, -23 * u, I + C, -24 * u));
    EXPECT_EQ(TextBox(dc, Text(4, 2)), CRect(I + a / 2, -24 * u, I + C, -25 * u));
    // Block 8 starts at -31u, so its second content line falls in the unit row from -32u to -33u.
    EXPECT_EQ(TextBox(dc, Text(8, 2)), CRect(I + a / 2, -32 * u, I + C, -33 * u));
    EXPECT_EQ(TextBox(dc, Text(9, 1)), CRect(I, -33 * u, I + C, -34 * u));
    EXPECT_EQ(TextBox(dc, Text(14, 1)), CRect(I, -58 * u, I + C, -59 * u));
    // Names and amounts fitted on the character grid in their columns.
    for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Text)) {
        if (r.text == "item0") {
            // The 40-high body font is fitted to the 30-high unit rows.
            EXPECT_EQ(*r.clip, CRect(r.rc.left, r.rc.top, I, r.rc.top - u));
        }
        if (r.text == "1014") {
            EXPECT_EQ(r.clip->right, W);
        }
    }
    // Rules under the title, the heads, each block, and the top edge.
    const std::vector<int> expected = {0,        -2 * u,   -3 * u,   -8 * u,   -13 * u,  -18 * u,
                                       -23 * u,  -25 * u,  -27 * u,  -29 * u,  -31 * u,  -33 * u,
                                       -38 * u,  -43 * u,  -48 * u,  -53 * u,  -58 * u,  -63 * u};
    EXPECT_EQ(FullRules(dc), expected);
}

TEST(RecurringPages, IncomeBlocksReferenceRowsAndNotes)
{
    SetTestPrintSettings();
    CResultCurrentIncomeClass page;
    FillItemPage(page, 11, FillNumbered);
    const int u = 40;
    page.m_sizePage = CSize(W, 51 * u);
    CLometricRecordDC dc;
    page.ReportDraw(&dc);

    EXPECT_EQ(TextBox(dc, U8(u8"経 常 収 入")), CRect(0, 0, W, -2 * u));
    // Four-unit blocks: odd lines at the content's left, even ones from its middle.
    EXPECT_EQ(TextBox(dc, Text(0, 1)), CRect(I + a / 2, -3 * u, I + C / 2, -4 * u));
    EXPECT_EQ(TextBox(dc, Text(0, 2)), CRect(I + C / 2 + a / 2, -3 * u, I + C, -4 * u));
    EXPECT_EQ(TextBox(dc, Text(2, 8)), CRect(I + C / 2 + a / 2, -14 * u, I + C, -15 * u));
    // Five-unit blocks from unit 15.
    EXPECT_EQ(TextBox(dc, Text(3, 1)), CRect(I, -15 * u, I + C, -16 * u));
    EXPECT_EQ(TextBox(dc, Text(8, 3)), CRect(I, -41 * u, I + C - 10 * a - a / 2, -42 * u));
    EXPECT_EQ(TextBox(dc, U8(u8"参      考")), CRect(0, -46 * u, W, -48 * u));
    // Reference rows: the whole content on one line.
    const std::string content9 = Utf8(NumberedContent(9));
    // Rows 9 and 10 take one unit each, with the whole multi-line content drawn as one line. The
    // note closes the page at -51u.
    EXPECT_EQ(TextBox(dc, content9), CRect(I + a / 2, -48 * u, I + C, -49 * u));
    EXPECT_EQ(TextBox(dc, U8(u8"注意－敷金・保証金は経常収入に含みません。")), CRect(a / 2, -50 * u, W, -51 * u));
    const std::vector<int> expected = {0,        -2 * u,   -3 * u,   -7 * u,   -11 * u,  -15 * u,  -20 * u,
                                       -25 * u,  -30 * u,  -35 * u,  -40 * u,  -45 * u,  -46 * u,  -48 * u,
                                       -49 * u,  -50 * u,  -51 * u};
    EXPECT_EQ(FullRules(dc), expected);
}

// A page too narrow for its columns (a window shrunk to nothing) still
// draws its rows, the empty lines of the tax blocks among them.
TEST_F(RecurringTables, APageWithoutRoomForItsColumnsStillDrawsItsRows)
{
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    // Row 8 is a single line break. Checking that first makes sure the empty tax lines are among
    // the rows drawn at zero width and at 700.
    ASSERT_EQ(Utf8(ExpenseRow(8).m_strContent), "\n");
    SetTestPrintSettings();
    CResultCurrentExpenseClass& page = m_project.m_result.m_objCurrentExpense;
    for (const CSize size : {CSize(0, 2000), CSize(700, 2000)}) {
        page.m_sizePage = size;
        CLometricRecordDC dc;
        page.ReportDraw(&dc);
        const std::vector<std::string> texts = dc.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), U8(u8"清掃費")), texts.end()) << size.cx;
    }
}

TEST(RecurringPages, PagesWithoutAllTheirRowsDrawFrameAndHeadsOnly)
{
    SetTestPrintSettings();
    CResultCurrentExpenseClass expense;
    CResultCurrentIncomeClass income;
    // Each page gets one row fewer than it needs: 14 of 15 and 10 of 11. No content text is drawn,
    // but the frame rules still are.
    FillItemPage(expense, 14, FillNumbered);
    FillItemPage(income, 10, FillNumbered);
    for (CResultBaseClass* pPage : {static_cast<CResultBaseClass*>(&expense), static_cast<CResultBaseClass*>(&income)}) {
        pPage->m_sizePage = CSize(W, 2000);
        CLometricRecordDC dc;
        pPage->ReportDraw(&dc);
        for (const std::string& text : dc.Texts()) EXPECT_EQ(text.find("r"), std::string::npos) << text;
        EXPECT_GE(dc.RecordsOf(CDrawRecord::Line).size(), 17u);
    }
    // The notes and the reference title stand without rows too.
    income.DestroyData();
    CLometricRecordDC dc;
    income.ReportDraw(&dc);
    EXPECT_EQ(dc.Texts().size(), 7u);
}

TEST_F(RecurringTables, KindFourDrawsBothPagesSideBySide)
{
    ASSERT_TRUE(Calc().MakeCurrentExpense());
    ASSERT_TRUE(Calc().MakeCurrentIncome());
    SetTestPrintSettings();
    CTavResultClass& result = m_project.m_result;
    // Kind 4 on a 3330-wide sheet gives each page 1615 by the full height. The income page is
    // drawn with its origin moved 1700 units, past the expense page's width.
    result.m_sizePaper = CSize(3330, 2200);
    result.SetItemFlag(4);
    CLometricRecordDC dc;
    result.ReportDraw(&dc, 1);
    EXPECT_EQ(result.m_objCurrentExpense.m_sizePage, CSize(1615, 2200));
    EXPECT_EQ(result.m_objCurrentIncome.m_sizePage, CSize(1615, 2200));
    for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Text)) {
        if (r.text == U8(u8"経 常 支 出")) {
            EXPECT_EQ(r.origin, CPoint(0, 0));
        }
        if (r.text == U8(u8"経 常 収 入")) {
            EXPECT_EQ(r.origin, CPoint(-1700, 0));
        }
    }
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), U8(u8"清掃費")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), U8(u8"自動販売機")), texts.end());

    // The realistic example on A4 and B4, for a look, with its categories named.
    const char* const apszCategories[3] = {"住宅", "店舗", "駐車場"};
    for (int c = 0; c < 3; ++c) m_project.m_data.m_apDataRentalBasic[c]->m_strName = apszCategories[c];
    ASSERT_TRUE(Calc().MakeCurrentIncome());
    for (const auto& [size, nBody, pszName] :
         {std::tuple{CSize(2670, 1744), 28, "result_recurring_a4"}, std::tuple{CSize(3330, 2192), 34, "result_recurring_b4"}}) {
        // The sheet settings are applied before the body font is read and changed, so each paper
        // draws with its own body height: 28 on A4 and 34 on B4.
        UseResultSheetSettings();
        LOGFONT body = *GetResultPrintFont();
        body.lfHeight = nBody;
        SetResultPrintFont(&body);
        result.m_sizePaper = size;
        const QImage image = RenderReport(result, 4);
        SaveArtifact(image, pszName);
        // The ink count only confirms that a substantial page was drawn. The saved images are
        // there to be inspected.
        EXPECT_GT(CountInk(image), 20000);
    }
}
