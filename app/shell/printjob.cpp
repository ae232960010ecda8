/*
 * Runs one print job of a project. PrintWithSettings shows the settings dialog of the
 * application's print kind and copies the answers into the document. PrintJob opens the printer
 * and a status window around the job. PrintPages hands the device context to the document's page
 * routine of that kind. The print kind, 0 to 3, selects the dialog, the title and the routine
 * alike, so it must be set before PrintWithSettings runs.
 */
#include "app/shell/printjob.h"

#include <QCoreApplication>
#include <iterator>
#include <memory>

#include "app/shell/mainframe.h"
#include "app/shell/printdlgs.h"
#include "app/shell/printerdc.h"
#include "app/shell/resultprintdlg.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/resource.h"

namespace {

constexpr int kDocNameBytes = 31;
constexpr UINT IDS_DASH = 161;
const char kPrintFailed[] = "印刷を開始できませんでした。";

// The job's name: at most 31 bytes, never half a double-byte character.
CString JobName(const CString& strTitle)
{
    // Steps through whole characters. For example, 30 single-byte characters followed by a lead
    // byte stop at n = 30, because 30 + 2 > 31, so the name is 30 bytes long rather than ending in
    // half a character.
    int n = 0;
    while (n < strTitle.GetLength()) {
        const int nChar = IsCP932LeadByte(BYTE(strTitle[n])) ? 2 : 1;
        if (n + nChar > kDocNameBytes) break;
        n += nChar;
    }
    return strTitle.Left(n);
}

// What the print kinds 0 to 3 print, as their menu commands name it.
const char* const kPrintKindNames[] = {"入力データ", "帳票", "税率データ", "オプション設定"};

// The title of a job's document: what it prints and the project's name.
CString DocumentTitle(int nPrintKind, const CTavrinProjectDoc& doc, const CString& strDocName)
{
    // The project name comes from the basic data and falls back to the job name. An unknown kind
    // gives the project name alone; kind 1 gives "帳票", then the dash text, then the project name.
    const CDataBasicClass* pBasic = doc.GetDataBasic();
    const CString project = pBasic && !pBasic->strProjectName.IsEmpty() ? pBasic->strProjectName : strDocName;
    if (nPrintKind < 0 || nPrintKind >= int(std::size(kPrintKindNames))) return project;
    return CString(kPrintKindNames[nPrintKind]) + LoadText(IDS_DASH) + project;
}

// The settings dialog of a print kind, with its print list; null when the
// kind has none or its list does not exist.
std::unique_ptr<CPrintRangeDlg> CreatePrintDialog(const CTavrinApp& app, CTavrinProjectDoc* pDoc, QWidget* pParent)
{
    // Also null when the application's list for the kind has not been created; PrintWithSettings
    // then returns FALSE.
    switch (app.m_nPrintKind) {
    case 0: return app.m_pDataPrintItems ? std::make_unique<CDataPrintDlg>(pParent) : nullptr;
    case 1: return app.m_pResultPrintItems ? std::make_unique<CResultPrintDlg>(pDoc, pParent) : nullptr;
    case 2: return app.m_pTaxPrintItems ? std::make_unique<CTaxPrintDlg>(pParent) : nullptr;
    case 3: return app.m_pOptionPrintItems ? std::make_unique<COptionPrintDlg>(pParent) : nullptr;
    default: return nullptr;
    }
}

} // namespace

BOOL PrintWithSettings(CTavrinProjectDoc* pDoc)
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp || !pDoc) return FALSE;
    std::unique_ptr<CPrintRangeDlg> pDlg = CreatePrintDialog(*pApp, pDoc, pApp->m_pMainWnd);
    if (!pDlg) return FALSE;
    // The dialog starts from the document's last print settings.
    pDlg->m_objPrintSetting = pDoc->m_objPrintSetting;
    if (pDlg->DoModal() != IDOK) return FALSE;
    pDoc->m_nPrintCopies = pDlg->m_nCopies;
    // The year comes back by the era settings the dialog showed it with.
    pDoc->SetPrintDate(pDlg->GetWesternYear(), pDlg->m_nMonth, pDlg->m_nDay);
    if (const auto* pResult = dynamic_cast<const CResultPrintDlg*>(pDlg.get())) {
        pDoc->m_strOfficeName = pResult->m_strCompanyName;
        // The paper chosen in the result dialog is kept only when m_bLandscapeChecked is set.
        if (pApp->m_bLandscapeChecked) pApp->m_nPaperSize = short(pResult->m_nPaper);
        pDoc->m_nStartYear = pResult->m_nFromYear;
        pDoc->m_nEndYear = pResult->m_nToYear;
    }
    // The dialog is destroyed before printing, so its window is gone while the job runs.
    pDlg.reset();
    PrintJob(pDoc);
    return TRUE;
}

void PrintJob(CTavrinProjectDoc* pDoc)
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp || !pDoc) return;
    const CString strDocName = JobName(pDoc->GetTitle());
    std::unique_ptr<CDC> pDC = CreatePrinterDC(strDocName, pDoc->GetPathName());
    // A null device context means the save dialog was cancelled or the name was refused: no status
    // window appears and no message is shown.
    if (!pDC) return;
    QWidget* pMain = pApp->m_pMainWnd;
    // The main window stays disabled while pages are drawn. processEvents lets the status dialog
    // paint before the drawing holds the event loop.
    if (pMain) pMain->setEnabled(false);
    auto* pPrinting = new CPrintingDlg(pMain);
    // ShowProgress finds the status dialog through this pointer; it is cleared before the dialog
    // is deleted.
    pApp->m_pPrintingDlg = pPrinting;
    pPrinting->SetProjectName(strDocName);
    pPrinting->show();
    QCoreApplication::processEvents();
    pDC->SetDocTitle(DocumentTitle(pApp->m_nPrintKind, *pDoc, strDocName));
    // Each page routine ends or aborts the job itself. When StartDoc fails, no page is drawn and
    // the message appears only after the window is enabled again.
    const BOOL bStarted = pDC->StartDoc(strDocName) > 0;
    if (bStarted) PrintPages(pDoc, pDC.get());
    if (pMain) pMain->setEnabled(true);
    pApp->m_pPrintingDlg = nullptr;
    delete pPrinting;
    if (!bStarted) AfxMessageBox(kPrintFailed, MB_ICONEXCLAMATION);
}

void PrintPages(CTavrinProjectDoc* pDoc, CDC* pDC)
{
    const CTavrinApp* pApp = GetTavrinApp();
    if (!pDoc || !pApp) return;
    switch (pApp->m_nPrintKind) {
    case 0: pDoc->PrintDataReport(pDC); break;
    case 1: pDoc->PrintResultReport(pDC); break;
    case 2: pDoc->PrintTaxReport(pDC); break;
    case 3: pDoc->PrintOptionReport(pDC); break;
    // An unknown kind ends the job with no pages, which for CPrinterDC writes nothing.
    default: pDC->EndDoc(); break;
    }
}
