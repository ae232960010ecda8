// Imports of the older formats: the 16-bit era's project file and the
// earlier product's index and data files, converted into the records.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "file/filesx.h"
#include "platform/codepage.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "tests/file/projectfiles.h"
#include "tests/file/recordcompare.h"
#include "tests/support/unprivileged.h"

namespace {

// The project name carried by both 16-bit fixtures. The tests compare the basic record against it,
// and after a calculation they search the exported text for it, which shows that the name reached
// the output.
const char kProjectName[] = "横浜市港北区日吉二丁目賃貸マンション計画";

// Answers message boxes and counts them.
class LegacyImport : public ::testing::Test {
protected:
    // The handler counts every message box, keeps the last text shown and answers OK, so a reader
    // that reports a problem never waits for a user. The handler that was in place before is kept
    // in m_previous so that TearDown can put it back.
    void SetUp() override
    {
        m_previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            // The count only grows during a test, so a test that checks it for one step sets
            // m_nMessages to 0 just before that step.
            ++m_nMessages;
            m_strMessage = text;
            return IDOK;
        });
    }
    // Puts back the handler the test replaced and deletes the temporary files and the copied
    // folder. The next test then starts without files left over from this one. Paths that were
    // never created make remove and remove_all return without error.
    void TearDown() override
    {
        SetMessageBoxHandler(m_previous);
        for (const std::string& path : {m_path, m_text}) std::filesystem::remove(path);
        std::filesystem::remove_all(m_folder);
    }

    // Connects a fresh CFileDataClass to both holders of p before reading, then returns the
    // reader's own result. The holders must be set first: the test below with a reader that has no
    // holders shows that ReadProject16 fails without them.
    BOOL Read16(CProjectInMemory& p, const std::string& path)
    {
        CFileDataClass file;
        file.SetDataClassObject(&p.m_data);
        file.SetOptionClassObject(&p.m_option);
        file.SetFileName(path.c_str());
        return file.ReadProject16();
    }

    // Reads bytes as a 16-bit file; a project that reads also calculates and exports.
    BOOL Read16Bytes(const std::string& bytes, bool bCalculate)
    {
        // Overwrites m_path on each call, so every case in a table reads only its own bytes.
        WriteFileBytes(m_path, bytes);
        CProjectInMemory p;
        const BOOL bRead = Read16(p, m_path);
        // The result of CalculateAndExport is not checked here. The call only has to finish
        // without fault on whatever records the read produced.
        if (bRead && bCalculate) CalculateAndExport(p, 20, m_text);
        return bRead;
    }

    // A copy of a fixture folder of the earlier product.
    std::string CopyPair(const char* pszFixture)
    {
        // The old copy is removed first. std::filesystem::copy refuses to overwrite files that
        // already exist, and a folder changed by an earlier case must not leak into this one.
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(ProjectFixture(pszFixture), m_folder);
        // The index path is always upper case. The data file keeps the case it has in the fixture,
        // and the reader has to find it from the index path.
        return m_folder + "/TAVIDX.DAT";
    }

    // Defined further down, after the helpers for figures that are not numbers.
    void ExpectRefusedAsDamaged(const CFileClass& reader, const std::string& path);

    // The message box handler that SetUp replaced, restored in TearDown.
    MessageBoxHandler m_previous;
    // Number of message boxes shown since the last reset.
    int m_nMessages = 0;
    CString m_strMessage;
    // The 16-bit file that Read16Bytes and the mutation loops rewrite for each case.
    const std::string m_path = ProjectTempPath("legacy16.dat");
    // Where CalculateAndExport writes its text. Some tests read this file back to compare figures.
    const std::string m_text = ProjectTempPath("legacy.txt");
    // The copy of a fixture pair made by CopyPair. Tests change or truncate the files inside it.
    const std::string m_folder = ProjectTempPath("sx");
};

// The bytes with every double that is no finite number, at whatever
// offset, made finite by clearing its top byte.
std::string WithoutNonFiniteDoubles(std::string bytes)
{
    // Every byte offset is tried, not only multiples of eight, because a mutation can land on a
    // double at any position. Clearing byte i+7 changes only windows that start at i or later, so
    // windows already checked stay as they were.
    for (size_t i = 0; i + 8 <= bytes.size(); ++i) {
        double d;
        std::memcpy(&d, bytes.data() + i, sizeof d);
        // Byte 7 is the high byte in the little-endian layout memcpy reads here. It holds the sign
        // and the top exponent bits, so clearing it stops the exponent from being all ones. For
        // example, +infinity (0x7FF0000000000000) becomes 0x00F0000000000000, a tiny finite
        // number.
        if (!std::isfinite(d)) bytes[i + 7] = 0;
    }
    return bytes;
}

// Compares the five fields of one rate step. EXPECT rather than ASSERT lets every mismatching
// field be reported, not only the first one.
void ExpectStep(const tagDATARATE& r, int nStart, int nEnd, int nInterval, double dRate, int bDecrease)
{
    EXPECT_EQ(r.nStartYear, nStart);
    EXPECT_EQ(r.nEndYear, nEnd);
    EXPECT_EQ(r.nInterval, nInterval);
    EXPECT_DOUBLE_EQ(r.dRate, dRate);
    EXPECT_EQ(r.bDecrease, bDecrease);
}

// Compares the start, end and rate of one repayment period, in the same way ExpectStep does for
// rate steps.
void ExpectPeriod(const tagDATAREPAY& r, int nStart, int nEnd, double dRate)
{
    EXPECT_EQ(r.nStartYear, nStart);
    EXPECT_EQ(r.nEndYear, nEnd);
    EXPECT_DOUBLE_EQ(r.dRate, dRate);
}

} // namespace

