#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "app/shell/commandids.h"
#include "app/shell/helpwindow.h"
#include "app/shell/mainframe.h"
#include "app/shell/newprojectdlg.h"
#include "app/shell/splashwnd.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/programfolder.h"
#include "platform/qtstring.h"
#include "platform/savejournal.h"
#include "shelltest.h"
#include "tests/support/utf8.h"
#include "waitfor.h"

namespace {

const std::string kSecondStart = U8(u8"注　意:タブリンはすでに起動しています。");

TEST(SingleInstance, ASecondCopyIsWarnedAndRefused)
{
    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
    auto first = std::make_unique<CTavrinApp>();
    ASSERT_TRUE(first->LockSingleInstance(FromQString(dir.path())));
    EXPECT_TRUE(boxes.m_shown.empty());
    {
        CTavrinApp second;
        EXPECT_FALSE(second.LockSingleInstance(FromQString(dir.path())));
    }
    EXPECT_EQ(boxes.m_shown, std::vector<std::string>{kSecondStart});
    first.reset();
    CTavrinApp later;
    EXPECT_TRUE(later.LockSingleInstance(FromQString(dir.path())));
}

// The built program holds the lock while it runs.
TEST(SingleInstance, TheRunningProgramHoldsTheLock)
{
    ScratchUserFolders folders;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVRINAPP_PATH), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString lock = folders.RuntimeDir() + QStringLiteral("/TavrinV8.lock");
    ASSERT_TRUE(WaitFor([&lock] { return QFile::exists(lock); }));

    ScriptedMessageBoxes boxes;
    CTavrinApp second;
    EXPECT_FALSE(second.LockSingleInstance(FromQString(folders.RuntimeDir())));
    EXPECT_EQ(boxes.m_shown, std::vector<std::string>{kSecondStart});
    program.kill();
    program.waitForFinished();
}

// The folder's top entries, by their names' own bytes.
std::set<std::string> TopEntries(const std::string& strFolder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder)) names.insert(entry.path().filename());
    return names;
}

// Starts the program in the test process as a start with the project named
// (none when empty) does, without the splash window.
BOOL StartOnProject(CTavrinApp& app, std::string strProject)
{
    CSplashWnd::EnableSplashScreen(FALSE);
    char name[] = "tavrinapp";
    char* argv[] = {name, strProject.data(), nullptr};
    const BOOL bStarted = app.InitInstance(strProject.empty() ? 1 : 2, argv);
    CSplashWnd::EnableSplashScreen(TRUE);
    return bStarted;
}

BOOL StartWithoutProject(CTavrinApp& app)
{
    return StartOnProject(app, std::string());
}

TEST(StartUp, ReadsTheProfileShowsTheWindowAndWritesTheProfileOnExit)
{
    ScratchUserFolders folders;
    std::ofstream(folders.IniPath(), std::ios::binary) << "[Office]\r\nCalcYear=20\r\n[Printer]\r\nPaperSize=12\r\n";
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    EXPECT_EQ(app.m_nCalcYear, 20);
    EXPECT_EQ(app.m_strVersion, "08.01.07");
    EXPECT_EQ(app.m_strToday.GetLength(), 8);
    EXPECT_EQ(app.m_lfResultFont.lfHeight, MulDiv(11, 254, 72)); // B4 body
    EXPECT_EQ(app.m_lfResultTitleFont.lfHeight, MulDiv(12, 254, 72));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(app.m_pMainWnd->isVisible());
    EXPECT_TRUE(app.m_pMainWnd->MDIClient()->subWindowList().isEmpty());
    EXPECT_NE(app.m_pPrintTestTemplate, nullptr); // kept, opened by no command

    app.m_nCalcYear = 33;
    app.ExitInstance();
    EXPECT_EQ(app.m_pPrintTestTemplate, nullptr);
    std::ifstream in(folders.IniPath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("CalcYear=33\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PaperSize=12\r\n"), std::string::npos);
}

// The files and folders under a folder, by their names' own bytes.
std::set<std::string> Tree(const std::string& strFolder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(strFolder))
        names.insert(entry.path().lexically_relative(strFolder).string());
    return names;
}

