// The settings profile: one INI file of code page 932 text. The user's copy
// lives in the per-user configuration folder; until it exists, the copy shipped
// in the program folder (if any) gives the values and is the starting point of
// the first write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

#include "app/shell/tavrinprofile.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/fileerror.h"
#include "platform/filestore.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"

namespace {

const char kIniName[] = "TavrinSysytemV8.ini";
// The temporary of earlier versions' profile saves, left where one failed.
const char kOldTempSuffix[] = ".tmp";
// The era of the defaults, and that of earlier versions' defaults.
const char kEraName[] = "令和";
const char kEraDiff[] = "2018";
const char kOldEraName[] = "平成";
constexpr int kOldEraDiff = 1988;

// Values are read whole into a buffer this large, then checked.
constexpr DWORD kReadBuffer = 4096;

bool Accepts(const CProfileEntry& entry, long nValue)
{
    if (!entry.anAllowed.empty())
        return std::find(entry.anAllowed.begin(), entry.anAllowed.end(), nValue) != entry.anAllowed.end();
    return nValue >= entry.nMin && nValue <= entry.nMax;
}

// The text's head that fits nBytes, a double-byte character never split.
CString CutText(const CString& text, int nBytes)
{
    int n = 0;
    while (n < text.GetLength()) {
        const int nChar = IsCP932LeadByte(text[n]) ? 2 : 1;
        if (n + nChar > nBytes) break;
        n += nChar;
    }
    return text.Left(std::min(n, text.GetLength()));
}

// Each member takes the text when its entry accepts it; false leaves it.
bool Store(const CProfileEntry& entry, const char* pszText, CString* pValue)
{
    const CString text(pszText);
    if (entry.nMin > entry.nMax) {
        *pValue = CutText(text, kMaxProfileTextBytes);
        return true;
    }
    if (text.GetLength() > entry.nMax) return false;
    *pValue = text;
    return true;
}

// The whole text as an integer (int or short, whose ranges the entries keep).
template <class Integer>
    requires std::is_integral_v<Integer>
bool Store(const CProfileEntry& entry, const char* pszText, Integer* pValue)
{
    char* pEnd = nullptr;
    errno = 0;
    const long nValue = std::strtol(pszText, &pEnd, 10);
    if (pEnd == pszText || *pEnd != '\0' || errno != 0 || !Accepts(entry, nValue)) return false;
    *pValue = Integer(nValue);
    return true;
}

// A finite number, taken as it will be written, within the entry's range.
bool Store(const CProfileEntry& entry, const char* pszText, double* pValue)
{
    char* pEnd = nullptr;
    double dValue = std::strtod(pszText, &pEnd);
    if (pEnd == pszText || *pEnd != '\0' || !std::isfinite(dValue)) return false;
    CString written;
    written.Format("%.6g", dValue);
    dValue = std::atof(written);
    if (dValue < entry.nMin || dValue >= entry.nMax) return false;
    *pValue = dValue;
    return true;
}

// Reads the entry's value; one it does not accept leaves its default.
bool ReadEntry(const CProfileEntry& entry, const CProfile& profile)
{
    char buf[kReadBuffer];
    profile.GetString(entry.pszSection, entry.strKey, entry.pszDefault, buf, kReadBuffer);
    auto store = [&entry](const char* pszText) {
        return std::visit([&](auto* pValue) { return Store(entry, pszText, pValue); }, entry.value);
    };
    if (store(buf)) return true;
    store(entry.pszDefault);
    return false;
}

CString EntryText(const CProfileEntry& entry)
{
    CString text;
    if (auto* p = std::get_if<CString*>(&entry.value)) text = **p;
    if (auto* p = std::get_if<int*>(&entry.value)) text.Format("%d", **p);
    if (auto* p = std::get_if<short*>(&entry.value)) text.Format("%d", **p);
    if (auto* p = std::get_if<double*>(&entry.value)) text.Format("%.6g", **p);
    return text;
}

// The keys whose values decide the rounding addend together.
bool DecidesTheAddend(const CProfileEntry& entry)
{
    return entry.strKey == "DecimalNum" || entry.strKey == "DecimalVal" || entry.strKey == "DecimalFlag";
}

// The folder of a file, ending in "/".
CString FolderOf(const CString& strPath)
{
    return strPath.Left(strPath.ReverseFind('/') + 1);
}

// The profile exists when its name does, even as a link that leads nowhere.
bool ProfileExists(const CString& strPath)
{
    struct stat st;
    return ::lstat(CFile::SystemFileName(strPath).c_str(), &st) == 0;
}

} // namespace

