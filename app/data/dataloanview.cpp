/*
 * Builds the funding form from static control tables and binds its fields to a working copy of the
 * document's supply record, with the own-fund timing combo bound to the other-manage option record
 * instead. ShowRecord loads the always-bound fields, the land-purchase and shortage-loan fields,
 * and the loan list, and shows or hides the conditional controls. Each loan changes only through
 * CLoanDetailDlg, which edits the working copy; a confirmed dialog marks that loan. CheckData
 * validates the field sets that apply and writes the combo's choice to the option record.
 * StoreRest writes the conditional fields and the confirmed loans, keeping the capital-payment
 * year and any locked amount.
 */
#include "app/data/dataloanview.h"

#include <algorithm>
#include <vector>

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optiondialogs.h"
#include "option/optionmanage.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using R = CDataSupplyClass;

// The unnamed label and unit IDs used in the tables (20051, 20054, 20056, 20057) are hidden and
// shown together with these edits by ShowRecord and ShowShortLoan.
constexpr UINT IDC_OWN_FUND = 10030;
constexpr UINT IDC_LAND_OWN_FUND = 10031;
constexpr UINT IDC_SUBSIDY = 1283;
constexpr UINT IDC_OWN_FUND_TIME = 1285;
constexpr UINT IDC_SHORT_USE = 1301;
constexpr UINT IDC_SHORT_RATE = 10034;
constexpr UINT IDC_SHORT_FEE = 1300;
constexpr UINT IDC_AUTO_USE = 1282;
constexpr UINT IDC_AUTO_DETAIL = 1037;
constexpr UINT IDC_ADVANCE_RATE = 1286;
constexpr UINT IDS_LAND_PURCHASE_LOAN = 3500;
constexpr UINT IDS_CAPITAL_PAY = 3101;

// The four arrays share one index, and index i is loan i of m_aLoan. OnControlNotify finds a loan
// from the position of its detail button in kDetailIDs, so the order of the arrays must match.
constexpr int kListLoans = 8;
constexpr UINT kNameIDs[kListLoans] = {10040, 10042, 10045, 10047, 10049, 10051, 10053, 10055};
constexpr UINT kAmountIDs[kListLoans] = {10043, 10044, 10046, 10048, 10050, 10052, 10054, 10056};
constexpr UINT kDetailIDs[kListLoans] = {1020, 1023, 1025, 1027, 1029, 1031, 1033, 1035};
const char* const kLoanLabels[kListLoans] = {"借入金１：", "借入金２：", "借入金３：", "借入金４：",
                                             "借入金５：", "借入金６：", "借入金７：", "借入金８："};

// This part ends by opening the "借入金" group, which Controls fills with the loan rows.
// kLowerControls starts with the GroupEnd that closes it, so both halves are needed.
const CFormControl kUpperControls[] = {
    {0, K::Title, 0, 0, 2, "◆建設資金の調達方法について入力します。"},
    {0, K::Group, 1, 0, 1, "自己資金等"},
    {0, K::Label, 0, 0, 1, "自己資金："},
    {IDC_OWN_FUND, K::Number, 0, 1, 1, "", 14},
    {0, K::Unit, 0, 2, 1, "千円"},
    {20051, K::Label, 1, 0, 1, "土地購入用自己資金："},
    {IDC_LAND_OWN_FUND, K::Number, 1, 1, 1, "", 14},
    {20054, K::Unit, 1, 2, 1, "千円"},
    {0, K::Label, 2, 0, 1, "補助金等："},
    {IDC_SUBSIDY, K::Number, 2, 1, 1, "", 14},
    {0, K::Unit, 2, 2, 1, "千円"},
    {0, K::Label, 3, 0, 1, "自己資金の利用時期："},
    {IDC_OWN_FUND_TIME, K::Combo, 3, 1, 2, "着工時から\n竣工時", 14},
    {0, K::GroupEnd},
    {0, K::Group, 1, 1, 1, "資金ショート時借入金"},
    {IDC_SHORT_USE, K::Check, 0, 1, 2, "利用"},
    {20056, K::Label, 1, 0, 1, "借入金 金利："},
    {IDC_SHORT_RATE, K::Number, 1, 1, 1, "", 8},
    {20057, K::Unit, 1, 2, 1, "％"},
    {IDC_SHORT_FEE, K::Check, 2, 1, 2, "抵当権設定登記料"},
    {0, K::GroupEnd},
    {0, K::Group, 2, 0, 2, "借入金"},
};

