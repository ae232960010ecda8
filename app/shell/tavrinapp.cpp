/*
 * Implements the application object. Startup takes a lock file in the runtime or temporary folder
 * so that only one instance runs, records today's date, removes temporaries left by interrupted
 * saves, loads the profile and the print fonts and pens, shows the main frame maximized and opens
 * a project named on the command line. Projects open through OpenDocumentFile, which brings
 * forward one already open under the same absolute path, and ShowDocument, which deletes a
 * document that failed to load. OnCmdMsg both runs menu commands and reports their state.
 * ExitInstance closes the remaining projects before it saves the profile and frees the window and
 * the print items.
 */
#include "app/shell/tavrinapp.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>
#include <utility>

#include "app/common/formdialog.h"
#include "app/shell/aboutdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/filedialogs.h"
#include "app/shell/helptopics.h"
#include "app/shell/helpwindow.h"
#include "app/shell/mainframe.h"
#include "app/shell/printtestview.h"
#include "app/shell/splashwnd.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/cfile.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/qtstring.h"
#include "platform/savejournal.h"
#include "result/pages/resultobject.h"

namespace {

// A function-local static holds the one instance pointer; the constructor sets it and the
// destructor clears it, so GetTavrinApp returns null outside the object's lifetime.
CTavrinApp*& CurrentApp()
{
    static CTavrinApp* pApp = nullptr;
    return pApp;
}

const char kLockName[] = "TavrinV8.lock";
const char kHelpFolder[] = "help";

// Makes the folder of a file the current one, by the name the system takes
// for it: a relative one is found in the current folder, whatever that is called.
bool EnterFolderOf(const CString& strFile)
{
    const std::string name = CFile::SystemFileName(strFile);
    const size_t nSlash = name.rfind('/');
    // Everything up to and including the last slash is the folder, and a bare name means the
    // current folder: "Data/x" enters "Data/", while "x" stays in ".".
    const std::string folder = nSlash == std::string::npos ? std::string(".") : name.substr(0, nSlash + 1);
    // An empty system name fails without changing the folder.
    return !name.empty() && ::chdir(folder.c_str()) == 0;
}

} // namespace

CTavrinApp* GetTavrinApp()
{
    return CurrentApp();
}

CTavrinApp::CTavrinApp() : CWinApp("Tavrin V8"), m_strVersion("08.01.07")
{
    CurrentApp() = this;
    // The dialogs of the form kit show their help in the program's help window.
    CFormDialog::SetHelpViewer([](LPCTSTR pszPath) {
        if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic(pszPath);
    });
}

CTavrinApp::~CTavrinApp()
{
    DeleteDataPrintItems();
    DeleteTaxPrintItems();
    DeleteOptionPrintItems();
    DeleteResultPrintItems();
    // The pointer is cleared only while it still points here, so an instance made later is not
    // unset.
    if (CurrentApp() == this) CurrentApp() = nullptr;
}

BOOL CTavrinApp::LockSingleInstance(const CString& strLockDir)
{
    QDir().mkpath(ToQString(strLockDir));
    auto lock = std::make_unique<QLockFile>(ToQString(strLockDir) + QLatin1Char('/') + QLatin1String(kLockName));
    // With a stale time of 0, the lock's age never makes it stale; tryLock(0) returns at once
    // instead of waiting.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        MessageBoxWithCaption("タブリンはすでに起動しています。", "注　意", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The lock is kept as a member for the rest of the run; a lock that was not taken is freed
    // when the local goes out of scope.
    m_pInstanceLock = std::move(lock);
    return TRUE;
}

void CTavrinApp::StoreToday()
{
    const QDate today = QDate::currentDate();
    m_nTodayYear = today.year();
    m_nTodayMonth = today.month();
    m_nTodayDay = today.day();
    // Packs the date into eight decimal digits yyyymmdd, with the month and the day taking two
    // digits each.
    m_strToday.Format("%d", m_nTodayYear * 10000 + m_nTodayMonth * 100 + m_nTodayDay);
}

