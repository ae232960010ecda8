/*
 * Builds the MDI main window: menus from a table, four toolbars of which at most one shows at a
 * time, status-bar lock panes and the docked item box. Every menu item, toolbar button and
 * item-box click is posted through PostCommand. On arrival it is checked again with QueryCommand
 * and then routed to the active child, the frame and the application, in that order. A 200 ms
 * timer, the opening of a menu and each child activation refresh the enabled and checked state of
 * every action. ProgramWindowMove tells the program's own window moves apart from the user's, so
 * m_bChildMaximized keeps only the user's choice to maximise or restore. Closing asks each open
 * project to save, one window at a time.
 */
#include "app/shell/mainframe.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <optional>

#include "app/common/numbertext.h"
#include "app/shell/commandids.h"
#include "app/shell/itembox.h"
#include "app/shell/splashwnd.h"
#include "app/shell/sximportdlg.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/shell/windowcommands.h"
#include "platform/qtstring.h"

namespace {

// String IDs for LoadQString: the frame's title and the status bar's idle text.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDS_IDLEMESSAGE = 57345;
// Each tick queries every registered command through the routing, so this interval sets how stale
// a button's state can be.
constexpr int kUpdateIntervalMs = 200;

// When a menu or a menu item is shown.
enum class MenuShown { kAlways, kNoProject, kProject };

// A row with the default kAlways is shown whether or not a project is open.
struct MenuItem {
    UINT nID; // 0: separator; ID_FILE_MRU_FILE1: the recently used files
    const char* pszText;
    const char* pszShortcut = nullptr;
    MenuShown shown = MenuShown::kAlways;
};

// The items come after any window-opening commands of the family in windows.
struct Menu {
    const char* pszTitle;
    MenuShown shown;
    std::initializer_list<MenuItem> items;
    // The family whose window-opening commands are listed before the items.
    std::optional<WindowFamily> windows = std::nullopt;
};

// Short names that keep the table's rows on one line.
constexpr MenuShown kNo = MenuShown::kNoProject;
constexpr MenuShown kProj = MenuShown::kProject;

// The session manager of the desktop as Qt hands it to the program.
class QtSessionManager : public CSessionManager {
public:
    // Only a reference is held, so the object must not outlive the commitDataRequest call it is
    // built in.
    explicit QtSessionManager(QSessionManager& manager) : m_manager(manager) {}
    bool AllowsInteraction() override { return m_manager.allowsInteraction(); }
    void Release() override { m_manager.release(); }
    void Cancel() override { m_manager.cancel(); }

private:
    QSessionManager& m_manager;
};

// Menus of the main window; one File menu whose items follow whether a project is open.
const Menu kMainMenu[] = {
    {"ファイル(&F)",
     MenuShown::kAlways,
     {{ID_FILE_NEW, "新規作成(&N)", "Ctrl+N"},
      {ID_FILE_OPEN, "開く(&O)...", "Ctrl+O"},
      {ID_FILE_CLOSE, "閉じる(&C)", nullptr, kProj},
      {ID_FILE_SAVE, "上書き保存(&S)", "Ctrl+S", kProj},
      {ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", nullptr, kProj},
      {0, nullptr},
      {ID_IMPORT_LEGACY, "Tavrin/SXを開く(&I)...", nullptr, kNo},
      {ID_PRINT_BLANK_FORMS, "データ記入シート印刷(&K)...", nullptr, kNo},
      {ID_FILE_PRINT_PREVIEW, "印刷プレビュー(&V)", nullptr, kProj},
      {ID_PRINT_RESULT, "帳票印刷(&P)...", nullptr, kProj},
      {ID_PRINT_DATA, "入力データ印刷(&D)...", nullptr, kProj},
      {ID_PRINT_TAX_DATA, "税率データ印刷(&Z)...", nullptr, kProj},
      {ID_PRINT_OPTION, "オプション設定印刷(&E)...", nullptr, kProj},
      {ID_FILE_PRINT_SETUP, "プリンタの設定(&R)...", nullptr, kProj},
      {0, nullptr},
      {ID_TEXT_OUTPUT, "テキストファイル出力(&T)", nullptr, kProj},
      {0, nullptr, nullptr, kProj},
      {ID_FILE_MRU_FILE1, nullptr},
      {0, nullptr},
      {ID_APP_EXIT, "アプリケーションの終了(&X)"}}},
    {"表示(&V)",
     MenuShown::kAlways,
     {{ID_VIEW_FILE_BAR, "ファイルツールバー(&F)"},
      {ID_VIEW_DATA_BAR, "データツールバー(&D)"},
      {ID_VIEW_REPORT_BAR, "帳票ツールバー(&R)"},
      {ID_VIEW_TAX_BAR, "税金ツールバー(&T)"},
      {ID_VIEW_ITEMBOX, "アイテムボックス(&I)"},
      {ID_VIEW_STATUS_BAR, "ステータス バー(&S)"}}},
    {"データ入力(&D)",
     MenuShown::kProject,
     {{0, nullptr}, {ID_DATA_CALCULATE, "◆収支計算開始◆(&C)"}, {ID_REVERSE_CALC, "収支逆算(&G)..."}},
     WindowFamily::Data},
    {"帳票表示(&R)",
     MenuShown::kProject,
     {{0, nullptr}, {ID_PAPER_B4, "大きく表示(&B)"}, {ID_PAPER_A4, "小さく表示(&L)"}},
     WindowFamily::Result},
    {"税率(&T)",
     MenuShown::kProject,
     {{0, nullptr}, {ID_TAX_FILE_LOAD, "税率ファイル読み込み (&Y)"}, {ID_TAX_FILE_SAVE, "税率ファイル保存 (&S)"}},
     WindowFamily::Tax},
    {"設定(&S)",
     MenuShown::kProject,
     {{ID_YEAR_SETTING, "年号表示 (&Y)..."}, {ID_BUSINESS_SETTING, "基本業務設定 (&C)..."}}},
    {"ヘルプ(&H)",
     MenuShown::kAlways,
     {{ID_HELP_CONTENTS, "目次(&C)"},
      {ID_HELP_SEARCH, "キーワードで検索(&S)"},
      {0, nullptr},
      {ID_APP_ABOUT, "バージョン情報(&A)..."}}},
};

struct ToolButton {
    UINT nID;
    const char* pszText;
};

// Buttons of the toolbars of the four item-box tabs; the year edit follows "次画面" on the report bar.
const std::initializer_list<ToolButton> kToolBarButtons[CMainFrame::kToolBars] = {
    {{ID_HELP_CONTENTS, "ヘルプ"}, {ID_APP_EXIT, "終　了"}},
    {{ID_HELP, "ヘルプ"},
     {ID_DATA_SAVE, "OK"},
     {ID_DATA_CANCEL, "キャンセル"},
     {ID_DATA_PREV, "前画面"},
     {ID_DATA_NEXT, "次画面"},
     {ID_DATA_CALCULATE, "◆収支計算◆"},
     {ID_REVERSE_CALC, "収支逆算"}},
    {{ID_PRINT_RESULT, "帳票印刷"},
     {ID_HELP, "ヘルプ"},
     {ID_RESULT_PREV, "前画面"},
     {ID_RESULT_NEXT, "次画面"},
     {ID_RESULT_WORKYEAR, "工事年"},
     {ID_RESULT_BACK5, "5年前"},
     {ID_RESULT_BACK1, "１年前"},
     {ID_RESULT_FORWARD1, "１年後"},
     {ID_RESULT_FORWARD5, "５年後"},
     {ID_RESULT_LASTYEAR, "最終年"},
     {ID_RESULT_CLOSE, "閉じる"}},
    {{ID_PRINT_TAX, "印刷"},
     {ID_HELP, "ヘルプ"},
     {ID_DATA_SAVE, "OK"},
     {ID_DATA_CANCEL, "キャンセル"},
     {ID_DATA_PREV, "前画面"},
     {ID_DATA_NEXT, "次画面"},
     {ID_DATA_CALCULATE, "収支計算"}},
};

// Status-bar panes after the message pane, in the order of the locks they show.
const char* const kIndicators[] = {"ｶﾅ", "CAP", "NUM", "SCRL"};

// While the program opens, activates or closes a child window: the state
// changes that come with it are not the user's maximise or restore.
class ProgramWindowMove {
public:
    // A depth rather than a flag, so nested scopes, such as OpenBasicConditions calling
    // AddChildFrame, keep Running true until the outermost one ends.
    ProgramWindowMove() { ++s_nDepth; }
    ~ProgramWindowMove() { --s_nDepth; }
    ProgramWindowMove(const ProgramWindowMove&) = delete;
    ProgramWindowMove& operator=(const ProgramWindowMove&) = delete;
    static bool Running() { return s_nDepth > 0; }

private:
    static inline int s_nDepth = 0;
};

// ID_VIEW_TAX_BAR2 is a second toggle for the tax bar; any other toggle gives its offset from
// ID_VIEW_FILE_BAR, the same offset CreateToolBars uses for the bars' titles.
int ToolBarOfToggle(UINT nID)
{
    return nID == ID_VIEW_TAX_BAR2 ? ITEMBOX_TAX : int(nID - ID_VIEW_FILE_BAR);
}

} // namespace

// The initialisers come first because CreateMenus reads the MDI area and CreateStatusBar reads the
// lock source.
CMainFrame::CMainFrame()
    : m_pItemBox(new CItemBoxBar(this)), m_pMdiArea(new QMdiArea(this)), m_pKeyLocks(SystemKeyLocks())
{
    setWindowTitle(LoadQString(IDR_MAINFRAME));
    setCentralWidget(m_pMdiArea);
    setContextMenuPolicy(Qt::PreventContextMenu); // the bars are shown through the View menu only
    m_pMdiArea->setBackground(palette().dark());
    CreateMenus();
    CreateStatusBar();
    addDockWidget(Qt::LeftDockWidgetArea, m_pItemBox);
    connect(m_pItemBox, &CItemBoxBar::TabChanged, this, &CMainFrame::OnItemBoxTabChange);
    connect(m_pItemBox, &CItemBoxBar::ItemClicked, this, &CMainFrame::PostCommand);
    CreateToolBars();
    // Every bar is created hidden; only the file tab's bar starts visible.
    m_apToolBar[ITEMBOX_FILE]->show();

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
    timer->start(kUpdateIntervalMs);
    // Activation refreshes the command states at once instead of waiting for the next tick.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateCommandUI);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        const ProgramWindowMove move;
        // A window that becomes active takes the user's last choice of maximised; the guard keeps
        // this move from counting as a new choice.
        if (sub && m_bChildMaximized && !sub->isMaximized()) sub->showMaximized();
        UpdateTitle();
        UpdateToolBar();
    });
    // Direct, so OnSessionEnd answers while Qt still holds the session manager that the reference
    // points to.
    connect(
        qGuiApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) {
            QtSessionManager session(manager);
            OnSessionEnd(session);
        },
        Qt::DirectConnection);
    SetFormFrameHost(this);
    CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame()
{
    SetFormFrameHost(nullptr);
    // The windows inside go after this frame's part of the object: what their
    // teardown signals (activations, captions, tab changes) reaches it no more.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The command's string holds the status-bar prompt on its first line and the tooltip after the
// newline. A click is posted rather than handled at once, and registration in m_actions puts the
// action under UpdateCommandUI.
QAction* CMainFrame::CommandAction(UINT nID, const QString& text)
{
    auto* action = new QAction(text, this);
    const QString prompt = LoadQString(nID);
    action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
    action->setToolTip(prompt.section(QLatin1Char('\n'), 1));
    connect(action, &QAction::triggered, this, [this, nID] { PostCommand(nID); });
    m_actions.insert(nID, action);
    return action;
}

QAction* CMainFrame::MenuAction(UINT nID, const QString& text)
{
    // Menus share one action per ID through the map slot; toolbar buttons call CommandAction
    // themselves, so a button and a menu item with the same ID are separate actions.
    QAction*& action = m_menuActions[nID];
    if (!action) action = CommandAction(nID, text);
    return action;
}

void CMainFrame::CreateMenus()
{
    // Menus and items shown only without or only with an open project.
    auto shownWhen = [this](QAction* action, MenuShown shown) {
        if (shown == MenuShown::kNoProject) m_noProjectMenus.append(action);
        if (shown == MenuShown::kProject) m_projectMenus.append(action);
    };
    for (const Menu& menu : kMainMenu) {
        QMenu* popup = menuBar()->addMenu(ToQString(menu.pszTitle));
        // The states are refreshed just before a menu opens, so its items do not wait for the
        // timer.
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        shownWhen(popup->menuAction(), menu.shown);
        if (menu.windows) {
            for (const CWindowCommand& window : WindowCommands(*menu.windows))
                popup->addAction(MenuAction(window.nID, ToQString(window.pszMenuText)));
        }
        for (const MenuItem& item : menu.items) {
            if (item.nID == 0) {
                // A separator can be shown only with a project too, as the one before the recent
                // files is.
                shownWhen(popup->addSeparator(), item.shown);
                continue;
            }
            if (item.nID == ID_FILE_MRU_FILE1) {
                // A fixed number of blank slots with consecutive IDs; UpdateRecentFiles gives them
                // their text and hides the ones not in use.
                for (int i = 0; i < CRecentFileList::kSize; ++i) popup->addAction(MenuAction(ID_FILE_MRU_FILE1 + i, {}));
                continue;
            }
            QAction* action = MenuAction(item.nID, ToQString(item.pszText));
            if (item.pszShortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.pszShortcut)));
            shownWhen(action, item.shown);
            popup->addAction(action);
        }
    }
    // Run after the recent-file slots exist, since UpdateRecentFiles reads each of them from
    // m_menuActions.
    UpdateMenus();
    // F1 is the frame's help key, not a menu item.
    QAction* help = CommandAction(ID_HELP);
    help->setShortcut(Qt::Key_F1);
    // Added to the frame itself, so the shortcut works anywhere in the window without a menu item.
    addAction(help);
}

