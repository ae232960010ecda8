// The file dialogs start in the folder of their file (the last project, the
// tax-rate table, the project a PDF is printed of), not in the folder the
// toolkit's dialog visited last; the name chosen is the file's own.
#include <QFileDialog>
#include <QLineEdit>

#include "app/shell/printerdc.h"
#include "app/shell/printjob.h"
#include "platform/fileerror.h"
#include "projectdoctest.h"

namespace {

// Runs act on the toolkit's file dialog once it is on the screen, again while
// the dialog stays (it ignores an accept until its file list has loaded); a
// warning the dialog put over itself is closed first.
void WhenFileDialogShown(std::function<void(QFileDialog*)> act)
{
    WhenModalShown(
        [act](QWidget* modal) {
            if (auto* dlg = qobject_cast<QFileDialog*>(modal))
                act(dlg);
            else
                CloseModal(modal);
        },
        true);
}

class FileDialogFolderTest : public ProjectDocTest {
protected:
    void SetUp() override
    {
        ProjectDocTest::SetUp();
        SetFileDialogHandler(nullptr); // the toolkit's own dialog
        QDir(m_dir.path()).mkdir(QStringLiteral("last"));
        QDir(m_dir.path()).mkdir(QStringLiteral("taxes"));
        QDir(m_dir.path()).mkdir(QStringLiteral("elsewhere"));
        m_app.m_strProgramDir = FromQString(m_dir.path() + QLatin1Char('/'));
        m_app.m_strDataFileName = FromQString(m_dir.filePath(QStringLiteral("last/p.PRJ")));
        m_app.m_strTaxFileName = FromQString(m_dir.filePath(QStringLiteral("taxes/t.tax")));
        VisitElsewhere();
    }
    // A file chosen in another folder: the toolkit remembers that folder.
    void VisitElsewhere()
    {
        const QString file = m_dir.filePath(QStringLiteral("elsewhere/x.PRJ"));
        QFile(file).open(QIODevice::WriteOnly);
        // Typed as a whole path: the dialog need not have listed the folder yet.
        AnswerNextWith(file);
        CString strPath;
        QDir::setCurrent(m_dir.filePath(QStringLiteral("elsewhere")));
        ASSERT_TRUE(RunFileDialog(OpenProjectRequest(), strPath));
        QDir::setCurrent(m_savedFolder);
    }
    // The next file dialog is answered with file, typed as a whole path.
    void AnswerNextWith(const QString& file)
    {
        WhenFileDialogShown([file](QFileDialog* dlg) {
            if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file);
            QMetaObject::invokeMethod(dlg, "accept");
        });
    }
    // The folder the next file dialog shows when it opens; the dialog is cancelled.
    void RecordNextFolder()
    {
        WhenFileDialogShown([this](QFileDialog* dlg) {
            m_shown = dlg->directory().absolutePath();
            dlg->reject();
        });
    }
    QString Folder(const char* pszName) const { return QDir(m_dir.filePath(QString::fromLatin1(pszName))).absolutePath(); }

    QString m_savedFolder = QDir::currentPath();
    QString m_shown;
};

TEST_F(FileDialogFolderTest, OpenStartsInTheLastProjectsFolder)
{
    RecordNextFolder();
    m_app.OnFileOpen();
    EXPECT_EQ(m_shown, Folder("last"));
}

TEST_F(FileDialogFolderTest, SaveAsStartsInTheLastProjectsFolderAndTaxFilesInTheTablesFolder)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    RecordNextFolder();
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(m_shown, Folder("last"));
    RecordNextFolder();
    doc->OnTaxFileLoad();
    EXPECT_EQ(m_shown, Folder("taxes"));
}

