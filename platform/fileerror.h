// Why a file could not be read or written, in plain Japanese, from the
// system's error code; every file message of the program names the file and
// takes its reason from here, unless a reader gives a reason of its own.
#pragma once

#include "platform/cstring.h"

extern const char kFileReadFailed[];    // "ファイルを読み込めませんでした。"
extern const char kFileWriteFailed[];   // "ファイルに保存できませんでした。"

// The reason for an errno value; 0 stands for contents that are not such a file.
CString FileErrorText(int nError);
// Why the file named strFileName failed: a name the system cannot take
// (CFile::HasSystemName) is the reason whatever nError says.
CString FileErrorReason(const CString& strFileName, int nError);
// The failure, the file's name and why, one to a line; a name the system
// cannot take (CFile::HasSystemName) is the reason whatever nError says.
CString FileErrorMessage(const char* pszFailed, const CString& strFileName, int nError);
// The same with a reason of the caller's.
CString FileReasonMessage(const char* pszFailed, const CString& strFileName, const CString& strReason);
