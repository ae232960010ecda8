/*
 * Defines five single-record tax windows: fixed-asset tax, depreciation, registration and licence
 * tax, real property acquisition tax, and loss carry-forward. Each window is a record form built
 * from its range table and passed to CTaxFormView with a template ID and a document accessor. Only
 * the fixed-asset window adds a rule check, of two fractions. Only the depreciation window mirrors
 * an edit into a read-only static.
 */
#include "app/taxopt/taxsingleviews.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;

// Fixed-asset tax.
constexpr const auto& kMu = kTaxMunicipalFields;
using RM = CTaxMunicipalClass;
// Group 20300 holds a rate and the fraction 10002/10003; group 20301 holds a rate, the fraction
// 10007/10008 and two year counts. CheckRules relies on these IDs.
const CFormRow<RM> kMunicipalRows[] = {
    {20000, K::Title, 0, 0, 2, "固定資産税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kMu, 20300)},
    TaxRow<kMu, 10000>(0, S::Count, "％"),
    TaxRow<kMu, 10002>(1, S::Count),
    TaxRow<kMu, 10003>(2, S::Count),
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kMu, 20301)},
    TaxRow<kMu, 10005>(0, S::Count, "％"),
    TaxRow<kMu, 10007>(1, S::Count),
    TaxRow<kMu, 10008>(2, S::Count),
    TaxRow<kMu, 10009>(3, S::Count, "年"),
    TaxRow<kMu, 10010>(4, S::Count, "年"),
    {0, K::GroupEnd},
};
const CRecordForm<RM> kMunicipalForm(kMunicipalRows);

// Depreciation: 10005 shows the life year of 10000 as the lower bound of the
// second multiplier.
constexpr UINT IDC_LIFE_YEAR = 10000;
constexpr UINT IDC_LIFE_YEAR_OVER = 10005;

constexpr const auto& kDe = kTaxDepreciationFields;
using RD = CTaxDepreciationClass;
// Two multipliers split by one life year: the first applies below it and the second from it on,
// with the boundary repeated in the static.
const CFormRow<RD> kDepreciationRows[] = {
    {20000, K::Title, 0, 0, 2, "減価償却について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kDe, 20300)},
    TaxRow<kDe, IDC_LIFE_YEAR>(0, S::Count, "年 未満"),
    TaxRow<kDe, 10001>({0, 3}, S::Comma, "倍"),
    {0, K::Label, 1, 0, 1, TaxLabel(kDe, IDC_LIFE_YEAR)},
    {IDC_LIFE_YEAR_OVER, K::ReadOnly, 1, 1, 1, "", kFieldWidth},
    {0, K::Unit, 1, 1, 1, "年 以上"},
    TaxRow<kDe, 10002>({1, 3}, S::Comma, "倍"),
    TaxRow<kDe, 10003>(2, S::Count, "年"),
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kDe, 20301)},
    TaxRow<kDe, 10004>(0, S::Count, "％"),
    {0, K::GroupEnd},
};
// Fields are passed for checking in this order: the life year, the two fields after the
// multipliers, then the two multipliers.
const UINT kDepreciationChecks[] = {IDC_LIFE_YEAR, 10003, 10004, 10001, 10002};
const CRecordForm<RD> kDepreciationForm(kDepreciationRows, kDepreciationChecks);
// Leaving the life-year edit copies its text into the static, so the boundary shown follows what
// was typed.
const CTaxMirror kDepreciationMirrors[] = {{IDC_LIFE_YEAR, IDC_LIFE_YEAR_OVER}};

// Registration and licence tax.
constexpr const auto& kLi = kTaxLicenseFields;
using RL = CTaxLicenseClass;
// Three groups: a rate pair, then one rate in each of two groups.
const CFormRow<RL> kLicenseRows[] = {
    {20000, K::Title, 0, 0, 2, "登録免許税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kLi, 20300)},
    TaxRow<kLi, 10000>(0, S::Comma, "％"),
    TaxRow<kLi, 10001>(1, S::Count, "％"),
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kLi, 20301)},
    TaxRow<kLi, 10002>(0, S::Count, "％"),
    {0, K::GroupEnd},
    {20302, K::Group, 3, 0, 2, TaxGroupText(kLi, 20302)},
    TaxRow<kLi, 10003>(0, S::Count, "％"),
    {0, K::GroupEnd},
};
const CRecordForm<RL> kLicenseForm(kLicenseRows);

// Real property acquisition tax.
constexpr const auto& kRe = kTaxRealtyGetFields;
using RR = CTaxRealtyGetClass;
// Group 20300 holds three rates; group 20301 holds two rates and an amount in thousands of yen.
const CFormRow<RR> kRealtyGetRows[] = {
    {20000, K::Title, 0, 0, 2, "不動産取得税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kRe, 20300)},
    TaxRow<kRe, 10000>(0, S::Count, "％"),
    TaxRow<kRe, 10002>(1, S::Count, "％"),
    TaxRow<kRe, 10003>(2, S::Count, "％"),
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kRe, 20301)},
    TaxRow<kRe, 10004>(0, S::Count, "％"),
    TaxRow<kRe, 10006>(1, S::Count, "％"),
    TaxRow<kRe, 10008>(2, S::Comma, "千円"),
    {0, K::GroupEnd},
};
const CRecordForm<RR> kRealtyGetForm(kRealtyGetRows);

// Loss carry-forward.
constexpr const auto& kTr = kTaxTransferFields;
using RT = CTaxTransferClass;
// Group 20301 with field 10001 is placed above group 20300 with field 10000.
const CFormRow<RT> kTransferRows[] = {
    {20000, K::Title, 0, 0, 2, "繰越欠損について設定します。"},
    {20301, K::Group, 1, 0, 2, TaxGroupText(kTr, 20301)},
    TaxRow<kTr, 10001>(0, S::Count, "年"),
    {0, K::GroupEnd},
    {20300, K::Group, 2, 0, 2, TaxGroupText(kTr, 20300)},
    TaxRow<kTr, 10000>(0, S::Count, "年"),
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
    // The && short-circuits, so the second fraction (message 10019) is checked only when the first
    // (message 10018) passes.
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
    // The base call has filled the life-year edit; copying its text makes the static match on
    // load, as the mirror does after later edits.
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
