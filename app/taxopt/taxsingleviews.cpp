#include "app/taxopt/taxsingleviews.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;

// Fixed-asset tax.
using RM = CTaxMunicipalClass;
const CFormRow<RM> kMunicipalRows[] = {
    {20000, K::Title, 0, 0, 2, "固定資産税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, "土地について"},
    {0, "税率：", TaxNumber(10000, S::Count), Member<&RM::m_dLandRate>, "％"},
    {1, "住宅用地の特例：　分子：", TaxNumber(10002, S::Count), Member<&RM::m_dHouseLandNumerator>},
    {2, "分母：", TaxNumber(10003, S::Count), Member<&RM::m_dHouseLandDenominator>},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, "建物について"},
    {0, "税率：", TaxNumber(10005, S::Count), Member<&RM::m_dBuildingRate>, "％"},
    {1, "新築住宅の特例：　分子：", TaxNumber(10007, S::Count), Member<&RM::m_dNewHouseNumerator>},
    {2, "分母：", TaxNumber(10008, S::Count), Member<&RM::m_dNewHouseDenominator>},
    {3, "新築中高層耐火住宅　年数：", TaxInteger(10009, S::Count), Member<&RM::m_nFireproofHouseYear>, "年"},
    {4, "新築住宅－年数：", TaxInteger(10010, S::Count), Member<&RM::m_nNewHouseYear>, "年"},
    {0, K::GroupEnd},
};
const CRecordForm<RM> kMunicipalForm(kMunicipalRows);

// Depreciation: 10005 shows the life year of 10000 as the lower bound of the
// second multiplier.
constexpr UINT IDC_LIFE_YEAR = 10000;
constexpr UINT IDC_LIFE_YEAR_OVER = 10005;

using RD = CTaxDepreciationClass;
const CFormRow<RD> kDepreciationRows[] = {
    {20000, K::Title, 0, 0, 2, "減価償却について設定します。"},
    {20300, K::Group, 1, 0, 2, "割増償却について"},
    {0, "耐用年数：", TaxInteger(IDC_LIFE_YEAR, S::Count, 0, 100), Member<&RD::m_nLifeYear>, "年 未満"},
    {{0, 3}, "倍率：", TaxNumber(10001, S::Comma), Member<&RD::m_dShortLifeRatio>, "倍"},
    {0, K::Label, 1, 0, 1, "耐用年数："},
    {IDC_LIFE_YEAR_OVER, K::ReadOnly, 1, 1, 1, "", kFieldWidth},
    {0, K::Unit, 1, 1, 1, "年 以上"},
    {{1, 3}, "倍率：", TaxNumber(10002, S::Comma), Member<&RD::m_dLongLifeRatio>, "倍"},
    {2, "割増償却期間：", TaxInteger(10003, S::Count, 0, 100), Member<&RD::m_nExtraYear>, "年"},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, "残存簿価について"},
    {0, "最終残存簿価比率：", TaxNumber(10004, S::Count, 0, 100), Member<&RD::m_dResidualRatio>, "％"},
    {0, K::GroupEnd},
};
const UINT kDepreciationChecks[] = {IDC_LIFE_YEAR, 10003, 10004, 10001, 10002};
const CRecordForm<RD> kDepreciationForm(kDepreciationRows, kDepreciationChecks);
const CTaxMirror kDepreciationMirrors[] = {{IDC_LIFE_YEAR, IDC_LIFE_YEAR_OVER}};

