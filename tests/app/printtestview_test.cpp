// The test page on the calculated sample: its fixed page, the report the
// result object holds drawn as the report's own window draws it, and its
// print as one page, recorded and into a PDF file.
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>

#include "app/shell/commandids.h"
#include "app/shell/printtestview.h"
#include "app/shell/resultframe.h"
#include "app/shell/resultview.h"
#include "printfixture.h"
#include "result/pages/tavresult.h"
#include "tests/support/render.h"
#include "tests/support/utf8.h"

namespace {

class PrintTestPage : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // The printer as the user set it up for the reports.
        m_app.m_printerMode = CPrinterMode{DMORIENT_LANDSCAPE, DMPAPER_B4, 100, 1};
        m_frame.resize(1280, 900);
        m_frame.show();
        m_pPage = CPrintTestTemplate().CreateFrame(m_pDoc);
        m_frame.AddChildFrame(m_pPage)->showMaximized();
        Pump();
    }

    CPrintTestView* View() const { return m_pPage->GetActiveView(); }

    // Opens the report window of command nID and returns its view.
    CResultParentView* OpenReport(UINT nID)
    {
        m_pDoc->OnCmdMsg(nID, nullptr);
        Pump();
        auto* frame = dynamic_cast<CResultParentFrame*>(m_frame.MDIGetActive());
        return frame ? frame->GetActiveView() : nullptr;
    }

    // What one drawing of a view puts on a recording device context.
    template <class View>
    static std::vector<CDrawRecord> Drawing(View* pView)
    {
        CRecordDC dc;
        dc.SetMapMode(MM_LOMETRIC);
        pView->OnDraw(&dc);
        return dc.Records();
    }

    QPointer<CPrintTestFrame> m_pPage;
};

std::vector<std::string> TextsOf(const std::vector<CDrawRecord>& records)
{
    std::vector<std::string> texts;
    for (const CDrawRecord& r : records)
        if (r.kind == CDrawRecord::Text) texts.push_back(r.text);
    return texts;
}

// The page is a fixed sheet of 363 x 257 mm, scrolled over in screen pixels,
// and the window belongs to its project: it goes when the project closes.
TEST_F(PrintTestPage, FixedPageOfItsProject)
{
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetDocument(), m_pDoc);
    EXPECT_EQ(View()->GetTotalSize(), CSize(3630, 2570));
    QWidget* viewport = View()->viewport();
    EXPECT_EQ(View()->horizontalScrollBar()->maximum(),
              std::max(0, MulDiv(3630, viewport->logicalDpiX(), 254) - viewport->width()));
    EXPECT_EQ(View()->verticalScrollBar()->maximum(),
              std::max(0, MulDiv(2570, viewport->logicalDpiY(), 254) - viewport->height()));
    EXPECT_EQ(m_pPage->windowTitle(), ToQString(m_pDoc->GetTitle()));

    m_boxes.m_answers = {IDNO};
    m_pDoc->OnCmdMsg(ID_FILE_CLOSE, nullptr);
    EXPECT_TRUE(WaitFor([this] { return m_pPage.isNull(); }));
}

// The page draws whatever report the result object holds, as that report's
// window drew it last, and leaves the result object on that report.
TEST_F(PrintTestPage, DrawsTheReportTheResultObjectHolds)
{
    EXPECT_TRUE(Drawing(View()).empty()) << "no report drawn yet";
    for (UINT nID : {ID_RESULT_BASIC1, ID_RESULT_BASIC1 + 7, ID_RESULT_BASIC1 + 6, ID_RESULT_BASIC1 + 15}) {
        CResultParentView* report = OpenReport(nID);
        ASSERT_NE(report, nullptr) << nID;
        const std::vector<CDrawRecord> shown = Drawing(report);
        const std::vector<CDrawRecord> page = Drawing(View());
        EXPECT_GT(TextsOf(page).size(), 5u) << nID;
        EXPECT_EQ(TextsOf(page), TextsOf(shown)) << nID;
        EXPECT_EQ(page.size(), shown.size()) << nID;
        EXPECT_EQ(m_pDoc->m_pResultClass->GetItemFlag(), report->GetReport()) << nID;
    }
}

// The print command of the page's window prints the page through the view:
// one page, no print-settings dialog.
TEST_F(PrintTestPage, PrintCommandPrintsThePageAlone)
{
    const std::vector<std::string> texts = TextsOf(Drawing(OpenReport(ID_RESULT_BASIC1 + 7)));
    ActivateChildWindow(m_pPage);
    Pump();
    ASSERT_EQ(m_frame.MDIGetActive(), m_pPage.data());
    RecordJobs();
    QTimer guard; // the project's print-settings dialog would be a fault
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog opened";
            CloseModal(modal);
        }
    });
    guard.start(10);
    ASSERT_TRUE(m_frame.SendCommand(ID_FILE_PRINT));
    EXPECT_EQ(m_log.calls, (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "EndDoc"}));
    ASSERT_EQ(m_log.pages.size(), 1u);
    EXPECT_EQ(m_log.pages[0].texts, texts);

    m_pDoc->m_nCalcResult = 0; // results dropped: nothing to print
    CCmdUI ui;
    EXPECT_TRUE(m_pPage->OnCmdMsg(ID_FILE_PRINT, &ui));
    EXPECT_FALSE(ui.m_bEnabled);
    m_pDoc->m_nCalcResult = 1;
}

// Into a PDF file: one landscape B4 page with the report's texts; the page
// and the window are saved as pictures (build/artifacts).
TEST_F(PrintTestPage, PrintsOnePdfPageWithTheReport)
{
    if (!HasPoppler() || !HasTool("pdftoppm")) GTEST_SKIP() << "poppler-utils are not installed";
    OpenReport(ID_RESULT_BASIC1 + 7);
    ActivateChildWindow(m_pPage);
    Pump();
    SaveArtifact(m_pPage->grab().toImage(), "print_test_view");

    SetCurrentPrinterName(QString());
    const QString path = FilePath("test page.pdf");
    m_strDialogPath = FromQString(path);
    ASSERT_TRUE(View()->OnFilePrint(m_pDoc->GetTitle()));
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_EQ(PdfCrossReferenceFault(path), "");
    EXPECT_EQ(PdfInfoField(path, "Page size").left(10), QStringLiteral("1032 x 729"));
    const std::string text = PdfPageText(path, 1);
    for (const char8_t* psz : {u8"基本収支表", u8"敷金・保証金・償却益", u8"工事期間"})
        EXPECT_NE(text.find(U8(psz)), std::string::npos) << U8(psz);

    const QString png = FilePath("page");
    RunTool(QStringLiteral("pdftoppm"), {"-png", "-r", "60", "-singlefile", path, png});
    const QImage page(png + QStringLiteral(".png"));
    EXPECT_GT(CountInk(page), 2000);
    SaveArtifact(page, "print_test_page_pdf");
}

} // namespace
