// The MDI area keeps the maximised state the user left while reports are
// walked through, closed and opened, and while a project closes.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "app/shell/commandids.h"
#include "app/shell/itembox.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/windowcommands.h"
#include "resultwindowtest.h"
#include "tests/support/render.h"

namespace {

class WindowStateTest : public ResultWindowTest {
protected:
    // The active window maximised and as large as the area, and so every
    // other one when it is activated in turn; the active one is activated again.
    void ExpectAllMaximised(const char* pszStep) const
    {
        QMdiArea* area = m_frame.MDIClient();
        QMdiSubWindow* active = area->currentSubWindow();
        ASSERT_NE(active, nullptr) << pszStep;
        QList<QMdiSubWindow*> order = area->subWindowList();
        order.removeOne(active);
        order.prepend(active);
        order.append(active);
        for (QMdiSubWindow* sub : order) {
            area->setActiveSubWindow(sub);
            Pump();
            EXPECT_TRUE(sub->isMaximized()) << pszStep << ": " << sub->windowTitle().toStdString();
            EXPECT_EQ(sub->size(), area->viewport()->size()) << pszStep << ": " << sub->windowTitle().toStdString();
        }
    }
    // Every child window restored, none of them as large as the area.
    void ExpectNoneMaximised(const char* pszStep) const
    {
        const QMdiArea* area = m_frame.MDIClient();
        for (const QMdiSubWindow* sub : area->subWindowList())
            EXPECT_FALSE(sub->isMaximized()) << pszStep << ": " << sub->windowTitle().toStdString();
    }
};

TEST_F(WindowStateTest, MaximisedWindowsStayMaximisedThroughNextPreviousAndClose)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    Command(ID_RESULT_BASIC1 + 5);
    Command(ID_RESULT_BASIC1 + 9);
    ASSERT_EQ(WindowCount(), 4);
    ExpectAllMaximised("opened");

    Command(ID_RESULT_NEXT);
    Pump();
    EXPECT_EQ(ActiveResult()->m_nCommandID, ID_RESULT_BASIC1 + 10);
    ExpectAllMaximised("next");
    Command(ID_RESULT_PREV);
    Pump();
    EXPECT_EQ(ActiveResult()->m_nCommandID, ID_RESULT_BASIC1 + 9);
    ExpectAllMaximised("previous");
    Command(ID_RESULT_CLOSE);
    Pump();
    EXPECT_EQ(WindowCount(), 3);
    ExpectAllMaximised("closed");
    Command(ID_RESULT_BASIC1 + 12);
    ExpectAllMaximised("opened after the close");
}

TEST_F(WindowStateTest, RestoredWindowsStayRestoredAndKeepTheirSizes)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    Command(ID_RESULT_BASIC1 + 1);
    m_frame.MDIClient()->currentSubWindow()->showNormal();
    Pump();
    QMdiSubWindow* first = m_frame.MDIClient()->subWindowList().first();
    first->showNormal();
    first->setGeometry(10, 10, 400, 300);
    Command(ID_RESULT_NEXT);
    Pump();
    ExpectNoneMaximised("next");
    EXPECT_EQ(first->geometry(), QRect(10, 10, 400, 300));
    Command(ID_RESULT_CLOSE);
    Pump();
    ExpectNoneMaximised("closed");
    EXPECT_EQ(first->geometry(), QRect(10, 10, 400, 300));

    // Maximising one maximises the area again: the next report opens maximised.
    m_frame.MDIClient()->currentSubWindow()->showMaximized();
    Command(ID_RESULT_BASIC1 + 4);
    ExpectAllMaximised("maximised again");
}

TEST_F(WindowStateTest, ClosingAProjectLeavesTheOtherProjectMaximised)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    CTavrinProjectDoc* first = m_pDoc;
    OpenSample();
    ASSERT_EQ(WindowCount(), 3);
    first->OnCloseDocument();
    Pump();
    ASSERT_EQ(WindowCount(), 1);
    ExpectAllMaximised("project closed");
}

