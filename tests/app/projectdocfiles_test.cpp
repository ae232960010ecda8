#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <sys/stat.h>

#include <memory>

#include "app/shell/japaneseui.h"
#include "app/shell/newprojectdlg.h"
#include "app/shell/sximportdlg.h"
#include "app/shell/tavrinformparentframe.h"
#include "file/filesx.h"
#include "platform/fileerror.h"
#include "projectdoctest.h"
#include "tests/support/render.h"
#include "tests/support/unprivileged.h"
#include "tests/support/utf8.h"

namespace {

CString SourceFile(const char* pszPath)
{
    return CString(TAV_SOURCE_DIR "/") + pszPath;
}

// The shipped sample opened with the shipped tax-rate table.
CTavrinProjectDoc* OpenSample(CTavrinApp& app, ScriptedMessageBoxes& boxes)
{
    app.m_strTaxFileName = ShippedFile("標準税率.tax");
    auto* doc = new CTavrinProjectDoc;
    boxes.m_answers = {IDNO};
    if (!doc->OnOpenDocument(ShippedFile("TEST.prj"))) {
        delete doc;
        return nullptr;
    }
    boxes.m_texts.clear();
    boxes.m_shown.clear();
    return doc;
}

// A form window of the project with the command id of its kind.
QPointer<QWidget> OpenForm(CMainFrame& frame, CTavrinProjectDoc* doc, UINT nCommandID)
{
    auto* form = new CTavrinFormParentFrame(doc);
    form->m_nCommandID = int(nCommandID);
    frame.AddChildFrame(form);
    return form;
}

TEST_F(ProjectDocTest, NewProjectIsReadFromTheChosenTemplateAndSaveAsksForAName)
{
    m_app.m_strProgramDir = SourceFile("res/");
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    std::vector<std::string> labels;
    WhenShown<CNewProjectDlg>([&](CNewProjectDlg* dlg) {
        QListWidget* list = dlg->m_lcTemplates;
        for (int i = 0; i < list->count(); ++i) labels.push_back(list->item(i)->text().toStdString());
        // The first template is selected, and no two labels share their place.
        EXPECT_TRUE(list->item(0)->isSelected());
        for (int i = 0; i < list->count(); ++i) {
            const QRect label = list->visualItemRect(list->item(i));
            EXPECT_GE(label.width(), list->fontMetrics().horizontalAdvance(list->item(i)->text())) << i;
            for (int j = i + 1; j < list->count(); ++j)
                EXPECT_FALSE(label.intersects(list->visualItemRect(list->item(j)))) << i << " " << j;
        }
        SaveArtifact(dlg->grab().toImage(), "shell_newproject");
        const auto found = std::find(labels.begin(), labels.end(), Utf8("個人地主のアパート"));
        dlg->m_lcTemplates->setCurrentRow(int(found - labels.begin()));
        dlg->accept();
    });
    CTavrinProjectDoc* doc = m_app.OnFileNew();
    ASSERT_NE(doc, nullptr);
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{Utf8("中小法人の賃貸ビル"), Utf8("個人地主のアパート")}));
    EXPECT_EQ(doc->m_nOpenMode, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(m_boxes.m_texts.empty()); // no calculation question
    EXPECT_EQ(doc->GetTitle().Left(16), CString("新規プロジェクト"));
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);
    CProjectInMemory expected;
    CFileDataClass file;
    ASSERT_TRUE(file.ReadProject(ShippedFile("個人地主のアパート.ETD"), &expected.m_data, &expected.m_option));
    EXPECT_EQ(doc->GetDataBasic()->strProjectName, expected.m_data.m_pDataBasic->strProjectName);
    EXPECT_EQ(doc->GetDataRentalType()->GetTerm(0)->m_dRent, expected.m_data.m_pDataRentalType->GetTerm(0)->m_dRent);

    // Save asks for a name, then the project is a file of its own.
    doc->SetDataEdited(1);
    m_strDialogPath = Path("mine.PRJ");
    EXPECT_TRUE(doc->OnFileSave());
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].bOpen);
    EXPECT_EQ(doc->m_nOpenMode, 2);
    EXPECT_EQ(doc->GetTitle(), CString("mine.PRJ"));
    EXPECT_TRUE(QFile::exists(ToQString(m_strDialogPath)));

    // Cancel makes nothing.
    WhenShown<CNewProjectDlg>([](CNewProjectDlg* dlg) { dlg->reject(); });
    EXPECT_EQ(m_app.OnFileNew(), nullptr);
    EXPECT_EQ(CTavrinProjectDoc::Documents().size(), 1);
}

