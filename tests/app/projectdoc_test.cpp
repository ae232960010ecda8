#include <QPushButton>
#include <QScopeGuard>

#include "platform/recorddc.h"
#include "projectdoctest.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <limits>

#include "file/filetax.h"
#include "platform/fileerror.h"
#include "tax/taxconsumption.h"
#include "tax/taxmunicipal.h"
#include "tests/support/tempfile.h"

namespace {

TEST_F(ProjectDocTest, OpenCalculateSaveAndReopenKeepTheProjectAndItsResults)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nOpenMode, 2);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(m_boxes.m_texts.at(0), CString("今すぐ収支計算を行いますか？"));
    EXPECT_EQ(m_boxes.m_types.at(0), UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(doc->GetDataBasic()->astrFileName[0], CString("標準税率.tax")); // empty name: the default
    doc->OnCalcStart();
    ASSERT_NE(doc->m_nCalcResult, 0);
    EXPECT_EQ(doc->m_steps.size(), 27u);

    ASSERT_TRUE(m_example.Calculate(kExampleYears));
    for (int year : {0, 1, 10, kExampleYears}) {
        auto* mine = dynamic_cast<CYearBalanceClass*>(doc->m_objCalc.m_pYearArray->GetAt(year));
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->m_dCashOnHand, m_example.Year(year)->m_dCashOnHand) << year;
        EXPECT_EQ(mine->m_dSurplus, m_example.Year(year)->m_dSurplus) << year;
    }

    // Save As under a new name; the file opens as the same project, with its tax-rate file name.
    doc->SetDataEdited(3);
    m_strDialogPath = Path("copy.PRJ");
    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), m_strDialogPath);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_FALSE(m_requests[0].bOpen);
    EXPECT_EQ(m_requests[0].strFileName, CString("店舗付賃貸マンション")); // the title, as the form stored it

    ExampleDoc* again = OpenExample(m_strDialogPath);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetDataBasic()->astrFileName[0], CString("標準税率.tax"));
    again->OnCalcStart();
    ASSERT_NE(again->m_nCalcResult, 0);
    auto* last = dynamic_cast<CYearBalanceClass*>(again->m_objCalc.m_pYearArray->GetAt(kExampleYears));
    EXPECT_EQ(last->m_dCashOnHand, m_example.Year(kExampleYears)->m_dCashOnHand);
}

TEST_F(ProjectDocTest, FailedWriteKeepsTheOldFileAndTheEditedFlags)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    const QByteArray before = FileBytes(ToQString(m_strPath));
    doc->GetDataBasic()->strProjectName = "変更後";
    doc->SetOptionEdited(2);
    for (int nFault : {1, 3}) {
        m_boxes.m_shown.clear();
        m_boxes.m_texts.clear();
        CFile::InjectFault(nFault);
        EXPECT_FALSE(doc->OnFileSave()) << nFault;
        CFile::InjectFault(0);
        EXPECT_EQ(FileBytes(ToQString(m_strPath)), before) << nFault;
        EXPECT_TRUE(doc->IsModified());
        ASSERT_EQ(m_boxes.m_shown.size(), 1u);
        EXPECT_EQ(m_boxes.m_texts[0],
                  "ファイルに保存できませんでした。\n" + m_strPath + "\nディスクの空き容量が不足しています。");
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1); // no temporary left
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(FileBytes(ToQString(m_strPath)), before);
}