// Reads the long fixture and checks at least one field of every record and option holder the
// conversion fills. It then calculates over 30 years, so the converted project has to be usable as
// well as complete.
TEST_F(LegacyImport, LongSixteenBitProjectFillsTheRecords)
{
    CProjectInMemory p;
    ASSERT_TRUE(Read16(p, ProjectFixture("tav16_long.dat")));
    // A file that reads correctly must not produce a message box.
    EXPECT_EQ(m_nMessages, 0);
    CDataClassObject& d = p.m_data;
    COptionClassObject& o = p.m_option;

    const CDataBasicClass& basic = *d.m_pDataBasic;
    EXPECT_EQ(basic.strProjectName, kProjectName);
    EXPECT_EQ(basic.nTaxMethod, 0);
    EXPECT_EQ(basic.nInputMethod, 1);
    EXPECT_EQ(basic.dBusinessRatio, 100.0);
    const CDataRestOtherMoneyClass* aRest = d.m_pDataRestOther->m_aRestOtherMoney;
    // The first three lines of the other-money record take their index as their kind: 0, 1 and 2.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(aRest[k].nKind, k);
    EXPECT_EQ(aRest[0].dAmount, 6000.0);
    EXPECT_EQ(aRest[2].dAmount, 3600.0);
    EXPECT_EQ(aRest[0].nToYear, 50);
    ExpectStep(aRest[0].m_aDataRate[0], 1, 0, 2, 1.0, 0);

    // Only the entered unit's areas; the housing share from the tax block.
    const CDataOutlineClass& outline = *d.m_pDataOutline;
    EXPECT_EQ(outline.nConstructMonths, 12);
    EXPECT_EQ(outline.nAreaUnit, 1);
    // Only the unit the file was entered in, unit 1 as nAreaUnit shows, is filled. Unit 0 stays 0.
    EXPECT_EQ(outline.aLand[1].dTotalLand, 495.87);
    EXPECT_EQ(outline.aBuilding[1].dPlanBuild, 1200.5);
    EXPECT_EQ(outline.aLand[0].dTotalLand, 0.0);
    EXPECT_EQ(outline.nHouseInput, 1);
    EXPECT_EQ(outline.dHouseRatio, 85.0);
    EXPECT_EQ(outline.nHouseCount, 24);

    const CDataExpenseClass& expense = *d.m_pDataExpense;
    EXPECT_EQ(expense.m_objConstructionCost.nInputMethod, 2);
    EXPECT_EQ(expense.m_objConstructionCost.dAmount, 240000.0);
    EXPECT_EQ(expense.m_aDepreciation[0].dAmount, 75.0);
    EXPECT_EQ(expense.m_aDepreciation[1].dAmount, 25.0);
    EXPECT_EQ(expense.m_aDepreciation[0].nLife, 47);
    EXPECT_EQ(expense.m_aDepreciation[1].nMethod, 0);
    const CDataExpenseMoneyClass* aLine = d.m_pDataExpenseOther->m_aExpenseMoney;
    const struct {
        int nLine, nMethod;
        double dAmount;
    } kLines[] = {{0, 0, 0.0}, {1, 0, 3000.0}, {2, 1, 3.0}, {3, 1, 2.5}, {4, 0, 1500.0}, {5, 0, 2200.0},
                  {6, 0, 450.0}, {7, 0, 800.0}};
    for (const auto& c : kLines) {
        // The line number is added to the failure text, so a failing row can be identified inside
        // the loop.
        EXPECT_EQ(aLine[c.nLine].nInputMethod, c.nMethod) << "line " << c.nLine;
        EXPECT_EQ(aLine[c.nLine].dAmount, c.dAmount) << "line " << c.nLine;
    }

    const CDataTaxClass& tax = *d.m_pDataTax;
    EXPECT_EQ(tax.m_objMunicipal.nBuildingType, 2);
    EXPECT_EQ(tax.m_objBusinessPlace.nTaxation, 1);
    EXPECT_EQ(tax.m_aAppraised[0].nInputMethod, 0);
    EXPECT_EQ(tax.m_aAppraised[0].dAmount, 96000.0);
    EXPECT_EQ(tax.m_aAppraised[1].nInputMethod, 2);
    EXPECT_EQ(tax.m_aAppraised[1].dAmount, 60.0);
    EXPECT_EQ(tax.m_aAppraised[0].dAssetBaseRatio, 100.0);
    ExpectStep(tax.m_aAppraised[1].m_aDataRate[0], 1, 0, 3, 5.0, 0);
    ExpectStep(tax.m_objTaxLand.m_aDataRate[0], 1, 0, 1, 1.5, 0);
    EXPECT_EQ(tax.m_objTaxLand.dProjectValue, 150000.0);
    EXPECT_EQ(tax.m_objTaxBusiness.dCapital, 110000.0);

    const CDataSupplyClass& supply = *d.m_pDataSupply;
    EXPECT_EQ(supply.m_objFund.dOwnFund, 60000.0);
    EXPECT_EQ(supply.m_objShortLoan.nUse, 1);
    EXPECT_EQ(supply.m_nAutoLoan, 0);
    const CDataLoanClass& loan = supply.m_aLoan[0];
    EXPECT_EQ(loan.dAmount, 180000.0);
    EXPECT_EQ(loan.nMortgageFee, 0);
    ExpectPeriod(loan.m_aRepay[0], 0, 12, 2.2);
    ExpectPeriod(loan.m_aRepay[1], 2, 11, 2.2);
    ExpectPeriod(loan.m_aRepay[2], 12, 26, 3.1);
    // The automatic loan is found through the kAutoLoan constant rather than through a fixed array
    // position.
    const CDataLoanClass& autoLoan = supply.m_aLoan[CDataSupplyClass::kAutoLoan];
    EXPECT_EQ(autoLoan.nMortgageFee, 1);
    EXPECT_EQ(autoLoan.nRepayMethod, 1);
    ExpectPeriod(autoLoan.m_aRepay[1], 1, 10, 2.5);

    const CDataCostItemClass* aItem = d.m_pDataCost->m_aCostItem;
    EXPECT_EQ(aItem[0].nInputMethod, 0);
    EXPECT_EQ(aItem[0].adAmount[0], 3600.0);
    EXPECT_EQ(aItem[2].nInputMethod, 1);
    EXPECT_EQ(aItem[2].adAmount[1], 0.5);
    EXPECT_EQ(aItem[2].nFromYear, 3);
    ExpectStep(aItem[2].m_aDataRate[0], 3, 0, 1, 1.0, 0);
    EXPECT_EQ(aItem[4].adAmount[0], 480.0);
    EXPECT_EQ(aItem[4].nToYear, 50);

    const struct {
        int nLine, nCategory, nMethod;
        double dCount, dRent;
        const char* pszName;
    } kTerms[] = {{0, 1, 1, 20.0, 68.0, "1K（南向）"}, {1, 0, 2, 30.5, 12.0, "店舗Ａ"},
                  {2, 3, 3, 8.0, 25.0, "駐車場"}, {3, 1, 1, 4.0, 120.0, "ファミリータイ"}, {4, -1, 0, 0.0, 0.0, ""}};
    for (const auto& c : kTerms) {
        const CDataRentalTermClass* pTerm = d.m_pDataRentalType->GetTerm(c.nLine);
        // ASSERT stops the test before a null term would be dereferenced.
        ASSERT_TRUE(pTerm);
        EXPECT_EQ(pTerm->m_nCategory, c.nCategory) << c.nLine;
        EXPECT_EQ(pTerm->m_nInputMethod, c.nMethod) << c.nLine;
        EXPECT_EQ(pTerm->m_dCount, c.dCount) << c.nLine;
        EXPECT_EQ(pTerm->m_dRent, c.dRent) << c.nLine;
        EXPECT_EQ(pTerm->m_strName, c.pszName) << c.nLine;
    }
    EXPECT_EQ(d.m_pDataRentalType->GetTerm(1)->m_dSecurity, 2400.0);

    const CDataRentalBasicClass& flats = *d.m_apDataRentalBasic[1];
    EXPECT_EQ(flats.nContractYears, 2);
    ExpectStep(flats.m_aRate[CDataRentalBasicClass::kRateRent].m_aDataRate[0], 1, 0, 2, 1.0, 1);
    ExpectStep(flats.m_aRate[CDataRentalBasicClass::kRateTurnover].m_aDataRate[0], 1, 0, 0, 30.0, 0);
    const tagDATARATE* live = flats.m_aRate[CDataRentalBasicClass::kRateLive].m_aDataRate;
    ExpectStep(live[0], 1, 1, 0, 80.0, 0);
    ExpectStep(live[1], 2, 4, 0, 90.0, 0);
    ExpectStep(live[2], 5, 0, 0, 95.0, 0);
    EXPECT_EQ(flats.m_objSecurityLoan.nRepayMethod, 1);
    ExpectPeriod(flats.m_objSecurityLoan.m_aRepay[1], 1, 10, 0.0);
    EXPECT_EQ(flats.nDepositChange, 0);
    EXPECT_EQ(flats.nSecurityChange, 1);
    EXPECT_EQ(d.m_apDataRentalBasic[0]->dSecurityAmortizeRatio, 10.0);

    // The option records: treatments, business shares, other settings.
    const tagEXPENSEMANAGE* aManage = o.m_pOptionExpenseManage->m_aManage;
    // The accounting and payment of the construction cost come from the option block of the file,
    // even though they are stored in the expense record.
    EXPECT_EQ(expense.m_objConstructionCost.nAccounting, 2);
    EXPECT_EQ(expense.m_objConstructionCost.nPayment, 2);
    EXPECT_EQ(aManage[18].nManage, 1);
    EXPECT_EQ(aManage[18].nPayment, 0);
    EXPECT_EQ(aLine[3].nPayment, 2); // interest during construction: at completion, whatever the file says
    EXPECT_EQ(aLine[6].nAccounting, 1);
    const int* anApply = o.m_pOptionBusinessRate->m_anApply;
    // The business share switches taken from the file: items 3 and 20 apply the share, items 4 and
    // 19 do not.
    EXPECT_EQ(anApply[3], 1);
    EXPECT_EQ(anApply[4], 0);
    EXPECT_EQ(anApply[19], 0);
    EXPECT_EQ(anApply[20], 1);
    EXPECT_EQ(o.m_pOptionOtherManage->m_anProrate[0], 1);
    EXPECT_EQ(o.m_pOptionOtherManage->m_anProrate[1], 0);
    EXPECT_EQ(o.m_pOptionOtherManage->m_nStartupYear, 5);
    EXPECT_EQ(o.m_pOptionOtherManage->m_nOwnFundTime, 1);
    EXPECT_EQ(o.m_pOptionAdvance->m_aRate[0].dDepositRate, 100.0);
    EXPECT_EQ(o.m_pOptionAdvance->m_aRate[1].dSecurityRate, 100.0);

    // Names: texts that fill their field are cut between characters.
    EXPECT_EQ(supply.m_aLoan[0].m_strBankName, "住宅金融公庫");
    EXPECT_EQ(supply.m_aLoan[3].m_strBankName, "商工組合中央金庫店");
    EXPECT_EQ(supply.m_aLoan[4].m_strBankName, "A信用金庫本店営業");
    EXPECT_EQ(supply.m_aLoan[6].m_strBankName, "借入金７");
    EXPECT_EQ(expense.m_aDepreciation[2].m_strName, "外構工事");
    EXPECT_EQ(o.m_pOptionOtherManage->m_astrAmortizeName[1], "昇降機設備");
    EXPECT_EQ(aLine[6].m_strName, "地盤調査費");
    EXPECT_EQ(o.m_pOptionConsumptionExpense->m_astrCostName[1], "測量費");
    EXPECT_EQ(aItem[5].m_strOtherName, "エレベーター保守");
    EXPECT_EQ(o.m_pOptionBusinessRate->m_astrExpenseName[5], "エレベーター保守");
    EXPECT_EQ(o.m_pOptionConsumptionCost->m_astrItemName[5], "共用部清掃費");
    // Each of the eight rental categories has its name in four places: the rental-basic record,
    // the rental-type list and two option holders. All four must agree.
    for (int k = 0; k < 8; ++k) {
        const CString strName = d.m_apDataRentalBasic[k]->m_strName;
        EXPECT_EQ(d.m_pDataRentalType->m_astrName[k], strName);
        EXPECT_EQ(o.m_pOptionAdvance->m_astrTypeName[k], strName);
        EXPECT_EQ(o.m_pOptionConsumptionIncome->m_astrTypeName[k], strName);
    }
    EXPECT_EQ(d.m_apDataRentalBasic[1]->m_strName, "マンション");
    EXPECT_EQ(d.m_apDataRentalBasic[4]->m_strName, "その他の種別１");

    // The extension: comments, subsidy and the income periods, of which
    // the two beyond the sixth income are dropped.
    EXPECT_EQ(aLine[6].m_strComment, "ボーリング３か所");
    EXPECT_EQ(d.m_pDataRestOther->m_astrComment[1], "仲介手数料は３％");
    EXPECT_EQ(aLine[8].m_strComment, "敷地境界確定測量および地積更正登記申請費用");
    EXPECT_EQ(supply.m_objFund.dSubsidy, 5000.0);
    const struct {
        const char* pszName;
        double dAmount;
        int nFrom, nTo;
    } kIncomes[] = {{"自動販売機", 240.0, 1, 10}, {"看板設置料", 120.0, 1, 5}, {"自動販売機2", 260.0, 10, 20},
                    {"自動販売機3", 280.0, 20, 30}, {"自動販売機4", 300.0, 30, 50}, {"看板設置料2", 130.0, 5, 10}};
    // Only six incomes are checked, because the two beyond the sixth are dropped, as the comment
    // above says. Each name is checked in both the record and the consumption-income option.
    for (int k = 0; k < 6; ++k) {
        const CDataOtherIncomeClass& income = d.m_pDataProRestOther->m_aOtherIncome[k];
        EXPECT_EQ(income.m_strName, kIncomes[k].pszName) << k;
        EXPECT_EQ(o.m_pOptionConsumptionIncome->m_astrIncomeName[k], kIncomes[k].pszName) << k;
        EXPECT_EQ(income.dAmount, kIncomes[k].dAmount) << k;
        EXPECT_EQ(income.nFromYear, kIncomes[k].nFrom) << k;
        EXPECT_EQ(income.nToYear, kIncomes[k].nTo) << k;
    }

    // 30 years of calculation. After that, the exported text is searched for the project name.
    ASSERT_TRUE(CalculateAndExport(p, 30, m_text));
    EXPECT_NE(ReadFileBytes(m_text).find(kProjectName), std::string::npos);
}

