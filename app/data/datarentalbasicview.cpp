/*
 * Edits the rental categories: each category's basic record, its name, its advance rates and its
 * consumption-tax flags, through a name combo, a contract-period edit and a tab of pages made on
 * demand by CreateRentalPage. ReloadData copies the document's records into working copies, and
 * m_nCategory picks the one that Current() and the pages show. CheckData checks the shown page and
 * the contract period, takes the typed name and derives the deposit and guarantee-money schedules.
 * StoreData then writes back only the fields this window edits, and only when DiffersFromRecords
 * finds a change.
 */
#include "app/data/datarentalbasicview.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "app/common/formrows.h"
#include "app/common/formpages.h"
#include "app/data/datarentalpages.h"
#include "app/shell/tavrinprojectdoc.h"
#include "data/datarentaltype.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using B = CDataRentalBasicClass;

constexpr UINT IDC_CATEGORY = 10030;
constexpr UINT IDC_CONTRACT_YEARS = 10031;
constexpr UINT IDC_TAB = 10039;
// Contract years typed at 1e6 or more in magnitude are not taken on leaving the field.
constexpr double kMaxYears = 1e6;

const CFormControl kViewControls[] = {
    {0, K::Label, 0, 0, 1, "種別："},
    {IDC_CATEGORY, K::ComboEdit, 0, 1, 1, "", 16},
    {0, K::Unit, 0, 1, 1, "種別の名称はここで直接変更できます。"},
    {0, K::Label, 1, 0, 1, "契約期間："},
    {IDC_CONTRACT_YEARS, K::Number, 1, 1, 1, "", 4},
    {0, K::Unit, 1, 1, 1, "年"},
    {IDC_TAB, K::Tab, 2, 0, 2, "入居率\n入替率\n賃料の変動\n敷金・保証金\n消費税"},
};

const CFormField<B> kContractFields[] = {
    {{.nID = IDC_CONTRACT_YEARS, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count}, Member<&B::nContractYears>},
};
const CFormFields<B> kContractForm(kContractFields);

// The deposits' or the guarantee money's schedule: the rent's when it
// follows the rent, else no change.
void DeriveSchedule(int nChange, const CDataRateClass& rent, CDataRateClass& derived)
{
    // A change setting of 0 copies the rent's whole schedule; any other value gives a default-made
    // schedule.
    derived = nChange == 0 ? rent : CDataRateClass();
}

// The deposit and guarantee-money schedules of a category from its rent's.
void DeriveSchedules(B& basic)
{
    DeriveSchedule(basic.nDepositChange, basic.m_aRate[B::kRateRent], basic.m_aRate[3]);
    DeriveSchedule(basic.nSecurityChange, basic.m_aRate[B::kRateRent], basic.m_aRate[4]);
}

// What this window edits of a category beside its schedules.
using LN = CDataLoanClass;
using RP = tagDATAREPAY;
const CFormRow<B> kCategoryRows[] = {
    {Member<&B::nContractYears>},
    {Member<&B::dDepositAmortizeRatio>},
    {Member<&B::nDepositChange>},
    {Member<&B::dSecurityAmortizeRatio>},
    {Member<&B::nSecurityChange>},
    {Member<&B::bCommonFeeFixed>},
    {Member<&B::m_strName>},
    {Path<&B::m_objSecurityLoan, &LN::nRepayMethod>},
    {Path<&B::m_objSecurityLoan, &LN::m_aRepay, kRow, &RP::nStartYear>, 2},
    {Path<&B::m_objSecurityLoan, &LN::m_aRepay, kRow, &RP::nEndYear>, 2},
    {Path<&B::m_objSecurityLoan, &LN::m_aRepay, kRow, &RP::dRate>, 2},
};
const CRecordForm<B> kCategory(kCategoryRows);

// The advance rates and the income taxation of the categories.
using A = COptionAdvanceClass;
const CFormRow<A> kAdvanceRows[] = {
    {Path<&A::m_aRate, kRow, &tagADVANCERATE::dDepositRate>, CDataRentalBasicView::kCategoryCount},
    {Path<&A::m_aRate, kRow, &tagADVANCERATE::dSecurityRate>, CDataRentalBasicView::kCategoryCount},
};
const CRecordForm<A> kAdvance(kAdvanceRows);
using CI = COptionConsumptionIncomeClass;
constexpr int kIncomeTaxes = 6;
const CFormRow<CI> kIncomeTaxRows[] = {
    {[](CI& r, int n) -> CFieldRef { return &r.m_aRental[n / kIncomeTaxes].m_anTax[n % kIncomeTaxes]; },
     kIncomeTaxes * CDataRentalBasicView::kCategoryCount},
};
const CRecordForm<CI> kIncomeTax(kIncomeTaxRows);