// Walking the data windows with next from the basic conditions: every window
// opens maximised over the whole area, and the main title names it once.
TEST_F(WindowStateTest, NextWalksEveryDataWindowMaximised)
{
    const auto rows = WindowCommands(WindowFamily::Data);
    for (size_t i = 1; i < rows.size(); ++i) {
        Command(ID_DATA_NEXT);
        Pump();
        auto* frame = dynamic_cast<CTavrinFormParentFrame*>(m_frame.MDIGetActive());
        ASSERT_NE(frame, nullptr) << i;
        ASSERT_EQ(frame->m_nCommandID, int(rows[i].nID));
        const std::string caption = frame->windowTitle().toStdString();
        ExpectAllMaximised(caption.c_str());
        const QString title = m_frame.windowTitle();
        EXPECT_EQ(title.count(frame->windowTitle()), 1) << title.toStdString();
        EXPECT_EQ(title.count(QLatin1Char('[')), 1) << title.toStdString();
    }
    SaveArtifact(m_frame.grab().toImage(), "windowstate_last_data_window");
}

// Leaving a window in any way keeps the others maximised: the windows after it open maximised too.
TEST_F(WindowStateTest, LeavingADataWindowKeepsTheAreaMaximised)
{
    for (UINT nLeave : {ID_DATA_SAVE, ID_DATA_CANCEL, ID_DATA_PREV, ID_DATA_NEXT}) {
        for (UINT nWindow : {ID_DATA_BASIC + 5, ID_DATA_BASIC + 8}) { // the loans, the rents by type
            Command(nWindow);
            ASSERT_EQ(FrameCommandID(m_frame.MDIGetActive()), nWindow);
            Command(nLeave);
            Pump();
            ExpectAllMaximised("left");
            Command(ID_DATA_BASIC + 6);
            ExpectAllMaximised("opened after");
            if (nLeave == ID_DATA_NEXT) SaveArtifact(m_frame.grab().toImage(), "windowstate_cost_after_leaving");
            Command(ID_DATA_CANCEL);
            Pump();
        }
    }
}

// A window opened while the others are restored is never smaller than its
// form, and lies inside the area.
TEST_F(WindowStateTest, RestoredWindowOpensAtLeastAsLargeAsItsForm)
{
    m_frame.MDIClient()->currentSubWindow()->showNormal();
    m_frame.MDIClient()->currentSubWindow()->setGeometry(0, 0, 600, 400);
    Pump();
    for (const CWindowCommand& row : WindowCommands(WindowFamily::Data).subspan(1)) {
        Command(row.nID);
        QMdiSubWindow* sub = m_frame.MDIClient()->currentSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_FALSE(sub->isMaximized()) << row.nID;
        const QSize form = sub->widget()->minimumSizeHint().boundedTo(m_frame.MDIClient()->viewport()->size());
        EXPECT_GE(sub->widget()->width(), form.width()) << row.nID;
        EXPECT_GE(sub->widget()->height(), form.height()) << row.nID;
        EXPECT_TRUE(m_frame.MDIClient()->viewport()->rect().contains(sub->geometry())) << row.nID;
        if (row.nID == ID_DATA_BASIC + 6) SaveArtifact(m_frame.grab().toImage(), "windowstate_restored_cost");
        Command(ID_DATA_CANCEL);
    }
}

// The toolbar is the active window's family's: a calculation that turns the
// item box to the reports leaves the data toolbar under an active data window.
TEST_F(WindowStateTest, ToolbarFollowsTheActiveWindowsFamily)
{
    auto expectBar = [this](int nTab, const char* pszStep) {
        for (int tab = 0; tab < CMainFrame::kToolBars; ++tab)
            EXPECT_EQ(!m_frame.m_apToolBar[tab]->isHidden(), tab == nTab) << pszStep << " bar " << tab;
    };
    Command(ID_DATA_BASIC + 6);
    expectBar(ITEMBOX_DATA, "data window");
    Calculate();
    Pump();
    ASSERT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_REPORT);
    expectBar(ITEMBOX_DATA, "calculated");
    Command(ID_RESULT_BASIC1);
    expectBar(ITEMBOX_REPORT, "report window");
    Command(ID_DATA_BASIC + 6);
    expectBar(ITEMBOX_DATA, "data window again");
    Command(ID_TAX_MUNICIPAL);
    expectBar(ITEMBOX_TAX, "tax-rate window");
}

} // namespace
