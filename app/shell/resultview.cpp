/*
 * Views that each let the document draw one report of the result object. OnDraw selects the view's
 * report on the shared result object, lets PreparePage set the page size and fonts, and has
 * DrawReport hand the drawing to the document. The print preview builds a QPrinter, and each of
 * its paint requests goes through OnPrint, which centres the page, draws the header and then calls
 * OnDraw. Balance views add the year window, graph views size the page to the client area, and the
 * outline view halves its graph years. OnCmdMsg updates a command's state when pCmdUI is non-null,
 * and runs the command when it is null.
 */
#include "app/shell/resultview.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>

#include "app/shell/mainframe.h"
#include "app/shell/resultframe.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/painterdc.h"
#include "platform/qtstring.h"
#include "result/pages/resultheader.h"
#include "result/pages/tavresult.h"

namespace {

// Text resource set between the document title and the view's caption.
constexpr UINT kIdsCaptionDash = 161;
// The profit-and-surplus graph of the outline plots half the years beyond this.
constexpr int kOutlineGraphYears = 50;

// Either of two paper codes counts as B4, both for the menu check and for the preview page size.
bool IsB4(int nPaper)
{
    return nPaper == DMPAPER_B4 || nPaper == DMPAPER_B4_ISO;
}

// Either of two paper codes counts as A4 for the menu check; any code that is not B4 previews as
// A4.
bool IsA4(int nPaper)
{
    return nPaper == DMPAPER_A4 || nPaper == DMPAPER_A4SMALL;
}

// Buttons of the year window: the step from the shown start year.
struct YearStep {
    UINT nID;
    int nStep;
};
// OnCmdMsg uses this table twice: to tell whether an ID is a year command, and to add its step to
// the document's m_nStartYear.
constexpr YearStep kYearSteps[] = {
    {ID_RESULT_BACK5, -5}, {ID_RESULT_BACK1, -1}, {ID_RESULT_FORWARD1, 1}, {ID_RESULT_FORWARD5, 5}};

// Null when there is no application object.
CMainFrame* MainFrame()
{
    CTavrinApp* pApp = GetTavrinApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

} // namespace

CResultParentView::CResultParentView(int nReport, const CString& strCaption, const CString& strPrintTitle)
    : m_strCaption(strCaption), m_strPrintTitle(strPrintTitle), m_nReport(nReport)
{
}

// Walks up the ancestors and returns the nearest result frame, or null when none is found.
CResultParentFrame* CResultParentView::GetParentFrame() const
{
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* frame = dynamic_cast<CResultParentFrame*>(p)) return frame;
    return nullptr;
}

CTavrinProjectDoc* CResultParentView::GetDocument() const
{
    CResultParentFrame* frame = GetParentFrame();
    return frame ? frame->GetActiveDocument() : nullptr;
}

// The caption is set through a queued call, so it runs only once control returns to the event
// loop.
void CResultParentView::OnInitialUpdate()
{
    if (CTavrinApp* pApp = GetTavrinApp()) {
        m_nPaperSize = pApp->m_nPaperSize;
        SetScrollSizes(pApp->GetPaperExtent(m_nPaperSize));
    }
    QMetaObject::invokeMethod(this, [this] { UpdateFrameTitle(); }, Qt::QueuedConnection);
}

void CResultParentView::OnActivateView(BOOL bActivate)
{
    if (bActivate) QMetaObject::invokeMethod(this, [this] { UpdateFrameTitle(); }, Qt::QueuedConnection);
}

void CResultParentView::UpdateFrameTitle()
{
    CResultParentFrame* frame = GetParentFrame();
    CTavrinProjectDoc* doc = GetDocument();
    // Without both a frame and a document, the caption stays as it is.
    if (frame && doc) SetChildWindowCaption(frame, doc->GetTitle() + LoadText(kIdsCaptionDash) + m_strCaption);
}

void CResultParentView::OnDraw(CDC* pDC)
{
    CTavrinProjectDoc* doc = GetDocument();
    CTavrinApp* pApp = GetTavrinApp();
    if (!doc || !doc->m_pResultClass || !pApp) return;
    // The document has one result object, so each view sets its own report number before every
    // draw.
    doc->m_pResultClass->m_nItemFlag = m_nReport;
    const CSize ext = pApp->GetPaperExtent(m_nPaperSize);
    // The page is prepared before the scroll sizes are set; without room, only the scrolling is
    // updated.
    const BOOL bRoom = PreparePage(pDC, ext);
    SetScrollSizes(ext);
    if (bRoom) DrawReport(pDC);
}