TEST_F(ProjectDocTest, SaveModifiedLetsTheProjectCloseOnlyWhenNothingIsLost)
{
    struct Case {
        const char* pszName;
        int nOpenMode;
        int nAnswer;        // to the question; 0: no question expected
        const char* pszDialog; // Save As answer; null cancels
        int nFault;
        BOOL bClose;
        bool bStillEdited;
        int nQuestion;
    } cases[] = {
        {"yes, saved", 2, IDYES, nullptr, 0, TRUE, false, 16001},
        // The settings profile is saved first, with one write and a flush.
        {"yes, the write fails", 2, IDYES, nullptr, 3, FALSE, true, 16001},
        {"yes, Save As cancelled", 1, IDYES, nullptr, 0, FALSE, true, 16000},
        {"yes, Save As done", 1, IDYES, "new.PRJ", 0, TRUE, false, 16000},
        {"no", 2, IDNO, nullptr, 0, TRUE, true, 16001},
        {"cancel", 2, IDCANCEL, nullptr, 0, FALSE, true, 16001},
        {"cancel a new one", 1, IDCANCEL, nullptr, 0, FALSE, true, 16000},
    };
    for (const Case& c : cases) {
        ExampleDoc* doc = OpenExample(m_strPath);
        ASSERT_NE(doc, nullptr);
        doc->SetTitle("駅前ビル");
        doc->m_nOpenMode = c.nOpenMode;
        doc->SetDataEdited(5);
        m_boxes.m_texts.clear();
        m_boxes.m_types.clear();
        m_boxes.m_answers = {c.nAnswer, IDOK};
        m_strDialogPath = c.pszDialog ? Path(c.pszDialog) : CString();
        CFile::InjectFault(c.nFault);
        EXPECT_EQ(doc->SaveModified(), c.bClose) << c.pszName;
        CFile::InjectFault(0);
        EXPECT_EQ(doc->IsModified(), c.bStillEdited) << c.pszName;
        ASSERT_FALSE(m_boxes.m_texts.empty()) << c.pszName;
        CString question;
        question.LoadString(c.nQuestion);
        EXPECT_EQ(m_boxes.m_texts[0], CString("駅前ビル\n") + question) << c.pszName;
        EXPECT_EQ(m_boxes.m_types[0], UINT(MB_YESNOCANCEL)) << c.pszName;
        m_boxes.m_answers.clear();
        delete doc;
    }
    // An unchanged project closes without a question.
    ExampleDoc* doc = OpenExample(m_strPath);
    m_boxes.m_texts.clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

TEST_F(ProjectDocTest, ClosingAnEditedProjectAsksAndCancelKeepsItOpen)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    doc->SetDataEdited(0);
    m_boxes.m_answers = {IDCANCEL};
    m_frame.SendCommand(ID_FILE_CLOSE);
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);
    m_boxes.m_answers = {IDNO};
    m_frame.SendCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    Pump();
    EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty());
}

TEST_F(ProjectDocTest, DamagedOrForeignFilesGiveOneMessageAndOpenNothing)
{
    const QByteArray bytes = FileBytes(ToQString(m_strPath));
    struct Case {
        const char* pszName;
        QByteArray contents;
        const char* pszMessage;
    } cases[] = {
        {"cut.PRJ", bytes.left(bytes.size() / 2), "読み込めませんでした"},
        {"header.PRJ", bytes.left(100), "読み込めませんでした"},
        {"text.PRJ", QByteArray("not a project\n"), "タヴリンのファイルではありません"},
        {"missing.PRJ", QByteArray(), "読み込めませんでした"},
    };
    for (const Case& c : cases) {
        const CString path = Path(c.pszName);
        if (!c.contents.isEmpty()) {
            QFile file(ToQString(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        m_boxes.m_shown.clear();
        EXPECT_EQ(m_app.OpenDocumentFile(path), nullptr) << c.pszName;
        EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty()) << c.pszName;
        EXPECT_TRUE(m_frame.MDIClient()->subWindowList().isEmpty()) << c.pszName;
        ASSERT_EQ(m_boxes.m_shown.size(), 1u) << c.pszName;
        EXPECT_NE(m_boxes.m_shown[0].find(Utf8(c.pszMessage)), std::string::npos) << c.pszName;
    }
}

TEST_F(ProjectDocTest, CancelledOrFailedRunClearsTheResult)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    for (int nStep : {0, 5, 26}) {
        for (bool bCancel : {true, false}) {
            doc->m_nCalcResult = 1;
            doc->m_steps.clear();
            m_boxes.m_texts.clear();
            doc->m_nFailStep = bCancel ? -1 : nStep;
            int nPercent = -1;
            bool bModal = false;
            doc->m_onStep = [&](int n) {
                CCalcProgressDlg* dlg = doc->GetProgressDlg();
                nPercent = dlg->m_pBar->m_nPercent;
                bModal = dlg->windowModality() == Qt::ApplicationModal;
                doc->OnCloseDocument(); // both refused while the run goes on
                EXPECT_FALSE(m_frame.OnClose());
                if (bCancel && n == nStep) dlg->OnCancel();
            };
            doc->OnCalcStart();
            EXPECT_EQ(doc->m_nCalcResult, 0) << nStep << bCancel;
            EXPECT_EQ(doc->m_steps.size(), size_t(nStep + 1)) << nStep << bCancel;
            EXPECT_EQ(nPercent, 3 * nStep);
            EXPECT_TRUE(bModal);
            EXPECT_FALSE(doc->IsCalculating());
            ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
            ExpectRunMessage(bCancel);
        }
    }
}

// Every report as drawn from the project's results, text by text.
std::vector<std::string> DrawnReports(CTavrinProjectDoc& doc)
{
    std::vector<std::string> texts;
    for (int nReport = 0; nReport <= 16; ++nReport) {
        doc.m_pResultClass->SetItemFlag(nReport);
        CRecordDC dc;
        doc.DrawResultReport(&dc);
        for (const std::string& text : dc.Texts()) texts.push_back(text);
    }
    return texts;
}

// 計算中止 clicked while a step runs: the dialog goes as soon as the click
// arrives, the next step never starts, and the project's records and the
// reports of the last run stay as they were.
TEST_F(ProjectDocTest, CancelClosesTheDialogAtOnceAndChangesNothing)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    doc->OnCalcStart();
    ASSERT_NE(doc->m_nCalcResult, 0);
    // A run over fewer years would write other reports.
    doc->m_nCalcYear = 20;
    const CString strBefore = Path("before.PRJ");
    const CString strAfter = Path("after.PRJ");
    ASSERT_TRUE(doc->OnSaveDocument(strBefore));
    const std::vector<std::string> reports = DrawnReports(*doc);
    for (int nStep : {0, 5, 12, 25}) {
        doc->m_steps.clear();
        m_boxes.m_texts.clear();
        bool bShownAfterClick = true;
        doc->m_onStep = [&](int n) {
            if (n != nStep) return;
            // The user's click waits until the step is over, then the dialog is looked at.
            CCalcProgressDlg* dlg = doc->GetProgressDlg();
            auto* cancel = dlg->findChild<QPushButton*>();
            QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
            QTimer::singleShot(0, dlg, [dlg, &bShownAfterClick] { bShownAfterClick = dlg->isVisible(); });
        };
        doc->OnCalcStart();
        EXPECT_FALSE(bShownAfterClick) << nStep;
        EXPECT_EQ(doc->m_steps.size(), size_t(nStep + 1)) << nStep;
        EXPECT_EQ(doc->m_nCalcResult, 0) << nStep;
        ExpectRunMessage(true);
        EXPECT_TRUE(DrawnReports(*doc) == reports) << nStep;
        ASSERT_TRUE(doc->OnSaveDocument(strAfter));
        EXPECT_EQ(FileBytes(ToQString(strAfter)), FileBytes(ToQString(strBefore))) << nStep;
    }
}

