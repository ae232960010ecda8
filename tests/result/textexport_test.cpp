// The text export file: line building, heading lines, file order and failures.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "result/calc/tavcalc.h"
#include "result/pages/resultprint.h"
#include "sampleprojects.h"
#include "tests/result/exampleproject.h"
#include "tests/result/sectiontext.h"
#include "tests/support/allocations.h"
#include "tests/support/sametext.h"

namespace {

bool LineIsClear(const CTavCalcClass& calc)
{
    for (char c : calc.m_szTextLine) {
        if (c != 0) return false;
    }
    return calc.m_nTextLength == 0;
}

// The first line of every section, in the order of the file. Each section
// is followed by an empty line, but for the construction funds, which the
// construction financing follows at once.
const char* const kSectionTitles[] = {
    "前提条件－１",
    "前提条件－２",
    "建設所要資金",
    "建設資金調達",
    "経常支出",
    "経常収入",
    "賃貸条件詳細（金額単位：千円）",
    "賃貸条件基礎事項",
    "概要表\t（単位：千円）",
    "基本収支表\t（単位：千円）",
    "損益計算表\t（単位：千円）",
    "資金計画表\t（単位：千円）",
    "資金収支表\t（単位：千円）",
    "要約貸借対照表\t（単位：千円）",
    "税金一覧表\t（単位：千円）",
};
const std::string kFundsTitle = "建設所要資金";

// Every section's bytes written on their own, by their first line.
std::map<std::string, std::string> SectionsByTitle(CTavCalcClass& calc)
{
    using Section = void (CTavCalcClass::*)();
    const Section sections[] = {
        &CTavCalcClass::TextBase,    &CTavCalcClass::TextBasic,   &CTavCalcClass::TextBasic2,
        &CTavCalcClass::TextBs,      &CTavCalcClass::TextConst,   &CTavCalcClass::TextInout,
        &CTavCalcClass::TextInout2,  &CTavCalcClass::TextOutLine, &CTavCalcClass::TextRental,
        &CTavCalcClass::TextRental2, &CTavCalcClass::TextSik,     &CTavCalcClass::TextSon,
        &CTavCalcClass::TextSupply,  &CTavCalcClass::TextSyu,     &CTavCalcClass::TextTax,
    };
    std::map<std::string, std::string> byTitle;
    for (Section pSection : sections) {
        const std::string bytes = CaptureBytes(calc, [&] { (calc.*pSection)(); });
        byTitle[bytes.substr(0, bytes.find("\r\n"))] = bytes;
    }
    return byTitle;
}

// An export file: the office and date lines, every section in the order of
// its title with its empty line, then the end byte.
::testing::AssertionResult IsTheExportFile(const std::string& file, CTavCalcClass& calc, const std::string& office,
                                           const std::string& date)
{
    const std::map<std::string, std::string> sections = SectionsByTitle(calc);
    std::string expected = office + "\r\n" + date + "\r\n";
    for (const std::string title : kSectionTitles) {
        if (!sections.count(title)) return ::testing::AssertionFailure() << "no section " << LineOf(title, 1);
        expected += sections.at(title) + (title == kFundsTitle ? "" : "\r\n");
    }
    return SameText(file, expected + "\x1A");
}

} // namespace

TEST(TextExportLine, CellsAreTabSeparatedAndEndWithCrLf)
{
    struct Case {
        std::vector<const char*> cells;
        std::string bytes;
    } cases[] = {
        {{"a", "bc", "d"}, "a\tbc\td\r\n"},
        {{"a", "", "b"}, "a\t\tb\r\n"},
        {{"a", ""}, "a\t\r\n"},
        {{""}, "\r\n"},
        {{}, "\r\n"},
        {{" 1,234 ", "-5.6"}, " 1,234 \t-5.6\r\n"},
        // CP932 bytes go out as they are, trail bytes that read as a backslash too.
        {{"千円", "ソ表"}, "\x90\xe7\x89\x7e\t\x83\x5c\x95\x5c\r\n"},
    };
    for (const Case& c : cases) {
        CTavCalcClass calc;
        const std::string bytes = CaptureBytes(calc, [&] {
            for (const char* psz : c.cells) calc.StringSet(psz);
            calc.TextWrite();
        });
        EXPECT_EQ(bytes, c.bytes) << c.bytes;
        EXPECT_TRUE(LineIsClear(calc));
    }
}

