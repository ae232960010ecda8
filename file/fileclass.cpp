#include "file/fileclass.h"

#include "file/filestore.h"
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
    const FileRefusal eRefusal = LoadFileBytes(strPath, nMaxBytes, bytes);
    m_bReported = ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}

BOOL CFileClass::CheckReadable(const CString& strPath, long long nMaxBytes)
{
    const FileRefusal eRefusal = CheckFileToRead(CFile::SystemFileName(strPath), nMaxBytes);
    m_bReported = ReportRefusal(eRefusal, strPath);
    return eRefusal == FileRefusal::none;
}
