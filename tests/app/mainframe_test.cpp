/*
 * Exercises the main window of the Qt application: the toolbar shown for each item-box tab, the
 * lock panes, which commands are enabled and where they go, closing projects, the splash, and
 * screenshots saved as artifacts. The fixture builds an application and a main frame with the
 * splash off and makes that frame the application's main window. RecordingFrame stands in for a
 * project window and records the commands that reach it; ScriptedDoc stands in for a project and
 * answers the save question as scripted. Commands that the frame posts arrive only after Pump, so
 * tests pump before they check them. TearDown deletes every project that a test left open.
 */
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/common/numbertext.h"
#include "app/shell/commandids.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/itembox.h"
#include "app/shell/mainframe.h"
#include "app/shell/splashwnd.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/data/tavrinprojectview.h"
#include "platform/qtstring.h"
#include "shelltest.h"
#include "tests/support/render.h"
#include "waitfor.h"

namespace {

// A project window that records the commands it receives; it handles the help topic given.
class RecordingFrame : public QWidget, public CCmdTarget {
public:
    explicit RecordingFrame(UINT nHelpTopic) : m_nHelpTopic(nHelpTopic) {}
    // Claims only its help topic and ID_DATA_SAVE, so the frame finds a target for those and none
    // for others such as ID_DATA_CANCEL. Only a call without a CCmdUI is recorded, so in these
    // tests a state query leaves m_received unchanged and a delivered command adds its ID.
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override
    {
        if (nID != m_nHelpTopic && nID != ID_DATA_SAVE) return FALSE;
        if (!pCmdUI) m_received.push_back(nID);
        return TRUE;
    }
    UINT m_nHelpTopic;
    // Command IDs in the order they arrived.
    std::vector<UINT> m_received;
};

// A project that answers the save question as scripted and records that it was asked.
class ScriptedDoc : public CTavrinProjectDoc {
public:
    // asked is held by reference, so the vector must outlive the document.
    ScriptedDoc(BOOL bAnswer, std::vector<std::string>& asked, std::string name)
        : m_bAnswer(bAnswer), m_asked(asked), m_name(std::move(name))
    {
    }
    // The name is recorded before the answer is given, so asked lists the projects in the order
    // the frame questioned them; FALSE acts as the user cancelling.
    BOOL SaveModified() override
    {
        m_asked.push_back(m_name);
        return m_bAnswer;
    }
    BOOL m_bAnswer;
    std::vector<std::string>& m_asked;
    std::string m_name;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override { m_app.m_pMainWnd = &m_frame; }
    // The loop ends only because deleting a document removes it from Documents().
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
    }
    // Lets posted commands arrive.
    static void Pump() { ::Pump(); }
    // A project in memory with its basic-conditions window in the main window, the data tab chosen.
    CTavrinFormParentFrame* OpenBasicConditions(CTavrinProjectDoc* pDoc)
    {
        // Fills the fields that the form and the tests read back: the name reappears in the window
        // title checked by the screenshot test.
        tagDATABASIC& basic = *pDoc->GetDataBasic();
        basic.strProjectName = "駅前ビル計画";
        basic.astrSubTitle[0] = "鉄筋コンクリート造　地上５階建";
        basic.nTaxMethod = 1;
        // 100 is the upper bound of the range check that rejects 150 in
        // BasicConditionsFormTakesTheDataToolbar, which expects this value to be left as it was.
        basic.dBusinessRatio = 100;
        pDoc->SetTitle("駅前ビル計画");
        auto* form = new CTavrinFormParentFrame(pDoc, ID_DATA_BASIC);
        form->SetView(new CTavrinProjectView);
        m_frame.AddChildFrame(form)->showMaximized();
        // Switches to the data tab so that the data toolbar shows. UpdateCommandUI then sets the
        // buttons' enabled states at once, so a test can read them without pumping.
        m_frame.OnItemBoxSelect(ITEMBOX_DATA, 0);
        m_frame.UpdateCommandUI();
        return form;
    }
    // The data toolbar's button labelled pszText.
    QAction* DataButton(const char* pszText)
    {
        // Looks the button up by its visible text; when no button matches, it reports a non-fatal
        // failure and returns null.
        for (QAction* action : m_frame.m_apToolBar[ITEMBOX_DATA]->actions())
            if (action->text() == ToQString(pszText)) return action;
        ADD_FAILURE() << pszText;
        return nullptr;
    }
    QMdiSubWindow* AddProject(CTavrinProjectDoc* pDoc, QWidget* pFrame)
    {
        // The window is registered with its document before it enters the MDI area, so closing
        // that document also reaches its window.
        pDoc->AddFrame(pFrame);
        return m_frame.AddChildFrame(pFrame);
    }

