// What each figure of a tax-rate table that a tax-rate window edits may
// hold, and where that window shows it: its group box or tab and its label. The
// windows take their fields' labels and ranges from these tables, and the
// calculation refuses a table with a figure outside them, naming the window
// and the field.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/afxtypes.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlandprice.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"
#include "tax/taxstandardmoney.h"

inline constexpr double kTaxNoTop = std::numeric_limits<double>::infinity();

// A finite number from dMin to dMax.
struct CTaxRange {
    double dMin = 0;
    double dMax = kTaxNoTop;

    constexpr bool Holds(double d) const
    {
        const bool bFinite = d > -kTaxNoTop && d < kTaxNoTop; // NaN is neither
        return bFinite && d >= dMin && d <= dMax;
    }
};

// Tax rates and ratios: percentages of a value, an income or a tax.
inline constexpr CTaxRange kTaxPercent{0, 100};
// Amounts in thousand yen: bracket bounds, deductions, thresholds. The
// shipped business capital brackets reach a trillion yen.
inline constexpr CTaxRange kTaxAmount{0, kTaxNoTop};
// Numbers of years.
inline constexpr CTaxRange kTaxYears{0, 100};
// Multipliers of the depreciation.
inline constexpr CTaxRange kTaxTimes{0, 10};
// Square metres of a tsubo: the window refuses 0 with its own message, a
// table holding it converts areas with 1.
inline constexpr CTaxRange kTaxAreaFactor{0, kTaxNoTop};
// A special-case fraction: the numerator not over its denominator, which
// keeps the fraction within 1; a denominator of 0 makes it count as 1.
inline constexpr CTaxRange kTaxNumerator{0, kTaxNoTop};
inline constexpr CTaxRange kTaxDenominator{0, kTaxNoTop};
// Burden levels (last year's standard over this year's value) and the
// factors on last year's standard: the standard never passes the value.
inline constexpr CTaxRange kTaxRatio{0, kTaxNoTop};
// A fall of the value as a part of last year's value.
inline constexpr CTaxRange kTaxFall{0, 1};
// The last year of the fixed-rate reduction, counted from the first; tables
// of earlier versions hold a calendar year, and nothing reads it.
inline constexpr CTaxRange kTaxLastYear{0, kTaxNoTop};

// The value of a special-case fraction, as the calculation takes it: 1 when
// its denominator is 0.
constexpr double TaxFraction(double dNumerator, double dDenominator)
{
    return dDenominator == 0 ? 1.0 : dNumerator / dDenominator;
}

// The range of a numerator whose denominator holds dDenominator: up to it,
// unless it is 0 (the fraction counts as 1) or out of its own range (the
// denominator is at fault then).
constexpr CTaxRange NumeratorRange(double dDenominator)
{
    CTaxRange range = kTaxNumerator;
    if (dDenominator != 0 && kTaxDenominator.Holds(dDenominator)) range.dMax = dDenominator;
    return range;
}

// A figure's place in its record: a double or an int member.
using CTaxRef = std::variant<double*, int*>;

// The members and array indexes from a record to one of its figures, as
// TaxPath<&CTaxBusinessClass::m_aIncomeStep, 1, &CTaxExtentClass::m_dValue>.
template <auto... Steps>
struct TaxPath {
};

namespace taxranges_detail {
template <class T>
constexpr T& Walk(T& obj)
{
    return obj;
}
template <auto First, auto... Rest, class T>
constexpr auto& Walk(T& obj)
{
    if constexpr (std::is_member_object_pointer_v<decltype(First)>)
        return Walk<Rest...>(obj.*First);
    else
        return Walk<Rest...>(obj[First]);
}
template <class Record, auto... Steps>
CTaxRef Ref(Record& record)
{
    return &Walk<Steps...>(record);
}
template <class Record, auto... Steps>
double Value(const Record& record)
{
    return double(Walk<Steps...>(record));
}
template <class Record, auto... Steps>
constexpr bool kWhole = std::is_same_v<std::remove_cvref_t<decltype(Walk<Steps...>(std::declval<Record&>()))>, int>;
} // namespace taxranges_detail

// A group box of a tax-rate window.
struct CTaxGroup {
    UINT nID;
    const char* pszText;
};

