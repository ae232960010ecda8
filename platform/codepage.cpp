#include "platform/codepage.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iconv.h>
#include <memory>
#include <string_view>
#include <type_traits>

namespace {

// Appends what stands for the input at p that cannot be converted (nLeft
// bytes remain) and returns how many bytes of the input it stands for.
using Replacer = size_t (*)(std::string& out, const char* p, size_t nLeft);

// Converts with iconv, replacing each part that cannot be converted;
// *pnReplaced counts the replacements.
std::string Convert(const char* pszTo, const char* pszFrom, const char* pch, size_t n, Replacer replace,
                    size_t* pnReplaced = nullptr)
{
    if (pnReplaced) *pnReplaced = 0;
    std::string out;
    iconv_t cd = iconv_open(pszTo, pszFrom);
    if (cd == iconv_t(-1)) return std::string(pch, n);
    // Closed on every way out, a failed allocation included.
    std::unique_ptr<std::remove_pointer_t<iconv_t>, int (*)(iconv_t)> closer(cd, &iconv_close);
    char* in = const_cast<char*>(pch);
    size_t inLeft = n;
    char buf[256];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        if (r == size_t(-1) && errno != E2BIG) {
            const size_t nSkipped = replace(out, in, inLeft);
            if (pnReplaced) ++*pnReplaced;
            in += nSkipped;
            inLeft -= nSkipped;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

constexpr char32_t kNoCharacter = 0xFFFD;
const char kNoCharacterUtf8[] = "\xEF\xBF\xBD";

// A file name's character without a code page 932 form: the byte 0xFF, which
// no code page 932 text holds, and the character's code point in hex digits.
constexpr char kForeignMark = '\xFF';
constexpr size_t kForeignDigits = 6;
constexpr size_t kForeignLength = 1 + kForeignDigits;

// UTF-8 of a code point.
std::string EncodeUtf8(char32_t c)
{
    static constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int nTrail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    std::string utf8(1, char(kLead[nTrail] | (c >> (6 * nTrail))));
    for (int i = nTrail - 1; i >= 0; --i) utf8 += char(0x80 | ((c >> (6 * i)) & 0x3F));
    return utf8;
}

bool IsCharacter(char32_t c)
{
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The length of the UTF-8 sequence at p: its first byte and the continuation bytes after it.
size_t SequenceLength(const char* p, size_t nLeft)
{
    size_t n = 1;
    while (n < nLeft && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The code point of a UTF-8 sequence of several bytes; U+FFFD for bytes that are no character.
char32_t DecodeUtf8(std::string_view seq)
{
    const size_t nTrail = seq.size() - 1;
    if (nTrail < 1 || nTrail > 3) return kNoCharacter;
    char32_t c = static_cast<unsigned char>(seq[0]) & (0x3F >> nTrail);
    for (const char ch : seq.substr(1)) c = (c << 6) | (static_cast<unsigned char>(ch) & 0x3F);
    return IsCharacter(c) && EncodeUtf8(c) == seq ? c : kNoCharacter;
}

size_t ReplaceWithQuestionMark(std::string& out, const char* p, size_t nLeft)
{
    out += '?';
    return SequenceLength(p, nLeft);
}

size_t MarkForeignCharacter(std::string& out, const char* p, size_t nLeft)
{
    const size_t n = SequenceLength(p, nLeft);
    char digits[kForeignDigits + 1];
    std::snprintf(digits, sizeof digits, "%06X", unsigned(DecodeUtf8(std::string_view(p, n))));
    out += kForeignMark;
    out += digits;
    return n;
}

bool HasCP932Form(const std::string& utf8)
{
    size_t nReplaced = 0;
    Convert("CP932", "UTF-8", utf8.data(), utf8.size(), ReplaceWithQuestionMark, &nReplaced);
    return nReplaced == 0;
}

// The UTF-8 of the character a file name marks at p as one without a code
// page 932 form; empty when p holds no such mark.
std::string ForeignCharacter(const char* p, size_t nLeft)
{
    if (*p != kForeignMark || nLeft < kForeignLength) return std::string();
    const char* pDigits = p + 1;
    unsigned nCode = 0;
    const auto [pEnd, ec] = std::from_chars(pDigits, pDigits + kForeignDigits, nCode, 16);
    if (ec != std::errc() || pEnd != pDigits + kForeignDigits || !IsCharacter(nCode)) return std::string();
    std::string utf8 = EncodeUtf8(nCode);
    return HasCP932Form(utf8) ? std::string() : utf8;
}

// A marked character comes back as the file name had it; any other byte
// that does not convert is U+FFFD.
size_t RestoreForeignCharacter(std::string& out, const char* p, size_t nLeft)
{
    const std::string utf8 = ForeignCharacter(p, nLeft);
    out += utf8.empty() ? kNoCharacterUtf8 : utf8;
    return utf8.empty() ? 1 : kForeignLength;
}

} // namespace

std::string CP932ToUtf8(const char* pch, size_t nLength, size_t* pnReplaced)
{
    return Convert("UTF-8", "CP932", pch, nLength, RestoreForeignCharacter, pnReplaced);
}

std::string CP932ToUtf8(const CString& str)
{
    return CP932ToUtf8(str, size_t(str.GetLength()));
}

CString Utf8ToCP932(const std::string& utf8)
{
    return CString(Convert("CP932", "UTF-8", utf8.data(), utf8.size(), ReplaceWithQuestionMark));
}

CString Utf8ToCP932FileName(const std::string& utf8)
{
    return CString(Convert("CP932", "UTF-8", utf8.data(), utf8.size(), MarkForeignCharacter));
}