// An open window that refuses what it shows stops the calculation before
// any step: its own message, that window in front, the last result kept.
TEST_F(ProjectDocTest, CalculationStartsOnlyWhenEveryOpenWindowStores)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    auto* basic = dynamic_cast<CTavrinFormParentFrame*>(m_frame.MDIGetActive());
    ASSERT_NE(basic, nullptr);
    basic->GetActiveView()->SetDlgItemText(10002, "150"); // the business share, 0 to 100
    ASSERT_NE(doc->OpenFormView(20004), nullptr); // the taxes window in front
    Pump();
    ASSERT_NE(m_frame.MDIGetActive(), basic);
    m_boxes.m_texts.clear();
    doc->m_nCalcResult = 5;
    doc->OnCalcStart();
    EXPECT_TRUE(doc->m_steps.empty());
    EXPECT_EQ(doc->m_nCalcResult, 5);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"0 から 100 までの数値を入力してください。"});
    EXPECT_EQ(m_frame.MDIGetActive(), basic);
    basic->GetActiveView()->SetDlgItemText(10002, "100");
    doc->OnCalcStart();
    EXPECT_FALSE(doc->m_steps.empty());
    EXPECT_DOUBLE_EQ(doc->GetDataBasic()->dBusinessRatio, 100.0);
}

