/*
 * Sets up the window with a single area factor: a title and one comma-formatted number. CheckRules
 * refuses any value not above 0, and StoreRest then asks the document to convert its areas.
 */
#include "app/taxopt/taxbusinessplaceview.h"

#include "app/common/numbertext.h"
#include "platform/msgbox.h"

namespace {

using K = FormControlKind;
using R = CTaxBusinessPlaceClass;

constexpr UINT IDC_FACTOR = 10003;
constexpr UINT kIdsZeroFactor = 10020;

// A factor out of range gets the window's own message, as 0 does.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "坪・㎡変換のための係数を設定します。"},
    TaxRow<kTaxBusinessPlaceFields, IDC_FACTOR>(1, NumberStyle::Comma, "㎡", 0, kIdsZeroFactor),
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxBusinessPlaceView::CTaxBusinessPlaceView()
    : CTaxFormView({305, kForm, &CTavrinProjectDoc::GetTaxBusinessPlace})
{
}

BOOL CTaxBusinessPlaceView::CheckRules()
{
    if (CommaStrToDouble(GetDlgItemText(IDC_FACTOR)) > 0) return TRUE;
    AfxMessageBox(kIdsZeroFactor, MB_ICONSTOP);
    GotoDlgCtrl(IDC_FACTOR);
    return FALSE;
}

BOOL CTaxBusinessPlaceView::StoreRest(CTaxBusinessPlaceClass&)
{
    // The conversion runs only when a document is attached; FALSE is returned either way.
    if (CTavrinProjectDoc* pDoc = GetDocument()) pDoc->ConvertAreaUnits();
    return FALSE;
}
