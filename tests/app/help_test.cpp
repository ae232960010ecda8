// The help pages shipped beside the program and the help window that shows them.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/data/costaccountingdlg.h"
#include "app/data/loandetaildlg.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/helptopics.h"
#include "app/shell/helpwindow.h"
#include "app/shell/resultframe.h"
#include "app/shell/settingsdlg.h"
#include "app/shell/sximportdlg.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/windowcommands.h"
#include "app/taxopt/advanceratedlg.h"
#include "app/taxopt/businessratedlg.h"
#include "app/taxopt/constructiontaxdlg.h"
#include "data/dataexpense.h"
#include "platform/qtstring.h"
#include "tests/support/render.h"
#include "tests/support/utf8.h"

namespace {

// The help folder as the build puts it beside the program.
QString HelpFolder()
{
    // Takes the folder that holds the file named by TAVRINAPP_PATH and appends /help. Every page
    // read below is relative to it, so if the build places the program elsewhere, those reads come
    // back empty.
    return QFileInfo(QStringLiteral(TAVRINAPP_PATH)).absolutePath() + QStringLiteral("/help");
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty string rather than an error, which the title
    // test turns into a failure. Bytes that are not valid UTF-8 become replacement characters,
    // which that test also rejects.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> TablePages()
{
    QSet<QString> pages;
    // Collected into a set, so two topics that share one page count once. The contents test
    // compares sets for that reason.
    for (const CHelpTopic& topic : HelpTopics()) pages.insert(QString::fromLatin1(topic.pszPage));
    return pages;
}

// The page of every help path the windows open: data, tax-rate, option and report windows.
QStringList WindowHelpPages()
{
    QStringList pages;
    // For each command of the data, tax-rate and option families, a frame is built only to ask for
    // its help path. A window whose path is empty has no help and adds nothing.
    for (WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option}) {
        for (const CWindowCommand& c : WindowCommands(family)) {
            CTavrinFormParentFrame frame(nullptr, c.nID);
            if (const CString path = frame.HelpTopicPath(); !path.IsEmpty()) pages << ToQString(HelpPageOfPath(path));
        }
    }
    // Result windows are asked through their own frame type, and each of them adds a page with no
    // empty-path check.
    for (const CWindowCommand& c : WindowCommands(WindowFamily::Result))
        pages << ToQString(HelpPageOfPath(CResultParentFrame(nullptr, c.nID).HelpTopicPath()));
    return pages;
}

TEST(HelpPages, EveryTopicHasAPageWithATitle)
{
    // Captures the title text up to the next '<'. An empty title, or one holding markup, does not
    // match.
    static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
    for (const CHelpTopic& topic : HelpTopics()) {
        const QString text = ReadText(HelpFolder() + QLatin1Char('/') + QString::fromLatin1(topic.pszPage));
        ASSERT_FALSE(text.isEmpty()) << topic.pszPage;
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << topic.pszPage;
        EXPECT_TRUE(title.match(text).hasMatch()) << topic.pszPage;
    }
}

TEST(HelpPages, EveryWindowsTopicIsInTheTable)
{
    const QStringList pages = WindowHelpPages();
    // A lower bound, so adding windows keeps passing. Falling below it means a family lost
    // commands or help paths.
    EXPECT_GE(pages.size(), 41); // 11 data, 14 tax-rate and 16 report windows
    const QSet<QString> table = TablePages();
    for (const QString& page : pages) EXPECT_TRUE(table.contains(page)) << page.toStdString();
}

// The contents page links every page, and every link it has leads to a page.
TEST(HelpPages, ContentsLinkEveryPage)
{
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    // The first topic is taken as the contents page. It is dropped from the expected set, so a
    // link from the contents to itself would also fail the comparison. Links are compared as
    // written: "page.htm#part" would not equal "page.htm".
    const QString contents = QString::fromLatin1(HelpTopics().front().pszPage);
    QSet<QString> linked;
    for (const QRegularExpressionMatch& m : link.globalMatch(ReadText(HelpFolder() + QLatin1Char('/') + contents)))
        linked.insert(m.captured(1));
    QSet<QString> expected = TablePages();
    expected.remove(contents);
    EXPECT_EQ(linked, expected);
}

TEST(HelpPages, ContextIdsAndPaths)
{
    // Known context ids map to their pages. Both 0 and an unknown id such as 12345 fall back to
    // index.htm.
    EXPECT_STREQ(HelpPageOfContext(131315), "dataprint.htm");
    EXPECT_STREQ(HelpPageOfContext(131484), "optionprint.htm");
    EXPECT_STREQ(HelpPageOfContext(131346), "legacyimport.htm");
    EXPECT_STREQ(HelpPageOfContext(131486), "eradisplay.htm");
    EXPECT_STREQ(HelpPageOfContext(0), "index.htm");
    EXPECT_STREQ(HelpPageOfContext(12345), "index.htm");
    // HelpPageOfPath keeps what follows "::/". A path without that marker is returned whole, as
    // with "index.htm".
    EXPECT_EQ(HelpPageOfPath("tavrinapp.chm::/tavrinapp00000078.htm"), CString("tavrinapp00000078.htm"));
    EXPECT_EQ(HelpPageOfPath("index.htm"), CString("index.htm"));
}

class HelpWindowTest : public ::testing::Test {
protected:
    // gtest makes a new fixture per test, so each test starts with its own window on the shipped
    // help folder.
    HelpWindowTest() : m_window(HelpFolder()) {}

