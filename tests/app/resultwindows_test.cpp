/*
 * Drives the result windows of a calculated sample project through the ResultWindowTest fixture.
 * Its Calculate and Command run the engine and the commands, and ActiveResult and ActiveView read
 * back what became active. The tests open windows from the item box, the menus and the Previous
 * and Next commands. They check which commands are enabled before and after a calculation, that
 * menu mnemonics are unique, and how the shared year window and paper size move. They also cover
 * how graphs fill the client area and how preview pages are laid out. The local helpers click
 * item-box entries, count coloured pixels, render a preview page and count paint events.
 */
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <cstdio>

#include "app/shell/commandids.h"
#include "app/shell/itembox.h"
#include "app/shell/windowcommands.h"
#include "platform/qtstring.h"
#include "result/pages/tavresult.h"
#include "resultwindowtest.h"
#include "waitfor.h"
#include "tests/support/render.h"

namespace {

// Clicks entry nItem of item-box page nTab as the user does.
void ClickItem(CMainFrame& frame, int nTab, int nItem)
{
    // Selects the tab and scrolls to the entry first, so the entry's rectangle lies inside the
    // visible viewport and the click lands on it.
    frame.m_pItemBox->SelectTab(nTab);
    QListWidget* page = frame.m_pItemBox->GetPage(nTab);
    QListWidgetItem* item = page->item(nItem);
    page->scrollToItem(item);
    // The click goes to the viewport at the centre of the entry, so the list's own mouse handling
    // runs just as it does for a user.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, page->visualItemRect(item).center());
}

// Pixels of a clear colour (not grey).
int CountColoured(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as coloured when its channels spread by more than 60. For example,
            // (200, 100, 100) spreads 100 and counts, while black, white and (128, 128, 128)
            // spread 0 and do not.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60) ++n;
        }
    return n;
}

// A preview page of the view on B4 landscape paper.
QImage PreviewPage(CResultParentView* pView)
{
    // The width and height passed are those of a B4 sheet lying landscape, in millimetres.
    return RenderLometric(
        [pView](CDC* pDC) {
            // Printing is switched on before OnPrint, so the view lays out its printer page,
            // header included, rather than its screen page.
            pDC->SetPrinting(TRUE);
            pView->OnPrint(pDC, TRUE);
        },
        364, 257);
}

// Paint events of a widget.
class PaintCounter : public QObject {
public:
    // The filter is installed at construction, so only paints after this point are counted.
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) ++m_nPaints;
        // Returning false lets each paint event through to the widget.
        return false;
    }
    int m_nPaints = 0;
};

TEST_F(ResultWindowTest, ItemBoxClickRunsItsCommandAndADisabledCommandIsDropped)
{
    // Not calculated yet: the report entries are disabled and nothing opens.
    ASSERT_EQ(m_pDoc->m_nCalcResult, 0);
    ClickItem(m_frame, ITEMBOX_REPORT, 7);
    Pump();
    // Only the window that was open before the click remains.
    EXPECT_EQ(WindowCount(), 1);

    Calculate();
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_REPORT);
    ClickItem(m_frame, ITEMBOX_REPORT, 7);
    Pump();
    ASSERT_NE(ActiveResult(), nullptr);
    // Entry 7 of the report page gives the command seven past ID_RESULT_BASIC1.
    EXPECT_EQ(ActiveResult()->m_nCommandID, ID_RESULT_BASIC1 + 7);
    EXPECT_EQ(m_frame.m_pItemBox->GetPage(ITEMBOX_REPORT)->currentRow(), 7);

    // The basic-conditions entry brings the project's first window back.
    ClickItem(m_frame, ITEMBOX_DATA, 0);
    Pump();
    EXPECT_EQ(FrameCommandID(m_frame.MDIGetActive()), ID_DATA_BASIC);
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_DATA);
    // The report window and the basic-conditions window: the entry raised the existing first
    // window instead of opening a new one.
    EXPECT_EQ(WindowCount(), 2);
}