TEST_F(ProjectDocTest, RentalCategoryInUseNeedsAContractPeriod)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    CDataRentalTermClass* term = doc->GetDataRentalType()->GetTerm(19);
    CDataRentalBasicClass* basic = doc->GetDataRentalBasic(7);
    basic->m_strName = "倉庫";
    basic->nContractYears = 0;
    term->m_dRent = term->m_dCommonFee = term->m_dKeyMoney = term->m_dDeposit = term->m_dSecurity = 0.0;
    struct Case {
        int nCategory;
        double dRenewalFee;
        bool bStops;
    } cases[] = {{7, 0.0, false}, {7, 12.0, true}, {9, 12.0, false}, {-5, 12.0, false}, {-1, 12.0, false}};
    for (const Case& c : cases) {
        term->m_nCategory = c.nCategory;
        term->m_dRenewalFee = c.dRenewalFee;
        m_boxes.m_texts.clear();
        doc->m_steps.clear();
        doc->m_nCalcResult = 5;
        doc->OnCalcStart();
        EXPECT_EQ(doc->m_steps.empty(), c.bStops) << c.nCategory;
        if (c.bStops) {
            EXPECT_EQ(doc->m_nCalcResult, 5); // unchanged
            ASSERT_EQ(m_boxes.m_texts.size(), 1u);
            EXPECT_EQ(m_boxes.m_texts[0], CString("倉庫 の契約期間が、設定されていません。1年以上の数値を設定してください。"));
        } else {
            EXPECT_NE(doc->m_nCalcResult, 0) << c.nCategory;
        }
    }
}

TEST_F(ProjectDocTest, CommandLineFileOpensOnceAndCalculatesWithoutAsking)
{
    QElapsedTimer timer;
    timer.start();
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    m_app.m_bOpeningCommandLine = TRUE;
    CTavrinProjectDoc* doc = m_app.OpenDocumentFile(m_strPath);
    m_app.m_bOpeningCommandLine = FALSE;
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(m_boxes.m_texts.empty());
    WaitFor([&] { return doc->m_nCalcResult != 0 || !m_boxes.m_texts.empty(); });
    const qint64 ms = timer.elapsed();
    std::printf("command-line project opened and calculated in %lld ms (result %d, %zu messages)\n",
                static_cast<long long>(ms), doc->m_nCalcResult, m_boxes.m_texts.size());
    EXPECT_NE(doc->m_nCalcResult, 0);
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);

    // The same path again only activates its window.
    m_boxes.m_texts.clear();
    EXPECT_EQ(m_app.OpenDocumentFile(m_strPath), doc);
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), 1);
}

} // namespace

namespace {

TEST_F(ProjectDocTest, OpeningDerivesTheOtherAreaUnitWithTheTableFactor)
{
    CDataOutlineClass& outline = *m_example.m_data.m_pDataOutline;
    const double f = 3.30579;
    g_dTableFactor = f;
    for (int nUnit : {0, 1}) {
        const int other = 1 - nUnit;
        outline.nAreaUnit = nUnit;
        outline.nBuyLandInput = 1;
        outline.dBuyLandRatio = 40.0;
        outline.aLand[nUnit].dTotalLand = 250.0;
        outline.aLand[other].dTotalLand = 0.0;
        outline.aLand[other].dBuyLand = 0.0;
        const CString path = Path(nUnit == 0 ? "tsubo.PRJ" : "heibei.PRJ");
        CFileDataClass file;
        ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, path, &m_example.m_data, &m_example.m_option));
        ExampleDoc* doc = OpenExample(path);
        ASSERT_NE(doc, nullptr);
        const auto& land = doc->GetDataOutline()->aLand;
        EXPECT_DOUBLE_EQ(land[nUnit].dBuyLand, 100.0) << nUnit; // 40 % of the entered total
        const double dExpected = nUnit == 0 ? std::floor(f * 250.0 * 100 + 0.5) * 0.01
                                            : std::floor(250.0 / f * 100 + 0.5) * 0.01;
        EXPECT_DOUBLE_EQ(land[other].dTotalLand, dExpected) << nUnit;
        EXPECT_DOUBLE_EQ(doc->GetDataOutline()->m_dSquareMeterPerTsubo, f);
    }
}

// The shipped sample reads the shipped table it names and calculates cleanly.
TEST_F(ProjectDocTest, ShippedSampleOpensWithTheStandardTableAndCalculates)
{
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    CTavrinProjectDoc doc;
    m_boxes.m_answers = {IDNO};
    ASSERT_TRUE(doc.OnOpenDocument(ShippedFile("TEST.prj")));
    ASSERT_EQ(m_boxes.m_texts.size(), 1u); // only the calculation question
    EXPECT_DOUBLE_EQ(doc.m_objTaxClass.m_pTaxConsumption->m_dRate, 10.0);
    doc.OnCalcStart();
    EXPECT_NE(doc.m_nCalcResult, 0);
    EXPECT_EQ(m_boxes.m_texts.size(), 1u);
}

} // namespace