void CMainFrame::UpdateMenus()
{
    // With no active child, which includes having no project window at all, the File menu shows
    // its rows for working without a project.
    const bool bProject = MDIGetActive() != nullptr;
    for (QAction* menu : m_noProjectMenus) menu->setVisible(!bProject);
    for (QAction* menu : m_projectMenus) menu->setVisible(bProject);
    UpdateRecentFiles();
}

void CMainFrame::UpdateRecentFiles()
{
    const CTavrinApp* pApp = GetTavrinApp();
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        QAction* action = m_menuActions.value(ID_FILE_MRU_FILE1 + i);
        // Slot i shows only below the list's size; with two recent files only slots 0 and 1
        // appear. Without an application, every slot is hidden.
        const bool bShown = pApp && i < pApp->m_recentFileList.GetSize();
        action->setVisible(bShown);
        if (bShown) action->setText(pApp->m_recentFileList.MenuText(i));
    }
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->showMessage(LoadQString(IDS_IDLEMESSAGE));
    // The panes are created in the order of KeyLock, because UpdateIndicators turns each pane's
    // index into the lock it asks about.
    for (int i = 0; i < int(std::size(kIndicators)); ++i) {
        // The panes keep the width of their text and show it while the lock is on.
        auto* pane = new QLabel(this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The width is that of the text plus 8 pixels for the sunken frame, so a pane does not
        // shrink when it empties.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(ToQString(kIndicators[i])) + 8);
        statusBar()->addPermanentWidget(pane);
        m_apIndicator[i] = pane;
    }
    UpdateIndicators();
}

