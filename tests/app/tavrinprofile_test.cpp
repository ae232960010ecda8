/*
 * Tests how CTavrinApp reads and writes its profile. Each test writes the profile's bytes into a
 * scratch folder, calls LoadProfile and checks the members, then often calls SaveProfile and
 * checks the file or what a fresh CTavrinApp reads back. The AppProfileTest fixture points
 * m_strProgramDir and m_strIniPath into that folder, so the user's file and the shipped one are
 * looked up there. ScriptedMessageBoxes collects every message the app shows, so a test can
 * require a failure to be told exactly once. Settings flattens ProfileEntries and the recent files
 * into "key=value" strings, so a value can be compared before and after a save and restart.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>

#include "app/shell/tavrinapp.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/fileerror.h"
#include "platform/qtstring.h"
#include "shelltest.h"
#include "tests/support/unprivileged.h"

namespace {

// An application whose profile lives in a scratch folder: the user's file in
// user/, the shipped one in program/.
class AppProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The QTemporaryDir must be valid before MoveTo creates program/ inside it and points both
        // of the app's paths there.
        MoveTo(m_dir.path().toStdString());
    }
    // The profile's folders in another folder the test made.
    void MoveTo(const std::string& folder)
    {
        m_folder = folder;
        // Only program/ is made here. user/ is left missing until Write creates it, so a test that
        // writes nothing starts with no user profile at all.
        std::filesystem::create_directory(m_folder + "/program");
        m_app.m_strProgramDir = FromQString(QString::fromStdString(m_folder + "/program/"));
        m_app.m_strIniPath = FromQString(QString::fromStdString(UserPath()));
    }
    std::string UserPath() const { return m_folder + "/user/TavrinSysytemV8.ini"; }
    std::string ProgramPath() const { return m_folder + "/program/TavrinSysytemV8.ini"; }
    static void Write(const std::string& path, const char* pszText)
    {
        // section(…, 0, -2) drops the last path part: ".../user/TavrinSysytemV8.ini" gives
        // ".../user", which mkpath then creates.
        QDir().mkpath(QString::fromStdString(path).section(QLatin1Char('/'), 0, -2));
        // Binary mode keeps the "\r\n" bytes as given. trunc makes sure no longer text from an
        // earlier case stays behind in the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << pszText;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The names in the user's folder.
    std::vector<std::string> UserFolder() const
    {
        std::vector<std::string> names;
        // directory_iterator throws on a missing folder. Callers use this only after something has
        // been written into user/.
        for (const auto& entry : std::filesystem::directory_iterator(m_folder + "/user"))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::vector<CString> Told(const char* pszFailed, int nError) const
    {
        // The one message expected for a failed read or save of m_strIniPath with the given errno.
        // The tests compare the whole m_texts to this, so a second message also fails.
        return {FileErrorMessage(pszFailed, m_app.m_strIniPath, nError)};
    }

    // A value as the profile's member holds it.
    static std::string ValueText(const CProfileEntry& entry)
    {
        CString text;
        // entry.value holds a pointer to the member itself. Only the alternative actually held
        // matches, so exactly one of these lines formats it.
        if (auto* p = std::get_if<CString*>(&entry.value)) text = **p;
        if (auto* p = std::get_if<int*>(&entry.value)) text.Format("%d", **p);
        if (auto* p = std::get_if<short*>(&entry.value)) text.Format("%d", **p);
        // %.15g prints a double such as 0.005 as "0.005" rather than with binary noise, so values
        // compare as the text the file would hold.
        if (auto* p = std::get_if<double*>(&entry.value)) text.Format("%.15g", **p);
        return text.str();
    }
    // Every value of the profile by its key, then the recent files.
    static std::vector<std::string> Settings(CTavrinApp& app)
    {
        std::vector<std::string> settings;
        for (const CProfileEntry& entry : app.ProfileEntries())
            settings.push_back(entry.strKey.str() + "=" + ValueText(entry));
        for (int i = 0; i < app.m_recentFileList.GetSize(); ++i) settings.push_back(app.m_recentFileList[i].str());
        return settings;
    }
    // The settings of the next start, once this one has saved the profile.
    std::vector<std::string> SettingsAfterRestart()
    {
        // Saves to m_strIniPath, then loads into a fresh app with the same user and program paths.
        // That app starts from its own defaults, so only what was saved can reach it.
        m_app.SaveProfile();
        CTavrinApp next;
        next.m_strProgramDir = m_app.m_strProgramDir;
        next.m_strIniPath = m_app.m_strIniPath;
        next.LoadProfile();
        return Settings(next);
    }
    static std::string Value(const std::vector<std::string>& settings, const char* pszKey)
    {
        for (const std::string& setting : settings)
            if (setting.starts_with(std::string(pszKey) + "=")) return setting.substr(std::strlen(pszKey) + 1);
        return "(none)";
    }

    QTemporaryDir m_dir;
    std::string m_folder; // the profile's, in m_dir unless moved
    CTavrinApp m_app;
    // Gathers the messages the app shows while the fixture lives. Tests read m_texts, and some
    // clear it between cases.
    ScriptedMessageBoxes m_boxes;
};

TEST_F(AppProfileTest, MissingFileGivesTheDefaults)
{
    // Even with neither user/ nor a shipped file present, the load reports 1 and falls back to the
    // defaults below.
    EXPECT_EQ(m_app.LoadProfile(), 1);
    EXPECT_EQ(m_app.m_strOfficeName, "株式会社");
    EXPECT_EQ(m_app.m_strTaxFileName, "Data/標準税率.tax");
    EXPECT_EQ(m_app.m_strDataFileName, "Data/TEST.prj");
    EXPECT_EQ(m_app.m_nCalcYear, 50);
    EXPECT_EQ(m_app.m_nYearFlag, 1);
    EXPECT_EQ(m_app.m_strYearName, "令和");
    EXPECT_EQ(m_app.m_nYearDiff, 2018);
    EXPECT_EQ(m_app.m_nYearChosen, 0);
    EXPECT_EQ(m_app.m_nPaperSize, 9);
    EXPECT_EQ(m_app.m_nColorFlag, 0);
    EXPECT_EQ(m_app.m_objDecimal.nDecimalNum, 0);
    EXPECT_DOUBLE_EQ(m_app.m_objDecimal.dDecimalVal, 0.5);
    EXPECT_EQ(m_app.m_objDecimal.nDecimalFlag, 0);
    EXPECT_EQ(m_app.m_objDecimal.nDecimalZero, 1);
    // Keys are counted from 1 and arrays from 0: Intval-4 is m_anIntval[3], and Strval-10 is
    // m_astrStrval[9].
    EXPECT_EQ(m_app.m_anIntval[3], 0);
    EXPECT_EQ(m_app.m_astrStrval[9], "");
}

// One key's text in the file and the member value it gives; numbers outside
// their accepted values take the default.
struct ProfileCase {
    const char* pszSection;
    const char* pszKey;
    const char* pszText;
    // Gives each member as a double, so int, short and double members share one EXPECT_DOUBLE_EQ.
    std::function<double(const CTavrinApp&)> member;
    double dExpected;
};

TEST_F(AppProfileTest, TextsBecomeMembersWithinTheirLimits)
{
    auto calcYear = [](const CTavrinApp& a) { return a.m_nCalcYear; };
    auto decimals = [](const CTavrinApp& a) { return a.m_objDecimal.nDecimalNum; };
    auto paper = [](const CTavrinApp& a) { return a.m_nPaperSize; };
    auto flag = [](const CTavrinApp& a) { return a.m_objDecimal.nDecimalFlag; };
    // From these cases: CalcYear is taken in 1..50, DecimalNum in 0..3 and DecimalFlag up to 2.
    // PaperSize takes 10, 12 and 33 but not 11 or 0. Section and key names match without regard to
    // case.
    const ProfileCase cases[] = {
        {"Office", "CalcYear", "1", calcYear, 1},
        {"Office", "CalcYear", "35", calcYear, 35},
        {"Office", "CalcYear", "50", calcYear, 50},
        {"Office", "CalcYear", "51", calcYear, 50},
        {"Office", "CalcYear", "0", calcYear, 50},
        {"Office", "CalcYear", "-3", calcYear, 50},
        {"Office", "CalcYear", "abc", calcYear, 50},
        {"office", "calcyear", "20", calcYear, 20},
        {"Office", "DecimalNum", "3", decimals, 3},
        {"Office", "DecimalNum", "4", decimals, 0},
        {"Office", "DecimalNum", "-1", decimals, 0},
        {"Printer", "PaperSize", "12", paper, 12},
        {"Printer", "PaperSize", "10", paper, 10},
        {"Printer", "PaperSize", "33", paper, 33},
        {"Printer", "PaperSize", "11", paper, 9},
        {"Printer", "PaperSize", "0", paper, 9},
        {"Office", "DecimalFlag", "2", flag, 2},
        {"Office", "DecimalFlag", "3", flag, 0},
        {"Office", "DecimalVal", "0.005", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.005},
        {"Office", "DecimalZero", "0", [](const CTavrinApp& a) { return a.m_objDecimal.nDecimalZero; }, 0},
        {"Office", "YearFlag", "0", [](const CTavrinApp& a) { return a.m_nYearFlag; }, 0},
        {"Office", "YearDiff", "2018", [](const CTavrinApp& a) { return a.m_nYearDiff; }, 2018},
        {"Printer", "ColorFlag", "1", [](const CTavrinApp& a) { return a.m_nColorFlag; }, 1},
        {"Extend", "Intval-4", "7", [](const CTavrinApp& a) { return a.m_anIntval[3]; }, 7},
        {"Extend", "Intval-20", "9", [](const CTavrinApp& a) { return a.m_anIntval[19]; }, 9},
        // What the settings window would not take falls back to the default.
        {"Office", "CalcYear", "20abc", calcYear, 50},
        {"Office", "CalcYear", "99999999999", calcYear, 50},
        {"Office", "DecimalVal", "nan", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.5},
        {"Office", "DecimalVal", "inf", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.5},
        {"Office", "DecimalVal", "1e308", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.5},
        {"Office", "DecimalVal", "-0.005", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.5},
        {"Office", "DecimalVal", "0.5x", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0.5},
        {"Office", "DecimalVal", "0", [](const CTavrinApp& a) { return a.m_objDecimal.dDecimalVal; }, 0},
        {"Office", "YearDiff", "99999999999", [](const CTavrinApp& a) { return a.m_nYearDiff; }, 2018},
        {"Office", "YearDiff", "1925", [](const CTavrinApp& a) { return a.m_nYearDiff; }, 1925},
        {"Printer", "ColorFlag", "2", [](const CTavrinApp& a) { return a.m_nColorFlag; }, 0},
        {"Extend", "Intval-4", "4294967296", [](const CTavrinApp& a) { return a.m_anIntval[3]; }, 0},
    };
    for (const ProfileCase& c : cases) {
        // Each case replaces the whole file. DecimalNum=4 right after DecimalNum=3 must give 0, so
        // every LoadProfile starts again from the defaults rather than keeping the last value.
        Write(UserPath(), (std::string("[") + c.pszSection + "]\r\n" + c.pszKey + "=" + c.pszText + "\r\n").c_str());
        m_app.LoadProfile();
        EXPECT_DOUBLE_EQ(c.member(m_app), c.dExpected) << c.pszKey << "=" << c.pszText;
    }
}

// Earlier versions wrote their default era 平成 into every profile: unless the
// user confirmed an era in the settings dialogs, that pair becomes 令和.
TEST_F(AppProfileTest, TheOldDefaultEraBecomesTheCurrentOneUnlessTheUserChoseIt)
{
    struct EraCase {
        const char* pszKeys;
        const char* pszName;
        int nDiff;
    };
    // Only the exact pair 平成 with 1988 is converted, and YearChosen=1 keeps it. With 1989 the pair
    // is not the old default, so it stays.
    const EraCase cases[] = {
        {"YearName=平成\r\nYearDiff=1988\r\n", "令和", 2018},
        {"YearName=平成\r\nYearDiff=1988\r\nYearChosen=0\r\n", "令和", 2018},
        {"YearName=平成\r\nYearDiff=1988\r\nYearChosen=1\r\n", "平成", 1988},
        {"YearName=平成\r\nYearDiff=1989\r\n", "平成", 1989},
        {"YearName=昭和\r\nYearDiff=1925\r\n", "昭和", 1925},
        {"YearName=令和\r\nYearDiff=2018\r\n", "令和", 2018},
    };
    for (const EraCase& c : cases) {
        Write(UserPath(), (std::string("[Office]\r\n") + c.pszKeys).c_str());
        m_app.LoadProfile();
        EXPECT_EQ(m_app.m_strYearName, c.pszName) << c.pszKeys;
        EXPECT_EQ(m_app.m_nYearDiff, c.nDiff) << c.pszKeys;
    }

    Write(UserPath(), "[Office]\r\nYearName=平成\r\nYearDiff=1988\r\n");
    m_app.LoadProfile();
    // The converted era is written back, and YearChosen=0 is added to the file even though the
    // file never had it.
    m_app.SaveProfile();
    const std::string text = Read(UserPath());
    EXPECT_NE(text.find("YearName=令和\r\nYearDiff=2018\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("YearChosen=0\r\n"), std::string::npos) << text;
}

// Invalid values are written back corrected, texts beyond their bounds included.
TEST_F(AppProfileTest, InvalidValuesAreWrittenBackCorrected)
{
    // OfficeName is 51 bytes, one past its 50-byte limit. TaxFileName is 601 bytes, past the 498
    // bytes a file name may have. Both are refused rather than cut.
    Write(UserPath(), ("[Office]\r\nDecimalVal=nan\r\nYearDiff=99999999999\r\nOfficeName=" + std::string(51, 'x') +
                       "\r\nTaxFileName=/" + std::string(600, 'x') + "\r\n")
                          .c_str());
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strOfficeName, "株式会社");
    EXPECT_EQ(m_app.m_strTaxFileName, "Data/標準税率.tax");
    m_app.SaveProfile();
    const std::string text = Read(UserPath());
    for (const char* pszLine : {"DecimalVal=0.5\r\n", "YearDiff=2018\r\n", "OfficeName=株式会社\r\n",
                                "TaxFileName=Data/標準税率.tax\r\n"})
        EXPECT_NE(text.find(pszLine), std::string::npos) << pszLine << " in " << text.substr(0, 200);
    // The corrections are silent: no message is shown.
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

TEST_F(AppProfileTest, TextsAreReadAsWrittenAndCutTo498Bytes)
{
    const std::string longName(600, 'x');
    Write(UserPath(), ("[Office]\r\nOfficeName=有限会社　タブリン\r\nYearName=令和\r\n[Extend]\r\nStrval-10=" + longName +
                       "\r\n").c_str());
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strOfficeName, "有限会社　タブリン");
    EXPECT_EQ(m_app.m_strYearName, "令和");
    // Strval has no limit of its own, so 600 bytes are cut to 498 rather than refused.
    EXPECT_EQ(m_app.m_astrStrval[9].GetLength(), 498);
}

// An era name of an earlier version's profile longer than the buffer is cut
// between characters, never after the lead byte of one.
TEST_F(AppProfileTest, LongEraNameIsCutBetweenCharacters)
{
    CString strLong = "A";
    // "A" plus 300 two-byte characters: 1 + 2×248 = 497 bytes ends a character, and byte 498 would
    // be the lead byte of the next.
    for (int i = 0; i < 300; ++i) strLong += "和";
    Write(UserPath(), "[Office]\r\nYearName=" + strLong + "\r\n");
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strYearName, strLong.Left(497)); // byte 498 would be half of a character
}

std::string Repeated(const char* psz, int nTimes)
{
    std::string text;
    for (int i = 0; i < nTimes; ++i) text += psz;
    return text;
}

// Each value at its limits survives a save and the next start; one past a
// limit takes the default, a text without a limit is cut to 498 bytes
// between characters.
TEST_F(AppProfileTest, ValuesAtTheirLimitsSurviveARestartAndOnePastFallsBack)
{
    // With one leading byte added, x497 makes a 498-byte text, the longest a file name or an
    // unlimited text may be.
    const std::string x497(497, 'x');
    const struct {
        const char* pszSection;
        const char* pszKey;
        std::string text;
        std::string expected;
    } cases[] = {
        {"Office", "OfficeName", std::string(50, 'x'), std::string(50, 'x')},
        {"Office", "OfficeName", Repeated("あ", 25), Repeated("あ", 25)},
        {"Office", "OfficeName", std::string(51, 'x'), "株式会社"},
        {"Office", "OfficeName", Repeated("あ", 25) + "x", "株式会社"},
        {"Office", "OfficeName", "\" " + Repeated("あ", 24) + " \"", " " + Repeated("あ", 24) + " "},
        {"Office", "TaxFileName", "/" + x497, "/" + x497},
        {"Office", "TaxFileName", "/x" + x497, "Data/標準税率.tax"},
        {"Office", "DataFileName", "/" + x497, "/" + x497},
        {"Office", "DataFileName", "/x" + x497, "Data/TEST.prj"},
        {"Office", "YearName", "x" + x497, "x" + x497},
        {"Office", "YearName", "xx" + x497, "x" + x497},
        {"Office", "YearName", "x" + Repeated("あ", 249), "x" + Repeated("あ", 248)},
        {"Extend", "Strval-10", Repeated("あ", 249), Repeated("あ", 249)},
        {"Extend", "Strval-10", Repeated("あ", 249) + "x", Repeated("あ", 249)},
        {"Extend", "Strval-1", "\"'q'\"", "'q'"},
        {"Office", "CalcYear", "1", "1"},
        {"Office", "CalcYear", "50", "50"},
        {"Office", "CalcYear", "0", "50"},
        {"Office", "CalcYear", "51", "50"},
        {"Office", "YearFlag", "0", "0"},
        {"Office", "YearFlag", "-1", "1"},
        {"Office", "YearFlag", "2", "1"},
        {"Office", "YearDiff", "-9999", "-9999"},
        {"Office", "YearDiff", "9999", "9999"},
        {"Office", "YearDiff", "-10000", "2018"},
        {"Office", "YearDiff", "10000", "2018"},
        {"Office", "YearDiff", "-2147483648", "2018"},
        {"Office", "YearDiff", "2147483647", "2018"},
        {"Office", "YearChosen", "1", "1"},
        {"Office", "YearChosen", "-1", "0"},
        {"Office", "YearChosen", "2", "0"},
        {"Printer", "PaperSize", "9", "9"},
        {"Printer", "PaperSize", "10", "10"},
        {"Printer", "PaperSize", "12", "12"},
        {"Printer", "PaperSize", "33", "33"},
        {"Printer", "PaperSize", "8", "9"},
        {"Printer", "PaperSize", "34", "9"},
        {"Printer", "ColorFlag", "1", "1"},
        {"Printer", "ColorFlag", "-1", "0"},
        {"Printer", "ColorFlag", "2", "0"},
        {"Office", "DecimalNum", "3", "3"},
        {"Office", "DecimalNum", "-1", "0"},
        {"Office", "DecimalNum", "4", "0"},
        {"Office", "DecimalVal", "0", "0"},
        {"Office", "DecimalVal", "0.999999", "0.999999"},
        {"Office", "DecimalVal", "1", "0.5"},
        {"Office", "DecimalVal", "-1e-06", "0.5"},
        {"Office", "DecimalFlag", "2", "2"},
        {"Office", "DecimalFlag", "-1", "0"},
        {"Office", "DecimalFlag", "3", "0"},
        {"Office", "DecimalZero", "0", "0"},
        {"Office", "DecimalZero", "-1", "1"},
        {"Office", "DecimalZero", "2", "1"},
        {"Extend", "Intval-1", "-2147483648", "-2147483648"},
        {"Extend", "Intval-1", "2147483647", "2147483647"},
        {"Extend", "Intval-1", "-2147483649", "0"},
        {"Extend", "Intval-20", "2147483648", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CP932ToUtf8(CString(c.pszKey)) + "=" + CP932ToUtf8(CString(c.text)));
        Write(UserPath(), (std::string("[") + c.pszSection + "]\r\n" + c.pszKey + "=" + c.text + "\r\n").c_str());
        m_app.LoadProfile();
        // Checked twice: as loaded, and as read by the next start after a save. This means the
        // saved text reads back as the same value.
        EXPECT_EQ(CP932ToUtf8(CString(Value(Settings(m_app), c.pszKey))), CP932ToUtf8(CString(c.expected)));
        EXPECT_EQ(CP932ToUtf8(CString(Value(SettingsAfterRestart(), c.pszKey))), CP932ToUtf8(CString(c.expected)));
    }
    // None of these fallbacks or cuts shows a message.
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

// The longest office name the settings window takes is the one of the next start.
TEST_F(AppProfileTest, OfficeNameOfFiftyBytesSurvivesARestart)
{
    m_app.LoadProfile();
    // 24 two-byte characters plus "xy" is also 50 bytes: the limit counts bytes, whatever the
    // characters are.
    for (const std::string& name : {std::string(50, 'x'), Repeated("あ", 25), Repeated("あ", 24) + "xy"}) {
        m_app.m_strOfficeName = CString(name);
        EXPECT_EQ(Value(SettingsAfterRestart(), "OfficeName"), name);
    }
}

// The rounding addend must fit below the last decimal kept: one that does not,
// or whose decimals or mode were refused, becomes the addend the settings
// window stores for the decimals and mode.
TEST_F(AppProfileTest, AddendThatDoesNotFitTheDecimalsBecomesTheSettingsWindowsOne)
{
    const struct {
        const char* pszKeys;
        int nDecimals;
        double dAddend;
    } cases[] = {
        {"DecimalNum=1\r\nDecimalVal=nan\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=inf\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=-1\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=2\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=1e308\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=1\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalVal=0.5\r\n", 1, 0.05},
        {"DecimalNum=1\r\nDecimalFlag=2\r\nDecimalVal=nan\r\n", 1, 0.09},
        {"DecimalNum=2\r\nDecimalFlag=1\r\nDecimalVal=0.5\r\n", 2, 0.0},
        {"DecimalNum=9\r\nDecimalVal=0.05\r\n", 0, 0.5},
        {"DecimalNum=3\r\nDecimalFlag=7\r\nDecimalVal=0.0009\r\n", 3, 0.0005},
        // An addend that fits stays, whatever the mode.
        {"DecimalNum=1\r\nDecimalVal=0.05\r\n", 1, 0.05},
        {"DecimalNum=2\r\nDecimalVal=0.009\r\n", 2, 0.009},
        {"DecimalNum=3\r\nDecimalFlag=2\r\nDecimalVal=0\r\n", 3, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        Write(UserPath(), (std::string("[Office]\r\n") + c.pszKeys).c_str());
        m_app.LoadProfile();
        EXPECT_EQ(m_app.m_objDecimal.nDecimalNum, c.nDecimals);
        EXPECT_DOUBLE_EQ(m_app.m_objDecimal.dDecimalVal, c.dAddend);
        // The corrected values must also survive a save and restart unchanged.
        EXPECT_EQ(SettingsAfterRestart(), Settings(m_app));
    }
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

// A repeated section goes on with the first of its name and the first of a
// repeated key counts, as the next save writes them: the save changes nothing.
TEST_F(AppProfileTest, RepeatedSectionsAndKeysReadAsTheSaveWritesThem)
{
    // The second [Recent File List] adds only File3: its File1 loses to the first. CalcYear=40
    // loses to 30, and [office] is the same section as [Office].
    Write(UserPath(), "[Recent File List]\r\nFile1=/p/a.PRJ\r\nFile2=/p/b.PRJ\r\n"
                      "[Office]\r\nCalcYear=30\r\nCalcYear=40\r\n"
                      "[Recent File List]\r\nFile3=/p/c.PRJ\r\nFile1=/p/x.PRJ\r\n"
                      "[office]\r\nYearDiff=1925\r\n");
    m_app.LoadProfile();
    ASSERT_EQ(m_app.m_recentFileList.GetSize(), 3);
    EXPECT_EQ(m_app.m_recentFileList[0], "/p/a.PRJ");
    EXPECT_EQ(m_app.m_recentFileList[2], "/p/c.PRJ");
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    EXPECT_EQ(m_app.m_nYearDiff, 1925);
    EXPECT_EQ(SettingsAfterRestart(), Settings(m_app));
    const std::string text = Read(UserPath());
    // After the save, each header and key appears exactly once in the file.
    for (const char* psz : {"[Recent File List]", "[Office]", "CalcYear=", "File1="}) {
        const size_t first = text.find(psz);
        EXPECT_NE(first, std::string::npos) << psz;
        EXPECT_EQ(text.find(psz, first + 1), std::string::npos) << psz << " twice in " << text;
    }
}

TEST_F(AppProfileTest, SavingKeepsUnknownSectionsAndTheKeyOrder)
{
    Write(UserPath(), "; my settings\r\n[Office]\r\nOfficeName=A\r\nCalcYear=30\r\n[Mine]\r\nKeep=1\r\n");
    m_app.LoadProfile();
    m_app.m_objDecimal.nDecimalNum = 2;
    // DecimalValFor(2, 0, 0.5) gives 0.005, the addend for two decimals in mode 0.
    m_app.m_objDecimal.dDecimalVal = CTavrinApp::DecimalValFor(2, 0, 0.5);
    ASSERT_EQ(m_app.SaveProfile(), 1);
    const std::string text = Read(UserPath());
    // The comment line and the user's key order stay at the top. Keys the file lacked, TaxFileName
    // first, follow straight after the last existing key of the section.
    EXPECT_EQ(text.find("; my settings\r\n[Office]\r\nOfficeName=A\r\nCalcYear=30\r\nTaxFileName="), 0u) << text;
    EXPECT_NE(text.find("[Mine]\r\nKeep=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("DecimalVal=0.005\r\n"), std::string::npos);
    EXPECT_LT(text.find("PaperSize=9"), text.find("ColorFlag=0"));
    EXPECT_LT(text.find("Intval-20=0"), text.find("Strval-1="));

    // The fresh app gets no program path, so this reread relies on the user file alone.
    CTavrinApp reread;
    reread.m_strIniPath = m_app.m_strIniPath;
    reread.LoadProfile();
    EXPECT_EQ(reread.m_nCalcYear, 30);
    EXPECT_DOUBLE_EQ(reread.m_objDecimal.dDecimalVal, 0.005);
}

TEST_F(AppProfileTest, ShippedDefaultsServeUntilTheUserHasAProfile)
{
    Write(ProgramPath(), "[Office]\r\nOfficeName=出荷時\r\nCalcYear=40\r\n[Vendor]\r\nKey=1\r\n");
    // Making the shipped file read-only for its owner means a save into it would fail, and it
    // would show in the check below.
    QFile(QString::fromStdString(ProgramPath())).setPermissions(QFileDevice::ReadOwner);
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strOfficeName, "出荷時");
    EXPECT_EQ(m_app.m_nCalcYear, 40);

    m_app.m_strOfficeName = "利用者";
    m_app.SaveProfile();
    // The first save copies the shipped file's sections, [Vendor] included, into the user's file
    // and leaves the shipped file as it was.
    EXPECT_NE(Read(UserPath()).find("[Vendor]\r\nKey=1"), std::string::npos);
    EXPECT_NE(Read(ProgramPath()).find("OfficeName=出荷時"), std::string::npos);
    // Once the user file exists, it is read instead of the shipped one.
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strOfficeName, "利用者");
}

// A profile that cannot be read gets one message naming it and why, leaves
// the defaults and is neither read nor written in that run.
TEST_F(AppProfileTest, ProfileThatCannotBeReadIsToldOnceAndLeftAlone)
{
    const CNobodysFolder folder;
    // Repoints both profile paths into the folder of CNobodysFolder.
    MoveTo(folder.Path());
    CUnprivileged user(folder);
    ASSERT_UNPRIVILEGED(user);
    const struct {
        const char* pszName;
        std::function<void(const std::string&)> make;
        int nError;
    } cases[] = {
        {"unreadable",
         [](const std::string& path) {
             Write(path, "[Office]\r\nCalcYear=30\r\n");
             ::chmod(path.c_str(), 0);
         },
         EACCES},
        {"link loop",
         [](const std::string& path) {
             QDir().mkpath(QString::fromStdString(path).section(QLatin1Char('/'), 0, -2));
             // Two links naming each other, so opening the profile fails with ELOOP. Both links
             // stay, which is why user/ then holds two entries.
             std::filesystem::create_symlink(path + ".other", path);
             std::filesystem::create_symlink(path, path + ".other");
         },
         ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each case starts from an empty user folder.
        std::filesystem::remove_all(m_folder + "/user");
        c.make(UserPath());
        struct stat before {};
        // lstat describes the profile entry itself, even where it is a looping link.
        ASSERT_EQ(::lstat(UserPath().c_str(), &before), 0);
        m_boxes.m_texts.clear();
        m_app.m_nCalcYear = 7;
        // CalcYear goes from 7 to 50, so the failed read still resets every value to the default.
        m_app.LoadProfile();
        EXPECT_EQ(m_app.m_nCalcYear, 50);
        m_app.m_nCalcYear = 20;
        m_app.SaveProfile();
        // Two saves but one message in total, the read's: after a failed read the saves leave the
        // file untouched, with the same inode, mode and size.
        m_app.SaveProfile();
        EXPECT_EQ(m_boxes.m_texts, Told(kFileReadFailed, c.nError));
        struct stat after {};
        ASSERT_EQ(::lstat(UserPath().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(UserFolder().size(), c.nError == ELOOP ? 2u : 1u);
    }
}

// A read-only profile is read, and kept as it is: the save says why not.
TEST_F(AppProfileTest, ReadOnlyProfileIsReadButNeverReplaced)
{
    Write(UserPath(), "[Office]\r\nCalcYear=30\r\n");
    ::chmod(UserPath().c_str(), 0444);
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    m_app.m_nCalcYear = 20;
    m_app.SaveProfile();
    EXPECT_EQ(m_boxes.m_texts, Told(kFileWriteFailed, EROFS));
    EXPECT_EQ(Read(UserPath()), "[Office]\r\nCalcYear=30\r\n");
    EXPECT_EQ(std::filesystem::status(UserPath()).permissions(), std::filesystem::perms(0444));
}

// A profile that is a link to a shared file is saved into that file; the link stays.
TEST_F(AppProfileTest, ProfileThatIsALinkIsSavedThroughIt)
{
    const std::string shared = m_folder + "/shared.ini";
    Write(shared, "[Office]\r\nCalcYear=30\r\n");
    std::filesystem::create_directory(m_folder + "/user");
    // The user's profile is a link to shared.ini. The save must update shared.ini and keep the
    // link.
    std::filesystem::create_symlink(shared, UserPath());
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    m_app.m_nCalcYear = 20;
    m_app.SaveProfile();
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(UserPath()));
    EXPECT_NE(Read(shared).find("CalcYear=20\r\n"), std::string::npos);
}

// A profile just below the read limit is read; a save that would take it
// past the limit is refused, so every later start still reads it.
TEST_F(AppProfileTest, ProfileIsNeverWrittenLargerThanItIsRead)
{
    std::string text = "[Office]\r\nCalcYear=30\r\n;";
    // The header is h bytes long. Adding kMaxProfileBytes-1-h-2 'x' and then "\r\n" totals
    // kMaxProfileBytes-1.
    text += std::string(size_t(kMaxProfileBytes) - 1 - text.size() - 2, 'x') + "\r\n";
    ASSERT_EQ((long long)text.size(), kMaxProfileBytes - 1);
    Write(UserPath(), text.c_str());
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    // Writing back the default keys would pass the limit, so the save is refused with EFBIG and
    // the file stays readable.
    m_app.SaveProfile();
    EXPECT_EQ(m_boxes.m_texts, Told(kFileWriteFailed, EFBIG));
    EXPECT_LE((long long)std::filesystem::file_size(UserPath()), kMaxProfileBytes);
    m_boxes.m_texts.clear();
    m_app.m_nCalcYear = 7;
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

// A failed save is told once with its reason, keeps the old profile and
// leaves no temporary; the next save that works writes the values.
TEST_F(AppProfileTest, FailedSaveIsToldOnceWithTheReasonAndLeavesNoTemporary)
{
    Write(UserPath(), "[Office]\r\nCalcYear=30\r\n");
    m_app.LoadProfile();
    m_app.m_nCalcYear = 20;
    for (int i = 0; i < 2; ++i) {
        // The injected fault is expected to surface as ENOSPC. Two failing saves still give a
        // single message.
        CFile::InjectFault(1);
        m_app.SaveProfile();
    }
    // Clears the fault so the save at the end can work.
    CFile::InjectFault(0);
    EXPECT_EQ(m_boxes.m_texts, Told(kFileWriteFailed, ENOSPC));
    // No temporary is left beside the profile after the failed saves.
    EXPECT_EQ(UserFolder(), std::vector<std::string>{"TavrinSysytemV8.ini"});
    EXPECT_EQ(Read(UserPath()), "[Office]\r\nCalcYear=30\r\n");
    m_app.SaveProfile();
    EXPECT_NE(Read(UserPath()).find("CalcYear=20\r\n"), std::string::npos);
    // The save that works adds no message of its own.
    EXPECT_EQ(m_boxes.m_texts.size(), 1u);
}

TEST_F(AppProfileTest, SaveIntoAReadOnlyFolderIsToldWithTheReason)
{
    const CNobodysFolder folder;
    MoveTo(folder.Path());
    CUnprivileged user(folder);
    ASSERT_UNPRIVILEGED(user);
    Write(UserPath(), "[Office]\r\nCalcYear=30\r\n");
    m_app.LoadProfile();
    m_app.m_nCalcYear = 20;
    const std::string userFolder = m_folder + "/user";
    ::chmod(userFolder.c_str(), 0555);
    m_app.SaveProfile();
    ::chmod(userFolder.c_str(), 0755);
    EXPECT_EQ(m_boxes.m_texts, Told(kFileWriteFailed, EACCES));
    EXPECT_EQ(UserFolder(), std::vector<std::string>{"TavrinSysytemV8.ini"});
    EXPECT_EQ(Read(UserPath()), "[Office]\r\nCalcYear=30\r\n");
}

// The temporary a killed save left beside the profile goes when it is next read.
TEST_F(AppProfileTest, TemporaryOfAKilledSaveGoesAtTheNextStart)
{
    Write(UserPath(), "[Office]\r\nCalcYear=30\r\n");
    Write(UserPath() + ".~tav", "[Office]\r\nCalc");
    // Both leftovers are removed by the load, so only the profile remains.
    Write(UserPath() + ".tmp", ""); // as earlier versions left a failed save
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_nCalcYear, 30);
    EXPECT_EQ(UserFolder(), std::vector<std::string>{"TavrinSysytemV8.ini"});
}

TEST(DecimalVal, FollowsTheDecimalsAndTheRoundingMode)
{
    const struct {
        int nDecimals, nFlag;
        double dExpected;
    } cases[] = {{0, 0, 0.5}, {2, 0, 0.005}, {3, 0, 0.0005}, {1, 2, 0.09}, {0, 2, 0.9}, {2, 1, 0.0}, {2, 7, 0.25}};
    // Mode 0 gives 5×10^-(n+1), mode 2 gives 9×10^-(n+1) and mode 1 gives 0. An unknown mode such
    // as 7 returns the given 0.25 unchanged.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CTavrinApp::DecimalValFor(c.nDecimals, c.nFlag, 0.25), c.dExpected)
            << c.nDecimals << " places, mode " << c.nFlag;
}

} // namespace
