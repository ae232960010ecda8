#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/shell/splashwnd.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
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

// Starts the program in the test process as a start with no project named
// does, without the splash window.
BOOL StartWithoutProject(CTavrinApp& app)
{
    CSplashWnd::EnableSplashScreen(FALSE);
    char name[] = "tavrinapp";
    char* argv[] = {name, nullptr};
    const BOOL bStarted = app.InitInstance(1, argv);
    CSplashWnd::EnableSplashScreen(TRUE);
    return bStarted;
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
        std::set<std::string> top;
        for (const auto& entry : std::filesystem::directory_iterator(scratch)) top.insert(entry.path().filename());
        EXPECT_EQ(top, (std::set<std::string>{"config", c.name, "run"})) << c.shown;
    }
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
