/*
 * Builds the five pages of the rental-basics window and the tab moves that leave them. Tab indices
 * 0–2 are schedule pages (occupancy, turnover, rent), 3 is the deposit and guarantee-money page
 * and 4 is the consumption-tax page. Each page's control table sets its layout, and its field
 * tables tie control IDs to record members for Load, Check, Store and Notify. SetPageData reads
 * the view's current category from `Current()`, `m_objAdvance` or `m_objConsumptionIncome` indexed
 * by `m_nCategory`, and CheckPage writes the same places back. `RentalPageEnd` and `LeavePage`
 * send Tab from a page's last control to the view's category box, and Shift+Tab from its first
 * control to the tab row.
 */
#include "app/data/datarentalpages.h"

#include <cstdlib>

#include "app/common/formfields.h"
#include "app/data/datarentalbasicview.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using B = CDataRentalBasicClass;
using NumberStyle::Count;
using NumberStyle::Plain;

// The rent page's check box. CheckPage stores it in `bCommonFeeFixed` as 1 when ticked and 0
// otherwise.
constexpr UINT IDC_COMMON_FEE_FIXED = 1287;

constexpr UINT IDC_DEPOSIT_AMORTIZE = 10032;
constexpr UINT IDC_DEPOSIT_CHANGE = 10033;
constexpr UINT IDC_DEPOSIT_ADVANCE = 1019;
constexpr UINT IDC_SECURITY_AMORTIZE = 10034;
constexpr UINT IDC_SECURITY_CHANGE = 10035;
constexpr UINT IDC_SECURITY_ADVANCE = 1020;
constexpr UINT IDC_REPAY_METHOD = 10038;
constexpr UINT IDC_GRACE_MONTHS = 10036;
constexpr UINT IDC_GRACE_RATE = 10037;
constexpr UINT IDC_REPAY_START = 10000;
constexpr UINT IDC_REPAY_END = 10001;
constexpr UINT IDC_REPAY_RATE = 10003;
// The index of "一括返済", the third entry of the repayment-method combo, counting from 0.
constexpr int kLumpSum = 2;

constexpr UINT IDC_FIRST_TAX = 1434;
// There are six consecutive check box IDs, from IDC_FIRST_TAX to IDC_FIRST_TAX + 5, one for each
// check box in kConsumptionControls.
constexpr int kTaxCount = 6;
constexpr int kTicked[] = {1, 0};  // unticked 1, ticked 0 (taxable)

const CFormControl kRentControls[] = {
    {IDC_COMMON_FEE_FIXED, K::Check, 0, 0, 6, "共益費は連動しない"},
};

// The labels and units that the repayment method hides or shows have their own IDs (2002x, 2003x,
// 20078, 20079). Controls with ID 0 stay visible whatever the method.
const CFormControl kDepositControls[] = {
    {20010, K::Group, 0, 0, 4, "敷　金"},
    {0, K::Label, 0, 0, 1, "償却率："},
    {IDC_DEPOSIT_AMORTIZE, K::Number, 0, 1, 1, "", 7},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::Label, 0, 2, 1, "変動："},
    {IDC_DEPOSIT_CHANGE, K::Combo, 0, 3, 1, "賃料の変動に合わせる\n変動しない", 18},
    {0, K::Label, 1, 0, 1, "前受率："},
    {IDC_DEPOSIT_ADVANCE, K::Number, 1, 1, 1, "", 7},
    {0, K::Unit, 1, 1, 1, "％"},
    {0, K::GroupEnd},
    {20011, K::Group, 1, 0, 4, "保証金"},
    {0, K::Label, 0, 0, 1, "償却率："},
    {IDC_SECURITY_AMORTIZE, K::Number, 0, 1, 1, "", 7},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::Label, 0, 2, 1, "変動："},
    {IDC_SECURITY_CHANGE, K::Combo, 0, 3, 1, "賃料の変動に合わせる\n変動しない", 18},
    {0, K::Label, 1, 0, 1, "前受率："},
    {IDC_SECURITY_ADVANCE, K::Number, 1, 1, 1, "", 7},
    {0, K::Unit, 1, 1, 1, "％"},
    {0, K::Label, 2, 0, 1, "返済方法："},
    {IDC_REPAY_METHOD, K::Combo, 2, 1, 1, "元利均等\n元金均等\n一括返済", 10},
    {20031, K::Label, 3, 0, 1, "据置期間："},
    {IDC_GRACE_MONTHS, K::Number, 3, 1, 1, "", 4},
    {20033, K::Unit, 3, 1, 1, "ヵ月"},
    {20032, K::Label, 3, 2, 1, "金利："},
    {IDC_GRACE_RATE, K::Number, 3, 3, 1, "", 7},
    {20034, K::Unit, 3, 3, 1, "％"},
    {20024, K::Label, 4, 0, 1, "返済期間："},
    {IDC_REPAY_START, K::ReadOnly, 4, 1, 1, "", 4},
    {20020, K::Unit, 4, 1, 1, "年目 ～ "},
    {IDC_REPAY_END, K::Number, 4, 1, 1, "", 4},
    {20021, K::Unit, 4, 1, 1, "年目まで"},
    {20023, K::Label, 4, 2, 1, "金利："},
    {IDC_REPAY_RATE, K::Number, 4, 3, 1, "", 7},
    {20078, K::Unit, 4, 3, 1, "％"},
    {20079, K::Unit, 5, 0, 4, "返済は退去時に一括で行います。"},
    {0, K::GroupEnd},
    {0, K::Unit, 2, 0, 4, "※償却率が ０％ の場合は預り金の全額返済を意味します。"},
    {0, K::Unit, 3, 0, 4, "※前受率は初年度入居予定者から先に預かるもので、工事資金に流用します。"},
};

