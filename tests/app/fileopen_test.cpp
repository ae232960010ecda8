// Files the program cannot take: every way it opens a file returns at once
// with one message. A file that is no plain file, or larger than its reader
// takes, is named with the reason; a file of the other kind is named with
// the reader's own reason; a figure that is no number, the damage message.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "app/shell/helptopics.h"
#include "app/shell/helpwindow.h"
#include "app/shell/printdlgs.h"
#include "app/shell/resultprintdlg.h"
#include "file/filesx.h"
#include "platform/fileerror.h"
#include "platform/profile.h"
#include "platform/readfile.h"
#include "projectdoctest.h"
#include "result/pages/resultdraw.h"
#include "result/pages/resulttitle.h"
#include "tests/support/tempfile.h"

namespace {

using namespace std::chrono_literals;

enum class Kind { pipe, folder, oversize };

// A reader stuck on the pipe is let go after a while (a writer opens and
// closes it), so that the fault fails the test instead of hanging it.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const std::string& strPipe)
        : m_thread([this, strPipe] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, 10s, [this] { return m_bDone; })) return;
              m_bLetGo = true;
              lock.unlock();
              if (const int fd = ::open(strPipe.c_str(), O_WRONLY); fd >= 0) ::close(fd);
          })
    {
    }
    ~PipeWatchdog() { Finish(); }
    // TRUE when the reader had to be let go.
    bool Finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bDone = true;
        }
        m_done.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_bLetGo;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;
    bool m_bLetGo = false;
    std::thread m_thread;
};

FileRefusal RefusalOf(Kind kind)
{
    switch (kind) {
    case Kind::pipe: return FileRefusal::special;
    case Kind::folder: return FileRefusal::folder;
    default: return FileRefusal::tooLarge;
    }
}

const char* NameOf(Kind kind)
{
    switch (kind) {
    case Kind::pipe: return "pipe";
    case Kind::folder: return "folder";
    default: return "oversize";
    }
}

// A file of the kind at strPath; an oversize one is a sparse file one byte
// over nMaxBytes.
bool MakeFile(Kind kind, const std::string& strPath, long long nMaxBytes)
{
    switch (kind) {
    case Kind::pipe: return ::mkfifo(strPath.c_str(), 0600) == 0;
    case Kind::folder: return ::mkdir(strPath.c_str(), 0700) == 0;
    default: {
        const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool bMade = fd >= 0 && ::ftruncate(fd, off_t(nMaxBytes + 1)) == 0;
        if (fd >= 0) ::close(fd);
        return bMade;
    }
    }
}

class FileOpenTest : public ProjectDocTest {
public:
    struct OpenPath {
        const char* pszName;
        const char* pszFile;
        long long nMaxBytes;
        // Opens strPath as the user would; the name the message gives.
        CString (FileOpenTest::*pfnOpen)(const CString& strPath);
    };

    CString OpenProject(const CString& strPath)
    {
        EXPECT_EQ(m_app.OpenDocumentFile(strPath), nullptr);
        return strPath;
    }
    CString OpenRecentFile(const CString& strPath)
    {
        m_app.AddToRecentFileList(strPath);
        m_app.OnOpenRecentFile(0);
        return strPath;
    }
    // A new project reads its template as a project is read.
    CString OpenTemplate(const CString& strPath)
    {
        CTavrinProjectDoc doc;
        EXPECT_FALSE(doc.ReadProjectFile(strPath));
        return strPath;
    }
    CString LoadTaxFile(const CString& strPath)
    {
        CTavrinProjectDoc doc;
        m_strDialogPath = strPath;
        doc.OnTaxFileLoad();
        return strPath;
    }
    CString ImportIndex(const CString& strPath)
    {
        CFileSXClass sx;
        EXPECT_FALSE(sx.Read(strPath));
        return strPath;
    }
    CString Import16BitProject(const CString& strPath)
    {
        CFileDataClass file;
        file.SetDataClassObject(&m_example.m_data);
        file.SetOptionClassObject(&m_example.m_option);
        file.SetFileName(strPath);
        EXPECT_FALSE(file.ReadProject16());
        return strPath;
    }
    // The profile keeps its defaults, and saving does not write over the file.
    CString LoadProfile(const CString& strPath)
    {
        m_app.m_strIniPath = strPath;
        m_app.m_nCalcYear = 7;
        m_app.LoadProfile();
        EXPECT_EQ(m_app.m_nCalcYear, 50);
        const QFileInfo before(ToQString(strPath));
        m_app.SaveProfile();
        const QFileInfo after(ToQString(strPath));
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.size(), before.size());
        return strPath;
    }
    // The logo is typed relative to the program's folder, the message names it
    // with its folder; the dialog stays open.
    CString ChooseLogo(const CString& strPath)
    {
        ExampleDoc* doc = OpenExample(m_strPath);
        if (!doc) return CString();
        m_boxes.m_texts.clear();
        const CString strLogo =
            FromQString(QDir(ToQString(GetModulePath())).relativeFilePath(ToQString(strPath)));
        m_app.CreateResultPrintItems();
        CResultPrintDlg dlg(doc);
        dlg.m_objPrintSetting = {0, "", 0, 2024, 4, 1}; // a print date the dialog takes
        dlg.OnInitDialog();
        dlg.SelectRange(IDC_PRINT_ALL);
        dlg.Form()->CheckDlgButton(1287, TRUE);
        dlg.Form()->SetDlgItemText(1021, strLogo);
        dlg.OnOK();
        EXPECT_NE(dlg.GetResult(), IDOK);
        EXPECT_EQ(LoadLogo(LogoPath(strLogo)).isNull(), true);
        return strPath;
    }
};