    // Compares by file name only, so the folder the browser resolved does not matter.
    QString Shown() const { return QFileInfo(m_window.Browser()->source().toLocalFile()).fileName(); }
    QStringList IndexFiles() const
    {
        QStringList files;
        // Each index row keeps its page file name under Qt::UserRole. Only the rows the current
        // search leaves are listed.
        for (int i = 0; i < m_window.Index()->count(); ++i)
            files << m_window.Index()->item(i)->data(Qt::UserRole).toString();
        return files;
    }

    CHelpWindow m_window;
};

TEST_F(HelpWindowTest, ShowsThePageOrTheContents)
{
    m_window.ShowPage(QStringLiteral("tavrinapp00000027.htm"));
    EXPECT_EQ(Shown(), QStringLiteral("tavrinapp00000027.htm"));
    EXPECT_TRUE(m_window.Browser()->toPlainText().contains(QString::fromUtf8(U8(u8"建設資金の調達"))));
    EXPECT_EQ(m_window.Index()->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("tavrinapp00000027.htm"));
    // A page the help folder lacks shows the contents page instead of an empty browser.
    m_window.ShowPage(QStringLiteral("tavrinapp00000099.htm"));
    EXPECT_EQ(Shown(), QStringLiteral("index.htm"));
}

TEST_F(HelpWindowTest, IndexListsEveryPageAndSearchNarrowsIt)
{
    // With no search text, there is one row per topic.
    EXPECT_EQ(IndexFiles().size(), qsizetype(HelpTopics().size()));
    m_window.SearchField()->setText(QString::fromUtf8(U8(u8"抵当権設定登記料")));
    const QStringList found = IndexFiles();
    EXPECT_TRUE(found.contains(QStringLiteral("tavrinapp00000027.htm")));
    EXPECT_TRUE(found.contains(QStringLiteral("tavrinapp00000044.htm")));
    EXPECT_FALSE(found.contains(QStringLiteral("tavrinapp00000062.htm")));
    // Every word must appear, in any width of space between them.
    m_window.SearchField()->setText(QString::fromUtf8(U8(u8"抵当権設定登記料　不動産取得税")));
    // Adding a second word drops both pages that matched the first alone, since a page must
    // contain every word.
    EXPECT_FALSE(IndexFiles().contains(QStringLiteral("tavrinapp00000027.htm")));
    EXPECT_FALSE(IndexFiles().contains(QStringLiteral("tavrinapp00000044.htm")));
    m_window.SearchField()->setText(QStringLiteral("zzzz"));
    EXPECT_TRUE(IndexFiles().isEmpty());
    m_window.SearchField()->clear();
    // Clearing the field brings back the full list, so the narrowing is not cumulative.
    EXPECT_EQ(IndexFiles().size(), qsizetype(HelpTopics().size()));
}

// The application's help commands open the one help window.
TEST(HelpCommands, HelpButtonsAndContentsOpenTheWindow)
{
    CTavrinApp app;
    // Points the app at the built program's folder, ending in a slash, so that help paths resolve
    // to the shipped pages.
    app.m_strProgramDir = FromQString(QFileInfo(QStringLiteral(TAVRINAPP_PATH)).absolutePath() + QLatin1Char('/'));
    app.ShowHelpTopic("tavrinapp.chm::/tavrinapp00000078.htm");
    CHelpWindow* window = app.HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QLatin1String("tavrinapp00000078.htm")));
    app.ShowHelpContext(131315);
    // A second help command reuses the open window instead of making another.
    EXPECT_EQ(app.HelpWindow(), window);
    EXPECT_TRUE(window->Browser()->source().toLocalFile().endsWith(QLatin1String("dataprint.htm")));
    // The test deletes the window itself after it is done.
    delete window;
}

