/*
 * Shows the taxes record on a tab control whose eight pages a CPageSet makes on demand. The
 * constructor titles the tabs and gives the page set two things: a factory that builds each page
 * and ties its first and last tab stops to the tab bar, and a callback that refreshes the hints of
 * the page shown. A store goes through the base view, and StoreRest adds the schedules of the
 * assessed values, the land valuation and the business tax. ShowRecord refills every page made so
 * far, then reloads the tax-file name and the hints.
 */
#include "app/data/datataxview.h"

#include "app/data/dataratepage.h"
#include "app/data/datataxpages.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;

constexpr UINT IDC_TAB = 10030;
constexpr UINT IDC_TAX_FILE = 1019;
constexpr UINT IDS_FIRST_TAB = 3020;
constexpr UINT IDC_FIRST_FOCUS = 10030;  // the input method of the land's assessed value

using R = CDataTaxClass;
using AP = tagDATAAPPRAISED;
using SH = tagDATASPECIALHOUSE;
using MU = tagDATAMUNICIPAL;
using CP = tagDATACITYPLAN;
using RG = tagDATAREALTYGET;
using TB = tagDATATAXBUSINESS;
using TL = tagDATATAXLAND;
using CO = CDataTaxConsumptionClass;

// The pages edit the working copy; a store writes these members (and the
// schedules of the assessed values, the land valuation and the business tax).
const CFormRow<R> kRows[] = {
    {20000, K::Unit, 0, 0, 2, "◆不動産関係の税金や特例の有無などを設定します。"},
    {IDC_TAB, K::Tab, 1, 0, 2, "1\n2\n3\n4\n5\n6\n7\n8"},
    {0, K::Label, 2, 0, 1, "現在の税率ファイル："},
    {IDC_TAX_FILE, K::Edit, 2, 1, 1, "", 72},
    {0, K::Unit, 3, 0, 2, "※使う税率ファイルは「税率」→「税率ファイル読み込み」で変更できます。"},
    {Path<&R::m_aAppraised, kRow, &AP::dAmount>, 2},
    {Path<&R::m_aAppraised, kRow, &AP::nInputMethod>, 2},
    {Path<&R::m_aAppraised, kRow, &AP::dAssetBaseRatio>, 2},
    {Path<&R::m_aAppraised, kRow, &AP::dCityBaseRatio>, 2},
    {Path<&R::m_objSpecialHouse, &SH::dHouseRatio>},
    {Path<&R::m_objSpecialHouse, &SH::nHouseUnits>},
    {Path<&R::m_objMunicipal, &MU::nBuildingType>},
    {Path<&R::m_objMunicipal, &MU::nLandHouseSpecial>},
    {Path<&R::m_objMunicipal, &MU::nBuildingHouseSpecial>},
    {Path<&R::m_objMunicipal, &MU::nLandTaxBase>},
    {Path<&R::m_objCityPlan, &CP::nLandHouseSpecial>},
    {Path<&R::m_objCityPlan, &CP::nLandTaxBase>},
    {Path<&R::m_objRealtyGet, &RG::nNewHouseSpecial>},
    {Path<&R::m_objRealtyGet, &RG::nLandHouseSpecial>},
    {Path<&R::m_objRealtyGet, &RG::nBuildingHouseSpecial>},
    {Path<&R::m_objRealtyGet, &RG::nLandDirect>},
    {Path<&R::m_objRealtyGet, &RG::dLandTax>},
    {Path<&R::m_objRealtyGet, &RG::nBuildingDirect>},
    {Path<&R::m_objRealtyGet, &RG::dBuildingTax>},
    {Path<&R::m_objTaxBusiness, &TB::nOutsideIncome>},
    {Path<&R::m_objTaxBusiness, &TB::nDeferral>},
    {Path<&R::m_objTaxBusiness, &TB::dCapital>},
    {Path<&R::m_objTaxBusiness, &TB::dSalary>},
    {Path<&R::m_objTaxBusiness, &TB::nStandardTax>},
    {Path<&R::m_objTaxLand, &TL::nInputMethod>},
    {Path<&R::m_objTaxLand, &TL::dProjectValue>},
    {Path<&R::m_objTaxLand, &TL::dTotalValue>},
    {Path<&R::m_objConsumption, &CO::m_anConstructFromYear, kRow>, 2},
    {Path<&R::m_objConsumption, &CO::m_anConstructToYear, kRow>, 2},
    {Path<&R::m_objConsumption, &CO::m_adConstructRate, kRow>, 2},
    {Path<&R::m_objConsumption, &CO::m_anBusinessFromYear, kRow>, 2},
    {Path<&R::m_objConsumption, &CO::m_anBusinessToYear, kRow>, 2},
    {Path<&R::m_objConsumption, &CO::m_adBusinessRate, kRow>, 2},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CDataTaxView::CDataTaxView() : CRecordFormView(kForm, &CTavrinProjectDoc::GetDataTax, 231)
{
    // The tax-file name is only shown here and ReloadTaxFileName writes it, so the edit is
    // read-only.
    SetReadOnly(IDC_TAX_FILE, TRUE);
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    // Tab titles come from consecutive string IDs, so tab i reads string IDS_FIRST_TAB + i; tab 3,
    // for example, reads 3023.
    for (int i = 0; i < kPages; ++i) m_pTab->SetItemText(i, LoadText(IDS_FIRST_TAB + UINT(i)));
    m_pPages = std::make_unique<CPageSet>(
        m_pTab,
        [this](int nPage, QWidget* pParent) {
            CFormPage* page = CreateDataTaxPage(this, nPage, pParent);
            // Linking the page's ends to the tab bar lets Tab and Shift+Tab leave the page for the
            // tab row, the reverse of the move OnControlKey makes.
            page->LeadEndsTo(m_pTab->TabBar());
            return page;
        },
        [this] { ShowRateHints(GetCurPage()); });
}

void CDataTaxView::OnInitialUpdate()
{
    CRecordFormView::OnInitialUpdate();
    // Page creation and the first focus are queued, so they run after the base initial update has
    // finished and control is back in the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pPages->CreatePage();
            // Page returns null for a page not yet made, so focus is set only when the current
            // page exists.
            if (CFormPage* page = Page(GetCurPage())) page->GotoDlgCtrl(IDC_FIRST_FOCUS);
        },
        Qt::QueuedConnection);
}

