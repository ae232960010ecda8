#include "file/fileclass.h"

#include "platform/filestore.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/readfile.h"

BOOL CFileClass::RefuseRead(UINT nID)
{
    AfxMessageBox(nID, MB_OK);
    m_bReported = TRUE;
    return FALSE;
}

BOOL CFileClass::LoadWhole(const CString& strPath, long long nMaxBytes, std::vector<BYTE>& bytes)
{
    m_strFailedPath = strPath;
    const FileRefusal eRefusal = LoadFileBytes(strPath, nMaxBytes, bytes, &m_nError);
    m_bReported = ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}

BOOL CFileClass::CheckReadable(const CString& strPath, long long nMaxBytes)
{
    m_strFailedPath = strPath;
    const FileRefusal eRefusal = CheckFileToRead(CFile::SystemFileName(strPath), nMaxBytes, &m_nError);
    m_bReported = ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}

BOOL CFileClass::OpenToRead(CFile& file, const CString& strPath)
{
    m_strFailedPath = strPath;
    CFileException error;
    if (file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) return TRUE;
    m_nError = error.m_lOsError;
    return FALSE;
}

CString CFileClass::FailureMessage(const char* pszFailed, const CString& strPath) const
{
    return FileErrorMessage(pszFailed, strPath, m_nError);
}