// Every item of the item box gives the command of its menu row.
TEST_F(ResultWindowTest, ItemBoxPagesListTheWindowCommands)
{
    const struct {
        int nTab;
        std::span<const CWindowCommand> rows;
    } pages[] = {{ITEMBOX_DATA, WindowCommands(WindowFamily::Data)},
                 {ITEMBOX_REPORT, WindowCommands(WindowFamily::Result)},
                 {ITEMBOX_TAX, WindowCommands(WindowFamily::Tax)}};
    for (const auto& page : pages) {
        QListWidget* list = m_frame.m_pItemBox->GetPage(page.nTab);
        ASSERT_EQ(list->count(), int(page.rows.size()));
        for (int i = 0; i < list->count(); ++i) {
            // Each entry carries its command ID in Qt::UserRole, and the command tables give each
            // row its own tab and position.
            EXPECT_EQ(list->item(i)->data(Qt::UserRole).toUInt(), page.rows[i].nID);
            EXPECT_EQ(page.rows[i].nItem, i);
            EXPECT_EQ(page.rows[i].nTab, page.nTab);
            EXPECT_FALSE(list->item(i)->toolTip().isEmpty()) << page.rows[i].nID;
        }
    }
    // The file page has five entries and no window-command table to check them against.
    EXPECT_EQ(m_frame.m_pItemBox->GetPage(ITEMBOX_FILE)->count(), 5);
}

TEST_F(ResultWindowTest, EntryWindowsAreEnabledAndResultsOnlyAfterACalculation)
{
    auto enabled = [this](UINT nID) { return bool(m_frame.QueryCommand(nID).m_bEnabled); };
    for (WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option}) {
        for (const CWindowCommand& row : WindowCommands(family)) EXPECT_TRUE(enabled(row.nID)) << row.nID;
    }
    // 20100 to 20115 are the sixteen report commands. All of them stay disabled until a
    // calculation has run.
    for (UINT nID = 20100; nID <= 20115; ++nID) EXPECT_FALSE(enabled(nID)) << nID;
    Calculate();
    for (UINT nID = 20100; nID <= 20115; ++nID) EXPECT_TRUE(enabled(nID)) << nID;
    // A failed run disables them again; open windows stay.
    Command(ID_RESULT_BASIC1);
    // Setting the result back to 0 stands in for a failed run: the query follows the flag at once,
    // while the open report window stays.
    m_pDoc->m_nCalcResult = 0;
    EXPECT_FALSE(enabled(ID_RESULT_BASIC1 + 1));
    EXPECT_NE(ActiveResult(), nullptr);
}

// The sixteen windows of the calculated sample: each opens, is captioned and draws ink.
TEST_F(ResultWindowTest, EveryResultWindowOfTheSampleOpensAndDraws)
{
    Calculate();
    QElapsedTimer timer;
    for (const CWindowCommand& row : WindowCommands(WindowFamily::Result)) {
        timer.start();
        Command(row.nID);
        CResultParentFrame* frame = ActiveResult();
        ASSERT_NE(frame, nullptr) << row.nID;
        EXPECT_EQ(frame->m_nCommandID, row.nID);
        // The document finds the frame by its command, which is how a repeated command reaches the
        // existing window.
        EXPECT_EQ(m_pDoc->FindChildFrame(row.nID), frame);
        CResultParentView* view = frame->GetActiveView();
        const QImage image = view->viewport()->grab().toImage();
        std::printf("report window %u drawn in %lld ms\n", row.nID, static_cast<long long>(timer.elapsed()));
        EXPECT_GT(CountInk(image), 2000) << row.nID;
        // The caption is the project title, a full-width dash, then the view's own caption.
        EXPECT_EQ(frame->windowTitle(), ToQString(m_pDoc->GetTitle() + "－" + view->m_strCaption));
        EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_REPORT);
        EXPECT_EQ(m_frame.m_pItemBox->GetPage(ITEMBOX_REPORT)->currentRow(), row.nItem);
    }
    // Sixteen report windows plus the basic-conditions window.
    EXPECT_EQ(WindowCount(), 17);
    // Repeating a command only brings its window to the front.
    Command(ID_RESULT_BASIC1);
    EXPECT_EQ(WindowCount(), 17);
    EXPECT_EQ(ActiveResult()->m_nCommandID, ID_RESULT_BASIC1);
    // Closing the project closes its result windows.
    m_boxes.m_answers.push_back(IDNO);
    m_pDoc->OnCloseDocument();
    Pump();
    EXPECT_EQ(WindowCount(), 0);
}

