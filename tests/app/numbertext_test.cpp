#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/common/formkit.h"
#include "app/common/numbertext.h"
#include "formtest.h"

TEST(NumberText, InsertAndDeleteComma)
{
    const struct {
        const char* pszIn;
        const char* pszWith;
        const char* pszWithout;
    } cases[] = {
        {"1234567.891", "1,234,567.891", "1234567.891"},
        {"-1234", "-1,234", "-1234"},
        {"12", "12", "12"},
        {"1,2,3", "123", "123"},
        {"123456", "123,456", "123456"},
        {"-0.5", "-0.5", "-0.5"},
        // Full-width digits and signs, as an input method leaves them.
        {"１２３", "123", "123"},
        {"１５０，０００", "150,000", "150000"},
        {"－１，２３４．５", "-1,234.5", "-1234.5"},
        {"＋１２３４", "+1,234", "+1234"},
        // Other double-byte characters are no number: never split.
        {"１２３あ４", "123あ4", "123あ4"},
        {"工事費", "工事費", "工事費"},
        // Spaces around a number go; the kana comma is a separator.
        {" 1,234 ", "1,234", "1234"},
        {"　１２３４　", "1,234", "1234"},
        {"１、２３４", "1,234", "1234"},
        // Only a plain number gets separators.
        {"12 34", "12 34", "12 34"},
        {"1e10", "1e10", "1e10"},
        {"+123", "+123", "+123"},
        {"1.2.3456", "1.2.3456", "1.2.3456"},
    };
    for (const auto& c : cases) {
        CString with = c.pszIn;
        InsertComma(with);
        EXPECT_EQ(with, c.pszWith) << c.pszIn;
        CString without = with;
        DeleteComma(without);
        EXPECT_EQ(without, c.pszWithout) << c.pszIn;
    }
}

TEST(NumberText, NumbersToTextAndBack)
{
    const struct {
        int nDecimals;
        double dValue;
        BOOL bTrim;
        const char* pszPlain;
        const char* pszFormatted;
    } cases[] = {
        {2, 1.239, FALSE, "1.23", "1.23"},
        {-1, 2.5, TRUE, "2.5", "2.5"},
        {0, 3.7, FALSE, "3", "3"},
        {2, -0.001, FALSE, "-0.00", "-0.00"},
        {-1, 1234567.25, TRUE, "1234567.25", "1,234,567.25"},
        {-1, 100, TRUE, "100", "100"},
        // All decimals show a value that is not 0 never as 0: with an
        // exponent, in the digits that read back as the value.
        {-1, 1e-7, TRUE, "0", "1e-07"},
        {-1, -1.23456789e-7, TRUE, "-0", "-1.23456789e-07"},
        {-1, 5e-301, TRUE, "0", "5e-301"},
        {-1, 0.000001, TRUE, "0.000001", "0.000001"},
        {0, 0.4, FALSE, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToStr(c.nDecimals, c.dValue, c.bTrim), CString(c.pszPlain)) << c.dValue;
        EXPECT_EQ(FormatNumber(c.nDecimals, c.dValue, c.bTrim), CString(c.pszFormatted)) << c.dValue;
    }
    EXPECT_DOUBLE_EQ(CommaStrToDouble("1,234,567.25"), 1234567.25);
    EXPECT_DOUBLE_EQ(CommaStrToDouble("-1,000"), -1000);
    EXPECT_DOUBLE_EQ(CommaStrToDouble("abc"), 0);
    EXPECT_DOUBLE_EQ(CommaStrToDouble("１５０，０００．２５"), 150000.25);
    EXPECT_DOUBLE_EQ(CommaStrToDouble("　１、２３４　"), 1234);
}

