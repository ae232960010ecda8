// Tax-rate files: both formats read into the records, the writer's bytes, and
// damaged files that fail without touching the records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "app/common/classobject.h"
#include "file/filetax.h"
#include "platform/cfile.h"
#include "platform/msgbox.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"
#include "tax/taxstandardmoney.h"
#include "tests/file/projectfiles.h"
#include "tests/result/sampleprojects.h"
#include "tests/support/allocations.h"

namespace {

// Offsets in the fixtures: the business block, the standard block and the
// business capital brackets at the end of the current format.
constexpr size_t kStandard = 384 + 180 + 156;
// The standard block of 180 bytes starts at 384 + 180 + 156 = 720. Its rows of 156 bytes follow
// it: 7 non-residential and 6 residential levels in the fixture, as the row-insertion cases below
// place them. So the business block starts at 720 + 180 + 13 * 156 = 2928.
constexpr size_t kBusiness = kStandard + 180 + 13 * 156;
// Three capital brackets of 148 bytes, 444 in all, end the fixture. A file cut just before them is
// the current format without the brackets, which reads with the defaults.
constexpr size_t kCapitalRows = 3 * 148;

// Every stored field of the records, as the writer lays them out.
std::string ImageOf(CTaxClassObject& tax)
{
    // Each conversion step fills the writer's buffers from the records. A step that fails is
    // reported in the calling test through EXPECT_TRUE, so an image built from a failed step never
    // compares silently.
    CFileTaxClass file;
    file.SetTaxClassObject(&tax);
    for (int nStep = 0; nStep <= CFileTaxClass::kLastStep; ++nStep) EXPECT_TRUE(file.ConvertClassToFile(nStep));
    std::string image;
    // Appends n raw bytes. Padding and all are compared byte for byte, so equal images mean equal
    // stored fields as the writer would lay them out.
    const auto add = [&image](const void* p, size_t n) { image.append(static_cast<const char*>(p), n); };
    // The single blocks, in a fixed order with their sizes. The 384-byte header is not part of the
    // image, so only the fields of the records are compared.
    for (const auto& [p, n] : std::initializer_list<std::pair<const BYTE*, size_t>>{
             {file.m_abyMunicipal, 180}, {file.m_abyCityPlan, 156}, {file.m_abyStandard, 180},
             {file.m_abyBusiness, 144}, {file.m_abyBusinessPlace, 148}, {file.m_abyDepreciation, 156},
             {file.m_abyConsumption, 156}, {file.m_abyLandPrice, 144}, {file.m_abyLicense, 156},
             {file.m_abyRealtyGet, 172}, {file.m_abyCorporation, 128}, {file.m_abyPrefectural, 136},
             {file.m_abyVillage, 136}, {file.m_abyIncome, 128}, {file.m_abyTransfer, 132}})
        add(p, n);
    // Each run adds only its nCount rows of the given size. Rows beyond a file's counts stay
    // outside the image, and so do table rows nothing stores.
    for (const auto& [a, n] : std::initializer_list<std::pair<const CFileArray*, size_t>>{
             {&file.m_pStandardBusiness, 156}, {&file.m_pStandardHouse, 156}, {&file.m_pBusinessItem, 148},
             {&file.m_pBusinessCapital, 148}, {&file.m_pLandPriceItem, 148}, {&file.m_pCorporationItem, 172},
             {&file.m_pPrefecturalItem, 160}, {&file.m_pVillageItem, 160}, {&file.m_pIncomeItem, 160}})
        add(a->p, a->nCount * n);
    return image;
}

// How many blocks fn allocates.
template <class Fn>
int AllocationsOf(Fn fn)
{
    // The hook is given a lambda without captures, so the count lives in a function-local static.
    // Each Fn type gets its own, and it is reset on every call.
    static int s_nAllocations;
    s_nAllocations = 0;
    // Returning false lets every allocation go through: the hook only counts. Failing nothing
    // keeps fn's behaviour the same as without the hook.
    g_pfnFailAllocation = [](const AllocationRequest&) {
        ++s_nAllocations;
        return false;
    };
    fn();
    // Puts the allocator back before returning, so later code and tests run without the counting
    // hook.
    AllowAllAllocations();
    return s_nAllocations;
}

// Each test starts with a created, empty table in m_tax and with message boxes counted rather than
// shown. The temporary file m_path is removed after each test.
class TaxFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The records must exist before any read fills them. ASSERT in SetUp ends the test before
        // its body runs.
        ASSERT_TRUE(m_tax.CreateData());
        // Every message box answers IDOK at once and adds one to m_nMessages. Tests can then tell
        // a refusal that reports itself from a silent one.
        m_previous = SetMessageBoxHandler([this](const CString&, const CString&, UINT) {
            ++m_nMessages;
            return IDOK;
        });
    }
    void TearDown() override
    {
        // Restores the handler that was in place before, so other suites see their own.
        SetMessageBoxHandler(m_previous);
        // std::filesystem::remove returns false for a path that was never written, so tests that
        // write nothing still tear down without error.
        std::filesystem::remove(m_path);
    }

    BOOL Read(const std::string& path)
    {
        CFileTaxClass file;
        return file.ReadTax(path.c_str(), &m_tax);
    }
    // Goes through a real file at m_path, so the read path that opens and sizes the file is
    // exercised too.
    BOOL ReadBytes(const std::string& bytes)
    {
        WriteFileBytes(m_path, bytes);
        return Read(m_path);
    }
    // Parses the bytes with no file in between. SetTaxClassObject must come first so ReadTaxBytes
    // knows which records to fill; thousands of lengths can then be tried cheaply.
    BOOL ReadInMemory(const std::string& bytes)
    {
        CFileTaxClass file;
        file.SetTaxClassObject(&m_tax);
        return file.ReadTaxBytes(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    }
    // A damaged file fails and leaves the records as they were.
    void ExpectRefused(const std::string& bytes, const std::string& what, bool bInMemory = false)
    {
        // The image is taken before and after the read. Any field a failing read wrote, even
        // partly, shows as a difference.
        const std::string before = ImageOf(m_tax);
        EXPECT_FALSE(bInMemory ? ReadInMemory(bytes) : ReadBytes(bytes)) << what;
        EXPECT_EQ(ImageOf(m_tax), before) << what;
    }

    CTaxClassObject m_tax;
    int m_nMessages = 0;
    MessageBoxHandler m_previous;
    // Named per test so fixture runs do not share a temporary.
    const std::string m_path = ProjectTempPath("table.tax");
    // The current-format fixture is loaded once per test and used as the base that cases edit.
    const std::string m_v03 = ReadFileBytes(ProjectFixture("v03.tax"));
};

} // namespace

