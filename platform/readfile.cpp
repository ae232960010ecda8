/*
 * Decides whether a path may be read, and reads it whole. A stat-based check sorts the target into
 * missing, unreadable, a folder, a special file, too large, or none. ReadWholeFile repeats that
 * check on the opened descriptor and reads under a shared lock. Each refusal maps to an errno
 * value through ErrorOf, and both the *pnError out-parameter and the message shown to the user use
 * it, so the user sees the same code the caller gets.
 */
#include "platform/readfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/fileerror.h"
#include "platform/msgbox.h"

namespace {

// Folders are told apart from other non-regular files so the message can name them. The size test
// is strict, so a file of exactly nMaxBytes passes.
FileRefusal RefusalOfStatus(const struct stat& st, long long nMaxBytes)
{
    if (S_ISDIR(st.st_mode)) return FileRefusal::folder;
    if (!S_ISREG(st.st_mode)) return FileRefusal::special;
    return st.st_size > nMaxBytes ? FileRefusal::tooLarge : FileRefusal::none;
}

FileRefusal RefusalOfError(int nError)
{
    // ENOENT and ENOTDIR both mean part of the path does not exist; for example, "a/b" where a is
    // a plain file gives ENOTDIR.
    return nError == ENOENT || nError == ENOTDIR ? FileRefusal::missing : FileRefusal::unreadable;
}

// Closes the descriptor when it goes.
struct CDescriptor {
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int m_fd;
};

// The error code a refusal stands for; a missing or unreadable file keeps
// the system's own.
int ErrorOf(FileRefusal eRefusal, int nError)
{
    switch (eRefusal) {
    // When the recorded errno is 0, a default code is used, so a refusal never reports 0 as its
    // error.
    case FileRefusal::missing: return nError ? nError : ENOENT;
    case FileRefusal::unreadable: return nError ? nError : EACCES;
    case FileRefusal::folder: return EISDIR;
    case FileRefusal::special: return ENXIO;
    case FileRefusal::tooLarge: return EFBIG;
    default: return 0;
    }
}

// The refusal with its code in *pnError.
FileRefusal Refuse(FileRefusal eRefusal, int nError, int* pnError)
{
    if (pnError) *pnError = ErrorOf(eRefusal, nError);
    return eRefusal;
}

} // namespace

FileRefusal CheckFileToRead(const std::string& strSystemName, long long nMaxBytes, int* pnError)
{
    struct stat st;
    // stat follows symbolic links, so a link to a plain file is accepted and a link to a folder is
    // refused as a folder.
    if (::stat(strSystemName.c_str(), &st) != 0) return Refuse(RefusalOfError(errno), errno, pnError);
    return Refuse(RefusalOfStatus(st, nMaxBytes), 0, pnError);
}

FileRefusal ReadWholeFile(const std::string& strSystemName, long long nMaxBytes, std::vector<BYTE>& bytes,
                          int* pnError)
{
    bytes.clear();
    if (const FileRefusal eRefusal = CheckFileToRead(strSystemName, nMaxBytes, pnError); eRefusal != FileRefusal::none)
        return eRefusal;
    // O_NONBLOCK keeps open from waiting on a FIFO that took the name after the stat. O_NOCTTY
    // keeps a terminal from becoming the controlling terminal.
    const CDescriptor file(::open(strSystemName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.m_fd < 0) return Refuse(RefusalOfError(errno), errno, pnError);
    struct stat st;
    // The second check runs on the descriptor, because the name may now refer to a different
    // object than the one stat saw.
    if (::fstat(file.m_fd, &st) != 0) return Refuse(FileRefusal::unreadable, errno, pnError);
    if (const FileRefusal eRefusal = RefusalOfStatus(st, nMaxBytes); eRefusal != FileRefusal::none)
        return Refuse(eRefusal, 0, pnError);
    // With LOCK_NB, a file held under an exclusive lock is refused as unreadable instead of being
    // waited for.
    if (::flock(file.m_fd, LOCK_SH | LOCK_NB) != 0) return Refuse(FileRefusal::unreadable, errno, pnError);
    // One byte past the limit tells a file that grew since the check.
    bytes.resize(size_t(st.st_size) + 1);
    size_t nRead = 0;
    while (nRead < bytes.size()) {
        const ssize_t n = ::read(file.m_fd, bytes.data() + nRead, bytes.size() - nRead);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            bytes.clear();
            return Refuse(FileRefusal::unreadable, errno, pnError);
        }
        if (n == 0) break;
        nRead += size_t(n);
        if ((long long)nRead > nMaxBytes) {
            bytes.clear();
            return Refuse(FileRefusal::tooLarge, 0, pnError);
        }
        // The buffer doubles but never grows past nMaxBytes + 1, so a read can still show the
        // limit was crossed. For example, size 10 with limit 100 gives buffers of 11, 22, 44, 88,
        // then 101.
        if (nRead == bytes.size()) bytes.resize(std::min<size_t>(bytes.size() * 2, size_t(nMaxBytes) + 1));
    }
    // Trims the buffer to what was read; a file that shrank since fstat ends early at end of file.
    bytes.resize(nRead);
    return FileRefusal::none;
}

CString RefusalMessage(FileRefusal eRefusal, const CString& strFileName, int nError)
{
    return FileErrorMessage(kFileReadFailed, strFileName, ErrorOf(eRefusal, nError));
}

BOOL ReportRefusal(FileRefusal eRefusal, const CString& strFileName)
{
    if (eRefusal != FileRefusal::folder && eRefusal != FileRefusal::special && eRefusal != FileRefusal::tooLarge)
        return FALSE;
    // No nError is passed here, so ErrorOf supplies EISDIR, ENXIO or EFBIG for these three
    // refusals.
    AfxMessageBox(RefusalMessage(eRefusal, strFileName), MB_OK | MB_ICONSTOP);
    return TRUE;
}
