/*
 * Holds the form of the standard-tax record and a tab control with three panes. The form rows map
 * the record's house-level rows, business-level rows and price-drop conditions. A CPageSet makes
 * the panes through MakePane, and each pane gets the tab bar and the view's m_record, so all panes
 * edit the same working copy. ShowRecord refreshes every pane, and TakeRecord does nothing because
 * the panes write into the record themselves. The Tab key on the tab bar is sent into the pane
 * that is shown.
 */
#include "app/taxopt/taxstandardmoneyview.h"

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxburdenpane.h"

namespace {

using K = FormControlKind;

// The control ID of the Tab row in kRows. The constructor looks the tab control up by this ID, so
// the two must stay equal.
constexpr UINT IDC_TAB = 10000;

using R = CTaxStandardMoneyClass;
using L = CTaxBurdenLevelClass;
using P = CTaxPriceDropClass;

// The panes edit the working copy; a store writes these members.
const CFormRow<R> kRows[] = {
    {0, K::Unit, 0, 0, 1, "標準課税額について設定します。"},
    {IDC_TAB, K::Tab, 1, 0, 1, "住宅部分負担調整率\n非住宅部分負担調整率\n価格下落率"},
    {Path<&R::m_aHouseLevel, kRow, &L::m_dLower>, R::kHouseRows},
    {Path<&R::m_aHouseLevel, kRow, &L::m_nLowerExclusive>, R::kHouseRows},
    {Path<&R::m_aHouseLevel, kRow, &L::m_dUpper>, R::kHouseRows},
    {Path<&R::m_aHouseLevel, kRow, &L::m_nUpperInclusive>, R::kHouseRows},
    {Path<&R::m_aHouseLevel, kRow, &L::m_dRate>, R::kHouseRows},
    {Path<&R::m_aBusinessLevel, kRow, &L::m_dLower>, R::kBusinessRows},
    {Path<&R::m_aBusinessLevel, kRow, &L::m_nLowerExclusive>, R::kBusinessRows},
    {Path<&R::m_aBusinessLevel, kRow, &L::m_dUpper>, R::kBusinessRows},
    {Path<&R::m_aBusinessLevel, kRow, &L::m_nUpperInclusive>, R::kBusinessRows},
    {Path<&R::m_aBusinessLevel, kRow, &L::m_dRate>, R::kBusinessRows},
    {Path<&R::m_objPriceDrop, &P::m_nPriceDropUse>},
    {Path<&R::m_objPriceDrop, &P::m_dPriceDropRate>},
    {Path<&R::m_objPriceDrop, &P::m_nPriceDropExclusive>},
    {Path<&R::m_objPriceDrop, &P::m_dHouseLevel>},
    {Path<&R::m_objPriceDrop, &P::m_nHouseLevelExclusive>},
    {Path<&R::m_objPriceDrop, &P::m_dBusinessLevel>},
    {Path<&R::m_objPriceDrop, &P::m_nBusinessLevelExclusive>},
    {Path<&R::m_objPriceDrop, &P::m_dAdjustRate>},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxStandardMoneyView::CTaxStandardMoneyView()
    : CTaxFormView({303, kForm, &CTavrinProjectDoc::GetTaxStandardMoney})
{
    // m_pTab must be set before m_pPages is made, because the factory lambda and MakePane both use
    // it.
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    m_pPages = std::make_unique<CPageSet>(m_pTab,
                                          [this](int nTab, QWidget* pParent) { return MakePane(nTab, pParent); });
}

CFormPage* CTaxStandardMoneyView::MakePane(int nTab, QWidget* pParent)
{
    QWidget* tabRow = m_pTab->TabBar();
    CFormPage* pane = nullptr;
    // kPriceFallTab, and any other index, falls to the default branch and makes the price-fall
    // pane.
    switch (nTab) {
    case kHouseTab: pane = new CTaxBurdenHousePane(pParent, tabRow, m_record); break;
    case kNonHouseTab: pane = new CTaxBurdenNonHousePane(pParent, tabRow, m_record); break;
    default: pane = new CTaxPriceFallPane(pParent, tabRow, m_record); break;
    }
    // The new pane is filled from the working copy before the page set gets it.
    pane->SetPageData();
    return pane;
}

void CTaxStandardMoneyView::OnInitialUpdate()
{
    CTaxFormView::OnInitialUpdate();
    // The first page is made in a queued call, so it runs after the current event returns and
    // after the base initial update has finished.
    QMetaObject::invokeMethod(this, [this] { m_pPages->CreatePage(); }, Qt::QueuedConnection);
}

BOOL CTaxStandardMoneyView::CheckData(int)
{
    // While no page is shown yet, the check passes. Otherwise only the current page is checked.
    return !m_pPages->CurrentPage() || m_pPages->CheckData(m_pPages->GetCurPage());
}

void CTaxStandardMoneyView::ShowRecord()
{
    m_pPages->SetPagesData();
}

// Tab on the tab row goes to the shown pane's first control, Shift+Tab to its last.
LRESULT CTaxStandardMoneyView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CFormPage* page = m_pPages->CurrentPage();
    // Only a Tab key on the tab bar while a pane is shown is handled here. Every other key goes to
    // the base view.
    if (nMessage != WM_TAB_KEY || pControl != m_pTab->TabBar() || !page)
        return CTaxFormView::OnControlKey(pControl, nMessage, wParam, lParam);
    if (auto* fall = dynamic_cast<CTaxPriceFallPane*>(page)) {
        // A nonzero lParam is the Shift+Tab case. On the price-fall pane it goes to the
        // adjust-rate control only when IsConsidered is true, and otherwise to the use control.
        fall->GotoDlgCtrl(lParam && fall->IsConsidered() ? CTaxPriceFallPane::kAdjustRateID : CTaxPriceFallPane::kUseID);
    } else {
        // Any pane other than the price-fall pane is treated as a burden-level table. This relies
        // on MakePane making only these kinds of pane.
        auto* table = static_cast<CTaxBurdenLevelPane*>(page);
        table->GotoDlgCtrl(lParam ? table->LastRateID() : CTaxBurdenLevelPane::LowerID(0));
    }
    // Returning 1 marks the key as handled.
    return 1;
}