// The short form ends before the extension, so every field the extension fills keeps its default.
// Comments are empty, the subsidy is 0, the own-fund time is 0, and the third income has its
// default name and no amount. The first income runs to year 50 here, compared with year 10 in the
// long form.
TEST_F(LegacyImport, ShortFormHasNoExtension)
{
    CProjectInMemory p;
    ASSERT_TRUE(Read16(p, ProjectFixture("tav16_short.dat")));
    CDataClassObject& d = p.m_data;
    EXPECT_EQ(d.m_pDataBasic->strProjectName, kProjectName);
    EXPECT_TRUE(d.m_pDataExpenseOther->m_aExpenseMoney[6].m_strComment.IsEmpty());
    EXPECT_EQ(d.m_pDataSupply->m_objFund.dSubsidy, 0.0);
    EXPECT_EQ(p.m_option.m_pOptionOtherManage->m_nOwnFundTime, 0);
    const CDataOtherIncomeClass* aIncome = d.m_pDataProRestOther->m_aOtherIncome;
    EXPECT_EQ(aIncome[0].dAmount, 240.0);
    EXPECT_EQ(aIncome[0].nToYear, 50);
    EXPECT_EQ(aIncome[2].m_strName, "その他の収入３");
    EXPECT_EQ(aIncome[2].dAmount, 0.0);
    ASSERT_TRUE(CalculateAndExport(p, 20, m_text));
}

// The identification words decide, and only a wrong file is told to the user;
// a file of neither length was cut and fails silently.
TEST_F(LegacyImport, SixteenBitFileIsCheckedBeforeConverting)
{
    const std::string bytes = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    // Fixes the length of the long form at 7268 bytes. The short form length of 4870 and the cuts
    // at 6000 and 4869 below depend on it.
    ASSERT_EQ(bytes.size(), 7268u);
    std::string wrongID = bytes;
    // Byte 2 is the low byte of the file's second 16-bit word. Setting it to 0 makes the file fail
    // identification, which is the "wrong second word" case.
    wrongID[2] = 0;
    const struct {
        const char* pszCase;
        std::string bytes;
        BOOL bRead;
        int nMessages;
    } kCases[] = {
        {"long", bytes, TRUE, 0},
        {"with bytes after the structure", bytes + "trailing", TRUE, 0},
        {"short form", bytes.substr(0, 4870), TRUE, 0},
        {"wrong second word", wrongID, FALSE, 1},
        {"a project file", ReadFileBytes(ProjectFixture("v7.prj")), FALSE, 1},
        {"empty", "", FALSE, 1},
        {"cut inside the extension", bytes.substr(0, 6000), FALSE, 0},
        {"cut before the short form ends", bytes.substr(0, 4869), FALSE, 0},
    };
    // The count is reset for each case, so every row states only its own number of messages.
    for (const auto& c : kCases) {
        m_nMessages = 0;
        EXPECT_EQ(Read16Bytes(c.bytes, false), c.bRead) << c.pszCase;
        EXPECT_EQ(m_nMessages, c.nMessages) << c.pszCase;
    }
    // m_strMessage keeps only the last message. Of the cases that show one, the empty file comes
    // last, so this is the text the user sees for any file that is not recognised.
    EXPECT_EQ(m_strMessage, "指定されたファイルはタヴリンのファイルではありません。");

    CProjectInMemory p;
    m_nMessages = 0;
    // A file that does not exist fails without a message box, unlike a file that is present but
    // not recognised.
    EXPECT_FALSE(Read16(p, ProjectTempPath("no_such_file.dat")));
    CFileDataClass noHolders;
    noHolders.SetFileName(ProjectFixture("tav16_long.dat").c_str());
    // A reader with no holders fails on a valid file. Like the missing file, this shows no
    // message, which the count checked next covers.
    EXPECT_FALSE(noHolders.ReadProject16());
    EXPECT_EQ(m_nMessages, 0);
}

TEST_F(LegacyImport, SixteenBitValuesOutsideTheirRange)
{
    std::string bytes = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    // Only the low byte of the word at 508 changes. The high byte stays as the fixture has it, and
    // the word reads as 3.
    bytes[508] = 3;                 // taxation method 3 is not offered
    bytes[582] = char(0xFF);        // area unit
    bytes[2230] = 9;                // input method of rental line 0
    WriteFileBytes(m_path, bytes);
    CProjectInMemory p;
    ASSERT_TRUE(Read16(p, m_path));
    // The unsupported method 3 is mapped to 4, as the taxation table below shows for every word
    // above 2.
    EXPECT_EQ(p.m_data.m_pDataBasic->nTaxMethod, 4);
    EXPECT_EQ(p.m_data.m_pDataOutline->nAreaUnit, 1);
    // An input method outside the supported range becomes 0, and that line's count is then 0.
    EXPECT_EQ(p.m_data.m_pDataRentalType->GetTerm(0)->m_nInputMethod, 0);
    EXPECT_EQ(p.m_data.m_pDataRentalType->GetTerm(0)->m_dCount, 0.0);
}

// Every taxation method word of a 16-bit file: 0 to 2 as they stand, any
// other the method the program offers for them.
TEST_F(LegacyImport, SixteenBitTaxationMethods)
{
    const struct {
        unsigned nWord;
        int nMethod;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {0xFFFF, 4}};
    const std::string original = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    for (const auto& c : cases) {
        std::string bytes = original;
        // Writes the word in little-endian order across 508 and 509. For example, 0xFFFF gives
        // 0xFF, 0xFF, and 3 gives 0x03, 0x00.
        bytes[508] = char(c.nWord & 0xFF);
        bytes[509] = char(c.nWord >> 8);
        WriteFileBytes(m_path, bytes);
        CProjectInMemory p;
        ASSERT_TRUE(Read16(p, m_path)) << c.nWord;
        EXPECT_EQ(p.m_data.m_pDataBasic->nTaxMethod, c.nMethod) << c.nWord;
    }
}

