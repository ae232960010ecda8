/*
 * Form windows share one frame base: it holds a view, registers with its project document and
 * takes its store, cancel, previous, next and help behaviour from the window table's row of its
 * command id. A toolbar command arrives through OnCmdMsg, takes the focus off the edited field,
 * then calls the view's CheckData, StoreData or CancelData and the document's edited and update
 * calls. An application-wide event filter notes user input; AskToStoreInput uses it to offer
 * unstored input for storing. Cross-window moves and caption changes are queued, so they run after
 * the current event.
 */
#include "app/shell/tavrinformparentframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "app/shell/mainframe.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"
#include "platform/resource.h"

namespace {

// Set by SetFormFrameHost and read only when a queued command or help request runs, so a command
// posted while no host is installed is dropped.
CFormFrameHost* g_pHost = nullptr;

constexpr UINT IDS_OPTION = 5;
constexpr UINT IDS_DASH = 161;
constexpr UINT IDS_TAX_RATE = 249;
constexpr UINT IDS_STORE_BEFORE_CLOSE = 16003;
// The buttons of a message box's type, without its icon.
constexpr UINT kButtonsMask = 0x0F;

// Null when the frame is not inside an MDI child window.
QMdiSubWindow* SubWindow(const QWidget* pFrame)
{
    return qobject_cast<QMdiSubWindow*>(pFrame->parentWidget());
}

// While it lives, message boxes are not shown: each takes its first button.
class CHeldBackMessages {
public:
    // Yes/no boxes answer IDYES and all others IDOK, so a check run only to test the input asks
    // nothing and needs no click.
    CHeldBackMessages()
        : m_previous(SetMessageBoxHandler([](const CString&, const CString&, UINT nType) {
              const UINT nButtons = nType & kButtonsMask;
              return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? IDYES : IDOK;
          }))
    {
    }
    // The handler that was installed before is put back, so these guards can nest; copying is
    // deleted because two copies would each restore it.
    ~CHeldBackMessages() { SetMessageBoxHandler(m_previous); }
    CHeldBackMessages(const CHeldBackMessages&) = delete;
    CHeldBackMessages& operator=(const CHeldBackMessages&) = delete;

private:
    MessageBoxHandler m_previous;
};

} // namespace

void SetFormFrameHost(CFormFrameHost* pHost)
{
    g_pHost = pHost;
}

void PostMainCommand(UINT nID)
{
    // The host is looked up when the call runs, not now.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [nID] { if (g_pHost) g_pHost->OnMainCommand(nID); }, Qt::QueuedConnection);
}

CTavrinFormParentFrame::CTavrinFormParentFrame(CTavrinProjectDoc* pDoc, UINT nCommandID)
    : m_nCommandID(int(nCommandID)), m_pDocument(pDoc)
{
    // With zero margins the view fills the frame.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_pDocument) m_pDocument->AddFrame(this);
    // Installed on the application, the filter sees every widget's events; eventFilter keeps only
    // those of this window's descendants.
    qApp->installEventFilter(this);
}

CTavrinFormParentFrame::~CTavrinFormParentFrame()
{
    // Skipped after DestroyWindow, which has already nulled m_pDocument.
    if (m_pDocument) m_pDocument->RemoveFrame(this);
}

void CTavrinFormParentFrame::SetView(CTavrinFormParentView* pView)
{
    m_pView = pView;
    layout()->addWidget(pView);
    pView->OnInitialUpdate();
    // Filling the controls in OnInitialUpdate raises events the filter may count as input; the
    // flag is cleared after the fill.
    m_bUserInput = FALSE;
    PostCaptionUpdate();
}

const CWindowCommand* CTavrinFormParentFrame::Row() const
{
    return FindWindowCommand(UINT(m_nCommandID));
}

BOOL CTavrinFormParentFrame::IsFirstOfFamily() const
{
    const CWindowCommand* row = Row();
    // A frame with no table row counts as neither end, so its previous and next buttons stay
    // enabled.
    return row && !PrevInFamily(*row);
}

BOOL CTavrinFormParentFrame::IsLastOfFamily() const
{
    const CWindowCommand* row = Row();
    return row && !NextInFamily(*row);
}

BOOL CTavrinFormParentFrame::IsProjectFrame() const
{
    return m_nCommandID == int(ID_DATA_BASIC);
}

void CTavrinFormParentFrame::closeEvent(QCloseEvent* pEvent)
{
    if (!IsProjectFrame()) {
        QWidget::closeEvent(pEvent);
        return;
    }
    // The project frame is never closed directly: the document closes the whole project, with this
    // window.
    pEvent->ignore();
    if (m_pDocument) m_pDocument->OnCloseDocument();
}

// A toolbar click takes the focus, so the field being edited is left (and its
// leaving rules run) before the command.
void CTavrinFormParentFrame::LeaveFocusedField()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused)) focused->clearFocus();
}

