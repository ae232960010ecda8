/*
 * Shows the construction-cost record and stores it back, with a tab of two pages that CPageSet
 * creates on demand. ShowRecord fills the input-method, cost and book-value boxes and seeds the
 * per-method columns of the depreciation amounts. It then refreshes every page made. CheckData
 * checks the pages, then the view's own fields, and stores both into the working copy, with the
 * amounts taken from the column of the method in use. StoreRest then pushes the capital
 * expenditures into their loans and the other items' names into two option records.
 */
#include "app/data/dataexpenseview.h"

#include <algorithm>

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "app/data/dataexpensepages.h"
#include "app/shell/tavrinprojectdoc.h"
#include "option/optionbusiness.h"
#include "option/optionmanage.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using R = CDataExpenseClass;
using C = tagDATAEXPENSEMONEY;
using B = tagDATACOMPRESSION;

constexpr UINT IDC_INPUT_METHOD = 10000;
constexpr UINT IDC_COST_KIND = 10001;
constexpr UINT IDC_COST = 10002;
constexpr UINT IDC_BOOK_VALUE = 10004;
constexpr UINT IDC_ACCOUNTING = 10005;
constexpr UINT IDC_PAYMENT = 10006;
constexpr UINT IDC_COMPRESSION = 1287;
constexpr UINT IDC_TSUBO_PRINT = 1457;
constexpr UINT IDC_TAB = 1166;
constexpr UINT IDS_FIRST_TAB = 3100;
// Must match the loan index in dataexpensepages.cpp: expenditure k uses loan 6 + k.
constexpr int kFirstCapitalLoan = 6;
// Items 2-5 are the other items. Their names are copied to the options' m_astrAmortizeName[0..3].
constexpr int kFirstOtherItem = 2;

// The view's own controls; the pages sit inside IDC_TAB. Ids 20022, 20024, 20026, 20027 and 20096
// are shown or hidden by ShowInputMethod.
const CFormControl kControls[] = {
    {20000, K::Unit, 0, 0, 3, "◆建設にかかる工事費と減価償却について入力します。"},
    {20097, K::Group, 1, 0, 1, "工事費"},
    {0, K::Label, 0, 0, 1, "工事費入力方法："},
    {IDC_INPUT_METHOD, K::Combo, 0, 1, 2, "金額入力\n割合入力", 12},
    {20022, K::Label, 1, 0, 1, "工事費："},
    {IDC_COST_KIND, K::Combo, 1, 1, 1, "総額：\n坪あたり：", 12},
    {IDC_COST, K::Number, 1, 2, 1, "", 14},
    {20024, K::Unit, 1, 2, 1, "千円"},
    {IDC_TSUBO_PRINT, K::Check, 2, 1, 2, "帳票への坪単価印刷"},
    {0, K::GroupEnd},
    {20096, K::Group, 1, 1, 1, "簿価について"},
    {IDC_COMPRESSION, K::Check, 0, 0, 2, "圧縮記帳する"},
    {20026, K::Label, 1, 0, 1, "圧縮簿価："},
    {IDC_BOOK_VALUE, K::Number, 1, 1, 1, "", 14},
    {20027, K::Unit, 1, 1, 1, "千円"},
    {0, K::GroupEnd},
    {1160, K::Group, 1, 2, 1, "経理処理と支払時期について"},
    {0, K::Label, 0, 0, 1, "経理処理方法："},
    {IDC_ACCOUNTING, K::Combo, 0, 1, 1, "建物簿価\n経　費\n創業償却費\n事業外支出", 14},
    {0, K::Label, 1, 0, 1, "支払時期："},
    {IDC_PAYMENT, K::Combo, 1, 1, 1, "着工時払\n中間時払\n竣工時払\n３期分割払\n各月均等", 14},
    {0, K::GroupEnd},
    {IDC_TAB, K::Tab, 2, 0, 3, "1\n2"},
};

