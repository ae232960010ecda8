// Code page 932 text at the boundary to UTF-8 (Qt, terminals, tests).
#pragma once

#include <string>

#include "platform/cstring.h"

// True for a code page 932 lead byte (0x81-0x9F, 0xE0-0xFC).
inline bool IsCP932LeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Conversions through iconv's "CP932"; bytes that do not convert become
// U+FFFD, characters without a code page 932 form '?'. *pnReplaced counts
// the replacements; a character a file name marks (below) is counted too,
// but comes back as it was.
std::string CP932ToUtf8(const char* pch, size_t nLength, size_t* pnReplaced = nullptr);
std::string CP932ToUtf8(const CString& str);
CString Utf8ToCP932(const std::string& utf8);
// A file name from the system or the toolkit: a character without a code
// page 932 form becomes the byte 0xFF, which no code page 932 name holds, and
// the character's code point in six hex digits, so that the name is refused
// as one the system cannot take, never taken for the name of another file
// (as '?' would be), and is shown as it was given.
CString Utf8ToCP932FileName(const std::string& utf8);
