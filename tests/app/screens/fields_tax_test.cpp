// The tax-rate windows' fields: the single-record windows, the bracket panes
// of the income and inhabitant taxes (their five shown rows) and the burden
// panes of the taxable standard.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../fieldtable.h"
#include "app/data/landvaluebackcalcdlg.h"
#include "data/datatax.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlandprice.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"
#include "tax/taxstandardmoney.h"

namespace {

using D = CTavrinProjectDoc;
using Mu = CTaxMunicipalClass;
using Ci = CTaxCityPlanClass;
using Bu = CTaxBusinessClass;
using Pl = CTaxBusinessPlaceClass;
using De = CTaxDepreciationClass;
using Co = CTaxConsumptionClass;
using La = CTaxLandPriceClass;
using Li = CTaxLicenseClass;
using Re = CTaxRealtyGetClass;
using Cp = CTaxCorporationClass;
using Tr = CTaxTransferClass;
using Rc = CTaxResidentCorporationClass;
using In = CTaxIncomeClass;
using Pr = CTaxPrefecturalClass;
using Vi = CTaxVillageClass;
using St = CTaxStandardMoneyClass;
using Ex = CTaxExtentClass;
using Ps = CTaxPersonalClass;
using Lv = CTaxBurdenLevelClass;
using Pd = CTaxPriceDropClass;

// Message for whole-number fields bounded 0 to 100. It goes with bWhole and with the probes -1 and
// 101, which lie one whole step past each edge.
constexpr const char* kWholeRange = "0 から 100 までの整数を入力してください。";
// Message for fractional fields bounded 0 to 100. Their probes, -0.1 and 100.1, lie 0.1 past each
// edge because the field takes decimals.
constexpr const char* kRatioRange = "0 から 100 までの数値を入力してください。";
constexpr const char* kTimesRange = "0 から 10 までの数値を入力してください。";
// Message for the area-conversion factor. kBusinessPlace pairs it with pszBelow "0", so the
// refused probe is zero itself rather than a negative number.
constexpr const char* kZeroFactor = "１坪あたりの面積変換係数が 0になっています。この係数が 0の場合、"
                                    "変換計算時にエラーが起こる可能性がありますので、0より大きい数値を入力してください。";

// A rate or ratio in percent: 0 to 100.
FieldRow Percent(FieldRow row)
{
    // pszLowest and pszHighest are the edges of the range. pszBelow and pszAbove are the values
    // just outside them, 0.1 past each edge because a percentage may have decimals. The row comes
    // in by value, so the caller's designated fields are kept and only these are overwritten.
    row.pszLowest = "0";
    row.pszHighest = "100";
    row.pszBelow = "-0.1";
    row.pszAbove = "100.1";
    row.pszRangeMessage = kRatioRange;
    return row;
}
// An amount of the tax-rate table in thousand yen: 0 and up, no top.
FieldRow TaxAmount(FieldRow row)
{
    // Only the lower side is set: pszHighest and pszAbove stay as the caller left them, so an
    // amount has no upper bound and no probe above it.
    row.pszLowest = "0";
    row.pszBelow = "-0.1";
    row.pszRangeMessage = kNotNegative;
    return row;
}
// A burden level or a factor on last year's standard: 0 and up, no top.
FieldRow Ratio(FieldRow row)
{
    // Shares TaxAmount's bounds exactly, so changing TaxAmount changes every burden level and
    // factor too. The separate name only records what the row means.
    return TaxAmount(row);
}
// A number of years: 0 to 100.
FieldRow Years(FieldRow row)
{
    // A whole-number field steps by 1, so its probes are -1 and 101 rather than values 0.1 out.
    // bWhole is set here even though several callers also pass it.
    row.pszLowest = "0";
    row.pszHighest = "100";
    row.pszBelow = "-1";
    row.pszAbove = "101";
    row.pszRangeMessage = kWholeRange;
    row.bWhole = true;
    return row;
}
// A depreciation multiplier: 0 to 10.
FieldRow Times(FieldRow row)
{
    // Same shape as Percent but with a top of 10, so a multiplier of 10.05 is still taken while
    // 10.1 is refused.
    row.pszLowest = "0";
    row.pszHighest = "10";
    row.pszBelow = "-0.1";
    row.pszAbove = "10.1";
    row.pszRangeMessage = kTimesRange;
    return row;
}
// A special-case fraction: the numerator never negative (0 asks for
// consent; over its denominator it is refused, see taxrate_test), nor the
// denominator (0 asks for consent; a fraction under 1 such as 0.25/0.5 is
// taken).
FieldRow Numerator(FieldRow row)
{
    // Only a below probe is set. No pszLowest or pszHighest is given, so the limits on the
    // numerator beyond "not negative" are left to the tests the comment above names.
    row.pszBelow = "-1";
    row.pszRangeMessage = kNotNegative;
    return row;
}
// The probe is a negative fraction, -0.5, because a denominator may itself be a fraction. That
// shows a value between 0 and -1 is refused too, not just -1.
FieldRow Denominator(FieldRow row)
{
    row.pszBelow = "-0.5";
    row.pszRangeMessage = kNotNegative;
    return row;
}

// Names of the generated rows' members, kept for the rows' lifetime.
const char* Keep(std::string str)
{
    // A deque never moves its existing elements when it grows at the end, so every c_str() handed
    // out earlier stays valid as more names are added; a vector's reallocation would leave those
    // pointers dangling. Being static, it outlives all the namespace-scope tables that hold the
    // pointers.
    static std::deque<std::string> names;
    // emplace_back returns a reference to the new string, so the pointer is taken from the stored
    // copy, not from the argument that was moved from.
    return names.emplace_back(std::move(str)).c_str();
}

// Each row ties a control ID to one document member, reached through DocMember's getter and member
// pointer. pszValue is the typed text and dStored the same number as a double. The IDs are not
// consecutive (10001, 10004 and 10006 are absent), so a row's ID must match its control, not its
// position.
const FieldRow kMunicipal[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dLandRate>, .pszMember = "m_dLandRate",
             .pszValue = "1.65", .dStored = 1.65}),
    Numerator({.nID = 10002, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dHouseLandNumerator>,
               .pszMember = "m_dHouseLandNumerator", .pszValue = "2", .dStored = 2}),
    Denominator({.nID = 10003, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dHouseLandDenominator>,
                 .pszMember = "m_dHouseLandDenominator", .pszValue = "7", .dStored = 7}),
    Percent({.nID = 10005, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dBuildingRate>,
             .pszMember = "m_dBuildingRate", .pszValue = "1.85", .dStored = 1.85}),
    Numerator({.nID = 10007, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dNewHouseNumerator>,
               .pszMember = "m_dNewHouseNumerator", .pszValue = "3", .dStored = 3}),
    Denominator({.nID = 10008, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_dNewHouseDenominator>,
                 .pszMember = "m_dNewHouseDenominator", .pszValue = "5", .dStored = 5}),
    Years({.nID = 10009, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_nFireproofHouseYear>,
           .pszMember = "m_nFireproofHouseYear", .pszValue = "6", .dStored = 6, .bWhole = true}),
    Years({.nID = 10010, .member = DocMember<&D::GetTaxMunicipal, &Mu::m_nNewHouseYear>, .pszMember = "m_nNewHouseYear",
           .pszValue = "4", .dStored = 4, .bWhole = true}),
};

