// libFuzzer target of the settings profile: any bytes as the profile file
// must read as some sections and keys, give the recent-file list at most its
// four entries, and take a write, never touching memory they do not own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/shell/recentfilelist.h"
#include "platform/profile.h"

namespace {

// The key lists of the sections the program reads, and a value of each key.
void ReadEverything(const char* pszPath)
{
    static const char* const kSections[] = {"Office", "Printer", "Extend", "Recent File List"};
    for (const char* pszSection : kSections) {
        char keys[4096];
        GetPrivateProfileString(pszSection, nullptr, "", keys, sizeof keys, pszPath);
        for (const char* pszKey = keys; *pszKey; pszKey += std::string(pszKey).size() + 1) {
            char value[499];
            GetPrivateProfileString(pszSection, pszKey, "", value, sizeof value, pszPath);
            GetPrivateProfileInt(pszSection, pszKey, 0, pszPath);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    static const std::string path = "/dev/shm/tav_fuzz_" + std::to_string(::getpid()) + ".ini";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(pData, 1, nSize, f);
    std::fclose(f);
    ReadEverything(path.c_str());
    CProfile profile;
    profile.Load(path.c_str());
    CRecentFileList list;
    list.ReadList(profile);
    if (list.GetSize() > CRecentFileList::kSize) __builtin_trap();
    for (int i = 0; i < list.GetSize(); ++i) list.MenuText(i);
    list.Add("C:\\Data\\新しい.prj");
    list.WriteList(profile);
    profile.Save(path.c_str());
    WritePrivateProfileString("Office", "CalcYear", "50", path.c_str());
    ReadEverything(path.c_str());
    return 0;
}
