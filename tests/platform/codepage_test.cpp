#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/utf8.h"

TEST(CodePage, RoundTripOfJapaneseText)
{
    // Kanji, hiragana, full-width and half-width kana, and the characters
    // where code page 932 and JIS Shift_JIS differ.
    const std::string utf8 = U8(u8"賃貸住宅 あいう アイウ ｱｲｳ ～ － ① ㎡ ￥ 表");
    CString cp = Utf8ToCP932(utf8);
    EXPECT_EQ(CP932ToUtf8(cp), utf8);
}

TEST(CodePage, LiteralsAreCodePage932Bytes)
{
    CString wave("～");
    ASSERT_EQ(wave.GetLength(), 2);
    EXPECT_EQ((unsigned char)wave[0], 0x81);
    EXPECT_EQ((unsigned char)wave[1], 0x60);
    CString sqm("㎡");
    EXPECT_EQ((unsigned char)sqm[0], 0x87);
    EXPECT_EQ((unsigned char)sqm[1], 0x75);
    CString minus("－");
    EXPECT_EQ((unsigned char)minus[0], 0x81);
    EXPECT_EQ((unsigned char)minus[1], 0x7C);
}

TEST(CodePage, LeadBytes)
{
    struct { unsigned char c; bool lead; } cases[] = {
        {0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
        {0xB1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false},
    };
    for (auto c : cases) EXPECT_EQ(IsCP932LeadByte(c.c), c.lead) << int(c.c);
}

// A file name with a character outside code page 932 keeps a byte no code
// page 932 text holds, one per character, so that it never names another
// file, and the character's code point, so that it is shown as given; text
// takes one '?' per character.
TEST(CodePage, FileNamesKeepTheCharactersWithoutACodePage932Form)
{
    const std::string utf8 = U8(u8"/tmp/Caf\u00e9 見積\U0001F600.prj");
    EXPECT_EQ(Utf8ToCP932FileName(utf8), CString("/tmp/Caf\3770000E9 見積\37701F600.prj"));
    EXPECT_EQ(Utf8ToCP932(utf8), CString("/tmp/Caf? 見積?.prj"));
    size_t nReplaced = 0;
    const CString name = Utf8ToCP932FileName(utf8);
    EXPECT_EQ(CP932ToUtf8(name, size_t(name.GetLength()), &nReplaced), utf8);
    EXPECT_EQ(nReplaced, 2u);
    const std::string japanese = U8(u8"/tmp/見積 ｱｲｳ 表.prj");
    EXPECT_EQ(CP932ToUtf8(Utf8ToCP932FileName(japanese)), japanese);
}

// Only the mark of a character without a code page 932 form comes back; any
// other byte 0xFF (\377) is a byte that does not convert. Bytes that are no
// UTF-8 character are marked as U+FFFD.
TEST(CodePage, OnlyTheMarkOfACharacterWithoutACodePage932FormComesBack)
{
    const struct {
        const char* pszCase;
        const char* pszCP932;
        const char8_t* pszUtf8;
    } cases[] = {
        {"the mark, lower-case digits", "a\3770000e9", u8"a\u00e9"},
        {"a character with a code page 932 form", "a\377000041", u8"a\uFFFD000041"},
        {"cut short", "a\37700E9", u8"a\uFFFD00E9"},
        {"no character", "a\37700D800", u8"a\uFFFD00D800"},
        {"beyond the last character", "a\377110000", u8"a\uFFFD110000"},
        {"a sign", "a\377+000E9", u8"a\uFFFD+000E9"},
        {"no digits", "a\377", u8"a\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(CP932ToUtf8(CString(c.pszCP932)), U8(c.pszUtf8)) << c.pszCase;
    EXPECT_EQ(Utf8ToCP932FileName("a\xC3\x28\xE9"), CString("a\37700FFFD(\37700FFFD"));
}