using D = CDataDepreciationClass;
using P = tagDATACAPITALPAY;
// The record's accounting treatment is 1-4 (the box's index + 1).
const CFormField<R> kFields[] = {
    {{.nID = IDC_ACCOUNTING, .kind = F::Choice, .nOffset = 1}, Path<&R::m_objConstructionCost, &C::nAccounting>},
    {{.nID = IDC_PAYMENT, .kind = F::Choice}, Path<&R::m_objConstructionCost, &C::nPayment>},
    {{.nID = IDC_COMPRESSION, .kind = F::Check}, Path<&R::m_objCompression, &B::nCompression>},
    // Then the rest of what a store writes of the record.
    {{}, Path<&R::m_objConstructionCost, &C::nInputMethod>},
    {{}, Path<&R::m_objConstructionCost, &C::dAmount>},
    {{}, Path<&R::m_objCompression, &B::dBookValue>},
    {{}, Path<&R::m_aDepreciation, kRow, &D::dAmount>, R::kDepreciationCount},
    {{}, Path<&R::m_aDepreciation, kRow, &D::nLife>, R::kDepreciationCount},
    {{}, Path<&R::m_aDepreciation, kRow, &D::nMethod>, R::kDepreciationCount},
    {{}, Path<&R::m_aDepreciation, kRow, &D::nExtra>, R::kDepreciationCount},
    {{}, Path<&R::m_aDepreciation, kRow, &D::nRetireYear>, R::kDepreciationCount},
    {{}, Path<&R::m_aDepreciation, kRow, &D::m_strName>, R::kDepreciationCount},
    {{}, Path<&R::m_aCapitalPay, kRow, &P::nYear>, R::kCapitalPayCount},
    {{}, Path<&R::m_aCapitalPay, kRow, &P::dAmount>, R::kCapitalPayCount},
    {{}, Path<&R::m_aCapitalPay, kRow, &P::nSource>, R::kCapitalPayCount},
    {{}, Path<&R::m_aCapitalPay, kRow, &P::nItem>, R::kCapitalPayCount},
};
// CheckData stores this form with Form().Store.
const CRecordForm<R> kForm(kControls, kFields);

// Shown and checked only for ratio input, the book value only with a
// compression entry. The cost, a total or per tsubo, and the book value are
// amounts.
const CFormField<R> kCostFields[] = {
    {{.nID = IDC_COST, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Path<&R::m_objConstructionCost, &C::dAmount>},
};
// Validated and stored only when ratio input and the compression box are both on. Otherwise
// StoreConstructionCost keeps the hidden edit's number.
const CFormField<R> kBookFields[] = {
    {{.nID = IDC_BOOK_VALUE, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount},
     Path<&R::m_objCompression, &B::dBookValue>},
};
const CFormFields<R> kCostForm(kCostFields);
const CFormFields<R> kBookForm(kBookFields);

// The number a hidden edit holds, or dOld when its text is none.
double HiddenNumber(const CFormWidget* pForm, UINT nID, double dOld)
{
    // Commas are removed before parsing, so "1,200" reads as 1200. Text that does not parse keeps
    // dOld.
    CString str = pForm->GetDlgItemText(nID);
    DeleteComma(str);
    double dValue = 0;
    return ParseNumber(str, dValue) ? dValue : dOld;
}

} // namespace

CDataExpenseView::CDataExpenseView() : CRecordFormView(kForm, &CTavrinProjectDoc::GetDataExpense, 220)
{
    // The tab labels come from string resources IDS_FIRST_TAB + 0 and + 1, with trailing
    // whitespace trimmed.
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    for (int i = 0; i < kPages; ++i) {
        CString strLabel = LoadText(IDS_FIRST_TAB + UINT(i));
        strLabel.TrimRight();
        m_pTab->SetItemText(i, strLabel);
    }
    // Pages are built only when first needed, through a factory that hands each page this view.
    m_pPages = std::make_unique<CPageSet>(
        m_pTab, [this](int nPage, QWidget* pParent) { return CreateDataExpensePage(this, nPage, pParent); });
}

void CDataExpenseView::OnInitialUpdate()
{
    CRecordFormView::OnInitialUpdate();
    // The queued call runs once the event loop is back, after the base initial update. Only then
    // is the first page created and focus put on the input-method box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pPages->CreatePage();
            GotoDlgCtrl(IDC_INPUT_METHOD);
        },
        Qt::QueuedConnection);
}