BOOL CTavrinApp::InitInstance(int argc, char** argv)
{
    CSplashWnd::EnableSplashScreen(TRUE);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // When the runtime location is unknown, the temporary folder holds the lock; a second instance
    // ends startup here, before any file or window is made.
    if (!LockSingleInstance(FromQFileName(runtime.isEmpty() ? QDir::tempPath() : runtime))) return FALSE;
    m_pPrintTestTemplate = std::make_unique<CPrintTestTemplate>();
    m_strProgramDir = ProgramFolderName();
    // A project named on the command line (one path; spaces stay part of it),
    // taken before the program folder becomes the working folder, in which
    // the profile's relative names are found.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // QFileInfo resolves the joined path against the current folder as it is at this moment.
    const QString strCommandFile = args.isEmpty() ? QString() : QFileInfo(args.join(QLatin1Char(' '))).absoluteFilePath();
    RestoreFolder();
    StoreToday();
    // Temporaries of saves a killed run left behind go before anything is read
    // or saved. Saves are noted in the settings folder, and not at all when
    // the system cannot be given its name (an empty system name).
    SetSaveJournalFolder(CFile::SystemFileName(SettingsFolder() + "saving"));
    RemoveStaleTemporaries();
    LoadProfile();
    InitDataPrintFont();
    InitDataPrintTitleFont();
    SetResultPrintFonts(-1);
    InitResultPrintTitleFont();
    InitDataPrintPen();
    InitDataPrintFramePen();
    InitResultPrintPen();
    InitResultPrintFramePen();

    m_pMainWnd = new CMainFrame;
    m_pMainWnd->showMaximized();

    if (!strCommandFile.isEmpty()) {
        m_strDataFileName = Utf8ToCP932FileName(strCommandFile.toStdString());
        // The flag is set only while this open runs, so code reached during it can tell a
        // command-line open.
        m_bOpeningCommandLine = TRUE;
        OpenDocumentFile(m_strDataFileName);
        m_bOpeningCommandLine = FALSE;
    }
    return TRUE;
}

CTavrinProjectDoc* CTavrinApp::OpenDocumentFile(const CString& strPath)
{
    const QString path = QFileInfo(ToQString(strPath)).absoluteFilePath();
    // Paths are compared in absolute form, so a relative and an absolute name of the same file
    // match; untitled documents are skipped.
    for (CTavrinProjectDoc* pDoc : CTavrinProjectDoc::Documents()) {
        if (pDoc->GetPathName().IsEmpty() || QFileInfo(ToQString(pDoc->GetPathName())).absoluteFilePath() != path)
            continue;
        pDoc->ActivateFirstFrame();
        AddToRecentFileList(strPath);
        return pDoc;
    }
    auto* pDoc = new CTavrinProjectDoc;
    // ShowDocument deletes a document that failed to load, and a failed path is not added to the
    // recent list.
    if (!ShowDocument(pDoc, pDoc->OnOpenDocument(strPath))) return nullptr;
    AddToRecentFileList(strPath);
    return pDoc;
}

void CTavrinApp::AddToRecentFileList(const CString& strPath)
{
    m_recentFileList.Add(strPath);
}

void CTavrinApp::OnOpenRecentFile(int nIndex)
{
    // An index outside the list does nothing.
    if (nIndex < 0 || nIndex >= m_recentFileList.GetSize()) return;
    const CString strPath = m_recentFileList[nIndex];
    m_strDataFileName = strPath;
    // An entry that no longer opens is dropped from the list.
    if (!OpenDocumentFile(strPath)) m_recentFileList.Remove(nIndex);
}

CTavrinProjectDoc* CTavrinApp::ShowDocument(CTavrinProjectDoc* pDoc, BOOL bLoaded)
{
    if (!bLoaded) {
        // A document that failed to load is deleted here, so callers get null and must not use
        // pDoc afterwards.
        delete pDoc;
        return nullptr;
    }
    if (m_pMainWnd) m_pMainWnd->OpenBasicConditions(pDoc);
    return pDoc;
}

void CTavrinApp::OnFileOpen()
{
    // Kind 1 starts the file dialog in the folder of the last project; the program folder is
    // restored even when the dialog is cancelled.
    ChangeToDataFolder(1);
    CString strPath;
    const BOOL bChosen = RunFileDialog(OpenProjectRequest(), strPath);
    RestoreFolder();
    if (!bChosen) return;
    m_strDataFileName = strPath;
    OpenDocumentFile(strPath);
}