    // The fixture's frame shows no splash.
    struct SplashOff {
        // Declared before m_app and m_frame, so it is constructed first and the fixture's frame is
        // built with the splash off; it is destroyed last, so the splash is enabled again after
        // the frame is gone.
        SplashOff() { CSplashWnd::EnableSplashScreen(FALSE); }
        ~SplashOff() { CSplashWnd::EnableSplashScreen(TRUE); }
    } m_splashOff;
    CTavrinApp m_app;
    CMainFrame m_frame;
};

TEST_F(MainFrameTest, ShowsTheFileToolbarAndTheFixedTitle)
{
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Tavrin V8"));
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_FILE);
    EXPECT_FALSE(m_frame.m_apToolBar[ITEMBOX_FILE]->isHidden());
    // Tab 0 is the file tab, whose toolbar is the only one shown.
    for (int tab = 1; tab < CMainFrame::kToolBars; ++tab) EXPECT_TRUE(m_frame.m_apToolBar[tab]->isHidden()) << tab;
    EXPECT_EQ(m_frame.m_pYearEdit->text(), QStringLiteral("0"));
    QStringList buttons;
    for (QAction* action : m_frame.m_apToolBar[ITEMBOX_REPORT]->actions()) buttons << action->text();
    EXPECT_EQ(buttons.join(QLatin1Char('|')),
              QString::fromUtf8(u8"帳票印刷|ヘルプ|前画面|次画面|||工事年|5年前|１年前|１年後|５年後|最終年|閉じる"));
}

// A keyboard whose locks the test sets; the frame reads them through the pointer it is given.
class FakeKeyLocks : public CKeyLockSource {
public:
    // Holds a reference to the test's array, so a change to that array is seen at the next read
    // with no call to the frame. The four entries are indexed by int(KeyLock), in the order of
    // texts below.
    explicit FakeKeyLocks(LockState (&states)[4]) : m_states(states) {}
    LockState State(KeyLock lock) override { return m_states[int(lock)]; }
    LockState (&m_states)[4];
};

// Each lock pane shows its text while its lock is on, blank while it is off
// or cannot be known, and follows the keys without a command.
TEST_F(MainFrameTest, LockPanesFollowTheKeys)
{
    using L = LockState;
    // Every lock starts unknown, which shows as four blank panes.
    LockState states[4] = {L::Unknown, L::Unknown, L::Unknown, L::Unknown};
    m_frame.SetKeyLockSource(std::make_unique<FakeKeyLocks>(states));
    const QString texts[] = {QString::fromUtf8(u8"ｶﾅ"), QStringLiteral("CAP"), QStringLiteral("NUM"),
                             QStringLiteral("SCRL")};
    auto shown = [this] {
        QStringList panes;
        for (const QLabel* pane : m_frame.m_apIndicator) panes << pane->text();
        return panes.join(QLatin1Char('|'));
    };
    EXPECT_EQ(shown(), QStringLiteral("|||"));
    const struct {
        LockState states[4];
        const char8_t* pszShown;
    } steps[] = {
        {{L::Off, L::On, L::Off, L::Off}, u8"|CAP||"},
        {{L::On, L::On, L::On, L::On}, u8"ｶﾅ|CAP|NUM|SCRL"},
        {{L::Unknown, L::Off, L::On, L::Unknown}, u8"||NUM|"},
        {{L::Off, L::Off, L::Off, L::On}, u8"|||SCRL"},
    };
    for (const auto& step : steps) {
        // Only the array changes; WaitFor polls because the panes are expected to catch up without
        // any command. The third step shows that Unknown blanks a pane just as Off does.
        std::copy(std::begin(step.states), std::end(step.states), std::begin(states));
        const QString expected = QString::fromUtf8(step.pszShown);
        EXPECT_TRUE(WaitFor([&] { return shown() == expected; }))
            << expected.toStdString() << " shows " << shown().toStdString();
    }
    // Every pane is as wide as its text, so that a lock turned on moves nothing.
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(m_frame.m_apIndicator[i]->minimumWidth(),
                  m_frame.m_apIndicator[i]->fontMetrics().horizontalAdvance(texts[i]));
}