// Fields from every block and run of the current format land in their members.
TEST_F(TaxFile, CurrentFormatFillsEveryRecord)
{
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    const CTaxClassObject& t = m_tax;
    // Integer fields are cast to double so one table holds them all. Their values are small whole
    // numbers, exact in a double.
    const struct {
        const char* pszField;
        double dActual, dExpected;
    } cases[] = {
        {"municipal land rate", t.m_pTaxMunicipal->m_dLandRate, 1.4},
        {"municipal house denominator", t.m_pTaxMunicipal->m_dHouseLandDenominator, 6.0},
        {"municipal new-house years", double(t.m_pTaxMunicipal->m_nNewHouseYear), 3},
        {"city-planning denominator", t.m_pTaxCityPlan->m_dHouseLandDenominator, 3.0},
        {"price-drop rate", t.m_pTaxStandardMoney->m_objPriceDrop.m_dPriceDropRate, 95.0},
        {"business level", t.m_pTaxStandardMoney->m_objPriceDrop.m_dBusinessLevel, 70.0},
        {"adjust rate", t.m_pTaxStandardMoney->m_objPriceDrop.m_dAdjustRate, 5.0},
        {"business row 7", t.m_pTaxStandardMoney->m_aBusinessLevel[6].m_dRate, 0.8},
        {"house row 6", t.m_pTaxStandardMoney->m_aHouseLevel[5].m_dRate, 0.95},
        {"house row 2 upper inclusive", double(t.m_pTaxStandardMoney->m_aHouseLevel[1].m_nUpperInclusive), 1},
        {"business deduction", t.m_pTaxBusiness->m_dPersonalDeduction, 2900.0},
        {"business bracket 2", t.m_pTaxBusiness->m_aIncomeStep[1].m_dValue, 5.3},
        {"scale ratio", t.m_pTaxBusiness->m_dScaleRatio, 50.0},
        {"capital rate", t.m_pTaxBusiness->m_dCapitalRate, 0.5},
        {"deferment", double(t.m_pTaxBusiness->m_nDeferYear), 4},
        {"capital bracket 3", t.m_pTaxBusiness->m_aCapitalStep[2].m_dLower, 5000000.0},
        {"tsubo factor", t.m_pTaxBusinessPlace->m_dSquareMeterPerTsubo, 3.305785},
        {"life threshold", double(t.m_pTaxDepreciation->m_nLifeYear), 20},
        {"residual ratio", t.m_pTaxDepreciation->m_dResidualRatio, 1.0},
        {"simple-method limit", t.m_pTaxConsumption->m_dSimpleSalesLimit, 50000.0},
        {"land-value bracket 2", t.m_pTaxLandPrice->m_aCapitalStep[1].m_dValue, 20000.0},
        {"mortgage rate", t.m_pTaxLicense->m_dMortgageRate, 0.4},
        {"new-house reduction", t.m_pTaxRealtyGet->m_dNewHouseReduction, 1200.0},
        {"corporation tier 2 rate", t.m_pTaxCorporation->m_adCapitalStep[1][0], 23.2},
        {"corporation tier 3 stored value", t.m_pTaxCorporation->m_adCapitalStep[2][3], 3.5},
        {"prefectural corporate rate", t.m_pTaxResidentCorporation->m_dPrefecturalRate, 1.0},
        {"municipal corporate rate", t.m_pTaxResidentCorporation->m_dVillageRate, 6.0},
        {"prefectural bracket 20", t.m_pTaxPrefectural->m_aStep[19].m_dDeduction, 190.0},
        {"municipal bracket 20", t.m_pTaxVillage->m_aStep[19].m_dUpper, 20000.0},
        {"income reduction limit", t.m_pTaxIncome->m_adReduction[1], 2500.0},
        {"income reduction year", double(t.m_pTaxIncome->m_anReductionYear[0]), 2006},
        {"income bracket 20 spare", double(t.m_pTaxIncome->m_aStep[19].m_nSpare), 19},
        {"income bracket 20 upper", t.m_pTaxIncome->m_aStep[19].m_dUpper, 39000.0},
        {"personal loss years", double(t.m_pTaxTransfer->m_nPersonalYear), 3},
        {"corporate loss years", double(t.m_pTaxTransfer->m_nCorporateYear), 10},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place. Figures stored as doubles and read
    // back unchanged pass, while a field taken from the wrong offset does not.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.dActual, c.dExpected) << c.pszField;
}

TEST_F(TaxFile, CurrentFormatWritesBackTheSameBytes)
{
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    CFileTaxClass file;
    ASSERT_TRUE(file.WriteTax(m_path.c_str(), &m_tax));
    // The whole file, header included, must come back byte for byte. So reading and writing lose
    // and add nothing for this fixture.
    EXPECT_EQ(ReadFileBytes(m_path), m_v03);
    // The fixture is also exactly the size the writer defines for the current format.
    EXPECT_EQ(m_v03.size(), size_t(CFileTaxClass::kFileSize));
}

// The older format and a current file that ends before the capital brackets
// get the size-based business defaults; saving writes the current format.
TEST_F(TaxFile, OlderFilesGetTheBusinessDefaults)
{
    // Drops the 444 bytes of capital brackets and ends at the clean end the reader accepts.
    std::string noCapital = m_v03.substr(0, m_v03.size() - kCapitalRows);
    const struct {
        const char* pszCase;
        std::string bytes;
        double dScale, dAddedValue, dSalary, dCapital;
        int nDefer;
    } cases[] = {
        {"format 97", ReadFileBytes(ProjectFixture("v97.tax")), 25.0, 0.48, 70.0, 0.2, 6},
        {"current, ends before the brackets", noCapital, 50.0, 1.2, 75.0, 0.5, 4},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ReadBytes(c.bytes)) << c.pszCase;
        const CTaxBusinessClass& b = *m_tax.m_pTaxBusiness;
        EXPECT_EQ(b.m_dScaleRatio, c.dScale) << c.pszCase;
        EXPECT_EQ(b.m_dAddedValueRate, c.dAddedValue) << c.pszCase;
        EXPECT_EQ(b.m_dSalaryDeductionRatio, c.dSalary) << c.pszCase;
        EXPECT_EQ(b.m_dCapitalRate, c.dCapital) << c.pszCase;
        EXPECT_EQ(b.m_nDeferYear, c.nDefer) << c.pszCase;
        // Rows of lower bound, upper bound and ratio the reader puts in place of brackets the file
        // lacks. For example, row 2 runs from 1e8 to 5e8 at 50.
        const double defaults[3][3] = {{0, 1e8, 100}, {1e8, 5e8, 50}, {5e8, 1e9, 25}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b.m_aCapitalStep[i].m_dLower, defaults[i][0]) << c.pszCase << " row " << i;
            EXPECT_EQ(b.m_aCapitalStep[i].m_dUpper, defaults[i][1]) << c.pszCase << " row " << i;
            EXPECT_EQ(b.m_aCapitalStep[i].m_dValue, defaults[i][2]) << c.pszCase << " row " << i;
        }
        // The corporate loss-carry years are 10 after both reads.
        EXPECT_EQ(m_tax.m_pTaxTransfer->m_nCorporateYear, 10) << c.pszCase;
    }
    // The rest of the older file is the same table as the current fixture.
    CFileTaxClass file;
    // m_tax still holds the last case read, the current file without brackets. Writing it must
    // give a file of the full current size.
    ASSERT_TRUE(file.WriteTax(m_path.c_str(), &m_tax));
    const std::string written = ReadFileBytes(m_path);
    ASSERT_EQ(written.size(), size_t(CFileTaxClass::kFileSize));
    // Bytes 4 to 15 are the current format's magic with its terminating NUL. A table read from a
    // shorter file is written as a current one.
    EXPECT_EQ(written.substr(4, 12), std::string("TAVRIN03TAX\0", 12));
}