// OK at once takes the first template.
TEST_F(ProjectDocTest, NewProjectDialogTakesTheFirstTemplateAtOnce)
{
    CNewProjectDlg dlg(nullptr, SourceFile("res/Data"));
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.show();
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(ToQString(dlg.m_strFileName), dlg.m_lbFiles->item(0)->text());
}

TEST_F(ProjectDocTest, NewProjectDialogWithoutTemplatesKeepsOkFromClosing)
{
    CNewProjectDlg dlg(nullptr, Path(""));
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.m_lcTemplates->count(), 0);
    dlg.show();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.m_strFileName.IsEmpty());
}

TEST_F(ProjectDocTest, TaxFileSaveAndLoadChangeTheTableOnlyWhenTheWholeFileWorked)
{
    CTavrinProjectDoc* doc = OpenSample(m_app, m_boxes);
    ASSERT_NE(doc, nullptr);
    CTavrinProjectDoc* other = OpenSample(m_app, m_boxes);
    ASSERT_NE(other, nullptr);
    double& dRate = doc->m_objTaxClass.m_pTaxConsumption->m_dRate;
    const CString strMine = Path("mine.tax");

    // Save: the file and the project name the table; the taxes window shows it.
    dRate = 8.0;
    m_strDialogPath = strMine;
    m_frame.OpenBasicConditions(doc);
    auto* taxes = new ReloadCountingFrame(doc, 20004);
    m_frame.AddChildFrame(taxes);
    m_frame.OpenBasicConditions(doc); // the basic-conditions window is active
    m_frame.SendCommand(ID_TAX_FILE_SAVE);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].bOpen);
    EXPECT_EQ(m_requests[0].strFilter, CString("Tavrin 税率ファイル （*.TAX）|*.TAX||"));
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_EQ(m_app.m_strTaxFileName, strMine);
    EXPECT_EQ(doc->GetDataBasic()->astrFileName[0], strMine);
    EXPECT_TRUE(doc->IsModified());
    // A save changes no record: the window keeps its edits, only the file name is shown anew.
    EXPECT_EQ(taxes->Reloads(), 0);
    EXPECT_EQ(taxes->FileNameReloads(), 1);
    const QByteArray saved = FileBytes(ToQString(strMine));
    ASSERT_FALSE(saved.isEmpty());

    // A save that fails says so and keeps the file and the edited table.
    dRate = 9.0;
    CFile::InjectFault(1);
    doc->OnTaxFileSave();
    CFile::InjectFault(0);
    ASSERT_EQ(m_boxes.m_shown.size(), 1u);
    EXPECT_NE(m_boxes.m_shown[0].find(Utf8("保存できませんでした")), std::string::npos);
    EXPECT_EQ(FileBytes(ToQString(strMine)), saved);
    EXPECT_EQ(dRate, 9.0);

    // A damaged or missing file says so, loads nothing, and tries no other table.
    const CString strCut = Path("cut.tax");
    QFile cut(ToQString(strCut));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(saved.left(saved.size() / 2));
    cut.close();
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    for (const CString& strBad : {strCut, Path("missing.tax")}) {
        m_boxes.m_shown.clear();
        m_strDialogPath = strBad;
        doc->OnTaxFileLoad();
        ASSERT_EQ(m_boxes.m_shown.size(), 1u);
        EXPECT_NE(m_boxes.m_shown[0].find(Utf8("読み込めませんでした")), std::string::npos);
        EXPECT_EQ(dRate, 9.0);
        EXPECT_EQ(doc->GetDataBasic()->astrFileName[0], strMine);
        EXPECT_EQ(m_app.m_strTaxFileName, ShippedFile("標準税率.tax"));
    }

    // A good file replaces the table and closes only this project's tax-rate windows.
    QPointer<QWidget> mine = OpenForm(m_frame, doc, 20203);
    QPointer<QWidget> data = OpenForm(m_frame, doc, 20001);
    QPointer<QWidget> theirs = OpenForm(m_frame, other, 20203);
    m_boxes.m_shown.clear();
    m_strDialogPath = strMine;
    doc->OnTaxFileLoad();
    EXPECT_TRUE(m_boxes.m_shown.empty());
    EXPECT_EQ(dRate, 8.0);
    EXPECT_EQ(m_app.m_strTaxFileName, strMine);
    EXPECT_EQ(taxes->Reloads(), 1); // not after the failures
    EXPECT_EQ(taxes->FileNameReloads(), 1);
    Pump();
    EXPECT_TRUE(mine.isNull());
    EXPECT_FALSE(data.isNull());
    EXPECT_FALSE(theirs.isNull());
}