// A null source is accepted and leaves every pane blank; the panes are refreshed now rather than
// on the next tick.
void CMainFrame::SetKeyLockSource(std::unique_ptr<CKeyLockSource> pSource)
{
    m_pKeyLocks = std::move(pSource);
    UpdateIndicators();
}

void CMainFrame::UpdateIndicators()
{
    for (int i = 0; i < int(std::size(kIndicators)); ++i) {
        // An unknown state shows the same as off: an empty pane.
        const bool bOn = m_pKeyLocks && m_pKeyLocks->State(KeyLock(i)) == LockState::On;
        const QString text = bOn ? ToQString(kIndicators[i]) : QString();
        // The text is set only when it changes, so the timer does not lay the status bar out again
        // on every tick.
        if (m_apIndicator[i]->text() != text) m_apIndicator[i]->setText(text);
    }
}

void CMainFrame::CreateToolBars()
{
    for (int tab = 0; tab < kToolBars; ++tab) {
        // The title is the second line of the matching toggle command's string; the object name
        // gives each bar its own identity in QMainWindow's saved state.
        QToolBar* bar = addToolBar(LoadQString(ID_VIEW_FILE_BAR + tab).section(QLatin1Char('\n'), 1));
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(tab));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        for (const ToolButton& button : kToolBarButtons[tab]) {
            QAction* action = CommandAction(button.nID, ToQString(button.pszText));
            bar->addAction(action);
            // With auto-raise off, the buttons keep a raised frame at all times.
            if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action))) tool->setAutoRaise(false);
            // The year edit and its label go right after the one ID_RESULT_NEXT button, so
            // m_pYearEdit is set only once.
            if (button.nID == ID_RESULT_NEXT) {
                m_pYearEdit = new QLineEdit(QStringLiteral("0"), bar);
                m_pYearEdit->setObjectName(QStringLiteral("YearEdit"));
                // Wide enough for four digits plus 12 pixels of margin.
                m_pYearEdit->setMaximumWidth(m_pYearEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
                m_pYearEdit->setAlignment(Qt::AlignRight);
                SetImeOpenStatus(m_pYearEdit, FALSE);
                // Only the user's typing moves the year window; the views write the year back.
                connect(m_pYearEdit, &QLineEdit::textEdited, this, [this] { OnMainCommand(IDC_RESULT_YEAR); });
                bar->addWidget(m_pYearEdit);
                bar->addWidget(new QLabel(ToQString("年"), bar));
            }
        }
        // UpdateToolBar decides which bar shows.
        bar->hide();
        m_apToolBar[tab] = bar;
    }
}