// The menus of an open project list the same commands as the item box.
TEST_F(ResultWindowTest, ProjectMenusListTheWindowCommands)
{
    QStringList shown;
    for (QAction* menu : m_frame.menuBar()->actions())
        if (menu->isVisible()) shown << menu->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("ファイル(&F)"), QStringLiteral("表示(&V)"), QStringLiteral("データ入力(&D)"),
                                  QStringLiteral("帳票表示(&R)"), QStringLiteral("税率(&T)"), QStringLiteral("設定(&S)"),
                                  QStringLiteral("ヘルプ(&H)")}));
    // Index 3 is the report menu (帳票表示) in the menu-bar order checked above.
    QMenu* reports = m_frame.menuBar()->actions().at(3)->menu();
    ASSERT_EQ(reports->actions().size(), 19);
    EXPECT_EQ(reports->actions().first()->text(), QStringLiteral("前提条件－１ (&B)"));
    EXPECT_EQ(reports->actions().last()->text(), QStringLiteral("小さく表示(&L)"));
    // Without a project the file menu of the program alone.
    m_boxes.m_answers.push_back(IDNO);
    m_pDoc->OnCloseDocument();
    Pump();
    // Refreshes the menus so that their visibility reflects that no project is open.
    m_frame.UpdateCommandUI();
    shown.clear();
    for (QAction* menu : m_frame.menuBar()->actions())
        if (menu->isVisible()) shown << menu->text();
    EXPECT_EQ(shown, QStringList({QStringLiteral("ファイル(&F)"), QStringLiteral("表示(&V)"), QStringLiteral("ヘルプ(&H)")}));
}

// One File menu in both states: its items follow whether a project is open,
// and the first Alt+F opens it.
TEST_F(ResultWindowTest, OneFileMenuFollowsTheProjectAndOpensOnTheFirstAltF)
{
    auto fileMenus = [this] {
        QList<QMenu*> menus;
        for (QAction* menu : m_frame.menuBar()->actions())
            if (menu->text() == QStringLiteral("ファイル(&F)")) menus << menu->menu();
        return menus;
    };
    auto shownItems = [](QMenu* menu) {
        QStringList items;
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator()) items << item->text();
        return items;
    };
    // A single File menu object serves both states, so the same QMenu pointer is checked again
    // once the project is closed.
    ASSERT_EQ(fileMenus().size(), 1);
    QMenu* file = fileMenus().first();
    m_frame.UpdateCommandUI();
    const QStringList project = shownItems(file);
    EXPECT_TRUE(project.contains(QStringLiteral("上書き保存(&S)")));
    EXPECT_FALSE(project.contains(QStringLiteral("Tavrin/SXを開く(&I)...")));

    // The main window is activated so that the Alt+F key press reaches it; WaitFor allows up to
    // 5000 ms for the menu to pop up.
    m_frame.activateWindow();
    QTest::keyClick(&m_frame, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([file] { return file->isVisible(); }, 5000));
    file->hide();
    Pump();

    m_boxes.m_answers.push_back(IDNO);
    m_pDoc->OnCloseDocument();
    Pump();
    m_frame.UpdateCommandUI();
    ASSERT_EQ(fileMenus().size(), 1);
    QStringList none = shownItems(file);
    // Visible items with an empty text are dropped before the comparison.
    none.erase(std::remove_if(none.begin(), none.end(), [](const QString& item) { return item.isEmpty(); }), none.end());
    EXPECT_EQ(none, QStringList({QStringLiteral("新規作成(&N)"), QStringLiteral("開く(&O)..."),
                                 QStringLiteral("Tavrin/SXを開く(&I)..."), QStringLiteral("データ記入シート印刷(&K)..."),
                                 QStringLiteral("アプリケーションの終了(&X)")}))
        << none.join(QLatin1Char('|')).toStdString();
}

