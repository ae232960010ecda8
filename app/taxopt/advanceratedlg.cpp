/*
 * Runs a modal dialog that edits the advance-rate option record of a project document. The
 * constructor lays out the shared rate controls from AdvanceRateControls followed by OK, Cancel
 * and Help. OnInitDialog loads the record through AdvanceRateFields, and OnOK checks the fields
 * and stores them back, marking the option edited. RunAdvanceRateDialog builds and runs the
 * dialog.
 */
#include "app/taxopt/advanceratedlg.h"

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optionadvanceview.h"
#include "app/taxopt/optiondialogs.h"
#include "platform/qtstring.h"

namespace {

using K = FormControlKind;

constexpr UINT IDC_FIRST_DEPOSIT = 10009;

const CFormControl kButtons[] = {
    {IDOK, K::Button, 20, 1, 1, "OK"},
    {IDCANCEL, K::Button, 20, 2, 1, "ｷｬﾝｾﾙ"},
    {IDHELP, K::Button, 20, 3, 1, "ヘルプ"},
};

} // namespace

CAdvanceRateDlg::CAdvanceRateDlg(CTavrinProjectDoc* pDoc, QWidget* pParent) : CFormDialog(pParent), m_pDocument(pDoc)
{
    const std::span<const CFormControl> rates = AdvanceRateControls();
    // The rate controls are copied into a vector so the buttons can be appended after them.
    std::vector<CFormControl> controls(rates.begin(), rates.end());
    controls.insert(controls.end(), std::begin(kButtons), std::end(kButtons));
    CreateControls(controls);
    setWindowTitle(ToQString("敷金・保証金の前受率（建設資金流用）"));
}

BOOL CAdvanceRateDlg::OnInitDialog()
{
    if (COptionAdvanceClass* record = m_pDocument->GetOptionAdvance()) {
        // Fields are loaded from a copy of the record; with no record they keep their initial
        // state, while the labels below are set either way.
        COptionAdvanceClass copy = *record;
        AdvanceRateFields().Load(this, copy);
    }
    SetAdvanceRateLabels(this, *m_pDocument);
    GotoDlgCtrl(IDC_FIRST_DEPOSIT);
    return TRUE;
}

void CAdvanceRateDlg::OnOK()
{
    const CFormFields<COptionAdvanceClass>& form = AdvanceRateFields();
    // On a failed check the dialog stays open with the field edits selected.
    if (!form.Check(this)) {
        SelectFieldEdits(this, form.Fields());
        return;
    }
    COptionAdvanceClass* record = m_pDocument->GetOptionAdvance();
    // The edited flag is set only when a record exists and Store returns true; the dialog closes
    // with IDOK in every case past the check.
    if (record && form.Store(this, *record)) m_pDocument->SetOptionEdited(CTavrinProjectDoc::kAdvanceOption);
    EndDialog(IDOK);
}

void CAdvanceRateDlg::OnHelp()
{
    ShowHelpTopic("tavrinapp.chm::/tavrinapp00000028.htm");
}

void CAdvanceRateDlg::OnControlNotify(UINT nID, UINT nCode)
{
    AdvanceRateFields().Notify(this, nID, nCode);
    CFormDialog::OnControlNotify(nID, nCode);
}

int RunAdvanceRateDialog(CTavrinProjectDoc* pDoc, QWidget* pParent)
{
    // Without a document no dialog is shown and IDCANCEL is returned.
    if (!pDoc) return IDCANCEL;
    CAdvanceRateDlg dlg(pDoc, pParent);
    return dlg.DoModal();
}
