/*
 * Implements the inhabitant-tax window: a tab control with three pages made on demand, two
 * CTaxBracketPane scales and a CTaxResidentCorporationPane with the two corporate rates. The view
 * holds working copies of the prefectural, municipal and corporate records and of the income
 * record, whose inhabitant-tax reduction is edited on the prefectural page. Pages load from the
 * copies when made or on ReloadData. DiffersFromRecords takes each made page back into the copies
 * and compares them with the document, and StoreData copies them into the document only when that
 * comparison differs.
 */
#include "app/taxopt/taxresidenceview.h"

#include <QTabBar>
#include <algorithm>

#include "app/common/formrows.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxbracketpane.h"
#include "app/taxopt/taxformview.h"
#include "tax/taxranges.h"

namespace {

using K = FormControlKind;

// IDC_TAB shares 10000 with IDC_PREFECTURAL_RATE; the tab lives on the view and the rate edit on
// the corporation pane.
constexpr UINT IDC_TAB = 10000;
constexpr UINT IDC_PREFECTURAL_RATE = 10000;
constexpr UINT IDC_VILLAGE_RATE = 10001;
// The edits a Tab from the tab row focuses on a bracket page: the first for forward, the last for
// backward.
constexpr UINT IDC_FIRST_UPPER = 10005;
constexpr UINT IDC_LAST_RATE = 10019;

// The tab labels are newline-separated, one per tab.
const CFormControl kViewControls[] = {
    {0, K::Unit, 0, 0, 1, "住民税の税率について設定します。"},
    {IDC_TAB, K::Tab, 1, 0, 1, "道府県民税\n市町村民税\n法人－住民税"},
};

constexpr const auto& kRc = kTaxResidentCorporationFields;
// Two groups, each with a label, an eight-wide number edit and a percent unit; the edit IDs match
// kCorporationFields.
const CFormControl kCorporationControls[] = {
    {0, K::Unit, 0, 0, 2, "法人の住民税の税率のついて設定します。"},
    {20300, K::Group, 1, 0, 1, TaxGroupText(kRc, 20300)},
    {0, K::Label, 0, 0, 1, TaxLabel(kRc, IDC_PREFECTURAL_RATE)},
    {IDC_PREFECTURAL_RATE, K::Number, 0, 1, 1, "", 8},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::GroupEnd},
    {20301, K::Group, 1, 1, 1, TaxGroupText(kRc, 20301)},
    {0, K::Label, 0, 0, 1, TaxLabel(kRc, IDC_VILLAGE_RATE)},
    {IDC_VILLAGE_RATE, K::Number, 0, 1, 1, "", 8},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::GroupEnd},
};

// Where the inhabitant-tax reduction sits in the income record.
constexpr int kReduction = 2;
// Indexes 2 and 3 of m_adReduction and index 1 of m_anReductionYear; the income window binds
// indexes 0 and 1 and year 0.
constexpr int kReductionYear = 1;

// The rates keep what was typed unless it is empty.
using C = CTaxResidentCorporationClass;
const CFormField<C> kCorporationFields[] = {
    TaxFormField<kRc, IDC_PREFECTURAL_RATE>(NumberStyle::Count),
    TaxFormField<kRc, IDC_VILLAGE_RATE>(NumberStyle::Count),
};
// Load, Check, Store, Notify, Copy and Same for the corporate rates all go through this one field
// set.
const CFormFields<C> kCorporation(kCorporationFields);

// The inhabitant-tax part of the income record.
using I = CTaxIncomeClass;
const CFormRow<I> kReductionMembers[] = {
    {Element<&I::m_adReduction, kReduction>},
    {Element<&I::m_adReduction, kReduction + 1>},
    {Element<&I::m_anReductionYear, kReductionYear>},
};
// Only these three members are compared and copied, so a store leaves the income record's other
// reduction fields as they are.
const CRecordForm<I> kIncome(kReductionMembers);

} // namespace

CTaxResidentCorporationPane::CTaxResidentCorporationPane(QWidget* pParent, QWidget* pEndFocus)
    : CFormPage(pParent), m_pEndFocus(pEndFocus)
{
    // m_pEndFocus is where Tab goes past this pane's edits; the view passes its tab bar.
    CreateControls(kCorporationControls);
}

