/*
 * Sets up the option window for consumption tax on income. Its tab control has nine pages: page 0
 * covers the six other incomes and the interest on the cash balance, and pages 1 to 8 each cover
 * the six income kinds of one rental category. Each page loads from and stores into the view's
 * working copy through its own field set, while kViewForm lists the members the view's store
 * writes. CPageSet builds pages through the factory lambda. ShowRecord refreshes the data of all
 * pages, and CheckData checks only the current page.
 */
#include "app/taxopt/optionconsumptionincomeview.h"

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optionlabels.h"
#include "option/optionconsumption.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using R = COptionConsumptionIncomeClass;
using RentalTax = COptionConsumptionRentalClass;

constexpr UINT IDC_TAB = 10001;
constexpr UINT IDC_FIRST_BOX = 10001; // on a page
// All nine tabs start with this one text; ReloadLabels later renames the rental tabs that have a
// name.
constexpr UINT IDS_OTHER_INCOME_TAB = 3370;
constexpr int kRentalCategories = 8;
constexpr char kTaxed[] = "課税する\n課税しない";

// The pages edit the working copy; a store writes these members.
const CFormRow<R> kViewRows[] = {
    {0, K::Unit, 0, 0, 1, "売上（賃料など）にかかる消費税について設定します。"},
    {IDC_TAB, K::Tab, 1, 0, 1, "1\n2\n3\n4\n5\n6\n7\n8\n9"},
    {Path<&R::m_anOtherTax, kRow>, 6},
    {Member<&R::m_nInterestTax>},
    {[](R& r, int n) -> CFieldRef { return &r.m_aRental[n / 6].m_anTax[n % 6]; }, 6 * kRentalCategories},
};
// The rows without controls cover 6 other incomes, the interest and 48 rental entries. For
// example, rental index 13 binds m_aRental[2].m_anTax[1].
const CRecordForm<R> kViewForm(kViewRows);

// Labels 20101 to 20106 have no fixed text; ReloadLabels fills them, and only row 6 has its own
// caption.
const CFormControl kOtherControls[] = {
    {20101, K::Label, 0, 0}, {10001, K::Combo, 0, 1, 1, kTaxed, 12},
    {20102, K::Label, 1, 0}, {10002, K::Combo, 1, 1, 1, kTaxed, 12},
    {20103, K::Label, 2, 0}, {10003, K::Combo, 2, 1, 1, kTaxed, 12},
    {20104, K::Label, 3, 0}, {10004, K::Combo, 3, 1, 1, kTaxed, 12},
    {20105, K::Label, 4, 0}, {10005, K::Combo, 4, 1, 1, kTaxed, 12},
    {20106, K::Label, 5, 0}, {10006, K::Combo, 5, 1, 1, kTaxed, 12},
    {20107, K::Label, 6, 0, 1, "手元残高運用利息："}, {10007, K::Combo, 6, 1, 1, kTaxed, 12},
};
// The first field covers boxes 10001 to 10006 and binds m_anOtherTax[0] to m_anOtherTax[5]; box
// 10007 binds the interest.
const CFormField<R> kOtherFields[] = {
    {{.nID = 10001, .kind = FieldKind::Choice}, Path<&R::m_anOtherTax, kRow>, 6},
    {{.nID = 10007, .kind = FieldKind::Choice}, Member<&R::m_nInterestTax>},
};
const CFormFields<R> kOtherForm(kOtherFields);

const CFormControl kRentalControls[] = {
    {0, K::Label, 0, 0, 1, "賃料："},         {10001, K::Combo, 0, 1, 1, kTaxed, 12},
    {0, K::Label, 1, 0, 1, "共益費："},       {10002, K::Combo, 1, 1, 1, kTaxed, 12},
    {0, K::Label, 2, 0, 1, "礼金："},         {10003, K::Combo, 2, 1, 1, kTaxed, 12},
    {0, K::Label, 3, 0, 1, "敷金償却益："},   {10005, K::Combo, 3, 1, 1, kTaxed, 12},
    {0, K::Label, 4, 0, 1, "保証金償却益："}, {10006, K::Combo, 4, 1, 1, kTaxed, 12},
    {0, K::Label, 5, 0, 1, "更新料："},       {10007, K::Combo, 5, 1, 1, kTaxed, 12},
};
// The box ids skip 10004, but the six boxes still bind m_anTax[0] to m_anTax[5] in order; for
// example, 10005 binds m_anTax[3].
constexpr UINT kRentalIDs[] = {10001, 10002, 10003, 10005, 10006, 10007};
const CFormField<RentalTax> kRentalFields[] = {
    {{.nID = 10001, .kind = FieldKind::Choice}, Path<&RentalTax::m_anTax, kRow>, 6, 1, kRentalIDs},
};
const CFormFields<RentalTax> kRentalForm(kRentalFields);

} // namespace

