// A view of one page laid out in 0.1 mm (MM_LOMETRIC): scrolled on screen
// over the page's size, drawn through OnDraw from the scrolled origin, and
// printed as one page on the program's printer.
#pragma once

#include <QAbstractScrollArea>

#include "platform/cdc.h"

class CScrollPageView : public QAbstractScrollArea {
public:
    CScrollPageView();

    // Draws the page from the logical origin of pDC.
    virtual void OnDraw(CDC* pDC) = 0;
    // A printed page (bPreview: of the print preview); the screen's drawing by default.
    virtual void OnPrint(CDC* pDC, BOOL) { OnDraw(pDC); }
    // Prints the page as one page of a job named strDocName on the program's
    // printer, from the top left of its printable area; FALSE when no printer
    // was chosen or the job failed.
    BOOL OnFilePrint(const CString& strDocName);

    // Scroll range of a page of sizeTotal (0.1 mm).
    void SetScrollSizes(CSize sizeTotal);
    CSize GetTotalSize() const { return m_sizeTotal; }
    // Repaints the view at once.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void UpdateScrollBars();

    CSize m_sizeTotal;
};