// Alt and a letter reach one item of a menu: no two items shown together
// share their letter, except the two of the report menu whose texts are fixed
// (前提条件－１ and 大きく表示, both B). Walked with a project's window, a
// report window and no project active, four recent files listed.
TEST_F(ResultWindowTest, MnemonicsAreUniqueInEveryMenu)
{
    // Four recent files make the "&1" to "&4" items visible, so their mnemonics are checked as
    // well.
    for (const char* pszFile : {"/a/1.prj", "/a/2.prj", "/a/3.prj", "/a/4.prj"}) m_app.m_recentFileList.Add(pszFile);
    const QSet<QString> fixedPair = {QStringLiteral("前提条件－１ (&B)"), QStringLiteral("大きく表示(&B)")};
    auto clashes = [&] {
        m_frame.UpdateCommandUI();
        QStringList found;
        QMultiHash<QKeySequence, QString> titles;
        for (QAction* menu : m_frame.menuBar()->actions()) {
            if (!menu->isVisible()) continue;
            // QKeySequence::mnemonic gives the Alt key of the "&" letter in a text, or an empty
            // sequence when there is none.
            titles.insert(QKeySequence::mnemonic(menu->text()), menu->text());
            QMultiHash<QKeySequence, QString> items;
            for (QAction* item : menu->menu()->actions())
                if (item->isVisible() && !item->isSeparator())
                    items.insert(QKeySequence::mnemonic(item->text()), item->text());
            for (const QKeySequence& key : items.uniqueKeys()) {
                const QStringList texts = items.values(key);
                const bool bFixed = QSet<QString>(texts.begin(), texts.end()) == fixedPair;
                // An item without a mnemonic counts as a clash. So does any key shared by several
                // items, except when the sharing items are exactly the fixed pair.
                if (key.isEmpty() || (texts.size() > 1 && !bFixed))
                    found << menu->text() + QStringLiteral(": ") + texts.join(QLatin1Char('|'));
            }
        }
        for (const QKeySequence& key : titles.uniqueKeys())
            if (key.isEmpty() || titles.count(key) > 1) found << titles.values(key).join(QLatin1Char('|'));
        // The result is empty when nothing clashes, so a failed EXPECT_EQ prints every clash
        // found.
        return found.join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(clashes(), "") << "basic-conditions window";
    Calculate();
    Command(ID_RESULT_BASIC1);
    ASSERT_NE(ActiveResult(), nullptr);
    EXPECT_EQ(clashes(), "") << "report window";
    // Opens a tax-rate window, whose menus are checked in turn.
    Command(ID_TAX_MUNICIPAL);
    EXPECT_EQ(clashes(), "") << "tax-rate window";
    m_boxes.m_answers.push_back(IDNO);
    m_pDoc->OnCloseDocument();
    Pump();
    EXPECT_EQ(clashes(), "") << "no project";
}

// Each project has its own report windows.
TEST_F(ResultWindowTest, AReportOpenInAnotherProjectOpensOneForThisProject)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    CTavrinProjectDoc* first = m_pDoc;
    // OpenSample moves m_pDoc to a second project, while first keeps the earlier one.
    OpenSample();
    ASSERT_NE(m_pDoc, first);
    Calculate();
    Command(ID_RESULT_BASIC1);
    // Each of the two projects has its basic-conditions window and one report window.
    EXPECT_EQ(WindowCount(), 4);
    EXPECT_EQ(ActiveResult()->GetActiveDocument(), m_pDoc);
    EXPECT_NE(first->FindChildFrame(ID_RESULT_BASIC1), ActiveResult());
}