BOOL CTavrinFormParentFrame::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    const BOOL bToolbar = nID == ID_DATA_SAVE || nID == ID_DATA_CANCEL || nID == ID_DATA_PREV || nID == ID_DATA_NEXT;
    // Any other command goes to the document; FALSE when the frame no longer has one.
    if (!bToolbar && nID != ID_HELP_TOPIC) return m_pDocument && m_pDocument->OnCmdMsg(nID, pCmdUI);
    // A non-null pCmdUI asks only for the enabled state; nothing runs.
    if (pCmdUI) {
        pCmdUI->Enable(IsCommandEnabled(nID));
        return TRUE;
    }
    if (bToolbar) LeaveFocusedField();
    switch (nID) {
    case ID_DATA_SAVE: OnDataSave(); break;
    case ID_DATA_CANCEL: OnDataCancel(); break;
    case ID_DATA_PREV: OnPrevPage(); break;
    case ID_DATA_NEXT: OnNextPage(); break;
    default: OnHelpTopic(); break;
    }
    return TRUE;
}

BOOL CTavrinFormParentFrame::IsCommandEnabled(UINT nID) const
{
    if (nID == ID_DATA_PREV) return !IsFirstOfFamily();
    if (nID == ID_DATA_NEXT) return !IsLastOfFamily();
    return TRUE;
}

BOOL CTavrinFormParentFrame::SaveData()
{
    // CheckData(-1) validates every page; a refusal stores nothing and keeps the input flag set.
    if (!m_pView || !m_pDocument || !m_pView->CheckData(-1)) return FALSE;
    if (m_pView->StoreData()) MarkEdited();
    m_bUserInput = FALSE;
    return TRUE;
}

BOOL CTavrinFormParentFrame::HasUnstoredInput()
{
    if (!m_bUserInput) return FALSE;
    CHeldBackMessages held;
    // A check that fails counts as unstored input, because a store would refuse it.
    return !m_pView->CheckData(-1) || m_pView->DiffersFromRecords();
}

BOOL CTavrinFormParentFrame::AskToStoreInput()
{
    if (!m_pView || !m_pDocument) return TRUE;
    // The field this window had the focus in, which it gets back while it
    // stays open: キャンセル here or at a later question.
    const QPointer<QWidget> field = m_pLastField;
    // Leaving the field first makes its leaving rules run before the input is judged.
    LeaveFocusedField();
    if (!HasUnstoredInput()) return TRUE;
    // The window is brought forward so the user sees which window is asking.
    ActivateFrame();
    const int nAnswer = AfxMessageBox(Caption() + "\n" + LoadText(IDS_STORE_BEFORE_CLOSE), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nAnswer == IDYES) {
        // A store refused by a check returns FALSE before the focus is restored.
        if (!SaveData()) return FALSE;
        UpdateDocument();
    }
    if (field) field->setFocus(Qt::OtherFocusReason);
    // IDNO leaves the typed input on screen and still lets the close go on.
    return nAnswer != IDCANCEL;
}

void CTavrinFormParentFrame::MarkEdited()
{
    const CWindowCommand* row = Row();
    // A row with a negative slot has no edited flag to set.
    if (!row || row->nEditedSlot < 0) return;
    switch (row->family) {
    case WindowFamily::Data: m_pDocument->SetDataEdited(row->nEditedSlot); break;
    case WindowFamily::Tax: m_pDocument->SetTaxEdited(row->nEditedSlot); break;
    case WindowFamily::Option: m_pDocument->SetOptionEdited(row->nEditedSlot); break;
    case WindowFamily::Result: break;
    }
}

BOOL CTavrinFormParentFrame::CancelData()
{
    if (!m_pView || !m_pDocument) return FALSE;
    // Only views that check before a cancel can refuse it; a refusal keeps both the window and its
    // input.
    if (m_pView->ChecksBeforeCancel() && !m_pView->CheckData(-1)) return FALSE;
    m_pView->CancelData();
    m_bUserInput = FALSE;
    return TRUE;
}

void CTavrinFormParentFrame::UpdateDocument()
{
    const CWindowCommand* row = Row();
    // Data and option stores recompute the dependent data; a tax-rate store does not, and neither
    // does a frame without a row.
    if (m_pDocument && !(row && row->family == WindowFamily::Tax)) m_pDocument->UpdateDependentData();
}

void CTavrinFormParentFrame::OnDataSave()
{
    if (!SaveData()) return;
    UpdateDocument();
    // The basic-conditions window stays open after a store, as after a cancel.
    if (!IsProjectFrame()) DestroyWindow();
}

void CTavrinFormParentFrame::OnDataCancel()
{
    if (!CancelData()) return;
    if (!IsProjectFrame()) DestroyWindow();
}

void CTavrinFormParentFrame::OnPrevPage()
{
    if (!PrevData()) return;
    UpdateDocument();
    if (IsFirstOfFamily()) return;
    // The neighbour opens from the queue after this event, once this window has been destroyed.
    PostMainCommand(PrevInFamily(*Row())->nID);
    DestroyWindow();
}

