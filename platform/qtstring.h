// Code page 932 text at the Qt boundary.
#pragma once

#include <QString>

#include "platform/codepage.h"

inline QString ToQString(const CString& str)
{
    return QString::fromStdString(CP932ToUtf8(str));
}

inline CString FromQString(const QString& str)
{
    return Utf8ToCP932(str.toStdString());
}

// A file name from the toolkit, kept as given (Utf8ToCP932FileName).
inline CString FromQFileName(const QString& str)
{
    return Utf8ToCP932FileName(str.toStdString());
}

// String nID of the current resource module.
inline QString LoadQString(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return ToQString(str);
}
