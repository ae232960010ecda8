#include "app/taxopt/taxcityplanview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxCityPlanClass;

constexpr UINT IDC_NUMERATOR = 10002;
constexpr UINT IDC_DENOMINATOR = 10003;

// An empty fraction part becomes 1.
constexpr CFieldDesc FractionPart(UINT nID)
{
    return {.nID = nID, .kind = FieldKind::Number, .style = S::Plain, .dEmpty = 1};
}

const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "都市計画税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, "土地について"},
    {0, "税率：", TaxNumber(10000, S::Count), Member<&R::m_dLandRate>, "％"},
    {1, "住宅用地の特例：　分子：", FractionPart(IDC_NUMERATOR), Member<&R::m_dHouseLandNumerator>},
    {2, "分母：", FractionPart(IDC_DENOMINATOR), Member<&R::m_dHouseLandDenominator>},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, "建物について"},
    {0, "税率：", TaxNumber(10005, S::Count), Member<&R::m_dBuildingRate>, "％"},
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
    return ConfirmTaxFraction(this, IDC_NUMERATOR, IDC_DENOMINATOR, 10018);
}