class ImportTest : public ProjectDocTest {
protected:
    // The earlier product's index and data files in a folder of the scratch
    // folder, or the one an absolute path names; the index's path.
    CString CopyIndex(const char* pszFixture, const std::string& strFolder = "sx") // UTF-8
    {
        const QString folder = QDir(m_dir.path()).filePath(QString::fromStdString(strFolder));
        QDir().mkpath(folder);
        const QDir source(ToQString(SourceFile("tests/file/fixtures/")) + QString::fromLatin1(pszFixture));
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), folder + QLatin1Char('/') + name);
        return FromQString(folder + QStringLiteral("/TAVIDX.DAT"));
    }
    // Runs the import command: the dialog picks line nLine of the index the file dialog names.
    void Import(int nLine, const std::function<void()>& beforeOK = {})
    {
        WhenShown<CSXImportDlg>([this, nLine, beforeOK](CSXImportDlg* dlg) {
            RecordStart(dlg);
            dlg->OnFileSelect();
            m_bOkAfter = OkEnabled(dlg);
            m_nLines = dlg->m_lbProjects->count();
            dlg->m_lbProjects->setCurrentRow(nLine);
            if (beforeOK) beforeOK();
            dlg->accept();
        });
        m_frame.SendCommand(ID_IMPORT_LEGACY);
    }

    // Runs the import command and cancels the dialog as it shows at the start.
    void StartAndCancel()
    {
        WhenShown<CSXImportDlg>([this](CSXImportDlg* dlg) {
            RecordStart(dlg);
            dlg->reject();
        });
        m_frame.SendCommand(ID_IMPORT_LEGACY);
    }
    void RecordStart(const CSXImportDlg* dlg)
    {
        m_bOkBefore = OkEnabled(dlg);
        m_strNameBefore = dlg->findChild<QLabel*>(QStringLiteral("1246"))->text().toStdString();
        m_nLines = dlg->m_lbProjects->count();
    }
    static bool OkEnabled(const CSXImportDlg* dlg)
    {
        for (const QPushButton* button : dlg->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK")) return button->isEnabled();
        return false;
    }

    bool m_bOkBefore = true;
    bool m_bOkAfter = false;
    std::string m_strNameBefore;
    int m_nLines = 0;
};

TEST_F(ImportTest, ImportedProjectIsNewAndEditedAndOffersTheCalculation)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    m_strDialogPath = CopyIndex("sx_pair");
    m_boxes.m_answers = {IDNO};
    Import(1);
    // No index in the current folder: the list was empty and the line said so.
    EXPECT_FALSE(m_bOkBefore);
    EXPECT_EQ(m_strNameBefore, Utf8("TAV.DATファイルが見つかりません。"));
    EXPECT_TRUE(m_bOkAfter);
    EXPECT_EQ(m_nLines, 2);
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    CTavrinProjectDoc* doc = CTavrinProjectDoc::Documents().first();
    EXPECT_EQ(doc->m_nOpenMode, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), CString("鈴木アパート新築（法人）"));
    EXPECT_EQ(doc->GetDataBasic()->astrFileName[0], ShippedFile("標準税率.tax"));
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    EXPECT_EQ(m_boxes.m_texts[0], CString("今すぐ収支計算を行いますか？"));

    // Closing it asks to save the new project; cancel keeps it.
    m_boxes.m_texts.clear();
    m_boxes.m_answers = {IDCANCEL};
    m_frame.SendCommand(ID_FILE_CLOSE);
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    CString question;
    question.LoadString(16000);
    EXPECT_EQ(m_boxes.m_texts[0], doc->GetTitle() + "\n" + question);
    EXPECT_EQ(CTavrinProjectDoc::Documents().size(), 1);
}