BOOL CDataExpenseView::IsRatioInput() const
{
    return GetCurSel(IDC_INPUT_METHOD) == 1;
}

int CDataExpenseView::CostSlot() const
{
    // A box with no selection (-1) counts as the total slot 0.
    return std::clamp(GetCurSel(IDC_COST_KIND), 0, 1);
}

// A stored accounting treatment 0 is shown and kept as 1; the amounts of the
// depreciation items start as the column of the stored input method.
void CDataExpenseView::ShowRecord()
{
    CDataExpenseMoneyClass& cost = m_record.m_objConstructionCost;
    if (cost.nAccounting == 0) cost.nAccounting = 1;
    // Input method 0 is amount input. Any other value is ratio input, with 2 meaning total and 3
    // meaning per tsubo; for example, 3 selects box index 1.
    const int nMethod = cost.nInputMethod != 0 ? 1 : 0;
    SetCurSel(IDC_INPUT_METHOD, nMethod);
    SetCurSel(IDC_COST_KIND, nMethod ? cost.nInputMethod - 2 : 0);
    CRecordFormView::ShowRecord();
    kCostForm.Load(this, m_record);
    kBookForm.Load(this, m_record);
    // Only the slot of the stored cost kind is seeded, and the other slot starts at 0.
    m_adCost[0] = m_adCost[1] = 0;
    m_adCost[CostSlot()] = cost.dAmount;
    for (int i = 0; i < kItems; ++i) {
        m_aadAmount[i][0] = m_aadAmount[i][1] = 0;
        // Only the stored method's column holds the record's amounts. Switching method the first
        // time shows zeros.
        m_aadAmount[i][nMethod] = m_record.m_aDepreciation[i].dAmount;
    }
    // The print box is the inverse of bNoTsuboPricePrint: a stored 0 ticks it.
    CheckDlgButton(IDC_TSUBO_PRINT, GetDocument()->GetDataBasic()->bNoTsuboPricePrint == 0);
    ShowInputMethod();
    // The pages are refreshed last, after m_aadAmount is seeded, because the depreciation page
    // reads it in ShowMethod.
    m_pPages->SetPagesData();
}

void CDataExpenseView::ShowInputMethod()
{
    const BOOL bRatio = IsRatioInput();
    for (const UINT nID : {20022u, IDC_COST_KIND, IDC_COST, 20024u, IDC_COMPRESSION, 20096u}) ShowDlgItem(nID, bRatio);
    // The book value needs both ratio input and the compression box.
    const BOOL bBookValue = bRatio && IsDlgButtonChecked(IDC_COMPRESSION);
    for (const UINT nID : {20026u, IDC_BOOK_VALUE, 20027u}) ShowDlgItem(nID, bBookValue);
}

const CControlReaction<CDataExpenseView> CDataExpenseView::s_reactions[] = {
    {IDC_INPUT_METHOD, CBN_SELCHANGE, &CDataExpenseView::ChangeInputMethod},
    {IDC_COST_KIND, CBN_SELCHANGE, &CDataExpenseView::ShowCost},
    {IDC_COST, EN_KILLFOCUS, &CDataExpenseView::TakeCost},
    {IDC_COMPRESSION, BN_CLICKED, &CDataExpenseView::ShowInputMethod},
};

void CDataExpenseView::OnControlNotify(UINT nID, UINT nCode)
{
    // The base form is notified first, then the two conditional forms, then the reactions table.
    CRecordFormView::OnControlNotify(nID, nCode);
    kCostForm.Notify(this, nID, nCode);
    kBookForm.Notify(this, nID, nCode);
    React(this, s_reactions, nID, nCode);
}

// A page made earlier shows the new method's amounts at once, also while
// hidden, so that its check never stores the other column.
void CDataExpenseView::ChangeInputMethod()
{
    ShowInputMethod();
    // Page(0) is null or another page type until the depreciation page has been made. In that case
    // only the view changes.
    if (auto* page = dynamic_cast<CDataDepreciationPage*>(Page(0))) page->ShowMethod();
}