// A figure a tax-rate window edits: its group box or tab (0: none), its
// edit, the label before it, its range and its place in the record. A
// numerator names its denominator's edit; a figure the record uses only
// while pfnUsed holds is checked only then.
template <class Record>
struct CTaxField {
    template <auto... Steps>
    constexpr CTaxField(UINT nGroupID, UINT nID, const char* pszLabel, CTaxRange range, TaxPath<Steps...>,
                        UINT nDenominatorID = 0, bool (*pfnUsed)(const Record&) = nullptr)
        : nGroupID(nGroupID), nID(nID), pszLabel(pszLabel), range(range),
          bWhole(taxranges_detail::kWhole<Record, Steps...>), nDenominatorID(nDenominatorID),
          pfnRef(&taxranges_detail::Ref<Record, Steps...>), pfnValue(&taxranges_detail::Value<Record, Steps...>),
          pfnUsed(pfnUsed)
    {
    }

    UINT nGroupID;
    UINT nID;
    const char* pszLabel;
    CTaxRange range;
    bool bWhole;
    UINT nDenominatorID;
    CTaxRef (*pfnRef)(Record&);
    double (*pfnValue)(const Record&);
    bool (*pfnUsed)(const Record&);
};

// The figures of one record that one tax-rate window edits, in the window's order.
template <class R>
struct CTaxWindowFields {
    using Record = R;
    int nWindow; // the window's place in the tax-rate menu, 0 for the fixed-asset tax
    std::span<const CTaxGroup> groups;
    std::span<const CTaxField<R>> fields;
};

// Entries by edit and group id; a missing one does not compile.
template <class R>
consteval const CTaxField<R>& TaxFieldOf(const CTaxWindowFields<R>& table, UINT nID)
{
    for (const CTaxField<R>& f : table.fields)
        if (f.nID == nID) return f;
    throw "no such field";
}
template <class R>
consteval const char* TaxLabel(const CTaxWindowFields<R>& table, UINT nID)
{
    return TaxFieldOf(table, nID).pszLabel;
}
template <class R>
consteval const char* TaxGroupText(const CTaxWindowFields<R>& table, UINT nGroupID)
{
    for (const CTaxGroup& g : table.groups)
        if (g.nID == nGroupID) return g.pszText;
    throw "no such group";
}

// A figure out of its range, where its window shows it.
struct CTaxFault {
    int nWindow;
    const char* pszGroup; // empty: none
    const char* pszLabel;
    int nPlace; // the field's place among those of its group and label; 0 when it is the only one
    double dValue;
    CTaxRange range; // what it may hold
    bool bWhole;
};

// The range a field's figure may hold in the record, a numerator's limited by its denominator.
template <class R>
CTaxRange TaxFieldRange(const CTaxWindowFields<R>& table, const CTaxField<R>& f, const R& record)
{
    if (f.nDenominatorID == 0) return f.range;
    for (const CTaxField<R>& d : table.fields)
        if (d.nID == f.nDenominatorID) return NumeratorRange(d.pfnValue(record));
    return f.range;
}

// The first figure of the record out of its range, in the window's order;
// a figure the record does not use then is not looked at.
template <class R>
std::optional<CTaxFault> FindTaxFault(const CTaxWindowFields<R>& table, const R& record)
{
    for (const CTaxField<R>& f : table.fields) {
        const double d = f.pfnValue(record);
        const CTaxRange range = TaxFieldRange(table, f, record);
        if ((f.pfnUsed && !f.pfnUsed(record)) || range.Holds(d)) continue;
        const char* pszGroup = "";
        for (const CTaxGroup& g : table.groups)
            if (g.nID == f.nGroupID) pszGroup = g.pszText;
        int nSame = 0, nPlace = 0;
        for (const CTaxField<R>& o : table.fields) {
            if (o.nGroupID != f.nGroupID || std::string_view(o.pszLabel) != f.pszLabel) continue;
            ++nSame;
            if (&o == &f) nPlace = nSame;
        }
        return CTaxFault{table.nWindow, pszGroup, f.pszLabel, nSame > 1 ? nPlace : 0, d, range, f.bWhole};
    }
    return std::nullopt;
}

// ---- The tables, window by window ------------------------------------------------