QMdiSubWindow* CMainFrame::AddChildFrame(QWidget* pFrame)
{
    // Adding, showing and activating the window below all move it, and none of these is the user's
    // choice.
    const ProgramWindowMove move;
    QMdiSubWindow* sub = m_pMdiArea->addSubWindow(pFrame);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
        // Only the user maximises or restores a window that stays active; the
        // area's own moves while windows open, close or change places are not choices.
        if (!ProgramWindowMove::Running() && (oldState & newState & Qt::WindowActive))
            m_bChildMaximized = newState.testFlag(Qt::WindowMaximized);
    });
    connect(sub, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTitle);
    // Closing the window destroys it together with the frame inside.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A blank system-menu icon in place of the toolkit's logo.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    sub->setWindowIcon(QIcon(blank));
    pFrame->show();
    // A new window follows the user's last choice between maximised and restored.
    if (m_bChildMaximized) {
        sub->showMaximized();
    } else {
        // A restored window shows its whole form where the area has room for
        // it, once the form has laid out the pages it builds as it is shown.
        QTimer::singleShot(0, sub, [this, sub] {
            QWidget* form = sub->widget();
            if (!form || sub->isMaximized()) return;
            // For example, a form hint of 600x400 in a 620x430 window around a 600x400 form gives
            // 620x430; in an 800x500 area at (300,100), x becomes min(300, 180) = 180 and y
            // becomes min(100, 70) = 70.
            const QSize whole = form->sizeHint().expandedTo(form->minimumSizeHint()) + sub->size() - form->size();
            const QRect area = m_pMdiArea->viewport()->rect();
            QRect place(sub->pos(), whole.expandedTo(sub->size()).boundedTo(area.size()));
            place.moveTo(std::min(place.x(), area.right() - place.width() + 1),
                         std::min(place.y(), area.bottom() - place.height() + 1));
            sub->setGeometry(place);
        });
    }
    // Activating the window also runs the activation handler connected in the constructor.
    m_pMdiArea->setActiveSubWindow(sub);
    return sub;
}

