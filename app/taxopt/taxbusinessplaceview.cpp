#include "app/taxopt/taxbusinessplaceview.h"

#include "app/common/numbertext.h"
#include "platform/msgbox.h"

namespace {

using K = FormControlKind;
using R = CTaxBusinessPlaceClass;

constexpr UINT IDC_FACTOR = 10003;

const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "坪・㎡変換のための係数を設定します。"},
    {1, "１坪あたりの面積換算係数：", TaxNumber(IDC_FACTOR, NumberStyle::Comma), Member<&R::m_dSquareMeterPerTsubo>, "㎡"},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxBusinessPlaceView::CTaxBusinessPlaceView()
    : CTaxFormView({305, 254, kForm, &CTavrinProjectDoc::GetTaxBusinessPlace})
{
}

BOOL CTaxBusinessPlaceView::CheckRules()
{
    if (CommaStrToDouble(GetDlgItemText(IDC_FACTOR)) > 0) return TRUE;
    AfxMessageBox(10020, MB_ICONSTOP);
    GotoDlgCtrl(IDC_FACTOR);
    return FALSE;
}

BOOL CTaxBusinessPlaceView::StoreRest(CTaxBusinessPlaceClass&)
{
    if (CTavrinProjectDoc* pDoc = GetDocument()) pDoc->ConvertAreaUnits();
    return FALSE;
}
