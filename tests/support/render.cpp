/*
 * Builds the sheet fonts and pens as LOGFONT and LOGPEN records and renders drawing callbacks onto
 * white QImage pages through a CPainterDC in a given map mode. It also saves images to the
 * artifacts folder and counts dark or red pixels in them.
 */
#include "tests/support/render.h"

#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "platform/painterdc.h"

namespace {

LOGFONT MakeFont(int nPoints, const char* pszFace)
{
    LOGFONT lf;
    // Points to 0.01 mm: 11 pt gives 11*2540/72, about 388.06, which becomes 388, and 12 pt gives
    // 423.
    lf.lfHeight = MulDiv(nPoints, 2540, 72);
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    // Copies the face name, cut to fit LF_FACESIZE with its terminator.
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", pszFace);
    return lf;
}

} // namespace

LOGFONT SheetBodyFont() { return MakeFont(11, "ＭＳ 明朝"); }
LOGFONT SheetTitleFont() { return MakeFont(12, "ＭＳ ゴシック"); }

LOGPEN SheetLinePen()
{
    return LOGPEN{};
}

LOGPEN SheetFramePen()
{
    LOGPEN lp;
    // 30 in 0.01 mm is a 0.3 mm frame line.
    lp.lopnWidth.x = 30;
    return lp;
}

namespace {

// A white page of the given size at 150 dpi, drawn in the map mode with the window origin.
QImage Render(const std::function<void(CDC*)>& draw, double dWidthMm, double dHeightMm, int nMapMode, CPoint ptOrg)
{
    // About 5.906 pixels per mm, so A4 truncates to 1240 by 1753 pixels.
    const double dpmm = 150 / 25.4;
    QImage image(int(dWidthMm * dpmm), int(dHeightMm * dpmm), QImage::Format_RGB32);
    // 5905.5 rounds to 5906 dots per metre, so the saved PNG records 150 dpi.
    image.setDotsPerMeterX(int(dpmm * 1000 + 0.5));
    image.setDotsPerMeterY(int(dpmm * 1000 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(&painter);
    dc.SetMapMode(nMapMode);
    dc.SetWindowOrg(ptOrg);
    draw(&dc);
    return image;
}

} // namespace

QImage RenderSheet(const std::function<void(CDC*)>& draw, double dWidthMm, double dHeightMm)
{
    // In 0.01 mm units, this origin puts logical (0,0) 15 mm in from the page's top left corner.
    return Render(draw, dWidthMm, dHeightMm, MM_HIMETRIC, CPoint(-1500, 1500));
}

QImage RenderLometric(const std::function<void(CDC*)>& draw, double dWidthMm, double dHeightMm)
{
    // The same 15 mm margins, in 0.1 mm units.
    return Render(draw, dWidthMm, dHeightMm, MM_LOMETRIC, CPoint(-150, 150));
}

std::string ArtifactPath(const std::string& name)
{
    const char* dir = std::getenv("TAV_ARTIFACT_DIR");
    // Falls back to the folder the build compiled in as TAV_ARTIFACT_DIR.
    return std::string(dir ? dir : TAV_ARTIFACT_DIR) + "/" + name;
}

void SaveArtifact(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString(ArtifactPath(name + ".png")));
}

int CountInk(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

int CountRed(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100) ++n;
        }
    return n;
}

void UseSheetPrintSettings(void (*pfnFont)(LOGFONT*), void (*pfnTitleFont)(LOGFONT*), void (*pfnPen)(LOGPEN*),
                           void (*pfnFramePen)(LOGPEN*))
{
    // The setters get pointers to these locals, so they must copy what they keep before they
    // return.
    LOGFONT body = SheetBodyFont(), title = SheetTitleFont();
    LOGPEN pen = SheetLinePen(), frame = SheetFramePen();
    pfnFont(&body);
    pfnTitleFont(&title);
    pfnPen(&pen);
    pfnFramePen(&frame);
}