void CDataTaxView::OnActivateView(BOOL bActivate)
{
    CRecordFormView::OnActivateView(bActivate);
    if (bActivate) ShowRateHints(GetCurPage());
}

BOOL CDataTaxView::CheckData(int)
{
    // A current page that was never made fails the check, and so does a current page whose own
    // check fails.
    return Page(GetCurPage()) && m_pPages->CheckData(GetCurPage());
}

// Tab on the tab row goes to the page's first control, Shift+Tab to its last.
LRESULT CDataTaxView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CFormPage* page = Page(GetCurPage());
    if (nMessage != WM_TAB_KEY || pControl != m_pTab->TabBar() || !page)
        return CRecordFormView::OnControlKey(pControl, nMessage, wParam, lParam);
    // A nonzero lParam means Shift+Tab, which goes to the page's last tab stop and moves focus
    // backwards.
    return MoveTabFocus(lParam ? page->LastTabStop() : page->FirstTabStop(), lParam != 0);
}

BOOL CDataTaxView::StoreRest(CDataTaxClass& record)
{
    BOOL bChanged = FALSE;
    // Each CopySteps result is ORed in, so the store counts as changed when any of the four
    // schedules differs. The two assessed-value entries are land and building.
    for (int i = 0; i < 2; ++i) bChanged |= CopySteps(m_record.m_aAppraised[i], record.m_aAppraised[i]);
    bChanged |= CopySteps(m_record.m_objTaxLand, record.m_objTaxLand);
    bChanged |= CopySteps(m_record.m_objTaxBusiness, record.m_objTaxBusiness);
    return bChanged;
}

void CDataTaxView::ShowRecord()
{
    ReloadTaxFileName();
    m_pPages->SetPagesData();
    // The dynamic_cast in ShowRateHints skips pages not yet made and schedule pages, which are not
    // CDataTaxPage, so only pages that show hints are refreshed.
    for (int i = 0; i < kPages; ++i) ShowRateHints(i);
}

void CDataTaxView::ReloadTaxFileName()
{
    // Without a document the edit keeps its text. Otherwise it shows the first file name of the
    // basic data.
    if (const CTavrinProjectDoc* doc = GetDocument()) SetDlgItemText(IDC_TAX_FILE, doc->GetDataBasic()->astrFileName[0]);
}

void CDataTaxView::ShowRateHints(int nPage)
{
    if (auto* page = dynamic_cast<CDataTaxPage*>(Page(nPage))) page->ShowRateHints();
}