// Runs the program at strProgram (named by its bytes) in the folder
// strFolder with the arguments; its exit status, and what it wrote.
std::pair<int, std::string> RunProgram(const std::string& strProgram, const std::string& strFolder,
                                std::vector<std::string> args)
{
    const std::string output = strFolder + "/output.txt";
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {-1, "cannot write " + output};
    args.insert(args.begin(), strProgram);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(strFolder.c_str()) == 0 && ::dup2(fd, 1) == 1 && ::dup2(fd, 2) == 2) ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fd);
    int nStatus = -1;
    ::waitpid(child, &nStatus, 0);
    std::ifstream in(output, std::ios::binary);
    return {nStatus, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
}

// The lock is taken in the runtime folder by its name, whatever characters
// it has, and in no folder of another name.
TEST(SingleInstance, TheLockIsTakenInTheRuntimeFolderByItsName)
{
    ScratchUserFolders folders;
    const std::string scratch = QFile::encodeName(folders.ScratchDir()).toStdString();
    const std::string runtime = scratch + U8(u8"/run\u00e9");
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    KeptVariables variables;
    variables.Set("XDG_RUNTIME_DIR", runtime);
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    EXPECT_TRUE(std::filesystem::exists(runtime + "/TavrinV8.lock"));
    app.ExitInstance();
    EXPECT_EQ(TopEntries(scratch), (std::set<std::string>{"config", "run", U8(u8"run\u00e9")}));
}

// A settings folder named with a character outside code page 932, or with
// bytes that are no text, is not used: the start says so once, naming it as
// given, and nothing is made or written in it or under another name.
TEST(StartUp, ASettingsFolderTheSystemCannotBeGivenIsToldOnceAndLeftAlone)
{
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {{U8(u8"jos\u00e9"), U8(u8"jos\u00e9")}, {"cfg\xFF", U8(u8"cfg\uFFFD")}};
    for (const auto& c : cases) {
        ScratchUserFolders folders;
        const std::string scratch = QFile::encodeName(folders.ScratchDir()).toStdString();
        const std::string config = scratch + "/" + c.name;
        // The toolkit cannot remove a folder named by bytes that are no text.
        const auto remove = qScopeGuard([&config] { std::filesystem::remove_all(config); });
        std::filesystem::create_directories(config + "/tavrin");
        KeptVariables variables;
        variables.Set("XDG_CONFIG_HOME", config);
        const std::set<std::string> before = Tree(config);
        const std::vector<std::string> told = {U8(u8":ファイルを読み込めませんでした。\n") + scratch + "/" + c.shown +
                                               U8(u8"/tavrin/\nファイル名に使えない文字が含まれています。")};
        ScriptedMessageBoxes boxes;
        CTavrinApp app;
        ASSERT_TRUE(StartWithoutProject(app));
        EXPECT_EQ(boxes.m_shown, told) << c.shown;
        app.ExitInstance();
        EXPECT_EQ(boxes.m_shown, told) << c.shown;
        EXPECT_EQ(Tree(config), before) << c.shown;
        EXPECT_EQ(TopEntries(scratch), (std::set<std::string>{"config", c.name, "run"})) << c.shown;
    }
}

// Runs the test named in a process of its own, started from strFolder; the
// output when it did not pass, else empty.
std::string RunAlone(const char* pszTest, const std::string& strFolder)
{
    const auto [nStatus, output] =
        RunProgram("/proc/self/exe", strFolder, {"--gtest_also_run_disabled_tests", std::string("--gtest_filter=") + pszTest});
    return nStatus == 0 && output.find(std::string("[       OK ] ") + pszTest) != std::string::npos ? std::string() : output;
}

const char kRefusedSettingsFolder[] = "TAVRIN_TEST_SETTINGS_FOLDER";

// Nor does the toolkit keep its file dialog's state in a refused settings
// folder or under another name: a process of its own, since the toolkit
// takes its settings folder once.
TEST(StartUp, ARefusedSettingsFolderGetsNoToolkitFile)
{
    for (const std::string& name : {U8(u8"jos\u00e9"), std::string("cfg\xFF")}) {
        QTemporaryDir dir;
        const std::string scratch = QFile::encodeName(dir.path()).toStdString();
        const std::string config = scratch + "/" + name;
        const auto remove = qScopeGuard([&config] { std::filesystem::remove_all(config); });
        std::filesystem::create_directories(config + "/tavrin");
        KeptVariables variables;
        variables.Set(kRefusedSettingsFolder, config);
        EXPECT_EQ(RunAlone("StartUp.DISABLED_OpensAFileDialogWithItsSettingsRefused", scratch), "");
        EXPECT_EQ(Tree(scratch), (std::set<std::string>{name, name + "/tavrin", "output.txt"}));
    }
}

