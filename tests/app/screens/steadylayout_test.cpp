/*
 * Checks that switching tabs in four tabbed data windows never moves the view's controls above the
 * tab control. Tabs finds the first CPageTabCtrl under the active view; Places maps each visible
 * view control lying wholly above it, outside the tab control, to its position, so comparing two
 * maps compares both the set of controls and their places.
 */
#include <QTabBar>
#include <gtest/gtest.h>
#include <map>

#include "app/common/formpages.h"
#include "screentest.h"

namespace {

class SteadyLayoutTest : public ScreenTest {
protected:
    // The tab control of the active window's view.
    CPageTabCtrl* Tabs() const
    {
        CTavrinFormParentFrame* frame = Active();
        QWidget* view = frame ? frame->GetActiveView() : nullptr;
        if (!view) return nullptr;
        for (QWidget* child : view->findChildren<QWidget*>())
            if (auto* tab = dynamic_cast<CPageTabCtrl*>(child)) return tab;
        return nullptr;
    }
    // Where each shown control of the view above the tab control sits.
    std::map<QWidget*, QPoint> Places(CPageTabCtrl* pTabs) const
    {
        QWidget* view = Active()->GetActiveView();
        // A control counts only if its bottom, y plus height, is at or above this top.
        const int nTabTop = pTabs->mapTo(view, QPoint(0, 0)).y();
        std::map<QWidget*, QPoint> places;
        for (QWidget* child : view->findChildren<QWidget*>()) {
            const QPoint at = child->mapTo(view, QPoint(0, 0));
            if (pTabs->isAncestorOf(child) || !child->isVisibleTo(view) || at.y() + child->height() > nTabTop) continue;
            places[child] = at;
        }
        return places;
    }
};

} // namespace

// Whichever tab is shown, the controls above the tab row keep their places.
TEST_F(SteadyLayoutTest, ControlsAboveTheTabsStayPut)
{
    const struct {
        UINT nWindow;
        const char* pszShot;
    } windows[] = {{20007, "steady_rentalbasic"}, {20009, "steady_prorestother"}, {20002, "steady_expense"},
                   {20004, "steady_tax"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.pszShot);
        Open(w.nWindow);
        Pump();
        CPageTabCtrl* tabs = Tabs();
        ASSERT_NE(tabs, nullptr);
        const std::map<QWidget*, QPoint> first = Places(tabs);
        ASSERT_FALSE(first.empty());
        Shot(std::string(w.pszShot) + "_0");
        // Tabs are selected from last to first, each checked against the positions taken on the
        // opening tab; a refused change fails at once.
        for (int n = tabs->GetItemCount() - 1; n >= 0; --n) {
            tabs->TabBar()->setCurrentIndex(n);
            Pump();
            ASSERT_EQ(tabs->GetCurSel(), n) << "the tab change was refused";
            EXPECT_EQ(Places(tabs), first) << "tab " << n;
            if (n == 1) Shot(std::string(w.pszShot) + "_1");
        }
        // Cancel closes the window before the next one is opened.
        Toolbar(ID_DATA_CANCEL);
    }
}