void CTaxResidentCorporationPane::Load(const CTaxResidentCorporationClass& record)
{
    // The pane keeps its own copy; the view's copy is updated only by TakePages.
    m_objRecord = record;
    SetPageData();
}

void CTaxResidentCorporationPane::SetPageData()
{
    kCorporation.Load(this, m_objRecord);
}

// Both rates in their ranges, or the first out of range gets the prompt.
BOOL CTaxResidentCorporationPane::CheckPage()
{
    // When the check fails, m_objRecord keeps its last checked values.
    if (!kCorporation.Check(this)) return FALSE;
    kCorporation.Store(this, m_objRecord);
    return TRUE;
}

void CTaxResidentCorporationPane::OnControlNotify(UINT nID, UINT nCode)
{
    kCorporation.Notify(this, nID, nCode);
}

LRESULT CTaxResidentCorporationPane::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const UINT nFrom = GetDlgCtrlID(pControl);
    // A nonzero lParam is Shift+Tab. Shift+Tab on the first rate or Tab on the last rate goes to
    // the end-focus widget, and returning 1 consumes the key.
    if (nMessage == WM_TAB_KEY && (lParam ? nFrom == IDC_PREFECTURAL_RATE : nFrom == IDC_VILLAGE_RATE)) {
        m_pEndFocus->setFocus(lParam ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return 1;
    }
    return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
}

CTaxResidenceView::CTaxResidenceView() : CTaxParentView(312)
{
    CreateControls(kViewControls);
    // The tab control comes from the controls just created. CPageSet makes each page through
    // MakePage only when it is needed.
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    m_pPages = std::make_unique<CPageSet>(m_pTab,
                                          [this](int nTab, QWidget* pParent) { return MakePage(nTab, pParent); });
}

CFormPage* CTaxResidenceView::MakePage(int nTab, QWidget* pParent)
{
    if (nTab == kCorporationTab) {
        auto* pane = new CTaxResidentCorporationPane(pParent, m_pTab->TabBar());
        pane->Load(m_ResidentCorporation);
        return pane;
    }
    auto* pane = new CTaxBracketPane(pParent, m_pTab->TabBar());
    if (nTab == kPrefecturalTab) {
        pane->LoadRows(m_Prefectural.m_aStep);
        // The pane is pointed at the inhabitant-tax reduction inside m_Income, not at the
        // document's record.
        pane->SetReduction(&m_Income.m_adReduction[kReduction], &m_Income.m_anReductionYear[kReductionYear]);
    } else {
        pane->LoadRows(m_Village.m_aStep);
        // The municipal scale has no reduction.
        pane->HideReduction();
    }
    return pane;
}

CTaxBracketPane* CTaxResidenceView::BracketPane(int nTab) const
{
    // The corporation tab is never a bracket pane, so it yields null; callers test for null, which
    // covers pages not yet made.
    return nTab == kCorporationTab ? nullptr : static_cast<CTaxBracketPane*>(m_pPages->Page(nTab));
}

CTaxResidentCorporationPane* CTaxResidenceView::CorporationPane() const
{
    return static_cast<CTaxResidentCorporationPane*>(m_pPages->Page(kCorporationTab));
}

void CTaxResidenceView::OnInitialUpdate()
{
    PostUpdateTitle();
    // At this point no page exists, so ReloadData only refreshes the copies. The queued CreatePage
    // then makes the first page from them.
    ReloadData();
    QMetaObject::invokeMethod(this, [this] { m_pPages->CreatePage(); }, Qt::QueuedConnection);
}

BOOL CTaxResidenceView::CheckData(int)
{
    // Only the shown page is checked; with no page yet, the check passes.
    return !m_pPages->CurrentPage() || m_pPages->CheckData(m_pPages->GetCurPage());
}

