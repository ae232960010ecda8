// Base of the file classes of the file library.
#pragma once

#include <vector>

#include "platform/afxtypes.h"
#include "platform/cstring.h"

class CFileClass {
public:
    virtual ~CFileClass() = default;
    virtual void InitData() {}
    virtual BOOL CreateData() { return FALSE; }
    virtual void DestroyData() {}

    // TRUE when the last read failed with a message of its own, so the
    // caller adds none.
    BOOL HasReported() const { return m_bReported; }

protected:
    // Shows the library's message nID; FALSE for the read.
    BOOL RefuseRead(UINT nID);
    // The whole of a file the reader may open: a plain file of at most
    // nMaxBytes. A folder, special file or larger file is reported.
    BOOL LoadWhole(const CString& strPath, long long nMaxBytes, std::vector<BYTE>& bytes);
    // The same check for a reader that opens the file itself.
    BOOL CheckReadable(const CString& strPath, long long nMaxBytes);

    BOOL m_bReported = FALSE;
};