// The control IDs repeat those of kMunicipal because each table belongs to its own window. Only
// the members behind them differ, reached through GetTaxCityPlan.
const FieldRow kCityPlan[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxCityPlan, &Ci::m_dLandRate>, .pszMember = "m_dLandRate",
             .pszValue = "0.25", .dStored = 0.25}),
    Numerator({.nID = 10002, .member = DocMember<&D::GetTaxCityPlan, &Ci::m_dHouseLandNumerator>,
               .pszMember = "m_dHouseLandNumerator", .pszValue = "5", .dStored = 5}),
    Denominator({.nID = 10003, .member = DocMember<&D::GetTaxCityPlan, &Ci::m_dHouseLandDenominator>,
                 .pszMember = "m_dHouseLandDenominator", .pszValue = "11", .dStored = 11}),
    Percent({.nID = 10005, .member = DocMember<&D::GetTaxCityPlan, &Ci::m_dBuildingRate>,
             .pszMember = "m_dBuildingRate", .pszValue = "0.35", .dStored = 0.35}),
};

// Each step table has three entries. The Input::Shown lower bound of steps 1 and 2 is given the
// text and value of the previous step's upper (3,500 then 7,200), so an edit to one upper must be
// mirrored in the next lower. The income table's step 2 has no upper row, while the capital
// table's does (4,800,000).
const FieldRow kBusiness[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dPersonalRate>,
             .pszMember = "m_dPersonalRate", .pszValue = "4.5", .dStored = 4.5}),
    TaxAmount({.nID = 10001, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dPersonalDeduction>,
               .pszMember = "m_dPersonalDeduction", .pszValue = "2,750", .dStored = 2750}),
    TaxAmount({.nID = 10003, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 0, &Ex::m_dUpper>,
               .pszMember = "m_aIncomeStep[0].m_dUpper", .pszValue = "3,500", .dStored = 3500}),
    Percent({.nID = 10004, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 0, &Ex::m_dValue>,
             .pszMember = "m_aIncomeStep[0].m_dValue", .pszValue = "3.75", .dStored = 3.75}),
    {.nID = 10005, .input = Input::Shown, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 1, &Ex::m_dLower>,
     .pszMember = "m_aIncomeStep[1].m_dLower", .pszValue = "3,500", .dStored = 3500},
    TaxAmount({.nID = 10006, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 1, &Ex::m_dUpper>,
               .pszMember = "m_aIncomeStep[1].m_dUpper", .pszValue = "7,200", .dStored = 7200}),
    Percent({.nID = 10007, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 1, &Ex::m_dValue>,
             .pszMember = "m_aIncomeStep[1].m_dValue", .pszValue = "5.25", .dStored = 5.25}),
    {.nID = 10008, .input = Input::Shown, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 2, &Ex::m_dLower>,
     .pszMember = "m_aIncomeStep[2].m_dLower", .pszValue = "7,200", .dStored = 7200},
    Percent({.nID = 10009, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aIncomeStep, 2, &Ex::m_dValue>,
             .pszMember = "m_aIncomeStep[2].m_dValue", .pszValue = "6.85", .dStored = 6.85}),
    Percent({.nID = 10010, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dScaleRatio>, .pszMember = "m_dScaleRatio",
             .pszValue = "37.5", .dStored = 37.5}),
    Percent({.nID = 10011, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dAddedValueRate>,
             .pszMember = "m_dAddedValueRate", .pszValue = "0.55", .dStored = 0.55}),
    Percent({.nID = 10012, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dSalaryDeductionRatio>,
             .pszMember = "m_dSalaryDeductionRatio", .pszValue = "65.5", .dStored = 65.5}),
    Percent({.nID = 10013, .member = DocMember<&D::GetTaxBusiness, &Bu::m_dCapitalRate>, .pszMember = "m_dCapitalRate",
             .pszValue = "0.35", .dStored = 0.35}),
    TaxAmount({.nID = 10015, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 0, &Ex::m_dUpper>,
               .pszMember = "m_aCapitalStep[0].m_dUpper", .pszValue = "1,200,000", .dStored = 1200000}),
    Percent({.nID = 10016, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 0, &Ex::m_dValue>,
             .pszMember = "m_aCapitalStep[0].m_dValue", .pszValue = "95.5", .dStored = 95.5}),
    {.nID = 10017, .input = Input::Shown, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 1, &Ex::m_dLower>,
     .pszMember = "m_aCapitalStep[1].m_dLower", .pszValue = "1,200,000", .dStored = 1200000},
    TaxAmount({.nID = 10018, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 1, &Ex::m_dUpper>,
               .pszMember = "m_aCapitalStep[1].m_dUpper", .pszValue = "2,400,000", .dStored = 2400000}),
    Percent({.nID = 10019, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 1, &Ex::m_dValue>,
             .pszMember = "m_aCapitalStep[1].m_dValue", .pszValue = "1.25", .dStored = 1.25}),
    {.nID = 10020, .input = Input::Shown, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 2, &Ex::m_dLower>,
     .pszMember = "m_aCapitalStep[2].m_dLower", .pszValue = "2,400,000", .dStored = 2400000},
    TaxAmount({.nID = 10021, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 2, &Ex::m_dUpper>,
               .pszMember = "m_aCapitalStep[2].m_dUpper", .pszValue = "4,800,000", .dStored = 4800000}),
    Percent({.nID = 10022, .member = DocMember<&D::GetTaxBusiness, &Bu::m_aCapitalStep, 2, &Ex::m_dValue>,
             .pszMember = "m_aCapitalStep[2].m_dValue", .pszValue = "0.75", .dStored = 0.75}),
    Years({.nID = 10023, .member = DocMember<&D::GetTaxBusiness, &Bu::m_nDeferYear>, .pszMember = "m_nDeferYear",
           .pszValue = "3", .dStored = 3, .bWhole = true}),
};

