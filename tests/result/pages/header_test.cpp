// Page header and cover page of printed result reports.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/qtstring.h"
#include "result/pages/resultdraw.h"
#include "result/pages/resultheader.h"
#include "result/pages/resulttitle.h"
#include "tests/result/pages/resultpagetest.h"
#include "tests/result/pages/yeartabletest.h"
#include "tests/support/utf8.h"

namespace {

const CPoint kStart(-100, 150);
const COLORREF kDarkBlue = RGB(0, 0, 150);

// Texts held by CString compare against UTF-8 literals only after conversion from the code page.
std::string Utf8(const CString& str)
{
    return CP932ToUtf8(str);
}

// The record of the first text drawn as text.
const CDrawRecord* FindText(const CRecordDC& dc, const std::string& text)
{
    for (const CDrawRecord& r : dc.Records())
        if (r.kind == CDrawRecord::Text && r.text == text) return &r;
    return nullptr;
}

// Where a text starts on the page that starts at kStart.
CPoint TextStart(const CRecordDC& dc, const std::string& text)
{
    // A missing text yields (-1, -1), so comparisons fail with a message instead of dereferencing
    // null.
    const CDrawRecord* r = FindText(dc, text);
    if (!r) return CPoint(-1, -1);
    const CRect rc = OnPage(*r, r->rc, kStart);
    return CPoint(rc.left, rc.top);
}

} // namespace

// ---- Header

namespace {

CResultHeaderClass MakeHeader()
{
    CResultHeaderClass header("Office", "2026/12/10", "Project");
    header.SetTitle("Title");
    header.m_sizePage = CSize(3330, 4700);
    return header;
}

// Collects every line record, in drawing order, as a rectangle placed on the page that starts at
// kStart.
std::vector<CRect> LinesOnPage(const CRecordDC& dc)
{
    std::vector<CRect> lines;
    for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Line)) lines.push_back(OnPage(r, r.rc, kStart));
    return lines;
}

} // namespace

TEST(ResultHeader, FourCellsOfTheRowAndTheirTexts)
{
    SetTestPrintSettings();
    CResultHeaderClass header = MakeHeader();
    CLometricRecordDC dc;
    dc.SetWindowOrg(kStart);
    header.ReportDraw(&dc);

    // cx 3330, A 20: the date cell 480 wide, the others 950; the row L = 60 high.
    const std::vector<CRect> lines = LinesOnPage(dc);
    // There are three lines per cell (top, left, bottom) for four cells, plus one closing right
    // edge: 4 × 3 + 1 = 13.
    ASSERT_EQ(lines.size(), 13u);
    // The cell edges follow the comment above. For example, the third cell runs 1900..2850, and
    // the date cell 2850..3330 is 480 wide.
    const int anLeft[] = {0, 950, 1900, 2850}, anRight[] = {950, 1900, 2850, 3330};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[3 * i], CRect(anLeft[i], 0, anRight[i], 0)) << i;
        EXPECT_EQ(lines[3 * i + 1], CRect(anLeft[i], 0, anLeft[i], -60)) << i;
        EXPECT_EQ(lines[3 * i + 2], CRect(anLeft[i], -60, anRight[i], -60)) << i;
    }
    EXPECT_EQ(lines[12], CRect(3330, 0, 3330, -60));
    for (const CDrawRecord& r : dc.RecordsOf(CDrawRecord::Line)) {
        // All cell lines share a pen 2 wide in dark blue, while the texts below carry a zero-width
        // pen.
        EXPECT_EQ(r.pen.lopnWidth.x, 2);
        EXPECT_EQ(r.pen.lopnColor, kDarkBlue);
    }

    // Texts in (10, 0, 950, -60) of their cells; the date right-aligned in (0, 0, 470, -60).
    const struct {
        const char* pszText;
        int nLeft, nRight;
    } cells[] = {{"Project", 10, 950}, {"Title", -1, 1900}, {"Office", 1910, 2850}, {"2026/12/10", -1, 3320}};
    for (const auto& cell : cells) {
        const CDrawRecord* r = FindText(dc, cell.pszText);
        ASSERT_TRUE(r && r->clip) << cell.pszText;
        const CRect clip = OnPage(*r, *r->clip, kStart);
        // Centring and right alignment move the line box's left edge.
        if (cell.nLeft >= 0) { EXPECT_EQ(clip.left, cell.nLeft) << cell.pszText; }
        EXPECT_EQ(clip.right, cell.nRight) << cell.pszText;
        EXPECT_LE(clip.top, 0) << cell.pszText;
        EXPECT_GE(clip.bottom, -60) << cell.pszText;
        EXPECT_EQ(r->pen.lopnWidth.x, 0) << cell.pszText;
    }
    EXPECT_EQ(TextStart(dc, "Project").x, 10);
    // "Title": 5 x 20 wide, centred in 940: left 10 + (940 - 100) / 2 = 430 from the cell.
    EXPECT_EQ(TextStart(dc, "Title").x, 950 + 430);
    // The date is ten characters of 20 each. Its right end, start + 200, must lie within one
    // character width of the inset edge 3320.
    EXPECT_LT(TextStart(dc, "2026/12/10").x + 10 * 20, 3330 - 10 + 1);
    EXPECT_GT(TextStart(dc, "2026/12/10").x + 10 * 20, 3330 - 10 - 20);
}

