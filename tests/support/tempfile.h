// Files of a test process: paths of its own and whole-file reads and writes.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A folder of this process's own under the system's temporary folder, made
// on first use and removed with everything in it when the process ends: test
// processes and checkouts run side by side.
inline const std::filesystem::path& ProcessTempFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "tav-test-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) throw std::filesystem::filesystem_error(
                "mkdtemp", pattern, std::error_code(errno, std::generic_category()));
            path = pattern;
        }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder;
    return folder.path;
}

// The first temporary folder every user may pass through, for files another
// user must reach: the system's own (TMPDIR) may be private to this user.
inline std::filesystem::path ReachableTempRoot()
{
    const auto searchable = [](std::filesystem::path path) {
        for (;; path = path.parent_path()) {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
            if (path == path.root_path()) return true;
        }
    };
    for (const char* pszRoot : {"/tmp", "/var/tmp", "/dev/shm"})
        if (searchable(pszRoot)) return pszRoot;
    return std::filesystem::temp_directory_path();
}

// A fresh folder of the test's own there, of the given mode, removed with
// everything in it.
class CReachableFolder {
public:
    explicit CReachableFolder(mode_t mode = 0700)
    {
        std::string pattern = (ReachableTempRoot() / "tav-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr || ::chmod(pattern.c_str(), mode) != 0)
            throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                                    std::error_code(errno, std::generic_category()));
        m_path = pattern;
    }
    ~CReachableFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    CReachableFolder(const CReachableFolder&) = delete;
    CReachableFolder& operator=(const CReachableFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A path in this process's own temporary folder.
inline std::string TempPath(const char* pszName)
{
    return (ProcessTempFolder() / pszName).string();
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