TEST(TextExportLine, ALineFillsTheBufferExactlyAndNoFurther)
{
    CTavCalcClass calc;
    const int nSize = int(sizeof(calc.m_szTextLine));
    ASSERT_EQ(nSize, 4000);
    const std::string full(nSize - 2, 'x');
    const std::string half(2000, 'h');
    const std::string rest(nSize - 2 - int(half.size()) - 1, 'r');
    calc.m_nTextOption = 7;
    const std::string bytes = CaptureBytes(calc, [&] {
        // 3998 bytes and CR LF: exactly the buffer.
        calc.StringSet(full.c_str());
        calc.TextWrite();
        // One byte more is left out; so is any cell after a full line.
        calc.StringSet((full + "y").c_str());
        calc.TextWrite();
        calc.StringSet(half.c_str());
        calc.StringSet(rest.c_str());
        EXPECT_EQ(calc.m_nTextLength, nSize - 1);
        calc.StringSet("");
        calc.StringSet("z");
        EXPECT_EQ(calc.m_nTextLength, nSize - 1);
        calc.TextWrite();
        // A long cell left out does not stop the shorter ones after it.
        calc.StringSet("a");
        calc.StringSet(std::string(nSize, 'q').c_str());
        calc.StringSet("b");
        calc.TextWrite();
    });
    const std::string expected = full + "\r\n" + "\r\n" + half + "\t" + rest + "\r\n" + "a\tb\r\n";
    EXPECT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected);
    // The members after the buffer are untouched.
    EXPECT_EQ(calc.m_nTextOption, 7);
    EXPECT_TRUE(LineIsClear(calc));
}

TEST(TextExportHead, CaptionUnitThenYearLine)
{
    struct Case {
        int nYears;
        std::string yearCells;
    } cases[] = {
        {-1, ""},
        {0, "\t工事期間"},
        {3, "\t工事期間\t 1年\t 2年\t 3年"},
    };
    const std::string caption = "基本収支表";
    for (const Case& c : cases) {
        CTavCalcClass calc;
        calc.m_objCalcYear.nCalcYear = c.nYears;
        const std::string bytes = CaptureBytes(calc, [&] { calc.TextHead(caption.c_str()); });
        EXPECT_EQ(bytes, caption + "\t" + std::string("（単位：千円）") + "\r\n" + caption + c.yearCells + "\r\n")
            << c.nYears;
    }
    // Two-digit years get no leading space, three-digit years widen.
    CTavCalcClass calc;
    calc.m_objCalcYear.nCalcYear = 100;
    const std::string bytes = CaptureBytes(calc, [&] { calc.TextHead("T"); });
    const std::string years = bytes.substr(bytes.find("\r\n") + 2);
    EXPECT_NE(years.find("\t 9年\t10年\t11年"), std::string::npos);
    EXPECT_NE(years.find("\t99年\t100年\r\n"), std::string::npos);
    EXPECT_EQ(std::string(LoadResultString(10014)), "（単位：千円）");
    EXPECT_EQ(std::string(LoadResultString(99999)), "");
}

class TextExportFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.IsCreated());
        BuildSampleProject(m_project, {ProjectKind::kCorporation, ProjectKind::kAutoLoan, 12});
        ASSERT_TRUE(m_project.CalculateAll(12));
        m_path = TempPath("_tav_textexport_file.txt");
        std::filesystem::remove(m_path);
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    CTavCalcClass& Calc() { return m_project.m_calc; }

    CProjectInMemory m_project;
    std::string m_path;
};

TEST_F(TextExportFile, HeaderLinesSectionBreaksAndEndByte)
{
    // Longer than the export: what is left of it is cut off.
    WriteBytes(m_path, std::string(200000, 'o'));
    EXPECT_TRUE(Calc().SaveTextFile(m_path.c_str(), "大阪事務所", "2026年12月10日", 3));
    const std::string first = ReadBytes(m_path);
    EXPECT_TRUE(IsTheExportFile(first, Calc(), "大阪事務所", "2026年12月10日"));
    EXPECT_EQ(Calc().m_nTextOption, 3);
    EXPECT_TRUE(LineIsClear(Calc()));
    EXPECT_EQ(Calc().m_pTextFile, nullptr);

    // Again after nothing changed: the same file (the option changes the
    // recurring income section, so it stays the same too).
    Calc().SaveTextFile(m_path.c_str(), "大阪事務所", "2026年12月10日", 3);
    EXPECT_TRUE(SameText(ReadBytes(m_path), first));

    Calc().SaveTextFile(m_path.c_str(), "", "", 0);
    EXPECT_TRUE(IsTheExportFile(ReadBytes(m_path), Calc(), "", ""));
}

