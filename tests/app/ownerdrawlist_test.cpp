/*
 * Exercises the owner-drawn list control: text cut short with "...", items and columns, selection,
 * keys and drag. ListParent owns a list of five rows and two columns and records the two kinds of
 * message the list sends it: key messages, with their message and parameters, through
 * OnControlKey, and notification IDs through OnControlNotify. Notifications are posted, so tests
 * pump before they check commands.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "app/common/ownerdrawlist.h"
#include "platform/qtstring.h"
#include "waitfor.h"

namespace {

// Holds the list and records what it hears from it.
class ListParent : public QWidget, public CControlParent {
public:
    // The list is a child of this widget, so Qt deletes it together with its parent. Rows read
    // "タイプ1" to "タイプ5" in column 0 and "100" in the right-aligned column 1, which is 80 wide.
    ListParent() : list(new CTavrinListCtrl(this))
    {
        resize(300, 400);
        list->resize(300, 400);
        list->InsertColumn(0, "種別");
        list->InsertColumn(1, "賃料", LVCFMT_RIGHT, 80);
        for (int i = 0; i < 5; ++i) {
            CString str;
            str.Format("タイプ%d", i + 1);
            list->SetItem(str, i, 0);
            list->SetItem("100", i, 1);
        }
    }
    LRESULT OnControlKey(QWidget*, UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        // Parameters are narrowed to int for comparison; returning 1 reports the key as handled.
        keys.push_back({nMessage, {int(wParam), int(lParam)}});
        return 1;
    }
    void OnControlNotify(UINT nID, UINT) override { commands.push_back(nID); }

    CTavrinListCtrl* list;
    std::vector<std::pair<UINT, std::pair<int, int>>> keys;
    std::vector<UINT> commands;
};


TEST(OwnerDrawList, TextThatDoesNotFitEndsInDots)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral("Apartment A with a long name");
    const int nFull = metrics.horizontalAdvance(text);
    // Text that fits comes back unchanged.
    EXPECT_EQ(FitText(metrics, text, nFull), text);
    const QString cut = FitText(metrics, text, nFull / 2);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("...")));
    EXPECT_LE(metrics.horizontalAdvance(cut), nFull / 2);
    EXPECT_TRUE(text.startsWith(cut.chopped(3)));
    // The cut fits the width, starts the text, and adding one more character would not fit, so it
    // is the longest prefix that does. At width 0 only "..." is left.
    EXPECT_GT(metrics.horizontalAdvance(cut.chopped(3) + text[cut.size() - 3] + QStringLiteral("...")), nFull / 2);
    EXPECT_EQ(FitText(metrics, text, 0), QStringLiteral("..."));
}

TEST(OwnerDrawList, ItemsColumnsAndSelection)
{
    ListParent parent;
    CTavrinListCtrl& list = *parent.list;
    EXPECT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemText(2, 0), CString("タイプ3"));
    EXPECT_EQ(list.GetColumnFormat(1), LVCFMT_RIGHT);
    // A column added without a width gets its header text's width plus 15.
    EXPECT_EQ(list.columnWidth(0), list.fontMetrics().horizontalAdvance(ToQString("種別")) + 15);
    EXPECT_EQ(list.GetSelectedItem(), -1);
    list.SelectItem(3);
    EXPECT_EQ(list.GetSelectedItem(), 3);
    list.DeselectItem(3);
    EXPECT_EQ(list.GetSelectedItem(), -1);
}

TEST(OwnerDrawList, KeysPostSelectAndDeleteOnlyWithASelection)
{
    ListParent parent;
    parent.show();
    CTavrinListCtrl& list = *parent.list;
    list.setFocus();
    // Delete posts nothing while no row is selected.
    QTest::keyClick(&list, Qt::Key_Delete); // nothing selected
    Pump();
    EXPECT_TRUE(parent.commands.empty());
    list.SelectItem(1);
    // Cleared so that only the commands from the keys that follow are counted.
    parent.commands.clear();
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Delete);
    Pump();
    EXPECT_EQ(list.GetSelectedItem(), 2);
    // Down moves the selection from row 1 to row 2 and posts ID_LIST_SELECT; Delete then posts
    // ID_LIST_DELETE.
    EXPECT_EQ(parent.commands, (std::vector<UINT>{ID_LIST_SELECT, ID_LIST_DELETE}));

    // Tab reaches the parent only when the list wants all keys.
    QTest::keyClick(&list, Qt::Key_Tab);
    EXPECT_TRUE(parent.keys.empty());
    list.m_bWantAllKeys = TRUE;
    // The earlier Tab moved the focus away, so it is set again before the second Tab.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Tab);
    ASSERT_EQ(parent.keys.size(), 1u);
    EXPECT_EQ(parent.keys[0].first, WM_TAB_KEY);
    EXPECT_EQ(parent.keys[0].second.first, 1);
}

TEST(OwnerDrawList, DragReportsTheRowOfTheDropOrTheItemCountOutsideTheRows)
{
    ListParent parent;
    parent.show();
    CTavrinListCtrl& list = *parent.list;
    QWidget* viewport = list.viewport();
    const QPoint from = list.visualItemRect(list.topLevelItem(0)).center();
    const QPoint to = list.visualItemRect(list.topLevelItem(3)).center();
    const QPoint outside(from.x(), list.visualItemRect(list.topLevelItem(4)).bottom() + 40);
    // Dragging row 0 reports WM_LIST_ITEM_MOVED with the dragged row first and the drop row
    // second: row 3 on a row, or the item count 5 below the last row. Release clears m_bDragging.
    for (const auto& [target, nExpected] : {std::pair{to, 3}, std::pair{outside, 5}}) {
        parent.keys.clear();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, 20));
        QTest::mouseMove(viewport, target);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
        ASSERT_EQ(parent.keys.size(), 1u);
        EXPECT_EQ(parent.keys[0].first, WM_LIST_ITEM_MOVED);
        EXPECT_EQ(parent.keys[0].second, std::make_pair(0, nExpected));
        EXPECT_FALSE(list.m_bDragging);
    }
    // A click selects and posts the selection.
    parent.commands.clear();
    // A plain click selects row 3 and posts only ID_LIST_SELECT.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, to);
    Pump();
    EXPECT_EQ(list.GetSelectedItem(), 3);
    EXPECT_EQ(parent.commands, (std::vector<UINT>{ID_LIST_SELECT}));
}

} // namespace