TEST_F(ImportTest, ProjectThatCannotBeConvertedGivesAMessageAndNoWindow)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    m_strDialogPath = CopyIndex("sx_pair");
    // The data file is cut after the index was listed.
    Import(1, [this] { QFile(m_dir.filePath(QStringLiteral("sx/tavdat.dat"))).resize(100); });
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty());
    ASSERT_EQ(m_boxes.m_shown.size(), 1u);
    EXPECT_NE(m_boxes.m_shown[0].find(Utf8("読み込めませんでした")), std::string::npos);
}

// A record with a figure that is no number is refused as a damaged file is:
// one message naming the data file with its folder, and no project; the
// index chosen with the file dialog or listed from the current folder.
TEST_F(ImportTest, RecordWithAFigureThatIsNoNumberGivesTheMessageAndNoWindow)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    const CString strIndex = CopyIndex("sx_nan");
    const CString strData = FromQString(m_dir.filePath(QStringLiteral("sx/tavdat.dat")));
    for (const bool bChosen : {true, false}) {
        SCOPED_TRACE(bChosen ? "chosen" : "in the current folder");
        m_strDialogPath = bChosen ? strIndex : CString();
        ASSERT_TRUE(bChosen || QDir::setCurrent(m_dir.filePath(QStringLiteral("sx"))));
        m_boxes.m_texts.clear();
        Import(0);
        EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
        EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty());
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"ファイルを読み込めませんでした。\n" + strData +
                                                        "\nファイルの内容が正しくありません。"});
    }
}

// An index file the user cannot open is told with the reason, as the user
// without privileges sees it; the list stays empty.
TEST_F(ImportTest, IndexThatCannotBeOpenedIsToldWithTheReason)
{
    const CNobodysFolder folder;
    m_strDialogPath = CopyIndex("sx_pair", folder.Path() + "/sx");
    ASSERT_EQ(::chmod(CFile::SystemFileName(m_strDialogPath).c_str(), 0), 0);
    CUnprivileged user(folder);
    ASSERT_UNPRIVILEGED(user);
    WhenShown<CSXImportDlg>([this](CSXImportDlg* dlg) {
        dlg->OnFileSelect();
        m_bOkAfter = OkEnabled(dlg);
        m_nLines = dlg->m_lbProjects->count();
        dlg->reject();
    });
    m_frame.SendCommand(ID_IMPORT_LEGACY);
    EXPECT_FALSE(m_bOkAfter);
    EXPECT_EQ(m_nLines, 0);
    EXPECT_EQ(m_boxes.m_texts,
              std::vector<CString>{"ファイルを読み込めませんでした。\n" + m_strDialogPath + "\nアクセスが拒否されました。"});
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
}

// At the start the dialog lists the index of the current folder, opened by
// its name there whatever the folder is called. One nobody can see (none,
// or in a folder the user may not search) is told by the file-name line
// alone, without a message.
TEST_F(ImportTest, CurrentFolderIndexIsListedWhateverTheFolderIsCalled)
{
    const std::string strNoIndex = Utf8("TAV.DATファイルが見つかりません。");
    const CNobodysFolder locked;
    const struct {
        const char* pszCase;
        std::string strFolder; // UTF-8
        bool bIndex;           // the index and data files are in it
        bool bUnsearchable;
        int nLines;
        std::string strNameLine;
    } cases[] = {
        {"name outside code page 932", U8(u8"jos\u00e9"), true, false, 2, "TAVIDX.DAT"},
        {"name outside code page 932, no index", U8(u8"zo\u00eb"), false, false, 0, strNoIndex},
        // Last: the test ends there where it cannot check without privileges.
        {"not searchable", locked.Path(), true, true, 0, strNoIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const QString folder = QDir(m_dir.path()).filePath(QString::fromStdString(c.strFolder));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.bIndex) CopyIndex("sx_pair", c.strFolder);
        m_boxes.m_shown.clear();
        if (c.bUnsearchable) {
            // Searchable again afterwards, as it was made, so that it can go.
            const auto restore = qScopeGuard(
                [&folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
            CUnprivileged user(locked);
            ASSERT_UNPRIVILEGED(user);
            ASSERT_EQ(::chmod(".", 0), 0);
            StartAndCancel();
        } else {
            ASSERT_TRUE(QDir::setCurrent(folder));
            StartAndCancel();
        }
        EXPECT_EQ(m_boxes.m_shown, std::vector<std::string>{});
        EXPECT_EQ(m_nLines, c.nLines);
        EXPECT_EQ(m_bOkBefore, c.nLines > 0);
        EXPECT_EQ(m_strNameBefore, c.strNameLine);
    }
}

// The index the dialog opens in the current folder (the program's): when it
// or its data file cannot be read, the message names the file with its folder.
TEST_F(ImportTest, UnreadableFileBesideTheCurrentFolderIndexIsNamedWithItsFolder)
{
    // The folder's name, shown as given, is not the reason: the file was
    // opened by its name in the current folder.
    const struct {
        std::string strFolder; // UTF-8
        const char* pszUnreadable; // a folder in its place
    } cases[] = {{"index", "TAVIDX.DAT"},
                 {"data", "tavdat.dat"},
                 {U8(u8"jos\u00e9-index"), "TAVIDX.DAT"},
                 {U8(u8"jos\u00e9-data"), "tavdat.dat"}};
    const QString saved = QDir::currentPath();
    const auto restore = qScopeGuard([&saved] { QDir::setCurrent(saved); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strFolder + "/" + c.pszUnreadable);
        CopyIndex("sx_pair", c.strFolder);
        const QDir folder(m_dir.filePath(QString::fromStdString(c.strFolder)));
        const QString unreadable = folder.filePath(QString::fromLatin1(c.pszUnreadable));
        ASSERT_TRUE(QFile::remove(unreadable));
        ASSERT_TRUE(folder.mkdir(unreadable));
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        m_boxes.m_texts.clear();
        WhenShown<CSXImportDlg>([](CSXImportDlg* dlg) { dlg->reject(); });
        m_frame.SendCommand(ID_IMPORT_LEGACY);
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"ファイルを読み込めませんでした。\n" + FromQFileName(unreadable) +
                                                        "\nフォルダです。ファイルを指定してください。"});
    }
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
}