// Run by the test above: a start with the settings folder refused, and one
// file dialog.
TEST(StartUp, DISABLED_OpensAFileDialogWithItsSettingsRefused)
{
    ScratchUserFolders folders;
    const char* pszConfig = std::getenv(kRefusedSettingsFolder);
    ASSERT_NE(pszConfig, nullptr);
    KeptVariables variables;
    variables.Set("XDG_CONFIG_HOME", pszConfig);
    ScriptedMessageBoxes boxes;
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    EXPECT_EQ(boxes.m_shown.size(), 1u);
    bool bShown = false;
    WhenModalShown([&bShown](QWidget* modal) {
        bShown = qobject_cast<QFileDialog*>(modal) != nullptr;
        CloseModal(modal);
    });
    app.OnFileOpen();
    EXPECT_TRUE(bShown);
    app.ExitInstance();
}

// The temporary of a save that a kill cut short, in any folder, goes when the
// program next starts.
TEST(StartUp, RemovesTheTemporaryOfASaveAKillCutShort)
{
    ScratchUserFolders folders;
    QTemporaryDir elsewhere;
    const QString temp = elsewhere.filePath(QStringLiteral("report.pdf.part"));
    const pid_t killed = ::fork();
    if (killed == 0) {
        SetSaveJournalFolder(QFile::encodeName(folders.ConfigDir() + QStringLiteral("/tavrin/saving")).toStdString());
        new CSaveJournalEntry(QFile::encodeName(temp).toStdString());
        std::ofstream(QFile::encodeName(temp).toStdString()) << "part";
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    ASSERT_TRUE(QFile::exists(temp));
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(QDir(folders.ConfigDir() + QStringLiteral("/tavrin/saving")).isEmpty());
    app.ExitInstance();
    SetSaveJournalFolder(std::string());
}

// A template whose name the system could not be given is not offered.
TEST(ProgramFolder, OffersNoTemplateNamedOutsideCodePage932)
{
    QTemporaryDir dir;
    for (const char8_t* pszName : {u8"賃貸.ETD", u8"caf\u00e9.ETD"})
        ASSERT_TRUE(QFile(dir.filePath(QString::fromStdString(U8(pszName)))).open(QIODevice::WriteOnly));
    CNewProjectDlg dlg(nullptr, FromQString(dir.path()));
    dlg.OnInitDialog();
    ASSERT_EQ(dlg.m_lcTemplates->count(), 1);
    EXPECT_EQ(dlg.m_lcTemplates->item(0)->text().toStdString(), U8(u8"賃貸"));
}

const char kProgramCopy[] = "shell_tests";

// A copy of this test program in the folder strName of strDir, with the
// program's Data and help folders, a template named outside code page 932
// and a profile beside it; its path.
std::string CopyProgram(const std::string& strDir, const std::string& strName)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(strDir) / strName, built(ProgramFolder());
    fs::create_directory(folder);
    fs::copy_file("/proc/self/exe", folder / kProgramCopy);
    for (const char* pszFolder : {"Data", "help"})
        fs::copy(built / pszFolder, folder / pszFolder, fs::copy_options::recursive);
    std::ofstream(folder / "Data" / U8(u8"caf\u00e9.ETD")) << "template";
    std::ofstream(folder / "TavrinSysytemV8.ini", std::ios::binary) << "[Office]\r\nCalcYear=17\r\n";
    return (folder / kProgramCopy).string();
}

// Another folder to start from, with a profile and a template of its own,
// and the sample project.
std::string DecoyFolder(const std::string& strDir)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(strDir) / "elsewhere";
    fs::create_directories(folder / "Data");
    std::ofstream(folder / "Data" / "decoy.ETD") << "template";
    fs::copy_file(fs::path(ProgramFolder()) / "Data/TEST.prj", folder / "Data/TEST.prj",
                  fs::copy_options::overwrite_existing);
    std::ofstream(folder / "TavrinSysytemV8.ini", std::ios::binary) << "[Office]\r\nCalcYear=3\r\n";
    return folder.string();
}

// The tests run in a copy of this program (below).
const char* const kInCopy[] = {"ProgramFolder.DISABLED_StartedFromThisCopy",
                               "ProgramFolder.DISABLED_ItsFileDialogsStartInItsDataFolder"};
const char kMissingTableInCopy[] = "ProgramFolder.DISABLED_ItsMissingTableIsToldOnce";

