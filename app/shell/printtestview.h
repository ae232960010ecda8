// The test page: a page of 363 x 257 mm that shows whatever report the
// project's result object holds now and prints it as one page through the
// view's own printing. No command opens it; the application keeps its
// window kind.
#pragma once

#include <QWidget>

#include "app/shell/scrollpageview.h"
#include "platform/cmdtarget.h"

class CTavrinProjectDoc;

class CPrintTestView : public CScrollPageView {
public:
    CPrintTestView();

    CTavrinProjectDoc* GetDocument() const;
    // The report the result object holds, as the project draws it.
    void OnDraw(CDC* pDC) override;
};

// The test page's window, one of its project's windows. The print command
// prints the page; every other command goes to the project.
class CPrintTestFrame : public QWidget, public CCmdTarget {
public:
    explicit CPrintTestFrame(CTavrinProjectDoc* pDoc);
    ~CPrintTestFrame() override;

    CPrintTestView* GetActiveView() const { return m_pView; }
    // The project, while it still holds this window.
    CTavrinProjectDoc* GetActiveDocument() const;
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;

private:
    CPrintTestView* m_pView;
};

// The window kind the application keeps for the test page.
class CPrintTestTemplate {
public:
    // A new test-page window of pDoc, captioned with its title; the caller shows it.
    CPrintTestFrame* CreateFrame(CTavrinProjectDoc* pDoc) const;
};
