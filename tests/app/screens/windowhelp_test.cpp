// The help page each entry window opens from its ヘルプ button (F1), as the
// window's description names it.
#include <QFileInfo>
#include <QTextBrowser>
#include <set>

#include "app/shell/helpwindow.h"
#include "app/shell/windowcommands.h"
#include "screentest.h"

namespace {

struct WindowHelp {
    UINT nWindow;
    const char* pszPage; // empty: no help window opens
};

// Data windows 19-35, tax-rate windows 36-49; the option windows have none.
const WindowHelp kWindowHelp[] = {
    {20000, "tavrinapp00000019.htm"}, {20001, "tavrinapp00000021.htm"}, {20002, "tavrinapp00000022.htm"},
    {20003, "tavrinapp00000023.htm"}, {20004, "tavrinapp00000026.htm"}, {20005, "tavrinapp00000027.htm"},
    {20006, "tavrinapp00000030.htm"}, {20007, "tavrinapp00000031.htm"}, {20008, "tavrinapp00000033.htm"},
    {20009, "tavrinapp00000034.htm"}, {20010, "tavrinapp00000035.htm"},
    {20200, "tavrinapp00000036.htm"}, {20201, "tavrinapp00000037.htm"}, {20202, "tavrinapp00000038.htm"},
    {20203, "tavrinapp00000039.htm"}, {20204, "tavrinapp00000040.htm"}, {20205, "tavrinapp00000041.htm"},
    {20206, "tavrinapp00000042.htm"}, {20207, "tavrinapp00000043.htm"}, {20208, "tavrinapp00000044.htm"},
    {20209, "tavrinapp00000045.htm"}, {20210, "tavrinapp00000046.htm"}, {20211, "tavrinapp00000047.htm"},
    {20212, "tavrinapp00000048.htm"}, {20213, "tavrinapp00000049.htm"},
    {20300, ""}, {20301, ""}, {20302, ""}, {20303, ""}, {20304, ""}, {20305, ""}, {20306, ""},
};

class WindowHelpTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_app.m_strProgramDir = TAV_SOURCE_DIR "/res/";
    }
    // The page the help window on the screen shows (empty when none is
    // shown); the window is closed.
    static QString TakeShownPage()
    {
        QString page;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* help = dynamic_cast<CHelpWindow*>(window);
            if (!help) continue;
            if (help->isVisible()) page = QFileInfo(help->Browser()->source().toLocalFile()).fileName();
            delete help;
        }
        return page;
    }
};

} // namespace

TEST_F(WindowHelpTest, EachWindowOpensItsHelpPage)
{
    std::set<UINT> listed;
    for (const WindowHelp& w : kWindowHelp) listed.insert(w.nWindow);
    for (const WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option})
        for (const CWindowCommand& row : WindowCommands(family)) EXPECT_EQ(listed.erase(row.nID), 1u) << row.nID;
    EXPECT_TRUE(listed.empty());

    for (const WindowHelp& w : kWindowHelp) {
        Open(w.nWindow);
        ASSERT_TRUE(Active() && Active()->m_nCommandID == int(w.nWindow)) << w.nWindow;
        TakeShownPage();
        m_frame.SendCommand(ID_HELP);
        Pump();
        EXPECT_EQ(TakeShownPage().toStdString(), w.pszPage) << w.nWindow;
    }
}
