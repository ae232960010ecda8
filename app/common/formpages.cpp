/*
 * Builds tabbed form pages on Qt. CPageTabCtrl stacks a tab bar over a page area and passes user
 * tab changes to m_onSelChange; AddTab and SetCurSel block the bar's signals, so changes made in
 * code reach no one. CPageSet installs itself as that callback and keeps one page per tab, made on
 * first show. On a change it asks the current page's CheckPage before hiding it and showing or
 * creating the new one. A page given a target by LeadEndsTo sends Tab from its last stop and
 * Shift+Tab from its first to that target through WM_TAB_KEY.
 */
#include "app/common/formpages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/qtstring.h"

namespace {

// The tab row wants Tab: it goes to the parent first.
class CTabRow : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    bool event(QEvent* pEvent) override
    {
        // HandTabToParent sees every event first; when it reports true, the tab bar's own handling
        // is skipped. The 1 is the wParam the row's Tab carries.
        if (HandTabToParent(this, pEvent, 1)) return true;
        return QTabBar::event(pEvent);
    }
};

// The controls of a page that Tab reaches, in the order they were made.
std::vector<QWidget*> TabStops(const QWidget* pPage)
{
    std::vector<QWidget*> stops;
    // findChildren is recursive by default, so controls inside nested widgets count as stops too.
    for (QWidget* child : pPage->findChildren<QWidget*>()) {
        // This is a bit test: StrongFocus and WheelFocus contain the TabFocus bit, while
        // ClickFocus and NoFocus do not.
        if (child->focusPolicy() & Qt::TabFocus) stops.push_back(child);
    }
    return stops;
}

// The stops that Tab reaches now: shown, enabled and not inside another control.
std::vector<QWidget*> ReachableStops(const QWidget* pPage)
{
    std::vector<QWidget*> stops;
    for (QWidget* stop : TabStops(pPage)) {
        // A control with a focus proxy is skipped because focus goes to the proxy. isVisible is
        // false while any ancestor is hidden, so a hidden page has no reachable stops.
        if (stop->isVisible() && stop->isEnabled() && !stop->focusProxy()) stops.push_back(stop);
    }
    return stops;
}

// Of a group of radio buttons Tab reaches the checked one.
QWidget* CheckedOfGroup(QWidget* pStop)
{
    const auto* button = qobject_cast<QAbstractButton*>(pStop);
    QButtonGroup* group = button ? button->group() : nullptr;
    // Falls back to pStop when it is not a button, has no group, or its group has nothing checked.
    return group && group->checkedButton() ? group->checkedButton() : pStop;
}

// The focus controls hand their Tab keys over by themselves.
bool HandsTabKeys(const QWidget* pControl)
{
    // LeadEndsTo leaves these three control types alone; every other tab stop is given
    // HandTabKeysToParent.
    return dynamic_cast<const CFocusEdit*>(pControl) || dynamic_cast<const CFocusComboBox*>(pControl) ||
           dynamic_cast<const CArrowRadioButton*>(pControl);
}

} // namespace

CPageTabCtrl::CPageTabCtrl(QWidget* pParent) : QWidget(pParent), m_pBar(new CTabRow(this)), m_pArea(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar->setExpanding(false);
    m_pBar->setUsesScrollButtons(true);
    layout->addWidget(m_pBar);
    m_pArea->setObjectName(QStringLiteral("pagearea"));
    auto* area = new QVBoxLayout(m_pArea);
    area->setContentsMargins(8, 8, 8, 8);
    // The area paints its own palette background instead of letting the parent show through.
    m_pArea->setAutoFillBackground(true);
    layout->addWidget(m_pArea, 1);
    // Only the bar's currentChanged signal reaches m_onSelChange, so a change made under a
    // QSignalBlocker calls nothing.
    connect(m_pBar, &QTabBar::currentChanged, this, [this] {
        if (m_onSelChange) m_onSelChange();
    });
}

void CPageTabCtrl::AddTab(const QString& strLabel)
{
    // Adding the first tab to an empty bar makes it current and emits currentChanged; blocking
    // keeps that from reaching m_onSelChange.
    const QSignalBlocker block(m_pBar);
    m_pBar->addTab(strLabel);
}

int CPageTabCtrl::GetItemCount() const
{
    return m_pBar->count();
}

void CPageTabCtrl::SetItemText(int nItem, const CString& strText)
{
    m_pBar->setTabText(nItem, ToQString(strText));
}

CString CPageTabCtrl::GetItemText(int nItem) const
{
    return FromQString(m_pBar->tabText(nItem));
}

int CPageTabCtrl::GetCurSel() const
{
    return m_pBar->currentIndex();
}

void CPageTabCtrl::SetCurSel(int nItem)
{
    // The blocker keeps ChangePage from running again when CPageSet itself sets or restores the
    // selection.
    const QSignalBlocker block(m_pBar);
    m_pBar->setCurrentIndex(nItem);
}

QWidget* CFormPage::FirstTabStop() const
{
    const std::vector<QWidget*> stops = ReachableStops(this);
    // Null when nothing is reachable, for example while the page is hidden.
    return stops.empty() ? nullptr : CheckedOfGroup(stops.front());
}

QWidget* CFormPage::LastTabStop() const
{
    const std::vector<QWidget*> stops = ReachableStops(this);
    return stops.empty() ? nullptr : CheckedOfGroup(stops.back());
}