const CFormControl kLowerControls[] = {
    {0, K::GroupEnd},
    {0, K::Group, 3, 0, 1, "自動借入金"},
    {IDC_AUTO_USE, K::Check, 0, 0, 1, "利用"},
    {IDC_AUTO_DETAIL, K::Button, 0, 1, 1, "詳細"},
    {0, K::GroupEnd},
    {IDC_ADVANCE_RATE, K::Button, 3, 1, 1, "敷金・保証金の前受"},
};

// The two fixed parts and a row per listed loan: label, name, amount, unit, detail button.
std::vector<CFormControl> Controls()
{
    // Row i of the list group holds the label in column 0, the read-only name in column 1, the
    // amount in column 2, the unit in column 3 and the detail button in column 4.
    std::vector<CFormControl> controls(std::begin(kUpperControls), std::end(kUpperControls));
    for (int i = 0; i < kListLoans; ++i) {
        controls.push_back({0, K::Label, i, 0, 1, kLoanLabels[i]});
        controls.push_back({kNameIDs[i], K::Edit, i, 1, 1, "", 30});
        controls.push_back({kAmountIDs[i], K::ReadOnly, i, 2, 1, "", 14});
        controls.push_back({0, K::Unit, i, 3, 1, "千円"});
        controls.push_back({kDetailIDs[i], K::Button, i, 4, 1, "詳細"});
    }
    controls.insert(controls.end(), std::begin(kLowerControls), std::end(kLowerControls));
    return controls;
}

// The entries are picked by the tick state, so an unticked box stores the other entry, 1.
const int kChargedValues[] = {1, 0}; // ticked: charged (0)
const int kUsedValues[] = {1, 0};    // ticked: used (0)