// Called only from OnDraw, which has already checked the document and its result object. The base
// version always reports room.
BOOL CResultParentView::PreparePage(CDC*, CSize ext)
{
    CTavrinApp* pApp = GetTavrinApp();
    // A preview page keeps the size the page routine gave it.
    if (!m_bPrinting) GetDocument()->m_pResultClass->m_sizePaper = ext;
    // -1 selects the fonts for the application's printer; otherwise the fonts follow this view's
    // paper.
    pApp->SetResultPrintFonts(m_bPrinting ? -1 : m_nPaperSize);
    return TRUE;
}

void CResultParentView::DrawReport(CDC* pDC)
{
    GetDocument()->DrawResultReport(pDC);
}

void CResultParentView::OnPrint(CDC* pDC, BOOL bPreview)
{
    // While m_bPrinting is set, PreparePage leaves the page size that this routine sets further
    // down.
    m_bPrinting = bPreview;
    CTavrinProjectDoc* doc = GetDocument();
    CTavrinApp* pApp = GetTavrinApp();
    // A print that is no preview, or one without a document or application, draws from the origin
    // unchanged.
    if (!bPreview || !doc || !pApp) {
        OnDraw(pDC);
        return;
    }
    // The page centred on the paper, the header above the report.
    CSize ext = pApp->GetPaperExtent(-1);
    // Paper size in millimetres times 10 gives 0.1 mm, the unit of MM_LOMETRIC; a page larger than
    // the paper is cut down to the paper's size.
    const int nWidth = pDC->GetDeviceCaps(HORZSIZE) * 10;
    const int nHeight = pDC->GetDeviceCaps(VERTSIZE) * 10;
    int x = 0;
    int y = 0;
    if (ext.cx < nWidth)
        x = -((nWidth - ext.cx) / 2);
    else
        ext.cx = nWidth;
    if (ext.cy < nHeight)
        y = (nHeight - ext.cy) / 2;
    else
        ext.cy = nHeight;
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetWindowOrg(x, y);
    // The header shows the office name, the print date and the project name above the report.
    CResultHeaderClass header(doc->m_strOfficeName, doc->m_strPrintDate, doc->GetDataBasic()->strProjectName);
    header.SetTitle(m_strPrintTitle);
    header.m_sizePage = ext;
    header.ReportDraw(pDC);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // The report starts two text lines below the header, and its page height shrinks by the same
    // amount.
    pDC->SetWindowOrg(x, y + 2 * tm.tmHeight);
    ext.cy -= 2 * tm.tmHeight;
    // This page size survives OnDraw, because PreparePage only overwrites it when not printing.
    if (doc->m_pResultClass) doc->m_pResultClass->m_sizePaper = ext;
    OnDraw(pDC);
}

// The preview dialog may ask for repaints more than once; each repaint draws one page through
// OnPrint with the preview flag set.
void CResultParentView::OnFilePrintPreview()
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp) return;
    pApp->SetLandscapePrinter();
    pApp->SetResultPrintFonts(-1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(pApp->m_printerMode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                        : QPageLayout::Portrait);
    printer.setPageSize(QPageSize(IsB4(pApp->m_printerMode.dmPaperSize) ? QPageSize::JisB4 : QPageSize::A4));
    QPrintPreviewDialog dlg(&printer, this);
    dlg.setWindowTitle(ToQString(m_strPrintTitle));
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pPrinter) {
        QPainter painter(pPrinter);
        CPainterDC dc(&painter);
        dc.SetPrinting(TRUE);
        OnPrint(&dc, TRUE);
    });
    dlg.exec();
    // After the dialog closes, screen drawing resumes with the view's own paper size.
    OnEndPrintPreview();
}

void CResultParentView::OnEndPrintPreview()
{
    m_bPrinting = FALSE;
    Refresh();
}

// Changes only this view's paper; the application's paper size is left as it is.
void CResultParentView::SetPaperSize(int nPaperSize)
{
    m_nPaperSize = nPaperSize;
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->SetResultPrintFonts(nPaperSize);
    Refresh();
}

void CResultParentView::OnPaperReset()
{
    // Takes the application's paper size back, without refreshing the view or setting fonts.
    if (CTavrinApp* pApp = GetTavrinApp()) m_nPaperSize = pApp->m_nPaperSize;
}

// Commands not handled here go to the document; without a document they report FALSE.
BOOL CResultParentView::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    switch (nID) {
    case ID_PAPER_B4:
    case ID_PAPER_A4: {
        const bool bB4 = nID == ID_PAPER_B4;
        if (pCmdUI)
            pCmdUI->SetCheck(bB4 ? IsB4(m_nPaperSize) : IsA4(m_nPaperSize));
        else
            SetPaperSize(bB4 ? DMPAPER_B4 : DMPAPER_A4);
        return TRUE;
    }
    case ID_VIEW_PAPER_RESET:
        if (!pCmdUI) OnPaperReset();
        return TRUE;
    case ID_FILE_PRINT_PREVIEW:
        if (!pCmdUI) OnFilePrintPreview();
        return TRUE;
    default: {
        CTavrinProjectDoc* doc = GetDocument();
        return doc && doc->OnCmdMsg(nID, pCmdUI);
    }
    }
}

