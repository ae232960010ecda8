/*
 * Finds the running program's folder once from /proc/self/exe and the current folder from getcwd,
 * both as raw bytes ending in '/', and gives code page 932 names for them that fall back to
 * './'-relative names when the bytes have no such form. CurrentFolderKeeper holds a descriptor on
 * the current folder and returns there with fchdir when destroyed.
 */
#include "platform/programfolder.h"

#include <climits>
#include <fcntl.h>
#include <unistd.h>

#include "platform/cfile.h"
#include "platform/codepage.h"

namespace {

const char kCurrentFolder[] = "./";

std::string ReadProgramFolder()
{
    std::string exe(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || size_t(n) >= exe.size()) return std::string();
    exe.resize(size_t(n));
    // Keeps everything through the last '/': /opt/app/bin/tav gives /opt/app/bin/.
    return exe.substr(0, exe.rfind('/') + 1);
}

// The code page 932 name of a folder named by its bytes; empty when code page
// 932 cannot write it.
CString FolderName(const std::string& strFolder)
{
    const CString name = Utf8ToCP932FileName(strFolder);
    return CFile::HasSystemName(name) ? name : CString();
}

} // namespace

std::string ProgramFolder()
{
    // Read on the first call only, so a later chdir does not change it.
    static const std::string folder = ReadProgramFolder();
    return folder;
}

BOOL EnterProgramFolder()
{
    return !ProgramFolder().empty() && ::chdir(ProgramFolder().c_str()) == 0;
}

CString ProgramFolderName()
{
    const CString name = FolderName(ProgramFolder());
    return !ProgramFolder().empty() && !name.IsEmpty() ? name : CString(kCurrentFolder);
}

CString CurrentFolderName()
{
    const std::string folder = CurrentFolder();
    if (const CString name = FolderName(folder); !folder.empty() && !name.IsEmpty()) return name;
    const std::string program = ProgramFolder();
    const bool bInside = !program.empty() && folder.compare(0, program.size(), program) == 0;
    // With the program in P/ and the current folder P/Data/, where P has no code page 932 form,
    // this gives ./Data/; a folder outside P, or a rest that cannot be written either, gives just
    // ./.
    return kCurrentFolder + (bInside ? FolderName(folder.substr(program.size())) : CString());
}

std::string CurrentFolder()
{
    std::string folder(PATH_MAX, '\0');
    if (!::getcwd(folder.data(), folder.size())) return std::string();
    folder.resize(folder.find('\0'));
    return folder == "/" ? folder : folder + "/";
}

CurrentFolderKeeper::CurrentFolderKeeper() : m_fd(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

CurrentFolderKeeper::~CurrentFolderKeeper()
{
    if (m_fd < 0) return;
    [[maybe_unused]] const int nEntered = ::fchdir(m_fd);
    ::close(m_fd);
}
