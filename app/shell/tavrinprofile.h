// The settings the program keeps in its profile, and their load and save: a
// part of the application object that stands on the platform layer alone.
#pragma once

#include <variant>
#include <vector>

#include "app/shell/recentfilelist.h"
#include "platform/afxtypes.h"
#include "platform/cstring.h"
#include "platform/profile.h"
#include "result/calc/calcsettings.h"

// Paper codes of the result reports.
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A4SMALL = 10;
constexpr short DMPAPER_B4 = 12;
constexpr short DMPAPER_B4_ISO = 33;

// One key of the settings profile and the member it fills.
struct CProfileEntry {
    const char* pszSection;
    CString strKey;
    const char* pszDefault;
    std::variant<CString*, int*, short*, double*> value;
    // Accepted values of an integer: the range nMin..nMax, or the listed
    // codes; of a double: nMin <= value < nMax; of a text: at most nMax
    // bytes, or when nMin > nMax any text, cut to kMaxProfileTextBytes.
    int nMin = 0;
    int nMax = -1;
    std::vector<int> anAllowed = {};
};

class CTavrinProfile {
public:
    static constexpr int kIntvalCount = 20;
    static constexpr int kStrvalCount = 10;
    static constexpr int kOfficeNameBytes = 50;
    // Offsets from the Western year to the era year, within which every
    // year the program shows stays far from an int's limits.
    static constexpr int kMinYearDiff = -9999;
    static constexpr int kMaxYearDiff = 9999;

    int LoadProfile();
    int SaveProfile();
    CString GetTaxFileName() const { return m_strTaxFileName; }
    // The per-user settings folder, ending in "/", as a code page 932 file
    // name; one the system cannot be given (CFile::HasSystemName) is not used.
    static CString SettingsFolder();
    std::vector<CProfileEntry> ProfileEntries();
    // Rounding addend of nDecimals places and rounding mode nFlag; dOld for an unknown mode.
    static double DecimalValFor(int nDecimals, int nFlag, double dOld);

    CString m_strIniPath;
    CString m_strOfficeName;
    CString m_strTaxFileName;
    CString m_strDataFileName;
    int m_nCalcYear = 0;
    int m_nYearFlag = 0;
    CString m_strYearName;
    int m_nYearDiff = 0;
    // 1 once the user has confirmed an era in the settings dialogs.
    int m_nYearChosen = 0;
    short m_nPaperSize = DMPAPER_B4;
    int m_nColorFlag = 0;
    tagSETDECIMAL m_objDecimal = {};
    int m_anIntval[kIntvalCount] = {};
    CString m_astrStrval[kStrvalCount];
    CRecentFileList m_recentFileList;
    // The profile as read at the start, and as written at each settings save.
    CProfile m_profile;
    // TRUE when the profile could not be read, or its folder cannot be used:
    // it is then never written.
    BOOL m_bProfileRefused = FALSE;
    // The error of the last failed settings save, told once.
    int m_nProfileSaveError = 0;
    // The program folder, where a profile shipped with the program lies.
    CString m_strProgramDir;

private:
    void BuildIniPath();
    CString ProgramIniPath() const;
    // The values of m_profile into the members, each checked.
    void ReadValues();
    // The rounding addend that belongs to the decimals and the mode.
    void CheckDecimalPair(bool bAccepted);
    // The error of a failed save, told unless it was the last one told.
    void ReportProfileSave(BOOL bSaved, int nError);
};