TEST_F(LegacyImport, SixteenBitTruncationAndMutationsAreSafe)
{
    const std::string bytes = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    int nRead = 0;
    // One project for every length: building one takes longer than a read.
    CProjectInMemory p;
    WriteFileBytes(m_path, bytes);
    // Counts down from the full length to 0. Starting the loop variable at size+1 with n-- > 0
    // makes the first length the full file and the last one the empty file.
    for (size_t n = bytes.size() + 1; n-- > 0;) {
        std::filesystem::resize_file(m_path, n);
        nRead += Read16(p, m_path);
    }
    // Only the two lengths that pass the identification check, 7268 and 4870, read. Every other
    // length fails.
    EXPECT_EQ(nRead, 2); // the short and the long form

    // Edge values of a 16-bit word: zero, one, all bits set, the largest positive value and the
    // sign bit.
    const int kInteresting[] = {0, 1, -1, 0x7FFF, 0x8000, 0xFFFF};
    // A fixed seed makes each failing k repeatable.
    std::mt19937 random(20261210);
    nRead = 0;
    int nRefused = 0;
    for (int k = 0; k < 400; ++k) {
        std::string mutated = bytes;
        for (int e = 1 + int(random() % 8); e > 0; --e) {
            // nAt ranges from 4 to size-3, so nAt+1 always stays inside the buffer. The first four
            // bytes, the two words that identify the file, are never changed, so a mutant is never
            // refused as the wrong file type.
            const size_t nAt = 4 + random() % (mutated.size() - 6);
            if (random() % 2) {
                mutated[nAt] = char(random());
            } else {
                const int n = kInteresting[random() % std::size(kInteresting)];
                // For -1 both bytes become 0xFF. For 0x8000 the low byte is 0 and the high byte is
                // 0x80.
                mutated[nAt] = char(n & 0xFF);
                mutated[nAt + 1] = char(n >> 8);
            }
        }
        m_nMessages = 0;
        // Every tenth mutant that reads is also calculated and exported, so damaged values are
        // exercised beyond the reader as well.
        if (Read16Bytes(mutated, k % 10 == 0)) {
            ++nRead;
            continue;
        }
        // Only a figure that is no number refuses them, without a message of its own.
        ++nRefused;
        EXPECT_EQ(m_nMessages, 0) << k;
        // Once its non-finite doubles are made finite, the same mutant reads. So a figure that is
        // not a number was the only reason it was refused.
        EXPECT_TRUE(Read16Bytes(WithoutNonFiniteDoubles(mutated), false)) << k;
    }
    EXPECT_GT(nRefused, 0);
    EXPECT_EQ(nRead + nRefused, 400);
    // Most random changes must still produce a project: more than 300 of the 400 mutants.
    EXPECT_GT(nRead, 300);
}

TEST_F(LegacyImport, InitStringGivesTheDefaultNames)
{
    CProjectInMemory p;
    CFileDataClass file;
    file.SetDataClassObject(&p.m_data);
    file.SetOptionClassObject(&p.m_option);
    file.InitString();
    CDataClassObject& d = p.m_data;
    COptionClassObject& o = p.m_option;
    EXPECT_EQ(d.m_pDataExpense->m_aDepreciation[5].m_strName, "その他の償却４");
    EXPECT_EQ(o.m_pOptionOtherManage->m_astrAmortizeName[0], "その他の償却１");
    EXPECT_EQ(d.m_pDataExpenseOther->m_aExpenseMoney[13].m_strName, "その他の費用８");
    EXPECT_EQ(o.m_pOptionConsumptionExpense->m_astrCostName[7], "その他の費用８");
    EXPECT_TRUE(d.m_pDataSupply->m_aLoan[8].m_strBankName.IsEmpty()); // the automatic loan has its own
    EXPECT_EQ(d.m_pDataSupply->m_aLoan[7].m_strBankName, "借入金８");
    EXPECT_EQ(d.m_pDataCost->m_aCostItem[9].m_strOtherName, "その他の経費６");
    EXPECT_EQ(o.m_pOptionBusinessRate->m_astrExpenseName[9], "その他の経費６");
    EXPECT_EQ(o.m_pOptionConsumptionCost->m_astrItemName[10], "その他の経費６");
    EXPECT_EQ(d.m_pDataProRestOther->m_aOtherIncome[5].m_strName, "その他の収入６");
    EXPECT_EQ(d.m_pDataRestOther->m_aRestOtherMoney[7].m_strName, "ﾌﾟﾛｼﾞｪｸﾄ外の項目８");
    const char* const apszCategory[] = {"店舗", "マンション", "事務所", "駐車場",
                                        "その他の種別１", "その他の種別２", "その他の種別３", "その他の種別４"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(d.m_apDataRentalBasic[k]->m_strName, apszCategory[k]);
        EXPECT_EQ(o.m_pOptionConsumptionIncome->m_astrTypeName[k], apszCategory[k]);
    }
}

// ---- The earlier product's index and data files ----------------------------