namespace {

// A project whose tax-rate tables cannot be read.
class NoTaxDoc : public CTavrinProjectDoc {
public:
    BOOL LoadTaxFile(const CString& strPath, CFileFailure* pFailure) override
    {
        m_tried.push_back(strPath);
        if (pFailure) pFailure->nError = ENOENT;
        return FALSE;
    }
    std::vector<CString> m_tried;
};

// The one message of a project's tax-rate table that cannot be read: which
// file, why, and the table used instead (none when strUsed is empty).
CString TaxTableFailed(const CString& strPath, const char* pszReason, const CString& strUsed)
{
    CString text;
    text.LoadString(13006);
    text += "\n" + strPath + "\n" + pszReason + "\n";
    return text + (strUsed.IsEmpty() ? CString("使える税率ファイルがないため、収支計算はできません。")
                                     : "代わりに次の税率ファイルを使います。\n" + strUsed);
}

TEST_F(ProjectDocTest, UnreadableTaxTableIsReportedOnceAndTheProjectStillOpens)
{
    CFileDataClass file;
    m_example.m_data.m_pDataBasic->astrFileName[0] = "古い税率.tax";
    ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, m_strPath, &m_example.m_data, &m_example.m_option));
    NoTaxDoc doc;
    m_boxes.m_answers = {IDOK, IDNO};
    ASSERT_TRUE(doc.OnOpenDocument(m_strPath));
    EXPECT_EQ(doc.m_tried,
              (std::vector<CString>{"古い税率.tax", "標準税率.tax", CTavrinProjectDoc::ShippedTaxFileName()}));
    ASSERT_EQ(m_boxes.m_texts.size(), 2u); // the failure, then the calculation question
    // Named with the folder it was looked for in.
    const CString strOld = FromQString(QDir::current().absoluteFilePath(ToQString("古い税率.tax")));
    EXPECT_EQ(m_boxes.m_texts[0], TaxTableFailed(strOld, "ファイルが見つかりません。", CString()));
    EXPECT_EQ(doc.GetDataBasic()->astrFileName[0], CString("古い税率.tax")); // the project keeps its own

    // Without any table the calculation does not run.
    m_boxes.m_texts.clear();
    doc.OnCalcStart();
    EXPECT_EQ(doc.m_nCalcResult, 0);
    CString expected;
    expected.LoadString(13006);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{expected});
}

// A table named without a folder is read in the current folder, and its
// message names it with that folder as the system gives it: a character
// outside code page 932 shows as itself, not as "?".
TEST_F(ProjectDocTest, TableOfTheCurrentFolderIsNamedWithTheFolderAsItIs)
{
    const QString folder = m_dir.filePath(QStringLiteral(u"jos\u00e9"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile table(folder + QStringLiteral("/t.tax"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    ASSERT_EQ(table.write("no table"), 8);
    table.close();
    m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
    ASSERT_TRUE(QDir::setCurrent(folder));
    // The folder's name is shown as given and is not the reason.
    const struct {
        const char* pszTable;
        const char* pszReason;
    } cases[] = {{"t.tax", "指定されたファイルはタヴリンの税率ファイルではありません。"},
                 {"none.tax", "ファイルが見つかりません。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTable);
        m_example.m_data.m_pDataBasic->astrFileName[0] = c.pszTable;
        CFileDataClass file;
        ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, m_strPath, &m_example.m_data, &m_example.m_option));
        m_boxes.m_texts.clear();
        CTavrinProjectDoc doc;
        m_boxes.m_answers = {IDOK, IDNO};
        ASSERT_TRUE(doc.OnOpenDocument(m_strPath));
        ASSERT_FALSE(m_boxes.m_texts.empty());
        EXPECT_EQ(CP932ToUtf8(m_boxes.m_texts[0]),
                  CP932ToUtf8(TaxTableFailed(FromQFileName(folder + QLatin1Char('/') + QString::fromLatin1(c.pszTable)),
                                             c.pszReason, m_app.m_strTaxFileName)));
    }
}

// Writes table to strPath with a figure that is no number, which the writer
// refuses to write itself: the fixed-asset tax's residential-land
// denominator, after the header.
void WriteTaxWithNaN(const CString& strPath, CTaxClassObject& table)
{
    CFileTaxClass tax;
    ASSERT_TRUE(tax.WriteTax(strPath, &table));
    QFile file(ToQString(strPath));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(file.seek(384 + 20));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(&dNaN), sizeof dNaN), qint64(sizeof dNaN));
}

// A table the reader refuses (a figure that is no number) is refused by name
// and reason; the project then calculates on the shipped standard table, and
// a later refused table leaves the one in use.
TEST_F(ProjectDocTest, RefusedTaxTableLeavesTheLastGoodOneInUse)
{
    CTaxClassObject table;
    ASSERT_TRUE(table.CreateData());
    CFileTaxClass tax;
    ASSERT_TRUE(tax.ReadTax(ShippedFile("標準税率.tax"), &table));
    table.m_pTaxConsumption->m_dRate = 8.0;
    const CString strBad = Path("nan.tax");
    WriteTaxWithNaN(strBad, table);
    m_app.m_strTaxFileName = Path("none.tax");
    m_example.m_data.m_pDataBasic->astrFileName[0] = strBad;
    CFileDataClass file;
    ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, m_strPath, &m_example.m_data, &m_example.m_option));

    CTavrinProjectDoc doc;
    m_boxes.m_answers = {IDOK, IDNO};
    ASSERT_TRUE(doc.OnOpenDocument(m_strPath));
    ASSERT_EQ(m_boxes.m_texts.size(), 2u);
    EXPECT_EQ(m_boxes.m_texts[0],
              TaxTableFailed(strBad, "ファイルの内容が正しくありません。", CTavrinProjectDoc::ShippedTaxFileName()));
    EXPECT_DOUBLE_EQ(doc.m_objTaxClass.m_pTaxConsumption->m_dRate, 10.0);
    EXPECT_GT(doc.m_objTaxClass.m_pTaxMunicipal->m_dHouseLandDenominator, 0.0);
    m_boxes.m_texts.clear();
    doc.OnCalcStart();
    EXPECT_NE(doc.m_nCalcResult, 0);
    EXPECT_TRUE(m_boxes.m_texts.empty());

    m_strDialogPath = strBad;
    doc.OnTaxFileLoad();
    EXPECT_EQ(m_boxes.m_texts,
              std::vector<CString>{"ファイルを読み込めませんでした。\n" + strBad + "\nファイルの内容が正しくありません。"});
    EXPECT_DOUBLE_EQ(doc.m_objTaxClass.m_pTaxConsumption->m_dRate, 10.0);
}

} // namespace

