// The program's Japanese surface: Qt's own texts in Japanese, the system's
// Japanese font faces served by the IPA fonts, and message boxes.
#pragma once

#include "platform/cstring.h"

#include <memory>

class QApplication;
class QMessageBox;

void InitJapaneseUi(QApplication& app);
// The message box ShowMessageBox runs: wide enough for its whole caption in
// the title bar beside the window buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(const CString& strText, const CString& strCaption, UINT nType);
// Shows a message box with Japanese buttons; the answer as IDOK, IDYES ...
int ShowMessageBox(const CString& strText, const CString& strCaption, UINT nType);