// Fields no block stores, and table rows beyond the file's counts, keep
// their values.
TEST_F(TaxFile, UnstoredFieldsKeepTheirValues)
{
    // These values are set before the read. The read must leave them, since no block stores these
    // fields and row 8 lies beyond the fixture's 6 residential rows.
    m_tax.m_pTaxCityPlan->m_dSpare = 7.5;
    m_tax.m_pTaxLicense->m_nSpare = 8;
    m_tax.m_pTaxPrefectural->m_anSpare[2] = 9;
    m_tax.m_pTaxStandardMoney->m_aHouseLevel[8].m_dRate = 1.75;
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    EXPECT_EQ(m_tax.m_pTaxCityPlan->m_dSpare, 7.5);
    EXPECT_EQ(m_tax.m_pTaxLicense->m_nSpare, 8);
    EXPECT_EQ(m_tax.m_pTaxPrefectural->m_anSpare[2], 9);
    EXPECT_EQ(m_tax.m_pTaxStandardMoney->m_aHouseLevel[8].m_dRate, 1.75);
}

TEST_F(TaxFile, ForeignFilesAreRefusedWithTheMessage)
{
    // 380 'A's from offset 4 fill the rest of the 384-byte header, so no NUL ends the magic
    // anywhere in it.
    std::string noNul = m_v03;
    std::memset(noNul.data() + 4, 'A', 380);
    const struct {
        const char* pszCase;
        std::string bytes;
    } cases[] = {
        {"other case", std::string(m_v03).replace(4, 11, "tavrin03tax")},
        {"trailing characters", std::string(m_v03).replace(4, 12, std::string("TAVRIN03TAXX", 12))},
        {"project magic", std::string(m_v03).replace(4, 11, "TAVRINV801\0", 11)},
        {"no NUL in the header", noNul},
        {"empty file", std::string()},
    };
    // Each foreign file must fail, leave the records and show exactly one message. The count is
    // reset per case so one case's message cannot cover another's.
    for (const auto& c : cases) {
        m_nMessages = 0;
        ExpectRefused(c.bytes, c.pszCase);
        EXPECT_EQ(m_nMessages, 1) << c.pszCase;
    }
    m_nMessages = 0;
    CFileTaxClass file;
    // An empty path or a missing file, and a write to an empty path, fail too. Unlike the foreign
    // contents above, they show no message.
    EXPECT_FALSE(file.ReadTax("", &m_tax));
    EXPECT_FALSE(file.ReadTax((m_path + ".missing").c_str(), &m_tax));
    EXPECT_FALSE(file.WriteTax("", &m_tax));
    EXPECT_EQ(m_nMessages, 0);
}

