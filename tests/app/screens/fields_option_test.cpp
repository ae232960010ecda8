// The option windows' fields, and those of the option dialogs that the data
// windows open.
//
// A choice or a check has few values, so one store cannot show two of them
// bound to each other's members. Their tables therefore come as a family:
// the c-th box of a window (counted from 1) takes, in table k, digit k of c
// written in the base of its number of entries. Any two boxes differ in some
// table, and each box takes at least two values.
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../fieldtable.h"
#include "data/databasic.h"
#include "option/optionbusiness.h"
#include "option/optionconsumption.h"
#include "option/optionmanage.h"

namespace {

using D = CTavrinProjectDoc;
using Business = COptionBusinessRateClass;
using Expense = COptionConsumptionExpenseClass;
using ExpenseItem = tagCONSUMPTIONEXPENSE;
using Manage = COptionExpenseManageClass;
using ManageRow = tagEXPENSEMANAGE;
using Advance = COptionAdvanceClass;
using Cost = COptionConsumptionCostClass;
using Income = COptionConsumptionIncomeClass;
using Rental = COptionConsumptionRentalClass;
using Other = COptionOtherManageClass;
using Basic = tagDATABASIC;

constexpr const char* kPercentRange = "0 から 100 までの数値を入力してください。";
constexpr const char* kStartupRange = "0 から 50 までの整数を入力してください。";
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4"};

// Binders of elements 0..n-1: DocMember<Getter, Steps..., i>.
template <auto Getter, auto... Steps, size_t... I>
constexpr std::array<MemberRef, sizeof...(I)> Elements(std::index_sequence<I...>)
{
    return {&DocMember<Getter, Steps..., I>...};
}
// Binders of a member of rows 0..n-1: DocMember<Getter, pArray, i, pMember>.
template <auto Getter, auto pArray, auto pMember, size_t... I>
constexpr std::array<MemberRef, sizeof...(I)> RowMembers(std::index_sequence<I...>)
{
    return {&DocMember<Getter, pArray, I, pMember>...};
}
// m_aRental[r].m_anTax[0..5] for every rental category r.
template <size_t... R>
constexpr std::array<std::array<MemberRef, 6>, sizeof...(R)> RentalTaxes(std::index_sequence<R...>)
{
    return {Elements<&D::GetOptionConsumptionIncome, &Income::m_aRental, R, &Rental::m_anTax>(
        std::make_index_sequence<6>{})...};
}

int Entry(int nEntry) { return nEntry; }
int Unchecked(int nChecked) { return 1 - nChecked; }
// The construction-tax dialog's booking entries: "as the item", expense, start-up, non-business.
int Booking(int nEntry) { return nEntry == 0 ? 0 : nEntry + 2; }

// How a box is set and what its member holds for an entry (a check: 1 checked).
struct Kind {
    Input input;
    int nEntries;
    int (*pfnStored)(int);
};
constexpr Kind kTwo{Input::Combo, 2, Entry};
constexpr Kind kCheck{Input::Check, 2, Entry};
constexpr Kind kCheckedIsZero{Input::Check, 2, Unchecked};
Kind Choice(int nEntries) { return {Input::Combo, nEntries, Entry}; }

struct Place {
    int nTab = -1;
    UINT nDialogID = 0;
};

struct Box {
    Place place;
    Kind kind;
    UINT nID;
    MemberRef member;
    const char* pszMember;
};

// Names and rows live as long as the program: the rows point at them.
const char* Keep(std::string str)
{
    static std::deque<std::string> names;
    return names.emplace_back(std::move(str)).c_str();
}
std::string Indexed(const char* pszFormat, int n, int m = 0)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, pszFormat, n, m);
    return sz;
}
std::vector<UINT> Ids(UINT nFirst, int nCount, UINT nStep = 1)
{
    std::vector<UINT> ids;
    for (int i = 0; i < nCount; ++i) ids.push_back(nFirst + i * nStep);
    return ids;
}
// Box ids[i] edits members[i], named by pszFormat with i.
void Add(std::vector<Box>& boxes, Place place, Kind kind, const std::vector<UINT>& ids,
         std::span<const MemberRef> members, const char* pszFormat)
{
    for (size_t i = 0; i < ids.size(); ++i)
        boxes.push_back({place, kind, ids[i], members[i], Keep(Indexed(pszFormat, int(i)))});
}