// Names an older file holds longer than today's fields are cut when it is
// opened, and one message names the file and the names as they now read.
TEST_F(ProjectDocTest, OpeningAFileWithLongerNamesSaysOnceWhichWereCut)
{
    QByteArray bytes = FileBytes(ToQString(SourceFile("tests/file/fixtures/v4.prj")));
    ASSERT_FALSE(bytes.isEmpty());
    const CString strLong = "株式会社みずほ銀行東京都世田谷区弦巻支店"; // fills the 40-byte field
    bytes.replace(314 + 220, strLong.GetLength(), strLong.str().data(), strLong.GetLength());
    const CString strPath = Path("older.prj");
    QFile file(ToQString(strPath));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    m_boxes.m_answers = {IDOK, IDNO};
    auto* doc = new ExampleDoc;
    ASSERT_TRUE(doc->OnOpenDocument(strPath));
    ASSERT_EQ(m_boxes.m_texts.size(), 2u); // then the offer to calculate
    EXPECT_EQ(m_boxes.m_texts[0], "長すぎる名前を短くして読み込みました。\n" + strPath +
                                      "\n・自動借入金の金融機関名：株式会社みずほ銀行東京都世田谷");
    EXPECT_EQ(m_boxes.m_types[0] & MB_ICONINFORMATION, MB_ICONINFORMATION);
    EXPECT_EQ(doc->m_objDataClass.m_pDataSupply->m_aLoan[8].m_strBankName, "株式会社みずほ銀行東京都世田谷");
    delete doc;
}

} // namespace

namespace {

TEST_F(ProjectDocTest, ProjectCommandsNeedAProjectThatIsNotCalculating)
{
    const UINT ids[] = {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_TAX_FILE_LOAD, ID_TAX_FILE_SAVE, ID_REVERSE_CALC};
    for (UINT nID : ids) EXPECT_FALSE(m_frame.QueryCommand(nID).m_bEnabled) << nID;
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    for (UINT nID : ids) EXPECT_TRUE(m_frame.QueryCommand(nID).m_bEnabled) << nID;
    std::vector<UINT> enabled;
    doc->m_onStep = [&](int nStep) {
        if (nStep != 0) return;
        for (UINT nID : ids)
            if (m_frame.QueryCommand(nID).m_bEnabled) enabled.push_back(nID);
    };
    doc->OnCalcStart();
    EXPECT_TRUE(enabled.empty());
}

} // namespace