// What this window edits of a category; TRUE when one value changed.
BOOL CopyCategory(const B& from, B& to)
{
    BOOL bChanged = kCategory.Copy(from, to);
    // The bitwise OR lets every schedule be copied, even after an earlier part already reported a
    // change.
    for (int r = 0; r < B::kRateCount; ++r) bChanged |= CopySteps(from.m_aRate[r], to.m_aRate[r]);
    return bChanged;
}

} // namespace

CDataRentalBasicView::CDataRentalBasicView() : CDataParentView(260)
{
    CreateControls(kViewControls);
    // The name typed in the combo's edit is limited to kNameBytes bytes.
    if (auto* box = qobject_cast<QComboBox*>(CategoryBox()); box && box->lineEdit())
        LimitTextBytes(box->lineEdit(), kNameBytes);
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    m_pPages = std::make_unique<CPageSet>(
        m_pTab, [this](int nPage, QWidget* pParent) { return CreateRentalPage(this, nPage, pParent); });
}

CDataRentalBasicView::~CDataRentalBasicView() = default;

CFormWidget* CDataRentalBasicView::Page(int nIndex) const
{
    return m_pPages->Page(nIndex);
}

QWidget* CDataRentalBasicView::CategoryBox() const
{
    return GetDlgItem(IDC_CATEGORY);
}

void CDataRentalBasicView::OnInitialUpdate()
{
    ReloadData();
    PostUpdateTitle();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Queued, so this runs after OnInitialUpdate returns, once pending events are
            // processed; the first page is made only then.
            m_pPages->CreatePage();
            GotoDlgCtrl(IDC_CATEGORY);
        },
        Qt::QueuedConnection);
}

void CDataRentalBasicView::FillCategories()
{
    std::vector<CString> names;
    for (const B& basic : m_aRentalBasic) names.push_back(basic.m_strName);
    SetComboEntries(IDC_CATEGORY, names);
    SetCurSel(IDC_CATEGORY, m_nCategory);
}

// The box's text, when edited, names the current category (an ideographic
// space when cleared).
void CDataRentalBasicView::TakeCategoryName()
{
    const CString strText = GetDlgItemText(IDC_CATEGORY);
    // An unchanged text returns early, so the list is not refilled on every drop-down or loss of
    // focus.
    if (strText == Current().m_strName) return;
    CString str = strText;
    str.Trim();
    // A text that trims to empty is stored as an ideographic space; otherwise the text is kept
    // untrimmed.
    Current().m_strName = str.IsEmpty() ? CString("　") : strText;
    FillCategories();
}

// The page shown and the contract period are checked before the switch, so
// the pages never show one category while the view holds another.
BOOL CDataRentalBasicView::SelectCategory(int nCategory)
{
    // An index out of range or the current one returns TRUE with nothing checked.
    if (nCategory < 0 || nCategory >= kCategoryCount || nCategory == m_nCategory) return TRUE;
    CFormPage* page = m_pPages->CurrentPage();
    if ((page && !page->CheckPage()) || !kContractForm.Check(this)) {
        // On a failed check the combo shows the old category again, so the selection matches the
        // data still shown.
        SetCurSel(IDC_CATEGORY, m_nCategory);
        return FALSE;
    }
    // The contract years go into the old category before m_nCategory moves, and then the new
    // category's value is loaded.
    kContractForm.Store(this, Current());
    m_nCategory = nCategory;
    SetCurSel(IDC_CATEGORY, m_nCategory);
    kContractForm.Load(this, Current());
    m_pPages->SetPagesData();
    return TRUE;
}

LRESULT CDataRentalBasicView::OnViewMessage(UINT nMessage, WPARAM wParam)
{
    if (nMessage != WM_SELECT_RENTAL_CATEGORY) return 0;
    // wParam carries the category index; focus moves to the contract period only when the switch
    // succeeded.
    if (SelectCategory(int(wParam))) GotoDlgCtrl(IDC_CONTRACT_YEARS);
    return 0;
}

BOOL CDataRentalBasicView::CheckData(int)
{
    // A page not made yet holds nothing typed.
    CFormPage* page = m_pPages->CurrentPage();
    if ((page && !page->CheckPage()) || !kContractForm.Check(this)) return FALSE;
    TakeCategoryName();
    kContractForm.Store(this, Current());
    // Schedules are derived for every category, not only the current one, since a category edited
    // earlier can have a changed rent schedule or change setting.
    for (B& basic : m_aRentalBasic) DeriveSchedules(basic);
    return TRUE;
}

