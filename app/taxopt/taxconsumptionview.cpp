#include "app/taxopt/taxconsumptionview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxConsumptionClass;

const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "消費税の税率について設定します。"},
    {1, "税率：", TaxNumber(10000, S::Plain), Member<&R::m_dRate>, "％"},
    {2, "免税売上高：", TaxNumber(10001, S::Comma), Member<&R::m_dExemptSales>, "千円"},
    {20300, K::Group, 3, 0, 2, "簡易課税方式について"},
    {0, "適用可能課税売上高：", TaxNumber(10002, S::Comma), Member<&R::m_dSimpleSalesLimit>, "千円以下"},
    {1, "みなしマージン率：", TaxNumber(10003, S::Comma), Member<&R::m_dMarginRate>, "％"},
    {0, K::GroupEnd},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxConsumptionView::CTaxConsumptionView()
    : CTaxFormView({307, kForm, &CTavrinProjectDoc::GetTaxConsumption})
{
}