// Hidden for a lump-sum repayment.
const UINT kRepayIDs[] = {20031, 20032, 20033, 20034, IDC_GRACE_MONTHS, IDC_GRACE_RATE, 20024, IDC_REPAY_START,
                          20020, IDC_REPAY_END,     20021, 20078, IDC_REPAY_RATE, 20023};

// Amortisation ratios, the change choices and the repayment method belong to the category record;
// the repayment method sits in its guarantee-money loan. The advance rates live in a separate
// per-category record, so they have their own table.
const CFormField<B> kDepositFields[] = {
    {{.nID = IDC_DEPOSIT_AMORTIZE, .kind = F::Number, .style = Plain}, Member<&B::dDepositAmortizeRatio>},
    {{.nID = IDC_DEPOSIT_CHANGE, .kind = F::Choice}, Member<&B::nDepositChange>},
    {{.nID = IDC_SECURITY_AMORTIZE, .kind = F::Number, .style = Plain}, Member<&B::dSecurityAmortizeRatio>},
    {{.nID = IDC_SECURITY_CHANGE, .kind = F::Choice}, Member<&B::nSecurityChange>},
    {{.nID = IDC_REPAY_METHOD, .kind = F::Choice}, Path<&B::m_objSecurityLoan, &tagDATALOAN::nRepayMethod>},
};
const CFormFields<B> kDepositForm(kDepositFields);

// Both advance rates must lie between 0 and 100. They are stored in the view's
// `m_objAdvance.m_aRate` entry for the current category.
const CFormField<tagADVANCERATE> kAdvanceFields[] = {
    {{.nID = IDC_DEPOSIT_ADVANCE, .kind = F::Number, .dMin = 0, .dMax = 100, .style = Plain},
     Member<&tagADVANCERATE::dDepositRate>},
    {{.nID = IDC_SECURITY_ADVANCE, .kind = F::Number, .dMin = 0, .dMax = 100, .style = Plain},
     Member<&tagADVANCERATE::dSecurityRate>},
};
const CFormFields<tagADVANCERATE> kAdvanceForm(kAdvanceFields);

// Repayment entry 0 is the grace period: its `nEndYear` holds the typed grace months and its
// `dRate` the grace rate. Entry 1 holds the repayment end year and rate. Entry 1's start year is
// not a field here, because it comes from the read-only control.
const CFormField<B> kRepayFields[] = {
    {{.nID = IDC_GRACE_MONTHS, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = Count},
     Path<&B::m_objSecurityLoan, &CDataLoanClass::m_aRepay, 0, &tagDATAREPAY::nEndYear>},
    {{.nID = IDC_GRACE_RATE, .kind = F::Number, .dMin = 0, .dMax = 100, .style = Plain},
     Path<&B::m_objSecurityLoan, &CDataLoanClass::m_aRepay, 0, &tagDATAREPAY::dRate>},
    {{.nID = IDC_REPAY_END, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = Count},
     Path<&B::m_objSecurityLoan, &CDataLoanClass::m_aRepay, 1, &tagDATAREPAY::nEndYear>},
    {{.nID = IDC_REPAY_RATE, .kind = F::Number, .dMin = 0, .dMax = 100, .style = Plain},
     Path<&B::m_objSecurityLoan, &CDataLoanClass::m_aRepay, 1, &tagDATAREPAY::dRate>},
};
const CFormFields<B> kRepayForm(kRepayFields);