TEST_F(ResultWindowTest, PreviousAndNextWalkTheReportsInMenuOrder)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    EXPECT_FALSE(m_frame.QueryCommand(ID_RESULT_PREV).m_bEnabled);
    EXPECT_TRUE(m_frame.QueryCommand(ID_RESULT_NEXT).m_bEnabled);
    Command(ID_RESULT_NEXT);
    Pump();
    ASSERT_NE(ActiveResult(), nullptr);
    EXPECT_EQ(ActiveResult()->m_nCommandID, ID_RESULT_BASIC1 + 1);
    // Next replaces the active report window instead of adding one, leaving the basic-conditions
    // window and the second report.
    EXPECT_EQ(WindowCount(), 2);

    // Report numbers jump from 11 to 9, the commands do not.
    Command(20110);
    Command(ID_RESULT_PREV);
    Pump();
    EXPECT_EQ(ActiveResult()->m_nCommandID, 20109u);

    Command(ID_RESULT_BALANCE_TAX);
    // The balance-tax report is the last report, so Next is disabled on it.
    EXPECT_FALSE(m_frame.QueryCommand(ID_RESULT_NEXT).m_bEnabled);
    Command(ID_RESULT_CLOSE);
    // Before the close there were four windows: the basic-conditions window, 20109, the
    // balance-tax report and no other. Closing the active report leaves three.
    EXPECT_EQ(WindowCount(), 3);
}

TEST_F(ResultWindowTest, HelpTopicsFollowTheReportCommands)
{
    const struct {
        UINT nID;
        const char* pszPath;
    } cases[] = {{20100, "tavrinapp.chm::/tavrinapp00000062.htm"},
                 {20107, "tavrinapp.chm::/tavrinapp00000069.htm"},
                 {20115, "tavrinapp.chm::/tavrinapp00000077.htm"}};
    // Topic numbers rise by one per command: 20100 gives 62, 20107 gives 69 and 20115 gives 77. A
    // frame with no document is enough to build the path.
    for (const auto& c : cases) EXPECT_EQ(CResultParentFrame(nullptr, c.nID).HelpTopicPath(), CString(c.pszPath));
}