CTavrinProjectDoc* CTavrinApp::OnFileNew()
{
    auto* pDoc = new CTavrinProjectDoc;
    return ShowDocument(pDoc, pDoc->OnNewDocument());
}

void CTavrinApp::ChangeToDataFolder(int nKind)
{
    // Kind 0 takes the tax file's folder and any other kind the project's; when that folder cannot
    // be entered, the program's Data folder is used.
    if (EnterFolderOf(nKind == 0 ? m_strTaxFileName : m_strDataFileName)) return;
    EnterFolderOf(m_strProgramDir + "Data/");
}

void CTavrinApp::RestoreFolder()
{
    EnterProgramFolder();
}

int CTavrinApp::ExitInstance()
{
    // Projects still open when the event loop ended from outside close without
    // questions (none can be asked now), before the window they live in goes.
    while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
    // Deleting the documents can post deferred deletions; they run now, before the main window is
    // deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SaveProfile();
    // std::exchange clears m_pMainWnd before the deletion, so nothing reached during teardown sees
    // the old pointer.
    delete std::exchange(m_pMainWnd, nullptr);
    m_pPrintTestTemplate.reset();
    DeleteDataPrintItems();
    DeleteTaxPrintItems();
    DeleteOptionPrintItems();
    DeleteResultPrintItems();
    return 0;
}

BOOL CTavrinApp::HasOpenDocument() const
{
    return !CTavrinProjectDoc::Documents().isEmpty();
}

BOOL CTavrinApp::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    switch (nID) {
    case ID_FILE_NEW:
        // A null pCmdUI means the command is to run; otherwise it is a state query, and these
        // commands are reported as handled without being disabled.
        if (!pCmdUI) OnFileNew();
        return TRUE;
    case ID_FILE_OPEN:
        if (!pCmdUI) OnFileOpen();
        return TRUE;
    case ID_APP_ABOUT:
        if (!pCmdUI) OnAppAbout();
        return TRUE;
    case ID_APP_EXIT:
        // Exit closes the main window instead of ending the event loop directly.
        if (!pCmdUI && m_pMainWnd) m_pMainWnd->close();
        return TRUE;
    case ID_HELP_CONTENTS:
        if (!pCmdUI) ShowHelpContext(0);
        return TRUE;
    case ID_HELP_SEARCH:
        if (!pCmdUI) HelpWindow()->StartSearch();
        return TRUE;
    case ID_HELP_NOTHING:
        return TRUE;
    default:
        break;
    }
    // Other ids are tried as recent-file entries: ID_FILE_MRU_FILE1 + n is entry n, for n below
    // the list's fixed capacity, and an entry past the current count is shown disabled. Example:
    // ID_FILE_MRU_FILE1 + 2 opens entry 2 when the list holds at least three.
    const int nRecent = int(nID) - int(ID_FILE_MRU_FILE1);
    if (nRecent < 0 || nRecent >= CRecentFileList::kSize) return FALSE;
    if (pCmdUI)
        pCmdUI->Enable(nRecent < m_recentFileList.GetSize());
    else
        OnOpenRecentFile(nRecent);
    return TRUE;
}

void CTavrinApp::OnAppAbout()
{
    CAboutDlg(m_strVersion, m_pMainWnd).exec();
}

CHelpWindow* CTavrinApp::HelpWindow()
{
    // The help window reads from the help folder under the program folder, with the main window as
    // its parent.
    return CHelpWindow::Open(ToQString(m_strProgramDir) + QLatin1String(kHelpFolder), m_pMainWnd);
}

void CTavrinApp::ShowHelpTopic(LPCTSTR pszPath)
{
    HelpWindow()->ShowPage(ToQString(HelpPageOfPath(pszPath)));
}

void CTavrinApp::ShowHelpContext(UINT nHelpID)
{
    // The context id is turned into a page path, so both help routes end in ShowHelpTopic.
    ShowHelpTopic(HelpPageOfContext(nHelpID));
}
