/*
 * Keeps an INI profile in memory as sections of raw lines, each key line also split into key and
 * value, so a write rewrites only the lines it touches and Text returns every other line, comment
 * and blank as read, with CRLF endings. Load hands the bounded file bytes to Parse, and Save
 * writes Text through the safe save; the free functions load, query or change, and save on each
 * call.
 */
#include "platform/profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/filestore.h"

namespace {

std::string_view Trim(std::string_view s)
{
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsQuoted(std::string_view value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// Names are compared with ASCII letters in lower case and the two bytes of a
// double-byte character as they are.
char FoldedChar(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// A lead byte's trail byte is skipped, not folded, as it may fall in 'A' to 'Z'; this matches the
// comparison SameName makes.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (size_t i = 0; i < folded.size(); ++i) {
        if (IsCP932LeadByte(folded[i]))
            ++i;
        else
            folded[i] = FoldedChar(folded[i]);
    }
    return folded;
}

bool SameName(const std::string& a, const char* b)
{
    // Equal lengths are checked first, so b is never read past its end.
    if (!b || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (IsCP932LeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (FoldedChar(a[i]) != FoldedChar(b[i])) {
            return false;
        }
    }
    return true;
}

// The value as written: quoted where reading it back would otherwise take
// off the blanks at its ends or the quotes around it.
std::string Stored(const std::string& value)
{
    const bool bBlankEnd = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    // Parse trims and takes off one pair of matching quotes, so ' a' goes out as " a" and reads
    // back with its blank.
    return bBlankEnd || IsQuoted(value) ? '"' + value + '"' : value;
}

DWORD CopyOut(std::string_view value, char* pBuf, DWORD nSize)
{
    // A longer value is cut to nSize - 1 bytes: 'hello' with nSize 4 gives 'hel' and returns 3.
    if (!pBuf || nSize == 0) return 0;
    DWORD n = std::min<DWORD>(DWORD(value.size()), nSize - 1);
    value.copy(pBuf, n);
    pBuf[n] = '\0';
    return n;
}

// The free functions name files as the system does.
CString ProfilePath(const char* pszFileName)
{
    return Utf8ToCP932(pszFileName);
}

} // namespace

FileRefusal CProfile::Load(const CString& strPath, int* pnError)
{
    std::vector<BYTE> bytes;
    PrepareRead(strPath);
    const FileRefusal eRefusal = LoadFileBytes(strPath, kMaxProfileBytes, bytes, pnError);
    // Parse runs even after a refusal, so whatever bytes came back replace the earlier contents.
    Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return eRefusal;
}

void CProfile::Parse(std::string_view text)
{
    m_sections.assign(1, Section{});
    // The sections by their folded names: a repeated section goes on with
    // the first of its name, as the profile is written.
    std::unordered_map<std::string, size_t> index;
    size_t nCurrent = 0;
    for (size_t nStart = 0; nStart < text.size();) {
        // A last line without a newline is still read; 'a\n\n' gives the lines 'a' and ''.
        const size_t nEnd = std::min(text.find('\n', nStart), text.size());
        std::string_view line = text.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view t = Trim(line);
        if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
            // Text after the first ']' is dropped, since Text writes the header again from the
            // name alone.
            const std::string_view name = Trim(t.substr(1, t.find(']') - 1));
            // Keyed by the folded name, so a later [MAIN] adds its lines to an earlier [Main], and
            // a save writes them merged under the first spelling.
            const auto [it, bNew] = index.try_emplace(Folded(name), m_sections.size());
            if (bNew) m_sections.push_back({std::string(name), {}});
            nCurrent = it->second;
            continue;
        }
        Line l{std::string(line), {}, {}};
        const size_t eq = t.find('=');
        // A blank line, a ';' line or one without '=' keeps an empty key and is only carried
        // through, as is '=x', whose key trims to nothing.
        if (!t.empty() && t[0] != ';' && eq != std::string_view::npos) {
            l.key = Trim(t.substr(0, eq));
            std::string_view value = Trim(t.substr(eq + 1));
            if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
            l.value = value;
        }
        m_sections[nCurrent].lines.push_back(std::move(l));
    }
}

std::string CProfile::Text() const
{
    size_t nSize = 0;
    for (const Section& s : m_sections) {
        nSize += s.name.size() + 4;
        for (const Line& l : s.lines) nSize += l.text.size() + 2;
    }
    std::string out;
    out.reserve(nSize);
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (i > 0) out += '[' + m_sections[i].name + "]\r\n";
        for (const Line& l : m_sections[i].lines) out += l.text + "\r\n";
    }
    return out;
}

