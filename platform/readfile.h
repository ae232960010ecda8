// The check every reader makes before it opens a file: a plain file within
// the reader's size limit. Folders, pipes, devices and sockets are never
// opened for reading, so no reader waits on a pipe without a writer.
#pragma once

#include <string>
#include <vector>

#include "platform/afxtypes.h"
#include "platform/cstring.h"

enum class FileRefusal { none, missing, unreadable, folder, special, tooLarge };

// Names are the system's (UTF-8, as CFile::SystemFileName gives them). A
// refusal leaves its system error code in *pnError (EISDIR, ENXIO, EFBIG for
// a folder, a special file, a file too large).
FileRefusal CheckFileToRead(const std::string& strSystemName, long long nMaxBytes, int* pnError = nullptr);
// The whole file after that check. It is opened without waiting, checked
// again as opened (something else may have taken its name meanwhile) and
// read with a shared lock, so a save holding the file is not read half done.
FileRefusal ReadWholeFile(const std::string& strSystemName, long long nMaxBytes, std::vector<BYTE>& bytes,
                          int* pnError = nullptr);

// "ファイルを読み込めませんでした。", the file's name and why (nError the
// code the refusal left, needed for a missing or unreadable file).
CString RefusalMessage(FileRefusal eRefusal, const CString& strFileName, int nError = 0);
// Shows that message for a folder, a special file or a file too large; a
// missing or unreadable file is left to the caller. TRUE when shown.
BOOL ReportRefusal(FileRefusal eRefusal, const CString& strFileName);