namespace {

// The texts of the message boxes shown, as the user reads them.
std::vector<std::string> ShownTexts(const std::vector<CString>& texts)
{
    std::vector<std::string> shown;
    for (const CString& text : texts) shown.push_back(MakeMessageBox(text, CString(), MB_OK)->text().toStdString());
    return shown;
}

// A name the file system cannot take is the reason of the one message, when
// a project is opened or saved, a tax-rate file loaded or saved and an index
// of the earlier product chosen to import, and no file is made: a character
// outside code page 932 in the name or in its folder, as the file dialog
// gives it, and a name too long. The message shows the name as it was given.
TEST_F(ProjectDocTest, NameTheFileSystemCannotTakeIsTheReason)
{
    const std::string folder = m_dir.path().toStdString() + "/";
    const std::string strNoSuchCharacter = Utf8("ファイル名に使えない文字が含まれています。");
    const struct {
        const char* pszName;
        std::string strGiven; // UTF-8, as the dialog gives it
        std::string strReason;
    } cases[] = {
        {"outside code page 932", folder + U8(u8"Caf\u00e9 見積.PRJ"), strNoSuchCharacter},
        {"folder outside code page 932", folder + U8(u8"caf\u00e9/p.prj"), strNoSuchCharacter},
        {"outside the basic plane", folder + U8(u8"sav\u00e9\U0001F600.prj"), strNoSuchCharacter},
        {"too long", folder + std::string(300, 'a') + ".PRJ", Utf8("ファイル名が長すぎます。")},
    };
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CString strPath = Utf8ToCP932FileName(c.strGiven);
        const std::vector<std::string> read{Utf8(kFileReadFailed) + "\n" + c.strGiven + "\n" + c.strReason};
        const std::vector<std::string> written{Utf8(kFileWriteFailed) + "\n" + c.strGiven + "\n" + c.strReason};
        m_boxes.m_texts.clear();
        EXPECT_EQ(m_app.OpenDocumentFile(strPath), nullptr);
        EXPECT_EQ(ShownTexts(m_boxes.m_texts), read);

        m_strDialogPath = strPath;
        m_boxes.m_texts.clear();
        CTavrinProjectDoc reader;
        reader.OnTaxFileLoad();
        EXPECT_EQ(ShownTexts(m_boxes.m_texts), read);

        m_boxes.m_texts.clear();
        EXPECT_FALSE(doc->OnFileSaveAs());
        EXPECT_EQ(ShownTexts(m_boxes.m_texts), written);
        EXPECT_EQ(doc->GetPathName(), m_strPath);

        m_boxes.m_texts.clear();
        doc->OnTaxFileSave();
        EXPECT_EQ(ShownTexts(m_boxes.m_texts), written);

        m_boxes.m_texts.clear();
        WhenShown<CSXImportDlg>([](CSXImportDlg* dlg) {
            dlg->OnFileSelect();
            dlg->reject();
        });
        m_frame.SendCommand(ID_IMPORT_LEGACY);
        EXPECT_EQ(ShownTexts(m_boxes.m_texts), read);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(CTavrinProjectDoc::Documents().size(), 1);
}

} // namespace

