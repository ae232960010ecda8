#include "platform/programfolder.h"

#include <climits>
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
    return exe.substr(0, exe.rfind('/') + 1);
}

} // namespace

std::string ProgramFolder()
{
    static const std::string folder = ReadProgramFolder();
    return folder;
}

BOOL EnterProgramFolder()
{
    return !ProgramFolder().empty() && ::chdir(ProgramFolder().c_str()) == 0;
}

CString ProgramFolderName()
{
    const CString name = Utf8ToCP932FileName(ProgramFolder());
    return !ProgramFolder().empty() && CFile::HasSystemName(name) ? name : CString(kCurrentFolder);
}