// Storing the factor converts the outline's areas in the unit not entered.
const FieldRow kBusinessPlace[] = {
    {.nID = 10003, .member = DocMember<&D::GetTaxBusinessPlace, &Pl::m_dSquareMeterPerTsubo>,
     .pszMember = "m_dSquareMeterPerTsubo", .pszValue = "3.25", .dStored = 3.25, .pszBelow = "0",
     .pszRangeMessage = kZeroFactor},
};

// The two year rows repeat Years' settings inline instead of calling it; the result is the same: 0
// to 100, probes -1 and 101, bWhole. The residual ratio row likewise matches Percent.
const FieldRow kDepreciation[] = {
    {.nID = 10000, .member = DocMember<&D::GetTaxDepreciation, &De::m_nLifeYear>, .pszMember = "m_nLifeYear",
     .pszValue = "25", .dStored = 25, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-1", .pszAbove = "101",
     .pszRangeMessage = kWholeRange, .bWhole = true},
    Times({.nID = 10001, .member = DocMember<&D::GetTaxDepreciation, &De::m_dShortLifeRatio>,
           .pszMember = "m_dShortLifeRatio", .pszValue = "1.75", .dStored = 1.75}),
    Times({.nID = 10002, .member = DocMember<&D::GetTaxDepreciation, &De::m_dLongLifeRatio>,
           .pszMember = "m_dLongLifeRatio", .pszValue = "1.35", .dStored = 1.35}),
    {.nID = 10003, .member = DocMember<&D::GetTaxDepreciation, &De::m_nExtraYear>, .pszMember = "m_nExtraYear",
     .pszValue = "4", .dStored = 4, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-1", .pszAbove = "101",
     .pszRangeMessage = kWholeRange, .bWhole = true},
    // A fraction is taken: the message asks for a number, not a whole one.
    {.nID = 10004, .member = DocMember<&D::GetTaxDepreciation, &De::m_dResidualRatio>, .pszMember = "m_dResidualRatio",
     .pszValue = "7.5", .dStored = 7.5, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
};

// Two rates checked as percentages and two thresholds checked as open-ended amounts, all on the
// window's single tab.
const FieldRow kConsumption[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxConsumption, &Co::m_dRate>, .pszMember = "m_dRate",
             .pszValue = "7.5", .dStored = 7.5}),
    TaxAmount({.nID = 10001, .member = DocMember<&D::GetTaxConsumption, &Co::m_dExemptSales>,
               .pszMember = "m_dExemptSales", .pszValue = "12,500", .dStored = 12500}),
    TaxAmount({.nID = 10002, .member = DocMember<&D::GetTaxConsumption, &Co::m_dSimpleSalesLimit>,
               .pszMember = "m_dSimpleSalesLimit", .pszValue = "55,000", .dStored = 55000}),
    Percent({.nID = 10003, .member = DocMember<&D::GetTaxConsumption, &Co::m_dMarginRate>, .pszMember = "m_dMarginRate",
             .pszValue = "62.5", .dStored = 62.5}),
};