int Digits(int nCode, int nBase)
{
    int n = 0;
    for (; nCode > 0; nCode /= nBase) ++n;
    return n;
}

// The family of tables of the boxes; every table starts with the rows of
// every, the first one also holds the rows of first.
void AddFamily(std::vector<WindowTable>& tables, const char* pszName, UINT nWindow, const std::vector<Box>& boxes,
               const std::vector<FieldRow>& every = {}, const std::vector<FieldRow>& first = {})
{
    static std::deque<std::vector<FieldRow>> rows;
    int nTables = 1;
    for (size_t c = 1; c <= boxes.size(); ++c)
        nTables = std::max(nTables, Digits(int(c), boxes[c - 1].kind.nEntries) + 1);
    for (int k = 0; k < nTables; ++k) {
        std::vector<FieldRow>& table = rows.emplace_back(every);
        if (k == 0) table.insert(table.end(), first.begin(), first.end());
        for (size_t c = 1; c <= boxes.size(); ++c) {
            const Box& box = boxes[c - 1];
            int nDigit = int(c);
            for (int i = 0; i < k; ++i) nDigit /= box.kind.nEntries;
            nDigit %= box.kind.nEntries;
            table.push_back({.nID = box.nID, .nTab = box.place.nTab, .nDialogID = box.place.nDialogID,
                             .input = box.kind.input, .member = box.member, .pszMember = box.pszMember,
                             .pszValue = kDigits[nDigit], .dStored = double(box.kind.pfnStored(nDigit))});
        }
        tables.push_back({Keep(pszName + std::to_string(k)), nWindow, table});
    }
}

// Window 20300 and the business-ratio dialog: m_anApply[0..20].
const auto kApply = Elements<&D::GetOptionBusinessRate, &Business::m_anApply>(std::make_index_sequence<21>{});

std::vector<Box> BusinessRate()
{
    std::vector<Box> boxes;
    Add(boxes, {}, kTwo, Ids(10001, 21), kApply, "m_anApply[%d]");
    return boxes;
}

std::vector<Box> ConsumptionExpense()
{
    const auto tax = RowMembers<&D::GetOptionConsumptionExpense, &Expense::m_aItem, &ExpenseItem::nTax>(
        std::make_index_sequence<17>{});
    const auto manage = RowMembers<&D::GetOptionConsumptionExpense, &Expense::m_aItem, &ExpenseItem::nManage>(
        std::make_index_sequence<17>{});
    std::vector<Box> boxes;
    Add(boxes, {}, kTwo, Ids(10001, 17), tax, "m_aItem[%d].nTax");
    Add(boxes, {}, Choice(5), Ids(10018, 17), manage, "m_aItem[%d].nManage");
    return boxes;
}

// Rows 15-23; the payment box of row 21 is hidden and always stores 2.
std::vector<Box> ExpenseManage()
{
    const auto manage = RowMembers<&D::GetOptionExpenseManage, &Manage::m_aManage, &ManageRow::nManage>(
        std::make_index_sequence<24>{});
    const auto payment = RowMembers<&D::GetOptionExpenseManage, &Manage::m_aManage, &ManageRow::nPayment>(
        std::make_index_sequence<24>{});
    std::vector<Box> boxes;
    for (int r = 15; r <= 23; ++r)
        boxes.push_back({{}, Choice(4), UINT(10001 + r), manage[r], Keep(Indexed("m_aManage[%d].nManage", r))});
    for (int r = 15; r <= 23; ++r)
        if (r != 21)
            boxes.push_back(
                {{}, Choice(4), UINT(10025 + r), payment[r], Keep(Indexed("m_aManage[%d].nPayment", r))});
    return boxes;
}

std::vector<Box> ConsumptionCost()
{
    std::vector<Box> boxes;
    Add(boxes, {}, kTwo, Ids(10001, 13),
        Elements<&D::GetOptionConsumptionCost, &Cost::m_anTax>(std::make_index_sequence<13>{}), "m_anTax[%d]");
    return boxes;
}