namespace {

// The project's table cannot be read, whatever the reason: one message names
// it, the reason and the table the project is calculated on instead, the
// default table or, when that fails too, the shipped one; the project keeps
// naming its own table.
TEST_F(ProjectDocTest, DamagedTaxTableIsNamedWithTheReasonAndTheTableUsedInstead)
{
    const QByteArray shipped = FileBytes(ToQString(ShippedFile("標準税率.tax")));
    CTaxClassObject table;
    ASSERT_TRUE(table.CreateData());
    CFileTaxClass tax;
    ASSERT_TRUE(tax.ReadTax(ShippedFile("標準税率.tax"), &table));
    table.m_pTaxConsumption->m_dRate = 8.0;
    const CString strDefault = Path("default.tax");
    ASSERT_TRUE(tax.WriteTax(strDefault, &table));
    WriteTaxWithNaN(Path("nan.tax"), table);
    QFile cut(ToQString(Path("cut.tax")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(shipped.left(shipped.size() / 2));
    cut.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.tax"), ToQString(Path("loop.tax"))));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.tax")));

    const struct {
        const char* pszFile;
        const char* pszReason;
        const char* pszDefault; // the application's default table
        bool bShipped;          // the shipped table used instead
    } cases[] = {
        {"nan.tax", "ファイルの内容が正しくありません。", "default.tax", false},
        {"cut.tax", "ファイルの内容が正しくありません。", "default.tax", false},
        {"loop.tax", "リンクが循環しています。", "default.tax", false},
        {"example.PRJ", "指定されたファイルはタヴリンの税率ファイルではありません。", "default.tax", false},
        {"folder.tax", "フォルダです。ファイルを指定してください。", "default.tax", false},
        {"missing.tax", "ファイルが見つかりません。", "default.tax", false},
        // Neither table can be read: still one message.
        {"folder.tax", "フォルダです。ファイルを指定してください。", "example.PRJ", true},
        {"nan.tax", "ファイルの内容が正しくありません。", "cut.tax", true},
        // The project names the default table itself.
        {"loop.tax", "リンクが循環しています。", "loop.tax", true},
    };
    for (const auto& c : cases) {
        const CString strBad = Path(c.pszFile);
        m_app.m_strTaxFileName = Path(c.pszDefault);
        const CString strUsed = c.bShipped ? CTavrinProjectDoc::ShippedTaxFileName() : m_app.m_strTaxFileName;
        const CString strProject = Path("names.PRJ");
        m_example.m_data.m_pDataBasic->astrFileName[0] = strBad;
        CFileDataClass file;
        ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, strProject, &m_example.m_data, &m_example.m_option));
        m_boxes.m_texts.clear();
        m_boxes.m_answers = {IDOK, IDNO};
        CTavrinProjectDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(strProject)) << c.pszFile;
        ASSERT_EQ(m_boxes.m_texts.size(), 2u) << c.pszFile; // the failure, then the calculation question
        EXPECT_EQ(m_boxes.m_texts[0], TaxTableFailed(strBad, c.pszReason, strUsed)) << c.pszFile << " " << c.pszDefault;
        EXPECT_DOUBLE_EQ(doc.m_objTaxClass.m_pTaxConsumption->m_dRate, c.bShipped ? 10.0 : 8.0) << c.pszFile;
        EXPECT_EQ(doc.GetDataBasic()->astrFileName[0], strBad);
        EXPECT_FALSE(doc.IsModified());
    }
}