TEST(ResultHeader, ALongTextIsClippedAtItsCell)
{
    SetTestPrintSettings();
    CResultHeaderClass header = MakeHeader();
    // Eighty characters are far wider than the 950-wide project cell, so the clip must stop at the
    // cell's right edge.
    header.SetProjectName(CString('X', 80));
    CLometricRecordDC dc;
    dc.SetWindowOrg(kStart);
    header.ReportDraw(&dc);
    const CDrawRecord* r = FindText(dc, std::string(80, 'X'));
    ASSERT_TRUE(r && r->clip);
    EXPECT_EQ(OnPage(*r, *r->clip, kStart).right, 950);
}

TEST(ResultHeader, CopiesAndInitData)
{
    // Both copy construction and assignment must carry the four texts and the page size. InitData
    // then empties every text and sets the size to zero.
    CResultHeaderClass header = MakeHeader();
    const CResultHeaderClass copy(header);
    CResultHeaderClass assigned;
    assigned = header;
    for (const CResultHeaderClass* p : std::vector<const CResultHeaderClass*>{&copy, &assigned}) {
        EXPECT_EQ(Utf8(p->GetOfficeName()), "Office");
        EXPECT_EQ(Utf8(p->GetTitle()), "Title");
        EXPECT_EQ(Utf8(p->GetDate()), "2026/12/10");
        EXPECT_EQ(Utf8(p->GetProjectName()), "Project");
        EXPECT_EQ(p->m_sizePage, CSize(3330, 4700));
    }
    header.InitData();
    EXPECT_TRUE(header.GetOfficeName().IsEmpty() && header.GetTitle().IsEmpty() && header.GetDate().IsEmpty() &&
                header.GetProjectName().IsEmpty());
    EXPECT_EQ(header.m_sizePage, CSize(0, 0));
}

// ---- Cover