// A note in row 0, then the six check boxes in pairs across rows 1–3.
const CFormControl kConsumptionControls[] = {
    {0, K::Unit, 0, 0, 2, "課税売上として売上消費税の処理を行うものにチェックを入れて下さい。"},
    {IDC_FIRST_TAX, K::Check, 1, 0, 1, "賃　料"},
    {IDC_FIRST_TAX + 1, K::Check, 1, 1, 1, "共益費"},
    {IDC_FIRST_TAX + 2, K::Check, 2, 0, 1, "礼　金"},
    {IDC_FIRST_TAX + 3, K::Check, 2, 1, 1, "敷金償却益"},
    {IDC_FIRST_TAX + 4, K::Check, 3, 0, 1, "保証金償却益"},
    {IDC_FIRST_TAX + 5, K::Check, 3, 1, 1, "更新料"},
};

// This single entry, with a count of kTaxCount, covers the six consecutive check box IDs against
// `m_anTax`. kTicked gives the value stored for an unticked or a ticked box.
const CFormField<COptionConsumptionRentalClass> kConsumptionFields[] = {
    {{.nID = IDC_FIRST_TAX, .kind = F::Check, .values = kTicked}, Path<&COptionConsumptionRentalClass::m_anTax, kRow>,
     kTaxCount},
};
const CFormFields<COptionConsumptionRentalClass> kConsumptionForm(kConsumptionFields);

// The three schedule pages in tab order.
struct CRatePageKind {
    // Index into the category's `m_aRate` schedules.
    int nSchedule;
    const char* pszCaption;
    // Extra controls handed to CDataRatePage; only the rent page has any.
    std::span<const CFormControl> controls;
    // Passed to CDataRatePage as its last argument: TRUE for occupancy and turnover, FALSE for
    // rent.
    BOOL bLevels;
};
// The order must match nPage 0–2, the first three entries of kFirstIDs, and kRentPage.
const CRatePageKind kRateKinds[] = {
    {CDataRentalBasicClass::kRateLive, "入居率の変動", {}, TRUE},
    {CDataRentalBasicClass::kRateTurnover, "入替率の変動", {}, TRUE},
    {CDataRentalBasicClass::kRateRent, "賃料の変動", kRentControls, FALSE},
};

// These page indices must match the order in CreateRentalPage: 0–2 are schedule pages, 3 the
// deposit page, 4 the tax page.
constexpr int kRentPage = 2;
constexpr int kDepositPage = 3;
constexpr int kTaxPage = 4;
// 1434 + 6 − 1 = 1439, the "更新料" check box.
constexpr UINT IDC_LAST_TAX = IDC_FIRST_TAX + kTaxCount - 1;
// The control of each page that Tab on the tab row reaches.
constexpr UINT kFirstIDs[] = {CDataRatePage::IDC_FIRST_YEAR, CDataRatePage::IDC_FIRST_YEAR,
                              CDataRatePage::IDC_FIRST_YEAR, IDC_DEPOSIT_AMORTIZE, IDC_FIRST_TAX};

// The moves that leave a page: Tab on its last control goes to the view's
// category box, Shift+Tab on its first control to the tab row.
LRESULT LeavePage(CDataRentalBasicView* pView, const CFormWidget* pPage, int nPage, QWidget* pFrom, BOOL bBack)
{
    // A forward Tab acts only on the page's last control, and a Shift+Tab only on its first. From
    // any other control this returns 0.
    if (pFrom != RentalPageEnd(pPage, nPage, !bBack)) return 0;
    // Moving back goes to the tab row; moving forward goes to the view's category box.
    return MoveTabFocus(bBack ? pView->TabCtrl()->TabBar() : pView->CategoryBox(), bBack);
}

// Plain decimal text for the read-only repayment start year.
CString YearText(int nYear)
{
    CString str;
    str.Format("%d", nYear);
    return str;
}

} // namespace

// nPage selects the kRateKinds entry, so it must be 0, 1 or 2.
CDataRentalRatePage::CDataRentalRatePage(CDataRentalBasicView* pView, int nPage, QWidget* pParent)
    : CDataRatePage(kRateKinds[nPage].controls, int(kRateKinds[nPage].controls.size()), pParent,
                    kRateKinds[nPage].pszCaption, kRateKinds[nPage].bLevels),
      m_pView(pView), m_nSchedule(kRateKinds[nPage].nSchedule)
{
    // Gives the base page the same ends that LeavePage gives the other pages: the step-1 year
    // first, Shift+Tab to the tab row and Tab onward to the category box.
    SetPageEnds(IDC_FIRST_YEAR, pView->TabCtrl()->TabBar(), pView->CategoryBox());
    // The page is filled from the current category as soon as it is made.
    SetPageData();
}

