/*
 * Manages one result window. The frame registers itself with the project document when built and
 * unregisters when closed or destroyed, and it holds one view in a margin-free layout. Commands go
 * to the view first. Previous/next look up this frame's command in the window-command table and
 * open the neighbouring report through the main window before closing this one. Activation of the
 * MDI sub-window it is placed in is passed on to the view.
 */
#include "app/shell/resultframe.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "app/shell/mainframe.h"
#include "app/shell/resultview.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"

CResultParentFrame::CResultParentFrame(CTavrinProjectDoc* pDoc, UINT nCommandID) : m_nCommandID(nCommandID)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Registration lets the document find this frame through its frame list.
    if (pDoc) pDoc->AddFrame(this);
}

CResultParentFrame::~CResultParentFrame()
{
    // Unregisters also when the window is destroyed without going through OnCloseReport.
    if (CTavrinProjectDoc* doc = GetActiveDocument()) doc->RemoveFrame(this);
}

CTavrinProjectDoc* CResultParentFrame::GetActiveDocument() const
{
    return CTavrinProjectDoc::FromFrame(this);
}

// pView must be non-null. It is added to the layout made in the constructor before OnInitialUpdate
// runs.
void CResultParentFrame::SetView(CResultParentView* pView)
{
    m_pView = pView;
    layout()->addWidget(pView);
    pView->OnInitialUpdate();
}

BOOL CResultParentFrame::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    // A command the view handles skips the frame's own handling.
    if (m_pView && m_pView->OnCmdMsg(nID, pCmdUI)) return TRUE;
    switch (nID) {
    case ID_RESULT_PREV:
    case ID_RESULT_NEXT: {
        const BOOL bPrev = nID == ID_RESULT_PREV;
        // At either end of the report family there is no neighbour, so the command is disabled.
        const BOOL bEnabled = Neighbour(bPrev) != nullptr;
        if (pCmdUI)
            pCmdUI->Enable(bEnabled);
        else if (bEnabled)
            bPrev ? OnPrevReport() : OnNextReport();
        return TRUE;
    }
    case ID_RESULT_CLOSE:
        if (!pCmdUI) OnCloseReport();
        return TRUE;
    case ID_HELP_RESULT_TOPIC:
        if (!pCmdUI) OnHelpTopic();
        return TRUE;
    default:
        // FALSE lets the caller route the command elsewhere.
        return FALSE;
    }
}

const CWindowCommand* CResultParentFrame::Neighbour(bool bPrev) const
{
    const CWindowCommand* row = FindWindowCommand(m_nCommandID);
    if (!row) return nullptr;
    return bPrev ? PrevInFamily(*row) : NextInFamily(*row);
}

void CResultParentFrame::OnPrevReport()
{
    if (const CWindowCommand* prev = Neighbour(true)) MoveToReport(prev->nID);
}

void CResultParentFrame::OnNextReport()
{
    if (const CWindowCommand* next = Neighbour(false)) MoveToReport(next->nID);
}

void CResultParentFrame::MoveToReport(UINT nID)
{
    // The neighbour's command is issued before this frame is removed and destroyed.
    PostMainCommand(nID);
    OnCloseReport();
}

void CResultParentFrame::OnCloseReport()
{
    if (CTavrinProjectDoc* doc = GetActiveDocument()) doc->RemoveFrame(this);
    DestroyChildWindow(this);
}

CString CResultParentFrame::HelpTopicPath() const
{
    CString path;
    const CWindowCommand* row = FindWindowCommand(m_nCommandID);
    if (!row) return path;
    // The topic number follows "000000": topic 45 gives "tavrinapp00000045.htm". The path is empty
    // when the command is not in the table.
    path.Format("tavrinapp.chm::/tavrinapp000000%d.htm", row->nHelpTopic);
    return path;
}

void CResultParentFrame::OnHelpTopic()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic(HelpTopicPath());
}

// Activating the window's MDI child tells the view.
bool CResultParentFrame::event(QEvent* pEvent)
{
    // The frame only gets its sub-window parent once placed in the MDI area. UniqueConnection
    // keeps repeated parent changes from connecting twice.
    if (pEvent->type() == QEvent::ParentChange) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &CResultParentFrame::OnSubWindowActivate,
                    Qt::UniqueConnection);
    }
    return QWidget::event(pEvent);
}

void CResultParentFrame::OnSubWindowActivate()
{
    if (m_pView) m_pView->OnActivateView(TRUE);
}