std::vector<CProfileEntry> CTavrinProfile::ProfileEntries()
{
    // A path longer than a value the profile keeps is refused, as cut it
    // would name another file.
    std::vector<CProfileEntry> entries = {
        {"Office", "OfficeName", "株式会社", &m_strOfficeName, 0, kOfficeNameBytes},
        {"Office", "TaxFileName", "Data/標準税率.tax", &m_strTaxFileName, 0, kMaxProfileTextBytes},
        {"Office", "DataFileName", "Data/TEST.prj", &m_strDataFileName, 0, kMaxProfileTextBytes},
        {"Office", "CalcYear", "50", &m_nCalcYear, 1, 50},
        {"Office", "YearFlag", "1", &m_nYearFlag, 0, 1},
        {"Office", "YearName", kEraName, &m_strYearName},
        {"Office", "YearDiff", kEraDiff, &m_nYearDiff, kMinYearDiff, kMaxYearDiff},
        {"Office", "YearChosen", "0", &m_nYearChosen, 0, 1},
        {"Printer", "PaperSize", "9", &m_nPaperSize, 0, -1, {DMPAPER_A4, DMPAPER_A4SMALL, DMPAPER_B4, DMPAPER_B4_ISO}},
        {"Printer", "ColorFlag", "0", &m_nColorFlag, 0, 1},
        {"Office", "DecimalNum", "0", &m_objDecimal.nDecimalNum, 0, 3},
        {"Office", "DecimalVal", "0.5", &m_objDecimal.dDecimalVal, 0, 1},
        {"Office", "DecimalFlag", "0", &m_objDecimal.nDecimalFlag, 0, 2},
        {"Office", "DecimalZero", "1", &m_objDecimal.nDecimalZero, 0, 1},
    };
    for (int i = 0; i < kIntvalCount; ++i) {
        CString key;
        key.Format("Intval-%d", i + 1);
        entries.push_back({"Extend", key, "0", &m_anIntval[i], INT_MIN, INT_MAX});
    }
    for (int i = 0; i < kStrvalCount; ++i) {
        CString key;
        key.Format("Strval-%d", i + 1);
        entries.push_back({"Extend", key, "", &m_astrStrval[i]});
    }
    return entries;
}

CString CTavrinProfile::ProgramIniPath() const
{
    return m_strProgramDir + kIniName;
}

CString CTavrinProfile::SettingsFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return FromQFileName(dir + QStringLiteral("/tavrin/"));
}

void CTavrinProfile::BuildIniPath()
{
    if (m_strIniPath.IsEmpty()) m_strIniPath = SettingsFolder() + kIniName;
}

int CTavrinProfile::LoadProfile()
{
    BuildIniPath();
    // A folder the system cannot be given by its name is not used in this
    // run: told once, by its name as given; the profile beside the program
    // gives the values.
    const BOOL bUsable = CFile::HasSystemName(m_strIniPath);
    if (bUsable) {
        RemoveIfStale(m_strIniPath + kOldTempSuffix);
    } else {
        AfxMessageBox(FileErrorMessage(kFileReadFailed, FolderOf(m_strIniPath), EILSEQ), MB_OK | MB_ICONSTOP);
        // Nor are the toolkit's own settings (its file dialog's state) kept
        // there: they go under a file, where no folder can be made or read.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
    const CString source = bUsable && ProfileExists(m_strIniPath) ? m_strIniPath : ProgramIniPath();
    int nError = 0;
    const FileRefusal eRefusal = m_profile.Load(source, &nError);
    // A profile that cannot be read leaves the defaults, told once.
    const BOOL bUnread = eRefusal != FileRefusal::none && eRefusal != FileRefusal::missing;
    if (bUnread) AfxMessageBox(RefusalMessage(eRefusal, source, nError), MB_OK | MB_ICONSTOP);
    // Either way it is never written over in this run.
    m_bProfileRefused = !bUsable || bUnread;
    ReadValues();
    return 1;
}

void CTavrinProfile::ReadValues()
{
    bool bDecimalsAccepted = true;
    for (const CProfileEntry& entry : ProfileEntries()) {
        const bool bAccepted = ReadEntry(entry, m_profile);
        if (DecidesTheAddend(entry)) bDecimalsAccepted = bDecimalsAccepted && bAccepted;
    }
    CheckDecimalPair(bDecimalsAccepted);
    m_recentFileList.ReadList(m_profile);
    // The era of earlier versions' defaults, never chosen by the user, becomes the current one.
    if (!m_nYearChosen && m_strYearName == kOldEraName && m_nYearDiff == kOldEraDiff) {
        m_strYearName = kEraName;
        m_nYearDiff = std::atoi(kEraDiff);
    }
}

// An addend that does not fit below the last decimal kept, or whose
// decimals or mode were refused, becomes the one the settings window stores.
void CTavrinProfile::CheckDecimalPair(bool bAccepted)
{
    tagSETDECIMAL& decimal = m_objDecimal;
    if (bAccepted && decimal.dDecimalVal < std::pow(10.0, -decimal.nDecimalNum)) return;
    decimal.dDecimalVal = DecimalValFor(decimal.nDecimalNum, decimal.nDecimalFlag, decimal.dDecimalVal);
}

int CTavrinProfile::SaveProfile()
{
    BuildIniPath();
    if (m_bProfileRefused) return 1;
    const bool bNew = !ProfileExists(m_strIniPath);
    if (bNew) QDir().mkpath(QFileInfo(ToQString(m_strIniPath)).absolutePath());
    for (const CProfileEntry& entry : ProfileEntries())
        m_profile.WriteString(entry.pszSection, entry.strKey, EntryText(entry));
    m_recentFileList.WriteList(m_profile);
    int nError = 0;
    const BOOL bSaved = m_profile.Save(m_strIniPath, &nError);
    if (bSaved && bNew) QFile(ToQString(m_strIniPath)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ReportProfileSave(bSaved, nError);
    return 1;
}

void CTavrinProfile::ReportProfileSave(BOOL bSaved, int nError)
{
    const int nLastError = std::exchange(m_nProfileSaveError, bSaved ? 0 : nError);
    if (bSaved || nError == nLastError) return;
    AfxMessageBox(FileErrorMessage(kFileWriteFailed, m_strIniPath, nError), MB_OK | MB_ICONSTOP);
}

double CTavrinProfile::DecimalValFor(int nDecimals, int nFlag, double dOld)
{
    CString text = "0.";
    for (int i = 0; i < nDecimals; ++i) text += '0';
    switch (nFlag) {
    case 0: return std::atof(text + "5");
    case 1: return 0.0;
    case 2: return std::atof(text + "9");
    default: return dOld;
    }
}
