/*
 * Tests two ways of reading and writing profiles. The first is the GetPrivateProfileString,
 * GetPrivateProfileInt and WritePrivateProfileString calls, which read and rewrite a file. The
 * second is CProfile, which parses profile text, answers lookups and gives it back through Text().
 * ProfileTest writes a sample file for each test, with a comment, a blank line and a section the
 * program does not use, and removes it afterwards.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/profile.h"
#include "tests/support/tempfile.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is named after the running test, so each test writes a separate file.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_path = TempPath(("tav_profile_" + name + ".ini").c_str());
        std::ofstream(m_path, std::ios::trunc) << "; settings\r\n[Office]\r\nName=Tavrin Office\r\nZip=100\r\n\r\n"
                                                  "[Unknown]\r\nKeep=1\r\n[Extend]\r\nCalcYear=50\r\n";
    }
    void TearDown() override { std::filesystem::remove(m_path); }
    std::string Contents() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string m_path;
};

} // namespace

TEST_F(ProfileTest, ReadsValuesAndDefaults)
{
    char buf[64];
    // Section and key match regardless of case, and the result is the number of characters copied.
    EXPECT_EQ(GetPrivateProfileString("office", "NAME", "", buf, sizeof buf, m_path.c_str()), 13u);
    EXPECT_STREQ(buf, "Tavrin Office");
    GetPrivateProfileString("Office", "Missing", "def", buf, sizeof buf, m_path.c_str());
    EXPECT_STREQ(buf, "def");
    // A buffer of 7 holds six characters plus the terminator, so the value is cut to "Tavrin".
    GetPrivateProfileString("Office", "Name", "", buf, 7, m_path.c_str());
    EXPECT_STREQ(buf, "Tavrin");
    EXPECT_EQ(GetPrivateProfileInt("Extend", "CalcYear", 10, m_path.c_str()), 50u);
    EXPECT_EQ(GetPrivateProfileInt("Extend", "Missing", 10, m_path.c_str()), 10u);
    // A value that is not a number gives 0, not the default.
    EXPECT_EQ(GetPrivateProfileInt("Office", "Name", 10, m_path.c_str()), 0u);
}

TEST_F(ProfileTest, WritingKeepsOrderUnknownSectionsAndComments)
{
    // An existing key is replaced in place. A new key goes to the end of its section, before the
    // blank line, and a new section goes to the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("Office", "Zip", "200", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Office", "Tel", "03", m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Printer", "Color", "1", m_path.c_str()));
    EXPECT_EQ(Contents(), "; settings\r\n[Office]\r\nName=Tavrin Office\r\nZip=200\r\nTel=03\r\n\r\n"
                          "[Unknown]\r\nKeep=1\r\n[Extend]\r\nCalcYear=50\r\n[Printer]\r\nColor=1\r\n");
    // A null value deletes the key, and a null key deletes the whole section.
    ASSERT_TRUE(WritePrivateProfileString("Office", "Zip", nullptr, m_path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Unknown", nullptr, nullptr, m_path.c_str()));
    EXPECT_EQ(Contents(), "; settings\r\n[Office]\r\nName=Tavrin Office\r\nTel=03\r\n\r\n"
                          "[Extend]\r\nCalcYear=50\r\n[Printer]\r\nColor=1\r\n");
}

TEST_F(ProfileTest, MissingFileGivesDefaultsAndIsCreatedOnWrite)
{
    std::filesystem::remove(m_path);
    char buf[16];
    GetPrivateProfileString("Office", "Name", "x", buf, sizeof buf, m_path.c_str());
    EXPECT_STREQ(buf, "x");
    // Writing to a missing file creates it with only the written section.
    ASSERT_TRUE(WritePrivateProfileString("Office", "Name", "y", m_path.c_str()));
    EXPECT_EQ(Contents(), "[Office]\r\nName=y\r\n");
}

namespace {

std::string Value(const CProfile& profile, const char* pszSection, const char* pszKey)
{
    char buf[64];
    // The "(none)" default tells a missing key apart from an empty value.
    profile.GetString(pszSection, pszKey, "(none)", buf, sizeof buf);
    return buf;
}

} // namespace

// A repeated section goes on with the first of its name and the first of a
// repeated key gives the value; a write leaves each once, so that the text
// written reads as the profile did.
TEST(CProfile, RepeatedSectionsAndKeysReadAsTheyAreWritten)
{
    CProfile profile;
    // "[list]" and "[OFFICE]" merge into the earlier "List" and "Office", while "[]" stays a
    // section of its own. The first of each repeated key gives the value.
    profile.Parse("[List]\r\nFile1=a\r\n[Office]\r\nYears=30\r\nYears=40\r\n[]\r\nYears=50\r\n"
                  "[list]\r\nFile2=b\r\nFile1=x\r\n[OFFICE]\r\nName=n\r\n");
    EXPECT_EQ(Value(profile, "List", "File1"), "a");
    EXPECT_EQ(Value(profile, "List", "File2"), "b");
    EXPECT_EQ(Value(profile, "Office", "Years"), "30");
    EXPECT_EQ(Value(profile, "Office", "Name"), "n");
    EXPECT_EQ(profile.Text(), "[List]\r\nFile1=a\r\nFile2=b\r\nFile1=x\r\n[Office]\r\nYears=30\r\nYears=40\r\n"
                              "Name=n\r\n[]\r\nYears=50\r\n");

    // The write replaces the first "Years" and drops the second, and deleting File1 removes both
    // of its lines.
    profile.WriteString("Office", "Years", "35");
    profile.WriteString("List", "File1", nullptr);
    EXPECT_EQ(profile.Text(), "[List]\r\nFile2=b\r\n[Office]\r\nYears=35\r\nName=n\r\n[]\r\nYears=50\r\n");
    profile.WriteString("List", nullptr, nullptr);
    CProfile reread;
    reread.Parse(profile.Text());
    // After the whole section is deleted, its keys read as missing.
    EXPECT_EQ(Value(reread, "List", "File2"), "(none)");
    EXPECT_EQ(Value(reread, "Office", "Years"), "35");
}

// A value with blanks at its ends or quotes around it is written in quotes
// and reads back as it was; others are written as they are.
TEST(CProfile, ValuesReadBackAsTheyWereWritten)
{
    const struct {
        const char* pszValue;
        const char* pszLine;
    } cases[] = {
        {"plain value", "Key=plain value"}, {" lead", "Key=\" lead\""},   {"trail\t", "Key=\"trail\t\""},
        {"\"q\"", "Key=\"\"q\"\""},         {"'q'", "Key=\"'q'\""},      {"\"open", "Key=\"open"},
        {"a\"b\"", "Key=a\"b\""},           {"\"", "Key=\""},            {"", "Key="},
        {" ", "Key=\" \""},                 {"a\rb", "Key=a\rb"},
    };
    // A value gets quotes when it has a blank at either end, or when it both starts and ends with
    // a quote, single or double. "\"open", a lone quote, an empty value and "a\rb" are written as
    // they are.
    for (const auto& c : cases) {
        CProfile profile;
        profile.WriteString("Office", "Key", c.pszValue);
        EXPECT_EQ(profile.Text(), std::string("[Office]\r\n") + c.pszLine + "\r\n") << c.pszValue;
        CProfile reread;
        reread.Parse(profile.Text());
        EXPECT_EQ(Value(reread, "Office", "Key"), c.pszValue);
    }
}