void CMainFrame::OpenBasicConditions(CTavrinProjectDoc* pDoc)
{
    const ProgramWindowMove move;
    // This window is always maximised, whatever the user chose last; the guard keeps that move out
    // of m_bChildMaximized.
    AddChildFrame(FindWindowCommand(ID_DATA_BASIC)->pfnCreateFrame(pDoc, ID_DATA_BASIC))->showMaximized();
}

void DestroyChildWindow(QWidget* pFrame)
{
    const ProgramWindowMove move;
    QWidget* window = pFrame;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pFrame->parentWidget())) {
        // Taken out of the area first, so it stops being the current window and leaves the list
        // OnClose walks.
        if (sub->mdiArea()) sub->mdiArea()->removeSubWindow(sub);
        window = sub;
    }
    window->hide();
    // Deletion waits for the event loop, so this may be called from code running inside the window
    // being destroyed.
    window->deleteLater();
}

void ActivateChildWindow(QWidget* pFrame)
{
    const ProgramWindowMove move;
    auto* sub = qobject_cast<QMdiSubWindow*>(pFrame->parentWidget());
    // A frame that is not in an MDI area is left as it is.
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
}

void SetChildWindowCaption(QWidget* pFrame, const CString& strCaption)
{
    pFrame->setWindowTitle(ToQString(strCaption));
    // The window's title change reaches UpdateTitle through the connection made in AddChildFrame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pFrame->parentWidget())) sub->setWindowTitle(pFrame->windowTitle());
}