TEST_F(FileOpenTest, EveryOpenReturnsWithOneMessageNamingTheFileAndWhy)
{
    const OpenPath paths[] = {
        {"project", "x.prj", CFileDataClass::kMaxFileBytes, &FileOpenTest::OpenProject},
        {"recent file", "x.prj", CFileDataClass::kMaxFileBytes, &FileOpenTest::OpenRecentFile},
        {"template", "x.etd", CFileDataClass::kMaxFileBytes, &FileOpenTest::OpenTemplate},
        {"tax-rate file", "x.tax", 1LL << 20, &FileOpenTest::LoadTaxFile},
        {"import index", "TAVIDX.DAT", CFileDataClass::kMaxFileBytes, &FileOpenTest::ImportIndex},
        {"16-bit project", "x.dat", CFileDataClass::kMaxFileBytes, &FileOpenTest::Import16BitProject},
        {"settings profile", "x.ini", kMaxProfileBytes, &FileOpenTest::LoadProfile},
        {"cover logo", "x.bmp", kMaxLogoBytes, &FileOpenTest::ChooseLogo},
    };
    int nCase = 0;
    for (const OpenPath& path : paths) {
        for (const Kind kind : {Kind::pipe, Kind::folder, Kind::oversize}) {
            SCOPED_TRACE(std::string(path.pszName) + ", " + NameOf(kind));
            const QString folder = m_dir.filePath(QString::number(++nCase));
            ASSERT_TRUE(QDir().mkpath(folder));
            const CString strPath = FromQString(folder + QLatin1Char('/') + QString::fromLatin1(path.pszFile));
            const std::string system = CFile::SystemFileName(strPath);
            ASSERT_TRUE(MakeFile(kind, system, path.nMaxBytes));
            m_boxes.m_texts.clear();
            PipeWatchdog watchdog(system);
            const CString strShown = (this->*path.pfnOpen)(strPath);
            EXPECT_FALSE(watchdog.Finish()) << "the open waited on the pipe";
            EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{RefusalMessage(RefusalOf(kind), strShown)});
        }
    }
}

// The help pages go through the bounded reader: a pipe in the folder is no
// page, and the window opens at once.
TEST_F(FileOpenTest, HelpPageThatIsAPipeIsLeftOut)
{
    const QString folder = m_dir.filePath(QStringLiteral("help"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString first = QString::fromLatin1(HelpTopics().front().pszPage);
    const std::string pipe = QFile::encodeName(folder + QLatin1Char('/') + first).toStdString();
    ASSERT_TRUE(MakeFile(Kind::pipe, pipe, 0));
    PipeWatchdog watchdog(pipe);
    CHelpWindow window(folder);
    EXPECT_FALSE(watchdog.Finish()) << "the help window waited on the pipe";
    EXPECT_TRUE(window.Browser()->toPlainText().isEmpty());
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

// A file of the other kind gets one message: the file and the reader's reason.
TEST_F(FileOpenTest, FileOfTheOtherKindGetsOneMessage)
{
    CTavrinProjectDoc doc;
    m_strDialogPath = m_strPath;
    doc.OnTaxFileLoad();
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"ファイルを読み込めませんでした。\n" + m_strPath +
                                                    "\n指定されたファイルはタヴリンの税率ファイルではありません。"});
    m_boxes.m_texts.clear();
    EXPECT_EQ(m_app.OpenDocumentFile(ShippedFile("標準税率.tax")), nullptr);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"ファイルを読み込めませんでした。\n" + ShippedFile("標準税率.tax") +
                                                    "\n指定されたファイルはタヴリンのファイルではありません。"});
}