// Registration and licence tax.
using RL = CTaxLicenseClass;
const CFormRow<RL> kLicenseRows[] = {
    {20000, K::Title, 0, 0, 2, "登録免許税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, "土地について"},
    {0, "税率：", TaxNumber(10000, S::Comma), Member<&RL::m_dLandRate>, "％"},
    {1, "課税標準額：　固定資産税評価額の", TaxNumber(10001, S::Count, 0, 100), Member<&RL::m_dStandardRatio>, "％"},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, "建物について"},
    {0, "税率：", TaxNumber(10002, S::Count), Member<&RL::m_dBuildingRate>, "％"},
    {0, K::GroupEnd},
    {20302, K::Group, 3, 0, 2, "抵当権設定登記料について"},
    {0, "税率：", TaxNumber(10003, S::Count), Member<&RL::m_dMortgageRate>, "％"},
    {0, K::GroupEnd},
};
const CRecordForm<RL> kLicenseForm(kLicenseRows);

// Real property acquisition tax.
using RR = CTaxRealtyGetClass;
const CFormRow<RR> kRealtyGetRows[] = {
    {20000, K::Title, 0, 0, 2, "不動産取得税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, "土地について"},
    {0, "税率：", TaxNumber(10000, S::Count), Member<&RR::m_dLandRate>, "％"},
    {1, "住宅部分の税率：", TaxNumber(10002, S::Count), Member<&RR::m_dLandHouseRate>, "％"},
    {2, "課税標準額：　固定資産税評価額の", TaxNumber(10003, S::Count, 0, 100), Member<&RR::m_dStandardRatio>, "％"},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, "建物について"},
    {0, "税率：", TaxNumber(10004, S::Count), Member<&RR::m_dBuildingRate>, "％"},
    {1, "住宅部分の税率：", TaxNumber(10006, S::Count), Member<&RR::m_dBuildingHouseRate>, "％"},
    {2, "新築住宅特例　減額：", TaxNumber(10008, S::Comma), Member<&RR::m_dNewHouseReduction>, "千円"},
    {0, K::GroupEnd},
};
const CRecordForm<RR> kRealtyGetForm(kRealtyGetRows);

// Loss carry-forward.
using RT = CTaxTransferClass;
const CFormRow<RT> kTransferRows[] = {
    {20000, K::Title, 0, 0, 2, "繰越欠損について設定します。"},
    {20301, K::Group, 1, 0, 2, "個人について"},
    {0, "繰越欠損できる年数：", TaxInteger(10001, S::Count, 0, 100), Member<&RT::m_nPersonalYear>, "年"},
    {0, K::GroupEnd},
    {20300, K::Group, 2, 0, 2, "法人について"},
    {0, "繰越欠損できる年数：", TaxInteger(10000, S::Count, 0, 100), Member<&RT::m_nCorporateYear>, "年"},
    {0, K::GroupEnd},
};
const CRecordForm<RT> kTransferForm(kTransferRows);

} // namespace

CTaxMunicipalView::CTaxMunicipalView()
    : CTaxFormView({301, kMunicipalForm, &CTavrinProjectDoc::GetTaxMunicipal})
{
}

BOOL CTaxMunicipalView::CheckRules()
{
    return ConfirmTaxFraction(this, 10002, 10003, 10018) && ConfirmTaxFraction(this, 10007, 10008, 10019);
}

CTaxDepreciationView::CTaxDepreciationView()
    : CTaxFormView({306, kDepreciationForm, &CTavrinProjectDoc::GetTaxDepreciation,
                    kDepreciationMirrors})
{
}

void CTaxDepreciationView::ShowRecord()
{
    CTaxFormView::ShowRecord();
    SetDlgItemText(IDC_LIFE_YEAR_OVER, GetDlgItemText(IDC_LIFE_YEAR));
}

CTaxLicenseView::CTaxLicenseView()
    : CTaxFormView({309, kLicenseForm, &CTavrinProjectDoc::GetTaxLicense})
{
}

CTaxRealtyGetView::CTaxRealtyGetView()
    : CTaxFormView({310, kRealtyGetForm, &CTavrinProjectDoc::GetTaxRealtyGet})
{
}

CTaxTransferView::CTaxTransferView()
    : CTaxFormView({315, kTransferForm, &CTavrinProjectDoc::GetTaxTransfer})
{
}