// Tab 0: the other incomes and the interest; tabs 1-8: the rental categories.
std::vector<Box> ConsumptionIncome()
{
    const auto other = Elements<&D::GetOptionConsumptionIncome, &Income::m_anOtherTax>(std::make_index_sequence<6>{});
    const auto rental = RentalTaxes(std::make_index_sequence<8>{});
    std::vector<Box> boxes;
    Add(boxes, {0}, kTwo, Ids(10001, 6), other, "m_anOtherTax[%d]");
    boxes.push_back(
        {{0}, kTwo, 10007, &DocMember<&D::GetOptionConsumptionIncome, &Income::m_nInterestTax>, "m_nInterestTax"});
    for (int r = 0; r < 8; ++r)
        Add(boxes, {r + 1}, kTwo, {10001, 10002, 10003, 10005, 10006, 10007}, rental[r],
            Keep(Indexed("m_aRental[%d].m_anTax[%%d]", r)));
    return boxes;
}

std::vector<Box> OtherManage()
{
    std::vector<Box> boxes;
    Add(boxes, {}, kTwo, Ids(10002, 4),
        Elements<&D::GetOptionOtherManage, &Other::m_anProrate>(std::make_index_sequence<4>{}), "m_anProrate[%d]");
    boxes.push_back({{}, Choice(3), 10006, &DocMember<&D::GetOptionOtherManage, &Other::m_nYieldFormula>,
                     "m_nYieldFormula"});
    boxes.push_back({{}, kTwo, 10007, &DocMember<&D::GetOptionOtherManage, &Other::m_nMinusSurplus>,
                     "m_nMinusSurplus"});
    boxes.push_back({{}, kTwo, 10008, &DocMember<&D::GetOptionOtherManage, &Other::m_nOwnFundTime>,
                     "m_nOwnFundTime"});
    return boxes;
}

const FieldRow kStartupYear[] = {
    {.nID = 10001, .member = DocMember<&D::GetOptionOtherManage, &Other::m_nStartupYear>,
     .pszMember = "m_nStartupYear", .pszValue = "17", .dStored = 17, .pszLowest = "0", .pszHighest = "50",
     .pszBelow = "-1", .pszAbove = "51", .pszRangeMessage = kStartupRange, .bWhole = true},
};

// The advance-receipt rates, on window 20303 and in its dialog: every rate
// its own value.
std::vector<FieldRow> Rates(Place place)
{
    static const auto deposit = RowMembers<&D::GetOptionAdvance, &Advance::m_aRate, &tagADVANCERATE::dDepositRate>(
        std::make_index_sequence<8>{});
    static const auto security =
        RowMembers<&D::GetOptionAdvance, &Advance::m_aRate, &tagADVANCERATE::dSecurityRate>(
            std::make_index_sequence<8>{});
    std::vector<FieldRow> rows;
    for (int i = 0; i < 8; ++i) {
        for (const bool bDeposit : {true, false}) {
            const double dValue = bDeposit ? 5.5 + 10 * i : 2.25 + 10 * i;
            rows.push_back({.nID = UINT((bDeposit ? 10009 : 10001) + i), .nTab = place.nTab,
                            .nDialogID = place.nDialogID, .member = bDeposit ? deposit[i] : security[i],
                            .pszMember = Keep(Indexed(bDeposit ? "m_aRate[%d].dDepositRate"
                                                               : "m_aRate[%d].dSecurityRate", i)),
                            .pszValue = Keep(Indexed(bDeposit ? "%d.5" : "%d.25", 5 + 10 * i - (bDeposit ? 0 : 3))),
                            .dStored = dValue, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
                            .pszAbove = "100.1", .pszRangeMessage = kPercentRange});
        }
    }
    return rows;
}

// The business-ratio dialog of window 20000: its button shows while the
// ratio is not 100.
const std::vector<FieldRow> kRatioNot100 = {
    {.nID = 10002, .member = DocMember<&D::GetDataBasic, &Basic::dBusinessRatio>, .pszMember = "dBusinessRatio",
     .pszValue = "80", .dStored = 80},
};
std::vector<Box> BusinessRatioDialog()
{
    std::vector<Box> boxes;
    Add(boxes, {-1, 1296}, kCheckedIsZero, Ids(1298, 21), kApply, "m_anApply[%d]");
    return boxes;
}

