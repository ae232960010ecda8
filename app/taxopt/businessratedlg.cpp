/*
 * Runs a modal dialog of 21 check boxes choosing which cost items the business ratio splits
 * between expense and non-business spending. Controls() lays out two note lines, the boxes in
 * columns of 11 and the buttons, and kForm binds all boxes to m_anApply of the business-rate
 * record. OnInitDialog relabels some boxes with the document's item names and loads the record,
 * and OnOK stores it and marks the option edited.
 */
#include "app/taxopt/businessratedlg.h"

#include "app/common/formfields.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optiondialogs.h"
#include "app/taxopt/optionlabels.h"
#include "option/optionbusiness.h"
#include "platform/qtstring.h"

namespace {

using K = FormControlKind;
using R = COptionBusinessRateClass;

constexpr UINT IDC_FIRST = 1298;
constexpr int kItems = 21;
constexpr int kRowsPerColumn = 11;

// Empty captions are filled in OnInitDialog with names from the document.
const char* const kCaptions[kItems] = {
    "公租公課", "管理費", "地  代", "修理費", "火災保険料", "", "", "", "", "", "",
    "保証金支払利息", "借入金支払利息", "減価償却－本体", "減価償却－附帯", "", "", "", "",
    "創業費", "工事中の経費",
};

// Ticked: the business ratio divides the item (0); not ticked: 1.
constexpr int kApplyValues[] = {1, 0};
// A single field spans kItems consecutive check boxes starting at IDC_FIRST.
const CFormField<R> kFields[] = {
    {{.nID = IDC_FIRST, .kind = FieldKind::Check, .values = kApplyValues}, Path<&R::m_anApply, kRow>, kItems},
};
const CFormFields<R> kForm(kFields);

std::vector<CFormControl> Controls()
{
    std::vector<CFormControl> controls = {
        {0, K::Unit, 0, 0, 3, "チェックされている項目は事業割合に応じて金額を「経費」と「事業外支出」に按分します。"},
        {0, K::Unit, 1, 0, 3, "チェックされていないものは全額「経費」として計算します。"},
    };
    // Box i goes to row 2 + i % 11, column i / 11: box 13 lands in row 4 of column 1, so the first
    // column fills rows 2 to 12 and the second rows 2 to 11.
    for (int i = 0; i < kItems; ++i)
        controls.push_back({IDC_FIRST + i, K::Check, 2 + i % kRowsPerColumn, i / kRowsPerColumn, 1, kCaptions[i]});
    // Buttons sit in row 14, leaving row 13 empty below the longest column.
    controls.push_back({IDOK, K::Button, 3 + kRowsPerColumn, 0, 1, "OK"});
    controls.push_back({IDCANCEL, K::Button, 3 + kRowsPerColumn, 1, 1, "ｷｬﾝｾﾙ"});
    controls.push_back({IDHELP, K::Button, 3 + kRowsPerColumn, 2, 1, "ヘルプ"});
    return controls;
}

} // namespace

CBusinessRateDlg::CBusinessRateDlg(CTavrinProjectDoc* pDoc, QWidget* pParent) : CFormDialog(pParent), m_pDocument(pDoc)
{
    CreateControls(Controls());
    setWindowTitle(ToQString("事業割合の設定"));
}

BOOL CBusinessRateDlg::OnInitDialog()
{
    // Box indices: the four cost items relabel boxes 1 to 4, the six other expenses boxes 5 to 10,
    // and the four amortization items boxes 15 to 18, the blank captions in kCaptions.
    for (int n = 0; n < 4; ++n) SetDlgItemText(IDC_FIRST + 1 + n, CostItemLabel(*m_pDocument, n));
    for (int k = 1; k <= 6; ++k) SetDlgItemText(IDC_FIRST + 4 + k, OtherExpenseLabel(*m_pDocument, k));
    for (int k = 1; k <= 4; ++k) SetDlgItemText(IDC_FIRST + 14 + k, OtherAmortizeLabel(*m_pDocument, k));
    if (R* record = m_pDocument->GetOptionBusinessRate()) kForm.Load(this, *record);
    return TRUE;
}

void CBusinessRateDlg::OnOK()
{
    R* record = m_pDocument->GetOptionBusinessRate();
    // There is no check step; the edited flag is set only when Store returns true, and the dialog
    // closes with IDOK either way.
    if (record && kForm.Store(this, *record)) m_pDocument->SetOptionEdited(CTavrinProjectDoc::kBusinessRateOption);
    EndDialog(IDOK);
}

void CBusinessRateDlg::OnHelp()
{
    ShowHelpTopic("tavrinapp.chm::/tavrinapp00000020.htm");
}

int RunBusinessRateDialog(CTavrinProjectDoc* pDoc, QWidget* pParent)
{
    // Without a document no dialog is shown and IDCANCEL is returned.
    if (!pDoc) return IDCANCEL;
    CBusinessRateDlg dlg(pDoc, pParent);
    return dlg.DoModal();
}
