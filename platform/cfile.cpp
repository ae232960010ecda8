/*
 * Wraps a stdio stream opened from a POSIX descriptor. Open turns the code page 932 name into a
 * system name, opens, checks, locks and only then truncates. Read, Write, Seek, Flush and Close
 * then work on m_pFile and report failure by throwing heap CFileException objects built from
 * errno. The static helpers look at, rename and remove files through the same name conversion. One
 * countdown shared by all CFile objects lets tests make a chosen Write or Flush fail as a full
 * disk would.
 */
#include "platform/cfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "platform/codepage.h"

namespace {

// Any errno not listed, ENOMEM among them, becomes genericException; EWOULDBLOCK from a refused
// non-blocking flock becomes sharingViolation.
int CauseOf(int nErrno)
{
    switch (nErrno) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EILSEQ: return CFileException::badPath;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return CFileException::accessDenied;
    case EWOULDBLOCK: return CFileException::sharingViolation;
    case ENOSPC: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case ENXIO: return CFileException::invalidFile;
    default: return CFileException::genericException;
    }
}

// Zero means no fault is pending; otherwise it is the number of Write or Flush calls left until
// one throws.
int s_nFaultCountdown = 0;

// The exception for a name the system cannot take.
CFileException* NoSystemName(const char* pszFileName)
{
    return new CFileException(CauseOf(EILSEQ), EILSEQ, pszFileName);
}

// The system's name of a file; FALSE for a name the system cannot take.
bool SystemName(const char* pszFileName, std::string& name)
{
    name = CFile::SystemFileName(pszFileName);
    // An empty result is a failure only for a non-empty name; a null or empty name passes and
    // leaves the failure to the system call.
    return !name.empty() || !pszFileName || !*pszFileName;
}

} // namespace

