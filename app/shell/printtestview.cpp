/*
 * Shows the project's result report on a scrolling test page and routes commands to the project.
 * The frame finds its project through CTavrinProjectDoc::FromFrame, and the view finds the frame
 * by walking up its parent widgets. The print command works only once a calculation result exists.
 */
#include "app/shell/printtestview.h"

#include <QVBoxLayout>

#include "app/shell/commandids.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/qtstring.h"

namespace {

// The test page in 0.1 mm: a landscape sheet of B4 size.
constexpr int kPageWidth = 3630;
constexpr int kPageHeight = 2570;

} // namespace

CPrintTestView::CPrintTestView()
{
    SetScrollSizes(CSize(kPageWidth, kPageHeight));
}

CTavrinProjectDoc* CPrintTestView::GetDocument() const
{
    // Returns the nearest CPrintTestFrame ancestor's project; null before the view sits in a
    // frame, or after the project has let the frame go.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* frame = dynamic_cast<CPrintTestFrame*>(p)) return frame->GetActiveDocument();
    return nullptr;
}

void CPrintTestView::OnDraw(CDC* pDC)
{
    if (CTavrinProjectDoc* doc = GetDocument()) doc->DrawResultReport(pDC);
}

CPrintTestFrame::CPrintTestFrame(CTavrinProjectDoc* pDoc) : m_pView(new CPrintTestView)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);
    // Registers the window with its project; the destructor unregisters it only if the project
    // still holds it.
    if (pDoc) pDoc->AddFrame(this);
}

CPrintTestFrame::~CPrintTestFrame()
{
    if (CTavrinProjectDoc* doc = GetActiveDocument()) doc->RemoveFrame(this);
}

CTavrinProjectDoc* CPrintTestFrame::GetActiveDocument() const
{
    return CTavrinProjectDoc::FromFrame(this);
}

BOOL CPrintTestFrame::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    CTavrinProjectDoc* doc = GetActiveDocument();
    if (!doc) return FALSE;
    // Every command other than print goes to the project.
    if (nID != ID_FILE_PRINT) return doc->OnCmdMsg(nID, pCmdUI);
    // With pCmdUI set this is the enable check; without it the command runs, and only when a
    // result exists.
    if (pCmdUI)
        pCmdUI->Enable(doc->m_nCalcResult != 0);
    else if (doc->m_nCalcResult != 0)
        m_pView->OnFilePrint(doc->GetTitle());
    return TRUE;
}

CPrintTestFrame* CPrintTestTemplate::CreateFrame(CTavrinProjectDoc* pDoc) const
{
    auto* frame = new CPrintTestFrame(pDoc);
    if (pDoc) frame->setWindowTitle(ToQString(pDoc->GetTitle()));
    return frame;
}