// Unlike kBusiness, each step's m_dValue here is checked as an amount (TaxAmount), not a
// percentage. Step 2 has no upper row, and ID 10008 is left unused between its lower (10007) and
// value (10009).
const FieldRow kLandPrice[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxLandPrice, &La::m_dRate>, .pszMember = "m_dRate",
             .pszValue = "0.25", .dStored = 0.25}),
    TaxAmount({.nID = 10001, .member = DocMember<&D::GetTaxLandPrice, &La::m_dPersonalDeduction>,
               .pszMember = "m_dPersonalDeduction", .pszValue = "16,500", .dStored = 16500}),
    TaxAmount({.nID = 10002, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 0, &Ex::m_dUpper>,
               .pszMember = "m_aCapitalStep[0].m_dUpper", .pszValue = "120,000", .dStored = 120000}),
    TaxAmount({.nID = 10003, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 0, &Ex::m_dValue>,
               .pszMember = "m_aCapitalStep[0].m_dValue", .pszValue = "1,650", .dStored = 1650}),
    {.nID = 10004, .input = Input::Shown, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 1, &Ex::m_dLower>,
     .pszMember = "m_aCapitalStep[1].m_dLower", .pszValue = "120,000", .dStored = 120000},
    TaxAmount({.nID = 10005, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 1, &Ex::m_dUpper>,
               .pszMember = "m_aCapitalStep[1].m_dUpper", .pszValue = "1,200,000", .dStored = 1200000}),
    TaxAmount({.nID = 10006, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 1, &Ex::m_dValue>,
               .pszMember = "m_aCapitalStep[1].m_dValue", .pszValue = "2,750", .dStored = 2750}),
    {.nID = 10007, .input = Input::Shown, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 2, &Ex::m_dLower>,
     .pszMember = "m_aCapitalStep[2].m_dLower", .pszValue = "1,200,000", .dStored = 1200000},
    TaxAmount({.nID = 10009, .member = DocMember<&D::GetTaxLandPrice, &La::m_aCapitalStep, 2, &Ex::m_dValue>,
               .pszMember = "m_aCapitalStep[2].m_dValue", .pszValue = "3,850", .dStored = 3850}),
};

// The standard-ratio row spells out the same bounds, probes and message that Percent would apply.
const FieldRow kLicense[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxLicense, &Li::m_dLandRate>, .pszMember = "m_dLandRate",
             .pszValue = "1.75", .dStored = 1.75}),
    {.nID = 10001, .member = DocMember<&D::GetTaxLicense, &Li::m_dStandardRatio>, .pszMember = "m_dStandardRatio",
     .pszValue = "66.5", .dStored = 66.5, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    Percent({.nID = 10002, .member = DocMember<&D::GetTaxLicense, &Li::m_dBuildingRate>, .pszMember = "m_dBuildingRate",
             .pszValue = "2.25", .dStored = 2.25}),
    Percent({.nID = 10003, .member = DocMember<&D::GetTaxLicense, &Li::m_dMortgageRate>, .pszMember = "m_dMortgageRate",
             .pszValue = "0.45", .dStored = 0.45}),
};