// The toolbar of the new tab takes over the shown or hidden state of the old tab's toolbar.
TEST_F(MainFrameTest, TabChangesPassTheToolbarStateOn)
{
    const struct {
        int nTab;
        UINT nToggleBefore; // 0: none
        // Expected visibility of every bar after the tab change, indexed like m_apToolBar.
        bool bShown[CMainFrame::kToolBars];
    } steps[] = {
        {ITEMBOX_DATA, 0, {false, true, false, false}},
        {ITEMBOX_REPORT, ID_VIEW_DATA_BAR, {false, false, false, false}},
        {ITEMBOX_TAX, ID_VIEW_REPORT_BAR, {false, false, false, true}},
        {ITEMBOX_FILE, ID_VIEW_TAX_BAR2, {false, false, false, false}},
    };
    // Trace: the file bar starts shown, so DATA shows the data bar; hiding it and choosing REPORT
    // hides them all; showing the report bar and choosing TAX shows bar 3; hiding that and
    // returning to FILE hides them all.
    for (const auto& step : steps) {
        if (step.nToggleBefore) {
            ASSERT_TRUE(m_frame.SendCommand(step.nToggleBefore));
        }
        m_frame.m_pItemBox->SelectTab(step.nTab);
        for (int bar = 0; bar < CMainFrame::kToolBars; ++bar)
            EXPECT_EQ(!m_frame.m_apToolBar[bar]->isHidden(), step.bShown[bar]) << "tab " << step.nTab << " bar " << bar;
    }
}

TEST_F(MainFrameTest, OnlyTheCurrentTabsToolbarCanBeToggled)
{
    // On the report tab only ID_VIEW_REPORT_BAR is enabled. Its check is 1 while the bar shows and
    // 0 after one toggle.
    m_frame.m_pItemBox->SelectTab(ITEMBOX_REPORT);
    const UINT toggles[] = {ID_VIEW_FILE_BAR, ID_VIEW_DATA_BAR, ID_VIEW_REPORT_BAR, ID_VIEW_TAX_BAR, ID_VIEW_TAX_BAR2};
    for (UINT nID : toggles) {
        const CCmdUI state = m_frame.QueryCommand(nID);
        EXPECT_EQ(bool(state.m_bEnabled), nID == ID_VIEW_REPORT_BAR) << nID;
    }
    EXPECT_EQ(m_frame.QueryCommand(ID_VIEW_REPORT_BAR).m_nCheck, 1);
    m_frame.SendCommand(ID_VIEW_REPORT_BAR);
    EXPECT_EQ(m_frame.QueryCommand(ID_VIEW_REPORT_BAR).m_nCheck, 0);
}

TEST_F(MainFrameTest, CommandsWithoutATargetAreDisabledAndPostedOnesDropped)
{
    // With no project window, the project commands are disabled, while the application-wide
    // commands stay enabled.
    for (UINT nID : {ID_DATA_SAVE, ID_DATA_CALCULATE, ID_RESULT_CLOSE, IDC_RESULT_YEAR})
        EXPECT_FALSE(m_frame.QueryCommand(nID).m_bEnabled) << nID;
    for (UINT nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_IMPORT_LEGACY, ID_PRINT_BLANK_FORMS, ID_APP_ABOUT, ID_APP_EXIT,
                     ID_HELP_CONTENTS, ID_VIEW_ITEMBOX, ID_VIEW_STATUS_BAR})
        EXPECT_TRUE(m_frame.QueryCommand(nID).m_bEnabled) << nID;
    m_frame.UpdateCommandUI();
    // The year box follows its command and is disabled too.
    EXPECT_FALSE(m_frame.m_pYearEdit->isEnabled());

    auto* frame = new RecordingFrame(ID_HELP_TOPIC);
    AddProject(new CTavrinProjectDoc, frame);
    // Once a window claims ID_DATA_SAVE the command is enabled.
    EXPECT_TRUE(m_frame.QueryCommand(ID_DATA_SAVE).m_bEnabled);
    m_frame.PostCommand(ID_DATA_SAVE);
    // Nothing claims ID_DATA_CANCEL, so after pumping only the save arrives.
    m_frame.PostCommand(ID_DATA_CANCEL);
    Pump();
    EXPECT_EQ(frame->m_received, std::vector<UINT>{ID_DATA_SAVE});
}

