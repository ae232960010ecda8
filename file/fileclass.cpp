/*
 * Keeps the failure state that the file readers share. Each check or open records the path it
 * concerned and the system error code. m_bQuiet decides whether a message is shown at once and
 * recorded in m_bReported. Failure and FailureMessage turn this state into text for callers that
 * tell the user themselves.
 */
#include "file/fileclass.h"

#include "platform/filestore.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/readfile.h"
#include "platform/resource.h"

CString CFileFailure::Message(const char* pszFailed, const CString& strPath, const CString& strShown) const
{
    // The shown name falls back to strPath. A refusal text, when set, is used instead of the
    // reason derived from the error code.
    return FileReasonMessage(pszFailed, strShown.IsEmpty() ? strPath : strShown,
                             strReason.IsEmpty() ? FileErrorReason(strPath, nError) : strReason);
}

BOOL CFileClass::RefuseRead(UINT nID)
{
    m_strRefusal = LoadText(nID);
    if (!m_bQuiet) AfxMessageBox(m_strRefusal, MB_OK);
    // This is TRUE only when the message was actually shown.
    m_bReported = !m_bQuiet;
    return FALSE;
}

BOOL CFileClass::LoadWhole(const CString& strPath, long long nMaxBytes, std::vector<BYTE>& bytes)
{
    m_strFailedPath = strPath;
    const FileRefusal eRefusal = LoadFileBytes(strPath, nMaxBytes, bytes, &m_nError);
    // ReportRefusal is called only when not quiet, and its result becomes m_bReported.
    m_bReported = !m_bQuiet && ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}

BOOL CFileClass::CheckReadable(const CString& strPath, long long nMaxBytes)
{
    m_strFailedPath = strPath;
    const FileRefusal eRefusal = CheckFileToRead(CFile::SystemFileName(strPath), nMaxBytes, &m_nError);
    m_bReported = !m_bQuiet && ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}

BOOL CFileClass::OpenToRead(CFile& file, const CString& strPath)
{
    m_strFailedPath = strPath;
    CFileException error;
    // A failed open shows nothing and leaves m_bReported unchanged; only the OS error code is
    // kept.
    if (file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) return TRUE;
    m_nError = error.m_lOsError;
    return FALSE;
}

CString CFileClass::FailureMessage(const char* pszFailed, const CString& strPath, const CString& strShown) const
{
    return Failure().Message(pszFailed, strPath, strShown);
}