// A project whose figure is no number is not opened: the damage message.
TEST_F(FileOpenTest, ProjectWithAFigureThatIsNoNumberGetsTheDamageMessage)
{
    // The writer refuses such a figure: a value found nowhere else in the file is replaced.
    const double dMarked = 37.375, dInfinity = std::numeric_limits<double>::infinity();
    m_example.m_data.m_pDataBasic->dBusinessRatio = dMarked;
    CFileDataClass file;
    ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, m_strPath, &m_example.m_data, &m_example.m_option));
    std::string bytes = ReadBytes(CFile::SystemFileName(m_strPath));
    const size_t nAt = bytes.find(std::string(reinterpret_cast<const char*>(&dMarked), sizeof dMarked));
    ASSERT_NE(nAt, std::string::npos);
    bytes.replace(nAt, sizeof dInfinity, reinterpret_cast<const char*>(&dInfinity), sizeof dInfinity);
    WriteBytes(CFile::SystemFileName(m_strPath), bytes);
    EXPECT_EQ(m_app.OpenDocumentFile(m_strPath), nullptr);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"ファイルを読み込めませんでした。\n" + m_strPath +
                                                    "\nファイルの内容が正しくありません。"});
}

// A file that cannot be read or written is named with the system's reason.
TEST_F(FileOpenTest, FileMessagesNameTheSystemsReason)
{
    const CString strLoop = FromQString(m_dir.filePath(QStringLiteral("loop.prj")));
    std::filesystem::create_symlink("loop.prj", CFile::SystemFileName(strLoop));
    const CString strMissing = FromQString(m_dir.filePath(QStringLiteral("none.prj")));
    const CString strReadOnly = FromQString(m_dir.filePath(QStringLiteral("readonly.tax")));
    WriteBytes(CFile::SystemFileName(strReadOnly), "old table");
    ::chmod(CFile::SystemFileName(strReadOnly).c_str(), 0444);
    const auto saveProject = [this](const CString& strPath) {
        ExampleDoc* doc = OpenExample(m_strPath);
        m_boxes.m_texts.clear();
        EXPECT_FALSE(doc && doc->OnSaveDocument(strPath));
        return strPath;
    };
    const auto saveTaxFile = [this](const CString& strPath) {
        CTavrinProjectDoc doc;
        m_strDialogPath = strPath;
        doc.OnTaxFileSave();
        return strPath;
    };
    const struct {
        const char* pszName;
        CString strPath;
        std::function<CString(const CString&)> transfer;
        const char* pszFailed;
        int nError;
    } cases[] = {
        {"project, loop", strLoop, [this](const CString& p) { return OpenProject(p); }, kFileReadFailed, ELOOP},
        {"project, missing", strMissing, [this](const CString& p) { return OpenProject(p); }, kFileReadFailed, ENOENT},
        {"template, loop", strLoop, [this](const CString& p) { return OpenTemplate(p); }, kFileReadFailed, ELOOP},
        {"tax-rate file, loop", strLoop, [this](const CString& p) { return LoadTaxFile(p); }, kFileReadFailed, ELOOP},
        {"tax-rate file, missing", strMissing, [this](const CString& p) { return LoadTaxFile(p); }, kFileReadFailed,
         ENOENT},
        {"settings profile, loop", strLoop, [this](const CString& p) { return LoadProfile(p); }, kFileReadFailed,
         ELOOP},
        {"project save, loop", strLoop, saveProject, kFileWriteFailed, ELOOP},
        {"tax-rate save, loop", strLoop, saveTaxFile, kFileWriteFailed, ELOOP},
        {"tax-rate save, read-only", strReadOnly, saveTaxFile, kFileWriteFailed, EROFS},
    };
    for (const auto& c : cases) {
        m_boxes.m_texts.clear();
        const CString strShown = c.transfer(c.strPath);
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{FileErrorMessage(c.pszFailed, strShown, c.nError)}) << c.pszName;
    }
    EXPECT_EQ(ReadBytes(CFile::SystemFileName(strReadOnly)), "old table");
}

} // namespace