// A file that ends anywhere but at the end of a format fails: every length
// read from memory, a few from the file itself.
TEST_F(TaxFile, TruncationAtEveryOffsetFails)
{
    // The v97 table is read first, so the records differ from v03 (scale 25 against 50, for one).
    // A truncated v03 that wrote anything before failing would change the image.
    ASSERT_TRUE(Read(ProjectFixture("v97.tax")));
    // This length is the current format without brackets and reads successfully, so the loop skips
    // it.
    const size_t nCleanEnd = m_v03.size() - kCapitalRows;
    // Every length from the end of the header to one byte short is tried in memory.
    for (size_t n = 384; n < m_v03.size(); ++n) {
        if (n == nCleanEnd) continue;
        ExpectRefused(m_v03.substr(0, n), "length " + std::to_string(n), true);
        // Stops at the first failing length, so a broken reader reports one length rather than
        // thousands.
        if (HasFailure()) return;
    }
    // Three lengths go through a file as well: header only, half the fixture and one byte short.
    for (size_t n : {size_t(384), m_v03.size() / 2, m_v03.size() - 1})
        ExpectRefused(m_v03.substr(0, n), "file of length " + std::to_string(n));
}

// Counts outside the record tables are refused, whatever their run holds.
TEST_F(TaxFile, CountsBeyondTheTablesAreRefused)
{
    const struct {
        const char* pszCount;
        size_t nOffset;
        int nValue;
    } cases[] = {
        {"non-residential levels", kStandard + 4, 11},
        {"residential levels", kStandard + 8, -1},
        {"business brackets", kBusiness + 20, 4},
        {"business capital brackets", kBusiness + 56, 4},
        {"business capital brackets", kBusiness + 56, -3},
        {"business brackets", kBusiness + 20, 0x7fffffff},
    };
    // Counts of 11 or 4 exceed tables of 10 and 3 rows, and negative counts are refused too.
    // 0x7fffffff is the largest int: its rows would far outrun any file.
    for (const auto& c : cases) {
        std::string bytes = m_v03;
        // Writes the int's four bytes in the host's byte order over the stored count, leaving the
        // rows that follow as they were.
        std::memcpy(bytes.data() + c.nOffset, &c.nValue, 4);
        ExpectRefused(bytes, std::string(c.pszCount) + " " + std::to_string(c.nValue));
    }
}