// Tables named without their folder, by the profile (its default is
// "Data/標準税率.tax") or by the project, are read in the current folder, the
// program's: the message names them with it; the names stay as they were.
TEST_F(ProjectDocTest, TaxTablesNamedWithoutTheirFolderAreToldWithIt)
{
    CTaxClassObject table;
    ASSERT_TRUE(table.CreateData());
    CFileTaxClass tax;
    ASSERT_TRUE(tax.ReadTax(ShippedFile("標準税率.tax"), &table));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Data")));
    ASSERT_TRUE(tax.WriteTax(Path("Data/default.tax"), &table));
    WriteTaxWithNaN(Path("nan.tax"), table);
    const QString saved = QDir::currentPath();
    const auto restore = qScopeGuard([&saved] { QDir::setCurrent(saved); });
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));

    const struct {
        const char* pszProject; // the project's table
        const char* pszDefault; // the profile's
        const char* pszFailed;  // the project's table in the scratch folder
        const char* pszReason;
    } cases[] = {
        {"nan.tax", "Data/default.tax", "nan.tax", "ファイルの内容が正しくありません。"},
        {"Data/../nan.tax", "Data\\default.tax", "nan.tax", "ファイルの内容が正しくありません。"},
        {"missing.tax", "./Data/default.tax", "missing.tax", "ファイルが見つかりません。"},
    };
    const CString strProject = Path("names.PRJ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszProject);
        m_app.m_strTaxFileName = c.pszDefault;
        m_example.m_data.m_pDataBasic->astrFileName[0] = c.pszProject;
        CFileDataClass file;
        ASSERT_TRUE(
            file.WriteProject(CFileDataClass::kKindProject, strProject, &m_example.m_data, &m_example.m_option));
        m_boxes.m_texts.clear();
        m_boxes.m_answers = {IDOK, IDNO};
        CTavrinProjectDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(strProject));
        ASSERT_EQ(m_boxes.m_texts.size(), 2u); // the failure, then the calculation question
        EXPECT_EQ(m_boxes.m_texts[0], TaxTableFailed(Path(c.pszFailed), c.pszReason, Path("Data/default.tax")));
        EXPECT_EQ(doc.GetDataBasic()->astrFileName[0], CString(c.pszProject));
        EXPECT_EQ(m_app.m_strTaxFileName, CString(c.pszDefault));
    }
}

} // namespace

namespace {

// The question before a save over the project's file that another program changed.
CString ChangedOnDisk(const CString& strPath)
{
    return strPath + "\nこのファイルは、開いた後または保存した後に、ほかのプログラムやほかのユーザーによって"
                     "変更されています。上書き保存しますか？\n[はい] ほかで変更された内容は失われます。\n"
                     "[いいえ] 保存しません。";
}

timespec ModifiedTime(const std::string& strFile)
{
    struct stat st = {};
    ::stat(strFile.c_str(), &st);
    return st.st_mtim;
}

void SetModifiedTime(const std::string& strFile, timespec time)
{
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, strFile.c_str(), times, 0), 0);
}

// The file's bytes with the last one changed.
std::string Altered(const std::string& strFile)
{
    std::string bytes = ReadBytes(strFile);
    bytes.back() = char(bytes.back() ^ 1);
    return bytes;
}