TEST_F(LegacyImport, IndexListsTheSlotsInUseAndFindsTheDataFileInAnyCase)
{
    // The index is named in upper case while the fixture's data file is tavdat.dat. m_strDataPath
    // must hold the name as it exists on disk.
    const std::string index = CopyPair("sx_pair");
    CFileSXClass sx;
    ASSERT_TRUE(sx.Read(index.c_str()));
    EXPECT_EQ(sx.m_strDataPath, (m_folder + "/tavdat.dat").c_str());
    ASSERT_EQ(sx.GetIndexArraySize(), 2);
    EXPECT_EQ(sx.GetIndexArray(0), "  1：山田ビル建替計画");
    EXPECT_EQ(sx.GetIndexArray(1), "  3：鈴木アパート新築（法人）");
    // Any line outside 0 to size-1, whether negative or far too large, gives an empty string.
    for (int n : {-1, 2, 1000}) EXPECT_TRUE(sx.GetIndexArray(n).IsEmpty()) << n;

    // The second line is slot 3: the corporation's project.
    CProjectInMemory corporate;
    sx.SetDataClassObject(&corporate.m_data);
    sx.SetOptionClassObject(&corporate.m_option);
    // Converting by line number also makes it the current selection, as GetCurSel then shows.
    ASSERT_TRUE(sx.ConvertToClass(1));
    EXPECT_EQ(sx.GetCurSel(), 1);
    EXPECT_EQ(corporate.m_data.m_pDataBasic->strProjectName, "鈴木アパート新築（法人）");
    EXPECT_EQ(corporate.m_data.m_pDataBasic->nTaxMethod, 1);
    // Without bought land the third loan is loan 3.
    EXPECT_EQ(corporate.m_data.m_pDataSupply->m_aLoan[2].m_strBankName, "日本政策金融公庫");
    ASSERT_TRUE(CalculateAndExport(corporate, 25, m_text));

    CProjectInMemory p;
    sx.SetDataClassObject(&p.m_data);
    sx.SetOptionClassObject(&p.m_option);
    sx.SetCurSel(0);
    // -1 means "the current selection", which SetCurSel(0) has just set.
    ASSERT_TRUE(sx.ConvertToClass(-1));
    CDataClassObject& d = p.m_data;
    EXPECT_EQ(d.m_pDataBasic->strProjectName, "山田ビル建替計画");
    EXPECT_EQ(d.m_pDataBasic->nTaxMethod, 0);
    EXPECT_EQ(d.m_pDataOutline->nAreaUnit, 0);
    EXPECT_EQ(d.m_pDataOutline->aLand[0].dBuyLand, 50.0);
    EXPECT_EQ(d.m_pDataOutline->aBuilding[0].dPlanBuild, 360.0);
    EXPECT_EQ(d.m_pDataExpense->m_objConstructionCost.nInputMethod, 2);
    EXPECT_EQ(d.m_pDataExpense->m_objConstructionCost.dAmount, 234000.0);
    EXPECT_EQ(d.m_pDataExpense->m_aDepreciation[1].dAmount, 20.0);
    EXPECT_EQ(d.m_pDataExpense->m_aDepreciation[2].m_strName, "外構工事");
    // An individual buying land with it: the third loan is the land-purchase loan.
    const CDataSupplyClass& supply = *d.m_pDataSupply;
    // The rule for the land-purchase loan is restated in the loan lambda of SxSwitches, further
    // down.
    EXPECT_EQ(supply.m_nLandPurchaseLoan, 1);
    EXPECT_EQ(supply.m_aLoan[5].m_strBankName, "日本政策金融公庫");
    EXPECT_EQ(supply.m_aLoan[5].dAmount, 40000.0);
    ExpectPeriod(supply.m_aLoan[5].m_aRepay[1], 1, 20, 1.5);
    EXPECT_EQ(supply.m_aLoan[0].dAmount, 150000.0);
    ExpectPeriod(supply.m_aLoan[0].m_aRepay[0], 0, 12, 2.0);
    ExpectPeriod(supply.m_aLoan[0].m_aRepay[1], 2, 26, 2.0);
    EXPECT_EQ(supply.m_objFund.dOwnFund, 40000.0);
    EXPECT_EQ(supply.m_objFund.dLandOwnFund, 10000.0);
    EXPECT_EQ(supply.m_nAutoLoan, 0);
    ExpectPeriod(supply.m_aLoan[CDataSupplyClass::kAutoLoan].m_aRepay[1], 1, 10, 2.5);
    // Single-precision rates widened.
    EXPECT_EQ(d.m_pDataExpenseOther->m_aExpenseMoney[2].nInputMethod, 1);
    // 3.0 and 0.25 can be stored exactly in single precision, so the widened values compare
    // exactly.
    EXPECT_EQ(d.m_pDataExpenseOther->m_aExpenseMoney[2].dAmount, 3.0);
    EXPECT_EQ(d.m_pDataExpenseOther->m_aExpenseMoney[0].dAmount, 60000.0);
    EXPECT_EQ(d.m_pDataProRestOther->dSurplusRate, 0.25);
    EXPECT_EQ(d.m_pDataRestOther->m_aRestOtherMoney[0].dAmount, 4800.0);
    EXPECT_EQ(d.m_pDataRestOther->m_aRestOtherMoney[0].nToYear, 50);
    const CDataRentalTermClass* pTerm = d.m_pDataRentalType->GetTerm(1);
    EXPECT_EQ(pTerm->m_strName, "店舗");
    EXPECT_EQ(pTerm->m_nCategory, 0);
    EXPECT_EQ(pTerm->m_dCount, 25.0);
    EXPECT_EQ(pTerm->m_dSecurity, 3500.0);
    EXPECT_EQ(d.m_pDataRentalType->GetTerm(0)->m_dCommonFee, 5.0);
    const CDataRentalBasicClass& flats = *d.m_apDataRentalBasic[1];
    EXPECT_EQ(flats.m_strName, "マンション");
    EXPECT_EQ(flats.nContractYears, 2);
    ExpectStep(flats.m_aRate[CDataRentalBasicClass::kRateLive].m_aDataRate[1], 2, 2, 0, 90.0, 0);
    ExpectStep(flats.m_aRate[CDataRentalBasicClass::kRateRent].m_aDataRate[0], 1, 0, 2, 1.0, 0);
    // The fifth category does not reach the records.
    EXPECT_EQ(d.m_apDataRentalBasic[4]->nContractYears, 0);
    EXPECT_EQ(d.m_pDataCost->m_aCostItem[4].m_strOtherName, "清掃委託費");
    EXPECT_EQ(p.m_option.m_pOptionAdvance->m_aRate[1].dDepositRate, 100.0);
    ASSERT_TRUE(CalculateAndExport(p, 25, m_text));
    EXPECT_NE(ReadFileBytes(m_text).find("山田ビル建替計画"), std::string::npos);
}

TEST_F(LegacyImport, ListEndsAtTheLastCompleteSlotAndAtTwoHundred)
{
    CFileSXClass sx;
    // The last slot of sx_short is incomplete, so it is left off the list and only two lines
    // remain.
    ASSERT_TRUE(sx.Read(CopyPair("sx_short").c_str()));
    EXPECT_EQ(sx.GetIndexArraySize(), 2);
    EXPECT_EQ(sx.GetIndexArray(1), "  2：目黒賃貸");

    ASSERT_TRUE(sx.Read(CopyPair("sx_many").c_str()));
    ASSERT_EQ(sx.GetIndexArraySize(), 200);
    EXPECT_EQ(sx.GetIndexArray(199), "200：物件200");
    CProjectInMemory p;
    sx.SetDataClassObject(&p.m_data);
    sx.SetOptionClassObject(&p.m_option);
    // The data file reaches the record of slot 200, so the last line still converts.
    EXPECT_TRUE(sx.ConvertToClass(199));
    EXPECT_EQ(p.m_data.m_pDataBasic->strProjectName, "物件200");
}

TEST_F(LegacyImport, ImportFailsWithoutItsFilesOrHolders)
{
    CFileSXClass sx;
    // An empty path fails like a missing folder, without a message.
    EXPECT_FALSE(sx.Read(""));
    EXPECT_FALSE(sx.Read(ProjectTempPath("no_such_folder/TAVIDX.DAT").c_str()));
    const std::string index = CopyPair("sx_pair");
    CProjectInMemory p;
    // Before Read there is no list and no data path, so converting fails.
    EXPECT_FALSE(sx.ConvertToClass(0)); // nothing read yet
    ASSERT_TRUE(sx.Read(index.c_str()));
    EXPECT_FALSE(sx.ConvertToClass(0)); // no holders
    sx.SetDataClassObject(&p.m_data);
    sx.SetOptionClassObject(&p.m_option);
    EXPECT_FALSE(sx.ConvertToClass(5)); // no such line
    // The data file cut after it was listed.
    std::filesystem::resize_file(m_folder + "/tavdat.dat", 3364 * 2 + 100);
    EXPECT_FALSE(sx.ConvertToClass(1));
    EXPECT_TRUE(sx.ConvertToClass(0));
    std::filesystem::remove(m_folder + "/tavdat.dat");
    // Read needs the data file as well as the index.
    EXPECT_FALSE(sx.Read(index.c_str()));
    // None of these failures shows a message box.
    EXPECT_EQ(m_nMessages, 0);
}

// A path without a folder looks in the current folder.
TEST_F(LegacyImport, IndexWithoutFolderPart)
{
    CopyPair("sx_pair");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder is changed only around the Read.
    std::filesystem::current_path(m_folder);
    CFileSXClass sx;
    const BOOL bRead = sx.Read("TAVIDX.DAT");
    // The previous folder is restored before the ASSERT. A failing check would otherwise leave the
    // process in m_folder for the tests that follow.
    std::filesystem::current_path(previous);
    ASSERT_TRUE(bRead);
    // With no folder in the index path, the data path is the bare file name found in the current
    // folder.
    EXPECT_EQ(sx.m_strDataPath, "tavdat.dat");
    EXPECT_EQ(sx.GetIndexArraySize(), 2);
}

TEST_F(LegacyImport, DamagedIndexAndDataFilesAreSafe)
{
    const std::string index = CopyPair("sx_pair");
    const std::string indexBytes = ReadFileBytes(index), dataBytes = ReadFileBytes(m_folder + "/tavdat.dat");
    // Cut anywhere: the list shrinks, never beyond the complete slots.
    for (size_t n = 0; n <= indexBytes.size(); ++n) {
        WriteFileBytes(index, indexBytes.substr(0, n));
        CFileSXClass sx;
        ASSERT_TRUE(sx.Read(index.c_str()));
        // Slots are 53 bytes and slot k ends at 53 × k. Any length from 53 gives slot 1, and from
        // 159 = 3 × 53 slot 3 is complete too. Shorter lengths, including 0, still read but give
        // an empty list.
        EXPECT_EQ(sx.GetIndexArraySize(), n >= 159 ? 2 : n >= 53 ? 1 : 0) << n;
    }
    WriteFileBytes(index, indexBytes);
    std::mt19937 random(20261211);
    int nConverted = 0;
    for (int k = 0; k < 300; ++k) {
        std::string data = dataBytes, names = indexBytes;
        // Between 1 and 12 random bytes of the data file are replaced.
        for (int e = 1 + int(random() % 12); e > 0; --e) data[random() % data.size()] = char(random());
        // Names without NUL.
        if (k % 3 == 0)
            for (size_t i = 2; i < 53; ++i) names[i] = char(0x81 + random() % 0x7B);
        // Every fifth round also cuts the data file to a random length shorter than the full one.
        // Some records then end early or are missing.
        WriteFileBytes(m_folder + "/tavdat.dat", data.substr(0, k % 5 == 0 ? random() % data.size() : data.size()));
        WriteFileBytes(index, names);
        CFileSXClass sx;
        // A damaged pair may fail to list, and that is allowed. Only what does list is converted.
        if (!sx.Read(index.c_str())) continue;
        CProjectInMemory p;
        sx.SetDataClassObject(&p.m_data);
        sx.SetOptionClassObject(&p.m_option);
        for (int line = 0; line < sx.GetIndexArraySize(); ++line) {
            if (!sx.ConvertToClass(line)) continue;
            ++nConverted;
            // Even with no NUL, the name is at most 51 long, which is the width of bytes 2 to 52
            // filled above.
            EXPECT_LE(p.m_data.m_pDataBasic->strProjectName.GetLength(), 51);
            if (k % 10 == 0) CalculateAndExport(p, 20, m_text);
        }
    }
    // More than 300 conversions must succeed over the 300 rounds, so most damage still produces
    // projects.
    EXPECT_GT(nConverted, 300);
}