TEST_F(MainFrameTest, HelpKeyPostsTheHelpTopicOfTheActiveWindow)
{
    // With no window the help key must do nothing, and must not fail.
    m_frame.SendCommand(ID_HELP); // no window: nothing happens
    // Each new window becomes the active one. SendCommand reports the help key handled, but the
    // topic reaches the window only after Pump.
    for (UINT nTopic : {ID_HELP_TOPIC, ID_HELP_RESULT_TOPIC}) {
        auto* frame = new RecordingFrame(nTopic);
        AddProject(new CTavrinProjectDoc, frame);
        ASSERT_TRUE(m_frame.SendCommand(ID_HELP));
        EXPECT_TRUE(frame->m_received.empty()); // posted, not sent
        Pump();
        EXPECT_EQ(frame->m_received, std::vector<UINT>{nTopic});
    }
}

TEST_F(MainFrameTest, ClosingAsksEveryProjectAndStopsAtCancel)
{
    std::vector<std::string> asked;
    AddProject(new ScriptedDoc(FALSE, asked, "first"), new QWidget);
    AddProject(new ScriptedDoc(TRUE, asked, "second"), new QWidget);
    // Trace: the most recently added project is asked first; "second" agrees and closes, "first"
    // cancels. Closing stops there: it returns FALSE, m_bClosing is reset, and one project with
    // its window is left.
    EXPECT_FALSE(m_frame.OnClose());
    EXPECT_FALSE(m_frame.m_bClosing);
    EXPECT_EQ(asked, (std::vector<std::string>{"second", "first"}));
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);

    // The cast holds because the only project left is the ScriptedDoc named "first".
    static_cast<ScriptedDoc*>(CTavrinProjectDoc::Documents().first())->m_bAnswer = TRUE;
    EXPECT_TRUE(m_frame.OnClose());
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty());
}

TEST_F(MainFrameTest, ClosingTheLastProjectReturnsTheItemBoxToTheFileTab)
{
    auto* first = new CTavrinProjectDoc;
    // second gets no window, yet it still counts as an open project.
    auto* second = new CTavrinProjectDoc;
    AddProject(first, new QWidget);
    m_frame.OnItemBoxSelect(ITEMBOX_REPORT, 3);
    first->OnCloseDocument();
    Pump();
    // One project is still open, so the report tab stays.
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_REPORT);
    second->OnCloseDocument();
    Pump();
    // Closing the last project returns the item box to the file tab, and its toolbar shows again.
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_FILE);
    EXPECT_FALSE(m_frame.m_apToolBar[ITEMBOX_FILE]->isHidden());
}

// A main window destroyed with project windows still in it: their teardown
// activates the others, which reaches the frame's commands no more.
TEST_F(MainFrameTest, DestroyedWithProjectWindowsInIt)
{
    auto frame = std::make_unique<CMainFrame>();
    // A separate frame becomes the main window so that the test can destroy it with three project
    // windows still inside. The test passes if the reset completes; the fixture's frame then
    // becomes the main window again before TearDown.
    m_app.m_pMainWnd = frame.get();
    frame->show();
    for (int i = 0; i < 3; ++i) frame->AddChildFrame(new RecordingFrame(ID_HELP_TOPIC));
    Pump();
    ASSERT_EQ(frame->MDIClient()->subWindowList().size(), 3);
    frame.reset();
    m_app.m_pMainWnd = &m_frame;
}

// The main window as a user sees it; under Xvfb the whole screen, splash included.
TEST_F(MainFrameTest, Screenshot)
{
    // Turns the splash back on, so this local frame gets one, unlike the fixture's frame.
    CSplashWnd::EnableSplashScreen(TRUE);
    CMainFrame frame;
    frame.resize(1024, 700);
    frame.show();
    frame.statusBar()->showMessage(frame.m_apToolBar[0]->actions().first()->statusTip());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, kWaitCeilingMs));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(CSplashWnd::Current()->isVisible());
    SaveArtifact(CSplashWnd::Current()->grab().toImage(), "shell_splash");
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    // Under xcb the whole screen is grabbed, so that the separate splash window appears in the
    // image; other platforms grab only the frame.
    SaveArtifact((onScreen ? frame.screen()->grabWindow(0) : frame.grab()).toImage(), "shell_mainframe_splash");
    // The splash goes away on its own; the later images are taken without it.
    EXPECT_TRUE(WaitFor([] { return CSplashWnd::Current() == nullptr; }));
    frame.m_pItemBox->SelectTab(ITEMBOX_REPORT);
    Pump();
    SaveArtifact((onScreen ? frame.screen()->grabWindow(0) : frame.grab()).toImage(), "shell_mainframe_report");
    // The menu popup image needs a real screen.
    if (!onScreen) return;
    QMenu* file = frame.menuBar()->actions().first()->menu();
    // Opens the file menu below the first menu title, with the point mapped to global coordinates.
    file->popup(frame.mapToGlobal(frame.menuBar()->actionGeometry(frame.menuBar()->actions().first()).bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file, kWaitCeilingMs));
    Pump();
    SaveArtifact(frame.screen()->grabWindow(0).toImage(), "shell_mainframe_filemenu");
    file->close();
}