// No fund or subsidy is negative.
const CFormField<R> kFields[] = {
    {{.nID = IDC_OWN_FUND, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Path<&R::m_objFund, &tagDATAFUND::dOwnFund>},
    {{.nID = IDC_SUBSIDY, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Path<&R::m_objFund, &tagDATAFUND::dSubsidy>},
    {{.nID = IDC_SHORT_USE, .kind = F::Check}, Path<&R::m_objShortLoan, &tagDATASHORTLOAN::nUse>},
    {{.nID = IDC_AUTO_USE, .kind = F::Check, .values = kUsedValues}, Member<&R::m_nAutoLoan>},
};
// Only while loan 6 is the land-purchase loan.
const CFormField<R> kLandFields[] = {
    {{.nID = IDC_LAND_OWN_FUND, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount},
     Path<&R::m_objFund, &tagDATAFUND::dLandOwnFund>},
};
// Only while the shortage loan is used: otherwise rate and fee keep their values.
const CFormField<R> kShortLoanFields[] = {
    {{.nID = IDC_SHORT_RATE, .kind = F::Number}, Path<&R::m_objShortLoan, &tagDATASHORTLOAN::dRate>},
    {{.nID = IDC_SHORT_FEE, .kind = F::Check, .values = kChargedValues},
     Path<&R::m_objShortLoan, &tagDATASHORTLOAN::nMortgageFee>},
};

// kForm holds every control and the always-bound fields. The land and shortage-loan forms use the
// same controls and are checked and stored only while their condition holds.
const CRecordForm<R> kForm(Controls(), kFields);
const CFormFields<R> kLandForm(kLandFields);
const CFormFields<R> kShortLoanForm(kShortLoanFields);

// What a store of a loan compares: its repayment periods and terms.
using LN = CDataLoanClass;
using RP = tagDATAREPAY;
// These are the members that StoreLoans compares to decide whether a loan changed. Rows given
// kRepayCount compare every repayment period, not only the first.
const CFormRow<LN> kLoanRows[] = {
    {Path<&LN::m_aRepay, kRow, &RP::nStartYear>, LN::kRepayCount},
    {Path<&LN::m_aRepay, kRow, &RP::nEndYear>, LN::kRepayCount},
    {Path<&LN::m_aRepay, kRow, &RP::dRate>, LN::kRepayCount},
    {Member<&LN::dAmount>},
    {Member<&LN::nMortgageFee>},
    {Member<&LN::nRepayMethod>},
    {Member<&LN::nSpecialFromYear>},
    {Member<&LN::nSpecialToYear>},
    {Member<&LN::dSpecialAmount>},
    {Member<&LN::nSpecialSource>},
    {Member<&LN::m_strBankName>},
    {Member<&LN::m_nCapitalPayYear>},
};
const CRecordForm<LN> kLoan(kLoanRows);

// For index 6 the capital-payment label gets the number 1 (6 − 5), and for index 7 it gets 2.
BOOL IsCapitalLoan(int nIndex)
{
    return nIndex == 6 || nIndex == 7;
}

} // namespace

// The base view loads and stores kForm against the record returned by GetDataSupply.
CDataLoanView::CDataLoanView() : CRecordFormView(kForm, &CTavrinProjectDoc::GetDataSupply, 240)
{
    // The list only shows the loans; each row changes through its button.
    const QString hint = ToQString("「詳細」で入力します。");
    for (int i = 0; i < kListLoans; ++i) {
        // The name controls are Edit controls in the table but are made read-only here, so the
        // name can change only through the detail dialog.
        SetReadOnly(kNameIDs[i], TRUE);
        for (const UINT nID : {kNameIDs[i], kAmountIDs[i]}) GetDlgItem(nID)->setToolTip(hint);
    }
}

void CDataLoanView::OnInitialUpdate()
{
    CRecordFormView::OnInitialUpdate();
    // Focus goes to the first edit after the base has loaded the form.
    GotoDlgCtrl(IDC_OWN_FUND);
}

void CDataLoanView::ShowRecord()
{
    CTavrinProjectDoc* doc = GetDocument();
    // Confirmations are cleared before each reload, so dialog edits to a record that was shown
    // earlier are never carried to the document by StoreLoans.
    m_abLoanConfirmed.fill(FALSE);
    CRecordFormView::ShowRecord();
    // Both conditional forms are loaded even when their controls are hidden, so the controls hold
    // the record's values once they are shown.
    kLandForm.Load(this, m_record);
    kShortLoanForm.Load(this, m_record);
    // Without an option record the combo keeps whatever selection it already had.
    if (const COptionOtherManageClass* option = doc->GetOptionOtherManage())
        SetCurSel(IDC_OWN_FUND_TIME, option->m_nOwnFundTime);
    const BOOL bLand = m_record.m_nLandPurchaseLoan == 1;
    for (const UINT nID : {20051u, IDC_LAND_OWN_FUND, 20054u}) ShowDlgItem(nID, bLand);
    ShowShortLoan();
    FillLoanList();
}

void CDataLoanView::ShowShortLoan()
{
    // The visibility follows the live checkbox, not the record, so ticking it shows the rate and
    // fee at once.
    const BOOL bUse = IsDlgButtonChecked(IDC_SHORT_USE);
    for (const UINT nID : {IDC_SHORT_RATE, 20056u, 20057u, IDC_SHORT_FEE}) ShowDlgItem(nID, bUse);
}

void CDataLoanView::FillLoanList()
{
    for (int i = 0; i < kListLoans; ++i) {
        const CDataLoanClass& loan = m_record.m_aLoan[i];
        CString strName = loan.m_strBankName;
        // The land-purchase slot shows the land-purchase text while the flag is 1. A capital loan
        // with a payment year shows the capital-payment text plus a full-width number, for example
        // the text followed by "２" for index 7. Every other loan shows its bank name.
        if (i == CDataSupplyClass::kLandPurchaseLoan && m_record.m_nLandPurchaseLoan == 1) {
            strName = LoadText(IDS_LAND_PURCHASE_LOAN);
        } else if (IsCapitalLoan(i) && loan.m_nCapitalPayYear > 0) {
            strName = LoadText(IDS_CAPITAL_PAY);
            strName.TrimRight();
            strName += NumberToFullWidth(i - 5);
        }
        SetDlgItemText(kNameIDs[i], strName);
        SetDlgItemText(kAmountIDs[i], FormatNumber(-1, loan.dAmount, TRUE));
    }
}

void CDataLoanView::OpenLoanDetail(int nIndex)
{
    // The live checkbox decides this, so an automatic loan that is ticked but not yet stored can
    // still be opened.
    if (nIndex == CDataSupplyClass::kAutoLoan && !IsDlgButtonChecked(IDC_AUTO_USE)) {
        MessageBoxWithCaption("自動借入金の利用にチェックを入れて下さい", "注意", MB_ICONEXCLAMATION);
        return;
    }
    // The dialog edits the view's working copy. Only a result other than cancel marks the loan,
    // and only marked loans reach the document.
    m_objLoanDetailDlg.m_pSupply = &m_record;
    m_objLoanDetailDlg.m_nLoanIndex = nIndex;
    if (m_objLoanDetailDlg.DoModal() == IDCANCEL) return;
    m_abLoanConfirmed[size_t(nIndex)] = TRUE;
    FillLoanList();
}

BOOL CDataLoanView::CheckData(int)
{
    // The checks run in this order: the main fields, the land field only while the land-purchase
    // flag is 1, and the rate and fee only while the shortage loan is ticked. The first failure
    // stops the check.
    if (!Form().Check(this)) return FALSE;
    if (m_record.m_nLandPurchaseLoan == 1 && !kLandForm.Check(this)) return FALSE;
    if (IsDlgButtonChecked(IDC_SHORT_USE) && !kShortLoanForm.Check(this)) return FALSE;
    CTavrinProjectDoc* doc = GetDocument();
    COptionOtherManageClass* option = doc ? doc->GetOptionOtherManage() : nullptr;
    // The option record is written during the check, not during the store. No selection (nSel <
    // 0), a missing option or an unchanged value leaves the option and its edited flag untouched.
    if (const int nSel = GetCurSel(IDC_OWN_FUND_TIME); option && nSel >= 0 && option->m_nOwnFundTime != nSel) {
        option->m_nOwnFundTime = nSel;
        doc->SetOptionEdited(CTavrinProjectDoc::kOtherManageOption);
    }
    return TRUE;
}

// Loans confirmed in the dialog. The capital-expenditure year is the
// construction-cost form's, and so is the amount while it finances one; the
// land-purchase loan's amount is derived by the document.
BOOL CDataLoanView::StoreLoans(CDataSupplyClass& supply) const
{
    BOOL bChanged = FALSE;
    for (int i = 0; i < CDataSupplyClass::kLoanCount; ++i) {
        if (!m_abLoanConfirmed[size_t(i)]) continue;
        CDataLoanClass& loan = supply.m_aLoan[i];
        const CDataLoanClass& edited = m_record.m_aLoan[i];
        // The amount is kept from the document when the dialog reports it locked, or when the
        // edited copy gives a capital loan a payment year of at least 1.
        const BOOL bLocked = CLoanDetailDlg::IsAmountLocked(supply, i) ||
                             (IsCapitalLoan(i) && edited.m_nCapitalPayYear >= 1);
        // The snapshot is taken before the document's loan is overwritten, so the year, the amount
        // and the comparison can use the earlier values.
        CDataLoanClass before;
        CopyLoanData(before, loan);
        CopyLoanData(loan, edited);
        loan.m_nCapitalPayYear = before.m_nCapitalPayYear;
        if (bLocked) loan.dAmount = before.dAmount;
        // Only the members listed in kLoanRows count as a change.
        bChanged |= !kLoan.Same(before, loan);
    }
    return bChanged;
}

// The land-purchase and shortage loans' fields while they are in use, and
// the loans confirmed in the dialog.
BOOL CDataLoanView::StoreRest(CDataSupplyClass& supply)
{
    BOOL bChanged = FALSE;
    // The conditions test the record being written, not the view's checkboxes.
    if (supply.m_nLandPurchaseLoan == 1) bChanged |= kLandForm.Store(this, supply);
    if (supply.m_objShortLoan.nUse == 1) bChanged |= kShortLoanForm.Store(this, supply);
    // The bitwise | makes StoreLoans run even when a field has already changed.
    return bChanged | StoreLoans(supply);
}

void CDataLoanView::OnControlNotify(UINT nID, UINT nCode)
{
    // The field forms are tried in turn until one handles the notification. Button clicks are then
    // dispatched whatever the forms did.
    if (!Form().Notify(this, nID, nCode) && !kLandForm.Notify(this, nID, nCode))
        kShortLoanForm.Notify(this, nID, nCode);
    if (nCode != BN_CLICKED) return;
    if (nID == IDC_SHORT_USE) {
        ShowShortLoan();
    } else if (nID == IDC_ADVANCE_RATE) {
        RunAdvanceRateDialog(GetDocument(), this);
    } else if (nID == IDC_AUTO_DETAIL) {
        OpenLoanDetail(CDataSupplyClass::kAutoLoan);
    } else if (const UINT* p = std::find(std::begin(kDetailIDs), std::end(kDetailIDs), nID); p != std::end(kDetailIDs)) {
        OpenLoanDetail(int(p - kDetailIDs));
    }
}