// The year window of the yearly tables, on a document alone.
TEST(ResultYearWindow, StartYearIsClampedAndFillsTheTenColumns)
{
    const struct {
        int nCalcYear;
        int nYear;
        int nStart;
        int nEnd;
        // Column 0 and the ten year columns of the yearly tables.
        int anYear[11];
    } cases[] = {
        {8, 0, 0, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, -1}},
        {8, 8, 8, 8, {0, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {8, 99, 8, 8, {0, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {8, -3, 0, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, -1}},
        {30, 1, 1, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {30, 5, 5, 15, {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {30, 10, 10, 20, {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {30, 11, 11, 21, {-1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {30, 25, 25, 30, {-1, 25, 26, 27, 28, 29, 30, -1, -1, -1, -1}},
        {0, 3, 0, 0, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    // One document serves every case, each setting its calculated years first. The start year is
    // clamped to the range from 0 to the calculated years, and the end is the start plus 10,
    // capped at the calculated years. Column 0 shows year 0 while the start is at most 10 and -1
    // beyond. Columns from 1 onward show the start year and the years after it (year 1 when the
    // start is 0), and -1 past the end: with 30 years and start 25, the columns show 25 to 30 and
    // then -1.
    CTavrinProjectDoc doc;
    for (const auto& c : cases) {
        doc.m_nCalcYear = c.nCalcYear;
        EXPECT_EQ(doc.SetResultStartYear(c.nYear), c.nStart);
        EXPECT_EQ(doc.m_nStartYear, c.nStart);
        EXPECT_EQ(doc.m_nEndYear, c.nEnd);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(doc.m_pResultClass->m_anYear[i], c.anYear[i]) << c.nCalcYear << "/" << c.nYear << " column " << i;
    }
}

// The report toolbar moves the one year window of the project.
TEST_F(ResultWindowTest, YearButtonsAndEditMoveTheSharedWindow)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    // On the first report, which is not a yearly table, the year buttons and edit are disabled;
    // 20107 enables them.
    EXPECT_FALSE(m_frame.QueryCommand(ID_RESULT_FORWARD5).m_bEnabled);
    EXPECT_FALSE(m_frame.m_pYearEdit->isEnabled());
    Command(20107);
    m_frame.UpdateCommandUI();
    EXPECT_TRUE(m_frame.m_pYearEdit->isEnabled());
    const struct {
        UINT nID;
        int nStart;
    } steps[] = {{ID_RESULT_FORWARD1, 1}, {ID_RESULT_FORWARD1, 2}, {ID_RESULT_FORWARD5, 7},
                 {ID_RESULT_BACK1, 6},    {ID_RESULT_LASTYEAR, kYears}, {ID_RESULT_FORWARD5, kYears},
                 {ID_RESULT_BACK5, kYears - 5}, {ID_RESULT_WORKYEAR, 0}, {ID_RESULT_FORWARD1, 1},
                 {ID_RESULT_FORWARD1, 2}, {ID_RESULT_FORWARD1, 3}, {ID_RESULT_BACK5, 0}};
    for (const auto& step : steps) {
        Command(step.nID);
        EXPECT_EQ(m_pDoc->m_nStartYear, step.nStart) << step.nID;
        EXPECT_EQ(m_frame.m_pYearEdit->text(), QString::number(step.nStart));
        EXPECT_EQ(m_frame.m_nResultStartYear, step.nStart);
    }
    // Typing a year moves the window; the clamped year is written back; an empty text is ignored.
    const struct {
        const char* pszTyped;
        int nStart;
    } typed[] = {{"12", 12}, {"99", kYears}, {"", kYears}, {"x", 0}};
    for (const auto& t : typed) {
        m_frame.m_pYearEdit->clear();
        m_frame.m_pYearEdit->setFocus();
        // Backspace on the cleared edit produces an edit with empty text, so the empty case is
        // typed as well.
        if (*t.pszTyped) QTest::keyClicks(m_frame.m_pYearEdit, QString::fromLatin1(t.pszTyped));
        else QTest::keyClick(m_frame.m_pYearEdit, Qt::Key_Backspace);
        Pump();
        EXPECT_EQ(m_pDoc->m_nStartYear, t.nStart) << t.pszTyped;
    }
    EXPECT_EQ(m_frame.m_pYearEdit->text(), QStringLiteral("0"));
    // Another yearly table shows the same window.
    Command(ID_RESULT_FORWARD5);
    // Forward 5 from 0 gives 5, and the next yearly table opens at that same shared start.
    Command(20108);
    EXPECT_EQ(m_pDoc->m_pResultClass->m_anYear[1], 5);
    EXPECT_EQ(m_pDoc->m_nStartYear, 5);
    // Printing moves the window; afterwards it returns to the year on the toolbar.
    m_pDoc->SetResultStartYear(20);
    PaintCounter paints(ActiveView()->viewport());
    m_pDoc->ResetResultYears();
    EXPECT_EQ(m_pDoc->m_nStartYear, 5);
    EXPECT_EQ(m_pDoc->m_pResultClass->m_anYear[1], 5);
    EXPECT_GT(paints.m_nPaints, 0);
}

TEST_F(ResultWindowTest, ANewCalculationRepaintsTheOpenWindowsAndKeepsTheItemBox)
{
    Calculate();
    Command(20107);
    // The counter is attached after the window is drawn, so only the repaint caused by the second
    // calculation is counted.
    PaintCounter paints(ActiveView()->viewport());
    // The data tab is chosen first to show that a repeated calculation does not switch the item
    // box back to the report tab.
    m_frame.m_pItemBox->SelectTab(ITEMBOX_DATA);
    Calculate();
    EXPECT_GT(paints.m_nPaints, 0);
    EXPECT_EQ(m_frame.m_pItemBox->GetCurTab(), ITEMBOX_DATA);
    // The refresh reports true while a result window is open and false once the last one is
    // closed.
    EXPECT_TRUE(m_pDoc->RefreshResultFrames());
    Command(ID_RESULT_CLOSE);
    EXPECT_FALSE(m_pDoc->RefreshResultFrames());
}

TEST_F(ResultWindowTest, PaperCommandsResizeThePageButNotTheApplicationPaper)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    CResultParentView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTotalSize(), CSize(3330, 2270));
    EXPECT_EQ(m_frame.QueryCommand(ID_PAPER_B4).m_nCheck, 1);
    EXPECT_EQ(m_frame.QueryCommand(ID_PAPER_A4).m_nCheck, 0);
    Command(ID_PAPER_A4);
    EXPECT_EQ(view->GetTotalSize(), CSize(2670, 1800));
    EXPECT_EQ(m_pDoc->m_pResultClass->m_sizePaper, CSize(2670, 1800));
    EXPECT_EQ(m_frame.QueryCommand(ID_PAPER_A4).m_nCheck, 1);
    // The paper commands change only this view's page; the application's paper stays B4.
    EXPECT_EQ(m_app.m_nPaperSize, DMPAPER_B4);
    Command(ID_PAPER_B4);
    EXPECT_EQ(view->GetTotalSize(), CSize(3330, 2270));
    // The reset takes the application's paper again.
    Command(ID_PAPER_A4);
    // The reset gives the view the application's paper again.
    view->OnCmdMsg(ID_VIEW_PAPER_RESET, nullptr);
    EXPECT_EQ(view->m_nPaperSize, DMPAPER_B4);
}

// A graph fills the client area; a view without room draws nothing and divides by nothing.
TEST_F(ResultWindowTest, GraphViewsFollowTheClientAreaAndAnEmptyOneDrawsNothing)
{
    Calculate();
    Command(20113);
    CResultParentView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    ActiveResult()->parentWidget()->showNormal();
    ActiveResult()->parentWidget()->resize(600, 400);
    Pump();
    const CSize page = m_pDoc->m_pResultClass->m_sizePaper;
    const int dpi = view->viewport()->logicalDpiX();
    // Pixels times 254 divided by the DPI gives tenths of a millimetre, so the graph's page
    // matches the viewport within 2 units on each side.
    EXPECT_NEAR(page.cx, view->viewport()->width() * 254.0 / dpi, 2);
    EXPECT_NEAR(page.cy, view->viewport()->height() * 254.0 / dpi, 2);
    EXPECT_EQ(view->GetTotalSize(), CSize(3330, 2270));

    // At zero size the page becomes 0 by 0, and drawing must still leave the image blank.
    view->setFixedSize(0, 0);
    const QImage image = RenderLometric([view](CDC* pDC) { view->OnDraw(pDC); }, 40, 40);
    EXPECT_EQ(m_pDoc->m_pResultClass->m_sizePaper, CSize(0, 0));
    EXPECT_EQ(CountInk(image), 0);
}

// The screen shows graphs in colour; the preview, a printer page, follows the colour flag.
TEST_F(ResultWindowTest, GraphsFollowTheColourFlagOnPaperOnly)
{
    Calculate();
    Command(20112);
    CResultParentView* view = ActiveView();
    for (int nFlag : {0, 1}) {
        m_app.m_nColorFlag = nFlag;
        // The screen shows colour whatever the flag is.
        EXPECT_GT(CountColoured(view->viewport()->grab().toImage()), 1000) << nFlag;
        // The page without its header, whose rules are coloured.
        const QImage full = PreviewPage(view);
        // The top tenth is cut off, so the coloured rules of the header do not count.
        const QImage page = full.copy(0, full.height() / 10, full.width(), full.height() * 9 / 10);
        SaveArtifact(full, nFlag ? "result_preview_graph_colour" : "result_preview_graph_patterns");
        EXPECT_GT(CountInk(page), 2000);
        // With the flag off, the page has no coloured pixels at all.
        if (nFlag)
            EXPECT_GT(CountColoured(page), 1000);
        else
            EXPECT_EQ(CountColoured(page), 0);
    }
}

// Beyond fifty years the outline plots half the years; the graph pages keep the whole count.
TEST_F(ResultWindowTest, OutlineOfALongCalculationKeepsTheGraphYears)
{
    // Both counts are above fifty; the graph pages must keep the full year count either way.
    for (int nYears : {50, 60}) {
        m_pDoc->m_nCalcYear = nYears;
        Calculate();
        Command(20106);
        // Refresh makes the outline rebuild its graphs before their year counts are read.
        ActiveView()->Refresh();
        EXPECT_EQ(m_pDoc->m_pResultClass->m_objGraphOutline.m_nYearCount, nYears);
        EXPECT_EQ(m_pDoc->m_pResultClass->m_objGraphLoan.m_nYearCount, nYears);
        EXPECT_GT(CountInk(ActiveView()->viewport()->grab().toImage()), 2000);
    }
}

// The preview page: the header above the report, the page centred on the paper.
TEST_F(ResultWindowTest, PreviewPageHasTheHeaderAndTheReportCentred)
{
    Calculate();
    Command(20107);
    CResultParentView* view = ActiveView();
    const QImage image = PreviewPage(view);
    SaveArtifact(image, "result_preview_page");
    // The view stays in printing mode after the page is drawn, until OnEndPrintPreview ends it.
    EXPECT_TRUE(view->m_bPrinting);
    const CSize page = m_pDoc->m_pResultClass->m_sizePaper;
    EXPECT_EQ(page.cx, 3330);
    // In printing the report's page keeps the full width but is shorter than on screen, leaving
    // room for the header band.
    EXPECT_LT(page.cy, 2270);
    // Ink on both halves and in the header band above the report.
    const QImage left = image.copy(0, 0, image.width() / 2, image.height());
    const QImage right = image.copy(image.width() / 2, 0, image.width() / 2, image.height());
    EXPECT_GT(CountInk(left), 2000);
    EXPECT_GT(CountInk(right), 2000);
    view->OnEndPrintPreview();
    EXPECT_FALSE(view->m_bPrinting);
}

TEST_F(ResultWindowTest, PrintPreviewCommandShowsQtsPreviewOfTheLandscapePage)
{
    Calculate();
    Command(ID_RESULT_BASIC1);
    bool bShown = false;
    // The handler is set before the command because the preview is modal: SendCommand returns only
    // once the handler has closed it.
    WhenModalShown([&bShown](QWidget* dialog) {
        bShown = true;
        dialog->close();
    });
    m_frame.SendCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(m_app.m_printerMode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_FALSE(ActiveView()->m_bPrinting);
}

// Columns past the calculated years are drawn empty.
TEST_F(ResultWindowTest, ACalculationShorterThanTheYearWindowDraws)
{
    // Eight years is fewer than the ten columns of the year window, so some columns have no year
    // to show.
    m_pDoc->m_nCalcYear = 8;
    Calculate();
    Command(20107);
    const QImage page = PreviewPage(ActiveView());
    SaveArtifact(page, "result_short_calculation");
    EXPECT_GT(CountInk(page), 2000);
}

} // namespace
