// The frame and view bases of every form window of a project (data, tax-rate
// and option windows): store, cancel, previous and next, caption and help
// topic, all as the window table's row of the frame's command says.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/common/formkit.h"
#include "app/shell/commandids.h"
#include "platform/cmdtarget.h"

class CTavrinProjectDoc;
class CTavrinFormParentView;

// Posted to the rental-basics view: wParam = the rental category to show.
constexpr UINT WM_SELECT_RENTAL_CATEGORY = WM_USER + 9;

// What the form windows need of the main window; the main frame installs itself.
class CFormFrameHost {
public:
    virtual ~CFormFrameHost() = default;
    // A command posted to the main window; it arrives after the current event.
    virtual void OnMainCommand(UINT nID) = 0;
    // Shows a topic of the help file ("file.chm::/topic.htm").
    virtual void ShowHelp(const CString& strPath) = 0;
};
void SetFormFrameHost(CFormFrameHost* pHost);
// Queues command nID for the main window (dropped when no host is installed).
void PostMainCommand(UINT nID);

struct CWindowCommand;

class CTavrinFormParentFrame : public QWidget, public CCmdTarget {
public:
    // The frame of window nCommandID of the window table.
    explicit CTavrinFormParentFrame(CTavrinProjectDoc* pDoc, UINT nCommandID = 0);
    ~CTavrinFormParentFrame() override;

    // TRUE: the view's contents are validated and stored; the window's edited
    // flag is set when a stored value changed.
    virtual BOOL SaveData();
    // TRUE: the edits are thrown away and the view reloaded from the record;
    // a view that checks its input before it drops it keeps the window open
    // while the input is refused, and reloads nothing.
    virtual BOOL CancelData();
    // Before the project or the program closes: typed values the window has
    // not stored are offered for storing. TRUE: stored (after the window's
    // checks), dropped, or none; FALSE: the user cancelled or a check refused.
    BOOL AskToStoreInput();
    // TRUE: the window is stored and may be left for the previous or next
    // one; FALSE at the family's end.
    virtual BOOL PrevData() { return IsFirstOfFamily() ? FALSE : SaveData(); }
    virtual BOOL NextData() { return IsLastOfFamily() ? FALSE : SaveData(); }

    // The toolbar commands and the help topic, then the document's commands.
    BOOL OnCmdMsg(UINT nID, CCmdUI* pCmdUI) override;
    // Whether a toolbar command is enabled in this window.
    BOOL IsCommandEnabled(UINT nID) const;
    void OnDataSave();
    void OnDataCancel();
    void OnPrevPage();
    void OnNextPage();
    void OnHelpTopic();
    // "tavrinapp.chm::/tavrinapp000000NN.htm" of this window; empty when it has no topic.
    CString HelpTopicPath() const;
    // The caption from the window's row: its family's prefix (the project's
    // title for a data window) + "－" + the window's name.
    CString Caption() const;
    // Sets the caption on the frame and its MDI child once the current event is done.
    void PostCaptionUpdate();

    // The frame takes the view into its client area.
    void SetView(CTavrinFormParentView* pView);
    CTavrinFormParentView* GetActiveView() const { return m_pView; }
    CTavrinProjectDoc* GetActiveDocument() const { return m_pDocument; }
    // Brings the window to the front.
    void ActivateFrame();
    // Takes the window off the screen at once and deletes it later.
    void DestroyWindow();

    int m_nCommandID = 0;

protected:
    bool event(QEvent* pEvent) override;
    // Notes a key, click or wheel turn the user gives the window's controls,
    // and the control the focus went to last.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Closing the project's own window closes the whole project.
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // The window table's row of this frame, or null.
    const CWindowCommand* Row() const;
    // The family's ends: no previous window before the first, no next after the last.
    BOOL IsFirstOfFamily() const;
    BOOL IsLastOfFamily() const;
    // The basic-conditions window lives as long as its project: store and cancel keep it open.
    BOOL IsProjectFrame() const;
    void MarkEdited();
    // A store of a tax-rate window leaves the amounts that depend on records as they are.
    void UpdateDocument();
    void UpdateCaption();
    void LeaveFocusedField();
    // The user has given the controls input since they were filled or
    // stored, and a store would refuse it or would change the document; the
    // checks' messages are held back.
    BOOL HasUnstoredInput();
    void OnSubWindowActivate();

    CTavrinProjectDoc* m_pDocument;
    CTavrinFormParentView* m_pView = nullptr;
    // Input arrived since the view was filled, stored or cancelled.
    BOOL m_bUserInput = FALSE;
    // The control that had the focus last in this window.
    QPointer<QWidget> m_pLastField;
};

class CTavrinFormParentView : public CFormWidget {
public:
    explicit CTavrinFormParentView(UINT nIDTemplate = 411) : m_nIDTemplate(nIDTemplate) {}

    CTavrinProjectDoc* GetDocument() const;
    CTavrinFormParentFrame* GetParentFrame() const;
    // Fills the controls from the document once the frame holds the view.
    virtual void OnInitialUpdate() {}
    // Activation refreshes the frame's caption.
    virtual void OnActivateView(BOOL bActivate);
    // The frame's caption again once the current event is done.
    void PostUpdateTitle();
    // Queues a message for OnViewMessage (dropped when the view is gone).
    void PostViewMessage(UINT nMessage, WPARAM wParam);
    virtual LRESULT OnViewMessage(UINT, WPARAM) { return 0; }
    // Validates the input; nPage -1: every page, else that page only.
    virtual BOOL CheckData(int) { return TRUE; }
    // TRUE: cancel validates the input first, like a store.
    virtual BOOL ChecksBeforeCancel() const { return FALSE; }
    // Writes the screen into the document's records after CheckData; TRUE
    // when a stored value changed.
    virtual BOOL StoreData() { return FALSE; }
    // After a CheckData that passed: TRUE when a store would change one of
    // the document's records.
    virtual BOOL DiffersFromRecords() { return FALSE; }
    // Drops the screen's edits.
    virtual void CancelData() { ReloadData(); }
    // Every control and page from the document's records as they are now,
    // pages not made yet included; the screen's edits are dropped.
    virtual void ReloadData() {}
    // The project's tax-rate file was saved under another name: only what
    // shows that name is refreshed.
    virtual void ReloadTaxFileName() {}

    const UINT m_nIDTemplate;
};
