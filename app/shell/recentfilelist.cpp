/*
 * Keeps the recent paths in memory, newest first and capped at kSize. Add, Remove and MenuText
 * work on that list. ReadList replaces it from the profile, and WriteList writes it back to the
 * profile.
 */
#include "app/shell/recentfilelist.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/profile.h"
#include "platform/qtstring.h"

namespace {

const char kSection[] = "Recent File List";
// Entries are read whole into a buffer this large, then checked: a path
// longer than the profile keeps is left out, as cut it would name another file.
constexpr DWORD kReadBuffer = 4096;

// Index 0 maps to key "File1".
CString EntryKey(int nIndex)
{
    CString key;
    key.Format("File%d", nIndex + 1);
    return key;
}

bool SameFile(const CString& strA, const CString& strB)
{
    // Comparing absolute paths makes a relative and an absolute spelling of one file match.
    return QFileInfo(ToQString(strA)).absoluteFilePath() == QFileInfo(ToQString(strB)).absoluteFilePath();
}

} // namespace

void CRecentFileList::Add(const CString& strPath)
{
    // Every earlier entry for the file is removed, so it never appears twice.
    std::erase_if(m_arrNames, [&](const CString& name) { return SameFile(name, strPath); });
    m_arrNames.insert(m_arrNames.begin(), strPath);
    if (m_arrNames.size() > size_t(kSize)) m_arrNames.resize(kSize);
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSize()) m_arrNames.erase(m_arrNames.begin() + nIndex);
}

QString CRecentFileList::MenuText(int nIndex) const
{
    QString path = ToQString(m_arrNames[size_t(nIndex)]);
    // Doubling '&' keeps it literal in the menu: entry 0 "A&B" gives "&1 A&&B".
    return QStringLiteral("&%1 ").arg(nIndex + 1) + path.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void CRecentFileList::ReadList(const CProfile& profile)
{
    m_arrNames.clear();
    for (int i = 0; i < kSize; ++i) {
        char buf[kReadBuffer];
        profile.GetString(kSection, EntryKey(i), "", buf, kReadBuffer);
        const CString name(buf);
        // An empty read means the key is absent.
        if (!name.IsEmpty() && name.GetLength() <= kMaxProfileTextBytes) m_arrNames.push_back(name);
    }
}

void CRecentFileList::WriteList(CProfile& profile) const
{
    profile.WriteString(kSection, nullptr, nullptr);
    int nKey = 0;
    // nKey advances only on written entries, so a skipped path leaves no gap in the numbering.
    for (const CString& name : m_arrNames)
        if (name.Find('\n') < 0) profile.WriteString(kSection, EntryKey(nKey++), name);
}
