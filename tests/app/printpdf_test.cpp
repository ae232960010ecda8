// Real print jobs of the calculated sample: every print command to a PDF
// file (checked with pdfinfo and pdftotext), an aborted job, one job through
// a CUPS queue of its own, and the text output.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "app/shell/commandids.h"
#include "app/shell/pdflanguage.h"
#include "app/shell/printerdc.h"
#include "app/shell/resultprintdlg.h"
#include "printfixture.h"
#include "platform/savejournal.h"
#include "tests/support/tempfile.h"
#include "tests/support/utf8.h"
#include "waitfor.h"

namespace {

// The width in points of every line the PDF strokes, its transformation applied.
std::vector<double> StrokeWidths(const QString& path)
{
    static const QRegularExpression stroke(
        QStringLiteral("<stroke_path linewidth=\"([^\"]+)\"[^>]*transform=\"([^\"]+)\""));
    std::vector<double> widths;
    for (const QRegularExpressionMatch& m : stroke.globalMatch(RunTool(QStringLiteral("mutool"), {"trace", path}))) {
        const QStringList t = m.captured(2).split(QLatin1Char(' '));
        const double scale = t.size() == 6 ? std::sqrt(std::abs(t[0].toDouble() * t[3].toDouble() -
                                                                t[1].toDouble() * t[2].toDouble()))
                                           : 0;
        widths.push_back(m.captured(1).toDouble() * scale);
    }
    return widths;
}

// Runs of white space (of either width, line ends too) made one space, none at the ends.
std::string Words(const std::string& text)
{
    return QString::fromStdString(text).simplified().replace(QChar(0x3000), QLatin1Char(' ')).simplified().toStdString();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrintToPdf : public PrintFixture {
protected:
    void SetUp() override
    {
        if (!HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
        PrintFixture::SetUp();
        SetCurrentPrinterName(QString()); // a PDF file, whatever printers the machine has
    }
};

struct PdfCase {
    const char* pszName;
    void (*pfnCommand)(CTavrinProjectDoc&);
    int nPages;
    std::vector<std::pair<int, const char8_t*>> titles; // page, text on it
};

TEST_F(PrintToPdf, EveryPrintCommandOfTheSample)
{
    const PdfCase cases[] = {
        {"data.pdf", [](CTavrinProjectDoc& doc) { doc.OnPrintData(); }, 30,
         {{1, u8"基本条件・建物概要"}, {2, u8"工事費－工事費用と減価償却"}, {30, u8"プロジェクト以外の条件（２）"}}},
        {"tax.pdf", [](CTavrinProjectDoc& doc) { doc.OnPrintTax(); }, 6, {{1, u8"固定資産税・都市計画税"}, {6, u8"所得税・繰越欠損"}}},
        {"option.pdf", [](CTavrinProjectDoc& doc) { doc.OnPrintOption(); }, 5, {{1, u8"事業割合の設定"}, {5, u8"消費税売上区分"}}},
        {"result.pdf", [](CTavrinProjectDoc& doc) { doc.OnPrintResult(); }, 26,
         {{2, u8"前提条件-1"}, {9, u8"基本収支表（工事期間"}, {11, u8"基本収支表（２１年"}, {26, u8"税金一覧表（２１年"}}},
    };
    for (const PdfCase& c : cases) {
        const QString path = FilePath(c.pszName);
        QFile old(path); // a finished job replaces it
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        m_strDialogPath = FromQString(path);
        AnswerPrintDialog([](CPrintRangeDlg* dlg) { dlg->SelectRange(IDC_PRINT_ALL); });
        c.pfnCommand(*m_pDoc);
        ASSERT_TRUE(QFile::exists(path)) << c.pszName;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part"))) << c.pszName;
        EXPECT_EQ(PdfCrossReferenceFault(path), "") << c.pszName;
        EXPECT_EQ(PdfPages(path), c.nPages) << c.pszName;
        for (const auto& [nPage, pszText] : c.titles)
            EXPECT_NE(PdfPageText(path, nPage).find(U8(pszText)), std::string::npos) << c.pszName << " page " << nPage;
    }
    // The reports are landscape B4 (JIS), the sheets portrait A4.
    EXPECT_TRUE(RunTool("pdfinfo", {FilePath("result.pdf")}).contains(QLatin1String("1032 x 729")));
    EXPECT_TRUE(RunTool("pdfinfo", {FilePath("data.pdf")}).contains(QLatin1String("595 x 842")));
    ASSERT_FALSE(m_requests.empty());
    EXPECT_EQ(m_requests.back().strDefExt, CString("pdf"));
}

// The example's print-outs: lines no thinner than a hairline of 0.2 pt, the
// document's title, creator and language, and a structure that a checker passes.
TEST_F(PrintToPdf, LinesAndPropertiesOfEveryPrintCommand)
{
    if (!HasTool("mutool")) GTEST_SKIP() << "mutool (mupdf-tools) is not installed";
    const std::pair<const char8_t*, void (*)(CTavrinProjectDoc&)> jobs[] = {
        {u8"入力データ", [](CTavrinProjectDoc& doc) { doc.OnPrintData(); }},
        {u8"税率データ", [](CTavrinProjectDoc& doc) { doc.OnPrintTax(); }},
        {u8"オプション設定", [](CTavrinProjectDoc& doc) { doc.OnPrintOption(); }},
        {u8"帳票", [](CTavrinProjectDoc& doc) { doc.OnPrintResult(); }},
    };
    m_app.m_nColorFlag = 0; // graphs in black: dashed lines and hatched bars
    for (const auto& [pszName, pfnCommand] : jobs) {
        const QString path = FilePath("job.pdf");
        m_strDialogPath = FromQString(path);
        AnswerPrintDialog([](CPrintRangeDlg* dlg) { dlg->SelectRange(IDC_PRINT_ALL); });
        pfnCommand(*m_pDoc);
        const QString name = QString::fromUtf8(U8(pszName));
        EXPECT_EQ(PdfCrossReferenceFault(path), "") << name.toStdString();
        const std::vector<double> widths = StrokeWidths(path);
        ASSERT_GT(widths.size(), 100u) << name.toStdString();
        EXPECT_GE(*std::min_element(widths.begin(), widths.end()), 0.2) << name.toStdString();
        EXPECT_EQ(PdfInfoField(path, "Title"), name + QString::fromUtf8(U8(u8"－店舗付賃貸マンション")));
        EXPECT_EQ(PdfInfoField(path, "Creator"), QStringLiteral("Tavrin V8 08.01.07"));
        EXPECT_EQ(RunTool("mutool", {"show", path, "trailer/Root/Lang"}).trimmed(), QStringLiteral("(ja)"));
        if (HasTool("qpdf")) {
            EXPECT_FALSE(RunTool("qpdf", {"--check", path}).isEmpty()) << name.toStdString();
        }
    }
}

// Each text of an A4 yearly page is read whole from the PDF: its characters
// are not taken for words of their own.
TEST_F(PrintToPdf, TextsOfAnA4YearlyPageAreReadAsDrawn)
{
    m_app.m_nPaperSize = DMPAPER_A4;
    const auto print = [this] {
        AnswerPrintDialog([](CPrintRangeDlg* dlg) { SelectLines(dlg, {8}); });
        m_pDoc->OnPrintResult();
    };
    RecordJobs();
    print();
    ASSERT_EQ(m_log.pages.size(), 3u);
    SetPrinterDCFactory(nullptr);
    const QString path = FilePath("a4.pdf");
    m_strDialogPath = FromQString(path);
    print();
    EXPECT_EQ(PdfCrossReferenceFault(path), "");
    EXPECT_EQ(PdfInfoField(path, "Page size").left(9), QStringLiteral("842 x 595"));
    // The face draws the wave dash and the full-width tilde with one glyph.
    const std::string page = Words(QString::fromStdString(PdfPageText(path, 1)).replace(QChar(0x301C), QChar(0xFF5E)).toStdString());
    // A text's parts far apart (two full-width spaces and more) are read as blocks of their own.
    static const QRegularExpression apart(QStringLiteral("\u3000{2,}"));
    int nParts = 0;
    for (const std::string& text : m_log.pages[0].texts) {
        for (const QString& part : QString::fromStdString(text).split(apart)) {
            if (Words(part.toStdString()).empty()) continue;
            ++nParts;
            EXPECT_NE(page.find(Words(part.toStdString())), std::string::npos) << text;
        }
    }
    EXPECT_GT(nParts, 300);
    for (const char8_t* psz : {u8"基本収支表（工事期間～１０年）", u8"敷金・保証金・償却益"})
        EXPECT_NE(page.find(U8(psz)), std::string::npos) << U8(psz);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PdfLanguage, QtsPdfGetsItOnceAndStaysValid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two pages.pdf"));
    {
        QPdfWriter writer(path);
        writer.setTitle(QStringLiteral("title"));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("one"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("two"));
    }
    const QByteArray written = FileBytes(path);
    ASSERT_TRUE(AddPdfLanguage(path, "ja"));
    const QByteArray updated = FileBytes(path);
    EXPECT_TRUE(updated.startsWith(written)); // an update only adds
    EXPECT_TRUE(updated.mid(written.size()).contains("/Lang (ja)"));
    EXPECT_EQ(PdfCrossReferenceFault(updated), "");
    ASSERT_TRUE(AddPdfLanguage(path, "en"));
    EXPECT_EQ(FileBytes(path), updated); // a language is kept

    if (HasTool("mutool")) {
        EXPECT_EQ(RunTool("mutool", {"show", path, "trailer/Root/Lang"}).trimmed(), QStringLiteral("(ja)"));
    }
    if (HasTool("qpdf")) {
        EXPECT_TRUE(RunTool("qpdf", {"--check", path}).contains(QLatin1String("No syntax or stream encoding errors")));
    }
    if (HasPoppler()) {
        EXPECT_EQ(PdfPages(path), 2);
        EXPECT_EQ(PdfInfoField(path, "Title"), QStringLiteral("title"));
    }
}

// Files of another structure stay as they are, whatever numbers their tables
// hold; one that cannot be read is a failure.
TEST(PdfLanguage, OtherFilesStayAsTheyAre)
{
    QTemporaryDir dir;
    const QByteArray cases[] = {
        "not a PDF",
        // no cross-reference table
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\nstartxref\n999\n%%EOF\n",
        // a table without the catalog
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< /Root 1 0 R "
        ">>\nstartxref\n53\n%%EOF\n",
        // sections longer than the file: 20 times the count wraps to 4, onto a section naming the catalog,
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n5 922337203685477581\n    1 1\n0000000009 00000 n \n"
        "trailer\n<< /Root 1 0 R >>\nstartxref\n45\n%%EOF\n",
        // to minus 24, back onto the same section,
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n5 3689348814741910322  \n0000000009 00000 n \n"
        "trailer\n<< /Root 1 0 R >>\nstartxref\n45\n%%EOF\n",
        // and to 4 times the catalog's huge number, onto an entry naming it
        "%PDF-1.4\n922337203685477581 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 9000000000000000000\n    "
        "0000000009 00000 n \ntrailer\n<< /Root 922337203685477581 0 R >>\nstartxref\n62\n%%EOF\n",
        // a section ending past the largest number, naming the catalog by it
        "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n9223372036854775807 1\n0000000009 00000 n \n"
        "trailer\n<< /Root 9223372036854775807 0 R >>\nstartxref\n45\n%%EOF\n",
        // a generation wider than its entry's five digits
        "%PDF-1.4\n1 123456 obj\n<< /Type /Catalog >>\nendobj\nxref\n1 1\n0000000009 00000 n \n"
        "trailer\n<< /Root 1 123456 R >>\nstartxref\n50\n%%EOF\n",
    };
    for (const QByteArray& bytes : cases) {
        const QString path = dir.filePath(QStringLiteral("case.pdf"));
        WriteFile(path, bytes);
        EXPECT_TRUE(AddPdfLanguage(path, "ja")) << bytes.constData();
        EXPECT_EQ(FileBytes(path), bytes);
    }
    const QString missing = dir.filePath(QStringLiteral("missing.pdf"));
    EXPECT_FALSE(AddPdfLanguage(missing, "ja"));
    EXPECT_FALSE(QFile::exists(missing));
}

QByteArray XrefEntry(qsizetype nOffset)
{
    return QByteArray::number(nOffset).rightJustified(10, '0') + " 00000 n \n";
}

// The tests' reader of cross-reference tables on a small file and its
// language update: an entry that misses its object's start by a byte, in the
// update's table or the one before, and a chain of tables that loops, leaves
// the file or does not read are faults it names.
TEST(PdfLanguage, CrossReferenceFaultsOfAnUpdatedFile)
{
    QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                     "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    const qsizetype nPages = pdf.indexOf("2 0 obj"), nOldTable = pdf.size();
    pdf += "xref\n0 3\n0000000000 65535 f \n" + XrefEntry(9) + XrefEntry(nPages) +
           "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(nOldTable) + "\n%%EOF\n";
    const std::optional<QByteArray> update = PdfLanguageUpdate(pdf, "ja");
    ASSERT_TRUE(update.has_value());
    pdf += *update;
    const qsizetype nCatalog = pdf.lastIndexOf("1 0 obj"), nTable = pdf.lastIndexOf("\nxref\n") + 1;
    const QByteArray oldPrev = "/Prev " + QByteArray::number(nOldTable);
    const auto text = [](qsizetype n) { return std::to_string(n); };
    // The last "from" in the file becomes "to"; the fault names "fault".
    const struct {
        QByteArray from, to;
        std::string fault;
    } cases[] = {
        {"", "", ""},
        {XrefEntry(nCatalog), XrefEntry(nCatalog - 1), "object 1 0 gives offset " + text(nCatalog - 1)},
        {XrefEntry(nCatalog), XrefEntry(nCatalog + 1), "object 1 0 gives offset " + text(nCatalog + 1)},
        {XrefEntry(nPages), XrefEntry(9), "table at " + text(nOldTable) + ": the entry of object 2 0 gives offset 9"},
        {oldPrev, "/Prev " + QByteArray::number(nTable), "/Prev comes back to the table at " + text(nTable)},
        {oldPrev, "/Prev 999999", "a table at 999999, past the file's"},
        {oldPrev, "/Prev 99999999999999999999", "past the file's"},
        {oldPrev, "/Prev 9", "table at 9: no \"xref\" line"},
        {"0000000000 65535 f ", "0000000000 65535 x ",
         "table at " + text(nOldTable) + ": the entry of object 0 is no entry"},
        {"xref\n1 1\n", "xref\n1 99999\n", "the section of objects from 1 runs past the file's end"},
        {"trailer", "trailor", "table at " + text(nTable) + ": no section nor trailer"},
        {"startxref\n" + QByteArray::number(nTable), "startxref\n999999", "a table at 999999"},
        {"%%EOF", "%%EOD", "no \"startxref\" and \"%%EOF\" at the end"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = pdf;
        if (!c.from.isEmpty()) bytes.replace(bytes.lastIndexOf(c.from), c.from.size(), c.to);
        const std::string fault = PdfCrossReferenceFault(bytes);
        EXPECT_TRUE(c.fault.empty() ? fault.empty() : fault.find(c.fault) != std::string::npos)
            << c.to.constData() << " -> " << fault;
    }
}

// A file of three bytes "old" that an output is to replace.
bool WriteOldFile(const QString& path)
{
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write("old") == 3;
}

// Cancel in the printing dialog: no PDF, and the file of that name stays as it was.
TEST_F(PrintToPdf, AbortedJobLeavesNoPartialFile)
{
    const QString path = FilePath("old.pdf");
    ASSERT_TRUE(WriteOldFile(path));
    m_strDialogPath = FromQString(path);
    auto* cancel = new QTimer(&m_frame);
    QObject::connect(cancel, &QTimer::timeout, [this, cancel] {
        if (!m_app.m_pPrintingDlg) return;
        m_app.m_pPrintingDlg->reject();
        cancel->stop();
    });
    cancel->start(0);
    AnswerPrintDialog(nullptr);
    m_pDoc->OnPrintData();
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.pdf", "*.part"}, QDir::Files), QStringList{QStringLiteral("old.pdf")});
}

// A PDF named with a character outside code page 932 is refused as any
// save is: the message names it as given, and nothing is written.
TEST_F(PrintToPdf, ANameOutsideCodePage932IsRefusedAndNothingWritten)
{
    const QString folder = FilePath(U8(u8"caf\u00e9").c_str());
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/x.pdf");
    m_strDialogPath = FromQFileName(path);
    m_boxes.m_texts.clear();
    AnswerPrintDialog(nullptr);
    m_pDoc->OnPrintData();
    std::vector<std::string> texts;
    for (const CString& text : m_boxes.m_texts) texts.push_back(CP932ToUtf8(text));
    EXPECT_EQ(texts, std::vector<std::string>{U8(u8"ファイルに保存できませんでした。\n") + path.toStdString() +
                                              U8(u8"\nファイル名に使えない文字が含まれています。")});
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The part file of a job is noted while the job runs, so that a killed job's
// part goes at the next start; the note goes with the job.
TEST_F(PrintToPdf, JobNotesItsPartFileWhileItRuns)
{
    const QString journal = FilePath("saving");
    SetSaveJournalFolder(QFile::encodeName(journal).toStdString());
    const QString path = FilePath("noted.pdf");
    {
        CPrinterDC dc(CPrinterMode{}, QString(), path);
        ASSERT_GT(dc.StartDoc("noted"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        const QStringList notes = QDir(journal).entryList(QDir::Files);
        ASSERT_EQ(notes.size(), 1);
        EXPECT_EQ(FileBytes(journal + QLatin1Char('/') + notes[0]), QFile::encodeName(path + QStringLiteral(".part")));
        dc.EndPage();
        EXPECT_GT(dc.EndDoc(), 0);
    }
    EXPECT_TRUE(QDir(journal).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    SetSaveJournalFolder(std::string());
}

TEST_F(PrintToPdf, TextOutputEqualsTheLibrarysExportAndReplacesTheOldFile)
{
    m_pDoc->m_strOfficeName = "タブリン事務所";
    const QString path = FilePath("TAVRIN.TXT");
    ASSERT_TRUE(WriteOldFile(path));
    m_strDialogPath = FromQString(path);
    m_pDoc->OnTextFileOutput();
    EXPECT_TRUE(m_boxes.m_shown.empty());
    ASSERT_FALSE(m_requests.empty());
    EXPECT_TRUE(m_requests.back().strFileName.Right(16) == "/Data/TAVRIN.TXT");

    const QString golden = FilePath("library.txt");
    ASSERT_TRUE(m_pDoc->m_objCalc.SaveTextFile(FromQString(golden), m_pDoc->m_strOfficeName, m_pDoc->m_strPrintDate,
                                                m_app.m_anIntval[3]));
    const QByteArray written = FileBytes(path);
    EXPECT_GT(written.size(), 1000);
    EXPECT_TRUE(written == FileBytes(golden));
    const QList<QByteArray> lines = written.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].trimmed(), QByteArray(m_pDoc->m_strOfficeName));
    EXPECT_EQ(lines[1].trimmed(), QByteArray(m_pDoc->m_strPrintDate));
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.part"}, QDir::Files), QStringList());
}

TEST_F(PrintToPdf, TextOutputThatCannotBeWrittenSaysSo)
{
    m_strDialogPath = FromQString(FilePath("missing/TAVRIN.TXT"));
    m_pDoc->OnTextFileOutput();
    ASSERT_EQ(m_boxes.m_shown.size(), 1u);
    EXPECT_NE(m_boxes.m_shown[0].find(U8(u8"テキストファイルに出力できませんでした。")), std::string::npos);
    EXPECT_FALSE(QFile::exists(FilePath("missing/TAVRIN.TXT")));
}

// The export goes straight into the safe save: a write failing part way
// leaves the old file whole and no scratch file behind.
TEST_F(PrintToPdf, TextOutputFailingPartWayKeepsTheOldFile)
{
    const QString path = FilePath("TAVRIN.TXT");
    ASSERT_TRUE(WriteOldFile(path));
    m_strDialogPath = FromQString(path);
    CFile::InjectFault(5);
    m_pDoc->OnTextFileOutput();
    CFile::InjectFault(0);
    ASSERT_EQ(m_boxes.m_shown.size(), 1u);
    EXPECT_EQ(FileBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({"TAVRIN*", "*.part"}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("TAVRIN.TXT")});
}

// cups-pdf writes the jobs of a user into PDF in the home folder the user
// database names (not the test's private HOME), a job under its title.
QString CupsPdfFolder()
{
    const passwd* pUser = getpwuid(geteuid());
    return QString::fromLocal8Bit(pUser ? pUser->pw_dir : "/root") + QStringLiteral("/PDF");
}

// A CUPS scheduler of the test's own with a cups-pdf queue, everything of it
// in a folder of its own where the filters, run as another user, reach the
// queue's files; stopped at the end, when the backend has ended its jobs, and
// what the backend made for the queue outside that folder goes with it.
class CupsScheduler {
public:
    ~CupsScheduler()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        // The backend removes its spool files when its job ends.
        WaitFor([this] { return !HasJobs() || JobFailed(); });
        m_process.terminate();
        m_process.waitForFinished(5000);
        for (const QString& path : m_made) QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path);
    }

    // Empty when the queue is ready, else why it is not.
    QString Start()
    {
        if (geteuid() != 0) return QStringLiteral("the cups-pdf backend runs only under a scheduler started as root");
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty()) return QStringLiteral("cupsd is not installed");
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd");
        if (!QFile::exists(ppd)) return QStringLiteral("printer-driver-cups-pdf is not installed");
        WriteConfig();
        for (const QString& path : {CupsPdfFolder(), QStringLiteral("/var/spool/cups-pdf/SPOOL"), Log()})
            if (!QFileInfo::exists(path)) m_made.append(path);
        m_process.start(cupsd, {"-f", "-c", m_dir + "/cupsd.conf", "-s", m_dir + "/cups-files.conf"});
        if (!m_process.waitForStarted(kWaitCeilingMs)) return QStringLiteral("cupsd did not start");
        m_variables.Set("CUPS_SERVER", Socket().toLocal8Bit().toStdString());
        WaitFor([this] { return QFile::exists(Socket()) || m_process.state() == QProcess::NotRunning; });
        if (m_process.state() == QProcess::NotRunning)
            return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
        QProcess lpadmin;
        lpadmin.start(QStringLiteral("lpadmin"), {"-p", Queue(), "-E", "-v", "cups-pdf:/", "-P", ppd});
        if (!lpadmin.waitForFinished(kWaitCeilingMs) || lpadmin.exitCode() != 0)
            return QStringLiteral("lpadmin failed: ") + QString::fromLocal8Bit(lpadmin.readAllStandardError());
        return QString();
    }
    static QString Queue() { return QStringLiteral("TavrinPDF"); }
    // Whether a job of the queue ended with errors, as when a filter fails:
    // the scheduler keeps it, and nothing more comes of it.
    bool JobFailed() const
    {
        const std::optional<QByteArray> jobs = Lpstat({"-l", "-o"});
        return jobs && jobs->contains("job-completed-with-errors");
    }

private:
    QString Socket() const { return m_dir + QStringLiteral("/cups.sock"); }
    // The backend's log of the queue, in the log folder of its configuration.
    static QString Log() { return QStringLiteral("/var/log/cups/cups-pdf-") + Queue() + QStringLiteral("_log"); }
    bool HasJobs() const
    {
        const std::optional<QByteArray> jobs = Lpstat({"-o"});
        return !jobs || !jobs->trimmed().isEmpty();
    }
    // What lpstat with the options tells of the queue; none when it did not answer.
    static std::optional<QByteArray> Lpstat(QStringList options)
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), options << Queue());
        if (!lpstat.waitForFinished(kWaitCeilingMs)) return std::nullopt;
        return lpstat.readAllStandardOutput();
    }
    void WriteConfig() const
    {
        for (const char* sub : {"spool", "cache", "state", "log"}) QDir(m_dir).mkpath(QString::fromLatin1(sub));
        Write("cupsd.conf", "Listen " + Socket() + "\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n"
                            "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        QString files;
        for (const auto& [key, sub] : {std::pair{"ServerRoot", ""}, {"RequestRoot", "/spool"}, {"TempDir", "/spool"},
                                       {"CacheDir", "/cache"}, {"StateDir", "/state"}, {"ErrorLog", "/log/error_log"},
                                       {"AccessLog", "/log/access_log"}, {"PageLog", "/log/page_log"},
                                       {"Printcap", "/printcap"}})
            files += QString::fromLatin1(key) + QLatin1Char(' ') + m_dir + QString::fromLatin1(sub) + QLatin1Char('\n');
        Write("cups-files.conf", files);
    }
    void Write(const char* pszName, const QString& text) const
    {
        QFile file(m_dir + QLatin1Char('/') + QString::fromLatin1(pszName));
        if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
    }

    const CReachableFolder m_folder{0755};
    const QString m_dir = QString::fromStdString(m_folder.Path());
    QProcess m_process;
    KeptVariables m_variables;
    // What the backend makes outside m_folder (its output and spool folders
    // and the queue's log) and there was none of before the start.
    QStringList m_made;
};

using PrintThroughCups = PrintFixture;

TEST_F(PrintThroughCups, ResultReportsReachTheQueuesPdf)
{
    if (!HasPoppler()) GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    CupsScheduler cups;
    const QString why = cups.Start();
    if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    SetCurrentPrinterName(CupsScheduler::Queue());
    // The CUPS library keeps the first scheduler a process asked; ctest runs each test on its own.
    if (!QPrinterInfo::availablePrinterNames().contains(CupsScheduler::Queue()))
        GTEST_SKIP() << "this process asked another CUPS scheduler before; run the test on its own";
    // A title of this process's own: checkouts run side by side.
    const QString title = QStringLiteral("tavrin-test-%1").arg(QCoreApplication::applicationPid());
    m_pDoc->SetTitle(FromQString(title));
    AnswerPrintDialog([](CPrintRangeDlg* dlg) { SelectLines(dlg, {0, 8}); });
    m_pDoc->OnPrintResult();
    EXPECT_TRUE(m_requests.empty()); // a printer: no file asked for
    QString printed;
    WaitFor([&] {
        const QStringList names =
            QDir(CupsPdfFolder()).entryList({QStringLiteral("*") + title + QStringLiteral("*.pdf")}, QDir::Files);
        if (!names.isEmpty()) printed = CupsPdfFolder() + QLatin1Char('/') + names.first();
        return !names.isEmpty() || cups.JobFailed();
    });
    ASSERT_FALSE(printed.isEmpty()) << (cups.JobFailed() ? "the job failed in the queue" : "no PDF from the queue");
    // The backend may still be writing: the cover and three pages of the basic balance table.
    EXPECT_TRUE(WaitFor([&] { return PdfPages(printed) == 4; })) << PdfPages(printed);
    QFile::remove(printed);
}

} // namespace