BOOL CProfile::Save(const CString& strPath, int* pnError) const
{
    const std::string text = Text();
    // The same bound Load reads with, so a saved profile is never too large to load.
    if ((long long)text.size() > kMaxProfileBytes) {
        if (pnError) *pnError = EFBIG;
        return FALSE;
    }
    return SaveFileSafely(strPath, [&text](CFile& file) { file.Write(text.data(), UINT(text.size())); }, pnError);
}

const CProfile::Section* CProfile::Find(const char* pszSection) const
{
    for (const Section& s : m_sections)
        if (!s.name.empty() && SameName(s.name, pszSection)) return &s;
    return nullptr;
}

DWORD CProfile::GetString(const char* pszSection, const char* pszKey, const char* pszDefault, char* pBuf,
                          DWORD nSize) const
{
    const Section* s = Find(pszSection);
    if (s && !pszKey) {
        // Key names, each followed by a zero byte, then a final zero.
        std::string list;
        for (const Line& l : s->lines)
            if (!l.key.empty()) list += l.key + '\0';
        if (!pBuf || nSize < 2) return 0;
        // Two closing zeros need room: keys 'a' and 'bc' (list 'a\0bc\0') with nSize 5 give 'a\0b'
        // and two zeros, returning 3.
        DWORD n = std::min<DWORD>(DWORD(list.size()), nSize - 2);
        std::memcpy(pBuf, list.data(), n);
        pBuf[n] = '\0';
        pBuf[n + 1] = '\0';
        return n;
    }
    if (s)
        for (const Line& l : s->lines)
            if (!l.key.empty() && SameName(l.key, pszKey)) return CopyOut(l.value, pBuf, nSize);
    // A missing section or key gives the default, trimmed.
    return CopyOut(Trim(pszDefault ? pszDefault : ""), pBuf, nSize);
}

void CProfile::WriteString(const char* pszSection, const char* pszKey, const char* pszValue)
{
    if (!pszSection) return;
    auto s = std::find_if(m_sections.begin(), m_sections.end(),
                          [&](const Section& x) { return !x.name.empty() && SameName(x.name, pszSection); });
    if (!pszKey) {
        // Parse merges repeated sections and a section is added only when none matches, so this is
        // the only one of its name.
        if (s != m_sections.end()) m_sections.erase(s);
        return;
    }
    if (s == m_sections.end()) {
        if (!pszValue) return;
        m_sections.push_back({pszSection, {}});
        s = m_sections.end() - 1;
    }
    // The key is left once at most: its first line takes the value, the
    // others go.
    std::vector<Line>& lines = s->lines;
    auto isKey = [&](const Line& l) { return !l.key.empty() && SameName(l.key, pszKey); };
    auto it = std::find_if(lines.begin(), lines.end(), isKey);
    // Erasing only after the first match keeps it valid for the update below; with a null value
    // the first goes too.
    if (it != lines.end()) lines.erase(std::remove_if(it + (pszValue ? 1 : 0), lines.end(), isKey), lines.end());
    if (!pszValue) return;
    if (it != lines.end()) {
        *it = Line{it->key + "=" + Stored(pszValue), it->key, pszValue};
    } else {
        // After the section's last key, before trailing blank lines.
        auto pos = lines.end();
        while (pos != lines.begin() && Trim((pos - 1)->text).empty()) --pos;
        // Stepping back over trailing blank lines keeps the blank line before the next header
        // after the new key.
        lines.insert(pos, Line{std::string(pszKey) + "=" + Stored(pszValue), pszKey, pszValue});
    }
}

DWORD GetPrivateProfileString(const char* pszSection, const char* pszKey, const char* pszDefault,
                              char* pBuf, DWORD nSize, const char* pszFileName)
{
    CProfile profile;
    if (pszFileName) profile.Load(ProfilePath(pszFileName));
    return profile.GetString(pszSection, pszKey, pszDefault, pBuf, nSize);
}

UINT GetPrivateProfileInt(const char* pszSection, const char* pszKey, int nDefault, const char* pszFileName)
{
    char buf[64];
    const char kMissing[] = "\x01";
    GetPrivateProfileString(pszSection, pszKey, kMissing, buf, sizeof buf, pszFileName);
    if (std::strcmp(buf, kMissing) == 0) return UINT(nDefault);
    // strtol takes the leading digits, so '12abc' gives 12 and a value with no number gives 0, not
    // nDefault.
    return UINT(std::strtol(buf, nullptr, 10));
}

BOOL WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszFileName)
{
    if (!pszSection || !pszFileName) return FALSE;
    CProfile profile;
    const FileRefusal eRefusal = profile.Load(ProfilePath(pszFileName));
    // A locked, unreadable or too large profile is not replaced by one holding only this change; a
    // missing file starts empty and is created.
    if (eRefusal != FileRefusal::none && eRefusal != FileRefusal::missing) return FALSE;
    profile.WriteString(pszSection, pszKey, pszValue);
    return profile.Save(ProfilePath(pszFileName));
}
