// Why a file could not be read or written, in plain Japanese, from the
// system's error code; every file message of the program takes its reason
// from here.
#pragma once

#include "platform/cstring.h"

extern const char kFileReadFailed[];    // "ファイルを読み込めませんでした。"
extern const char kFileWriteFailed[];   // "ファイルに保存できませんでした。"

// The reason for an errno value; 0 stands for contents that are not such a file.
CString FileErrorText(int nError);
// The failure, the file's name and why, one to a line.
CString FileErrorMessage(const char* pszFailed, const CString& strFileName, int nError);