// ---- Figures that are no number --------------------------------------------

namespace {

std::string WithFigure(std::string bytes, size_t nAt, double d, bool bFloat)
{
    // Infinity and NaN stay non-finite when narrowed to float, so the same helper can damage a
    // float field.
    const float f = float(d);
    // Writes 4 or 8 bytes at nAt in the machine's byte order, overwriting the figure stored there.
    std::memcpy(bytes.data() + nAt, bFloat ? static_cast<const void*>(&f) : &d, bFloat ? sizeof f : sizeof d);
    return bytes;
}

// Positive infinity; the cases negate it to get minus infinity.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

// Refused as a damaged project file is: no message of the reader's own, and
// the caller's message names the file and says its contents are damaged.
void LegacyImport::ExpectRefusedAsDamaged(const CFileClass& reader, const std::string& path)
{
    // The reader shows nothing itself, does not mark the failure as reported, and gives the path
    // and the complete text to the caller.
    EXPECT_EQ(m_nMessages, 0);
    EXPECT_FALSE(reader.HasReported());
    EXPECT_EQ(reader.FailedPath(), path.c_str());
    // The expected text has three lines: the read failure, the path, and the reason that the
    // contents are not valid.
    EXPECT_EQ(reader.FailureMessage(kFileReadFailed, reader.FailedPath()),
              CString("ファイルを読み込めませんでした。\n") + path.c_str() + "\nファイルの内容が正しくありません。");
}

TEST_F(LegacyImport, SixteenBitFigureThatIsNoNumberIsRefused)
{
    const std::string bytes = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    const struct {
        const char* pszCase;
        std::string bytes;
    } kCases[] = {
        {"business share NaN (fixture)", ReadFileBytes(ProjectFixture("tav16_nan.dat"))},
        {"short-term loan rate infinite", WithFigure(bytes, 1056, kInfinity, false)},
        {"other income of the short form minus infinite", WithFigure(bytes, 4558, -kInfinity, false).substr(0, 4870)},
    };
    // A fresh reader and fresh holders are used for each case, so one case's failure state cannot
    // carry into the next.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        WriteFileBytes(m_path, c.bytes);
        m_nMessages = 0;
        CProjectInMemory p;
        CFileDataClass file;
        file.SetDataClassObject(&p.m_data);
        file.SetOptionClassObject(&p.m_option);
        file.SetFileName(m_path.c_str());
        EXPECT_FALSE(file.ReadProject16());
        ExpectRefusedAsDamaged(file, m_path);
    }
}