void CMainFrame::UpdateTitle()
{
    QString title = LoadQString(IDR_MAINFRAME);
    if (const QMdiSubWindow* sub = m_pMdiArea->currentSubWindow(); sub && !sub->windowTitle().isEmpty())
        title += QStringLiteral(" - [%1]").arg(sub->windowTitle());
    // The comparison stops a loop: setting the title raises WindowTitleChange, and changeEvent
    // answers that by calling UpdateTitle.
    if (windowTitle() != title) setWindowTitle(title);
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    // A maximised child writes its own caption into the title; the title names the active one only.
    if (pEvent->type() == QEvent::WindowTitleChange) UpdateTitle();
}

QWidget* CMainFrame::MDIGetActive() const
{
    QMdiSubWindow* sub = m_pMdiArea->currentSubWindow();
    // The widget inside the current window, that is, the frame that AddChildFrame put there.
    return sub ? sub->widget() : nullptr;
}

namespace {

// The targets of a command in routing order.
template <typename F>
BOOL Route(CMainFrame* pFrame, F&& handle)
{
    // The first target that claims the command ends the routing; an active child that is not a
    // CCmdTarget is skipped.
    if (auto* child = dynamic_cast<CCmdTarget*>(pFrame->MDIGetActive()); child && handle(child)) return TRUE;
    if (handle(static_cast<CCmdTarget*>(pFrame))) return TRUE;
    CTavrinApp* pApp = GetTavrinApp();
    return pApp && handle(static_cast<CCmdTarget*>(pApp));
}

} // namespace

BOOL CMainFrame::SendCommand(UINT nID)
{
    return Route(this, [nID](CCmdTarget* target) { return target->OnCmdMsg(nID, nullptr); });
}

CCmdUI CMainFrame::QueryCommand(UINT nID)
{
    CCmdUI state;
    state.m_nID = nID;
    // A command that no target claims is disabled.
    if (!Route(this, [&state](CCmdTarget* target) { return target->OnCmdMsg(state.m_nID, &state); }))
        state.m_bEnabled = FALSE;
    return state;
}

void CMainFrame::PostCommand(UINT nID)
{
    // Run on the next pass of the event loop, so the click that posted it has returned first;
    // dropped if the frame is gone.
    QTimer::singleShot(0, this, [this, nID] { OnMainCommand(nID); });
}

void CMainFrame::OnMainCommand(UINT nID)
{
    // A command that is disabled by the time it arrives is dropped.
    if (QueryCommand(nID).m_bEnabled) SendCommand(nID);
}

void CMainFrame::ShowHelp(const CString& strPath)
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic(strPath);
}

