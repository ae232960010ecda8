/*
 * Lays out the land-value tax window: a rate, the individual's deduction, and three capital
 * brackets, each with a deduction and, except the last, an upper bound. Statics 10004 and 10007
 * show the lower bounds of brackets 1 and 2. kMirrors copies the upper bounds into them when an
 * edit is left. The two TaxNumber rows bind the statics to m_dLower, so a store takes them into
 * the record.
 */
#include "app/taxopt/taxlandpriceview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxLandPriceClass;
using E = CTaxExtentClass;
constexpr const auto& kLa = kTaxLandPriceFields;

// The lower bounds of brackets 1 and 2 are the statics that mirror the upper
// bound above them.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "地価税の税率について設定します。"},
    TaxRow<kLa, 10000>(1, S::Comma, "％"),
    {20300, K::Group, 2, 0, 2, TaxGroupText(kLa, 20300)},
    TaxRow<kLa, 10001>(0, S::Comma, "千円"),
    {0, K::GroupEnd},
    {20301, K::Group, 3, 0, 2, TaxGroupText(kLa, 20301)},
    {0, K::Label, 0, 0, 1, TaxLabel(kLa, 10002)},
    {0, K::Unit, 0, 1, 1, ""},
    TaxCell<kLa, 10002>({0, 2}, S::Comma, "千円以下"),
    TaxRow<kLa, 10003>({0, 4}, S::Comma, "千円"),
    {0, K::Label, 1, 0, 1, TaxLabel(kLa, 10005)},
    {10004, K::ReadOnly, 1, 1, 1, "", kFieldWidth},
    {0, K::Unit, 1, 1, 1, "千円超～"},
    TaxCell<kLa, 10005>({1, 2}, S::Comma, "千円以下"),
    TaxRow<kLa, 10006>({1, 4}, S::Comma, "千円"),
    {0, K::Label, 2, 0, 1, TaxLabel(kLa, 10005)},
    {10007, K::ReadOnly, 2, 1, 1, "", kFieldWidth},
    {0, K::Unit, 2, 1, 1, "千円超～"},
    TaxRow<kLa, 10009>({2, 4}, S::Comma, "千円"),
    {0, K::GroupEnd},
    {TaxNumber(10004, S::Comma), Path<&R::m_aCapitalStep, 1, &E::m_dLower>},
    {TaxNumber(10007, S::Comma), Path<&R::m_aCapitalStep, 2, &E::m_dLower>},
};
// The edits passed to the form for checking, in this order: the rate and deduction, the two upper
// bounds, then the three bracket deductions.
const UINT kChecks[] = {10000, 10001, 10002, 10005, 10003, 10006, 10009};
const CRecordForm<R> kForm(kRows, kChecks);
// The upper bound of bracket 0 feeds the lower-bound static of bracket 1, and that of bracket 1
// feeds bracket 2.
const CTaxMirror kMirrors[] = {{10002, 10004}, {10005, 10007}};

} // namespace

CTaxLandPriceView::CTaxLandPriceView()
    : CTaxFormView({308, kForm, &CTavrinProjectDoc::GetTaxLandPrice, kMirrors})
{
}

BOOL CTaxLandPriceView::StoreRest(CTaxLandPriceClass& record)
{
    // The bounds without edits are fixed here: bracket 0 starts at 0 and the last bracket's upper
    // bound is -1. The |= keeps both assignments and reports either change.
    BOOL bChanged = AssignValue(record.m_aCapitalStep[0].m_dLower, 0.0);
    bChanged |= AssignValue(record.m_aCapitalStep[R::kStepCount - 1].m_dUpper, -1.0);
    return bChanged;
}