// A number typed with an exponent or a sign is shown as a plain decimal of
// its whole value: no exponent, no "+", no digit lost or made up.
TEST(NumberText, PlainNumberTexts)
{
    const struct {
        const char* pszTyped;
        bool bPlain;
        const char* pszShown;
    } cases[] = {
        {"1e5", false, "100000"},
        {".5e1", false, "5"},
        {"+5", true, "5"},
        {"-1.5e2", false, "-150"},
        {"-1.25e-1", false, "-0.125"},
        {"1.23456789e2", false, "123.456789"},
        {"1e-7", false, "0.0000001"},
        {"2.5E3", false, "2500"},
        {"-0e0", false, "0"},
        {"1234.5", true, "1234.5"},
        {"-1,234", true, "-1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainNumber(c.pszTyped), c.bPlain) << c.pszTyped;
        EXPECT_EQ(PlainNumberText(CommaStrToDouble(c.pszTyped)), c.pszShown) << c.pszTyped;
    }
    for (const char* psz : {"", "-", ".", "1.2.3", "1 2", "1e", "１２３あ"}) EXPECT_FALSE(IsPlainNumber(psz)) << psz;
}

// A value is shown as a field shows it on opening where that reads back as
// the value, else with all its digits.
TEST(NumberText, ExactNumberTexts)
{
    const std::pair<double, const char*> cases[] = {
        {1e-300, "1e-300"}, {5e-7, "5e-07"},      {-2.5e-7, "-2.5e-07"},      {1e5, "100000"},
        {0.125, "0.125"},   {-0.0, "0"},          {1.2345678, "1.2345678"}, {1.5e-6, "0.0000015"},
    };
    for (const auto& [dValue, pszShown] : cases) EXPECT_EQ(ExactNumberText(dValue), pszShown) << dValue;
}

TEST(NumberText, FullWidthDigitsAndDates)
{
    EXPECT_EQ(NumberToFullWidth(1005), "１００５");
    EXPECT_EQ(NumberToFullWidth(57), "５７");
    EXPECT_EQ(NumberToFullWidth(0), "０");
    EXPECT_EQ(FormatDateFullWidth(22, 4, 1), "２２年４月１日");
}

TEST(NumberText, SafeFileNames)
{
    const struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        {"a/b:c.prj", "a_b_c"},
        {"x.y.z", "x_y"},
        {"", ""},
        {".prj", ""},
        {"a\"b*c?d\\e|f", "a_b_c_d_e_f"},
        // The second byte of 表 and ソ is a backslash: the characters stay whole.
        {"表ソ計画.PRJ", "表ソ計画"},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeSafeFileName(c.pszIn), c.pszOut) << c.pszOut;
}

TEST(NumberText, KillFocusFormatting)
{
    const struct {
        const char* pszText;
        double dEmpty;
        const char* pszAll;
        const char* pszIfEmpty;
    } cases[] = {
        {"", 0, "0", "0"},
        {"", 1500, "1,500", "1,500"},
        {"1234567", 0, "1,234,567", "1234567"},
        {"1,2345", 0, "12,345", "1,2345"},
        {"１２３４", 0, "1,234", "１２３４"},
        {"1２3あ", 0, "123あ", "1２3あ"},
        {" 1,234 ", 0, "1,234", " 1,234 "},
        {"　１、２３４．５　", 0, "1,234.5", "　１、２３４．５　"},
        {"　", 7, "7", "7"},
    };
    for (const auto& c : cases) {
        QLineEdit all;
        QLineEdit ifEmpty;
        SetWindowText(&all, c.pszText);
        SetWindowText(&ifEmpty, c.pszText);
        FormatEditNumber(&all, c.dEmpty);
        FormatEditNumberIfEmpty(&ifEmpty, c.dEmpty);
        EXPECT_EQ(GetWindowText(&all), c.pszAll) << c.pszText;
        EXPECT_EQ(GetWindowText(&ifEmpty), c.pszIfEmpty) << c.pszText;
    }
    QLineEdit edit;
    SetWindowText(&edit, "1,234.5");
    EXPECT_EQ(GetWindowTextNoComma(&edit), "1,234.5");
    EXPECT_EQ(GetWindowText(&edit), "1234.5");
}

// The range check of a decimal shows the decimal prompt with its bounds as
// they are, and fails only while saving.
TEST(NumberText, RangeChecksOfTheValueExchange)
{
    ScriptedMessageBoxes boxes;
    CFormWidget form;
    const struct {
        double dValue;
        double dMin;
        double dMax;
        const char* pszPrompt;
    } cases[] = {
        {100.5, 0, 100, "0 から 100 までの数値を入力してください。"},
        {-0.1, 0.5, 99.9, "0.5 から 99.9 までの数値を入力してください。"},
        {50, 0, 100, nullptr},
        {100, 0, 100, nullptr},
    };
    for (const auto& c : cases) {
        boxes.m_texts.clear();
        CDataExchange save(&form, TRUE);
        DDV_DoubleRange(&save, c.dValue, c.dMin, c.dMax);
        EXPECT_EQ(save.m_bFailed, c.pszPrompt != nullptr) << c.dValue;
        if (c.pszPrompt) {
            ASSERT_EQ(boxes.m_texts.size(), 1u);
            EXPECT_EQ(boxes.m_texts[0], c.pszPrompt);
            EXPECT_EQ(boxes.m_types[0], MB_ICONEXCLAMATION);
        }
        CDataExchange load(&form, FALSE);
        DDV_DoubleRange(&load, c.dValue, c.dMin, c.dMax);
        EXPECT_FALSE(load.m_bFailed);
    }
    boxes.m_texts.clear();
    CDataExchange save(&form, TRUE);
    DDV_LongRange(&save, 51, 1, 50);
    EXPECT_TRUE(save.m_bFailed);
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(boxes.m_texts[0], "1 から 50 までの整数を入力してください。");
}