TEST_F(TextExportFile, APathThatCannotBeOpenedIsLeftAlone)
{
    const std::string missing = TempPath("_tav_no_such_folder/TAVRIN.TXT");
    EXPECT_FALSE(Calc().SaveTextFile(missing.c_str(), "A", "B", 0));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(Calc().m_pTextFile, nullptr);

    // A file another writer holds keeps its bytes.
    WriteBytes(m_path, "in use");
    CFile other;
    ASSERT_TRUE(other.Open(m_path.c_str(), CFile::modeReadWrite | CFile::shareExclusive));
    EXPECT_FALSE(Calc().SaveTextFile(m_path.c_str(), "A", "B", 0));
    other.Close();
    EXPECT_EQ(ReadBytes(m_path), "in use");
    EXPECT_EQ(Calc().m_pTextFile, nullptr);
    EXPECT_TRUE(LineIsClear(Calc()));
}

TEST_F(TextExportFile, AWriteFailureStaysInsideAndClosesTheFile)
{
    // The file may grow to 8 bytes only; the write past it fails.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    BOOL written = TRUE;
    EXPECT_NO_THROW(written = Calc().SaveTextFile(m_path.c_str(), "事務所名", "日付", 0));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(Calc().m_pTextFile, nullptr);
    EXPECT_TRUE(LineIsClear(Calc()));
    // The first bytes of a cut export are not left as if they were the file.
    EXPECT_FALSE(std::filesystem::exists(m_path));

    // The engine exports again once the file can be written.
    Calc().SaveTextFile(m_path.c_str(), "事務所名", "日付", 0);
    EXPECT_TRUE(IsTheExportFile(ReadBytes(m_path), Calc(), "事務所名", "日付"));
}

TEST_F(TextExportFile, MemoryRunningOutStaysInsideAndRemovesTheFile)
{
    const CString path(m_path.c_str()), office("事務所名"), date("日付");
    ASSERT_TRUE(Calc().SaveTextFile(path, office, date, 0));
    const std::string whole = ReadBytes(m_path);
    ASSERT_TRUE(IsTheExportFile(whole, Calc(), "事務所名", "日付"));
    std::filesystem::remove(m_path);
    int runs = 0;
    for (int k = 0;; k = k < 8 ? k + 1 : k * 3 / 2, ++runs) {
        ASSERT_LT(runs, 100) << "the export never finished";
        Calc().m_nMessageID = CALC_NO_ERROR;
        BOOL written = FALSE;
        // The first allocation is the call's own copy of the (long) path.
        FailAllocationsAfter(k + 1, FailingForms::kAll);
        EXPECT_NO_THROW(written = Calc().SaveTextFile(path, office, date, 0)) << k;
        AllowAllAllocations();
        EXPECT_EQ(Calc().m_pTextFile, nullptr) << k;
        EXPECT_TRUE(LineIsClear(Calc())) << k;
        if (written) {
            EXPECT_EQ(Calc().m_nMessageID, CALC_NO_ERROR);
            EXPECT_TRUE(SameText(ReadBytes(m_path), whole));
            break;
        }
        EXPECT_EQ(Calc().m_nMessageID, CALC_OUT_OF_MEMORY) << k;
        EXPECT_FALSE(std::filesystem::exists(m_path)) << k;
    }
    EXPECT_GT(runs, 8);
}

