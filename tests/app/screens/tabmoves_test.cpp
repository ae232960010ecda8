// The Tab and Shift+Tab moves of the tabbed data windows between the upper
// fields, the tab row and the page shown, and the arrow keys on the radios of
// step 4: the real key sent to the focused control of the real window.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/common/formpages.h"
#include "app/data/dataparentframe.h"
#include "screentest.h"

namespace {

constexpr UINT ID_EXPENSE = 20002;
constexpr UINT ID_TAXES = 20004;
constexpr UINT ID_COST = 20006;
constexpr UINT ID_RENTAL_BASIC = 20007;
constexpr UINT ID_OTHER_CONDITIONS = 20009;
constexpr UINT ID_OUTSIDE_PROJECT = 20010;

// Stand-ins for controls without an id of their own.
constexpr UINT kTabRow = 0;        // the view's row of tabs
constexpr UINT kCheckedRadio = 1;  // the checked radio of step 4 on the page

constexpr UINT IDC_STEP1_START = 10000;
constexpr UINT IDC_STEP4_RATE = 10018;
constexpr UINT IDC_STEP4_RISE = 10019;
constexpr UINT IDC_STEP4_FALL = 10020;

enum class On { View, Page };

struct CMove {
    UINT nWindow;
    int nTab;
    On from;
    UINT nFrom;
    bool bBack;  // Shift+Tab
    On to;
    UINT nTo;
    bool bSelected;     // an edit reached with its whole text selected
    UINT nChooseID = 0;  // a combo box of the page set first to nChoice
    int nChoice = 0;
};

std::ostream& operator<<(std::ostream& os, const CMove& m)
{
    return os << "window " << m.nWindow << " tab " << m.nTab << (m.from == On::View ? " view " : " page ") << m.nFrom
              << (m.bBack ? " Shift+Tab" : " Tab");
}

constexpr On V = On::View;
constexpr On P = On::Page;

const CMove kMoves[] = {
    // Yearly expenses: the tab row and the page's ends; the amount (items with
    // an input method) or the name (the other expenses) leads back to the row.
    {ID_COST, 2, V, kTabRow, false, P, 10037, true},
    {ID_COST, 2, V, kTabRow, true, P, kCheckedRadio, false},
    {ID_COST, 2, P, IDC_STEP4_RISE, false, V, kTabRow, false},
    {ID_COST, 2, P, IDC_STEP4_FALL, false, V, kTabRow, false},
    {ID_COST, 2, P, 10030, true, V, kTabRow, false},
    {ID_COST, 2, P, IDC_STEP4_RISE, true, P, IDC_STEP4_RATE, true},
    {ID_COST, 0, P, 10037, true, P, 1432, false},
    {ID_COST, 5, V, kTabRow, false, P, 10037, true},
    {ID_COST, 5, P, 10037, true, V, kTabRow, false},
    {ID_COST, 5, P, IDC_STEP4_FALL, true, P, IDC_STEP4_RATE, true},
    // The management fee as a share of the rent hides its schedule: Shift+Tab
    // on the row goes to the page's last control shown instead.
    {ID_COST, 0, V, kTabRow, true, P, 1433, false, 1432, 2},
    {ID_COST, 0, V, kTabRow, true, P, kCheckedRadio, false, 1432, 0},

    // Construction cost: one ring of the upper fields, the tab row and the page.
    {ID_EXPENSE, 0, V, kTabRow, false, P, 1019, true},
    {ID_EXPENSE, 0, P, 1019, true, V, kTabRow, false},
    {ID_EXPENSE, 0, P, 1297, false, V, 10000, false},
    {ID_EXPENSE, 0, V, 10000, true, P, 1297, false},
    {ID_EXPENSE, 0, V, kTabRow, true, V, 10006, false},
    {ID_EXPENSE, 1, V, kTabRow, false, P, 10000, true},
    {ID_EXPENSE, 1, P, 10007, false, V, 10000, false, 10007, 0},
    {ID_EXPENSE, 1, V, 10000, true, P, 10007, false, 10007, 0},

    // Other conditions: the page sits between the upper fields.
    {ID_OTHER_CONDITIONS, 0, V, kTabRow, false, P, 1084, true},
    {ID_OTHER_CONDITIONS, 0, V, kTabRow, true, V, 10031, true},
    {ID_OTHER_CONDITIONS, 0, V, 10030, true, P, kCheckedRadio, false},
    {ID_OTHER_CONDITIONS, 0, P, IDC_STEP4_RISE, false, V, 10030, true},
    {ID_OTHER_CONDITIONS, 0, P, 1084, true, V, kTabRow, false},
    {ID_OTHER_CONDITIONS, 0, P, IDC_STEP4_FALL, true, P, IDC_STEP4_RATE, true},
    {ID_OTHER_CONDITIONS, 3, P, IDC_STEP4_FALL, false, V, 10030, true},

    // Outside-project conditions: the kind of money opens the page and the
    // steps close it, on both sides of the tab row.
    {ID_OUTSIDE_PROJECT, 0, V, kTabRow, false, P, 10030, false},
    {ID_OUTSIDE_PROJECT, 0, V, kTabRow, true, P, kCheckedRadio, false},
    {ID_OUTSIDE_PROJECT, 0, P, 10030, false, P, 10031, true},
    {ID_OUTSIDE_PROJECT, 0, P, 10030, true, V, kTabRow, false},
    {ID_OUTSIDE_PROJECT, 0, P, IDC_STEP4_RISE, false, V, kTabRow, false},
    {ID_OUTSIDE_PROJECT, 4, P, IDC_STEP4_FALL, true, P, IDC_STEP4_RATE, true},

    // Taxes: the tab row leads to the first and last control a page has
    // now, and both ends of a page lead back to it.
    {ID_TAXES, 0, V, kTabRow, false, P, 10030, false},
    {ID_TAXES, 0, V, kTabRow, true, P, kCheckedRadio, false},
    {ID_TAXES, 0, P, IDC_STEP4_FALL, false, V, kTabRow, false},
    {ID_TAXES, 0, P, 10030, true, V, kTabRow, false},
    {ID_TAXES, 3, V, kTabRow, false, P, 1414, false},
    {ID_TAXES, 3, V, kTabRow, true, P, 1019, true},
    {ID_TAXES, 3, P, 1414, true, V, kTabRow, false},
    {ID_TAXES, 3, P, 1019, false, V, kTabRow, false},
    {ID_TAXES, 7, V, kTabRow, false, P, 10001, true},
    {ID_TAXES, 7, P, 10018, false, V, kTabRow, false},

    // Rental basics: each page's first and last control, the category box
    // after the page and the contract period before the row.
    {ID_RENTAL_BASIC, 0, V, kTabRow, false, P, IDC_STEP1_START, true},
    {ID_RENTAL_BASIC, 0, V, kTabRow, true, V, 10031, true},
    {ID_RENTAL_BASIC, 0, P, IDC_STEP4_RATE, false, V, 10030, false},
    {ID_RENTAL_BASIC, 0, P, IDC_STEP1_START, true, V, kTabRow, false},
    {ID_RENTAL_BASIC, 0, V, 10030, true, P, IDC_STEP4_RATE, true},
    {ID_RENTAL_BASIC, 1, P, IDC_STEP4_RATE, false, V, 10030, false},
    {ID_RENTAL_BASIC, 1, V, 10030, true, P, IDC_STEP4_RATE, true},
    {ID_RENTAL_BASIC, 2, V, kTabRow, false, P, IDC_STEP1_START, true},
    {ID_RENTAL_BASIC, 2, P, IDC_STEP4_RISE, false, V, 10030, false},
    {ID_RENTAL_BASIC, 2, P, IDC_STEP4_FALL, true, P, IDC_STEP4_RATE, true},
    {ID_RENTAL_BASIC, 2, P, IDC_STEP1_START, true, V, kTabRow, false},
    {ID_RENTAL_BASIC, 2, V, 10030, true, P, kCheckedRadio, false},
    {ID_RENTAL_BASIC, 3, V, kTabRow, false, P, 10032, true},
    {ID_RENTAL_BASIC, 3, P, 10003, false, V, 10030, false, 10038, 0},
    {ID_RENTAL_BASIC, 3, P, 10038, false, P, 10036, true, 10038, 1},
    {ID_RENTAL_BASIC, 3, P, 10038, false, V, 10030, false, 10038, 2},
    {ID_RENTAL_BASIC, 3, P, 10032, true, V, kTabRow, false},
    {ID_RENTAL_BASIC, 3, P, 10038, true, P, 1020, true},
    {ID_RENTAL_BASIC, 3, V, 10030, true, P, 10003, true, 10038, 0},
    {ID_RENTAL_BASIC, 3, V, 10030, true, P, 10038, false, 10038, 2},
    {ID_RENTAL_BASIC, 4, V, kTabRow, false, P, 1434, false},
    {ID_RENTAL_BASIC, 4, P, 1439, false, V, 10030, false},
    {ID_RENTAL_BASIC, 4, P, 1434, true, V, kTabRow, false},
    {ID_RENTAL_BASIC, 4, V, 10030, true, P, 1439, false},
};

class TabMovesTest : public ScreenTest {
protected:
    CDataParentView* OpenWindow(UINT nWindow)
    {
        Open(nWindow);
        Pump();
        return Must(ActiveViewAs<CDataParentView>(), "view");
    }
    static CPageTabCtrl* TabCtrl(CDataParentView* pView)
    {
        for (QWidget* child : pView->findChildren<QWidget*>()) {
            if (auto* tab = dynamic_cast<CPageTabCtrl*>(child)) return tab;
        }
        throw std::runtime_error("no tab control");
    }
    // The page shown of tab nTab, the tab selected first.
    static CFormPage* ShowTab(CDataParentView* pView, int nTab)
    {
        TabCtrl(pView)->TabBar()->setCurrentIndex(nTab);
        Pump();
        for (QWidget* child : TabCtrl(pView)->PageArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* page = dynamic_cast<CFormPage*>(child); page && page->isVisible()) return page;
        }
        throw std::runtime_error("no page shown");
    }
    static QWidget* Control(CDataParentView* pView, CFormPage* pPage, On on, UINT nID)
    {
        if (nID == kTabRow) return TabCtrl(pView)->TabBar();
        if (nID == kCheckedRadio) return Must(pPage->GetDlgItem(pPage->GetCheckedRadioButton(IDC_STEP4_RISE, IDC_STEP4_FALL)), "radio");
        return Must(on == On::View ? pView->GetDlgItem(nID) : pPage->GetDlgItem(nID), "control");
    }
    static void Key(QWidget* pFrom, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pFrom->setFocus(Qt::OtherFocusReason);
        Pump();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Pump();
    }
    static void TabKey(QWidget* pFrom, bool bBack)
    {
        Key(pFrom, bBack ? Qt::Key_Backtab : Qt::Key_Tab, bBack ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The whole text of the focused edit (or editable box) is selected.
    static bool WholeTextSelected()
    {
        QWidget* focus = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(focus);
        if (auto* combo = qobject_cast<QComboBox*>(focus)) edit = combo->lineEdit();
        return edit && !edit->text().isEmpty() && edit->selectedText() == edit->text();
    }
};

} // namespace

TEST_F(TabMovesTest, EachMoveLandsOnItsControl)
{
    for (const CMove& move : kMoves) {
        SCOPED_TRACE(testing::Message() << move);
        CDataParentView* view = OpenWindow(move.nWindow);
        CFormPage* page = ShowTab(view, move.nTab);
        if (move.nChooseID) Choose(page, move.nChooseID, move.nChoice);
        QWidget* to = Control(view, page, move.to, move.nTo);
        // A selection shows only in a text.
        if (auto* edit = qobject_cast<QLineEdit*>(to); edit && edit->text().isEmpty()) edit->setText("1");
        TabKey(Control(view, page, move.from, move.nFrom), move.bBack);
        EXPECT_EQ(QApplication::focusWidget(), to) << "focus on " << FocusedId();
        if (move.bSelected) {
            EXPECT_TRUE(WholeTextSelected());
        }
        Toolbar(ID_DATA_CANCEL);
    }
}

// Right on the rise radio of step 4 ticks and focuses fall, Left on fall
// ticks and focuses rise.
TEST_F(TabMovesTest, ArrowKeysOnTheRadiosOfStepFour)
{
    struct CPage {
        UINT nWindow;
        int nTab;
    };
    for (const CPage& where : {CPage{ID_COST, 2}, CPage{ID_OTHER_CONDITIONS, 1}, CPage{ID_RENTAL_BASIC, 2}}) {
        SCOPED_TRACE(testing::Message() << "window " << where.nWindow << " tab " << where.nTab);
        CDataParentView* view = OpenWindow(where.nWindow);
        CFormPage* page = ShowTab(view, where.nTab);
        page->CheckRadioButton(IDC_STEP4_RISE, IDC_STEP4_FALL, IDC_STEP4_RISE);
        Key(page->GetDlgItem(IDC_STEP4_RISE), Qt::Key_Right);
        EXPECT_EQ(FocusedId(), IDC_STEP4_FALL);
        EXPECT_EQ(page->GetCheckedRadioButton(IDC_STEP4_RISE, IDC_STEP4_FALL), IDC_STEP4_FALL);
        Key(page->GetDlgItem(IDC_STEP4_FALL), Qt::Key_Left);
        EXPECT_EQ(FocusedId(), IDC_STEP4_RISE);
        EXPECT_EQ(page->GetCheckedRadioButton(IDC_STEP4_RISE, IDC_STEP4_FALL), IDC_STEP4_RISE);
        Toolbar(ID_DATA_CANCEL);
    }
}

// The field left by a Tab move runs its kill-focus handling first: an
// amount gets its separators, an emptied percentage its zero, a typed
// category name renames the category.
TEST_F(TabMovesTest, TheFieldLeftIsTakenFirst)
{
    CDataParentView* view = OpenWindow(ID_COST);
    CFormPage* page = ShowTab(view, 2);
    page->GetDlgItem(10030)->setFocus(Qt::OtherFocusReason);
    page->SetDlgItemText(10030, "12345");
    TabKey(page->GetDlgItem(10030), true);
    EXPECT_EQ(QApplication::focusWidget(), TabCtrl(view)->TabBar());
    EXPECT_EQ(page->GetDlgItemText(10030), "12,345");
    Toolbar(ID_DATA_CANCEL);

    view = OpenWindow(ID_RENTAL_BASIC);
    page = ShowTab(view, 0);
    page->GetDlgItem(IDC_STEP4_RATE)->setFocus(Qt::OtherFocusReason);
    page->SetDlgItemText(IDC_STEP4_RATE, "");
    TabKey(page->GetDlgItem(IDC_STEP4_RATE), false);
    EXPECT_EQ(FocusedId(), 10030u);
    EXPECT_EQ(page->GetDlgItemText(IDC_STEP4_RATE), "0.0");

    auto* box = qobject_cast<QComboBox*>(view->GetDlgItem(10030));
    ASSERT_NE(box, nullptr);
    box->lineEdit()->setText(QStringLiteral(u"店舗Ａ"));
    TabKey(box, true);
    EXPECT_EQ(FocusedId(), IDC_STEP4_RATE);
    EXPECT_EQ(box->itemText(box->currentIndex()), QStringLiteral(u"店舗Ａ"));
    Shot("tabmoves_rental_back_from_category");
    Toolbar(ID_DATA_CANCEL);
}