// The document clamps the year and returns the start year it used, and the main frame's year field
// shows that value.
void CResultBalanceView::SetStartYear(int nYear)
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    const int nStart = doc->SetResultStartYear(nYear);
    Refresh();
    if (CMainFrame* pMain = MainFrame()) pMain->ShowResultStartYear(nStart);
}

void CResultBalanceView::OnConstructionYear()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    // The construction year command shows years 0 to 10 from year 0.
    doc->m_nStartYear = 0;
    doc->m_nEndYear = 10;
    SetStartYear(0);
}

void CResultBalanceView::OnYearEditChange()
{
    CMainFrame* pMain = MainFrame();
    const QString text = pMain ? pMain->ResultYearText() : QString();
    // atoi reads the leading digits only, so "12a" moves the window to 12 and "abc" moves it to 0.
    if (!text.isEmpty()) SetStartYear(std::atoi(text.toLatin1().constData()));
}

BOOL CResultBalanceView::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    CTavrinProjectDoc* doc = GetDocument();
    const bool bYearCommand = nID == IDC_RESULT_YEAR || nID == ID_RESULT_WORKYEAR || nID == ID_RESULT_LASTYEAR ||
                              std::any_of(std::begin(kYearSteps), std::end(kYearSteps),
                                          [nID](const YearStep& step) { return step.nID == nID; });
    if (!bYearCommand) return CResultParentView::OnCmdMsg(nID, pCmdUI);
    if (pCmdUI) {
        // Year commands are enabled only while the view has a document.
        pCmdUI->Enable(doc != nullptr);
        return TRUE;
    }
    if (!doc) return TRUE;
    if (nID == IDC_RESULT_YEAR)
        OnYearEditChange();
    else if (nID == ID_RESULT_WORKYEAR)
        OnConstructionYear();
    else if (nID == ID_RESULT_LASTYEAR)
        SetStartYear(doc->m_nCalcYear);
    // Only the four step buttons match here. Example: a start year of 7 with BACK5 asks for 2,
    // which the document then clamps.
    for (const YearStep& step : kYearSteps)
        if (step.nID == nID) SetStartYear(doc->m_nStartYear + step.nStep);
    return TRUE;
}

// On screen, the client size in pixels is converted to 0.1 mm and becomes the page, whatever
// extent is passed in.
BOOL CResultGraphView::PreparePage(CDC* pDC, CSize)
{
    CTavrinApp* pApp = GetTavrinApp();
    CTavResultClass* result = GetDocument()->m_pResultClass;
    if (!m_bPrinting) {
        // The graph fills the visible client area.
        const int nOldMode = pDC->SetMapMode(MM_LOMETRIC);
        CPoint corners[2] = {CPoint(0, 0), CPoint(viewport()->width(), viewport()->height())};
        pDC->DPtoLP(corners, 2);
        pDC->SetMapMode(nOldMode);
        // Logical y falls downward in MM_LOMETRIC, so the top corner minus the bottom corner gives
        // a positive height.
        result->m_sizePaper = CSize(corners[1].x - corners[0].x, corners[0].y - corners[1].y);
    }
    // Report 13 uses the application's fonts even on screen.
    const bool bAppPaper = m_bPrinting || GetReport() == 13;
    pApp->SetResultPrintFonts(bAppPaper ? -1 : m_nPaperSize);
    // A view without room draws nothing.
    return result->m_sizePaper.cx > 0 && result->m_sizePaper.cy > 0;
}

CResultBalanceOutlineView::CResultBalanceOutlineView()
    : CResultParentView(6, LoadText(1506), LoadText(1522))
{
}

// Example: 60 calculated years plot 30 years in both graphs. Afterwards both counts are set back
// to the full number of years, whatever the calculation length.
void CResultBalanceOutlineView::DrawReport(CDC* pDC)
{
    CTavrinProjectDoc* doc = GetDocument();
    CTavResultClass* result = doc->m_pResultClass;
    const int nYears = doc->m_nCalcYear;
    if (nYears > kOutlineGraphYears) {
        result->m_objGraphOutline.m_nYearCount = nYears / 2;
        result->m_objGraphLoan.m_nYearCount = nYears / 2;
    }
    CResultParentView::DrawReport(pDC);
    result->m_objGraphOutline.m_nYearCount = nYears;
    result->m_objGraphLoan.m_nYearCount = nYears;
}
