// libFuzzer target of the settings profile: any bytes as the profile file
// are loaded as at the program's start (the file read, each value checked,
// the recent-file list), saved, and loaded again as at the next start. The
// two starts must have the same settings: the save writes what was read, and
// a save that is refused leaves the file as it was read.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell/tavrinprofile.h"
#include "platform/msgbox.h"
#include "tests/support/fuzzfolder.h"

namespace {

// A folder of this process's own, with a slash after it.
const std::string& Folder()
{
    static const std::string folder = FuzzFolder("profile_fuzz") + "/";
    return folder;
}

// The program at its start, its profile in that folder.
class CStart : public CTavrinProfile {
public:
    CStart()
    {
        m_strIniPath = CString(Folder() + "TavrinSysytemV8.ini");
        m_strProgramDir = CString(Folder() + "program/");
        LoadProfile();
    }

    // Every setting, numbers in full, then the recent files.
    std::vector<std::string> Settings()
    {
        std::vector<std::string> settings;
        for (const CProfileEntry& entry : ProfileEntries()) {
            CString text;
            if (auto* p = std::get_if<CString*>(&entry.value)) text = **p;
            if (auto* p = std::get_if<int*>(&entry.value)) text.Format("%d", **p);
            if (auto* p = std::get_if<short*>(&entry.value)) text.Format("%d", **p);
            if (auto* p = std::get_if<double*>(&entry.value)) text.Format("%a", **p);
            settings.push_back(entry.strKey.str() + "=" + text.str());
        }
        for (int i = 0; i < m_recentFileList.GetSize(); ++i) settings.push_back(m_recentFileList[i].str());
        return settings;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    std::FILE* f = std::fopen((Folder() + "TavrinSysytemV8.ini").c_str(), "wb");
    if (!f) return 0;
    std::fwrite(pData, 1, nSize, f);
    std::fclose(f);
    CStart first;
    const std::vector<std::string> settings = first.Settings();
    first.SaveProfile();
    if (CStart().Settings() != settings) abort();
    return 0;
}