namespace taxranges_detail {

using Mu = CTaxMunicipalClass;
inline constexpr CTaxGroup kMunicipalGroups[] = {{20300, "土地について"}, {20301, "建物について"}};
inline constexpr CTaxField<Mu> kMunicipal[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Mu::m_dLandRate>{}},
    {20300, 10002, "住宅用地の特例：　分子：", kTaxNumerator, TaxPath<&Mu::m_dHouseLandNumerator>{}, 10003},
    {20300, 10003, "分母：", kTaxDenominator, TaxPath<&Mu::m_dHouseLandDenominator>{}},
    {20301, 10005, "税率：", kTaxPercent, TaxPath<&Mu::m_dBuildingRate>{}},
    {20301, 10007, "新築住宅の特例：　分子：", kTaxNumerator, TaxPath<&Mu::m_dNewHouseNumerator>{}, 10008},
    {20301, 10008, "分母：", kTaxDenominator, TaxPath<&Mu::m_dNewHouseDenominator>{}},
    {20301, 10009, "新築中高層耐火住宅　年数：", kTaxYears, TaxPath<&Mu::m_nFireproofHouseYear>{}},
    {20301, 10010, "新築住宅－年数：", kTaxYears, TaxPath<&Mu::m_nNewHouseYear>{}},
};

using Ci = CTaxCityPlanClass;
inline constexpr CTaxField<Ci> kCityPlan[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Ci::m_dLandRate>{}},
    {20300, 10002, "住宅用地の特例：　分子：", kTaxNumerator, TaxPath<&Ci::m_dHouseLandNumerator>{}, 10003},
    {20300, 10003, "分母：", kTaxDenominator, TaxPath<&Ci::m_dHouseLandDenominator>{}},
    {20301, 10005, "税率：", kTaxPercent, TaxPath<&Ci::m_dBuildingRate>{}},
};

using Bu = CTaxBusinessClass;
using Ex = CTaxExtentClass;
inline constexpr CTaxGroup kBusinessGroups[] = {
    {20300, "個人事業税について"}, {20301, "法人事業税について"}, {20302, "外形標準課税について"}};
// A bracket row's upper bound goes by the row's label.
inline constexpr CTaxField<Bu> kBusiness[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Bu::m_dPersonalRate>{}},
    {20300, 10001, "控除額：", kTaxAmount, TaxPath<&Bu::m_dPersonalDeduction>{}},
    {20301, 10003, "課税所得額：", kTaxAmount, TaxPath<&Bu::m_aIncomeStep, 0, &Ex::m_dUpper>{}},
    {20301, 10004, "税率：", kTaxPercent, TaxPath<&Bu::m_aIncomeStep, 0, &Ex::m_dValue>{}},
    {20301, 10006, "課税所得額：", kTaxAmount, TaxPath<&Bu::m_aIncomeStep, 1, &Ex::m_dUpper>{}},
    {20301, 10007, "税率：", kTaxPercent, TaxPath<&Bu::m_aIncomeStep, 1, &Ex::m_dValue>{}},
    {20301, 10009, "税率：", kTaxPercent, TaxPath<&Bu::m_aIncomeStep, 2, &Ex::m_dValue>{}},
    {20302, 10010, "外形標準割合：", kTaxPercent, TaxPath<&Bu::m_dScaleRatio>{}},
    {20302, 10011, "付加価値割の税率：", kTaxPercent, TaxPath<&Bu::m_dAddedValueRate>{}},
    {20302, 10012, "報酬給与額の控除割合：", kTaxPercent, TaxPath<&Bu::m_dSalaryDeductionRatio>{}},
    {20302, 10013, "資本割の税率：", kTaxPercent, TaxPath<&Bu::m_dCapitalRate>{}},
    {20302, 10015, "資本金区分－１：", kTaxAmount, TaxPath<&Bu::m_aCapitalStep, 0, &Ex::m_dUpper>{}},
    {20302, 10016, "比率：", kTaxPercent, TaxPath<&Bu::m_aCapitalStep, 0, &Ex::m_dValue>{}},
    {20302, 10018, "資本金区分－２：", kTaxAmount, TaxPath<&Bu::m_aCapitalStep, 1, &Ex::m_dUpper>{}},
    {20302, 10019, "比率：", kTaxPercent, TaxPath<&Bu::m_aCapitalStep, 1, &Ex::m_dValue>{}},
    {20302, 10021, "資本金区分－３：", kTaxAmount, TaxPath<&Bu::m_aCapitalStep, 2, &Ex::m_dUpper>{}},
    {20302, 10022, "比率：", kTaxPercent, TaxPath<&Bu::m_aCapitalStep, 2, &Ex::m_dValue>{}},
    {0, 10023, "徴収猶予期間：", kTaxYears, TaxPath<&Bu::m_nDeferYear>{}},
};