namespace {

const int L = 60; // body font 40 high: 40 + 20
const int cx = 2670, cy = 1800;

CResultTitleClass MakeCover(CString strLogoFile = CString(), BOOL bLogo = FALSE)
{
    CString astrSub[5] = {"Sub-1", "Subtitle-2", "S3", "Sub4", "ABCD"};
    CResultTitleClass cover("OFFICE", "2026/12/10", "PROJECT", astrSub, strLogoFile, bLogo);
    cover.m_sizePage = CSize(cx, cy);
    return cover;
}

void DrawCover(CResultTitleClass& cover, CLometricRecordDC& dc)
{
    dc.SetWindowOrg(kStart);
    cover.ReportDraw(&dc);
}

// The texts drawn, without the blank that stands for an empty one.
std::vector<std::string> VisibleTexts(const CRecordDC& dc)
{
    std::vector<std::string> texts = dc.Texts();
    // Removing the blank lets the expected list hold only the texts a reader would see.
    std::erase(texts, U8(u8"　"));
    return texts;
}

// A logo file in a temporary folder of its own, named relative to the result
// library's folder as the cover takes it.
class LogoFile {
public:
    // m_folder is declared before m_path, so the temporary folder exists when the file path is
    // built from it. The name is stored relative to the library's module path, in the form the
    // cover expects.
    LogoFile()
        : m_path(m_folder.filePath(QStringLiteral("logo.bmp"))),
          m_strName(FromQFileName(QDir(ToQString(GetModulePath())).relativeFilePath(m_path)))
    {
    }