// The help button of a modal dialog opens a window the dialog does not
// block, whole on the screen though the dialog sits at its bottom.
TEST(HelpCommands, HelpOfAModalDialogBelongsToItAndFitsOnTheScreen)
{
    CTavrinApp app;
    app.m_strProgramDir = FromQString(QFileInfo(QStringLiteral(TAVRINAPP_PATH)).absolutePath() + QLatin1Char('/'));
    QDialog dialog;
    const QRect screen = dialog.screen()->availableGeometry();
    // The dialog is placed 120 px above the bottom of the available area with a height of 100. A
    // help window stacked below it would run off the screen, so only a placed window passes the
    // check.
    dialog.setGeometry(screen.left() + 20, screen.bottom() - 120, 300, 100);
    QWidget* pOwner = nullptr;
    QRect help;
    // Using the dialog as context, the timer fires inside exec's loop, so help opens while the
    // dialog is modal. reject() then ends exec.
    QTimer::singleShot(0, &dialog, [&] {
        app.ShowHelpTopic("tavrinapp.chm::/tavrinapp00000052.htm");
        pOwner = app.HelpWindow()->parentWidget();
        help = app.HelpWindow()->frameGeometry();
        dialog.reject();
    });
    dialog.exec();
    // Being the dialog's child is what keeps the modal dialog from blocking input to the help
    // window.
    EXPECT_EQ(pOwner, &dialog);
    EXPECT_TRUE(screen.contains(help)) << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
}

// The help buttons of the project's dialogs open their topics in the
// application's help window.
TEST(HelpCommands, DialogHelpButtonsOpenTheirTopics)
{
    CTavrinApp app;
    app.m_strProgramDir = FromQString(QFileInfo(QStringLiteral(TAVRINAPP_PATH)).absolutePath() + QLatin1Char('/'));
    // Outlives the loop, because the construction tax dialog is made with a reference to it.
    const CDataExpenseOtherClass names;
    const struct {
        std::function<QWidget*()> make;
        const char* pszPage;
    } cases[] = {
        {[] { return new CCostAccountingDlg; }, "tavrinapp00000024.htm"},
        {[] { return new CLoanDetailDlg; }, "tavrinapp00000029.htm"},
        {[] { return new CBusinessRateDlg(nullptr, nullptr); }, "tavrinapp00000020.htm"},
        {[] { return new CAdvanceRateDlg(nullptr, nullptr); }, "tavrinapp00000028.htm"},
        {[&names] { return new CConstructionTaxDlg(nullptr, names, nullptr); }, "tavrinapp00000025.htm"},
        {[] { return new CSXImportDlg; }, "legacyimport.htm"},
        {[] { return new CEraDisplayDlg; }, "eradisplay.htm"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> dlg(c.make());
        QPushButton* help = nullptr;
        for (QPushButton* button : dlg->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(U8(u8"ヘルプ"))) help = button;
        ASSERT_NE(help, nullptr) << c.pszPage;
        help->click();
        // Each click retargets the one application help window, so only the latest page is
        // checked.
        EXPECT_EQ(QFileInfo(app.HelpWindow()->Browser()->source().toLocalFile()).fileName(),
                  QString::fromLatin1(c.pszPage));
    }
    delete app.HelpWindow();
}

// The help window as the user sees it (build/artifacts), searched for a word.
TEST_F(HelpWindowTest, PictureHelpWindow)
{
    m_window.resize(900, 620);
    m_window.show();
    m_window.SearchField()->setText(QString::fromUtf8(U8(u8"借入金")));
    m_window.ShowPage(QStringLiteral("tavrinapp00000027.htm"));
    // Lets the window lay out and render the search and the page before it is grabbed into the
    // saved picture.
    QApplication::processEvents();
    SaveArtifact(m_window.grab().toImage(), "help_window");
}

} // namespace