// A PDF is asked for in the folder of the project printed; for a project not
// saved yet, in the folder the last PDF went to, else in the user's documents;
// never in the program's folder.
TEST_F(FileDialogFolderTest, APdfIsAskedForInTheProjectsFolder)
{
    for (const char* pszFolder : {"home/Documents", "projects", "pdfs"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(pszFolder));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", Folder("home").toLocal8Bit());
    SetCurrentPrinterName(QString()); // a PDF file, whatever printers the machine has
    const QString project = m_dir.filePath(QStringLiteral("projects/example.PRJ"));
    ASSERT_TRUE(QFile::copy(ToQString(m_strPath), project));
    ExampleDoc* saved = OpenExample(FromQString(project));
    ASSERT_NE(saved, nullptr);
    auto* fresh = new CTavrinProjectDoc;
    const auto shownFor = [this](CTavrinProjectDoc* pDoc) {
        m_shown.clear();
        RecordNextFolder();
        PrintJob(pDoc);
        return m_shown;
    };
    EXPECT_EQ(shownFor(fresh), Folder("home/Documents"));
    EXPECT_EQ(shownFor(saved), Folder("projects"));
    AnswerNextWith(m_dir.filePath(QStringLiteral("pdfs/report.pdf")));
    PrintJob(saved);
    EXPECT_EQ(shownFor(fresh), Folder("pdfs"));
    EXPECT_EQ(shownFor(saved), Folder("projects"));
    EXPECT_EQ(QDir::currentPath(), m_savedFolder);
    qputenv("HOME", savedHome);
}

TEST_F(FileDialogFolderTest, AMissingFolderGivesTheDataFolder)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("Data"));
    m_app.m_strDataFileName = FromQString(m_dir.filePath(QStringLiteral("gone/p.PRJ")));
    RecordNextFolder();
    m_app.OnFileOpen();
    EXPECT_EQ(m_shown, Folder("Data"));
}

// A name chosen in the dialog is taken as it is: one with a character
// outside code page 932 is refused by that name, never opened as "?" (another
// file, or none); one of code page 932 opens.
TEST_F(FileDialogFolderTest, TheNameChosenIsTakenAsItIs)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    const auto chooseToOpen = [this](const char16_t* pszName) {
        const QString file = m_dir.filePath(QString::fromUtf16(pszName));
        EXPECT_TRUE(QFile::copy(ToQString(m_strPath), file));
        m_boxes.m_texts.clear();
        m_boxes.m_answers = {IDNO};
        AnswerNextWith(file);
        m_app.OnFileOpen();
        std::vector<std::string> shown;
        for (const CString& text : m_boxes.m_texts) shown.push_back(CP932ToUtf8(text));
        return std::pair{file.toStdString(), shown};
    };
    const auto [foreign, refused] = chooseToOpen(u"caf\u00e9.PRJ");
    EXPECT_EQ(refused, std::vector<std::string>{Utf8(kFileReadFailed) + "\n" + foreign + "\n" +
                                                Utf8("ファイル名に使えない文字が含まれています。")});
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    const auto [japanese, asked] = chooseToOpen(u"賃貸.PRJ");
    EXPECT_EQ(asked, std::vector<std::string>{Utf8("今すぐ収支計算を行いますか？")});
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(CP932ToUtf8(CTavrinProjectDoc::Documents().first()->GetPathName()), japanese);
}

// Each filter line names its pattern once, as the toolkit shows it.
TEST_F(FileDialogFolderTest, EachFilterNamesItsPatternOnce)
{
    const struct {
        CFileDialogRequest request;
        QStringList filters;
    } cases[] = {
        {OpenProjectRequest(),
         {QStringLiteral("プロジェクトファイル (*.PRJ)"), QStringLiteral("テンプレートファイル (*.ETD)"),
          QStringLiteral("すべてのファイル (*.*)")}},
        {SaveTaxRequest(), {QStringLiteral("Tavrin 税率ファイル (*.TAX)")}},
        {SXIndexRequest(), {QStringLiteral("Tavrin2000/SX データファイル (*.DAT)"), QStringLiteral("すべてのファイル (*.*)")}},
    };
    for (const auto& c : cases) {
        QStringList shown;
        WhenFileDialogShown([&shown](QFileDialog* dlg) {
            shown = dlg->nameFilters();
            dlg->reject();
        });
        CString strPath;
        EXPECT_FALSE(RunFileDialog(c.request, strPath));
        EXPECT_EQ(shown, c.filters);
    }
}

} // namespace
