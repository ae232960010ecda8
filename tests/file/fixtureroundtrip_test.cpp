// Whatever the readers open, the writer saves and the reader opens again to
// the same records, field by field; a fixture a reader refuses is refused
// with the reader's message and leaves no project. The same for the
// tax-rate tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "file/filefield.h"
#include "file/filesx.h"
#include "file/filetax.h"
#include "platform/codepage.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "tests/file/projectfiles.h"
#include "tests/file/recordcompare.h"

namespace {

enum class Reader { kProject, kSixteenBit, kEarlierProduct };

struct Fixture {
    const char* pszName;
    Reader reader;
    // Lines of an index the reader refuses; the whole file for the other readers.
    std::set<int> refused;
};

// Every fixture of the readers; the tax-rate files have tests of their own.
const Fixture kFixtures[] = {
    {"v2.prj", Reader::kProject, {}},          {"v3.prj", Reader::kProject, {}},
    {"v4.prj", Reader::kProject, {}},          {"v5.prj", Reader::kProject, {}},
    {"v6.prj", Reader::kProject, {}},          {"v7.prj", Reader::kProject, {}},
    {"v7.etd", Reader::kProject, {}},          {"tav16_long.dat", Reader::kSixteenBit, {}},
    {"tav16_short.dat", Reader::kSixteenBit, {}}, {"tav16_nan.dat", Reader::kSixteenBit, {0}},
    {"sx_pair", Reader::kEarlierProduct, {}},  {"sx_short", Reader::kEarlierProduct, {}},
    {"sx_many", Reader::kEarlierProduct, {}},  {"sx_nan", Reader::kEarlierProduct, {0}},
    {"sx_flags", Reader::kEarlierProduct, {}},
};

void PrintTo(const Fixture& f, std::ostream* os)
{
    *os << f.pszName;
}

// The reader's message for a file it refuses as damaged.
CString DamagedMessage(const CString& strPath)
{
    return CString("ファイルを読み込めませんでした。\n") + strPath + "\nファイルの内容が正しくありません。";
}

class FixtureRoundTrip : public ::testing::TestWithParam<Fixture> {
protected:
    void SetUp() override
    {
        m_previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            m_messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHandler(m_previous);
        std::filesystem::remove(m_saved);
    }

    // Saves what was opened, opens it again and compares every record.
    void ExpectSavedAndReopened(CProjectInMemory& opened, const std::string& what)
    {
        CProjectInMemory reopened;
        const std::vector<std::string> differences =
            SaveAndReopenProject(opened.m_data, opened.m_option, m_saved, reopened.m_data, reopened.m_option);
        EXPECT_TRUE(differences.empty()) << what << "\n" << JoinLines(differences);
    }

    // A refusal: the reader's message for a damaged file, nothing shown, no record touched.
    void ExpectRefused(const CFileDataClass& reader, const CProjectInMemory& p, bool bRecordsKept)
    {
        EXPECT_FALSE(reader.HasReported());
        EXPECT_TRUE(m_messages.empty());
        EXPECT_EQ(reader.FailureMessage(kFileReadFailed, reader.FailedPath()), DamagedMessage(reader.FailedPath()));
        if (!bRecordsKept) return;
        const CProjectInMemory fresh;
        const std::vector<std::string> differences = RecordDifferences(fresh.m_data, fresh.m_option, p.m_data, p.m_option);
        EXPECT_TRUE(differences.empty()) << JoinLines(differences);
    }

    MessageBoxHandler m_previous;
    std::vector<CString> m_messages;
    const std::string m_saved = ProjectTempPath("roundtrip.prj");
};

} // namespace