namespace {

// The export of the project with option nOption, as its bytes.
std::string ExportOf(CProjectInMemory& project, int nOption)
{
    const std::string path = TempPath("_tav_textexport_state.txt");
    EXPECT_TRUE(project.m_calc.SaveTextFile(path.c_str(), "事務所", "日付", nOption));
    const std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

// *(to.*m) = *(from.*m) for each record pointer m of a holder.
template <class Holder, class... Members>
void AssignRecords(Holder& to, const Holder& from, Members... members)
{
    ((*(to.*members) = *(from.*members)), ...);
}

// Every record of the project replaced by those of another project, as
// reading it into the windows and loading its tax-rate table would leave them.
void TakeRecordsOf(CProjectInMemory& to, const CProjectInMemory& from)
{
    using D = CDataClassObject;
    AssignRecords(to.m_data, from.m_data, &D::m_pDataBasic, &D::m_pDataOutline, &D::m_pDataCost, &D::m_pDataSupply,
                  &D::m_pDataRentalType, &D::m_pDataProRestOther, &D::m_pDataRestOther, &D::m_pDataTax,
                  &D::m_pDataExpenseOther, &D::m_pDataExpense);
    for (int i = 0; i < D::kRentalCategories; ++i) *to.m_data.m_apDataRentalBasic[i] = *from.m_data.m_apDataRentalBasic[i];
    using O = COptionClassObject;
    AssignRecords(to.m_option, from.m_option, &O::m_pOptionBusinessRate, &O::m_pOptionExpenseManage,
                  &O::m_pOptionAdvance, &O::m_pOptionConsumptionCost, &O::m_pOptionConsumptionIncome,
                  &O::m_pOptionOtherManage, &O::m_pOptionConsumptionExpense);
    using T = CTaxClassObject;
    AssignRecords(to.m_tax, from.m_tax, &T::m_pTaxMunicipal, &T::m_pTaxCityPlan, &T::m_pTaxBusiness,
                  &T::m_pTaxBusinessPlace, &T::m_pTaxDepreciation, &T::m_pTaxConsumption, &T::m_pTaxLandPrice,
                  &T::m_pTaxLicense, &T::m_pTaxRealtyGet, &T::m_pTaxCorporation, &T::m_pTaxPrefectural,
                  &T::m_pTaxVillage, &T::m_pTaxIncome, &T::m_pTaxResidentCorporation, &T::m_pTaxTransfer,
                  &T::m_pTaxStandardMoney);
}

// Another tax-rate table: the land rates of 2 % and the housing fractions of 0.25/0.5.
void TakeAnotherTaxTable(CProjectInMemory& project)
{
    CTaxMunicipalClass& municipal = *project.m_tax.m_pTaxMunicipal;
    CTaxCityPlanClass& cityPlan = *project.m_tax.m_pTaxCityPlan;
    municipal.m_dLandRate = cityPlan.m_dLandRate = 2.0;
    municipal.m_dHouseLandNumerator = cityPlan.m_dHouseLandNumerator = 0.25;
    municipal.m_dHouseLandDenominator = cityPlan.m_dHouseLandDenominator = 0.5;
}

} // namespace

// Records changed after the calculation, a tax-rate table loaded or the
// whole project's windows filled anew, reach the export only with the next
// calculation: until then every line is the one written right after the
// calculation, beside the figures made with it, as on the result pages.
TEST(TextExportState, EveryLineComesFromTheCalculation)
{
    const struct {
        const char* pszChange;
        std::function<void(CProjectInMemory&)> change;
    } cases[] = {
        {"another tax-rate table", TakeAnotherTaxTable},
        {"another project's records", [](CProjectInMemory& project) {
             CProjectInMemory other;
             BuildSampleProject(other, {ProjectKind::kIndividual, ProjectKind::kShortLoan, 20});
             TakeRecordsOf(project, other);
             TakeAnotherTaxTable(project);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszChange);
        CProjectInMemory project;
        BuildExampleProject(project);
        ASSERT_TRUE(project.CalculateAll(kExampleYears));
        const std::string calculated[] = {ExportOf(project, 0), ExportOf(project, 1)};
        ASSERT_NE(calculated[0].find("\r\n固定資産税（土地）\t(住宅)72,000千円×100%× 1/ 6×税率1.4%\t\t\t\t168\r\n"),
                  std::string::npos);

        c.change(project);
        EXPECT_TRUE(SameText(ExportOf(project, 0), calculated[0]));
        EXPECT_TRUE(SameText(ExportOf(project, 1), calculated[1]));

        // The next calculation exports the changed records.
        ASSERT_TRUE(project.CalculateAll(kExampleYears));
        const std::string recalculated = ExportOf(project, 0);
        EXPECT_NE(recalculated, calculated[0]);
        EXPECT_NE(recalculated.find("×0.25/0.5×税率2%"), std::string::npos);
    }
}