void CDataRentalRatePage::SetPageData()
{
    // Loads the schedule this page edits from the current category.
    LoadSteps(m_pView->Current().m_aRate[m_nSchedule]);
    // Only the rent page has the common-fee check box.
    if (m_nSchedule == CDataRentalBasicClass::kRateRent)
        CheckDlgButton(IDC_COMMON_FEE_FIXED, m_pView->Current().bCommonFeeFixed != 0);
}

BOOL CDataRentalRatePage::CheckPage()
{
    // If the base check of the steps fails, nothing is written to the record.
    if (!CDataRatePage::CheckPage()) return FALSE;
    // Writes the steps back only after the check has passed.
    StoreSteps(m_pView->Current().m_aRate[m_nSchedule]);
    if (m_nSchedule == CDataRentalBasicClass::kRateRent)
        m_pView->Current().bCommonFeeFixed = IsDlgButtonChecked(IDC_COMMON_FEE_FIXED) ? 1 : 0;
    return TRUE;
}

CDataRentalDepositPage::CDataRentalDepositPage(CDataRentalBasicView* pView, QWidget* pParent)
    : CFormPage(pParent), m_pView(pView)
{
    CreateControls(kDepositControls);
    SetPageData();
}

BOOL CDataRentalDepositPage::IsLumpSum() const
{
    // No selection (-1) counts as not a lump sum.
    return GetCurSel(IDC_REPAY_METHOD) == kLumpSum;
}

void CDataRentalDepositPage::ApplyMethod()
{
    // For a lump sum the grace and repayment controls are hidden and only the note 20079 is shown.
    // For any other method the reverse holds.
    for (const UINT nID : kRepayIDs) ShowDlgItem(nID, !IsLumpSum());
    ShowDlgItem(20079, IsLumpSum());
}

void CDataRentalDepositPage::SetPageData()
{
    // Basic values, advance rates and repayment values are loaded in turn, each from its own
    // record.
    B& basic = m_pView->Current();
    kDepositForm.Load(this, basic);
    kAdvanceForm.Load(this, m_pView->m_objAdvance.m_aRate[m_pView->m_nCategory]);
    kRepayForm.Load(this, basic);
    // The start year is shown from repayment entry 1. CheckPage reads it back from this text.
    SetDlgItemText(IDC_REPAY_START, YearText(basic.m_objSecurityLoan.m_aRepay[1].nStartYear));
    // Runs after loading, so visibility follows the loaded method.
    ApplyMethod();
}

// With a lump-sum repayment the hidden grace and repayment values are not
// checked; they are kept as typed when they are numbers.
BOOL CDataRentalDepositPage::CheckPage()
{
    // The method is read once, so the check and the later steps agree.
    const BOOL bLumpSum = IsLumpSum();
    // Any failed check returns FALSE before anything is stored. With a lump sum the repayment
    // fields are skipped, so a blank grace month is accepted.
    if (!kDepositForm.Check(this) || !kAdvanceForm.Check(this) || (!bLumpSum && !kRepayForm.Check(this))) return FALSE;
    B& basic = m_pView->Current();
    kDepositForm.Store(this, basic);
    kAdvanceForm.Store(this, m_pView->m_objAdvance.m_aRate[m_pView->m_nCategory]);
    // Stores the four repayment values only if every one of them parses as a number. Otherwise all
    // four keep their old record values, so non-number text typed under a lump sum is dropped
    // rather than failing the check.
    BOOL bNumbers = TRUE;
    for (const CFieldDesc& field : kRepayForm.Fields()) {
        double dValue = 0;
        bNumbers &= ParseNumber(GetDlgItemTextNoComma(this, field.nID), dValue);
    }
    if (bNumbers) kRepayForm.Store(this, basic);
    tagDATAREPAY* repay = basic.m_objSecurityLoan.m_aRepay;
    // The grace entry starts at year 0. The repayment entry starts at the shown year, and `atoi`
    // gives 0 for text that is not a number.
    repay[0].nStartYear = 0;
    repay[1].nStartYear = std::atoi(GetDlgItemText(IDC_REPAY_START));
    return TRUE;
}