void CMainFrame::UpdateCommandUI()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const CCmdUI state = QueryCommand(it.key());
        it.value()->setEnabled(state.m_bEnabled);
        // A negative check state marks a plain command, which stays uncheckable.
        it.value()->setCheckable(state.m_nCheck >= 0);
        if (state.m_nCheck >= 0) it.value()->setChecked(state.m_nCheck > 0);
    }
    if (m_pYearEdit) m_pYearEdit->setEnabled(QueryCommand(IDC_RESULT_YEAR).m_bEnabled);
    UpdateMenus();
    UpdateIndicators();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    CTavrinApp* pApp = GetTavrinApp();
    switch (nID) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN: {
        // Only while no project window is active: the application's command, then maximise.
        if (MDIGetActive() || !pApp) return FALSE;
        if (pCmdUI) return pApp->OnCmdMsg(nID, pCmdUI);
        if (!pApp->OnCmdMsg(nID, nullptr)) return FALSE;
        // The window the command opened is maximised.
        if (QMdiSubWindow* sub = m_pMdiArea->currentSubWindow()) sub->showMaximized();
        return TRUE;
    }
    case ID_DOCUMENT_CLOSED:
        if (!pCmdUI) OnDocumentClosed();
        return TRUE;
    case ID_VIEW_FILE_BAR:
    case ID_VIEW_DATA_BAR:
    case ID_VIEW_REPORT_BAR:
    case ID_VIEW_TAX_BAR:
    case ID_VIEW_TAX_BAR2: {
        QToolBar* bar = m_apToolBar[ToolBarOfToggle(nID)];
        if (!pCmdUI) {
            ToggleBar(bar);
        } else {
            // Only the toggle of the bar now in use is enabled; with the report bar in use, only
            // ID_VIEW_REPORT_BAR and nothing else can hide or show it.
            pCmdUI->Enable(ToolBarOfToggle(nID) == m_nToolBar);
            pCmdUI->SetCheck(!bar->isHidden());
        }
        return TRUE;
    }
    case ID_VIEW_ITEMBOX:
        pCmdUI ? pCmdUI->SetCheck(!m_pItemBox->isHidden()) : ToggleBar(m_pItemBox);
        return TRUE;
    case ID_VIEW_STATUS_BAR:
        pCmdUI ? pCmdUI->SetCheck(!statusBar()->isHidden()) : ToggleBar(statusBar());
        return TRUE;
    case ID_HELP:
        if (!pCmdUI) OnHelp();
        return TRUE;
    case ID_IMPORT_LEGACY:
        if (!pCmdUI) OnImportLegacy();
        return TRUE;
    case ID_PRINT_BLANK_FORMS:
        if (!pCmdUI) CTavrinProjectDoc::PrintBlankSheets();
        return TRUE;
    default:
        return FALSE;
    }
}

void CMainFrame::OnImportLegacy()
{
    CTavrinApp* pApp = GetTavrinApp();
    CSXImportDlg dlg(this);
    // Without an application the dialog is never shown.
    if (!pApp || dlg.exec() != QDialog::Accepted) return;
    auto* pDoc = new CTavrinProjectDoc;
    // The calculation is offered only when the imported project's window is shown.
    if (pApp->ShowDocument(pDoc, pDoc->ImportLegacy(*dlg.m_pFileSX))) pDoc->OfferCalculation();
}

void CMainFrame::ToggleBar(QWidget* pBar)
{
    // isHidden looks only at the bar's own state, so the toggle also works while the frame itself
    // is not visible.
    pBar->setVisible(pBar->isHidden());
}

void CMainFrame::OnItemBoxTabChange(int, int)
{
    UpdateToolBar();
}

int CMainFrame::ToolBarTab() const
{
    // A project window keeps its family's toolbar whatever tab the item box shows.
    const CWindowCommand* row = FindWindowCommand(FrameCommandID(MDIGetActive()));
    // A family with a negative tab has no toolbar of its own and falls back to the item box's tab.
    return row && row->nTab >= 0 ? row->nTab : m_pItemBox->GetCurTab();
}