// The construction-tax dialog of window 20003: sixteen rows for the record's
// rows 0-7 and 9-16 (row 8, the taxes, is not shown).
constexpr Place kConstructionTax{-1, 1375};
// Dialog row k edits record row k, or k + 1 from row 8 on.
void AddShownRows(std::vector<Box>& boxes, Kind kind, const std::vector<UINT>& ids,
                  std::span<const MemberRef, 17> rows, const char* pszFormat)
{
    for (int k = 0; k < 16; ++k) {
        const int r = k < 8 ? k : k + 1;
        boxes.push_back({kConstructionTax, kind, ids[k], rows[r], Keep(Indexed(pszFormat, r))});
    }
}
const auto kItemTax =
    RowMembers<&D::GetOptionConsumptionExpense, &Expense::m_aItem, &ExpenseItem::nTax>(std::make_index_sequence<17>{});
std::vector<Box> ConstructionTax()
{
    std::vector<Box> boxes;
    AddShownRows(boxes, kCheckedIsZero, Ids(1378, 16, 2), kItemTax, "m_aItem[%d].nTax");
    return boxes;
}
// A row's booking and start-rate boxes show while its tax box is checked:
// these tables check every tax box first.
std::vector<FieldRow> EveryRowTaxed()
{
    std::vector<FieldRow> rows;
    for (const Box& box : ConstructionTax())
        rows.push_back({.nID = box.nID, .nTab = box.place.nTab, .nDialogID = box.place.nDialogID,
                        .input = Input::Check, .member = box.member, .pszMember = box.pszMember, .pszValue = "1"});
    return rows;
}
std::vector<Box> ConstructionBooking()
{
    const auto manage = RowMembers<&D::GetOptionConsumptionExpense, &Expense::m_aItem, &ExpenseItem::nManage>(
        std::make_index_sequence<17>{});
    const auto start = RowMembers<&D::GetOptionConsumptionExpense, &Expense::m_aItem, &ExpenseItem::bStartRate>(
        std::make_index_sequence<17>{});
    std::vector<Box> boxes;
    AddShownRows(boxes, {Input::Combo, 4, Booking}, Ids(1379, 16, 2), manage, "m_aItem[%d].nManage");
    AddShownRows(boxes, kCheck, Ids(1473, 16), start, "m_aItem[%d].bStartRate");
    boxes.push_back({kConstructionTax, Choice(3), 1414, &DocMember<&D::GetDataBasic, &Basic::nFundReportMode>,
                     "nFundReportMode"});
    return boxes;
}

std::vector<WindowTable> Tables()
{
    std::vector<WindowTable> tables;
    AddFamily(tables, "BusinessRate", 20300, BusinessRate());
    AddFamily(tables, "ConsumptionExpense", 20301, ConsumptionExpense());
    AddFamily(tables, "ExpenseManage", 20302, ExpenseManage());
    static const std::vector<FieldRow> advance = Rates({});
    tables.push_back({"Advance", 20303, advance});
    AddFamily(tables, "ConsumptionCost", 20304, ConsumptionCost());
    AddFamily(tables, "ConsumptionIncome", 20305, ConsumptionIncome());
    AddFamily(tables, "OtherManage", 20306, OtherManage(), {}, {std::begin(kStartupYear), std::end(kStartupYear)});
    AddFamily(tables, "BusinessRatioDialog", 20000, BusinessRatioDialog(), kRatioNot100);
    static const std::vector<FieldRow> advanceDialog = Rates({-1, 1286});
    tables.push_back({"AdvanceRateDialog", 20005, advanceDialog});
    AddFamily(tables, "ConstructionTaxDialog", 20003, ConstructionTax());
    AddFamily(tables, "ConstructionBookingDialog", 20003, ConstructionBooking(), EveryRowTaxed());
    // The option dialogs of the data windows write the project on their OK.
    for (WindowTable& table : tables) table.bDialogsStoreAtOnce = table.nWindowID < 20300;
    return tables;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(OptionWindows, FieldTableTest, ::testing::ValuesIn(Tables()),
                         [](const auto& info) { return std::string(info.param.pszName); });