// Ways another program changes the project's file.
const struct {
    const char* pszName;
    void (*change)(const std::string& strFile);
} kChanges[] = {
    {"written longer", [](const std::string& f) { WriteBytes(f, ReadBytes(f) + "more"); }},
    {"replaced by a file of the same size and time",
     [](const std::string& f) {
         WriteBytes(f + ".new", Altered(f));
         SetModifiedTime(f + ".new", ModifiedTime(f));
         std::filesystem::rename(f + ".new", f);
     }},
    {"rewritten in place, its time a nanosecond off",
     [](const std::string& f) {
         timespec time = ModifiedTime(f);
         time.tv_nsec = time.tv_nsec == 0 ? 1 : time.tv_nsec - 1;
         WriteBytes(f, Altered(f));
         SetModifiedTime(f, time);
     }},
};

// 上書き保存, and the save of the close question, ask before writing over a
// project file another program changed: no keeps that file and the project
// edited, yes writes, and the file is then the project's again.
TEST_F(ProjectDocTest, ProjectChangedOnDiskIsWrittenOverOnlyWhenTheUserSaysSo)
{
    const std::string strFile = CFile::SystemFileName(m_strPath);
    const QByteArray original = FileBytes(ToQString(m_strPath));
    for (const auto& change : kChanges) {
        for (const bool bClosing : {false, true}) {
            SCOPED_TRACE(std::string(change.pszName) + (bClosing ? ", closing" : ", saving"));
            WriteBytes(strFile, original.toStdString());
            ExampleDoc* doc = OpenExample(m_strPath);
            ASSERT_NE(doc, nullptr);
            doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
            change.change(strFile);
            const std::string theirs = ReadBytes(strFile);
            const auto save = [&](int nAnswer) {
                m_boxes.m_texts.clear();
                m_boxes.m_types.clear();
                m_boxes.m_answers = {nAnswer};
                if (bClosing) m_boxes.m_answers.push_front(IDYES); // to the close question
                const BOOL bSaved = bClosing ? doc->SaveModified() : doc->OnFileSave();
                EXPECT_EQ(m_boxes.m_texts.size(), bClosing ? 2u : 1u);
                if (m_boxes.m_texts.size() != (bClosing ? 2u : 1u)) return bSaved;
                EXPECT_EQ(m_boxes.m_texts.back(), ChangedOnDisk(m_strPath));
                EXPECT_EQ(m_boxes.m_types.back(), UINT(MB_YESNO | MB_ICONEXCLAMATION));
                return bSaved;
            };
            EXPECT_FALSE(save(IDNO));
            EXPECT_TRUE(ReadBytes(strFile) == theirs); // not written over
            EXPECT_TRUE(doc->IsModified());

            EXPECT_TRUE(save(IDYES));
            EXPECT_FALSE(ReadBytes(strFile) == theirs); // written over
            EXPECT_FALSE(doc->IsModified());
            CProjectInMemory reread;
            CFileDataClass file;
            EXPECT_TRUE(file.ReadProject(m_strPath, &reread.m_data, &reread.m_option));

            doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
            m_boxes.m_texts.clear();
            EXPECT_TRUE(doc->OnFileSave());
            EXPECT_TRUE(m_boxes.m_texts.empty());
            delete doc;
        }
    }
}

// Only the project's own file changed elsewhere asks: a file as the project
// left it, or removed meanwhile, is saved at once; after Save As the new file
// is the one looked at.
TEST_F(ProjectDocTest, SaveAsksOnlyWhenTheProjectsOwnFileChangedElsewhere)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    m_boxes.m_texts.clear();
    doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(m_boxes.m_texts.empty());

    ASSERT_TRUE(QFile::remove(ToQString(m_strPath)));
    doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_TRUE(QFile::exists(ToQString(m_strPath)));

    const CString strCopy = Path("copy.PRJ");
    m_strDialogPath = strCopy;
    ASSERT_TRUE(doc->OnFileSaveAs());
    WriteBytes(CFile::SystemFileName(m_strPath), "changed elsewhere");
    doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(m_boxes.m_texts.empty());

    WriteBytes(CFile::SystemFileName(strCopy), "changed elsewhere");
    doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
    m_boxes.m_answers = {IDNO};
    EXPECT_FALSE(doc->OnFileSave());
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{ChangedOnDisk(strCopy)});
    EXPECT_EQ(ReadBytes(CFile::SystemFileName(strCopy)), "changed elsewhere");
    EXPECT_EQ(ReadBytes(CFile::SystemFileName(m_strPath)), "changed elsewhere");
}

} // namespace
