// INI profiles with the system's semantics: sections and keys match without
// regard to case, writing keeps the order of keys and unknown sections.
// A profile reads as it will be written: a repeated section goes on with the
// first of its name, the first of a repeated key gives the value and a write
// leaves the key once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/afxtypes.h"
#include "platform/cstring.h"
#include "platform/readfile.h"

// A profile larger than this is neither read nor written.
constexpr long long kMaxProfileBytes = 1LL << 20;
// The bytes of a value that the program keeps (the buffer of earlier versions).
constexpr int kMaxProfileTextBytes = 498;

// A profile held in memory: read once, changed key by key, written whole.
class CProfile {
public:
    // Reads the file (code page 932 name); a refusal leaves the profile empty
    // and the system's error code in *pnError.
    FileRefusal Load(const CString& strPath, int* pnError = nullptr);
    void Parse(std::string_view text);
    std::string Text() const;
    // Writes the whole profile through the safe save; one that would be
    // larger than it may be read is refused with EFBIG.
    BOOL Save(const CString& strPath, int* pnError = nullptr) const;

    // Copies the value (or the default) into pBuf, truncated to nSize - 1
    // bytes; returns the number of bytes copied. A null key lists the
    // section's keys.
    DWORD GetString(const char* pszSection, const char* pszKey, const char* pszDefault, char* pBuf,
                    DWORD nSize) const;
    // A null key removes the section, a null value removes the key. A value
    // with blanks at its ends or quotes around it is written in quotes, so
    // that it reads back as it was.
    void WriteString(const char* pszSection, const char* pszKey, const char* pszValue);

private:
    struct Line {
        std::string text;    // the line as read, for comments and blanks
        std::string key;     // empty for non key lines
        std::string value;
    };
    struct Section {
        std::string name;    // empty for lines before the first section
        std::vector<Line> lines;
    };
    const Section* Find(const char* pszSection) const;

    std::vector<Section> m_sections = std::vector<Section>(1);
};

// The same on a file, read again at each call.
DWORD GetPrivateProfileString(const char* pszSection, const char* pszKey, const char* pszDefault,
                              char* pBuf, DWORD nSize, const char* pszFileName);
// The value's leading decimal number, or nDefault when the key is missing.
UINT GetPrivateProfileInt(const char* pszSection, const char* pszKey, int nDefault, const char* pszFileName);
// A file that is not read is not written over either.
BOOL WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszFileName);