void CMainFrame::UpdateToolBar()
{
    const int nTab = ToolBarTab();
    if (nTab == m_nToolBar || nTab < 0 || nTab >= kToolBars) return;
    // The bar shown in its place keeps whether the user hid the toolbar.
    m_apToolBar[nTab]->setVisible(!m_apToolBar[m_nToolBar]->isHidden());
    m_apToolBar[m_nToolBar]->hide();
    m_nToolBar = nTab;
}

void CMainFrame::OnItemBoxSelect(int nTab, int nItem)
{
    m_pItemBox->SelectTab(nTab);
    m_pItemBox->SelectItem(nItem);
}

void CMainFrame::PostItemBoxSelect(int nTab, int nItem)
{
    // The tab and item are chosen on the next pass of the event loop.
    QTimer::singleShot(0, this, [this, nTab, nItem] { OnItemBoxSelect(nTab, nItem); });
}

void CMainFrame::ShowResultStartYear(int nYear)
{
    m_nResultStartYear = nYear;
    // setText does not raise textEdited, so writing the year back does not send IDC_RESULT_YEAR
    // again.
    if (m_pYearEdit) m_pYearEdit->setText(QString::number(nYear));
}

QString CMainFrame::ResultYearText() const
{
    return m_pYearEdit ? m_pYearEdit->text() : QString();
}

void CMainFrame::OnHelp()
{
    // A form window opens its help topic, a result window its own.
    QPointer<QWidget> child = MDIGetActive();
    auto* target = dynamic_cast<CCmdTarget*>(child.data());
    if (!target) return;
    // The form topic is tried before the result topic; the first one the child enables is run,
    // later.
    for (UINT nTopic : {ID_HELP_TOPIC, ID_HELP_RESULT_TOPIC}) {
        CCmdUI state;
        state.m_nID = nTopic;
        if (target->OnCmdMsg(nTopic, &state) && state.m_bEnabled) {
            QTimer::singleShot(0, this, [child, nTopic] {
                if (auto* t = dynamic_cast<CCmdTarget*>(child.data())) t->OnCmdMsg(nTopic, nullptr);
            });
            return;
        }
    }
}

void CMainFrame::OnDocumentClosed()
{
    CTavrinApp* pApp = GetTavrinApp();
    // After the last project closes, the item box goes back to the file tab.
    if (pApp && !pApp->HasOpenDocument()) m_pItemBox->SelectTab(ITEMBOX_FILE);
}

BOOL CMainFrame::OnClose()
{
    // Never while a project calculates: its progress dialog is on the screen.
    for (const CTavrinProjectDoc* pDoc : CTavrinProjectDoc::Documents())
        if (pDoc->IsCalculating()) return FALSE;
    m_bClosing = TRUE;
    // The current window, or the last one in the list when none is active.
    auto activeChild = [this] {
        const QList<QMdiSubWindow*> children = m_pMdiArea->subWindowList();
        return m_pMdiArea->currentSubWindow() ? m_pMdiArea->currentSubWindow()
                                              : (children.isEmpty() ? nullptr : children.last());
    };
    while (QMdiSubWindow* sub = activeChild()) {
        CTavrinProjectDoc* pDoc = CTavrinProjectDoc::FromFrame(sub->widget());
        if (!pDoc) {
            // A window without a project is closed without any question.
            m_pMdiArea->removeSubWindow(sub);
            delete sub;
            continue;
        }
        if (!pDoc->SaveModified()) {
            m_bClosing = FALSE;
            // The refused project and those after it stay open; the ones already closed stay
            // closed.
            return FALSE;
        }
        pDoc->OnCloseDocument();
    }
    m_bClosing = FALSE;
    return TRUE;
}

void CMainFrame::OnSessionEnd(CSessionManager& manager)
{
    // The projects close as at the program's own exit while the desktop allows
    // questions; without leave to ask they stay open, edits and all. One refused
    // cancels the logout before any release: X11's manager takes a release as
    // the end of the questions with the logout going on.
    if (!manager.AllowsInteraction()) return;
    if (OnClose())
        manager.Release();
    else
        manager.Cancel();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // A window close takes the same path as the end of a session.
    if (OnClose())
        pEvent->accept();
    else
        pEvent->ignore();
}
