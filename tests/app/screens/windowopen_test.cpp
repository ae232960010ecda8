// Every window as it opens: where the keyboard focus is, and a title on one line.
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/common/formpages.h"
#include "app/shell/windowcommands.h"
#include "tests/app/screentest.h"

namespace {

// Where the first focus is: a control of the view, a control of the shown
// page, or the row of tabs.
enum class Where { View, Page, TabRow };

struct FirstFocus {
    UINT nWindow;
    Where where;
    UINT nID; // the control (0 on the row of tabs)
};

// Where a window's own rules say nothing, the focus is on its first field.
const FirstFocus kFirstFocus[] = {
    {20000, Where::View, 10000},   // project name
    {20001, Where::View, 10000},   // area unit
    {20002, Where::View, 10000},   // input method
    {20003, Where::View, 10001},
    {20004, Where::Page, 10030},   // the land page's input method
    {20005, Where::View, 10030},   // own funds
    {20006, Where::TabRow, 0},
    {20007, Where::View, 10030},   // rental category
    {20008, Where::View, 10000},   // the list of types
    {20009, Where::View, 10030},   // surplus-fund rate
    {20010, Where::Page, 10030},   // the first page's kind
    {20200, Where::View, 10000},
    {20201, Where::View, 10000},
    {20202, Where::TabRow, 0},
    {20203, Where::View, 10000},
    {20204, Where::View, 10003},
    {20205, Where::View, 10000},
    {20206, Where::View, 10000},
    {20207, Where::View, 10000},
    {20208, Where::View, 10000},
    {20209, Where::View, 10000},
    {20210, Where::View, 10000},
    {20211, Where::TabRow, 0},
    {20212, Where::Page, 10005},   // the pane's first upper bound: the view has no field
    {20213, Where::View, 10001},
    {20300, Where::View, 10001},
    {20301, Where::View, 10001},
    {20302, Where::View, 10016},   // the first row shown
    {20303, Where::View, 10009},
    {20304, Where::View, 10001},
    {20305, Where::Page, 10001},   // the first page's first box
    {20306, Where::View, 10001},
};

Where WhereIs(const QWidget* pFocus)
{
    if (qobject_cast<const QTabBar*>(pFocus)) return Where::TabRow;
    for (const QWidget* w = pFocus; w; w = w->parentWidget())
        if (dynamic_cast<const CFormPage*>(w)) return Where::Page;
    return Where::View;
}

const char* Name(Where where)
{
    switch (where) {
    case Where::View: return "view";
    case Where::Page: return "page";
    default: return "tab row";
    }
}

class WindowOpenTest : public ScreenTest {};

} // namespace

// Each entry window, opened from its command with no other entry window
// open, has the focus where its own rules put it.
TEST_F(WindowOpenTest, FirstFocusOfEveryWindow)
{
    ASSERT_EQ(std::size(kFirstFocus), 11u + 14u + 7u);
    for (const FirstFocus& c : kFirstFocus) {
        SCOPED_TRACE(c.nWindow);
        CTavrinFormParentFrame* frame = Open(c.nWindow);
        ASSERT_NE(frame, nullptr);
        Pump();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(frame->isAncestorOf(focus));
        EXPECT_STREQ(Name(WhereIs(focus)), Name(c.where)) << FocusedId();
        if (c.where != Where::TabRow) { EXPECT_EQ(FocusedId(), c.nID); }
        if (c.nWindow != ID_DATA_BASIC) Toolbar(ID_DATA_CANCEL);
    }
}

// No title of a window, nor the main window's while it names it, holds a
// control character (a name the item box shows on two lines is on one).
TEST_F(WindowOpenTest, NoTitleHoldsAControlCharacter)
{
    Calculate();
    for (const WindowFamily family : {WindowFamily::Data, WindowFamily::Result, WindowFamily::Tax, WindowFamily::Option}) {
        for (const CWindowCommand& row : WindowCommands(family)) {
            Command(row.nID);
            QWidget* frame = m_frame.MDIGetActive();
            ASSERT_NE(frame, nullptr) << row.nID;
            for (const QString& title : {frame->windowTitle(), m_frame.MDIClient()->currentSubWindow()->windowTitle(),
                                         m_frame.windowTitle()}) {
                EXPECT_FALSE(title.isEmpty()) << row.nID;
                const bool bControl = std::any_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x20; });
                EXPECT_FALSE(bControl) << row.nID << " " << title.toStdString();
            }
        }
    }
}
