/*
 * Runs a form as an application-modal window: DoModal calls OnInitDialog, shows the window and
 * runs a local event loop until EndDialog quits it, then hides it and returns the stored result.
 * Button notifications, Esc and the close box reach OnOK, OnCancel and OnHelp. The help viewer is
 * a single process-wide function.
 */
#include "app/common/formdialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <utility>

namespace {

std::function<void(LPCTSTR)>& HelpViewer()
{
    static std::function<void(LPCTSTR)> viewer;
    return viewer;
}

} // namespace

CFormDialog::CFormDialog(QWidget* pParent) : CFormWidget(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
}

int CFormDialog::DoModal()
{
    m_nResult = IDCANCEL;
    OnInitDialog();
    QEventLoop loop;
    m_pLoop = &loop;
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    m_pLoop = nullptr;
    hide();
    return m_nResult;
}

void CFormDialog::EndDialog(int nResult)
{
    m_nResult = nResult;
    // Outside the loop this only records the result.
    if (!m_pLoop) return;
    m_pLoop->quit();
    m_pLoop = nullptr;
}

void CFormDialog::OnControlNotify(UINT nID, UINT nCode)
{
    if (nCode != BN_CLICKED) return;
    switch (int(nID)) {
    case IDOK: OnOK(); break;
    case IDCANCEL: OnCancel(); break;
    case IDHELP: OnHelp(); break;
    default: break;
    }
}

void CFormDialog::SetHelpViewer(std::function<void(LPCTSTR pszPath)> viewer)
{
    HelpViewer() = std::move(viewer);
}

void CFormDialog::ShowHelpTopic(LPCTSTR pszPath)
{
    if (HelpViewer()) HelpViewer()(pszPath);
}

void CFormDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        OnCancel();
        return;
    }
    CFormWidget::keyPressEvent(pEvent);
}

void CFormDialog::closeEvent(QCloseEvent* pEvent)
{
    // The close box never closes the window itself; while the loop runs it goes through OnCancel,
    // which a derived dialog may override.
    pEvent->ignore();
    if (m_pLoop) OnCancel();
}