void CFormPage::LeadEndsTo(QWidget* pTabRow)
{
    m_pEndsTo = pTabRow;
    // All tab stops are handled, not only the reachable ones, so a control that is hidden or
    // disabled now is covered once it appears.
    for (QWidget* stop : TabStops(this)) {
        if (!HandsTabKeys(stop)) HandTabKeysToParent(stop);
    }
}

BOOL CFormPage::IsEnd(const QWidget* pControl, BOOL bLast) const
{
    const QWidget* end = bLast ? LastTabStop() : FirstTabStop();
    if (pControl == end) return TRUE;
    const auto* button = qobject_cast<const QAbstractButton*>(pControl);
    const auto* endButton = qobject_cast<const QAbstractButton*>(end);
    // A radio button in the end's group also counts as the end. The non-null group test keeps two
    // ungrouped buttons, whose groups are both null, from matching.
    return button && endButton && button->group() && button->group() == endButton->group();
}

LRESULT CFormPage::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // lParam 0 is a forward Tab, so the last stop is the end; a nonzero lParam is Shift+Tab, so
    // the first stop is the end. Every other case goes to the base handler.
    if (m_pEndsTo && nMessage == WM_TAB_KEY && IsEnd(pControl, lParam == 0)) return MoveTabFocus(m_pEndsTo, lParam != 0);
    return CFormWidget::OnControlKey(pControl, nMessage, wParam, lParam);
}

void CFormPage::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape) {
        // An accepted key event does not propagate to the parent widget.
        pEvent->accept();
        return;
    }
    CFormWidget::keyPressEvent(pEvent);
}

// Makes one null slot for each tab present now. A tab added later has no slot, and Page returns
// null for it.
CPageSet::CPageSet(CPageTabCtrl* pTab, CFactory make, std::function<void()> onChanged)
    : m_pTab(pTab), m_make(std::move(make)), m_onChanged(std::move(onChanged)),
      m_apPage(size_t(pTab->GetItemCount()), nullptr)
{
    // Replaces any earlier callback. The lambda captures this, so the set must stay alive as long
    // as the tab bar can emit.
    m_pTab->m_onSelChange = [this] { ChangePage(); };
}

CFormPage* CPageSet::Page(int nPage) const
{
    // Out-of-range indices, including -1, give null instead of reading the vector.
    return nPage >= 0 && nPage < PageCount() ? m_apPage[size_t(nPage)] : nullptr;
}

void CPageSet::CreatePage()
{
    // Returns at once when the page already exists, so a second call makes no second page.
    if (m_nCurPage < 0 || m_nCurPage >= PageCount() || m_apPage[size_t(m_nCurPage)]) return;
    CFormPage* page = m_make(m_nCurPage, m_pTab->PageArea());
    m_apPage[size_t(m_nCurPage)] = page;
    m_pTab->PageArea()->layout()->addWidget(page);
    MakeChain(page);
    page->show();
    m_pTab->TabBar()->setFocus(Qt::OtherFocusReason);
}

// Tab goes from the tab row through the page's controls, then on to what
// followed the tab row.
void CPageSet::MakeChain(CFormPage* pPage)
{
    QWidget* previous = m_pTab->TabBar();
    for (QWidget* stop : TabStops(pPage)) {
        // Each call puts stop directly after previous, so stops A and B give the order bar, A, B.
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

BOOL CPageSet::ChangePage()
{
    const int nNew = m_pTab->GetCurSel();
    // Reselecting the current tab succeeds without calling CheckPage.
    if (nNew == m_nCurPage) return TRUE;
    if (CFormPage* current = CurrentPage(); current && !current->CheckPage()) {
        // The restore is blocked, so it does not re-enter ChangePage, and the refusing page stays
        // shown.
        m_pTab->SetCurSel(m_nCurPage);
        return FALSE;
    }
    if (CFormPage* current = CurrentPage()) current->hide();
    m_nCurPage = nNew;
    if (CFormPage* page = CurrentPage()) {
        page->show();
        // A page shown again is refilled by SetPageData each time; a page created in the else
        // branch gets no SetPageData call here.
        page->SetPageData();
    } else {
        CreatePage();
    }
    m_pTab->TabBar()->setFocus(Qt::OtherFocusReason);
    if (m_onChanged) m_onChanged();
    return TRUE;
}

void CPageSet::ShowPage(int nPage)
{
    if (nPage < 0 || nPage >= PageCount()) return;
    // No CheckPage runs here, so leaving the current page is never refused.
    if (nPage != m_nCurPage) {
        if (CFormPage* current = CurrentPage()) current->hide();
        m_nCurPage = nPage;
    }
    m_pTab->SetCurSel(nPage);
    if (CFormPage* page = CurrentPage())
        page->show();
    else
        CreatePage();
    // onChanged is called even when nPage was already current.
    if (m_onChanged) m_onChanged();
}

BOOL CPageSet::CheckData(int nPage)
{
    if (nPage >= 0) {
        CFormPage* page = Page(nPage);
        if (!page) return FALSE;
        if (page->CheckPage()) return TRUE;
        ShowPage(nPage);
        return FALSE;
    }
    // Checking stops at the first page that refuses. For example, with pages 0 and 2 made and page
    // 2 refusing, page 0 passes, page 2 is shown, and the result is FALSE.
    for (int i = 0; i < PageCount(); ++i) {
        if (m_apPage[size_t(i)] && !m_apPage[size_t(i)]->CheckPage()) {
            ShowPage(i);
            return FALSE;
        }
    }
    return TRUE;
}

void CPageSet::SetPagesData()
{
    for (CFormPage* page : m_apPage) {
        if (page) page->SetPageData();
    }
}