// A count one above its table is refused even when the file really holds
// that many rows, every later block in its place.
TEST_F(TaxFile, OneRowMoreThanTheTableIsRefused)
{
    const struct {
        const char* pszCount;
        size_t nCountOffset;
        size_t nRunEnd; // where the rows of the run end in the fixture
        size_t nRowSize;
        int nCapacity;
    } cases[] = {
        {"non-residential levels", kStandard + 4, kStandard + 180 + 7 * 156, 156, 10},
        {"residential levels", kStandard + 8, kBusiness, 156, 10},
        {"business brackets", kBusiness + 20, kBusiness + 144 + 3 * 148, 148, 3},
        {"business capital brackets", kBusiness + 56, m_v03.size(), 148, 3},
    };
    for (const auto& c : cases) {
        // Builds a fixture whose count is nRows and inserts (nRows - stored count) zero rows where
        // the run ends, so every later block lies where a real file would put it. For example, 7
        // non-residential rows raised to 10 insert 3 * 156 = 468 bytes at 720 + 180 + 1092.
        const auto withRows = [&](int nRows) {
            std::string bytes = m_v03;
            int nCount = 0;
            std::memcpy(&nCount, bytes.data() + c.nCountOffset, 4);
            std::memcpy(bytes.data() + c.nCountOffset, &nRows, 4);
            bytes.insert(c.nRunEnd, std::string(size_t(nRows - nCount) * c.nRowSize, '\0'));
            return bytes;
        };
        // Filling a table to its capacity must still read, so the refusal below comes from the
        // count alone, not from the inserted bytes.
        EXPECT_TRUE(ReadBytes(withRows(c.nCapacity))) << c.pszCount << " full";
        ExpectRefused(withRows(c.nCapacity + 1), c.pszCount);
    }
}

// A figure that is no finite number damages the file, in a single block and
// in a run of rows; the records stay as they were.
TEST_F(TaxFile, NonFiniteFiguresAreRefused)
{
    // The records are filled first, so a refused file that wrote any field would show in the
    // image.
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    const struct {
        const char* pszField;
        size_t nOffset;
    } fields[] = {
        {"municipal land rate", 384 + 4},
        {"first non-residential level's upper bound", kStandard + 180 + 16},
        {"last business capital bracket's rate", m_v03.size() - 148 + 20},
    };
    // A quiet NaN and both infinities cover every non-finite class a double can hold.
    const double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
    for (const auto& f : fields) {
        for (const double d : kNonFinite) {
            std::string bytes = m_v03;
            // Overwrites the eight bytes of the field. The offsets are the municipal land rate at
            // 4 into its block, a row field at 16, and the last bracket's rate at 20 into its row.
            std::memcpy(bytes.data() + f.nOffset, &d, sizeof d);
            ExpectRefused(bytes, std::string(f.pszField) + " " + std::to_string(d));
        }
    }
    // Non-finite figures are refused without a message, unlike the foreign headers above.
    EXPECT_EQ(m_nMessages, 0);
}