void CTavrinFormParentFrame::OnNextPage()
{
    if (!NextData()) return;
    UpdateDocument();
    if (IsLastOfFamily()) return;
    PostMainCommand(NextInFamily(*Row())->nID);
    // Unlike the previous-page path, the project frame stays open when moving on.
    if (!IsProjectFrame()) DestroyWindow();
}

CString CTavrinFormParentFrame::HelpTopicPath() const
{
    const CWindowCommand* row = Row();
    if (!row || row->nHelpTopic == 0) return CString();
    CString path;
    // The topic number is appended as is: topic 12 gives "tavrinapp.chm::/tavrinapp00000012.htm".
    path.Format("tavrinapp.chm::/tavrinapp000000%d.htm", row->nHelpTopic);
    return path;
}

CString CTavrinFormParentFrame::Caption() const
{
    const CWindowCommand* row = Row();
    // An empty caption makes UpdateCaption keep the current one.
    if (!row || row->nNameID == 0) return CString();
    // A window's name is on one line, though the item box shows some on two.
    CString name = LoadText(row->nNameID);
    name.Remove('\n');
    CString prefix;
    switch (row->family) {
    case WindowFamily::Data:
        if (!m_pDocument) return CString();
        prefix = m_pDocument->GetTitle();
        break;
    case WindowFamily::Tax: prefix = LoadText(IDS_TAX_RATE); break;
    default: prefix = LoadText(IDS_OPTION); break;
    }
    return prefix + LoadText(IDS_DASH) + name;
}

void CTavrinFormParentFrame::PostCaptionUpdate()
{
    // Queued with the frame as context, the update is dropped if the frame is deleted first.
    QMetaObject::invokeMethod(this, [this] { UpdateCaption(); }, Qt::QueuedConnection);
}

void CTavrinFormParentFrame::UpdateCaption()
{
    const CString caption = Caption();
    if (!caption.IsEmpty()) SetChildWindowCaption(this, caption);
}

void CTavrinFormParentFrame::OnHelpTopic()
{
    const CString path = HelpTopicPath();
    if (g_pHost && !path.IsEmpty()) g_pHost->ShowHelp(path);
}

void CTavrinFormParentFrame::ActivateFrame()
{
    // Inside an MDI area the child window is activated; a top-level frame is raised instead.
    if (QMdiSubWindow* sub = SubWindow(this); sub && sub->mdiArea()) {
        ActivateChildWindow(this);
        return;
    }
    raise();
    activateWindow();
}

void CTavrinFormParentFrame::DestroyWindow()
{
    // The document lets go of the frame first, so it no longer reaches a window on its way out,
    // and the destructor does not remove it twice.
    if (m_pDocument) m_pDocument->RemoveFrame(this);
    m_pDocument = nullptr;
    DestroyChildWindow(this);
}

// Activating the window's MDI child tells the view.
bool CTavrinFormParentFrame::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ParentChange) {
        // The MDI child exists only after the frame is given a parent; UniqueConnection keeps
        // repeated reparenting from connecting twice.
        if (QMdiSubWindow* sub = SubWindow(this)) {
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &CTavrinFormParentFrame::OnSubWindowActivate,
                    Qt::UniqueConnection);
        }
    }
    return QWidget::event(pEvent);
}

bool CTavrinFormParentFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        if (auto* widget = qobject_cast<QWidget*>(pWatched); widget && isAncestorOf(widget)) m_bUserInput = TRUE;
        break;
    case QEvent::FocusIn:
        // Not the moves of a window being hidden behind another, which pass the focus on.
        if (auto* widget = qobject_cast<QWidget*>(pWatched); widget && widget->isVisible() && isAncestorOf(widget))
            m_pLastField = widget;
        break;
    default: break;
    }
    // Events are only observed, never consumed.
    return QWidget::eventFilter(pWatched, pEvent);
}

void CTavrinFormParentFrame::OnSubWindowActivate()
{
    if (m_pView) m_pView->OnActivateView(TRUE);
}

CTavrinFormParentFrame* CTavrinFormParentView::GetParentFrame() const
{
    // The view may be nested below the frame, so all ancestors are searched, not only the direct
    // parent.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        if (auto* frame = dynamic_cast<CTavrinFormParentFrame*>(p)) return frame;
    }
    return nullptr;
}

CTavrinProjectDoc* CTavrinFormParentView::GetDocument() const
{
    CTavrinFormParentFrame* frame = GetParentFrame();
    // Null as well after the frame's DestroyWindow has dropped its document.
    return frame ? frame->GetActiveDocument() : nullptr;
}

void CTavrinFormParentView::OnActivateView(BOOL bActivate)
{
    if (bActivate) PostUpdateTitle();
}

void CTavrinFormParentView::PostUpdateTitle()
{
    if (CTavrinFormParentFrame* frame = GetParentFrame()) frame->PostCaptionUpdate();
}

void CTavrinFormParentView::PostViewMessage(UINT nMessage, WPARAM wParam)
{
    // With the view as context, the message is dropped if the view is deleted before the queue
    // reaches it.
    QMetaObject::invokeMethod(this, [this, nMessage, wParam] { OnViewMessage(nMessage, wParam); }, Qt::QueuedConnection);
}
