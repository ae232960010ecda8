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
#include <system_error>
#include <utility>
#include <vector>

#include "platform/readfile.h"

namespace {

// A note holds one path.
constexpr long long kMaxNoteBytes = 64 * 1024;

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
    std::string strNote;
    try {
        strNote = JournalFolder() + "/" + std::to_string(::getpid()) + "-" + std::to_string(nNext++);
    } catch (const std::bad_alloc&) {
        return;
    }
    std::FILE* f = std::fopen(strNote.c_str(), "wbx");
    if (!f) return;
    const bool bWritten = std::fwrite(strTemp.data(), 1, strTemp.size(), f) == strTemp.size();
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
        if (ReadWholeFile(strNote, kMaxNoteBytes, bytes) == FileRefusal::none)
            RemoveUnlocked(std::string(bytes.begin(), bytes.end()));
        std::remove(strNote.c_str());
    }
}
