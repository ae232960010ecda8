#include "app/taxopt/taxlandpriceview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxLandPriceClass;

using E = CTaxExtentClass;

// The lower bounds of brackets 1 and 2 are the statics that mirror the upper
// bound above them.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "地価税の税率について設定します。"},
    {1, "税率：", TaxNumber(10000, S::Comma), Member<&R::m_dRate>, "％"},
    {20300, K::Group, 2, 0, 2, "個人の控除額について"},
    {0, "控除額：", TaxNumber(10001, S::Comma), Member<&R::m_dPersonalDeduction>, "千円"},
    {0, K::GroupEnd},
    {20301, K::Group, 3, 0, 2, "法人の控除額について"},
    {0, K::Label, 0, 0, 1, "資本金："},
    {0, K::Unit, 0, 1, 1, ""},
    {{0, 2}, "", TaxNumber(10002, S::Comma), Path<&R::m_aCapitalStep, 0, &E::m_dUpper>, "千円以下"},
    {{0, 4}, "控除額：", TaxNumber(10003, S::Comma), Path<&R::m_aCapitalStep, 0, &E::m_dValue>, "千円"},
    {0, K::Label, 1, 0, 1, "資本金："},
    {10004, K::ReadOnly, 1, 1, 1, "", kFieldWidth},
    {0, K::Unit, 1, 1, 1, "千円超～"},
    {{1, 2}, "", TaxNumber(10005, S::Comma), Path<&R::m_aCapitalStep, 1, &E::m_dUpper>, "千円以下"},
    {{1, 4}, "控除額：", TaxNumber(10006, S::Comma), Path<&R::m_aCapitalStep, 1, &E::m_dValue>, "千円"},
    {0, K::Label, 2, 0, 1, "資本金："},
    {10007, K::ReadOnly, 2, 1, 1, "", kFieldWidth},
    {0, K::Unit, 2, 1, 1, "千円超～"},
    {{2, 4}, "控除額：", TaxNumber(10009, S::Comma), Path<&R::m_aCapitalStep, 2, &E::m_dValue>, "千円"},
    {0, K::GroupEnd},
    {TaxNumber(10004, S::Comma), Path<&R::m_aCapitalStep, 1, &E::m_dLower>},
    {TaxNumber(10007, S::Comma), Path<&R::m_aCapitalStep, 2, &E::m_dLower>},
};
const UINT kChecks[] = {10000, 10001, 10002, 10005, 10003, 10006, 10009};
const CRecordForm<R> kForm(kRows, kChecks);
const CTaxMirror kMirrors[] = {{10002, 10004}, {10005, 10007}};

} // namespace

CTaxLandPriceView::CTaxLandPriceView()
    : CTaxFormView({308, 257, kForm, &CTavrinProjectDoc::GetTaxLandPrice, kMirrors})
{
}

BOOL CTaxLandPriceView::StoreRest(CTaxLandPriceClass& record)
{
    BOOL bChanged = AssignValue(record.m_aCapitalStep[0].m_dLower, 0.0);
    bChanged |= AssignValue(record.m_aCapitalStep[R::kStepCount - 1].m_dUpper, -1.0);
    return bChanged;
}