// A figure out of its range is the calculation's to refuse, not the
// reader's: a table the program wrote reads back whole, a zero denominator
// (the fraction counts as 1) included.
TEST_F(TaxFile, FiguresOutOfRangeReadBackWhole)
{
    const struct {
        const char* pszField;
        std::function<void(CTaxClassObject&)> spoil;
        bool bInRange;
    } cases[] = {
        {"house-land denominator 0", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dHouseLandDenominator = 0; }, true},
        {"new-house denominator 0", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dNewHouseDenominator = 0; }, true},
        {"city-planning denominator 0", [](CTaxClassObject& t) { t.m_pTaxCityPlan->m_dHouseLandDenominator = 0; },
         true},
        {"denominator 1e-300", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dHouseLandDenominator = 1e-300; }, false},
        {"negative denominator", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dHouseLandDenominator = -6; }, false},
        {"fraction 6/1",
         [](CTaxClassObject& t) {
             t.m_pTaxMunicipal->m_dHouseLandNumerator = 6;
             t.m_pTaxMunicipal->m_dHouseLandDenominator = 1;
         },
         false},
        {"land rate 140 %", [](CTaxClassObject& t) { t.m_pTaxMunicipal->m_dLandRate = 140; }, false},
        {"negative consumption rate", [](CTaxClassObject& t) { t.m_pTaxConsumption->m_dRate = -10; }, false},
        {"negative prefectural rate", [](CTaxClassObject& t) { t.m_pTaxResidentCorporation->m_dPrefecturalRate = -1; },
         false},
        {"rate 1e308", [](CTaxClassObject& t) { t.m_pTaxLicense->m_dMortgageRate = 1e308; }, false},
        {"income-tax rate 140 %", [](CTaxClassObject& t) { t.m_pTaxIncome->m_aStep[3].m_dRate = 140; }, false},
        {"municipal deduction -1", [](CTaxClassObject& t) { t.m_pTaxVillage->m_aStep[19].m_dDeduction = -1; }, false},
        {"prefectural upper bound -1", [](CTaxClassObject& t) { t.m_pTaxPrefectural->m_aStep[0].m_dUpper = -1; },
         false},
        {"inhabitant-tax reduction 101 %", [](CTaxClassObject& t) { t.m_pTaxIncome->m_adReduction[2] = 101; }, false},
        {"reduction up to 2006", [](CTaxClassObject& t) { t.m_pTaxIncome->m_anReductionYear[0] = 2006; }, true},
        {"reduction year -1", [](CTaxClassObject& t) { t.m_pTaxIncome->m_anReductionYear[1] = -1; }, false},
        {"burden level -0.1", [](CTaxClassObject& t) { t.m_pTaxStandardMoney->m_aHouseLevel[2].m_dUpper = -0.1; },
         false},
        {"burden factor 3", [](CTaxClassObject& t) { t.m_pTaxStandardMoney->m_aHouseLevel[5].m_dRate = 3; }, true},
        {"value share 101 %", [](CTaxClassObject& t) { t.m_pTaxStandardMoney->m_aBusinessLevel[6].m_dRate = 101; },
         false},
        {"spare burden row -1", [](CTaxClassObject& t) { t.m_pTaxStandardMoney->m_aHouseLevel[8].m_dRate = -1; },
         true},
        {"fall of 5 not considered",
         [](CTaxClassObject& t) {
             t.m_pTaxStandardMoney->m_objPriceDrop.m_nPriceDropUse = 1;
             t.m_pTaxStandardMoney->m_objPriceDrop.m_dPriceDropRate = 5;
         },
         true},
        {"fall of 5 considered",
         [](CTaxClassObject& t) {
             t.m_pTaxStandardMoney->m_objPriceDrop.m_nPriceDropUse = 0;
             t.m_pTaxStandardMoney->m_objPriceDrop.m_dPriceDropRate = 5;
         },
         false},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh table read from the fixture, so one spoiled field never
        // carries into the next case.
        CTaxClassObject spoilt;
        ASSERT_TRUE(spoilt.CreateData());
        CFileTaxClass file;
        ASSERT_TRUE(file.ReadTax(ProjectFixture("v03.tax").c_str(), &spoilt));
        c.spoil(spoilt);
        // A table once read counts as usable, however far its figures stray.
        EXPECT_TRUE(IsUsableTaxTable(spoilt)) << c.pszField;
        // FindTaxFault gives an empty optional when every figure is in range. Its absence must
        // match bInRange: 0 and 1e308 differ here, and so do a price-drop rate of 5 with
        // m_nPriceDropUse 1 (in range) and with 0 (not).
        EXPECT_EQ(!FindTaxFault(spoilt), c.bInRange) << c.pszField;
        // The out-of-range table is written and read back into m_tax. Equal images show the reader
        // refuses none of these figures.
        ASSERT_TRUE(file.WriteTax(m_path.c_str(), &spoilt)) << c.pszField;
        EXPECT_TRUE(Read(m_path)) << c.pszField;
        EXPECT_EQ(ImageOf(m_tax), ImageOf(spoilt)) << c.pszField;
    }
    EXPECT_EQ(m_nMessages, 0);
}

