/*
 * Builds the city-planning tax window as a table-driven record form. It has a rate edit, a
 * fraction of two edits and a second rate, each bound to its record member through
 * kTaxCityPlanFields. CheckRules confirms the fraction before the base view stores.
 */
#include "app/taxopt/taxcityplanview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxCityPlanClass;
constexpr const auto& kCi = kTaxCityPlanFields;

// CheckRules reads the fraction through these two edit IDs, so they must match the rows below.
constexpr UINT IDC_NUMERATOR = 10002;
constexpr UINT IDC_DENOMINATOR = 10003;

// Every edit keeps what was typed; an empty fraction part becomes 1.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "都市計画税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kCi, 20300)},
    TaxRow<kCi, 10000>(0, S::Count, "％"),
    TaxRow<kCi, IDC_NUMERATOR>(1, S::Count, "", 1),
    TaxRow<kCi, IDC_DENOMINATOR>(2, S::Count, "", 1),
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kCi, 20301)},
    TaxRow<kCi, 10005>(0, S::Count, "％"),
    {0, K::GroupEnd},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxCityPlanView::CTaxCityPlanView()
    : CTaxFormView({302, kForm, &CTavrinProjectDoc::GetTaxCityPlan})
{
}

BOOL CTaxCityPlanView::CheckRules()
{
    // The numerator is range-checked against its denominator first; only then is message 10018
    // asked when either part is zero.
    return ConfirmTaxFraction(this, IDC_NUMERATOR, IDC_DENOMINATOR, 10018);
}
