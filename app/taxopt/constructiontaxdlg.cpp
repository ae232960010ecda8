/*
 * Builds and runs the modal dialog that sets, for each of 16 construction-cost rows, whether
 * consumption tax applies, how the tax part is booked and whether the rate at the start of
 * construction is used. It also sets how the construction-funds report shows the tax. The
 * constructor creates the control grid. OnInitDialog fills it from the document's
 * consumption-expense option record and basic data, then ShowRows hides the booking and rate boxes
 * of untaxed rows. OnControlNotify reruns ShowRows whenever a tax box is clicked. OnOK writes back
 * only the values that differ and marks the option or the basic data edited.
 */
#include "app/taxopt/constructiontaxdlg.h"

#include "app/common/formfields.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optiondialogs.h"
#include "app/taxopt/optionlabels.h"
#include "data/databasic.h"
#include "data/dataexpense.h"
#include "option/optionconsumption.h"
#include "platform/qtstring.h"

namespace {

using K = FormControlKind;

constexpr int kRows = 16;
constexpr int kNamedRows = 8;
constexpr int kBasicData = 0;
// Tax check boxes and booking combos interleave, so row 3 has tax box 1384 and booking box 1385. A
// tax id is therefore one at an even offset from 1378.
constexpr UINT IDC_TAX = 1378;     // + 2 * row
constexpr UINT IDC_MANAGE = 1379;  // + 2 * row
constexpr UINT IDC_START_RATE = 1473;
constexpr UINT IDC_REPORT_MODE = 1414;

const char* const kCaptions[kNamedRows] = {
    "工　事　費", "購入した土地代", "既存建物の取壊費", "設計監理費",
    "建設期間中　利息", "近隣対策費", "不動産手数料", "建設期間中　地代",
};

UINT TaxID(int k) { return IDC_TAX + 2 * k; }
UINT ManageID(int k) { return IDC_MANAGE + 2 * k; }

// Dialog row k is record row k, or k + 1 after the taxes row (8).
tagCONSUMPTIONEXPENSE& Item(COptionConsumptionExpenseClass& record, int k)
{
    // Row 7 maps to record item 7, row 8 to item 9 and row 15 to item 16, so record item 8 is
    // never touched here.
    return record.m_aItem[k < kNamedRows ? k : k + 1];
}

// The entry shown for a booking: "as the item" for 0 to 2, else 3 to 5 as entries 1 to 3.
int ManageIndex(int nManage)
{
    // Booking 4 gives entry 2, and 1 or 2 give entry 0.
    return nManage <= 2 ? 0 : nManage - 2;
}

std::vector<CFormControl> Controls()
{
    // Row 0 carries the three column heads; the dialog rows start at grid row 1.
    std::vector<CFormControl> controls = {
        {0, K::Unit, 0, 0, 1, "課税の有無"},
        {0, K::Unit, 0, 1, 1, "税額部分の経理処理方法"},
        {0, K::Unit, 0, 2, 1, "着工時税率を使う"},
    };
    for (int k = 0; k < kRows; ++k) {
        // Rows past the eighth get an empty caption here; OnInitDialog fills it with the
        // other-cost names.
        controls.push_back({TaxID(k), K::Check, 1 + k, 0, 1, k < kNamedRows ? kCaptions[k] : ""});
        controls.push_back({ManageID(k), K::Combo, 1 + k, 1, 1, "項目の経理処理に合わせる\n経　費\n創業償却費\n事業外支出", 26});
        controls.push_back({IDC_START_RATE + k, K::Check, 1 + k, 2, 1, ""});
    }
    // The report-mode line sits on grid row 17, just below the last cost row, and the buttons go
    // on row 18.
    const int nRow = 1 + kRows;
    controls.push_back({0, K::Label, nRow, 0, 1, "建設所要資金帳票の\n表示方法"});
    controls.push_back({IDC_REPORT_MODE, K::Combo, nRow, 1, 1,
                        "税込み金額\n税込み金額・税額を参考表示\n税抜き金額・税額を別枠表示", 30});
    controls.push_back({IDOK, K::Button, nRow + 1, 0, 1, "OK"});
    controls.push_back({IDCANCEL, K::Button, nRow + 1, 1, 1, "ｷｬﾝｾﾙ"});
    controls.push_back({IDHELP, K::Button, nRow + 1, 2, 1, "ヘルプ"});
    return controls;
}

} // namespace