using Pl = CTaxBusinessPlaceClass;
inline constexpr CTaxField<Pl> kBusinessPlace[] = {
    {0, 10003, "１坪あたりの面積換算係数：", kTaxAreaFactor, TaxPath<&Pl::m_dSquareMeterPerTsubo>{}},
};

using De = CTaxDepreciationClass;
inline constexpr CTaxGroup kDepreciationGroups[] = {{20300, "割増償却について"}, {20301, "残存簿価について"}};
inline constexpr CTaxField<De> kDepreciation[] = {
    {20300, 10000, "耐用年数：", kTaxYears, TaxPath<&De::m_nLifeYear>{}},
    {20300, 10001, "倍率：", kTaxTimes, TaxPath<&De::m_dShortLifeRatio>{}},
    {20300, 10002, "倍率：", kTaxTimes, TaxPath<&De::m_dLongLifeRatio>{}},
    {20300, 10003, "割増償却期間：", kTaxYears, TaxPath<&De::m_nExtraYear>{}},
    {20301, 10004, "最終残存簿価比率：", kTaxPercent, TaxPath<&De::m_dResidualRatio>{}},
};

using Co = CTaxConsumptionClass;
inline constexpr CTaxGroup kConsumptionGroups[] = {{20300, "簡易課税方式について"}};
inline constexpr CTaxField<Co> kConsumption[] = {
    {0, 10000, "税率：", kTaxPercent, TaxPath<&Co::m_dRate>{}},
    {0, 10001, "免税売上高：", kTaxAmount, TaxPath<&Co::m_dExemptSales>{}},
    {20300, 10002, "適用可能課税売上高：", kTaxAmount, TaxPath<&Co::m_dSimpleSalesLimit>{}},
    {20300, 10003, "みなしマージン率：", kTaxPercent, TaxPath<&Co::m_dMarginRate>{}},
};

using La = CTaxLandPriceClass;
inline constexpr CTaxGroup kLandPriceGroups[] = {{20300, "個人の控除額について"}, {20301, "法人の控除額について"}};
inline constexpr CTaxField<La> kLandPrice[] = {
    {0, 10000, "税率：", kTaxPercent, TaxPath<&La::m_dRate>{}},
    {20300, 10001, "控除額：", kTaxAmount, TaxPath<&La::m_dPersonalDeduction>{}},
    {20301, 10002, "資本金：", kTaxAmount, TaxPath<&La::m_aCapitalStep, 0, &Ex::m_dUpper>{}},
    {20301, 10003, "控除額：", kTaxAmount, TaxPath<&La::m_aCapitalStep, 0, &Ex::m_dValue>{}},
    {20301, 10005, "資本金：", kTaxAmount, TaxPath<&La::m_aCapitalStep, 1, &Ex::m_dUpper>{}},
    {20301, 10006, "控除額：", kTaxAmount, TaxPath<&La::m_aCapitalStep, 1, &Ex::m_dValue>{}},
    {20301, 10009, "控除額：", kTaxAmount, TaxPath<&La::m_aCapitalStep, 2, &Ex::m_dValue>{}},
};

using Li = CTaxLicenseClass;
inline constexpr CTaxGroup kLicenseGroups[] = {
    {20300, "土地について"}, {20301, "建物について"}, {20302, "抵当権設定登記料について"}};
inline constexpr CTaxField<Li> kLicense[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Li::m_dLandRate>{}},
    {20300, 10001, "課税標準額：　固定資産税評価額の", kTaxPercent, TaxPath<&Li::m_dStandardRatio>{}},
    {20301, 10002, "税率：", kTaxPercent, TaxPath<&Li::m_dBuildingRate>{}},
    {20302, 10003, "税率：", kTaxPercent, TaxPath<&Li::m_dMortgageRate>{}},
};

