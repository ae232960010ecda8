/*
 * Describes the consumption-tax window as one record form: a rate, an amount in thousands of yen,
 * and a grouped threshold with its rate. Each is bound through kTaxConsumptionFields, and
 * CTaxFormView does the loading, checking and storing.
 */
#include "app/taxopt/taxconsumptionview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxConsumptionClass;
constexpr const auto& kCo = kTaxConsumptionFields;

const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "消費税の税率について設定します。"},
    TaxRow<kCo, 10000>(1, S::Count, "％"),
    TaxRow<kCo, 10001>(2, S::Comma, "千円"),
    {20300, K::Group, 3, 0, 2, TaxGroupText(kCo, 20300)},
    TaxRow<kCo, 10002>(0, S::Comma, "千円以下"),
    TaxRow<kCo, 10003>(1, S::Comma, "％"),
    {0, K::GroupEnd},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxConsumptionView::CTaxConsumptionView()
    : CTaxFormView({307, kForm, &CTavrinProjectDoc::GetTaxConsumption})
{
}
