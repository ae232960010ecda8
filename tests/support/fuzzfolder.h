// The folder of a fuzz target's files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A folder of this process's own, made on first use under $TMPDIR when it is
// set, else in memory (/dev/shm), where the saves' syncs cost nothing, else
// under /tmp; named after pszTarget, and removed with everything in it when
// the process ends (libFuzzer ends with exit). A process that crashes leaves
// it: .ci/run gives its fuzz processes a TMPDIR that it removes.
inline const std::string& FuzzFolder(const char* pszTarget)
{
    struct Folder {
        std::string path;
        explicit Folder(const char* pszTarget)
        {
            const char* pszTemp = ::getenv("TMPDIR");
            for (std::string base : {pszTemp ? pszTemp : "", "/dev/shm", "/tmp"}) {
                std::string pattern = base + "/tav_" + pszTarget + ".XXXXXX";
                if (!base.empty() && ::mkdtemp(pattern.data())) {
                    path = pattern;
                    return;
                }
            }
            __builtin_trap();
        }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder(pszTarget);
    return folder.path;
}