COptionOtherIncomePage::COptionOtherIncomePage(COptionConsumptionIncomeView* pView, QWidget* pParent)
    : COptionIncomePage(pView, pParent)
{
    CreateControls(kOtherControls);
    // The labels are set before the data is loaded, which happens at construction time.
    ReloadLabels();
    SetPageData();
}

void COptionOtherIncomePage::ReloadLabels()
{
    const CTavrinProjectDoc* doc = m_pView->GetDocument();
    if (!doc) return;
    // k = 1 writes label 20101 with the first other income's name.
    for (int k = 1; k <= 6; ++k) SetDlgItemText(20100 + k, OtherIncomeLabel(*doc, k) + LabelColon());
}

BOOL COptionOtherIncomePage::CheckPage()
{
    // The page holds only choices and always accepts them.
    kOtherForm.Store(this, m_pView->WorkingCopy());
    return TRUE;
}

void COptionOtherIncomePage::SetPageData()
{
    kOtherForm.Load(this, m_pView->WorkingCopy());
}

COptionRentalIncomePage::COptionRentalIncomePage(COptionConsumptionIncomeView* pView, int nRentalIndex,
                                                 QWidget* pParent)
    : COptionIncomePage(pView, pParent), m_nRentalIndex(nRentalIndex)
{
    CreateControls(kRentalControls);
    SetPageData();
}

BOOL COptionRentalIncomePage::CheckPage()
{
    // The page's rental index selects which category of the working copy it writes.
    kRentalForm.Store(this, m_pView->WorkingCopy().m_aRental[m_nRentalIndex]);
    return TRUE;
}

void COptionRentalIncomePage::SetPageData()
{
    kRentalForm.Load(this, m_pView->WorkingCopy().m_aRental[m_nRentalIndex]);
}

COptionConsumptionIncomeView::COptionConsumptionIncomeView()
    : COptionRecordView(406, kViewForm, &CTavrinProjectDoc::GetOptionConsumptionIncome)
{
    // The tab control is one of the controls that the base constructor built from kViewForm.
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    // Tabs 0 to 8 all get the same default text here.
    for (int i = 0; i <= kRentalCategories; ++i) m_pTab->SetItemText(i, LoadText(IDS_OTHER_INCOME_TAB));
    // Page 0 is the other-income page, and page n is rental category n - 1.
    m_pPages = std::make_unique<CPageSet>(m_pTab, [this](int nPage, QWidget* pParent) -> CFormPage* {
        if (nPage == 0) return new COptionOtherIncomePage(this, pParent);
        return new COptionRentalIncomePage(this, nPage - 1, pParent);
    });
}

void COptionConsumptionIncomeView::OnInitialUpdate()
{
    COptionRecordView::OnInitialUpdate();
    // The window opens on the first page with the focus on its first box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pPages->CreatePage();
            if (CFormPage* page = m_pPages->CurrentPage()) page->GotoDlgCtrl(IDC_FIRST_BOX);
        },
        Qt::QueuedConnection);
}

void COptionConsumptionIncomeView::ShowRecord()
{
    COptionRecordView::ShowRecord();
    // The base call reloads the labels and the view's controls; the pages then reload from the
    // working copy.
    m_pPages->SetPagesData();
}

void COptionConsumptionIncomeView::ReloadLabels()
{
    const CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    for (int i = 0; i < kRentalCategories; ++i) {
        const CString strName = RentalCategoryLabel(*doc, i);
        // Rental category i names tab i + 1.
        if (!strName.IsEmpty()) m_pTab->SetItemText(i + 1, strName);
    }
    // Page 0 may not exist yet, and then the cast yields null and the labels are left for the
    // page's constructor.
    if (auto* page = dynamic_cast<COptionOtherIncomePage*>(Page(0))) page->ReloadLabels();
}

BOOL COptionConsumptionIncomeView::CheckData(int)
{
    // With no page built yet the check fails.
    return m_pPages->CurrentPage() && m_pPages->CheckData(m_pPages->GetCurPage());
}