    void Write(const QByteArray& bytes)
    {
        QFile file(m_path);
        // A failed open ends Write and marks the test failed; nothing is written.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    const CString& Name() const { return m_strName; }

private:
    // QTemporaryDir deletes its folder when the LogoFile is destroyed, so each loop pass starts
    // without the previous file.
    QTemporaryDir m_folder;
    QString m_path;
    CString m_strName;
};

// A bitmap file of w x h pixels: a red frame around blue.
QByteArray Bitmap(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    for (int y = h / 8; y < h - h / 8; ++y)
        for (int x = w / 8; x < w - w / 8; ++x) image.setPixel(x, y, qRgb(0, 0, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Writes n little-endian at the given offset. In the BMP headers, offsets 18 and 22 hold the width
// and height.
void PutInt32(QByteArray& bytes, int nOffset, qint32 n)
{
    for (int i = 0; i < 4; ++i) bytes[nOffset + i] = char((n >> (8 * i)) & 0xff);
}

} // namespace

TEST(ResultTitle, TextsStandWhereTheCoverPlacesThem)
{
    SetTestPrintSettings();
    CResultTitleClass cover = MakeCover();
    CLometricRecordDC dc;
    DrawCover(cover, dc);

    // Body A = 20, title A = 24: h = bytes x A / 2, a centred text starts at cx / 2 - h.
    EXPECT_EQ(TextStart(dc, "ABCD"), CPoint(1335 - 40, -5 * L));
    EXPECT_EQ(TextStart(dc, "PROJECT"), CPoint(1335 - 84, -8 * L));
    // The font heights are twice the character widths: 48 for the title size of 24, and 40 for the
    // body size of 20.
    EXPECT_EQ(FindText(dc, "PROJECT")->font.lfHeight, 48);
    // The first four lines start together, centred by the longest (10 bytes).
    const char* const apszSub[] = {"Sub-1", "Subtitle-2", "S3", "Sub4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextStart(dc, apszSub[i]), CPoint(1335 - 100, -(10 + i) * L)) << i;
    EXPECT_EQ(FindText(dc, "Sub4")->font.lfHeight, 40);
    EXPECT_EQ(TextStart(dc, "2026/12/10"), CPoint(1335 - 100, -17 * L));
    // Every rectangle reaches the sheet's right edge.
    for (const char* psz : {"ABCD", "PROJECT", "Sub-1", "2026/12/10"})
        EXPECT_EQ(OnPage(*FindText(dc, psz), *FindText(dc, psz)->clip, kStart).right, cx) << psz;
    // The office name in the title font, its origin cy - 5L from the sheet's own origin.
    const CDrawRecord* office = FindText(dc, "OFFICE");
    ASSERT_NE(office, nullptr);
    // "OFFICE" is 6 × 24 / 2 = 72. Its origin is compared raw rather than through OnPage, so the x
    // side folds in kStart.
    EXPECT_EQ(office->origin, CPoint(kStart.x - (1335 - 72), cy - 5 * L));
    EXPECT_EQ(office->font.lfHeight, 48);
    // Without a logo file or flag, no image record appears.
    EXPECT_TRUE(dc.RecordsOf(CDrawRecord::Image).empty());
}

TEST(ResultTitle, EmptySubtitlesLeaveTheProjectDateAndOffice)
{
    SetTestPrintSettings();
    CString astrEmpty[5];
    CResultTitleClass cover("OFFICE", "2026/12/10", "PROJECT", astrEmpty, "", FALSE);
    cover.m_sizePage = CSize(cx, cy);
    CLometricRecordDC dc;
    DrawCover(cover, dc);
    // With all five subtitles empty, only the project, date and office remain, in that order.
    EXPECT_EQ(VisibleTexts(dc), (std::vector<std::string>{"PROJECT", "2026/12/10", "OFFICE"}));
}

TEST(ResultTitle, TheLogoFitsASixthOfTheSheetAboveFiveSixths)
{
    SetTestPrintSettings();
    const struct {
        int w, h;
        CSize drawn;
    } cases[] = {{400, 200, CSize(445, 222)}, {200, 400, CSize(222, 445)}, {300, 300, CSize(445, 445)}};
    for (const auto& test : cases) {
        LogoFile logo;
        logo.Write(Bitmap(test.w, test.h));
        CResultTitleClass cover = MakeCover(logo.Name(), TRUE);
        CLometricRecordDC dc;
        DrawCover(cover, dc);
        const std::vector<CDrawRecord> images = dc.RecordsOf(CDrawRecord::Image);
        ASSERT_EQ(images.size(), 1u) << test.w;
        EXPECT_EQ(images[0].rc, CRect(0, 0, test.drawn.cx, -test.drawn.cy)) << test.w;
        // The image is centred across the sheet, with its bottom at 5 × 1800 / 6 = 1500. For 400 ×
        // 200, x = -100 − (2670 − 445) / 2 = -1212 and y = 1500 − 222 = 1278.
        EXPECT_EQ(images[0].origin, CPoint(kStart.x - (cx - test.drawn.cx) / 2, 5 * cy / 6 - test.drawn.cy)) << test.w;
        // The record keeps the bitmap's own pixel size, not the drawn size.
        EXPECT_EQ(images[0].image, CSize(test.w, test.h)) << test.w;
    }
}

TEST(ResultTitle, ABadLogoFileDrawsNoLogoAndChangesNothingElse)
{
    SetTestPrintSettings();
    CResultTitleClass plain = MakeCover();
    CLometricRecordDC expected;
    // The cover drawn without a logo is the reference each bad case must reproduce exactly.
    DrawCover(plain, expected);

    const QByteArray good = Bitmap(40, 20);
    QByteArray notBitmap = good;
    notBitmap[0] = 'P';
    QByteArray huge = good;
    // Sets both width and height to 100000.
    PutInt32(huge, 18, 100000);
    PutInt32(huge, 22, 100000);
    QByteArray zeroHeight = good;
    PutInt32(zeroHeight, 22, 0);
    QByteArray lyingSize = good;
    PutInt32(lyingSize, 2, 0x7fffffff); // the file header's size
    PutInt32(lyingSize, 10, 0x7ffffff0); // and its pixel offset
    const struct {
        const char* pszCase;
        bool bWrite;
        QByteArray bytes;
    } cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"not a bitmap", true, notBitmap},
        {"headers only", true, good.left(54)},
        {"cut short", true, good.left(good.size() / 2)},
        {"huge dimensions", true, huge},
        {"zero height", true, zeroHeight},
        {"lying header", true, lyingSize},
    };
    for (const auto& test : cases) {
        LogoFile logo;
        if (test.bWrite) logo.Write(test.bytes);
        CResultTitleClass cover = MakeCover(logo.Name(), TRUE);
        CLometricRecordDC dc;
        DrawCover(cover, dc);
        // Each case must draw no image and keep the texts, the record count and the office
        // position of the plain cover.
        EXPECT_TRUE(dc.RecordsOf(CDrawRecord::Image).empty()) << test.pszCase;
        EXPECT_EQ(dc.Texts(), expected.Texts()) << test.pszCase;
        EXPECT_EQ(dc.Records().size(), expected.Records().size()) << test.pszCase;
        EXPECT_EQ(FindText(dc, "OFFICE")->origin, FindText(expected, "OFFICE")->origin) << test.pszCase;
    }
    // The logo flag off leaves even a good file alone.
    LogoFile logo;
    logo.Write(good);
    CResultTitleClass cover = MakeCover(logo.Name(), FALSE);
    CLometricRecordDC dc;
    DrawCover(cover, dc);
    EXPECT_TRUE(dc.RecordsOf(CDrawRecord::Image).empty());
}

TEST(ResultTitle, CopiesAndInitData)
{
    CResultTitleClass cover = MakeCover("logo.bmp", TRUE);
    CResultTitleClass assigned;
    assigned = cover;
    for (const CResultTitleClass* p : std::vector<const CResultTitleClass*>{&cover, &assigned}) {
        // Copies are taken both from the original and from the assigned object, so both copy paths
        // are checked against all fields.
        CResultTitleClass copy(*p);
        EXPECT_EQ(Utf8(copy.GetOfficeName()), "OFFICE");
        EXPECT_EQ(Utf8(copy.GetDate()), "2026/12/10");
        EXPECT_EQ(Utf8(copy.GetProjectName()), "PROJECT");
        EXPECT_EQ(Utf8(copy.GetSubTitle()[1]), "Subtitle-2");
        EXPECT_EQ(Utf8(copy.m_strLogoFile), "logo.bmp");
        EXPECT_TRUE(copy.m_bLogo);
    }
    cover.GetSubTitle()[2] = "changed";
    // InitData clears the office, date and project name. As the assertions show, it leaves the
    // subtitles, including the changed one, and the logo flag as they were.
    cover.InitData();
    EXPECT_TRUE(cover.GetOfficeName().IsEmpty() && cover.GetDate().IsEmpty() && cover.GetProjectName().IsEmpty());
    EXPECT_EQ(Utf8(cover.GetSubTitle()[2]), "changed");
    EXPECT_TRUE(cover.m_bLogo);
}

TEST(ResultTitle, PictureOfHeaderAndCoverWithALogo)
{
    // Draws the real header and cover with the result sheet's settings and saves them as images to
    // look at. The counts only prove that ink and the logo's red frame appear.
    UseResultSheetSettings();
    LogoFile logo;
    logo.Write(Bitmap(400, 200));
    CString astrSub[5] = {"賃貸マンション新築計画", "収支計画書", "", "", "ご提案"};
    CResultTitleClass cover("株式会社タブリン不動産", "2026年12月10日", "（仮称）タブリンハイツ新築工事", astrSub,
                            logo.Name(), TRUE);
    cover.m_sizePage = CSize(cx, cy);
    CResultHeaderClass header("株式会社タブリン不動産", "2026年12月10日", "（仮称）タブリンハイツ新築工事");
    header.SetTitle("収支計画書");
    header.m_sizePage = CSize(cx, cy);
    const QImage coverImage = RenderLometric([&](CDC* pDC) { cover.ReportDraw(pDC); }, cx / 10.0 + 30, cy / 10.0 + 30);
    const QImage headerImage = RenderLometric([&](CDC* pDC) { header.ReportDraw(pDC); }, cx / 10.0 + 30, 40);
    SaveArtifact(coverImage, "result_cover");
    SaveArtifact(headerImage, "result_header");
    EXPECT_GT(CountInk(coverImage), 2000);
    EXPECT_GT(CountRed(coverImage), 1000); // the logo's red frame
    EXPECT_GT(CountInk(headerImage), 500);
}
