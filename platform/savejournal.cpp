#include "platform/savejournal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/readfile.h"

namespace {

// A note holds one path.
constexpr long long kMaxNoteBytes = 64 * 1024;
// The temporaries of the program's saves, each beside the file it becomes:
// "<file>.~tav" of a saved file, "<file>.part" of a printed PDF.
constexpr std::string_view kTemporarySuffixes[] = {".~tav", ".part"};

std::string& JournalFolder()
{
    static std::string folder;
    return folder;
}

// Notes are named "<process id>-<number>"; one of this process's id was left
// by an earlier process, as this one has saved nothing yet.
bool IsRunning(const std::string& strNoteName)
{
    const long nPid = std::strtol(strNoteName.c_str(), nullptr, 10);
    if (nPid <= 0 || nPid == long(::getpid())) return false;
    return ::kill(pid_t(nPid), 0) == 0 || errno == EPERM;
}

// An absolute path whose file name is another file's name and the suffix
// of the program's temporaries; a note naming anything else is no note of ours.
bool IsOwnTemporary(const std::string& strPath)
{
    if (strPath.find('\0') != std::string::npos) return false;
    const std::filesystem::path path(strPath);
    if (!path.is_absolute()) return false;
    const std::string name = path.filename().string();
    for (const std::string_view suffix : kTemporarySuffixes) {
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        const std::string_view file = std::string_view(name).substr(0, name.size() - suffix.size());
        return file != "." && file != "..";
    }
    return false;
}

// Removes a plain file nobody holds locked.
void RemoveUnlocked(const std::string& strTemp)
{
    struct stat st;
    if (::lstat(strTemp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const int fd = ::open(strTemp.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(strTemp.c_str());
    ::close(fd);
}

} // namespace

void SetSaveJournalFolder(const std::string& strFolder)
{
    std::error_code error;
    std::filesystem::create_directories(strFolder, error);
    JournalFolder() = strFolder;
}

CSaveJournalEntry::CSaveJournalEntry(const std::string& strTemp)
{
    if (JournalFolder().empty()) return;
    static std::atomic<int> nNext{0};
    // Without memory for the note's name the save goes on unnoted.
    // A relative name would mean another file to the next start.
    std::string strNote, strPath;
    std::error_code error;
    try {
        strNote = JournalFolder() + "/" + std::to_string(::getpid()) + "-" + std::to_string(nNext++);
        strPath = std::filesystem::absolute(strTemp, error).string();
    } catch (const std::bad_alloc&) {
        return;
    }
    if (error) return;
    std::FILE* f = std::fopen(strNote.c_str(), "wbx");
    if (!f) return;
    const bool bWritten = std::fwrite(strPath.data(), 1, strPath.size(), f) == strPath.size();
    if (std::fclose(f) == 0 && bWritten) m_strNote = std::move(strNote);
    else std::remove(strNote.c_str());
}

CSaveJournalEntry::~CSaveJournalEntry()
{
    if (!m_strNote.empty()) std::remove(m_strNote.c_str());
}

void RemoveStaleTemporaries()
{
    if (JournalFolder().empty()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(JournalFolder(), error)) {
        const std::string strNote = entry.path().string();
        if (IsRunning(entry.path().filename().string())) continue;
        std::vector<BYTE> bytes;
        if (ReadWholeFile(strNote, kMaxNoteBytes, bytes) != FileRefusal::none) bytes.clear();
        const std::string strTemp(bytes.begin(), bytes.end());
        if (IsOwnTemporary(strTemp)) RemoveUnlocked(strTemp);
        std::remove(strNote.c_str());
    }
}