void CDataExpenseView::ShowCost()
{
    SetDlgItemText(IDC_COST, FormatNumber(-1, m_adCost[CostSlot()], TRUE));
}

void CDataExpenseView::TakeCost()
{
    m_adCost[CostSlot()] = CommaStrToDouble(GetDlgItemText(IDC_COST));
}

BOOL CDataExpenseView::CheckData(int)
{
    CTavrinProjectDoc* doc = GetDocument();
    // A failing page stops the check before any view field is stored.
    if (!doc || !m_pPages->CheckData(-1)) return FALSE;
    const BOOL bRatio = IsRatioInput();
    const BOOL bBookValue = bRatio && IsDlgButtonChecked(IDC_COMPRESSION);
    if ((bRatio && !kCostForm.Check(this)) || (bBookValue && !kBookForm.Check(this))) return FALSE;
    StoreConstructionCost();
    Form().Store(this, m_record);
    // This runs after Form().Store, so the items' amounts are set from the column of the method in
    // use.
    for (int i = 0; i < kItems; ++i) m_record.m_aDepreciation[i].dAmount = m_aadAmount[i][bRatio ? 1 : 0];
    // The basic data is edited on a copy and written back, and the sheet marked, only when the
    // flag actually changed.
    CDataBasicClass basic = *doc->GetDataBasic();
    if (AssignValue(basic.bNoTsuboPricePrint, IsDlgButtonChecked(IDC_TSUBO_PRINT) ? 0 : 1)) {
        doc->SetDataBasic(basic);
        doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
    }
    return TRUE;
}

// Ratio input: the method of the total / per-tsubo box (a stored method the
// box does not list is kept) and the cost typed; amount input keeps what the
// hidden edits hold. The book value is typed only with a compression entry.
void CDataExpenseView::StoreConstructionCost()
{
    tagDATAEXPENSEMONEY& cost = m_record.m_objConstructionCost;
    tagDATACOMPRESSION& compression = m_record.m_objCompression;
    if (!IsRatioInput()) {
        cost.nInputMethod = 0;
        cost.dAmount = HiddenNumber(this, IDC_COST, cost.dAmount);
    } else {
        // The index becomes method 2 or 3. With no selection, the stored method stays as it was.
        if (const int nSel = GetCurSel(IDC_COST_KIND); nSel >= 0) cost.nInputMethod = 2 + nSel;
        kCostForm.Store(this, m_record);
    }
    // IsRatioInput is read again here, and it matches the choice made above.
    if (IsRatioInput() && IsDlgButtonChecked(IDC_COMPRESSION))
        kBookForm.Store(this, m_record);
    else
        compression.dBookValue = HiddenNumber(this, IDC_BOOK_VALUE, compression.dBookValue);
}

// The loans of the capital expenditures and the names of the other items.
BOOL CDataExpenseView::StoreRest(CDataExpenseClass& record)
{
    CTavrinProjectDoc* doc = GetDocument();
    BOOL bLoans = FALSE;
    // Each expenditure's loan is relinked from the stored record, so a change of year, amount or
    // source takes effect on store.
    for (int k = 0; k < CDataExpenseClass::kCapitalPayCount; ++k)
        bLoans |= LinkCapitalLoan(record.m_aCapitalPay[k], doc->GetDataSupply()->m_aLoan[kFirstCapitalLoan + k]);
    if (bLoans) doc->SetDataEdited(CTavrinProjectDoc::kFundingSheet);
    for (int j = 0; j < kItems - kFirstOtherItem; ++j) {
        const CString& strName = record.m_aDepreciation[kFirstOtherItem + j].m_strName;
        // Each option record is marked edited only when its own copy of the name changed.
        if (AssignValue(doc->GetOptionBusinessRate()->m_astrAmortizeName[j], strName))
            doc->SetOptionEdited(CTavrinProjectDoc::kBusinessRateOption);
        if (AssignValue(doc->GetOptionOtherManage()->m_astrAmortizeName[j], strName))
            doc->SetOptionEdited(CTavrinProjectDoc::kOtherManageOption);
    }
    return FALSE;
}
