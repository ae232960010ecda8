/*
 * Implements the one-page view. The page's size, in 0.1 mm, is turned into device pixels at the
 * viewport's logical DPI to set the range and steps of both scroll bars. Each paint fills the
 * viewport white and hands OnDraw a painter DC in MM_LOMETRIC whose origin is shifted by the
 * scroll bars' values. Scrolling and resizing only repaint or recompute the ranges, so
 * SetScrollSizes must be called once the page's size is known. Printing opens a printer DC, runs
 * one page through OnPrint and aborts the job when a page step fails.
 */
#include "app/shell/scrollpageview.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "app/shell/printerdc.h"
#include "platform/painterdc.h"

namespace {

// Device pixels of n tenths of a millimetre at nDpi.
int ToPixels(int n, int nDpi)
{
    // 254 tenths of a millimetre make one inch, so a width of 2100 (210 mm) at 96 dpi gives 2100 *
    // 96 / 254 = 793.7, about 794 pixels.
    return MulDiv(n, nDpi, 254);
}

} // namespace

CScrollPageView::CScrollPageView()
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

BOOL CScrollPageView::OnFilePrint(const CString& strDocName)
{
    std::unique_ptr<CDC> pDC = CreatePrinterDC(strDocName);
    if (!pDC) return FALSE;
    pDC->SetDocTitle(strDocName);
    // StartDoc, StartPage and EndPage report failure as a value of zero or less; once the document
    // has started, a failed page step aborts the job instead of leaving it open.
    if (pDC->StartDoc(strDocName) <= 0) return FALSE;
    if (pDC->StartPage() <= 0) {
        pDC->AbortDoc();
        return FALSE;
    }
    // The printer gets the same 0.1 mm units as the screen, so OnPrint can draw with the
    // coordinates OnDraw uses.
    pDC->SetMapMode(MM_LOMETRIC);
    OnPrint(pDC.get(), FALSE);
    if (pDC->EndPage() <= 0) {
        pDC->AbortDoc();
        return FALSE;
    }
    return pDC->EndDoc() > 0;
}

void CScrollPageView::SetScrollSizes(CSize sizeTotal)
{
    // An unchanged size skips the recomputation and keeps the scroll positions as they are.
    if (sizeTotal == m_sizeTotal) return;
    m_sizeTotal = sizeTotal;
    UpdateScrollBars();
}

void CScrollPageView::UpdateScrollBars()
{
    const QSize page(ToPixels(m_sizeTotal.cx, viewport()->logicalDpiX()),
                     ToPixels(m_sizeTotal.cy, viewport()->logicalDpiY()));
    const QSize client = viewport()->size();
    // The range is how far the page exceeds the viewport, never below zero, so a page smaller than
    // the window does not scroll; a single step is a hundredth of the page, at least one pixel.
    // Example: a 794-pixel page in a 600-pixel viewport scrolls over 0..194 in steps of 7.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 100));
    verticalScrollBar()->setRange(0, std::max(0, page.height() - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 100));
}

void CScrollPageView::Refresh()
{
    viewport()->repaint();
}

void CScrollPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    CPainterDC dc(&painter);
    dc.SetMapMode(MM_LOMETRIC);
    // The negated scroll values move the logical origin up and left, so the part of the page at
    // the scroll position lands at the viewport's top left.
    dc.SetViewportOrg(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(&dc);
}

void CScrollPageView::scrollContentsBy(int, int)
{
    // paintEvent reads the scroll values again, so the whole viewport is redrawn instead of
    // shifting its pixels.
    viewport()->update();
}

void CScrollPageView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    // A new viewport size changes the range and page step of both bars.
    UpdateScrollBars();
}