namespace {

// The import dialog's OK button, as the user presses it.
void PressOK(CSXImportDlg* dlg)
{
    for (QPushButton* button : dlg->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("OK")) button->click();
}

// A ﾌｧｲﾙ指定 whose index cannot be read leaves nothing of the index listed
// before: the list is empty, the file-name line says why, OK is disabled and
// pressing it imports nothing and tells nothing of the earlier files.
TEST_F(ImportTest, FailedFileChoiceLeavesNothingOfTheEarlierIndex)
{
    const CString strListed = CopyIndex("sx_pair");
    const CString strWithoutData = CopyIndex("sx_pair", "nodata");
    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("nodata/tavdat.dat"))));
    const CString strFolder = Path("folder/TAVIDX.DAT");
    ASSERT_TRUE(QDir().mkpath(ToQString(strFolder)));
    const struct {
        const char* pszCase;
        CString strChosen;
        std::vector<CString> messages;
    } cases[] = {
        {"no such file", Path("none/TAVIDX.DAT"), {}},
        {"no data file beside it", strWithoutData, {}},
        {"a folder",
         strFolder,
         {"ファイルを読み込めませんでした。\n" + strFolder + "\nフォルダです。ファイルを指定してください。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        m_boxes.m_texts.clear();
        bool bListed = false, bClosedByOK = true;
        std::string strNameLine;
        WhenShown<CSXImportDlg>([&](CSXImportDlg* dlg) {
            m_strDialogPath = strListed;
            dlg->OnFileSelect();
            bListed = OkEnabled(dlg) && dlg->m_lbProjects->count() == 2;
            dlg->m_lbProjects->setCurrentRow(1);
            m_strDialogPath = c.strChosen;
            dlg->OnFileSelect();
            m_bOkAfter = OkEnabled(dlg);
            m_nLines = dlg->m_lbProjects->count();
            strNameLine = dlg->findChild<QLabel*>(QStringLiteral("1246"))->text().toStdString();
            PressOK(dlg);
            bClosedByOK = !dlg->isVisible();
            if (!bClosedByOK) dlg->reject();
        });
        m_frame.SendCommand(ID_IMPORT_LEGACY);
        ASSERT_TRUE(bListed);
        EXPECT_FALSE(m_bOkAfter);
        EXPECT_EQ(m_nLines, 0);
        EXPECT_EQ(strNameLine, Utf8("TAV.DATファイルが見つかりません。"));
        EXPECT_FALSE(bClosedByOK);
        EXPECT_EQ(m_boxes.m_texts, c.messages);
        EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    }
}

// OK before a project is chosen keeps the dialog open and tells nothing;
// once one is chosen, OK imports it.
TEST_F(ImportTest, OkWithoutAChosenProjectKeepsTheDialogOpen)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    m_strDialogPath = CopyIndex("sx_pair");
    m_boxes.m_answers = {IDNO};
    bool bOpenAfterOK = false;
    size_t nMessagesWhileOpen = 0;
    WhenShown<CSXImportDlg>([&](CSXImportDlg* dlg) {
        dlg->OnFileSelect();
        PressOK(dlg);
        bOpenAfterOK = dlg->isVisible();
        nMessagesWhileOpen = m_boxes.m_texts.size();
        dlg->m_lbProjects->setCurrentRow(1);
        PressOK(dlg);
    });
    m_frame.SendCommand(ID_IMPORT_LEGACY);
    EXPECT_TRUE(bOpenAfterOK);
    EXPECT_EQ(nMessagesWhileOpen, 0u);
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(CTavrinProjectDoc::Documents().first()->GetTitle(), CString("鈴木アパート新築（法人）"));
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"今すぐ収支計算を行いますか？"});
}

// The import's own message for a project listed from the index of the
// current folder whose data file then cannot be read: it names the file
// with its folder, and its reason is the one of the name the file was
// opened by, whatever the folder is called.
TEST_F(ImportTest, DataFileThatCannotBeReadAtTheImportIsToldWithItsReasonInAnyFolder)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    const struct {
        const char* pszCase;
        bool (*spoil)(const QString& data);
        const char* pszReason;
    } spoilt[] = {
        {"removed", [](const QString& data) { return QFile::remove(data); }, "ファイルが見つかりません。"},
        {"a folder in its place", [](const QString& data) { return QFile::remove(data) && QDir().mkdir(data); },
         "フォルダです。ファイルを指定してください。"},
        {"cut short", [](const QString& data) { return QFile(data).resize(100); },
         "ファイルの内容が正しくありません。"},
    };
    for (const std::string& strName : {U8(u8"jos\u00e9"), Utf8("見積")}) {
        for (const auto& s : spoilt) {
            SCOPED_TRACE(strName + ", " + s.pszCase);
            const std::string strFolder = strName + "-" + std::to_string(&s - spoilt);
            CopyIndex("sx_pair", strFolder);
            const QDir folder(m_dir.filePath(QString::fromStdString(strFolder)));
            const QString data = folder.filePath(QStringLiteral("tavdat.dat"));
            ASSERT_TRUE(QDir::setCurrent(folder.path()));
            m_boxes.m_texts.clear();
            bool bSpoilt = false;
            WhenShown<CSXImportDlg>([&](CSXImportDlg* dlg) {
                RecordStart(dlg);
                bSpoilt = s.spoil(data);
                dlg->m_lbProjects->setCurrentRow(0);
                PressOK(dlg);
            });
            m_frame.SendCommand(ID_IMPORT_LEGACY);
            EXPECT_EQ(m_nLines, 2);
            ASSERT_TRUE(bSpoilt);
            EXPECT_EQ(m_boxes.m_texts,
                      std::vector<CString>{CString(kFileReadFailed) + "\n" + FromQFileName(data) + "\n" + s.pszReason});
            EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
        }
    }
}

} // namespace