// Rates and the standard ratio are 0 to 100 with decimals. The new-house reduction is an amount
// with no top, shown with a thousands comma.
const FieldRow kRealtyGet[] = {
    Percent({.nID = 10000, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dLandRate>, .pszMember = "m_dLandRate",
             .pszValue = "3.5", .dStored = 3.5}),
    Percent({.nID = 10002, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dLandHouseRate>,
             .pszMember = "m_dLandHouseRate", .pszValue = "2.5", .dStored = 2.5}),
    // A fraction is taken: the message asks for a number, not a whole one.
    {.nID = 10003, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dStandardRatio>, .pszMember = "m_dStandardRatio",
     .pszValue = "45.5", .dStored = 45.5, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    Percent({.nID = 10004, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dBuildingRate>,
             .pszMember = "m_dBuildingRate", .pszValue = "3.25", .dStored = 3.25}),
    Percent({.nID = 10006, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dBuildingHouseRate>,
             .pszMember = "m_dBuildingHouseRate", .pszValue = "2.75", .dStored = 2.75}),
    TaxAmount({.nID = 10008, .member = DocMember<&D::GetTaxRealtyGet, &Re::m_dNewHouseReduction>,
               .pszMember = "m_dNewHouseReduction", .pszValue = "1,250", .dStored = 1250}),
};

// The capital limit C and the income limit I set every bound of the three tiers.
const FieldRow kCorporation[] = {
    TaxAmount({.nID = 10000, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 0, 2>,
               .pszMember = "m_adCapitalStep[0][2]", .pszValue = "120,000", .dStored = 120000}),
    {.nID = 10003, .input = Input::Shown, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 1, 2>,
     .pszMember = "m_adCapitalStep[1][2]", .pszValue = "120,000", .dStored = 120000},
    {.nID = 10006, .input = Input::Shown, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 2, 1>,
     .pszMember = "m_adCapitalStep[2][1]", .pszValue = "120,000", .dStored = 120000},
    TaxAmount({.nID = 10001, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 0, 5>,
               .pszMember = "m_adCapitalStep[0][5]", .pszValue = "9,500", .dStored = 9500}),
    {.nID = 10004, .input = Input::Shown, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 1, 4>,
     .pszMember = "m_adCapitalStep[1][4]", .pszValue = "9,500", .dStored = 9500},
    Percent({.nID = 10002, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 0, 0>,
             .pszMember = "m_adCapitalStep[0][0]", .pszValue = "16.5", .dStored = 16.5}),
    Percent({.nID = 10005, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 1, 0>,
             .pszMember = "m_adCapitalStep[1][0]", .pszValue = "24.5", .dStored = 24.5}),
    Percent({.nID = 10007, .member = DocMember<&D::GetTaxCorporation, &Cp::m_adCapitalStep, 2, 0>,
             .pszMember = "m_adCapitalStep[2][0]", .pszValue = "27.5", .dStored = 27.5}),
};

// The personal-year row, ID 10001, comes before the corporate-year row, ID 10000, so the table's
// order does not follow the IDs.
const FieldRow kTransfer[] = {
    {.nID = 10001, .member = DocMember<&D::GetTaxTransfer, &Tr::m_nPersonalYear>, .pszMember = "m_nPersonalYear",
     .pszValue = "4", .dStored = 4, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-1", .pszAbove = "101",
     .pszRangeMessage = kWholeRange, .bWhole = true},
    {.nID = 10000, .member = DocMember<&D::GetTaxTransfer, &Tr::m_nCorporateYear>, .pszMember = "m_nCorporateYear",
     .pszValue = "8", .dStored = 8, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-1", .pszAbove = "101",
     .pszRangeMessage = kWholeRange, .bWhole = true},
};

// --- Bracket panes: the five shown rows, each row's lower bound following
// the upper bound of the row above. Bounds and deductions are amounts, rates
// percentages.

struct Bracket {
    // Also becomes the text and value of the next bracket's shown lower bound, so it feeds two
    // rows.
    const char* pszUpper;
    // An amount, checked by TaxAmount.
    const char* pszDeduction;
    // A percentage, checked by Percent.
    const char* pszRate;
};
// Each base starts a block of five consecutive IDs, one per shown bracket. For example, bracket
// 2's upper is 10007, its deduction 10012 and its rate 10017. Only 10001 to 10004 are used as
// lower IDs, since bracket 0 has no lower row.
constexpr UINT kLowerID = 10000;
constexpr UINT kUpperID = 10005;
constexpr UINT kDeductionID = 10010;
constexpr UINT kRateID = 10015;

// Four separate folds over i = 0..4, so the vector holds all five uppers, then all deductions,
// then all rates, then all lowers. Each lower row i binds step i+1's m_dLower but takes its text
// from values[i].pszUpper. The fifth lower binds step 5 with ID 0, so it has no control.
template <auto Getter, auto Steps, size_t... i>
void AddBrackets(std::vector<FieldRow>& rows, const char* pszTable, int nTab, const Bracket (&values)[5],
                 std::index_sequence<i...>)
{
    // The index r is used only for the member name, while i in the fold picks the member itself.
    // The two must agree, which is why both are passed from the same i.
    const auto add = [&](UINT nID, Input input, MemberRef member, const char* pszField, size_t r, const char* psz,
                         FieldRow (*range)(FieldRow) = nullptr) {
        // The name is built in a temporary string, such as "m_aStep[2].m_dRate", and copied into
        // Keep's deque because the row keeps only a const char*. dStored comes from the same text
        // rather than being written twice.
        const FieldRow row = {.nID = nID, .nTab = nTab, .input = input, .member = member,
                              .pszMember = Keep(std::string(pszTable) + "[" + std::to_string(r) + "]." + pszField),
                              .pszValue = psz, .dStored = CommaStrToDouble(psz)};
        // Lower rows pass no range function, so they carry no bounds or probes; only the edited
        // rows are range-checked.
        rows.push_back(range ? range(row) : row);
    };
    (add(kUpperID + i, Input::Edit, DocMember<Getter, Steps, i, &Ps::m_dUpper>, "m_dUpper", i, values[i].pszUpper,
         TaxAmount),
     ...);
    (add(kDeductionID + i, Input::Edit, DocMember<Getter, Steps, i, &Ps::m_dDeduction>, "m_dDeduction", i,
         values[i].pszDeduction, TaxAmount),
     ...);
    (add(kRateID + i, Input::Edit, DocMember<Getter, Steps, i, &Ps::m_dRate>, "m_dRate", i, values[i].pszRate,
         Percent),
     ...);
    // Rows 1-4 show their lower bound; row 5's follows unseen.
    (add(i < 4 ? kLowerID + i + 1 : 0, Input::Shown, DocMember<Getter, Steps, i + 1, &Ps::m_dLower>, "m_dLower", i + 1,
         values[i].pszUpper),
     ...);
}

// make_index_sequence<5> supplies the pack i = 0..4. The result always holds 20 rows, four per
// shown bracket, in the grouped order AddBrackets produces.
template <auto Getter, auto Steps>
std::vector<FieldRow> Brackets(const char* pszTable, int nTab, const Bracket (&values)[5])
{
    std::vector<FieldRow> rows;
    AddBrackets<Getter, Steps>(rows, pszTable, nTab, values, std::make_index_sequence<5>());
    return rows;
}

// The fixed-rate reduction of a bracket pane: rate (a percentage), upper
// limit (an amount), last year (any year from 0: tables of earlier versions
// hold a calendar year).
template <size_t nRate, size_t nYear>
std::vector<FieldRow> Reduction(int nTab, const char* pszRate, const char* pszLimit, const char* pszYear)
{
    // Names index 0 when nRate is 0 and index 2 for any other value. The two instantiations below
    // use exactly 0 and 2, which these literals match.
    const char* pszIndex = nRate == 0 ? "[0]" : "[2]";
    // Three rows with the fixed IDs 1019 to 1021 on tab nTab. For Reduction<2, 1> they bind
    // m_adReduction[2], m_adReduction[3] and m_anReductionYear[1], all reached through
    // GetTaxIncome even when the rows sit on another window.
    return {
        Percent({.nID = 1019, .nTab = nTab, .member = DocMember<&D::GetTaxIncome, &In::m_adReduction, nRate>,
                 .pszMember = Keep(std::string("m_adReduction") + pszIndex), .pszValue = pszRate,
                 .dStored = CommaStrToDouble(pszRate)}),
        TaxAmount({.nID = 1020, .nTab = nTab, .member = DocMember<&D::GetTaxIncome, &In::m_adReduction, nRate + 1>,
                   .pszMember = Keep("m_adReduction[" + std::to_string(nRate + 1) + "]"), .pszValue = pszLimit,
                   .dStored = CommaStrToDouble(pszLimit)}),
        Count({.nID = 1021, .nTab = nTab, .member = DocMember<&D::GetTaxIncome, &In::m_anReductionYear, nYear>,
               .pszMember = Keep("m_anReductionYear[" + std::to_string(nYear) + "]"), .pszValue = pszYear,
               .dStored = CommaStrToDouble(pszYear)}),
    };
}

// Concatenates the parts in the order given, so a window table's row order is exactly the order in
// which its parts are listed.
std::vector<FieldRow> Join(std::initializer_list<std::vector<FieldRow>> parts)
{
    std::vector<FieldRow> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// Each upper here is also the next bracket's lower. For example, "2,100" from row 0 becomes step
// 1's shown lower, ID 10001, with 2100 stored.
const Bracket kIncomeRows[5] = {{"2,100", "15", "5.5"},
                                {"3,600", "105.5", "10.5"},
                                {"7,100", "650", "20.5"},
                                {"9,600", "1,020", "23.5"},
                                {"18,500", "2,800", "33.5"}};
// 20 bracket rows, 3 reduction rows and one final row, 24 in all. The last row gives no nID or
// pszValue, so those members keep their defaults. It only checks the stored value 99999999 in step
// 7's lower bound.
const std::vector<FieldRow> kIncome = Join({
    Brackets<&D::GetTaxIncome, &In::m_aStep>("m_aStep", -1, kIncomeRows),
    Reduction<0, 0>(-1, "17.5", "1,250", "3"),
    // Every row starts where the one above ends: the sample's first unused
    // row takes the upper bound of its open-ended last one.
    {{.input = Input::Shown, .member = DocMember<&D::GetTaxIncome, &In::m_aStep, 7, &Ps::m_dLower>,
      .pszMember = "m_aStep[7].m_dLower", .dStored = 99999999}},
});

// The prefectural brackets, laid out the same way as kIncomeRows.
const Bracket kPrefecturalRows[5] = {{"1,700", "25", "2.5"},
                                     {"5,500", "85.5", "3.5"},
                                     {"8,500", "330", "4.5"},
                                     {"12,500", "1,110", "5.5"},
                                     {"16,500", "1,450", "6.5"}};
// The municipal brackets for tab 1, with values distinct from the prefectural ones so that a row
// bound to the wrong table shows up.
const Bracket kVillageRows[5] = {{"1,900", "35", "6.25"},
                                 {"6,500", "95.5", "7.25"},
                                 {"8,900", "370", "8.25"},
                                 {"13,500", "1,230", "9.25"},
                                 {"17,500", "1,650", "10.25"}};
// Tab 0 holds the prefectural brackets and a reduction stored in the income document's
// m_adReduction[2..3] and m_anReductionYear[1], next to the [0..1] and [0] the income window uses.
// Tab 1 holds the municipal brackets and tab 2 the two corporate rates. Control IDs repeat across
// tabs and are told apart by nTab. The "prefectural" and "municipal" prefixes keep the member
// names distinct.
const std::vector<FieldRow> kResidence = Join({
    Brackets<&D::GetTaxPrefectural, &Pr::m_aStep>("prefectural m_aStep", 0, kPrefecturalRows),
    Reduction<2, 1>(0, "12.5", "2,250", "5"),
    Brackets<&D::GetTaxVillage, &Vi::m_aStep>("municipal m_aStep", 1, kVillageRows),
    {
        Percent({.nID = 10000, .nTab = 2, .member = DocMember<&D::GetTaxResidentCorporation, &Rc::m_dPrefecturalRate>,
                 .pszMember = "m_dPrefecturalRate", .pszValue = "5.5", .dStored = 5.5}),
        Percent({.nID = 10001, .nTab = 2, .member = DocMember<&D::GetTaxResidentCorporation, &Rc::m_dVillageRate>,
                 .pszMember = "m_dVillageRate", .pszValue = "13.5", .dStored = 13.5}),
    },
});

// --- Burden panes: row 0's lower bound and kind are edited, every later
// row's follow the upper bound and kind of the row above; the last row has
// only its rate.

struct Level {
    // AddLevels reads values[r].pszUpper only while r + 1 < n, and the next row reads the one
    // above it, so the last row's empty text is never parsed.
    const char* pszUpper;  // none for the last row
    // Used as an index into both kChoices and kLowerKinds, so it must be 0 or 1.
    int nUpperKind;        // 0 未満 (the next row 以上), 1 以下 (the next row 超)
    const char* pszRate;
};
// The text of a later row's shown lower kind, indexed by the row above's upper kind. Kind 1 gives
// the second entry and stores 1.
constexpr const char* kLowerKinds[] = {"以上", "超"};
// A combo's text is the index of the chosen item as a string, and the same index is stored as a
// double.
constexpr const char* kChoices[] = {"0", "1"};

// Row r owns the IDs 10000 + 5r to 10000 + 5r + 4: shown lower, shown lower kind, upper,
// upper-kind combo and rate. For example, r = 2 uses 10010 to 10014. Row 0's first two IDs are
// written by Levels instead, because they are edited rather than shown.
template <auto Table, bool bPercentLast, size_t... k>
void AddLevels(std::vector<FieldRow>& rows, const char* pszTable, int nTab, const Level* values,
               std::index_sequence<k...>)
{
    // The number of levels, taken from the index pack, which Levels sizes to the array length.
    constexpr size_t n = sizeof...(k);
    // Builds a name such as "m_aHouseLevel[3].m_dUpper" and keeps its storage alive through Keep.
    const auto name = [&](size_t r, const char* pszField) {
        return Keep(std::string(pszTable) + "[" + std::to_string(r) + "]." + pszField);
    };
    // A templated lambda, so that r is a constant expression and can serve as DocMember's index
    // argument. It is called through add.template operator()<k>() once per k, in order.
    const auto add = [&]<size_t r>() {
        // Row 3, for example, starts at 10015, and the last house level (r = 5) ends at 10029.
        const UINT nBase = UINT(10000 + 5 * r);
        // A plain if, not if constexpr, so both branches are compiled for r = 0. values[r - 1] is
        // only evaluated at run time, when r is at least 1.
        if (r > 0) {
            const Level& above = values[r - 1];
            // A shown lower takes the row above's upper text and value. Editing one Level's upper
            // therefore changes two rows.
            rows.push_back({.nID = nBase, .nTab = nTab, .input = Input::Shown,
                            .member = DocMember<&D::GetTaxStandardMoney, Table, r, &Lv::m_dLower>,
                            .pszMember = name(r, "m_dLower"), .pszValue = above.pszUpper,
                            .dStored = CommaStrToDouble(above.pszUpper)});
            // Shows kLowerKinds[above.nUpperKind] but stores the raw kind. For example, kind 1
            // above stores 1 here with the second text.
            rows.push_back({.nID = nBase + 1, .nTab = nTab, .input = Input::Shown,
                            .member = DocMember<&D::GetTaxStandardMoney, Table, r, &Lv::m_nLowerExclusive>,
                            .pszMember = name(r, "m_nLowerExclusive"), .pszValue = kLowerKinds[above.nUpperKind],
                            .dStored = double(above.nUpperKind)});
        }
        // The last level is open-ended, so it gets no upper or upper-kind row. This is why its
        // Level needs no upper text.
        if (r + 1 < n) {
            // Uppers are burden levels, checked from 0 with no top.
            rows.push_back(Ratio({.nID = nBase + 2, .nTab = nTab,
                                  .member = DocMember<&D::GetTaxStandardMoney, Table, r, &Lv::m_dUpper>,
                                  .pszMember = name(r, "m_dUpper"), .pszValue = values[r].pszUpper,
                                  .dStored = CommaStrToDouble(values[r].pszUpper)}));
            // The upper kind is chosen from a combo, unlike the shown lower kind that follows from
            // it on the next row.
            rows.push_back({.nID = nBase + 3, .nTab = nTab, .input = Input::Combo,
                            .member = DocMember<&D::GetTaxStandardMoney, Table, r, &Lv::m_nUpperInclusive>,
                            .pszMember = name(r, "m_nUpperInclusive"), .pszValue = kChoices[values[r].nUpperKind],
                            .dStored = double(values[r].nUpperKind)});
        }
        // Built unranged first, so that a single expression can pick which range to apply.
        const FieldRow rate = {.nID = nBase + 4, .nTab = nTab,
                               .member = DocMember<&D::GetTaxStandardMoney, Table, r, &Lv::m_dRate>,
                               .pszMember = name(r, "m_dRate"), .pszValue = values[r].pszRate,
                               .dStored = CommaStrToDouble(values[r].pszRate)};
        // Only the business table's last rate, "65.5", is a percentage capped at 100. Every other
        // rate, including the house table's last "6.5", is a factor with no top.
        rows.push_back(bPercentLast && r + 1 == n ? Percent(rate) : Ratio(rate));
    };
    (add.template operator()<k>(), ...);
}

// Levels and factors from 0 up; with bPercentLast the last rate is a
// percentage of this year's value.
template <auto Table, bool bPercentLast, size_t n>
std::vector<FieldRow> Levels(const char* pszTable, int nTab, const char* pszLower, int nLowerKind,
                             const Level (&values)[n])
{
    // Row 0's lower bound and lower kind are editable (a Ratio field and a combo), unlike the
    // shown lower rows AddLevels makes for later levels. A table of n levels yields 5n - 2 rows:
    // 28 for the six house levels, 33 for the seven business levels.
    std::vector<FieldRow> rows = {
        Ratio({.nID = 10000, .nTab = nTab, .member = DocMember<&D::GetTaxStandardMoney, Table, 0, &Lv::m_dLower>,
               .pszMember = Keep(std::string(pszTable) + "[0].m_dLower"), .pszValue = pszLower,
               .dStored = CommaStrToDouble(pszLower)}),
        {.nID = 10001, .nTab = nTab, .input = Input::Combo,
         .member = DocMember<&D::GetTaxStandardMoney, Table, 0, &Lv::m_nLowerExclusive>,
         .pszMember = Keep(std::string(pszTable) + "[0].m_nLowerExclusive"), .pszValue = kChoices[nLowerKind],
         .dStored = double(nLowerKind)},
    };
    // Row 0's IDs 10000 and 10001 are taken here, so AddLevels skips them for r = 0 and starts
    // that row at 10002.
    AddLevels<Table, bPercentLast>(rows, pszTable, nTab, values, std::make_index_sequence<n>());
    return rows;
}

// Kinds other than the sample's, so that a kind not stored shows.
const Level kHouseLevels[] = {
    {"22.5", 1, "1.5"}, {"37.5", 1, "2.5"}, {"52.5", 1, "3.5"}, {"67.5", 1, "4.5"}, {"82.5", 1, "5.5"}, {"", 0, "6.5"},
};
// The sixth level's upper kind is 0, so the seventh row's shown lower kind is the first
// kLowerKinds text with 0 stored. Every earlier transition uses kind 1.
const Level kBusinessLevels[] = {
    {"12.5", 1, "7.25"}, {"27.5", 1, "8.25"}, {"42.5", 1, "9.25"}, {"57.5", 1, "10.25"},
    {"72.5", 1, "11.25"}, {"87.5", 0, "12.25"}, {"", 0, "65.5"},
};
// House levels on tab 0, business levels on tab 1 and the price-drop settings on tab 2: 28 + 33 +
// 8 = 69 rows. The tab-2 rows reach their members through the nested m_objPriceDrop. Rows written
// without a range helper carry no bounds.
const std::vector<FieldRow> kStandardMoney = Join({
    Levels<&St::m_aHouseLevel, false>("m_aHouseLevel", 0, "7.5", 1, kHouseLevels),
    Levels<&St::m_aBusinessLevel, true>("m_aBusinessLevel", 1, "2.5", 1, kBusinessLevels),
    {
        {.nID = 10040, .nTab = 2, .input = Input::Combo,
         .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_nPriceDropUse>,
         .pszMember = "m_nPriceDropUse", .pszValue = "0", .dStored = 0},
        {.nID = 10035, .nTab = 2, .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_dPriceDropRate>,
         .pszMember = "m_dPriceDropRate", .pszValue = "0.125", .dStored = 0.125},
        {.nID = 10036, .nTab = 2, .input = Input::Combo,
         .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_nPriceDropExclusive>,
         .pszMember = "m_nPriceDropExclusive", .pszValue = "1", .dStored = 1},
        {.nID = 10037, .nTab = 2, .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_dHouseLevel>,
         .pszMember = "m_dHouseLevel", .pszValue = "72.5", .dStored = 72.5},
        {.nID = 10038, .nTab = 2, .input = Input::Combo,
         .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_nHouseLevelExclusive>,
         .pszMember = "m_nHouseLevelExclusive", .pszValue = "1", .dStored = 1},
        {.nID = 10039, .nTab = 2, .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_dBusinessLevel>,
         .pszMember = "m_dBusinessLevel", .pszValue = "55.5", .dStored = 55.5},
        {.nID = 1205, .nTab = 2, .input = Input::Combo,
         .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_nBusinessLevelExclusive>,
         .pszMember = "m_nBusinessLevelExclusive", .pszValue = "1", .dStored = 1},
        {.nID = 1206, .nTab = 2, .member = DocMember<&D::GetTaxStandardMoney, &St::m_objPriceDrop, &Pd::m_dAdjustRate>,
         .pszMember = "m_dAdjustRate", .pszValue = "3.5", .dStored = 3.5},
    },
});

// --- The back-calculation dialog of the taxes window's land-value page: it
// keeps what was typed for its next opening, and its result becomes the
// page's total.

template <auto Field>
CFieldRef Remembered(CTavrinProjectDoc&)
{
    // Points the row at a field of CLandValueBackCalcDlg's static s_entry and ignores the document
    // argument. These rows therefore read and write the dialog's remembered entry, not document
    // data.
    return &(CLandValueBackCalcDlg::s_entry.*Field);
}
using Bc = tagBACKCALCENTRY;
// Set as nDialogID on the four rows typed into the back-calculation dialog. The result row has
// none and is read on the page. Tracing the sample: 141 divided by 50 % is 282, and 282 divided by
// 1.7 % is about 16,588.2, stored as 16588. The rate row's control ID is the same 1020.
constexpr UINT kBackCalcID = 1020;

// 141 / 50 % over the land rates of fixed-asset (1.4 %) and city-planning (0.3 %) tax, no
// housing rule: 16,588.2, shown without decimals.
const FieldRow kBackCalc[] = {
    {.nID = 1465, .nTab = 0, .nDialogID = kBackCalcID, .member = Remembered<&Bc::dTax>, .pszMember = "tax per year",
     .pszValue = "141", .dStored = 141, .bKept = true},
    {.nID = 1287, .nTab = 0, .nDialogID = kBackCalcID, .input = Input::Check, .member = Remembered<&Bc::bHouse>,
     .pszMember = "housing rule", .pszValue = "0", .dStored = 0, .bKept = true},
    {.nID = 1466, .nTab = 0, .nDialogID = kBackCalcID, .input = Input::Check, .member = Remembered<&Bc::bCity>,
     .pszMember = "city-planning tax included", .pszValue = "1", .dStored = 1, .bKept = true},
    {.nID = 1020, .nTab = 0, .nDialogID = kBackCalcID, .member = Remembered<&Bc::dRate>,
     .pszMember = "burden-adjustment rate", .pszValue = "50", .dStored = 50, .bKept = true},
    {.nID = 10031, .nTab = 0, .input = Input::Shown,
     .member = DocMember<&D::GetDataTax, &CDataTaxClass::m_aAppraised, 0, &tagDATAAPPRAISED::dAmount>,
     .pszMember = "m_aAppraised[0].dAmount", .pszValue = "16,588", .dStored = 16588},
};

// One entry per window, giving its name, window ID and rows. BusinessPlace alone supplies
// pfnRederive, which calls doc.ConvertAreaUnits() to do the conversion its table's comment
// describes. The other entries use positional initializers for the first three members.
const WindowTable kTables[] = {
    {"Municipal", 20200, kMunicipal},
    {"CityPlan", 20201, kCityPlan},
    {"StandardMoney", 20202, kStandardMoney},
    {"Business", 20203, kBusiness},
    {.pszName = "BusinessPlace", .nWindowID = 20204, .rows = kBusinessPlace,
     .pfnRederive = [](D& doc) { doc.ConvertAreaUnits(); }},
    {"Depreciation", 20205, kDepreciation},
    {"Consumption", 20206, kConsumption},
    {"LandPrice", 20207, kLandPrice},
    {"License", 20208, kLicense},
    {"RealtyGet", 20209, kRealtyGet},
    {"Corporation", 20210, kCorporation},
    {"Residence", 20211, kResidence},
    {"Income", 20212, kIncome},
    {"Transfer", 20213, kTransfer},
    {"LandValueBackCalc", 20004, kBackCalc},
};

} // namespace

// Runs every FieldTableTest case once per window table. The name generator uses pszName, so each
// window's cases are named after it. Google Test requires those names to be unique and made of
// letters, digits and underscores, which every pszName here is.
INSTANTIATE_TEST_SUITE_P(TaxWindows, FieldTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.pszName); });