// The basic-conditions window inside the main window: the data toolbar follows
// the form's state, its buttons reach the form, closing the main window ends the project.
TEST_F(MainFrameTest, BasicConditionsFormTakesTheDataToolbar)
{
    auto* doc = new CTavrinProjectDoc;
    CTavrinFormParentFrame* form = OpenBasicConditions(doc);
    ASSERT_EQ(m_frame.MDIGetActive(), form);
    EXPECT_FALSE(m_frame.m_apToolBar[ITEMBOX_DATA]->isHidden());
    const struct {
        const char* pszButton;
        bool bEnabled;
    } buttons[] = {{"OK", true}, {"キャンセル", true}, {"前画面", false}, {"次画面", true}, {"ヘルプ", true}};
    for (const auto& b : buttons) EXPECT_EQ(DataButton(b.pszButton)->isEnabled(), b.bEnabled) << b.pszButton;

    // Captures message boxes instead of showing them.
    ScriptedMessageBoxes boxes;
    const auto edit = [form](UINT nID) { return static_cast<QLineEdit*>(form->GetActiveView()->GetDlgItem(nID)); };
    // Field 10002 feeds dBusinessRatio and field 10000 feeds strProjectName; both are found by ID
    // in the form's active view.
    SetWindowText(edit(10002), "150");
    DataButton("OK")->trigger();
    Pump();
    ASSERT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(boxes.m_texts[0], CString("0 から 100 までの数値を入力してください。"));
    // A rejected OK leaves both the data and the edited flag as they were.
    EXPECT_EQ(doc->GetDataBasic()->dBusinessRatio, 100);
    EXPECT_FALSE(doc->IsDataEdited(0));

    SetWindowText(edit(10002), "80");
    SetWindowText(edit(10000), "駅前ビル第二計画");
    DataButton("OK")->trigger();
    Pump();
    // No new box appears, so both values were accepted and stored, and the data is marked as
    // edited.
    EXPECT_EQ(boxes.m_texts.size(), 1u);
    EXPECT_EQ(doc->GetDataBasic()->dBusinessRatio, 80);
    EXPECT_EQ(doc->GetDataBasic()->strProjectName, CString("駅前ビル第二計画"));
    EXPECT_TRUE(doc->IsDataEdited(0));

    SetWindowText(edit(10000), "書きかけ");
    DataButton("キャンセル")->trigger();
    Pump();
    // Cancel brings back the last stored name and drops the typed text.
    EXPECT_EQ(GetWindowText(edit(10000)), CString("駅前ビル第二計画"));

    // Closing the main window ends the project and removes its window.
    EXPECT_TRUE(m_frame.OnClose());
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty());
}

// The main window with the basic-conditions window open, as a user sees it.
TEST_F(MainFrameTest, BasicConditionsScreenshot)
{
    m_frame.resize(1024, 740);
    m_frame.show();
    CTavrinFormParentFrame* form = OpenBasicConditions(new CTavrinProjectDoc);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form, kWaitCeilingMs));
    Pump();
    // The form's font family is checked before the image is saved.
    EXPECT_EQ(form->GetActiveView()->font().family(), QStringLiteral("IPAGothic"));
    // The sub-window title joins the project title and "基本条件" with a full-width dash.
    EXPECT_EQ(m_frame.MDIClient()->currentSubWindow()->windowTitle(), ToQString("駅前ビル計画－基本条件"));
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");
    SaveArtifact((onScreen ? m_frame.screen()->grabWindow(0) : m_frame.grab()).toImage(), "shell_mainframe_basic_conditions");
}

} // namespace

// A key or click before the main window appears hides the splash for good:
// the owner's first showing must not bring it back.
TEST_F(MainFrameTest, SplashHiddenBeforeItsOwnerAppearsStaysHidden)
{
    CSplashWnd::EnableSplashScreen(TRUE);
    CMainFrame frame;
    // Constructing the frame creates the splash; it is hidden here, before the frame is ever
    // shown.
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    CSplashWnd::HideSplashScreen();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, kWaitCeilingMs));
    Pump();
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // No splash window may be visible among the top-level widgets once the frame has been exposed
    // and pumped.
    EXPECT_FALSE(std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) {
        return dynamic_cast<CSplashWnd*>(w) && w->isVisible();
    }));
}