CConstructionTaxDlg::CConstructionTaxDlg(CTavrinProjectDoc* pDoc, const CDataExpenseOtherClass& names,
                                         QWidget* pParent)
    : CFormDialog(pParent), m_pDocument(pDoc), m_names(names)
{
    CreateControls(Controls());
    setWindowTitle(ToQString("工事期間の消費税"));
}

BOOL CConstructionTaxDlg::OnInitDialog()
{
    // With j from 1 to 8 this captions rows 8 to 15. For example, j = 1 sets tax box 1394 to the
    // first other-cost name.
    for (int j = 1; j <= kRows - kNamedRows; ++j) SetDlgItemText(TaxID(kNamedRows - 1 + j), OtherCostLabel(m_names, j));
    if (COptionConsumptionExpenseClass* record = m_pDocument->GetOptionConsumptionExpense()) {
        for (int k = 0; k < kRows; ++k) {
            const tagCONSUMPTIONEXPENSE& item = Item(*record, k);
            CheckDlgButton(IDC_START_RATE + k, item.bStartRate);
            // A stored nTax of 0 means taxed, so the box is checked only for 0.
            CheckDlgButton(TaxID(k), item.nTax == 0);
            SetCurSel(ManageID(k), ManageIndex(item.nManage));
        }
    }
    // Without basic data the report-mode box is left with no selection.
    if (const CDataBasicClass* basic = m_pDocument->GetDataBasic()) SetCurSel(IDC_REPORT_MODE, basic->nFundReportMode);
    // Runs after the boxes are loaded so that the row visibility matches the stored taxation.
    ShowRows();
    return TRUE;
}

void CConstructionTaxDlg::ShowRows()
{
    for (int k = 0; k < kRows; ++k) {
        const BOOL bTaxed = IsDlgButtonChecked(TaxID(k));
        ShowDlgItem(ManageID(k), bTaxed);
        ShowDlgItem(IDC_START_RATE + k, bTaxed);
    }
}

void CConstructionTaxDlg::OnControlNotify(UINT nID, UINT nCode)
{
    // The parity test keeps booking combos such as 1385 out. The base handler always runs as well.
    if (nCode == BN_CLICKED && nID >= TaxID(0) && nID <= TaxID(kRows - 1) && (nID - IDC_TAX) % 2 == 0) ShowRows();
    CFormDialog::OnControlNotify(nID, nCode);
}

// A booking is written only when its box shows another entry than the one
// the stored value gives, so values the box cannot show are kept.
void CConstructionTaxDlg::OnOK()
{
    BOOL bOptionChanged = FALSE;
    if (COptionConsumptionExpenseClass* record = m_pDocument->GetOptionConsumptionExpense()) {
        for (int k = 0; k < kRows; ++k) {
            tagCONSUMPTIONEXPENSE& item = Item(*record, k);
            // The results are ORed together so that a change in any single row marks the option
            // edited.
            bOptionChanged |= AssignValue(item.nTax, IsDlgButtonChecked(TaxID(k)) ? 0 : 1);
            bOptionChanged |= AssignValue<int>(item.bStartRate, IsDlgButtonChecked(IDC_START_RATE + k));
            const int nSel = GetCurSel(ManageID(k));
            // A box with no selection (-1) leaves the value alone. Entry 0 stores 0, and entries 1
            // to 3 store 3 to 5; for example, entry 2 stores 4.
            if (nSel >= 0 && nSel != ManageIndex(item.nManage)) bOptionChanged |= AssignValue(item.nManage, nSel == 0 ? 0 : nSel + 2);
        }
    }
    // The option is flagged only when AssignValue reported a change.
    if (bOptionChanged) m_pDocument->SetOptionEdited(CTavrinProjectDoc::kConsumptionExpenseOption);
    CDataBasicClass* basic = m_pDocument->GetDataBasic();
    const int nMode = GetCurSel(IDC_REPORT_MODE);
    // The basic data is marked edited only when it exists, a mode is selected and the value
    // differs.
    if (basic && nMode >= 0 && AssignValue(basic->nFundReportMode, nMode)) m_pDocument->SetDataEdited(kBasicData);
    EndDialog(IDOK);
}

void CConstructionTaxDlg::OnHelp()
{
    ShowHelpTopic("tavrinapp.chm::/tavrinapp00000025.htm");
}

int RunConstructionTaxDialog(CTavrinProjectDoc* pDoc, const CDataExpenseOtherClass& names, QWidget* pParent)
{
    // Without a document no dialog is shown, and the call reports cancel.
    if (!pDoc) return IDCANCEL;
    CConstructionTaxDlg dlg(pDoc, names, pParent);
    return dlg.DoModal();
}
