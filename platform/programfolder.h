// The running program's folder, which holds the program's own files: the
// tax-rate table and templates of its Data folder, its help and the profile
// that gives the defaults.
#pragma once

#include <string>

#include "platform/afxtypes.h"
#include "platform/cstring.h"

// The folder as the system names it, ending in "/": its own bytes, whatever
// they are.
std::string ProgramFolder();
// Makes the folder the current one by those bytes; FALSE when it cannot be entered.
BOOL EnterProgramFolder();
// The code page 932 name under which the program reaches its own files,
// ending in "/": the folder's name, or "./" when code page 932 cannot write
// that name or the name is no text at all; the current folder is then the
// program's folder (EnterProgramFolder), and the files are named relative to it.
CString ProgramFolderName();
// The current folder's code page 932 name, ending in "/": its full name, or,
// where code page 932 cannot write that, its name relative to the program's
// folder ("./", "./Data/"), as ProgramFolderName names the program's files.
CString CurrentFolderName();
// The current folder as the system names it, ending in "/": its own bytes;
// empty when it cannot be read.
std::string CurrentFolder();

// The current folder, held open and made current again when the keeper
// goes: its name may be one the toolkit cannot write.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper();
    ~CurrentFolderKeeper();
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;
    // The descriptor held open on the folder; negative when it could not be opened.
    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};