using Re = CTaxRealtyGetClass;
inline constexpr CTaxField<Re> kRealtyGet[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Re::m_dLandRate>{}},
    {20300, 10002, "住宅部分の税率：", kTaxPercent, TaxPath<&Re::m_dLandHouseRate>{}},
    {20300, 10003, "課税標準額：　固定資産税評価額の", kTaxPercent, TaxPath<&Re::m_dStandardRatio>{}},
    {20301, 10004, "税率：", kTaxPercent, TaxPath<&Re::m_dBuildingRate>{}},
    {20301, 10006, "住宅部分の税率：", kTaxPercent, TaxPath<&Re::m_dBuildingHouseRate>{}},
    {20301, 10008, "新築住宅特例　減額：", kTaxAmount, TaxPath<&Re::m_dNewHouseReduction>{}},
};

// Columns 資本金 and 課税所得 hold the limits of the first row; 税率 is one per row.
using Cp = CTaxCorporationClass;
inline constexpr CTaxField<Cp> kCorporation[] = {
    {0, 10000, "資本金", kTaxAmount, TaxPath<&Cp::m_adCapitalStep, 0, 2>{}},
    {0, 10001, "課税所得", kTaxAmount, TaxPath<&Cp::m_adCapitalStep, 0, 5>{}},
    {0, 10002, "税率", kTaxPercent, TaxPath<&Cp::m_adCapitalStep, 0, 0>{}},
    {0, 10005, "税率", kTaxPercent, TaxPath<&Cp::m_adCapitalStep, 1, 0>{}},
    {0, 10007, "税率", kTaxPercent, TaxPath<&Cp::m_adCapitalStep, 2, 0>{}},
};

// The corporate page of the inhabitant-tax window.
using Rc = CTaxResidentCorporationClass;
inline constexpr CTaxGroup kResidentCorporationGroups[] = {{20300, "道府県民税について"},
                                                           {20301, "市町村民税について"}};
inline constexpr CTaxField<Rc> kResidentCorporation[] = {
    {20300, 10000, "税率：", kTaxPercent, TaxPath<&Rc::m_dPrefecturalRate>{}},
    {20301, 10001, "税率：", kTaxPercent, TaxPath<&Rc::m_dVillageRate>{}},
};

using Tr = CTaxTransferClass;
inline constexpr CTaxGroup kTransferGroups[] = {{20301, "個人について"}, {20300, "法人について"}};
inline constexpr CTaxField<Tr> kTransfer[] = {
    {20301, 10001, "繰越欠損できる年数：", kTaxYears, TaxPath<&Tr::m_nPersonalYear>{}},
    {20300, 10000, "繰越欠損できる年数：", kTaxYears, TaxPath<&Tr::m_nCorporateYear>{}},
};

// A row of a bracket scale as the bracket pane's first shown row edits it,
// under the pane's column heads.
using Ps = CTaxPersonalClass;
inline constexpr CTaxField<Ps> kBracketRow[] = {
    {0, 10005, "課税所得", kTaxAmount, TaxPath<&Ps::m_dUpper>{}},
    {0, 10010, "控除額", kTaxAmount, TaxPath<&Ps::m_dDeduction>{}},
    {0, 10015, "税率", kTaxPercent, TaxPath<&Ps::m_dRate>{}},
};
inline constexpr double Ps::*kBracketMembers[] = {&Ps::m_dUpper, &Ps::m_dDeduction, &Ps::m_dRate};

// Field k of a scale: row k / 3, column k % 3 of kBracketRow.
template <class R, UINT nGroupID, size_t k>
constexpr CTaxField<R> BracketField()
{
    constexpr const CTaxField<Ps>& column = kBracketRow[k % 3];
    return {nGroupID, column.nID, column.pszLabel, column.range,
            TaxPath<&R::m_aStep, int(k / 3), kBracketMembers[k % 3]>{}};
}
template <class R, UINT nGroupID, size_t... k>
constexpr std::array<CTaxField<R>, sizeof...(k)> BracketFields(std::index_sequence<k...>)
{
    return {BracketField<R, nGroupID, k>()...};
}
// The twenty rows of a scale, row by row.
template <class R, UINT nGroupID = 0>
inline constexpr auto kScale = BracketFields<R, nGroupID>(std::make_index_sequence<3 * size_t(R::kStepCount)>());