std::string CFile::SystemFileName(const char* pszFileName)
{
    if (!pszFileName) return std::string();
    // A trail byte may be 0x5C; UTF-8 bytes never are, so the separators are
    // replaced after the conversion.
    size_t nReplaced = 0;
    std::string name = CP932ToUtf8(pszFileName, std::strlen(pszFileName), &nReplaced);
    // A single replaced byte refuses the whole name, so no file is reached through a substituted
    // character.
    if (nReplaced > 0) return std::string();
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

BOOL CFile::HasSystemName(const char* pszFileName)
{
    std::string name;
    return SystemName(pszFileName, name);
}

void CFile::InjectFault(int nOperation)
{
    s_nFaultCountdown = nOperation > 0 ? nOperation : 0;
}

void CFile::FailIfInjected() const
{
    // It counts down only while positive, so it fires once and stays off until InjectFault sets it
    // again.
    if (s_nFaultCountdown > 0 && --s_nFaultCountdown == 0) {
        // Throw takes the OS error from errno, so it is set before the throw.
        errno = ENOSPC;
        Throw(CFileException::diskFull);
    }
}

CFile::~CFile()
{
    // Abort rather than Close, so the destructor never throws.
    Abort();
}

BOOL CFile::Open(const char* pszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    int flags = O_CLOEXEC;
    // The low two bits pick the access; 0 and 3 both open read-only.
    switch (nOpenFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (nOpenFlags & modeCreate) flags |= O_CREAT | ((nOpenFlags & modeNoTruncate) ? 0 : O_TRUNC);
    // Truncating is deferred until the lock is held, so a refused open changes nothing.
    const bool truncate = (flags & O_TRUNC) != 0;
    flags &= ~O_TRUNC;
    // An open reports running out of memory as a failure, never by throwing.
    std::string name;
    bool bSystemName = false;
    CString strFileName;
    // Both steps allocate; they run before the open, so a throw here leaves no descriptor behind.
    try {
        bSystemName = SystemName(pszFileName, name);
        strFileName = pszFileName;
    } catch (const std::bad_alloc&) {
        if (pError) *pError = CFileException(CauseOf(ENOMEM), ENOMEM, nullptr);
        return FALSE;
    }
    // A reader never waits on a pipe, and reads plain files only.
    const bool bReading = (flags & (O_WRONLY | O_RDWR)) == 0;
    if (bReading) flags |= O_NONBLOCK | O_NOCTTY;
    int fd = bSystemName ? ::open(name.c_str(), flags, 0644) : -1;
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        if (pError) {
            *pError = CFileException(CauseOf(err), err);
            pError->m_strFileName = std::move(strFileName);
        }
        return FALSE;
    };
    // An unconvertible name never reaches open and reports EILSEQ, which CauseOf maps to badPath.
    if (fd < 0) return fail(bSystemName ? errno : EILSEQ);
    if (bReading) {
        struct stat st;
        if (::fstat(fd, &st) != 0) return fail(errno);
        // A directory reports accessDenied through EISDIR; any other non-regular file, such as a
        // pipe or device, reports invalidFile through ENXIO.
        if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : ENXIO);
        // O_NONBLOCK only kept the open from waiting; it is cleared so later reads block as usual.
        if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return fail(errno);
    }
    // Bits 0x70 hold the share mode; shareCompat and shareDenyNone take no lock, and shareDenyRead
    // locks exclusively.
    const UINT share = nOpenFlags & 0x70;
    if (share == shareExclusive || share == shareDenyWrite || share == shareDenyRead) {
        // Readers that only keep writers out share the file with each other.
        const bool reader = share == shareDenyWrite && (flags & (O_WRONLY | O_RDWR)) == 0;
        // With LOCK_NB a lock held elsewhere fails at once instead of waiting.
        if (::flock(fd, (reader ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) return fail(errno);
    }
    if (truncate && ::ftruncate(fd, 0) != 0) return fail(errno);
    // fdopen never truncates, whatever its mode.
    const char* mode = (flags & O_RDWR) ? "r+b" : ((flags & O_WRONLY) ? "wb" : "rb");
    m_pFile = ::fdopen(fd, mode);
    if (!m_pFile) return fail(errno);
    m_strFileName = std::move(strFileName);
    return TRUE;
}

UINT CFile::Read(void* pBuf, UINT nCount)
{
    // A closed file and a zero count both return 0, as end of file does; a short read without a
    // stream error is end of file.
    if (!m_pFile || nCount == 0) return 0;
    size_t n = std::fread(pBuf, 1, nCount, m_pFile);
    if (n < nCount && std::ferror(m_pFile)) Throw(CFileException::hardIO);
    return UINT(n);
}

void CFile::Write(const void* pBuf, UINT nCount)
{
    if (!m_pFile) Throw(CFileException::genericException);
    FailIfInjected();
    if (nCount && std::fwrite(pBuf, 1, nCount, m_pFile) != nCount) Throw(CauseOf(errno));
}

long long CFile::Seek(long long lOff, UINT nFrom)
{
    if (!m_pFile) Throw(CFileException::genericException);
    int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    if (::fseeko(m_pFile, off_t(lOff), whence) != 0) Throw(CFileException::badSeek);
    return GetPosition();
}

long long CFile::GetPosition() const
{
    return m_pFile ? (long long)::ftello(m_pFile) : -1;
}

long long CFile::GetLength() const
{
    if (!m_pFile) return 0;
    // Flushed first so bytes still in the stream buffer count in the size; 0 when closed or fstat
    // fails.
    std::fflush(m_pFile);
    struct stat st;
    return ::fstat(::fileno(m_pFile), &st) == 0 ? (long long)st.st_size : 0;
}

void CFile::SetLength(long long nLength)
{
    if (!m_pFile) Throw(CFileException::genericException);
    // Flushing first keeps buffered bytes from landing after the cut.
    if (std::fflush(m_pFile) != 0 || ::ftruncate(::fileno(m_pFile), off_t(nLength)) != 0) Throw(CauseOf(errno));
}

void CFile::Flush()
{
    if (!m_pFile) return;
    FailIfInjected();
    // fsync after fflush pushes the data from the system's cache to the disk, not only out of the
    // stream buffer.
    if (std::fflush(m_pFile) != 0 || ::fsync(::fileno(m_pFile)) != 0) Throw(CauseOf(errno));
}

void CFile::Close()
{
    if (!m_pFile) return;
    std::FILE* f = m_pFile;
    // Cleared before fclose, which ends the stream even when it fails, so Abort and the destructor
    // never close it twice.
    m_pFile = nullptr;
    if (std::fclose(f) != 0) Throw(CauseOf(errno));
}

void CFile::Abort()
{
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
}

void CFile::Throw(int nCause) const
{
    // Carries errno as it stands at the call and the name given to Open; the catcher deletes it
    // through Delete.
    throw new CFileException(nCause, errno, m_strFileName);
}

BOOL CFile::GetStatus(const char* pszFileName, CFileStatus& rStatus)
{
    struct stat st;
    std::string system;
    if (!pszFileName || !SystemName(pszFileName, system) || ::stat(system.c_str(), &st) != 0) return FALSE;
    rStatus.m_mtime = st.st_mtime;
    rStatus.m_size = st.st_size;
    rStatus.m_attribute = S_ISDIR(st.st_mode) ? 0x10 : 0;
    char full[PATH_MAX];
    // Falls back to the given name when realpath fails; snprintf cuts a name longer than the
    // buffer.
    const char* name = ::realpath(system.c_str(), full) ? full : pszFileName;
    std::snprintf(rStatus.m_szFullName, sizeof rStatus.m_szFullName, "%s", name);
    return TRUE;
}

BOOL CFile::GetStamp(const char* pszFileName, CFileStamp& rStamp)
{
    struct stat st;
    std::string system;
    if (!pszFileName || !SystemName(pszFileName, system) || ::stat(system.c_str(), &st) != 0) return FALSE;
    rStamp.nDevice = (unsigned long long)st.st_dev;
    rStamp.nInode = (unsigned long long)st.st_ino;
    rStamp.nSize = (long long)st.st_size;
    rStamp.nModifiedSeconds = (long long)st.st_mtim.tv_sec;
    rStamp.nModifiedNanoseconds = (long)st.st_mtim.tv_nsec;
    return TRUE;
}

void CFile::Remove(const char* pszFileName)
{
    std::string system;
    if (!SystemName(pszFileName, system)) throw NoSystemName(pszFileName);
    if (std::remove(system.c_str()) != 0)
        throw new CFileException(CauseOf(errno), errno, pszFileName);
}

void CFile::Rename(const char* pszOldName, const char* pszNewName)
{
    std::string strOld, strNew;
    if (!SystemName(pszOldName, strOld)) throw NoSystemName(pszOldName);
    if (!SystemName(pszNewName, strNew)) throw NoSystemName(pszNewName);
    // Both names are checked before the disk is touched, and a failed rename reports the old name.
    if (std::rename(strOld.c_str(), strNew.c_str()) != 0)
        throw new CFileException(CauseOf(errno), errno, pszOldName);
}
