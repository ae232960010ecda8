// The frame of the result windows: one per report of the result menu, with
// previous/next report, close and the report's help topic.
#pragma once

#include <QWidget>

#include "app/shell/commandids.h"
#include "platform/cmdtarget.h"
#include "platform/cstring.h"

class CTavrinProjectDoc;
class CResultParentView;
struct CWindowCommand;

class CResultParentFrame : public QWidget, public CCmdTarget {
public:
    CResultParentFrame(CTavrinProjectDoc* pDoc, UINT nCommandID);
    ~CResultParentFrame() override;

    // The frame takes the view into its client area.
    void SetView(CResultParentView* pView);
    CResultParentView* GetActiveView() const { return m_pView; }
    // The project, while it still holds this window.
    CTavrinProjectDoc* GetActiveDocument() const;

    // The view's commands and the document's, then the frame's own.
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
    void OnPrevReport();
    void OnNextReport();
    void OnCloseReport();
    void OnHelpTopic();
    // "tavrinapp.chm::/tavrinapp000000NN.htm" of this report.
    CString HelpTopicPath() const;

    const UINT m_nCommandID;

protected:
    bool event(QEvent* pEvent) override;

private:
    // The report before or after this one in menu order; null at the ends.
    const CWindowCommand* Neighbour(bool bPrev) const;
    // Opens the neighbouring report through the main window and closes this one.
    void MoveToReport(UINT nID);
    void OnSubWindowActivate();

    CResultParentView* m_pView = nullptr;
};