// The fixed-rate reduction: its rate and limit at nPair of the income-tax
// record, its last year at nYear.
using In = CTaxIncomeClass;
inline constexpr UINT kReductionGroup = 1441;
inline constexpr CTaxGroup kReductionGroups[] = {{kReductionGroup, "定率減税"}};
template <int nPair, int nYear>
inline constexpr std::array<CTaxField<In>, 3> kReduction = {{
    {kReductionGroup, 1019, "減税率：", kTaxPercent, TaxPath<&In::m_adReduction, nPair>{}},
    {kReductionGroup, 1020, "上限額：", kTaxAmount, TaxPath<&In::m_adReduction, nPair + 1>{}},
    {kReductionGroup, 1021, "適用", kTaxLastYear, TaxPath<&In::m_anReductionYear, nYear>{}},
}};

// The scales of the inhabitant-tax window go by their tabs.
inline constexpr CTaxGroup kPrefecturalGroups[] = {{3300, "道府県民税"}};
inline constexpr CTaxGroup kVillageGroups[] = {{3301, "市町村民税"}};

// The taxable-standard window: a burden-level table on each of its first
// two tabs, the price-fall conditions in the group of its third.
using Sm = CTaxStandardMoneyClass;
using Bl = CTaxBurdenLevelClass;
using Pd = CTaxPriceDropClass;
inline constexpr CTaxGroup kStandardMoneyGroups[] = {
    {3350, "住宅部分負担調整率"}, {3351, "非住宅部分負担調整率"}, {20300, "条件"}};

// Field k of a burden-level table of nRows rows: row 0's lower bound, then
// each row's upper bound (the last row has none) and rate; with
// bPercentLast the last rate is a percentage of this year's value.
template <auto pRows, UINT nGroupID, int nRows, bool bPercentLast, size_t k>
constexpr CTaxField<Sm> LevelField()
{
    constexpr int r = k == 0 ? 0 : int(k - 1) / 2;
    constexpr UINT nRowID = 10000 + 5 * UINT(r);
    if constexpr (k == 0) {
        return {nGroupID, nRowID, "負担水準", kTaxRatio, TaxPath<pRows, 0, &Bl::m_dLower>{}};
    } else if constexpr ((k - 1) % 2 == 0 && r < nRows - 1) {
        return {nGroupID, nRowID + 2, "負担水準", kTaxRatio, TaxPath<pRows, r, &Bl::m_dUpper>{}};
    } else {
        constexpr CTaxRange range = bPercentLast && r == nRows - 1 ? kTaxPercent : kTaxRatio;
        return {nGroupID, nRowID + 4, "負担調整率", range, TaxPath<pRows, r, &Bl::m_dRate>{}};
    }
}
template <auto pRows, UINT nGroupID, int nRows, bool bPercentLast, size_t... k>
constexpr std::array<CTaxField<Sm>, sizeof...(k)> LevelFields(std::index_sequence<k...>)
{
    return {LevelField<pRows, nGroupID, nRows, bPercentLast, k>()...};
}
template <auto pRows, UINT nGroupID, int nRows, bool bPercentLast>
inline constexpr auto
    kLevels = LevelFields<pRows, nGroupID, nRows, bPercentLast>(std::make_index_sequence<2 * size_t(nRows)>());

// The conditions count only while the price fall is taken into account.
inline bool PriceFallConsidered(const Sm& record)
{
    return record.m_objPriceDrop.m_nPriceDropUse == 0;
}
inline constexpr CTaxField<Sm> kPriceFall[] = {
    {20300, 10035, "価格下落率：", kTaxFall, TaxPath<&Sm::m_objPriceDrop, &Pd::m_dPriceDropRate>{}, 0,
     &PriceFallConsidered},
    {20300, 10037, "住宅用地：", kTaxRatio, TaxPath<&Sm::m_objPriceDrop, &Pd::m_dHouseLevel>{}, 0,
     &PriceFallConsidered},
    {20300, 10039, "住宅用地以外：", kTaxRatio, TaxPath<&Sm::m_objPriceDrop, &Pd::m_dBusinessLevel>{}, 0,
     &PriceFallConsidered},
    {20300, 1206, "上の条件を満たす場合の負担調整率：", kTaxRatio, TaxPath<&Sm::m_objPriceDrop, &Pd::m_dAdjustRate>{},
     0, &PriceFallConsidered},
};

} // namespace taxranges_detail

// The columns of a bracket pane: each row's upper bound, deduction and rate,
// by the edits of the first row shown.
inline constexpr std::span<const CTaxField<CTaxPersonalClass>> kTaxBracketRow = taxranges_detail::kBracketRow;

