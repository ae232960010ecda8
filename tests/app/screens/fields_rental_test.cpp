// The fields of the yearly-expense, rental-basics, rental-type,
// other-conditions and outside-project windows. Pages that repeat (the ten
// expense items, the other incomes, the outside-project lines, the change
// schedules) get their rows from one helper each, with values that differ
// from page to page.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../fieldtable.h"
#include "data/databasic.h"
#include "data/datacost.h"
#include "data/dataotherincome.h"
#include "data/datarentalbasic.h"
#include "data/datarentaltype.h"
#include "option/optionbusiness.h"
#include "option/optionconsumption.h"
#include "option/optionmanage.h"

namespace {

using D = CTavrinProjectDoc;
using Rows = std::vector<FieldRow>;
constexpr const char* kPercentRange = "0 から 100 までの数値を入力してください。";

// Texts of generated rows, kept as long as the tables.
const char* Keep(const std::string& str)
{
    static std::deque<std::string> kept;
    return kept.emplace_back(str).c_str();
}
const char* Number(int n) { return Keep(std::to_string(n)); }

// The records the windows edit, by position.
template <int i>
CDataCostItemClass& CostItem(D& doc)
{
    return doc.GetDataCost()->m_aCostItem[i];
}
template <int i>
CDataOtherIncomeClass& Income(D& doc)
{
    return doc.GetDataProRestOther()->m_aOtherIncome[i];
}
template <int i>
CDataRestOtherMoneyClass& Money(D& doc)
{
    return doc.GetDataRestOther()->m_aRestOtherMoney[i];
}
template <int i>
CDataRentalBasicClass& Category(D& doc)
{
    return *doc.GetDataRentalBasic(i);
}
CDataRentalTermClass& FirstLine(D& doc) { return *doc.GetDataRentalType()->GetTerm(0); }
template <int i, int nRate>
CDataRateClass& CategoryRate(D& doc)
{
    return doc.GetDataRentalBasic(i)->m_aRate[nRate];
}
template <auto Record>
CDataRateClass& RateOf(D& doc)
{
    return Record(doc);
}

// A member of the record Record returns: a path of members and indexes.
template <auto Record, auto... Steps>
CFieldRef At(D& doc)
{
    return Path<Steps...>(Record(doc), 0);
}

constexpr auto kSteps = &CDataRateClass::m_aDataRate;

// A whole number without a range of its own takes any int.
FieldRow Whole(FieldRow row)
{
    row.pszLowest = "-2147483648";
    row.pszHighest = "2147483647";
    row.bWhole = true;
    return row;
}

// The four steps of a change schedule on tab nTab (controls of the rate
// page: step k's last year 10001 + 5k, interval 10002 + 5k, percent
// 10003 + 5k, rise 10004 + 5k and fall 10005 + 5k). Leaving the last year
// of steps 1-3 shows the next step's first year in the statics 1052-1054,
// which is stored. nSeed makes the values differ between pages.
struct StepRows {
    int nTab;
    int nSeed;
    const char* pszRecord;     // for failure messages
    bool bIntervals = true;  // intervals and rise/fall are on the page
    unsigned nRiseSteps = 0; // bit k: step k gets rise (else fall)
};

template <auto Rate, int k>
void AddStep(Rows& rows, const StepRows& s)
{
    using R = tagDATARATE;
    const auto name = [&](const char* pszField, int nStep = k) {
        return Keep(std::string(s.pszRecord) + ".m_aDataRate[" + std::to_string(nStep) + "]." + pszField);
    };
    const UINT nBase = 10000 + 5 * k;
    const int nEnd = 10 * (k + 1) + s.nSeed;
    if (k == 0) {
        rows.push_back(Count({.nID = 10000, .nTab = s.nTab, .member = At<Rate, kSteps, 0, &R::nStartYear>,
                              .pszMember = name("nStartYear"), .pszValue = "2", .dStored = 2}));
    }
    rows.push_back(Count({.nID = nBase + 1, .nTab = s.nTab, .member = At<Rate, kSteps, k, &R::nEndYear>,
                          .pszMember = name("nEndYear"), .pszValue = Number(nEnd), .dStored = double(nEnd)}));
    if constexpr (k < 3) {
        rows.push_back({.nID = 1052 + k, .nTab = s.nTab, .input = Input::Shown,
                        .member = At<Rate, kSteps, k + 1, &R::nStartYear>,
                        .pszMember = name("nStartYear", k + 1), .pszValue = Number(nEnd + 1),
                        .dStored = double(nEnd + 1)});
    }
    if (s.bIntervals) {
        rows.push_back(Count({.nID = nBase + 2, .nTab = s.nTab, .member = At<Rate, kSteps, k, &R::nInterval>,
                              .pszMember = name("nInterval"), .pszValue = Number(4 + k), .dStored = double(4 + k)}));
    }
    const double dRate = 10 * k + s.nSeed + 1.5;
    rows.push_back({.nID = nBase + 3, .nTab = s.nTab, .member = At<Rate, kSteps, k, &R::dRate>,
                    .pszMember = name("dRate"), .pszValue = Keep(std::to_string(10 * k + s.nSeed + 1) + ".5"),
                    .dStored = dRate, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
                    .pszAbove = "100.1", .pszRangeMessage = kPercentRange});
    if (s.bIntervals) {
        const bool bRise = (s.nRiseSteps >> k) & 1;
        rows.push_back({.nID = nBase + (bRise ? 4 : 5), .nTab = s.nTab, .input = Input::Radio,
                        .member = At<Rate, kSteps, k, &R::bDecrease>,
                        .pszMember = name("bDecrease"), .pszValue = "1", .dStored = bRise ? 0.0 : 1.0});
    }
}

template <auto Rate>
void AddSteps(Rows& rows, const StepRows& s)
{
    AddStep<Rate, 0>(rows, s);
    AddStep<Rate, 1>(rows, s);
    AddStep<Rate, 2>(rows, s);
    AddStep<Rate, 3>(rows, s);
}

// The years an item is booked from and to, on tab nTab.
template <MemberRef From, MemberRef To>
void AddYears(Rows& rows, int nTab, UINT nFromID, UINT nToID, const std::string& record)
{
    rows.push_back(Count({.nID = nFromID, .nTab = nTab, .member = From, .pszMember = Keep(record + ".nFromYear"),
                          .pszValue = "3", .dStored = 3}));
    rows.push_back(Count({.nID = nToID, .nTab = nTab, .member = To, .pszMember = Keep(record + ".nToYear"),
                          .pszValue = "50", .dStored = 50}));
}

// ---- Yearly expenses: ten items, one tab each ----

struct CostTab {
    const char* pszName;
    int nMethod;  // the input-method entry picked; -1: the page has none
    const char* pszAmount;
    double dAmount;
    const char* pszTaxable = nullptr;  // 1433 ticked ("1") stores flag 0
};
const CostTab kCostTabs[CDataCostClass::kItemCount] = {
    {"管理委託費", 1, "1,234", 1234, "0"}, {"借地料", 1, "2.5", 2.5, "1"},    {"修繕費", 0, "3,456", 3456, "0"},
    {"火災保険", 1, "0.75", 0.75, "1"},    {"清掃委託", -1, "4,321", 4321, "0"}, {"外壁修繕", -1, "50,000", 50000, "0"},
    {"広告費", -1, "678", 678, "0"},      {"植栽管理", -1, "89.5", 89.5, "0"}, {"消防点検", -1, "910", 910, "0"},
    {"町会費", -1, "12", 12, "0"},
};

// The land rent of the construction period goes into the basic record as
// soon as it is left; a whole percent from 0 to 100.
FieldRow LandRentRow()
{
    FieldRow row = Whole({.nID = 1019, .nTab = 1,
                          .member = DocMember<&D::GetDataBasic, &tagDATABASIC::nLandRentConstructRatio>,
                          .pszMember = "nLandRentConstructRatio", .pszValue = "35", .dStored = 35, .bAtOnce = true});
    row.pszLowest = "0";
    row.pszHighest = "100";
    row.pszBelow = "-1";
    row.pszAbove = "101";
    row.pszRangeMessage = "0 から 100 までの整数を入力してください。";
    return row;
}

// An item's name (also the business-rate list's), input method and the
// amount of that method: [0] for method 0, [1] for the others. Amounts,
// per-tsubo amounts and shares alike are never negative.
template <int t>
void AddCostAmount(Rows& rows, const CostTab& tab)
{
    using V = tagDATACOSTITEM;
    const std::string item = "m_aCostItem[" + std::to_string(t) + "]";
    rows.push_back({.nID = 10037, .nTab = t, .member = At<CostItem<t>, &CDataCostItemClass::m_strOtherName>,
                    .pszMember = Keep(item + ".m_strOtherName"), .pszValue = tab.pszName, .nMaxBytes = 20});
    rows.push_back({.nID = 10037, .nTab = t,
                    .member = DocMember<&D::GetOptionBusinessRate, &COptionBusinessRateClass::m_astrExpenseName, t>,
                    .pszMember = Keep("m_astrExpenseName[" + std::to_string(t) + "]"), .pszValue = tab.pszName,
                    .nMaxBytes = 20});
    if (tab.nMethod >= 0) {
        // Picked in the edge runs too, so that the amount's edges go to its slot.
        const char* pszMethod = Number(tab.nMethod);
        rows.push_back({.nID = 1432, .nTab = t, .input = Input::Combo, .member = At<CostItem<t>, &V::nInputMethod>,
                        .pszMember = Keep(item + ".nInputMethod"), .pszValue = pszMethod,
                        .dStored = double(tab.nMethod), .pszLowest = pszMethod, .pszHighest = pszMethod});
    }
    const bool bSecond = tab.nMethod > 0;
    rows.push_back(Amount({.nID = 10030, .nTab = t,
                           .member = bSecond ? At<CostItem<t>, &V::adAmount, 1> : At<CostItem<t>, &V::adAmount, 0>,
                           .pszMember = Keep(item + (bSecond ? ".adAmount[1]" : ".adAmount[0]")),
                           .pszValue = tab.pszAmount, .dStored = tab.dAmount}));
}

template <int t>
void AddCostTab(Rows& rows)
{
    using V = tagDATACOSTITEM;
    const CostTab& tab = kCostTabs[t];
    const std::string item = "m_aCostItem[" + std::to_string(t) + "]";
    AddCostAmount<t>(rows, tab);
    rows.push_back({.nID = 1433, .nTab = t, .input = Input::Check,
                    .member = DocMember<&D::GetOptionConsumptionCost, &COptionConsumptionCostClass::m_anTax, t + 1>,
                    .pszMember = Keep("m_anTax[" + std::to_string(t + 1) + "]"), .pszValue = tab.pszTaxable,
                    .dStored = tab.pszTaxable[0] == '1' ? 0.0 : 1.0});
    AddYears<At<CostItem<t>, &V::nFromYear>, At<CostItem<t>, &V::nToYear>>(rows, t, 10033, 10035, item);
    if (t == 1) rows.push_back(LandRentRow());
    if (tab.nMethod < 0) {
        // Booked every N years; its up-down runs from 1 to 50 but the field has no range.
        rows.push_back(Count({.nID = 10038, .nTab = t, .member = At<CostItem<t>, &V::nExtra1>,
                              .pszMember = Keep(item + ".nExtra1"), .pszValue = "9", .dStored = 9}));
    }
    AddSteps<RateOf<CostItem<t>>>(rows, {.nTab = t, .nSeed = t, .pszRecord = Keep(item)});
}

template <size_t... t>
Rows CostRows(std::index_sequence<t...>)
{
    Rows rows;
    (AddCostTab<int(t)>(rows), ...);
    return rows;
}
const Rows kCost = CostRows(std::make_index_sequence<CDataCostClass::kItemCount>());

// The methods the table above leaves out: their amounts go to the other
// slot. The management fee's ratio methods hide the years and the schedule.
const Rows kCostMethods = [] {
    Rows rows;
    AddCostAmount<0>(rows, {"管理費（定額）", 0, "980", 980});
    AddCostAmount<1>(rows, {"地代（定額）", 0, "1,500", 1500});
    AddCostAmount<2>(rows, {"修繕積立", 1, "0.8", 0.8});
    AddCostAmount<3>(rows, {"保険料", 0, "720", 720});
    return rows;
}();
const Rows kCostCommonFeeRatio = [] {
    Rows rows;
    AddCostAmount<0>(rows, {"管理費（共益費比率）", 3, "12.5", 12.5});
    return rows;
}();

// The taxable-sales page of category 0: checks 1434-1439, ticked = 0
// (taxable); the sample has them all clear.
template <size_t... i>
void AddTaxChecks(Rows& rows, std::index_sequence<i...>)
{
    (rows.push_back({.nID = UINT(1434 + i), .nTab = 4, .input = Input::Check,
                     .member = DocMember<&D::GetOptionConsumptionIncome, &COptionConsumptionIncomeClass::m_aRental, 0,
                                         &COptionConsumptionRentalClass::m_anTax, int(i)>,
                     .pszMember = Keep("m_aRental[0].m_anTax[" + std::to_string(i) + "]"), .pszValue = "1",
                     .dStored = 0}),
     ...);
}

// ---- Rental basics: category 0 (the one shown first) on five pages ----

template <int nPage, int nRate>
void AddCategorySteps(Rows& rows, bool bRent)
{
    const std::string record = "category[0].m_aRate[" + std::to_string(nRate) + "]";
    // Stored from the rent page with rise in step 1 (the sample falls there).
    AddSteps<CategoryRate<0, nRate>>(rows, {.nTab = nPage, .nSeed = nPage, .pszRecord = Keep(record),
                                            .bIntervals = bRent, .nRiseSteps = 1});
}

Rows RentalBasicRows()
{
    using B = CDataRentalBasicClass;
    using L = CDataLoanClass;
    using A = COptionAdvanceClass;
    using I = COptionConsumptionIncomeClass;
    constexpr const char* kName = "住居棟";
    Rows rows = {
        // The category box's text is the category's name, copied on store to the type lists.
        {.nID = 10030, .member = At<Category<0>, &B::m_strName>, .pszMember = "category[0].m_strName", .pszValue = kName},
        {.nID = 10030, .member = DocMember<&D::GetDataRentalType, &CDataRentalTypeClass::m_astrName, 0>,
         .pszMember = "CDataRentalTypeClass::m_astrName[0]", .pszValue = kName},
        {.nID = 10030, .member = DocMember<&D::GetOptionAdvance, &A::m_astrTypeName, 0>,
         .pszMember = "COptionAdvanceClass::m_astrTypeName[0]", .pszValue = kName},
        {.nID = 10030, .member = DocMember<&D::GetOptionConsumptionIncome, &I::m_astrTypeName, 0>,
         .pszMember = "COptionConsumptionIncomeClass::m_astrTypeName[0]", .pszValue = kName},
        Count({.nID = 10031, .member = At<Category<0>, &tagDATARENTALBASIC::nContractYears>, .pszMember = "nContractYears",
               .pszValue = "17", .dStored = 17}),
    };
    AddCategorySteps<0, B::kRateLive>(rows, false);
    AddCategorySteps<1, B::kRateTurnover>(rows, false);
    AddCategorySteps<2, B::kRateRent>(rows, true);
    rows.push_back({.nID = 1287, .nTab = 2, .input = Input::Check,
                    .member = At<Category<0>, &tagDATARENTALBASIC::bCommonFeeFixed>,
                    .pszMember = "bCommonFeeFixed", .pszValue = "0", .dStored = 0});
    // Deposits and guarantee money that do not follow the rent keep their
    // derived schedules at zero, as the sample holds them.
    const FieldRow deposit[] = {
        {.nID = 10032, .nTab = 3, .member = At<Category<0>, &tagDATARENTALBASIC::dDepositAmortizeRatio>,
         .pszMember = "dDepositAmortizeRatio", .pszValue = "12.5", .dStored = 12.5},
        {.nID = 10033, .nTab = 3, .input = Input::Combo, .member = At<Category<0>, &tagDATARENTALBASIC::nDepositChange>,
         .pszMember = "nDepositChange", .pszValue = "1", .dStored = 1},
        {.nID = 1019, .nTab = 3, .member = DocMember<&D::GetOptionAdvance, &A::m_aRate, 0, &tagADVANCERATE::dDepositRate>,
         .pszMember = "m_aRate[0].dDepositRate", .pszValue = "40", .dStored = 40, .pszLowest = "0", .pszHighest = "100",
         .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kPercentRange},
        {.nID = 10034, .nTab = 3, .member = At<Category<0>, &tagDATARENTALBASIC::dSecurityAmortizeRatio>,
         .pszMember = "dSecurityAmortizeRatio", .pszValue = "7.5", .dStored = 7.5},
        {.nID = 10035, .nTab = 3, .input = Input::Combo, .member = At<Category<0>, &tagDATARENTALBASIC::nSecurityChange>,
         .pszMember = "nSecurityChange", .pszValue = "1", .dStored = 1},
        {.nID = 1020, .nTab = 3, .member = DocMember<&D::GetOptionAdvance, &A::m_aRate, 0, &tagADVANCERATE::dSecurityRate>,
         .pszMember = "m_aRate[0].dSecurityRate", .pszValue = "35", .dStored = 35, .pszLowest = "0", .pszHighest = "100",
         .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kPercentRange},
        {.nID = 10038, .nTab = 3, .input = Input::Combo,
         .member = At<Category<0>, &B::m_objSecurityLoan, &tagDATALOAN::nRepayMethod>,
         .pszMember = "m_objSecurityLoan.nRepayMethod", .pszValue = "1", .dStored = 1},
        Count({.nID = 10036, .nTab = 3,
               .member = At<Category<0>, &B::m_objSecurityLoan, &L::m_aRepay, 0, &tagDATAREPAY::nEndYear>,
               .pszMember = "m_aRepay[0].nEndYear", .pszValue = "18", .dStored = 18}),
        // The repayment starts in the year after the grace months: 18 / 12 + 1.
        {.nID = 10000, .nTab = 3, .input = Input::Shown,
         .member = At<Category<0>, &B::m_objSecurityLoan, &L::m_aRepay, 1, &tagDATAREPAY::nStartYear>,
         .pszMember = "m_aRepay[1].nStartYear", .pszValue = "2", .dStored = 2},
        {.nID = 10037, .nTab = 3, .member = At<Category<0>, &B::m_objSecurityLoan, &L::m_aRepay, 0, &tagDATAREPAY::dRate>,
         .pszMember = "m_aRepay[0].dRate", .pszValue = "1.25", .dStored = 1.25, .pszLowest = "0",
         .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kPercentRange},
        Count({.nID = 10001, .nTab = 3,
               .member = At<Category<0>, &B::m_objSecurityLoan, &L::m_aRepay, 1, &tagDATAREPAY::nEndYear>,
               .pszMember = "m_aRepay[1].nEndYear", .pszValue = "25", .dStored = 25}),
        {.nID = 10003, .nTab = 3, .member = At<Category<0>, &B::m_objSecurityLoan, &L::m_aRepay, 1, &tagDATAREPAY::dRate>,
         .pszMember = "m_aRepay[1].dRate", .pszValue = "2.75", .dStored = 2.75, .pszLowest = "0",
         .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kPercentRange},
    };
    rows.insert(rows.end(), std::begin(deposit), std::end(deposit));
    AddTaxChecks(rows, std::make_index_sequence<6>());
    return rows;
}

// ---- Rental types: the first line, selected when the window opens, with
// each way of entering its amounts ----

using T = CDataRentalTermClass;
struct LineAmount {
    UINT nID;
    MemberRef member;
    const char* pszMember;
};
const LineAmount kLineAmounts[] = {
    {10006, At<FirstLine, &T::m_dRent>, "m_dRent"},           {10011, At<FirstLine, &T::m_dCommonFee>, "m_dCommonFee"},
    {10007, At<FirstLine, &T::m_dKeyMoney>, "m_dKeyMoney"},   {10008, At<FirstLine, &T::m_dDeposit>, "m_dDeposit"},
    {10009, At<FirstLine, &T::m_dSecurity>, "m_dSecurity"},   {10010, At<FirstLine, &T::m_dRenewalFee>, "m_dRenewalFee"},
};

struct LineCase {
    int nEntry;  // of the category box: 0 is "なし", entry n category n - 1
    const char* pszName;
    int nMethod;
    const char* pszCount;  // as shown: all decimals per tsubo, none per dwelling or car
    double dCount;
    const char* apszAmounts[6];  // in the order of kLineAmounts
    double adAmounts[6];
};
Rows LineRows(const LineCase& c)
{
    Rows rows = {
        {.nID = 10002, .input = Input::Combo, .member = At<FirstLine, &T::m_nCategory>, .pszMember = "m_nCategory",
         .pszValue = Number(c.nEntry), .dStored = double(c.nEntry - 1)},
        {.nID = 10003, .member = At<FirstLine, &T::m_strName>, .pszMember = "m_strName", .pszValue = c.pszName},
        {.nID = 10004, .input = Input::Combo, .member = At<FirstLine, &T::m_nInputMethod>, .pszMember = "m_nInputMethod",
         .pszValue = Number(c.nMethod), .dStored = double(c.nMethod)},
    };
    // "総額" hides the count and the check stores it as 0.
    if (c.nMethod == 0)
        rows.push_back({.input = Input::Shown, .member = At<FirstLine, &T::m_dCount>, .pszMember = "m_dCount"});
    else
        rows.push_back({.nID = 10005, .member = At<FirstLine, &T::m_dCount>, .pszMember = "m_dCount",
                        .pszValue = c.pszCount, .dStored = c.dCount});
    for (size_t i = 0; i < std::size(kLineAmounts); ++i) {
        rows.push_back(Amount({.nID = kLineAmounts[i].nID, .member = kLineAmounts[i].member,
                               .pszMember = kLineAmounts[i].pszMember, .pszValue = c.apszAmounts[i],
                               .dStored = c.adAmounts[i]}));
    }
    return rows;
}
const Rows kRentalType = LineRows({3, "角部屋タイプ", 2, "12.5", 12.5, {"1,250", "35", "240", "480", "2,400", "125"},
                                   {1250, 35, 240, 480, 2400, 125}});
const Rows kRentalTypePerCar = LineRows({8, "月極駐車場", 3, "9", 9, {"25", "1.5", "0.5", "50", "3,000", "12"},
                                         {25, 1.5, 0.5, 50, 3000, 12}});
const Rows kRentalTypeTotal = LineRows({2, "一棟貸し", 0, nullptr, 0, {"8,800", "440", "1,000", "17,600", "9,000", "880"},
                                        {8800, 440, 1000, 17600, 9000, 880}});

// ---- Other conditions: the window's fields and six other incomes ----

struct IncomeTab {
    const char* pszName;
    const char* pszAmount;
    double dAmount;
};
const IncomeTab kIncomeTabs[CDataProRestOtherClass::kIncomeCount] = {
    {"駐車場収入", "1,440", 1440}, {"看板収入", "360", 360},      {"太陽光売電", "95.5", 95.5},
    {"アンテナ設置料", "600", 600}, {"駐輪場収入", "48", 48}, {"共用部賃貸", "2,000", 2000},
};

template <int k>
void AddIncomeTab(Rows& rows)
{
    using C = CDataOtherIncomeClass;
    using V = tagDATAOTHERINCOME;
    using I = COptionConsumptionIncomeClass;
    const IncomeTab& tab = kIncomeTabs[k];
    const std::string item = "m_aOtherIncome[" + std::to_string(k) + "]";
    const auto name = [&](const char* pszField) { return Keep(item + "." + pszField); };
    const FieldRow page[] = {
        {.nID = 1084, .nTab = k, .member = At<Income<k>, &C::m_strName>, .pszMember = name("m_strName"),
         .pszValue = tab.pszName},
        {.nID = 1084, .nTab = k, .member = DocMember<&D::GetOptionConsumptionIncome, &I::m_astrIncomeName, k>,
         .pszMember = Keep("m_astrIncomeName[" + std::to_string(k) + "]"), .pszValue = tab.pszName},
        Amount({.nID = 1086, .nTab = k, .member = At<Income<k>, &V::dAmount>, .pszMember = name("dAmount"),
                .pszValue = tab.pszAmount, .dStored = tab.dAmount}),
        {.nID = 1438, .nTab = k, .input = Input::Check,
         .member = DocMember<&D::GetOptionConsumptionIncome, &I::m_anOtherTax, k>,
         .pszMember = Keep("m_anOtherTax[" + std::to_string(k) + "]"), .pszValue = "0", .dStored = 1},
    };
    rows.insert(rows.end(), std::begin(page), std::end(page));
    AddYears<At<Income<k>, &V::nFromYear>, At<Income<k>, &V::nToYear>>(
        rows, k, 1089, 1092, item);
    AddSteps<RateOf<Income<k>>>(rows, {.nTab = k, .nSeed = k, .pszRecord = Keep(item)});
}

template <size_t... k>
Rows OtherConditionRows(std::index_sequence<k...>)
{
    using P = tagDATAPRORESTOTHER;
    using M = COptionOtherManageClass;
    Rows rows = {
        {.nID = 10030, .member = DocMember<&D::GetDataProRestOther, &P::dSurplusRate>, .pszMember = "dSurplusRate",
         .pszValue = "2.75", .dStored = 2.75},
        Amount({.nID = 10031, .member = DocMember<&D::GetDataProRestOther, &P::dMinimumCash>,
                .pszMember = "dMinimumCash", .pszValue = "5,000", .dStored = 5000}),
        {.nID = 1435, .input = Input::Check,
         .member = DocMember<&D::GetOptionConsumptionIncome, &COptionConsumptionIncomeClass::m_nInterestTax>,
         .pszMember = "m_nInterestTax", .pszValue = "1", .dStored = 0},
        {.nID = 1436, .input = Input::Combo, .member = DocMember<&D::GetOptionOtherManage, &M::m_nYieldFormula>,
         .pszMember = "m_nYieldFormula", .pszValue = "4", .dStored = 4},
        {.nID = 1437, .input = Input::Combo, .member = DocMember<&D::GetOptionOtherManage, &M::m_nMinusSurplus>,
         .pszMember = "m_nMinusSurplus", .pszValue = "0", .dStored = 0},
    };
    (AddIncomeTab<int(k)>(rows), ...);
    return rows;
}

// ---- Outside-project conditions: eight money lines ----

const char* const kMoneyNames[CDataRestOtherClass::kMoneyCount] = {
    "給与所得", "社会保険料控除", "生活費", "年金収入", "医療費控除", "教育費", "配当所得", "住宅ローン返済",
};

template <int k>
void AddMoneyTab(Rows& rows)
{
    using C = CDataRestOtherMoneyClass;
    using V = tagDATARESTOTHERMONEY;
    const std::string line = "m_aRestOtherMoney[" + std::to_string(k) + "]";
    const auto name = [&](const char* pszField) { return Keep(line + "." + pszField); };
    const int nKind = k % 2 + 1;  // the sample's lines are all income (0)
    const int nAmount = 1200 + 111 * k;  // 1,200 to 1,977
    // A deduction or a spending is an amount: the kind is picked in the edge
    // runs too. Tried alone, one step below zero is the sample's income, which
    // may be a loss (its refusal for the other kinds is tried in the window's
    // own tests).
    FieldRow amount = Amount({.nID = 10032, .nTab = k, .member = At<Money<k>, &V::dAmount>,
                              .pszMember = name("dAmount"), .pszValue = Keep("1," + std::to_string(nAmount - 1000)),
                              .dStored = double(nAmount)});
    amount.pszBelow = nullptr;
    const FieldRow page[] = {
        {.nID = 10030, .nTab = k, .input = Input::Combo, .member = At<Money<k>, &V::nKind>,
         .pszMember = name("nKind"), .pszValue = Number(nKind), .dStored = double(nKind), .pszLowest = Number(nKind),
         .pszHighest = Number(nKind)},
        {.nID = 10031, .nTab = k, .member = At<Money<k>, &C::m_strName>, .pszMember = name("m_strName"),
         .pszValue = kMoneyNames[k]},
        amount,
    };
    rows.insert(rows.end(), std::begin(page), std::end(page));
    AddYears<At<Money<k>, &V::nFromYear>, At<Money<k>, &V::nToYear>>(
        rows, k, 10033, 10035, line);
    AddSteps<RateOf<Money<k>>>(rows, {.nTab = k, .nSeed = k, .pszRecord = Keep(line)});
}

template <size_t... k>
Rows OutsideProjectRows(std::index_sequence<k...>)
{
    Rows rows;
    (AddMoneyTab<int(k)>(rows), ...);
    return rows;
}

// An outside income may be a loss: as far below zero as the largest amount
// above it. The kind (the sample's) is picked in the edge runs too.
const FieldRow kOutsideIncome[] = {
    {.nID = 10030, .nTab = 0, .input = Input::Combo, .member = At<Money<0>, &tagDATARESTOTHERMONEY::nKind>,
     .pszMember = "m_aRestOtherMoney[0].nKind", .pszValue = "0", .dStored = 0, .pszLowest = "0", .pszHighest = "0"},
    {.nID = 10032, .nTab = 0, .member = At<Money<0>, &tagDATARESTOTHERMONEY::dAmount>,
     .pszMember = "m_aRestOtherMoney[0].dAmount", .pszValue = "-850", .dStored = -850, .pszLowest = "-999,999,999",
     .pszHighest = "999,999,999", .pszBelow = "-999,999,999.1", .pszAbove = "999,999,999.1",
     .pszRangeMessage = "-999999999 から 999999999 までの数値を入力してください。"},
};

const Rows kRentalBasic = RentalBasicRows();
const Rows kOtherConditions = OtherConditionRows(std::make_index_sequence<CDataProRestOtherClass::kIncomeCount>());
const Rows kOutsideProject = OutsideProjectRows(std::make_index_sequence<CDataRestOtherClass::kMoneyCount>());

const WindowTable kTables[] = {
    {"YearlyExpenses", 20006, kCost},
    {"YearlyExpensesOtherMethods", 20006, kCostMethods},
    {"YearlyExpensesCommonFeeRatio", 20006, kCostCommonFeeRatio},
    {"RentalBasics", 20007, kRentalBasic},
    {"RentalTypes", 20008, kRentalType},
    {"RentalTypesPerCar", 20008, kRentalTypePerCar},
    {"RentalTypesTotal", 20008, kRentalTypeTotal},
    {"OtherConditions", 20009, kOtherConditions},
    {"OutsideProject", 20010, kOutsideProject},
    {"OutsideProjectIncome", 20010, kOutsideIncome},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(RentalWindows, FieldTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.pszName); });
