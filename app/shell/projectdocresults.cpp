// The project's window-opening commands and its result reports on screen.
#include <algorithm>

#include "app/shell/mainframe.h"
#include "app/shell/resultframe.h"
#include "app/shell/resultview.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"
#include "result/pages/resultprint.h"
#include "result/pages/tavresult.h"

namespace {

// Count of year columns after column 0 of the result's year table; a shown range runs from the
// start year to at most ten years later.
constexpr int kYearColumns = 10;

CMainFrame* MainFrame()
{
    CTavrinApp* pApp = GetTavrinApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

// A negative tab means the command has no item-box entry, so nothing is posted.
void PostItemBoxSelect(int nTab, int nItem)
{
    if (CMainFrame* pMain = MainFrame(); pMain && nTab >= 0) pMain->PostItemBoxSelect(nTab, nItem);
}

} // namespace

// With pCmdUI it only sets the menu state: result commands stay disabled while m_nCalcResult is 0.
// Without it, it selects the item box, then activates the command's open frame or creates one and
// hands it to the main window. FALSE only for IDs the command table lacks.
BOOL CTavrinProjectDoc::OnWindowCommand(UINT nID, CCmdUI* pCmdUI)
{
    const CWindowCommand* cmd = FindWindowCommand(nID);
    if (!cmd) return FALSE;
    const BOOL bEnabled = !IsResultWindowCommand(nID) || m_nCalcResult != 0;
    if (pCmdUI) {
        pCmdUI->Enable(bEnabled);
        return TRUE;
    }
    // A disabled command is still reported as handled, so it goes no further.
    if (!bEnabled) return TRUE;
    PostItemBoxSelect(cmd->nTab, cmd->nItem);
    if (QWidget* frame = FindChildFrame(nID)) {
        ActivateChildWindow(frame);
        return TRUE;
    }
    // The basic-conditions window opens with its project: the command only activates it.
    if (nID == ID_DATA_BASIC) return TRUE;
    if (CMainFrame* pMain = MainFrame()) pMain->AddChildFrame(cmd->pfnCreateFrame(this, nID));
    return TRUE;
}

// Null when the command is unknown or disabled, or when its frame is not a form-parent frame.
CTavrinFormParentView* CTavrinProjectDoc::OpenFormView(UINT nID)
{
    if (!OnWindowCommand(nID, nullptr)) return nullptr;
    auto* frame = dynamic_cast<CTavrinFormParentFrame*>(FindChildFrame(nID));
    return frame ? frame->GetActiveView() : nullptr;
}

QWidget* CTavrinProjectDoc::FindChildFrame(UINT nID) const
{
    // Searching from the back returns the most recently added frame for the ID; null entries are
    // skipped.
    for (auto it = m_frames.crbegin(); it != m_frames.crend(); ++it)
        if (*it && FrameCommandID(*it) == nID) return *it;
    return nullptr;
}

void CTavrinProjectDoc::DrawResultReport(CDC* pDC)
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pDC || !m_pResultClass || !pApp) return;
    pDC->SaveDC();
    // The library keeps copies: the fonts and pens of this moment.
    LOGFONT font = pApp->m_lfResultFont;
    LOGFONT titleFont = pApp->m_lfResultTitleFont;
    LOGPEN pen = pApp->m_lpResultPen;
    LOGPEN framePen = pApp->m_lpResultFramePen;
    SetResultPrintFont(&font);
    SetResultPrintTitleFont(&titleFont);
    SetResultPrintPen(&pen);
    SetResultPrintFramePen(&framePen);
    // MM_LOMETRIC makes each logical unit 0.1 mm with y growing upward.
    pDC->SetMapMode(MM_LOMETRIC);
    pDC->SetBkMode(TRANSPARENT);
    // The screen lays every report out on B4.
    SetPaperSize(DMPAPER_B4);
    m_pResultClass->ReportDraw(pDC, pApp->m_nColorFlag);
}

// TRUE when any result frame is open, even one without an active view.
BOOL CTavrinProjectDoc::RefreshResultFrames()
{
    BOOL bFound = FALSE;
    for (const QPointer<QWidget>& frame : m_frames) {
        auto* result = dynamic_cast<CResultParentFrame*>(frame.data());
        if (!result) continue;
        bFound = TRUE;
        if (CResultParentView* view = result->GetActiveView()) view->Refresh();
    }
    return bFound;
}

int CTavrinProjectDoc::SetResultStartYear(int nYear)
{
    // Clamped to 0..m_nCalcYear. With m_nCalcYear 30: year 25 gives start 25 and end 30, so column
    // 0 is -1 and columns 1–10 hold 25–30 then -1; year 5 gives columns 0 and 5–14.
    const int nStart = std::max(std::min(nYear, m_nCalcYear), 0);
    m_nStartYear = nStart;
    m_nEndYear = std::min(nStart + kYearColumns, m_nCalcYear);
    if (m_pResultClass) {
        int* anYear = m_pResultClass->m_anYear;
        // The construction period stays in view for the first ten years.
        anYear[0] = nStart <= kYearColumns ? 0 : -1;
        for (int i = 1, y = std::max(nStart, 1); i <= kYearColumns; ++i, ++y) anYear[i] = y <= m_nEndYear ? y : -1;
    }
    return nStart;
}

void CTavrinProjectDoc::ResetResultYears()
{
    const CMainFrame* pMain = MainFrame();
    // Uses the main window's start year, or reapplies the document's own when there is none.
    SetResultStartYear(pMain ? pMain->m_nResultStartYear : m_nStartYear);
    RefreshResultFrames();
}