// Windows in menu order. A window with several records or tabs has a table
// for each record or tab.
inline constexpr CTaxWindowFields<CTaxMunicipalClass> kTaxMunicipalFields{0, taxranges_detail::kMunicipalGroups,
                                                                          taxranges_detail::kMunicipal};
inline constexpr CTaxWindowFields<CTaxCityPlanClass> kTaxCityPlanFields{1, taxranges_detail::kMunicipalGroups,
                                                                        taxranges_detail::kCityPlan};
inline constexpr CTaxWindowFields<CTaxStandardMoneyClass> kTaxHouseLevelFields{
    2, taxranges_detail::kStandardMoneyGroups,
    taxranges_detail::kLevels<&CTaxStandardMoneyClass::m_aHouseLevel, 3350, CTaxStandardMoneyClass::kHouseRows, false>};
inline constexpr CTaxWindowFields<CTaxStandardMoneyClass> kTaxBusinessLevelFields{
    2, taxranges_detail::kStandardMoneyGroups,
    taxranges_detail::kLevels<&CTaxStandardMoneyClass::m_aBusinessLevel, 3351, CTaxStandardMoneyClass::kBusinessRows,
                              true>};
inline constexpr CTaxWindowFields<CTaxStandardMoneyClass> kTaxPriceFallFields{2, taxranges_detail::kStandardMoneyGroups,
                                                                              taxranges_detail::kPriceFall};
inline constexpr CTaxWindowFields<CTaxBusinessClass> kTaxBusinessFields{3, taxranges_detail::kBusinessGroups,
                                                                        taxranges_detail::kBusiness};
inline constexpr CTaxWindowFields<CTaxBusinessPlaceClass> kTaxBusinessPlaceFields{
    4, {}, taxranges_detail::kBusinessPlace};
inline constexpr CTaxWindowFields<CTaxDepreciationClass> kTaxDepreciationFields{
    5, taxranges_detail::kDepreciationGroups, taxranges_detail::kDepreciation};
inline constexpr CTaxWindowFields<CTaxConsumptionClass> kTaxConsumptionFields{6, taxranges_detail::kConsumptionGroups,
                                                                              taxranges_detail::kConsumption};
inline constexpr CTaxWindowFields<CTaxLandPriceClass> kTaxLandPriceFields{7, taxranges_detail::kLandPriceGroups,
                                                                          taxranges_detail::kLandPrice};
inline constexpr CTaxWindowFields<CTaxLicenseClass> kTaxLicenseFields{8, taxranges_detail::kLicenseGroups,
                                                                      taxranges_detail::kLicense};
inline constexpr CTaxWindowFields<CTaxRealtyGetClass> kTaxRealtyGetFields{9, taxranges_detail::kMunicipalGroups,
                                                                          taxranges_detail::kRealtyGet};
inline constexpr CTaxWindowFields<CTaxCorporationClass> kTaxCorporationFields{10, {}, taxranges_detail::kCorporation};
inline constexpr CTaxWindowFields<CTaxPrefecturalClass> kTaxPrefecturalFields{
    11, taxranges_detail::kPrefecturalGroups, taxranges_detail::kScale<CTaxPrefecturalClass, 3300>};
inline constexpr CTaxWindowFields<CTaxIncomeClass> kTaxInhabitantReductionFields{11, taxranges_detail::kReductionGroups,
                                                                                 taxranges_detail::kReduction<2, 1>};
inline constexpr CTaxWindowFields<CTaxVillageClass> kTaxVillageFields{11, taxranges_detail::kVillageGroups,
                                                                      taxranges_detail::kScale<CTaxVillageClass, 3301>};
inline constexpr CTaxWindowFields<CTaxResidentCorporationClass> kTaxResidentCorporationFields{
    11, taxranges_detail::kResidentCorporationGroups, taxranges_detail::kResidentCorporation};
inline constexpr CTaxWindowFields<CTaxIncomeClass> kTaxIncomeFields{12, {}, taxranges_detail::kScale<CTaxIncomeClass>};
inline constexpr CTaxWindowFields<CTaxIncomeClass> kTaxIncomeReductionFields{12, taxranges_detail::kReductionGroups,
                                                                             taxranges_detail::kReduction<0, 0>};
inline constexpr CTaxWindowFields<CTaxTransferClass> kTaxTransferFields{13, taxranges_detail::kTransferGroups,
                                                                        taxranges_detail::kTransfer};
