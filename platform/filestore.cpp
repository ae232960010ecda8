#include "platform/filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/savejournal.h"

namespace {

const char kTempSuffix[] = ".~tav";
// Links followed before a path counts as a loop.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& name)
{
    const size_t nSlash = name.rfind('/');
    if (nSlash == std::string::npos) return ".";
    return nSlash == 0 ? "/" : name.substr(0, nSlash);
}

// The file a chain of symbolic links ends at (it need not exist); empty for
// a loop or an unreadable link.
std::string LinkTarget(std::string name)
{
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st;
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
        std::string link(size_t(st.st_size) + 1, '\0');
        const ssize_t n = ::readlink(name.c_str(), link.data(), link.size());
        if (n <= 0 || size_t(n) >= link.size()) return std::string();
        link.resize(size_t(n));
        name = link[0] == '/' ? link : FolderOf(name) + "/" + link;
    }
    return std::string();
}

BOOL Fail(int& nError, int nCode)
{
    nError = nCode;
    return FALSE;
}

// The path to write for strPath: the target of a link, as code page 932 bytes.
BOOL ResolveTarget(const CString& strPath, CString& strTarget, int& nError)
{
    const std::string system = CFile::SystemFileName(strPath);
    const std::string target = LinkTarget(system);
    if (target.empty()) return Fail(nError, ELOOP);
    if (target == system) {
        strTarget = strPath;
        return TRUE;
    }
    strTarget = Utf8ToCP932(target);
    // A name that has no code page 932 form cannot be written back.
    return CFile::SystemFileName(strTarget) == target || Fail(nError, EILSEQ);
}

// The old file's mode, and its owner where the system permits it.
void KeepModeAndOwner(const CString& strFile, const struct stat& old)
{
    const std::string name = CFile::SystemFileName(strFile);
    // Another owner needs privileges; the group alone may still be ours to
    // give; else the file stays the saver's.
    if (::chown(name.c_str(), old.st_uid, old.st_gid) != 0 && ::chown(name.c_str(), uid_t(-1), old.st_gid) != 0) {
    }
    if (::chmod(name.c_str(), old.st_mode & 07777) != 0) throw new CFileException(CFileException::accessDenied, errno, strFile);
}

// A rename reaches the disk with its folder.
void SyncFolder(const CString& strFile)
{
    const std::string folder = FolderOf(CFile::SystemFileName(strFile));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw new CFileException(CFileException::hardIO, errno, strFile);
    // Some file systems cannot sync a folder and say so with EINVAL.
    const bool bSynced = ::fsync(fd) == 0 || errno == EINVAL;
    const int nError = errno;
    ::close(fd);
    if (!bSynced) throw new CFileException(CFileException::hardIO, nError, strFile);
}

} // namespace

void RemoveIfStale(const CString& strTemp)
{
    struct stat st;
    if (::lstat(CFile::SystemFileName(strTemp).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    CFile temp;
    if (!temp.Open(strTemp, CFile::modeRead | CFile::shareExclusive)) return;
    try {
        CFile::Remove(strTemp);
    } catch (CFileException* e) {
        e->Delete();
    }
}

namespace {

// The save itself; nError the system's code of a failure.
BOOL SaveThroughTemporary(const CString& strPath, const std::function<void(CFile&)>& fnWrite, int& nError)
{
    CString strTarget;
    if (!ResolveTarget(strPath, strTarget, nError)) return FALSE;
    // An existing file is written only as writing into it would be allowed,
    // and only while no other process has it open with a lock.
    struct stat old;
    const bool bExists = ::stat(CFile::SystemFileName(strTarget).c_str(), &old) == 0;
    CFileException error;
    CFile lock;
    if (bExists && !S_ISREG(old.st_mode)) return Fail(nError, S_ISDIR(old.st_mode) ? EISDIR : ENXIO);
    if (bExists && (old.st_mode & 0222) == 0) return Fail(nError, EROFS);
    if (bExists && !lock.Open(strTarget, CFile::modeReadWrite | CFile::shareExclusive, &error))
        return Fail(nError, error.m_lOsError);
    const CString strTemp = strTarget + kTempSuffix;
    const CSaveJournalEntry note(CFile::SystemFileName(strTemp));
    CFile file;
    if (!file.Open(strTemp, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &error))
        return Fail(nError, error.m_lOsError);
    try {
        fnWrite(file);
        file.Flush();
        if (bExists) KeepModeAndOwner(strTemp, old);
        file.Close();
        CFile::Rename(strTemp, strTarget);
    } catch (CFileException* e) {
        nError = e->m_lOsError;
        e->Delete();
        file.Abort();
        try {
            CFile::Remove(strTemp);
        } catch (CFileException* eRemove) {
            eRemove->Delete();
        }
        return FALSE;
    }
    try {
        SyncFolder(strTarget);
    } catch (CFileException* e) {
        nError = e->m_lOsError;
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

} // namespace

FileRefusal LoadFileBytes(const CString& strPath, long long nMaxBytes, std::vector<BYTE>& bytes, int* pnError)
{
    try {
        return ReadWholeFile(CFile::SystemFileName(strPath), nMaxBytes, bytes, pnError);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        if (pnError) *pnError = ENOMEM;
        return FileRefusal::unreadable;
    }
}

BOOL PrepareRead(const CString& strPath)
{
    if (strPath.Right(int(sizeof kTempSuffix) - 1) == kTempSuffix) return FALSE;
    CString strTarget;
    int nError = 0;
    if (ResolveTarget(strPath, strTarget, nError)) RemoveIfStale(strTarget + kTempSuffix);
    return TRUE;
}

BOOL SaveFileSafely(const CString& strPath, const std::function<void(CFile&)>& fnWrite, int* pnError)
{
    int nError = 0;
    const BOOL bSaved = SaveThroughTemporary(strPath, fnWrite, nError);
    if (pnError) *pnError = bSaved ? 0 : nError;
    return bSaved;
}