TEST_P(FixtureRoundTrip, SavesAndReopensToTheSameRecords)
{
    const Fixture& f = GetParam();
    const std::string path = ProjectFixture(f.pszName);
    switch (f.reader) {
    case Reader::kProject:
    case Reader::kSixteenBit: {
        CProjectInMemory p;
        CFileDataClass reader;
        reader.SetDataClassObject(&p.m_data);
        reader.SetOptionClassObject(&p.m_option);
        reader.SetFileName(path.c_str());
        const BOOL bRead = f.reader == Reader::kProject ? reader.ReadProject() : reader.ReadProject16();
        if (f.refused.empty()) {
            ASSERT_TRUE(bRead) << CP932ToUtf8(reader.FailureMessage(kFileReadFailed, path.c_str()));
            ExpectSavedAndReopened(p, f.pszName);
        } else {
            EXPECT_FALSE(bRead);
            ExpectRefused(reader, p, false);
        }
        break;
    }
    case Reader::kEarlierProduct: {
        CFileSXClass sx;
        ASSERT_TRUE(sx.Read((path + "/TAVIDX.DAT").c_str()));
        ASSERT_GT(sx.GetIndexArraySize(), 0);
        for (int line = 0; line < sx.GetIndexArraySize(); ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            // The importing document's holders are new for each import.
            auto p = std::make_unique<CProjectInMemory>();
            sx.SetDataClassObject(&p->m_data);
            sx.SetOptionClassObject(&p->m_option);
            const BOOL bConverted = sx.ConvertToClass(line);
            if (f.refused.count(line)) {
                EXPECT_FALSE(bConverted);
                ExpectRefused(sx, *p, true);
                continue;
            }
            ASSERT_TRUE(bConverted);
            ExpectSavedAndReopened(*p, CP932ToUtf8(sx.GetIndexArray(line)));
        }
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureRoundTrip, ::testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string name = info.param.pszName;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// No fixture of a reader is left out of the round trip.
TEST(FixtureRoundTripTable, CoversEveryFixtureOfTheReaders)
{
    std::set<std::string> listed, found;
    for (const Fixture& f : kFixtures) listed.insert(f.pszName);
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFixture("")))
        if (entry.path().extension() != ".tax") found.insert(entry.path().filename().string());
    EXPECT_EQ(listed, found);
}

// An automatic loan whose name the reader cuts to nothing (a lone lead byte
// in the basic block, no name among the loan names) reads with the default
// name, as its saved file reads back.
TEST(ProjectRoundTrip, AutoLoanNameCutToNothingReadsAsTheDefault)
{
    constexpr size_t kAutoLoanName = 314 + 220; // in the basic block, after the header
    const std::string path = ProjectTempPath("autoloan.prj"), saved = ProjectTempPath("autoloan-saved.prj");
    {
        CProjectInMemory p;
        ASSERT_TRUE(ReadProjectFile(p, ProjectFixture("v7.prj")));
        p.m_data.m_pDataSupply->m_aLoan[CDataSupplyClass::kAutoLoan].m_strBankName.Empty();
        ASSERT_TRUE(WriteProjectFile(p, path));
    }
    std::string bytes = ReadFileBytes(path);
    bytes[kAutoLoanName] = '\x8E';
    WriteFileBytes(path, bytes);
    CProjectInMemory opened, reopened;
    ASSERT_TRUE(ReadProjectFile(opened, path));
    const std::vector<std::string> differences =
        SaveAndReopenProject(opened.m_data, opened.m_option, saved, reopened.m_data, reopened.m_option);
    EXPECT_TRUE(differences.empty()) << JoinLines(differences);
    for (const std::string& file : {path, saved}) std::filesystem::remove(file);
}

namespace {

// The bytes of a tax-rate file read into a new table, saved to path and
// reopened: what differs.
std::vector<std::string> TaxRoundTrip(const std::string& bytes, const std::string& path)
{
    CTaxClassObject opened, reopened;
    if (!opened.CreateData() || !reopened.CreateData()) return {"a table without its records"};
    CFileTaxClass reader;
    reader.SetTaxClassObject(&opened);
    if (!reader.ReadTaxBytes(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size())) return {"not read"};
    return SaveAndReopenTax(opened, path, reopened);
}

} // namespace

// Each tax-rate fixture, of either format, saves and opens again to the same
// table, field by field.
TEST(TaxFixtureRoundTrip, SavesAndReopensToTheSameTable)
{
    const std::string saved = ProjectTempPath("roundtrip.tax");
    int nTables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFixture(""))) {
        if (entry.path().extension() != ".tax") continue;
        ++nTables;
        const std::vector<std::string> differences = TaxRoundTrip(ReadFileBytes(entry.path().string()), saved);
        EXPECT_TRUE(differences.empty()) << entry.path().filename().string() << "\n" << JoinLines(differences);
    }
    EXPECT_GT(nTables, 0);
    std::filesystem::remove(saved);
}

// A file may hold more burden-level rows than the program uses and the
// writer stores (the records have room for ten): the table read keeps only
// those, as its saved file gives them back.
TEST(TaxFixtureRoundTrip, BurdenLevelsPastTheUsedRowsAreLeftOut)
{
    constexpr size_t kStandard = 384 + 180 + 156, kRowSize = 156;
    const struct {
        const char* pszLevels;
        size_t nCountOffset;
        size_t nRunEnd; // where the fixture's rows of the run end
    } cases[] = {
        {"non-residential", kStandard + 4, kStandard + 180 + 7 * kRowSize},
        {"residential", kStandard + 8, kStandard + 180 + 13 * kRowSize},
    };
    // A row with a figure in every field.
    std::string row(kRowSize, '\0');
    BYTE* pRow = reinterpret_cast<BYTE*>(row.data());
    SetFileInt(pRow, 0, int(kRowSize));
    SetFileDouble(pRow, 4, 1.0);
    SetFileInt(pRow, 12, 1);
    SetFileDouble(pRow, 16, 2.0);
    SetFileInt(pRow, 24, 1);
    SetFileDouble(pRow, 28, 0.5);
    const std::string saved = ProjectTempPath("levels.tax");
    for (const auto& c : cases) {
        std::string bytes = ReadFileBytes(ProjectFixture("v03.tax"));
        BYTE* pCount = reinterpret_cast<BYTE*>(bytes.data()) + c.nCountOffset;
        const int nRows = GetFileInt(pCount, 0);
        SetFileInt(pCount, 0, CTaxStandardMoneyClass::kLevelCount);
        for (int i = nRows; i < CTaxStandardMoneyClass::kLevelCount; ++i) bytes.insert(c.nRunEnd, row);
        const std::vector<std::string> differences = TaxRoundTrip(bytes, saved);
        EXPECT_TRUE(differences.empty()) << c.pszLevels << "\n" << JoinLines(differences);
    }
    std::filesystem::remove(saved);
}