// A figure that is no finite number is not saved, in any record or run of
// rows the file stores (the loss-carry-forward record holds no figure): the
// save fails as a file that is no valid one, the old file stays, with no
// temporary left.
TEST_F(TaxFile, NonFiniteFiguresAreNotSaved)
{
    // A file already at the path, whose content must survive every refused save.
    WriteFileBytes(m_path, "old table");
    const struct {
        const char* pszField;
        std::function<double&(CTaxClassObject&)> field;
    } fields[] = {
        {"municipal land rate", [](CTaxClassObject& t) -> double& { return t.m_pTaxMunicipal->m_dLandRate; }},
        {"city-planning building rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxCityPlan->m_dBuildingRate; }},
        {"price-drop adjust rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxStandardMoney->m_objPriceDrop.m_dAdjustRate; }},
        {"a burden-level rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxStandardMoney->m_aBusinessLevel[6].m_dRate; }},
        {"first residential level's lower bound",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxStandardMoney->m_aHouseLevel[0].m_dLower; }},
        {"business capital rate", [](CTaxClassObject& t) -> double& { return t.m_pTaxBusiness->m_dCapitalRate; }},
        {"business bracket 3's upper bound",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxBusiness->m_aIncomeStep[2].m_dUpper; }},
        {"business capital bracket 3's ratio",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxBusiness->m_aCapitalStep[2].m_dValue; }},
        {"tsubo factor",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxBusinessPlace->m_dSquareMeterPerTsubo; }},
        {"residual ratio", [](CTaxClassObject& t) -> double& { return t.m_pTaxDepreciation->m_dResidualRatio; }},
        {"simple-method limit",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxConsumption->m_dSimpleSalesLimit; }},
        {"land-value deduction",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxLandPrice->m_dPersonalDeduction; }},
        {"land-value bracket 1's value",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxLandPrice->m_aCapitalStep[0].m_dValue; }},
        {"mortgage rate", [](CTaxClassObject& t) -> double& { return t.m_pTaxLicense->m_dMortgageRate; }},
        {"new-house reduction",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxRealtyGet->m_dNewHouseReduction; }},
        {"corporation tier 3's last value",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxCorporation->m_adCapitalStep[2][5]; }},
        {"prefectural corporate rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxResidentCorporation->m_dPrefecturalRate; }},
        {"prefectural bracket 1's rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxPrefectural->m_aStep[0].m_dRate; }},
        {"municipal corporate rate",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxResidentCorporation->m_dVillageRate; }},
        {"municipal bracket 20's upper bound",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxVillage->m_aStep[19].m_dUpper; }},
        {"last inhabitant-tax reduction",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxIncome->m_adReduction[9]; }},
        {"income bracket 20's deduction",
         [](CTaxClassObject& t) -> double& { return t.m_pTaxIncome->m_aStep[19].m_dDeduction; }},
    };
    const double kNonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
    for (const auto& f : fields) {
        for (const double d : kNonFinite) {
            CTaxClassObject table;
            ASSERT_TRUE(table.CreateData());
            CFileTaxClass file;
            ASSERT_TRUE(file.ReadTax(ProjectFixture("v03.tax").c_str(), &table));
            // The lambda returns a reference, so this stores the non-finite value straight into
            // the chosen record.
            f.field(table) = d;
            // The save must fail without a message and with no system error code, marking the
            // failure as one of the content and not of the disk.
            EXPECT_FALSE(file.WriteTax(m_path.c_str(), &table)) << f.pszField << " " << d;
            EXPECT_FALSE(file.Failure().bReported) << f.pszField << " " << d;
            EXPECT_EQ(file.Failure().nError, 0) << f.pszField << " " << d;
            EXPECT_EQ(ReadFileBytes(m_path), "old table") << f.pszField << " " << d;
            // The save's temporary beside the path must not remain after the refusal.
            EXPECT_FALSE(std::filesystem::exists(m_path + ".~tav")) << f.pszField << " " << d;
        }
    }
    EXPECT_EQ(m_nMessages, 0);
}

// A save refused for a figure that is no number leaves the old file; once
// the figure is mended, the next save in the same run writes the table.
TEST_F(TaxFile, SaveAfterARefusedOneWritesTheTable)
{
    // m_tax holds the fixture, so a good save must reproduce m_v03 exactly.
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    WriteFileBytes(m_path, "old table");
    double& dRate = m_tax.m_pTaxMunicipal->m_dLandRate;
    const double dGood = dRate;
    dRate = std::numeric_limits<double>::quiet_NaN();
    CFileTaxClass file;
    // The same CFileTaxClass is used for both saves. The second save must not be affected by the
    // refused first.
    EXPECT_FALSE(file.WriteTax(m_path.c_str(), &m_tax));
    EXPECT_EQ(ReadFileBytes(m_path), "old table");
    dRate = dGood;
    EXPECT_TRUE(file.WriteTax(m_path.c_str(), &m_tax)) << "the good table after the refused save";
    // Comparing with == rather than EXPECT_EQ keeps a failure from printing two whole file images.
    EXPECT_TRUE(ReadFileBytes(m_path) == m_v03);
    EXPECT_TRUE(Read(m_path));
    EXPECT_EQ(m_nMessages, 0);
}

// The save checks the figures as it converts them: it builds no second
// table to read them back, so it allocates fewer blocks than a table holds.
TEST_F(TaxFile, SavingBuildsNoSecondTable)
{
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    // The blocks a blank table allocates serve as the bound for the save.
    const int nTable = AllocationsOf([] { CTaxClassObject().CreateData(); });
    CFileTaxClass file;
    BOOL bWritten = FALSE;
    // The lambda captures by reference so the save's result leaves the counted call.
    const int nSave = AllocationsOf([&] { bWritten = file.WriteTax(m_path.c_str(), &m_tax); });
    EXPECT_TRUE(bWritten);
    // Fewer allocations than one table means the save did not build a second table to check its
    // figures.
    EXPECT_LT(nSave, nTable);
}

// A table is one once it was read, whatever its figures: a saved blank
// table, every figure 0 (each in its range), reads as a table. A holder
// nothing was read into, or only a refused file, holds none.
TEST_F(TaxFile, ATableOfZerosReadIsATable)
{
    CTaxClassObject blank;
    ASSERT_TRUE(blank.CreateData());
    // Created but never read into, the holder is not a usable table.
    EXPECT_FALSE(IsUsableTaxTable(blank));
    CFileTaxClass file;
    ASSERT_TRUE(file.WriteTax(m_path.c_str(), &blank));
    ASSERT_TRUE(Read(m_path));
    // Read back, every stored field of m_tax equals the blank one's.
    EXPECT_EQ(ImageOf(m_tax), ImageOf(blank));
    // The same zeros count as a table once they came from a file, and none of them is out of
    // range.
    EXPECT_TRUE(IsUsableTaxTable(m_tax));
    EXPECT_FALSE(FindTaxFault(m_tax));

    WriteFileBytes(m_path, "no table");
    // A refused read does not make the holder a table.
    EXPECT_FALSE(file.ReadTax(m_path.c_str(), &blank));
    EXPECT_FALSE(IsUsableTaxTable(blank));
}