// Runs the tests named in the copy of this program at strProgram, started
// from a folder of strDir; the output when one did not pass, else empty.
std::string RunInCopy(const std::string& strProgram, const std::string& strDir, const std::vector<std::string>& tests)
{
    std::string filter = "--gtest_filter=";
    for (const std::string& test : tests) filter += test + ":";
    const auto [nStatus, output] =
        RunProgram(strProgram, DecoyFolder(strDir), {"--gtest_also_run_disabled_tests", filter});
    const bool bPassed = nStatus == 0 && std::all_of(tests.begin(), tests.end(), [&output](const std::string& test) {
        return output.find("[       OK ] " + test) != std::string::npos;
    });
    return bPassed ? std::string() : output;
}

// The program unpacked into a folder named with a character outside code
// page 932, in Shift_JIS bytes (as an archive made on Windows unpacks), or
// with a byte that is no text, and started from another folder, reaches its
// own files there and no others, starts its file dialogs there, and tells a
// missing or unreadable table once. Each copy is in a temporary folder of
// its own.
TEST(ProgramFolder, ACopyInAFolderNamedOutsideCodePage932ReachesItsOwnFiles)
{
    const std::string names[] = {U8(u8"caf\u00e9"), "\x83\x5E\x83\x75\x83\x8A\x83\x93", "\xFF"};
    for (const std::string& name : names) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string scratch = QFile::encodeName(dir.path()).toStdString();
        const auto remove = qScopeGuard([&scratch, &name] { std::filesystem::remove_all(scratch + "/" + name); });
        const std::string program = CopyProgram(scratch, name);
        EXPECT_EQ(RunInCopy(program, scratch, {std::begin(kInCopy), std::end(kInCopy)}), "");
        const std::string table = scratch + "/" + name + U8(u8"/Data/標準税率.tax");
        std::filesystem::remove(table);
        EXPECT_EQ(RunInCopy(program, scratch, {kMissingTableInCopy}), "");
        std::filesystem::create_directory(table);
        EXPECT_EQ(RunInCopy(program, scratch, {kMissingTableInCopy}), "");
        for (const std::string& entry : Tree(scratch))
            EXPECT_EQ(entry.find("\xEF\xBF\xBD"), std::string::npos) << entry;
    }
}

// Run by the test above in a copy of this program: started there, the
// program takes its folder for the current one and reads the profile beside
// it, lists the templates of its Data folder and opens each with its tax-rate
// table, and shows its help, all without a message.
TEST(ProgramFolder, DISABLED_StartedFromThisCopy)
{
    ScratchUserFolders folders;
    ScriptedMessageBoxes boxes;
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    struct stat current {}, program {};
    ASSERT_EQ(::stat(".", &current), 0);
    ASSERT_EQ(::stat(ProgramFolder().c_str(), &program), 0);
    EXPECT_TRUE(current.st_dev == program.st_dev && current.st_ino == program.st_ino);
    EXPECT_EQ(app.m_nCalcYear, 17);

    std::vector<std::string> labels;
    for (int i = 0; i == 0 || i < int(labels.size()); ++i) {
        WhenModalShown([&labels, i](QWidget* modal) {
            auto* dlg = dynamic_cast<CNewProjectDlg*>(modal);
            if (!dlg) return CloseModal(modal);
            labels.clear();
            for (int n = 0; n < dlg->m_lcTemplates->count(); ++n)
                labels.push_back(dlg->m_lcTemplates->item(n)->text().toStdString());
            dlg->m_lcTemplates->setCurrentRow(i);
            dlg->accept();
        });
        EXPECT_NE(app.OnFileNew(), nullptr) << i;
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{U8(u8"中小法人の賃貸ビル"), U8(u8"個人地主のアパート")}));
    ASSERT_FALSE(CTavrinProjectDoc::Documents().isEmpty());
    EXPECT_TRUE(CTavrinProjectDoc::Documents().first()->ReadTaxFile(CTavrinProjectDoc::ShippedTaxFileName()));

    // The help's index, and a page reached by a link of the contents.
    app.ShowHelpContext(0);
    QTextBrowser* browser = app.HelpWindow()->Browser();
    EXPECT_GT(app.HelpWindow()->Index()->count(), 0);
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("tavrinapp00000027.htm"))));
    EXPECT_TRUE(browser->toPlainText().contains(QString::fromStdString(U8(u8"建設資金の調達"))));
    EXPECT_TRUE(boxes.m_shown.empty()) << boxes.m_shown.front();
    delete app.HelpWindow();
    while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
    app.ExitInstance();
}

