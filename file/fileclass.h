// Base of the file classes of the file library.
#pragma once

#include <vector>

#include "platform/afxtypes.h"
#include "platform/cfile.h"
#include "platform/cstring.h"

// Why a read or write failed: the reader's own message was shown, or the
// system's error code (0 for a file that is no valid file of its kind), or
// the reader's own reason when it refused a file of another kind.
struct CFileFailure {
    BOOL bReported = FALSE;
    int nError = 0;
    CString strReason;

    // pszFailed, the file's name and the reason, one to a line. strShown,
    // when given, is how the message names strPath, the name the file was
    // asked for (which decides whether the name is the reason).
    CString Message(const char* pszFailed, const CString& strPath, const CString& strShown = CString()) const;
};

class CFileClass {
public:
    virtual ~CFileClass() = default;
    virtual void InitData() {}
    virtual BOOL CreateData() { return FALSE; }
    virtual void DestroyData() {}

    // The reader shows no message of its own: the caller tells the user
    // with FailureMessage, which names the file.
    void LeaveMessagesToCaller() { m_bQuiet = TRUE; }
    // TRUE when the last read failed with a message of its own, so the
    // caller adds none.
    BOOL HasReported() const { return m_bReported; }
    CFileFailure Failure() const { return {m_bReported, m_nError, m_strRefusal}; }
    // pszFailed, the file's name and why the last read or write failed.
    CString FailureMessage(const char* pszFailed, const CString& strPath, const CString& strShown = CString()) const;
    // The file the last check or open below concerned: on failure, the one
    // that failed.
    const CString& FailedPath() const { return m_strFailedPath; }

protected:
    // The library's message nID is why the read failed; shown unless the
    // caller tells the user. FALSE for the read.
    BOOL RefuseRead(UINT nID);
    // The whole of a file the reader may open: a plain file of at most
    // nMaxBytes. A folder, special file or larger file is reported.
    BOOL LoadWhole(const CString& strPath, long long nMaxBytes, std::vector<BYTE>& bytes);
    // The same check for a reader that opens the file itself.
    BOOL CheckReadable(const CString& strPath, long long nMaxBytes);
    // Opens the file to read, read-only files too, sharing it with other readers.
    BOOL OpenToRead(CFile& file, const CString& strPath);

    BOOL m_bReported = FALSE;
    BOOL m_bQuiet = FALSE;
    // The library's message of a refused read.
    CString m_strRefusal;
    // The system's error code of the last failed read or write; 0 when the
    // file was read but is no valid file of its kind.
    int m_nError = 0;
    CString m_strFailedPath;
};