void CDataRentalDepositPage::OnControlNotify(UINT nID, UINT nCode)
{
    // Each form handles only its own control IDs; the method-specific reactions follow.
    kDepositForm.Notify(this, nID, nCode);
    kAdvanceForm.Notify(this, nID, nCode);
    kRepayForm.Notify(this, nID, nCode);
    // A new method at once hides or shows the grace and repayment controls.
    if (nID == IDC_REPAY_METHOD && nCode == CBN_SELCHANGE) {
        ApplyMethod();
    } else if (nID == IDC_GRACE_MONTHS && nCode == EN_KILLFOCUS) {
        // The start year follows from the grace months by integer division: 18 months gives 18/12
        // + 1 = 2, 0 months gives 1, and 12 months gives 2.
        SetDlgItemText(IDC_REPAY_START, YearText(std::atoi(GetDlgItemTextNoComma(this, IDC_GRACE_MONTHS)) / 12 + 1));
    }
}

// The repayment method leads on to the grace months, unless the repayment
// is a lump sum (then it is the page's last control), and back to the
// guarantee money's advance rate.
LRESULT CDataRentalDepositPage::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage != WM_TAB_KEY) return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
    // A nonzero lParam means Shift+Tab.
    const BOOL bBack = lParam != 0;
    // Shift+Tab from the method always goes to the guarantee money's advance rate. Tab goes to the
    // grace months unless the method is a lump sum, in which case the method is the page end and
    // LeavePage handles it.
    if (GetDlgCtrlID(pControl) == IDC_REPAY_METHOD && (bBack || !IsLumpSum()))
        return MoveTabFocus(GetDlgItem(bBack ? IDC_SECURITY_ADVANCE : IDC_GRACE_MONTHS), bBack);
    return LeavePage(m_pView, this, kDepositPage, pControl, bBack);
}

CDataRentalConsumptionPage::CDataRentalConsumptionPage(CDataRentalBasicView* pView, QWidget* pParent)
    : CFormPage(pParent), m_pView(pView)
{
    CreateControls(kConsumptionControls);
    // The first and last check boxes pass their Tab keys up, so OnControlKey can see them and
    // leave the page.
    for (const UINT nID : {IDC_FIRST_TAX, IDC_LAST_TAX}) HandTabKeysToParent(GetDlgItem(nID));
    SetPageData();
}

LRESULT CDataRentalConsumptionPage::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage != WM_TAB_KEY) return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
    return LeavePage(m_pView, this, kTaxPage, pControl, lParam != 0);
}

void CDataRentalConsumptionPage::SetPageData()
{
    // Loads the six check boxes from the current category's rental-income tax settings.
    kConsumptionForm.Load(this, m_pView->m_objConsumptionIncome.m_aRental[m_pView->m_nCategory]);
}

BOOL CDataRentalConsumptionPage::CheckPage()
{
    // There is nothing to validate; the ticks are stored and the page always passes.
    kConsumptionForm.Store(this, m_pView->m_objConsumptionIncome.m_aRental[m_pView->m_nCategory]);
    return TRUE;
}

QWidget* RentalPageEnd(const CFormWidget* pPage, int nPage, BOOL bLast)
{
    // The first control of each page comes from kFirstIDs, so nPage must be 0–4.
    if (!bLast) return pPage->GetDlgItem(kFirstIDs[nPage]);
    switch (nPage) {
    // On the rent page the last stop is whichever radio of the last step is checked.
    case kRentPage: return static_cast<const CDataRatePage*>(pPage)->CheckedLastStepRadio();
    case kDepositPage:
        // The same lump-sum test as IsLumpSum, made on the page it is given: the method combo for
        // a lump sum, otherwise the repayment rate.
        return pPage->GetDlgItem(pPage->GetCurSel(IDC_REPAY_METHOD) == kLumpSum ? IDC_REPAY_METHOD : IDC_REPAY_RATE);
    case kTaxPage: return pPage->GetDlgItem(IDC_LAST_TAX);
    // Pages 0 and 1 end on the last step's percentage.
    default: return pPage->GetDlgItem(CDataRatePage::IDC_LAST_STEP_RATE);
    }
}

CFormPage* CreateRentalPage(CDataRentalBasicView* pView, int nPage, QWidget* pParent)
{
    // Tab index 0–2 gives a schedule page, 3 the deposit page and 4 the consumption-tax page.
    if (nPage < 3) return new CDataRentalRatePage(pView, nPage, pParent);
    if (nPage == 3) return new CDataRentalDepositPage(pView, pParent);
    return new CDataRentalConsumptionPage(pView, pParent);
}