// The program's folder as its messages name it: as given where its name is
// text, else relative to it.
std::string ShownProgramFolder()
{
    const QByteArray folder = QByteArray::fromStdString(ProgramFolder());
    return QFile::encodeName(QFile::decodeName(folder)) == folder ? ProgramFolder() : std::string("./");
}

// A new project from the first template the new-project dialog lists.
CTavrinProjectDoc* NewFromFirstTemplate(CTavrinApp& app)
{
    WhenModalShown([](QWidget* modal) {
        auto* dlg = dynamic_cast<CNewProjectDlg*>(modal);
        if (!dlg) return CloseModal(modal);
        dlg->m_lcTemplates->setCurrentRow(0);
        dlg->accept();
    });
    return app.OnFileNew();
}

// Run by the test above in a copy whose tax-rate table is missing or cannot
// be read: a new project, and a start on a project named on the command line
// (as the README starts it), which calculates it, tell it once, by its name
// as the program's messages give its folder.
TEST(ProgramFolder, DISABLED_ItsMissingTableIsToldOnce)
{
    const struct {
        const char* pszPath;
        std::function<void(CTavrinApp&)> open;
    } paths[] = {
        {"template", [](CTavrinApp& app) { ASSERT_TRUE(StartWithoutProject(app)); NewFromFirstTemplate(app); }},
        {"command line", [](CTavrinApp& app) { ASSERT_TRUE(StartOnProject(app, "Data/TEST.prj")); }},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.pszPath);
        ScratchUserFolders folders;
        ScriptedMessageBoxes boxes;
        CTavrinApp app;
        p.open(app);
        ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
        // What the start posted (the calculation) runs before this.
        bool bRan = false;
        QTimer::singleShot(0, [&bRan] { bRan = true; });
        ASSERT_TRUE(WaitFor([&bRan] { return bRan; }));
        ASSERT_EQ(boxes.m_texts.size(), 1u) << (boxes.m_shown.empty() ? std::string() : boxes.m_shown.back());
        const QStringList lines = ToQString(boxes.m_texts[0]).split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines[1].toStdString(), ShownProgramFolder() + U8(u8"Data/標準税率.tax"));
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
        app.ExitInstance();
    }
}

// Run in each copy by the test above: the toolkit's file dialogs start in the
// program's data folder, the export's proposing its file there. A file chosen
// there is refused with the file-name message, by its name as the program's
// messages give its folder, and nothing is read or written.
TEST(ProgramFolder, DISABLED_ItsFileDialogsStartInItsDataFolder)
{
    ScratchUserFolders folders;
    ScriptedMessageBoxes boxes;
    CTavrinApp app;
    ASSERT_TRUE(StartWithoutProject(app));
    CTavrinProjectDoc* pDoc = NewFromFirstTemplate(app);
    ASSERT_NE(pDoc, nullptr);
    pDoc->m_nCalcResult = 1; // something to export
    struct stat data {};
    ASSERT_EQ(::stat("Data", &data), 0);
    const std::set<std::string> before = Tree(".");
    const std::string inData = "\n" + ShownProgramFolder() + "Data/";
    const std::string reason = U8(u8"\nファイル名に使えない文字が含まれています。");
    const struct {
        const char* pszCommand;
        std::function<void()> run;
        std::string typed; // empty: the name proposed
        std::string told;
    } commands[] = {
        // First, while the toolkit's dialog has no last folder to fall back on.
        {"export", [pDoc] { pDoc->OnTextFileOutput(); }, "", U8(u8"ファイルに保存できませんでした。") + inData + "TAVRIN.TXT" + reason},
        {"open", [&app] { app.OnFileOpen(); }, "TEST.prj", U8(u8"ファイルを読み込めませんでした。") + inData + "TEST.prj" + reason},
        {"tax file", [pDoc] { pDoc->OnTaxFileLoad(); }, U8(u8"標準税率.tax"),
         U8(u8"ファイルを読み込めませんでした。") + inData + U8(u8"標準税率.tax") + reason},
        {"save as", [pDoc] { pDoc->OnFileSaveAs(); }, "new.PRJ", U8(u8"ファイルに保存できませんでした。") + inData + "new.PRJ" + reason},
    };
    for (const auto& c : commands) {
        QString shown;
        struct stat folder {};
        WhenModalShown(
            [&](QWidget* modal) {
                auto* dlg = qobject_cast<QFileDialog*>(modal);
                if (!dlg) return CloseModal(modal);
                shown = dlg->directory().absolutePath();
                ::stat(QFile::encodeName(shown).constData(), &folder);
                if (!c.typed.empty())
                    dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(c.typed));
                QMetaObject::invokeMethod(dlg, "accept");
            },
            true);
        boxes.m_texts.clear();
        c.run();
        EXPECT_TRUE(folder.st_dev == data.st_dev && folder.st_ino == data.st_ino) << c.pszCommand << " " << shown.toStdString();
        EXPECT_FALSE(shown.contains(QChar(0xFFFD))) << c.pszCommand;
        std::vector<std::string> told;
        for (const CString& text : boxes.m_texts) told.push_back(CP932ToUtf8(text));
        EXPECT_EQ(told, std::vector<std::string>{c.told}) << c.pszCommand;
    }
    EXPECT_EQ(Tree("."), before);
    while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
    app.ExitInstance();
}