// The categories, their names in the rental-type and option records, their
// advance rates and consumption-tax flags; nothing else of those records.
BOOL CDataRentalBasicView::StoreData()
{
    CTavrinProjectDoc* doc = GetDocument();
    CDataRentalTypeClass* type = doc ? doc->GetDataRentalType() : nullptr;
    COptionAdvanceClass* advance = doc ? doc->GetOptionAdvance() : nullptr;
    COptionConsumptionIncomeClass* income = doc ? doc->GetOptionConsumptionIncome() : nullptr;
    // Schedules the check merely derived stay as read.
    if (!type || !advance || !income || !DiffersFromRecords()) return FALSE;
    // A single | runs both copies; with || the second would be skipped after the first change.
    BOOL bChanged = kAdvance.Copy(m_objAdvance, *advance) | kIncomeTax.Copy(m_objConsumptionIncome, *income);
    for (int i = 0; i < kCategoryCount; ++i) {
        // A category whose record the document lacks is skipped, and its name is not written
        // either.
        B* record = doc->GetDataRentalBasic(i);
        if (!record) continue;
        const CString& strName = m_aRentalBasic[i].m_strName;
        bChanged |= CopyCategory(m_aRentalBasic[i], *record);
        // One name is written to the rental-type record and to both option records, so the three
        // stay the same.
        bChanged |= AssignValue(type->m_astrName[i], strName);
        bChanged |= AssignValue(advance->m_astrTypeName[i], strName);
        bChanged |= AssignValue(income->m_astrTypeName[i], strName);
    }
    return bChanged;
}

BOOL CDataRentalBasicView::DiffersFromRecords()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return FALSE;
    for (int i = 0; i < kCategoryCount; ++i) {
        // The record's schedules derived as the check derives them.
        B record = *doc->GetDataRentalBasic(i);
        DeriveSchedules(record);
        // CopyCategory returning TRUE means at least one edited value differs from the record.
        if (CopyCategory(m_aRentalBasic[i], record)) return TRUE;
    }
    return !kAdvance.Same(m_objAdvance, *doc->GetOptionAdvance()) ||
           !kIncomeTax.Same(m_objConsumptionIncome, *doc->GetOptionConsumptionIncome());
}

void CDataRentalBasicView::ReloadData()
{
    CTavrinProjectDoc* doc = GetDocument();
    // Without the document or its option records, the working copies are left unchanged.
    if (!doc || !doc->GetOptionAdvance() || !doc->GetOptionConsumptionIncome()) return;
    m_objAdvance = *doc->GetOptionAdvance();
    m_objConsumptionIncome = *doc->GetOptionConsumptionIncome();
    for (int i = 0; i < kCategoryCount; ++i) {
        // A category the document lacks keeps its previous working copy.
        if (const B* record = doc->GetDataRentalBasic(i)) m_aRentalBasic[i] = *record;
    }
    FillCategories();
    kContractForm.Load(this, Current());
    m_pPages->SetPagesData();
}

void CDataRentalBasicView::OnControlNotify(UINT nID, UINT nCode)
{
    kContractForm.Notify(this, nID, nCode);
    if (nID == IDC_CATEGORY && nCode == CBN_SELCHANGE) {
        SelectCategory(GetCurSel(IDC_CATEGORY));
    } else if (nID == IDC_CATEGORY && (nCode == CBN_DROPDOWN || nCode == CBN_KILLFOCUS)) {
        TakeCategoryName();
    } else if (nID == IDC_CONTRACT_YEARS && nCode == EN_KILLFOCUS) {
        double dYears = 0;
        // Example: "1,000" parses to 1000 and is stored at once; "12.7" is stored as 12, because
        // int() cuts off the fraction.
        if (ParseNumber(GetDlgItemTextNoComma(this, IDC_CONTRACT_YEARS), dYears) && std::abs(dYears) < kMaxYears)
            Current().nContractYears = int(dYears);
    }
}

// Tab on the tab row goes to the page's first control, Shift+Tab to the
// contract period; Shift+Tab on the category box goes to the page's last control.
LRESULT CDataRentalBasicView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CFormPage* page = m_pPages->CurrentPage();
    // These moves apply only once a page exists; before that, the base class handles Tab.
    if (nMessage == WM_TAB_KEY && page) {
        const BOOL bBack = lParam != 0;
        const int nPage = m_pPages->GetCurPage();
        if (pControl == m_pTab->TabBar())
            return MoveTabFocus(bBack ? GetDlgItem(IDC_CONTRACT_YEARS) : RentalPageEnd(page, nPage, FALSE), bBack);
        if (bBack && pControl == CategoryBox()) return MoveTabFocus(RentalPageEnd(page, nPage, TRUE), bBack);
    }
    return CDataParentView::OnControlKey(pControl, nMessage, wParam, lParam);
}