void CTaxResidenceView::TakePages()
{
    if (CTaxBracketPane* pane = BracketPane(kPrefecturalTab)) pane->StoreRows(m_Prefectural.m_aStep);
    if (CTaxBracketPane* pane = BracketPane(kVillageTab)) pane->StoreRows(m_Village.m_aStep);
    // m_objRecord changes only on a successful CheckPage, so unchecked typing on the corporation
    // page is not taken.
    if (CTaxResidentCorporationPane* pane = CorporationPane()) m_ResidentCorporation = pane->m_objRecord;
}

BOOL CTaxResidenceView::StoreData()
{
    // Scales the check merely chained stay as read.
    CTavrinProjectDoc* doc = GetDocument();
    // DiffersFromRecords also runs TakePages, so the copies are fresh before they are copied into
    // the document.
    if (!doc || !DiffersFromRecords()) return FALSE;
    BOOL bChanged = CopyBracketRows(m_Prefectural.m_aStep, doc->GetTaxPrefectural()->m_aStep);
    bChanged |= CopyBracketRows(m_Village.m_aStep, doc->GetTaxVillage()->m_aStep);
    bChanged |= kCorporation.Copy(m_ResidentCorporation, *doc->GetTaxResidentCorporation());
    bChanged |= kIncome.Copy(m_Income, *doc->GetTaxIncome());
    // Both scale records get SetDataData(0) even when nothing changed, as CTaxFormView::StoreData
    // does for its one record.
    doc->GetTaxPrefectural()->SetDataData(0);
    doc->GetTaxVillage()->SetDataData(0);
    EnterTaxTable(doc, bChanged);
    return bChanged;
}

BOOL CTaxResidenceView::DiffersFromRecords()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return FALSE;
    TakePages();
    // TakePages has already run, and the comparison stops at the first difference.
    return BracketRowsDiffer(m_Prefectural.m_aStep, doc->GetTaxPrefectural()->m_aStep) ||
           BracketRowsDiffer(m_Village.m_aStep, doc->GetTaxVillage()->m_aStep) ||
           !kCorporation.Same(m_ResidentCorporation, *doc->GetTaxResidentCorporation()) ||
           !kIncome.Same(m_Income, *doc->GetTaxIncome());
}

void CTaxResidenceView::CancelData()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    // Edits in the copies are dropped; the pages are refreshed only by ReloadData, which follows
    // this with LoadPages.
    m_Prefectural = *doc->GetTaxPrefectural();
    m_Village = *doc->GetTaxVillage();
    m_ResidentCorporation = *doc->GetTaxResidentCorporation();
    m_Income = *doc->GetTaxIncome();
}

void CTaxResidenceView::ReloadData()
{
    CancelData();
    LoadPages();
}

void CTaxResidenceView::LoadPages()
{
    if (CTaxBracketPane* pane = BracketPane(kPrefecturalTab)) {
        pane->LoadRows(m_Prefectural.m_aStep);
        pane->SetReduction(&m_Income.m_adReduction[kReduction], &m_Income.m_anReductionYear[kReductionYear]);
    }
    if (CTaxBracketPane* pane = BracketPane(kVillageTab)) pane->LoadRows(m_Village.m_aStep);
    if (CTaxResidentCorporationPane* pane = CorporationPane()) pane->Load(m_ResidentCorporation);
}

// Tab on the tab row goes to the shown page's first edit, Shift+Tab to its last.
LRESULT CTaxResidenceView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CFormPage* page = m_pPages->CurrentPage();
    // This handles only Tab from the tab bar with a page shown; other keys go to the base handler.
    if (nMessage == WM_TAB_KEY && pControl == m_pTab->TabBar() && page) {
        const bool bCorporation = m_pPages->GetCurPage() == kCorporationTab;
        // The corporation page has just its two rate edits, so its ends are those two; bracket
        // pages use their first upper bound and last rate.
        page->GotoDlgCtrl(lParam ? (bCorporation ? IDC_VILLAGE_RATE : IDC_LAST_RATE)
                                 : (bCorporation ? IDC_PREFECTURAL_RATE : IDC_FIRST_UPPER));
        return 1;
    }
    return CTaxParentView::OnControlKey(pControl, nMessage, wParam, lParam);
}