// The event loop ended from outside (a desktop ending the session) with a
// project's data, tax-rate and report windows open, by exit or by quit (which
// closes the windows first): the projects close before the main window goes,
// and the exit reaches no half-destroyed window.
TEST(Exit, AnEventLoopEndedFromOutsideClosesTheProjectsFirst)
{
    ScratchUserFolders folders;
    QTemporaryDir dir;
    const QString sample = dir.filePath(QStringLiteral("TEST.prj"));
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(TAVRINAPP_PATH)).absolutePath() + QStringLiteral("/Data/TEST.prj"),
                            sample));
    const std::string path = QFile::encodeName(sample).toStdString();
    std::string name = "tavrinapp";
    char* argv[] = {name.data(), const_cast<char*>(path.c_str()), nullptr};
    for (void (*pfnEnd)() : {+[] { QCoreApplication::exit(0); }, +[] { QCoreApplication::quit(); }}) {
        ScriptedMessageBoxes boxes;
        CSplashWnd::EnableSplashScreen(FALSE);
        CTavrinApp app;
        ASSERT_TRUE(app.InitInstance(2, argv));
        CSplashWnd::EnableSplashScreen(TRUE);
        ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
        const CTavrinProjectDoc* doc = CTavrinProjectDoc::Documents().first();
        ASSERT_TRUE(WaitFor([&] { return doc->m_nCalcResult != 0; }));
        for (UINT nID : {ID_DATA_BASIC + 3, ID_TAX_MUNICIPAL, ID_RESULT_BASIC1 + 7, ID_DATA_RENTAL_BASIC})
            EXPECT_TRUE(app.m_pMainWnd->SendCommand(nID)) << nID;
        Pump();
        EXPECT_EQ(app.m_pMainWnd->MDIClient()->subWindowList().size(), 5);
        QTimer::singleShot(0, pfnEnd);
        EXPECT_EQ(QApplication::exec(), 0);
        app.ExitInstance();
        EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
        EXPECT_TRUE(boxes.m_texts.empty());
    }
}

TEST(Splash, GoesOnAKeyOrAfterItsTimeAndNotAtAllWhenSwitchedOff)
{
    QWidget owner;
    owner.show();
    CSplashWnd::ShowSplashScreen(&owner);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(CSplashWnd::Current()->isVisible());
    QTest::keyClick(&owner, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);

    CSplashWnd::ShowSplashScreen(&owner);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QElapsedTimer shown;
    shown.start();
    ASSERT_TRUE(WaitFor([] { return CSplashWnd::Current() == nullptr; }));
    EXPECT_GE(shown.elapsed(), CSplashWnd::kShowMs * 9 / 10); // a coarse timer may end a little early

    CSplashWnd::EnableSplashScreen(FALSE);
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    CSplashWnd::EnableSplashScreen(TRUE);
}

} // namespace

namespace {

// The system's Japanese faces are served by the IPA fonts on screen; the
// windows' own face is the proportional gothic.
TEST(JapaneseUi, FacesMapToTheIpaFonts)
{
    const struct {
        const char8_t* face;
        const char* family;
    } cases[] = {{u8"ＭＳ 明朝", "IPAMincho"},
                 {u8"ＭＳ ゴシック", "IPAGothic"},
                 {u8"ＭＳ Ｐゴシック", "IPAPGothic"},
                 {u8"ＭＳ Ｐ明朝", "IPAPMincho"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QString::fromStdString(U8(c.face)))).family(), QString::fromLatin1(c.family))
            << U8(c.face);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAPGothic"));
}

} // namespace