// Every table the program ships or the tests use holds its figures in range.
TEST_F(TaxFile, ShippedAndTestTablesAreInRange)
{
    // TAV_SOURCE_DIR is joined to the literal by concatenation, so it must be a string literal.
    // The shipped table and both fixtures are checked.
    const std::string kTables[] = {TAV_SOURCE_DIR "/res/Data/標準税率.tax", ProjectFixture("v03.tax"),
                                   ProjectFixture("v97.tax")};
    for (const std::string& path : kTables) {
        ASSERT_TRUE(Read(path)) << path;
        EXPECT_TRUE(IsUsableTaxTable(m_tax)) << path;
        const std::optional<CTaxFault> fault = FindTaxFault(m_tax);
        // On a fault, the label and value of the figure out of range are printed.
        EXPECT_FALSE(fault) << path << ": " << (fault ? fault->pszLabel : "") << " " << (fault ? fault->dValue : 0);
    }
    CTaxClassObject sample;
    ASSERT_TRUE(sample.CreateData());
    // The table the result tests build in code is held to the same ranges.
    SetTaxTable(sample);
    EXPECT_FALSE(FindTaxFault(sample));
    // A holder nothing was read into is no table.
    CTaxClassObject blank;
    ASSERT_TRUE(blank.CreateData());
    EXPECT_FALSE(IsUsableTaxTable(blank));
}

// Random damage never crashes; a refused file leaves the records alone.
TEST_F(TaxFile, SeededMutationsReadSafely)
{
    // A fixed seed makes every run try the same 2000 damaged files.
    std::mt19937 random(23);
    for (int nRound = 0; nRound < 2000 && !HasFailure(); ++nRound) {
        std::string bytes = m_v03;
        const int nChanges = 1 + int(random() % 8);
        // Changes 1 to 8 bytes, each at offset 384 or later. The header stays intact, so most
        // files get past the magic into the blocks.
        for (int i = 0; i < nChanges; ++i) bytes[384 + random() % (bytes.size() - 384)] = char(random());
        // One round in four also cuts the file to a length from 384 to one byte short.
        if (random() % 4 == 0) bytes.resize(384 + random() % (bytes.size() - 384));
        const std::string before = ImageOf(m_tax);
        // Only refused reads are compared. An accepted damaged file may legitimately change the
        // records, and the next round's image starts from that state.
        if (!ReadBytes(bytes)) { EXPECT_EQ(ImageOf(m_tax), before) << "round " << nRound; }
    }
}

TEST_F(TaxFile, MissingRecordFailsWithoutTouchingTheOthers)
{
    ASSERT_TRUE(Read(ProjectFixture("v97.tax")));
    const std::string before = ImageOf(m_tax);
    CTaxTransferClass* pTransfer = m_tax.m_pTaxTransfer;
    // Detaching one record makes both the read and the write fail. The pointer is kept to be put
    // back before ImageOf, which reads every record.
    m_tax.m_pTaxTransfer = nullptr;
    CFileTaxClass file;
    EXPECT_FALSE(file.ReadTax(ProjectFixture("v03.tax").c_str(), &m_tax));
    EXPECT_FALSE(file.WriteTax(m_path.c_str(), &m_tax));
    m_tax.m_pTaxTransfer = pTransfer;
    // The read filled none of the other records before failing.
    EXPECT_EQ(ImageOf(m_tax), before);
    // The failed write did not create a file.
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

// A save that fails at any write keeps the old file and leaves no temporary.
TEST_F(TaxFile, FailedSaveKeepsTheOldFile)
{
    WriteFileBytes(m_path, "old table");
    ASSERT_TRUE(Read(ProjectFixture("v03.tax")));
    int nFault = 1;
    // Each round arms CFile::InjectFault with the next number and disarms it right after the save,
    // so the checks run without faults. The loop ends at the first number under which the save
    // succeeds.
    for (;; ++nFault) {
        CFile::InjectFault(nFault);
        CFileTaxClass file;
        const BOOL bWritten = file.WriteTax(m_path.c_str(), &m_tax);
        CFile::InjectFault(0);
        if (bWritten) break;
        // ASSERT stops at the first number that damages the old file or leaves the temporary,
        // naming that number.
        ASSERT_EQ(ReadFileBytes(m_path), "old table") << "fault " << nFault;
        ASSERT_FALSE(std::filesystem::exists(m_path + ".~tav")) << "fault " << nFault;
    }
    // More than 100 numbers must have made the save fail before one let it through.
    EXPECT_GT(nFault, 100);
    // The save that got through wrote exactly the fixture's bytes.
    EXPECT_EQ(ReadFileBytes(m_path), m_v03);
}