// The earlier product's record is refused before any record is touched; the
// other records of the pair still convert.
TEST_F(LegacyImport, EarlierProductFigureThatIsNoNumberIsRefused)
{
    const std::string pair = ReadFileBytes(ProjectFixture("sx_pair/tavdat.dat"));
    const struct {
        const char* pszCase;
        std::string data;
        int nRefusedLine;
    } kCases[] = {
        {"first figure NaN (fixture)", ReadFileBytes(ProjectFixture("sx_nan/tavdat.dat")), 0},
        {"construction-cost share (a float) infinite", WithFigure(pair, 2 * 3364 + 380, kInfinity, true), 1},
        {"rent of a rental line minus infinite", WithFigure(pair, 710 + 25, -kInfinity, false), 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        const std::string index = CopyPair("sx_pair");
        const std::string data = m_folder + "/tavdat.dat";
        WriteFileBytes(data, c.data);
        m_nMessages = 0;
        CFileSXClass sx;
        ASSERT_TRUE(sx.Read(index.c_str()));
        // A project that is never converted, used as the baseline for checking that the refused
        // conversion wrote nothing.
        const CProjectInMemory fresh;
        CProjectInMemory p;
        sx.SetDataClassObject(&p.m_data);
        sx.SetOptionClassObject(&p.m_option);
        EXPECT_FALSE(sx.ConvertToClass(c.nRefusedLine));
        ExpectRefusedAsDamaged(sx, data);
        // RecordDifferences lists every field that differs from the untouched project. An empty
        // list means the refusal came before any write.
        const std::vector<std::string> touched = RecordDifferences(fresh.m_data, fresh.m_option, p.m_data, p.m_option);
        EXPECT_TRUE(touched.empty()) << JoinLines(touched);
        // 1 - line picks the other line, showing that one refused record does not block the rest
        // of the pair.
        EXPECT_TRUE(sx.ConvertToClass(1 - c.nRefusedLine));
    }
}

// ---- Files that exist but cannot be opened ----------------------------------

namespace {

// Holds an exclusive lock on a file as another program would.
class CLockedByAnother {
public:
    // Opens the file read-only. If the open fails, for example on a file with mode 0, m_fd is
    // negative and no lock is taken.
    explicit CLockedByAnother(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        // LOCK_NB makes flock fail at once instead of waiting. m_bLocked is true only when both
        // the open and the lock succeed.
        m_bLocked = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~CLockedByAnother()
    {
        // Closing the descriptor releases the flock lock.
        if (m_fd >= 0) ::close(m_fd);
    }
    bool m_bLocked = false;

private:
    int m_fd;
};

const char kAccessDenied[] = "アクセスが拒否されました。";
const char kInUse[] = "ほかのプログラムが使用中です。";

// Builds the expected failure text: the read-failure line, the path, then the reason, separated by
// newlines, in the same form ExpectRefusedAsDamaged checks.
CString ReadFailure(const std::string& path, const char* pszReason)
{
    return CString("ファイルを読み込めませんでした。\n") + path.c_str() + "\n" + pszReason;
}

} // namespace

// The readers that open their files themselves tell why the open failed,
// as a user without privileges sees it.
TEST_F(LegacyImport, UnopenableSixteenBitFileNamesTheReason)
{
    const CNobodysFolder folder;
    const std::string project = ReadFileBytes(ProjectFixture("tav16_long.dat"));
    CUnprivileged user(folder);
    ASSERT_UNPRIVILEGED(user);
    const std::string path = folder.Path() + "/project16.dat";
    WriteFileBytes(path, project);
    const struct {
        const char* pszCase;
        bool bLocked;
        const char* pszReason;
    } kCases[] = {{"no permission", false, kAccessDenied}, {"locked by another program", true, kInUse}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        // Mode 0 makes the open fail for the unprivileged user. The lock case needs 0644, so that
        // CLockedByAnother can open the file and lock it.
        ASSERT_EQ(::chmod(path.c_str(), c.bLocked ? 0644 : 0), 0);
        const CLockedByAnother lock(path);
        // Checks the setup itself: the unreadable file cannot be locked, and the readable one must
        // be.
        ASSERT_EQ(lock.m_bLocked, c.bLocked);
        CProjectInMemory p;
        CFileDataClass file;
        file.SetDataClassObject(&p.m_data);
        file.SetOptionClassObject(&p.m_option);
        file.SetFileName(path.c_str());
        EXPECT_FALSE(file.ReadProject16());
        EXPECT_FALSE(file.HasReported());
        EXPECT_EQ(file.FailureMessage(kFileReadFailed, file.FailedPath()), ReadFailure(path, c.pszReason));
    }
}

TEST_F(LegacyImport, UnopenableEarlierProductFilesNameTheReason)
{
    const CNobodysFolder folder;
    const std::string indexBytes = ReadFileBytes(ProjectFixture("sx_pair/TAVIDX.DAT"));
    const std::string dataBytes = ReadFileBytes(ProjectFixture("sx_pair/tavdat.dat"));
    CUnprivileged user(folder);
    ASSERT_UNPRIVILEGED(user);
    const std::string index = folder.Path() + "/TAVIDX.DAT", data = folder.Path() + "/TAVDAT.DAT";
    WriteFileBytes(index, indexBytes);
    WriteFileBytes(data, dataBytes);
    const struct {
        const char* pszCase;
        // A reference to index or data. Both live until the end of the test, so the table never
        // points at a destroyed string.
        const std::string& path;
        bool bLocked;
        // In these cases Read runs first while every file can still be opened, and only
        // ConvertToClass meets the unopenable file.
        bool bAfterListing; // the file became unopenable between the listing and the import
        const char* pszReason;
    } kCases[] = {
        {"index without permission", index, false, false, kAccessDenied},
        {"data without permission", data, false, false, kAccessDenied},
        {"index locked by another program", index, true, false, kInUse},
        {"data without permission at the import", data, false, true, kAccessDenied},
        {"data locked at the import", data, true, true, kInUse},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CFileSXClass sx;
        CProjectInMemory p;
        sx.SetDataClassObject(&p.m_data);
        sx.SetOptionClassObject(&p.m_option);
        if (c.bAfterListing) {
            ASSERT_TRUE(sx.Read(index.c_str()));
        }
        // Mode 0 is used only for the permission cases, as in the 16-bit test above.
        ASSERT_EQ(::chmod(c.path.c_str(), c.bLocked ? 0644 : 0), 0);
        {
            const CLockedByAnother lock(c.path);
            ASSERT_EQ(lock.m_bLocked, c.bLocked);
            EXPECT_FALSE(c.bAfterListing ? sx.ConvertToClass(0) : sx.Read(index.c_str()));
        }
        // Restores read access so the next case, and the folder's removal, can open the file.
        ASSERT_EQ(::chmod(c.path.c_str(), 0644), 0);
        EXPECT_FALSE(sx.HasReported());
        EXPECT_EQ(sx.FailureMessage(kFileReadFailed, sx.FailedPath()), ReadFailure(c.path, c.pszReason));
    }
    // None of the five cases showed a message box.
    EXPECT_EQ(m_nMessages, 0);
}

// ---- The earlier product's flags and switches --------------------------------

namespace {

// Length of one record of the data file. Records are stored one after another, so the record of
// line k in sx_flags starts at k × 3364.
constexpr int kSxRecordSize = 3364;

int RecordWord(const std::string& record, int nAt)
{
    // Reads a little-endian unsigned 16-bit word. The BYTE casts stop a signed char from spreading
    // its sign into the high bits. For example, bytes 0x01 and 0x80 give 0x8001.
    return BYTE(record[nAt]) | BYTE(record[nAt + 1]) << 8;
}

double RecordDouble(const std::string& record, int nAt)
{
    double d;
    // memcpy reads a double at any offset without relying on alignment.
    std::memcpy(&d, record.data() + nAt, sizeof d);
    return d;
}

std::string WithWord(std::string record, int nAt, int nWord)
{
    // Writes only the low 16 bits, in little-endian order.
    record[nAt] = char(nWord & 0xFF);
    record[nAt + 1] = char(nWord >> 8);
    return record;
}

// The earlier product's business-share switches (0: the share applies) and
// the expense items of the project they stand for.
const struct {
    int nOffset;
    int nItem; // element of m_anApply
    const char* pszItem;
} kBusinessShares[] = {
    {248, 0, "taxes and dues"},
    {250, 1, "management fee"},
    {252, 2, "land rent"},
    {254, 3, "repairs"},
    {256, 4, "fire insurance"},
    {258, 5, "other expense 1"},
    {260, 6, "other expense 2"},
    {262, 7, "other expense 3"},
    {264, 11, "guarantee interest"},
    {266, 12, "loan interest"},
    {268, 13, "main building depreciation"},
    {270, 14, "equipment depreciation"},
    {272, 15, "other amortisation 1"},
    {274, 16, "other amortisation 2"},
    {276, 19, "start-up costs"},
    {278, 20, "construction-period items"},
};

// Whether a setting comes from the record: always, or with the construction
// cost entered per depreciation item (the word at 282 not 0) or as a total.
enum class CostForm { kAny, kPerItem, kTotal };

// A flag or switch of the earlier product's record, a word or an amount
// whose being 0 decides, and the setting of the imported project it gives.
struct SxSwitch {
    int nOffset;
    // True when the value at nOffset is a double; otherwise it is a 16-bit word.
    bool bAmount; // a double; otherwise a word
    std::string strSetting;
    // Reads the setting from the imported records, so one table can cover fields in either holder.
    std::function<int(const CDataClassObject&, const COptionClassObject&)> setting;
    int nWhenZero, nWhenSet;
    CostForm form = CostForm::kAny;
};

std::vector<SxSwitch> SxSwitches()
{
    using D = const CDataClassObject&;
    using O = const COptionClassObject&;
    // Some offsets appear twice. The word at 288 sets the depreciation method of both the main
    // building and the equipment, and a set word gives method 0.
    std::vector<SxSwitch> rows = {
        {352, false, "taxpayer (individual, corporation)", [](D d, O) { return d.m_pDataBasic->nTaxMethod; }, 0, 1},
        {360, false, "consumption-tax method", [](D d, O) { return d.m_pDataBasic->nConsumptionTaxMethod; }, 0, 1},
        {366, false, "amounts without consumption tax", [](D d, O) { return d.m_pDataBasic->nInputMethod; }, 0, 1},
        {282, false, "construction cost per depreciation item",
         [](D d, O) { return int(d.m_pDataExpense->m_objConstructionCost.nInputMethod == 0); }, 0, 1},
        {56, true, "construction cost as a total, not per tsubo",
         [](D d, O) { return d.m_pDataExpense->m_objConstructionCost.nInputMethod; }, 3, 2, CostForm::kTotal},
        {288, false, "main building declining balance",
         [](D d, O) { return d.m_pDataExpense->m_aDepreciation[0].nMethod; }, 1, 0, CostForm::kTotal},
        {288, false, "equipment declining balance", [](D d, O) { return d.m_pDataExpense->m_aDepreciation[1].nMethod; },
         1, 0, CostForm::kTotal},
        {80, true, "land price as a total",
         [](D d, O) { return d.m_pDataExpenseOther->m_aExpenseMoney[0].nInputMethod; }, 1, 0},
        {96, true, "demolition as a total",
         [](D d, O) { return d.m_pDataExpenseOther->m_aExpenseMoney[1].nInputMethod; }, 1, 0},
        {112, true, "design fee as a total",
         [](D d, O) { return d.m_pDataExpenseOther->m_aExpenseMoney[2].nInputMethod; }, 1, 0},
        {120, true, "construction interest as a total",
         [](D d, O) { return d.m_pDataExpenseOther->m_aExpenseMoney[3].nInputMethod; }, 1, 0},
        {104, true, "other cost 1 as a total",
         [](D d, O) { return d.m_pDataExpenseOther->m_aExpenseMoney[6].nInputMethod; }, 1, 0},
        {322, false, "fire-resistant building of five floors or more",
         [](D d, O) { return d.m_pDataTax->m_objMunicipal.nBuildingType; }, 0, 2},
        {324, false, "business-place tax levied", [](D d, O) { return d.m_pDataTax->m_objBusinessPlace.nTaxation; }, 0,
         1},
        {136, true, "land value entered", [](D d, O) { return d.m_pDataTax->m_aAppraised[0].nInputMethod; }, 1, 0},
        {144, true, "building value entered", [](D d, O) { return d.m_pDataTax->m_aAppraised[1].nInputMethod; }, 2, 0},
        {368, false, "land-purchase loan", [](D d, O) { return d.m_pDataSupply->m_nLandPurchaseLoan; }, 0, 1},
        {3070, false, "no automatic loan", [](D d, O) { return d.m_pDataSupply->m_nAutoLoan; }, 1, 0},
        {184, true, "management fee as a total", [](D d, O) { return d.m_pDataCost->m_aCostItem[0].nInputMethod; }, 1,
         0},
        {200, true, "land rent as a total", [](D d, O) { return d.m_pDataCost->m_aCostItem[1].nInputMethod; }, 1, 0},
        {208, true, "repairs as a total", [](D d, O) { return d.m_pDataCost->m_aCostItem[2].nInputMethod; }, 1, 0},
        {662, false, "main building not pro-rated", [](D, O o) { return o.m_pOptionOtherManage->m_anProrate[0]; }, 0,
         1},
        {664, false, "equipment not pro-rated", [](D, O o) { return o.m_pOptionOtherManage->m_anProrate[1]; }, 0, 1},
        {696, false, "yield formula", [](D, O o) { return o.m_pOptionOtherManage->m_nYieldFormula; }, 0, 1},
    };
    // Four items each: per-item depreciation words at 294, 296, 298 and 300, and guarantee
    // repayment words at 2658 + 60 × k, that is 2658, 2718, 2778 and 2838.
    for (int k = 0; k < 4; ++k) {
        const std::string strItem = "depreciation item " + std::to_string(k + 1);
        rows.push_back({294 + 2 * k, false, strItem + " declining balance",
                        [k](D d, O) { return d.m_pDataExpense->m_aDepreciation[k].nMethod; }, 1, 0,
                        CostForm::kPerItem});
        const std::string strCategory = "rental category " + std::to_string(k + 1);
        // The words at 684 and 690 are shared by all four categories, so every category must
        // follow the same word.
        rows.push_back({684, false, strCategory + " deposit follows the rent",
                        [k](D d, O) { return d.m_apDataRentalBasic[k]->nDepositChange; }, 1, 0});
        rows.push_back({690, false, strCategory + " guarantee money follows the rent",
                        [k](D d, O) { return d.m_apDataRentalBasic[k]->nSecurityChange; }, 1, 0});
        rows.push_back({2658 + 60 * k, false, strCategory + " guarantee repayment method",
                        [k](D d, O) { return d.m_apDataRentalBasic[k]->m_objSecurityLoan.nRepayMethod; }, 0, 1});
    }
    // The earlier product's loans 1, 2, 3 and the automatic loan. Its third
    // loan is the land-purchase loan of an individual who buys land with it.
    const auto loan = [](D d, int k) -> const CDataLoanClass& {
        // An individual (tax method 0) with a positive first other-money amount and land bought.
        // In that case the third loan goes to slot 5, otherwise to slot 2.
        const bool bLandLoan = d.m_pDataBasic->nTaxMethod == 0 &&
                               d.m_pDataRestOther->m_aRestOtherMoney[0].dAmount > 0 &&
                               d.m_pDataOutline->aLand[0].dBuyLand > 0;
        const int anLoan[] = {0, 1, bLandLoan ? 5 : 2, CDataSupplyClass::kAutoLoan};
        return d.m_pDataSupply->m_aLoan[anLoan[k]];
    };
    for (int k = 0; k < 4; ++k) {
        const std::string strLoan = k == 3 ? "automatic loan" : "loan " + std::to_string(k + 1);
        // Loan words every 56 bytes: repayment method at 2890, 2946, 3002 and 3058, and special
        // repayment source at 2904, 2960, 3016 and 3072.
        rows.push_back({2890 + 56 * k, false, strLoan + " repayment method",
                        [k, loan](D d, O) { return loan(d, k).nRepayMethod; }, 0, 1});
        rows.push_back({2904 + 56 * k, false, strLoan + " special repayment from own funds",
                        [k, loan](D d, O) { return loan(d, k).nSpecialSource; }, 0, 1});
    }
    for (const auto& s : kBusinessShares)
        rows.push_back({s.nOffset, false, std::string("business share not applied to ") + s.pszItem,
                        [n = s.nItem](D, O o) { return o.m_pOptionBusinessRate->m_anApply[n]; }, 0, 1});
    return rows;
}

} // namespace

// Each flag and switch of the earlier product's record reaches the setting it
// stands for, the right way round: in records whose words alternate 0 and 1
// one by one, in twos, fours and eights, and in the inverse of each, a
// setting read from another word or inverted is wrong in one of them.
TEST_F(LegacyImport, EarlierProductFlagsAndSwitchesReachTheirSettings)
{
    const std::string data = ReadFileBytes(ProjectFixture("sx_flags/TAVDAT.DAT"));
    CFileSXClass sx;
    ASSERT_TRUE(sx.Read(CopyPair("sx_flags").c_str()));
    // Every line must have a whole record, and record k must belong to line k. The offsets below
    // are read from data directly on that basis.
    ASSERT_EQ(size_t(sx.GetIndexArraySize() * kSxRecordSize), data.size());
    const std::vector<SxSwitch> switches = SxSwitches();
    // For each row, the values (0 or set) that the fixture actually gave it. The final check uses
    // these to confirm both were exercised.
    std::vector<std::set<bool>> seen(switches.size());
    for (int line = 0; line < sx.GetIndexArraySize(); ++line) {
        // The list line is converted from CP932, so the trace shows the project name in readable
        // form.
        SCOPED_TRACE(CP932ToUtf8(sx.GetIndexArray(line)));
        const std::string record = data.substr(size_t(line) * kSxRecordSize, kSxRecordSize);
        CProjectInMemory p;
        sx.SetDataClassObject(&p.m_data);
        sx.SetOptionClassObject(&p.m_option);
        ASSERT_TRUE(sx.ConvertToClass(line));
        // The form is decided from the record's own word at 282, in the same way the row at 282
        // expects.
        const CostForm form = RecordWord(record, 282) != 0 ? CostForm::kPerItem : CostForm::kTotal;
        for (size_t i = 0; i < switches.size(); ++i) {
            const SxSwitch& s = switches[i];
            if (s.form != CostForm::kAny && s.form != form) continue;
            // Only zero or not zero is tested, so any non-zero word or amount counts as set.
            const bool bSet = s.bAmount ? RecordDouble(record, s.nOffset) != 0.0 : RecordWord(record, s.nOffset) != 0;
            seen[i].insert(bSet);
            EXPECT_EQ(s.setting(p.m_data, p.m_option), bSet ? s.nWhenSet : s.nWhenZero)
                << s.strSetting << ", " << (bSet ? "set" : "0") << " at " << s.nOffset;
        }
    }
    // A row that saw only one value could pass even while reading the wrong offset or the inverse,
    // so each row must see both.
    for (size_t i = 0; i < switches.size(); ++i)
        EXPECT_EQ(seen[i].size(), 2u) << switches[i].strSetting << ": the fixture gives it one value only";
}

// With a business share below 100 % the business share applies to the
// expense items the earlier project applied it to: the imported project's
// figures are those of the same project with the switches set by hand, and
// applying the share moves part of the expenses out of the business and of
// the consumption tax paid on purchases.
TEST_F(LegacyImport, EarlierProductBusinessSharesDecideTheFigures)
{
    // The individual's project with a business share of 60 %.
    const std::string record =
        WithFigure(ReadFileBytes(ProjectFixture("sx_pair/tavdat.dat")).substr(0, kSxRecordSize), 464, 60.0, false);
    // The exported text and the year sums for word 0 (every share applied) and word 1 (no share
    // applied).
    std::string astrText[2];
    double adNonBusiness[2] = {0.0, 0.0}, adPurchaseTax[2] = {0.0, 0.0};
    for (const int nWord : {0, 1}) {
        SCOPED_TRACE(nWord == 0 ? "every share applied" : "no share applied");
        std::string data = record;
        // Every switch of the record is set to the same word.
        for (const auto& s : kBusinessShares) data = WithWord(data, s.nOffset, nWord);
        const std::string index = CopyPair("sx_pair");
        WriteFileBytes(m_folder + "/tavdat.dat", data);
        CFileSXClass sx;
        ASSERT_TRUE(sx.Read(index.c_str()));
        CProjectInMemory imported, byHand;
        // Both projects are converted from the same record with the same reader.
        for (CProjectInMemory* p : {&imported, &byHand}) {
            sx.SetDataClassObject(&p->m_data);
            sx.SetOptionClassObject(&p->m_option);
            ASSERT_TRUE(sx.ConvertToClass(0));
        }
        // Sets on byHand the values the conversion should already have produced. Equal exports
        // then show that the imported switches decide the figures just as these do.
        for (const auto& s : kBusinessShares) byHand.m_option.m_pOptionBusinessRate->m_anApply[s.nItem] = nWord;
        ASSERT_TRUE(CalculateAndExport(byHand, 20, m_text));
        // byHand's text is read before the imported project overwrites m_text.
        const std::string expected = ReadFileBytes(m_text);
        ASSERT_TRUE(CalculateAndExport(imported, 20, m_text));
        astrText[nWord] = ReadFileBytes(m_text);
        EXPECT_TRUE(astrText[nWord] == expected) << "the imported project's figures differ from the settings' own";
        // Years run from 1 to Years() inclusive.
        for (int y = 1; y <= imported.Years(); ++y) {
            adNonBusiness[nWord] += imported.Year(y)->m_dNonBusinessCost;
            adPurchaseTax[nWord] += imported.Year(y)->m_dPurchaseConsumptionTax;
        }
    }
    EXPECT_NE(astrText[0], astrText[1]);
    // Applying the share (word 0) moves 40 % of the covered expenses out of the business.
    // Non-business cost then rises and the consumption tax paid on purchases falls.
    EXPECT_GT(adNonBusiness[0], adNonBusiness[1]);
    EXPECT_LT(adPurchaseTax[0], adPurchaseTax[1]);
}
