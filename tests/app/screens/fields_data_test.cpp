// The project data windows' fields: outline, construction cost with its
// pages and the loan of a capital expenditure, other costs with the
// cost-accounting dialog, taxes with its eight pages, funding with the loan
// detail dialog.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "../fieldtable.h"
#include "data/databasic.h"
#include "data/dataconstruction.h"
#include "data/dataotherincome.h"
#include "data/dataoutline.h"
#include "data/datasupply.h"
#include "data/datatax.h"
#include "option/optionbusiness.h"
#include "option/optionconsumption.h"
#include "option/optionmanage.h"

namespace {

using D = CTavrinProjectDoc;
using O = CDataOutlineClass;
using Tx = CDataTaxClass;
using Ap = CDataAppraisedClass;
using Rt = tagDATARATE;
using Sp = CDataSupplyClass;
using Ln = CDataLoanClass;
using Rp = tagDATAREPAY;

// Prompt expected when a rate field leaves 0-100. The schedules' rates, the special-house share,
// the municipal base ratios, the consumption-tax rates and the loan periods' rates use this text.
constexpr const char* kRatioRange = "0 から 100 までの数値を入力してください。";
// Same range as kRatioRange but different wording and full-width tilde. The share fields (building
// and valuation shares, design supervision) use it, so each row must name the text its own field
// shows.
constexpr const char* kShareRange = "0 ～ 100の数値を入力してください。";

// Texts of the generated rows, kept for the rows' lifetime.
const char* Keep(std::string str)
{
    // A deque keeps every element in place when one is added at the end. Each pointer handed out
    // earlier therefore stays valid while later texts are added; a vector would move its strings
    // and leave the rows pointing at freed text. Nothing is ever removed, so the texts last until
    // the program ends.
    static std::deque<std::string> texts;
    // emplace_back returns the newly stored string, whose c_str() is the pointer kept in a row.
    return texts.emplace_back(std::move(str)).c_str();
}
// Decimal text of n with no separators: 12 gives "12", 1051 gives "1051", -1 gives "-1".
const char* Number(int n) { return Keep(std::to_string(n)); }

// Concatenates the parts in the order listed, which is the order the rows are typed. Fixed arrays
// and vectors both convert to spans. The vectors built inside the braces live until the end of the
// full expression, so they are copied here before they are destroyed.
std::vector<FieldRow> Join(std::initializer_list<std::span<const FieldRow>> parts)
{
    // Starts empty; an empty list of parts yields no rows.
    std::vector<FieldRow> rows;
    // Appends copies, so the same source array may appear in several joins without being changed.
    for (std::span<const FieldRow> part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// A field checked only in a state the edge runs set up but the tries one
// step outside (the field alone) do not: its edges alone.
FieldRow EdgesOnly(FieldRow row)
{
    // Only the one-step-outside values are cleared. pszLowest and pszHighest stay, so the edge
    // runs still type the field. Any below or above value the row was given, including one filled
    // in by Amount, is dropped.
    row.pszBelow = row.pszAbove = nullptr;
    return row;
}

// The four-step rise/fall block of a record (Path leads to its CDataRateClass):
// step i ends in year nFirst + 3(i + 1), the next one starts a year later,
// every i + 1 years, by nFirst + 50 + i percent; bit i of nFallMask picks 下降.
template <auto Getter, auto... Path>
struct Schedule {
    // i is a template argument because DocMember needs the element index at compile time; each
    // step is a separate instantiation.
    template <int i>
    static void AddStep(std::vector<FieldRow>& rows, int nTab, int nFirst, int nFallMask, const char* pszName)
    {
        // Each step owns five ids, nBase + 1 to nBase + 5: step 0 uses 10001-10005, step 3 uses
        // 10016-10020.
        const UINT nBase = 10000 + 5 * i;
        // Builds the member label under the record's own prefix. With pszName "m_objTaxLand" and i
        // 2, the end year is "m_objTaxLand.m_aDataRate[2].nEndYear". Keep holds the text for the
        // rows' lifetime.
        auto name = [&](const char* pszField) {
            return Keep(std::string(pszName) + ".m_aDataRate[" + std::to_string(i) + "]." + pszField);
        };
        // Only the first step's start year is typed (id 10000). The later starts are shown values
        // derived from the previous step's end.
        if constexpr (i == 0) {
            // The typed start has a -1 try with the non-negative whole-number prompt, and no
            // lowest or highest.
            rows.push_back({.nID = 10000, .nTab = nTab,
                            .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nStartYear>,
                            .pszMember = name("nStartYear"), .pszValue = Number(nFirst), .dStored = double(nFirst),
                            .pszBelow = "-1", .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole,
                            .bWhole = true});
        } else {
            // One year after the previous step's end, nFirst + 3i. With nFirst 2: step 1 starts in
            // 6, step 2 in 9, step 3 in 12.
            const int nStart = nFirst + 3 * i + 1;
            // Shown, not typed; ids 1052, 1053 and 1054 for steps 1-3.
            rows.push_back({.nID = UINT(1051 + i), .nTab = nTab, .input = Input::Shown,
                            .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nStartYear>,
                            .pszMember = name("nStartYear"), .pszValue = Number(nStart), .dStored = double(nStart)});
        }
        // With nFirst 2 the ends are 5, 8, 11 and 14. Each end is two years after its step's
        // start, and none of the values ever depends on another field.
        const int nEnd = nFirst + 3 * (i + 1);
        // With nFirst 2 the rates are 52, 53, 54 and 55 percent; each block's first year makes its
        // rates differ from the other blocks'.
        const int nRate = nFirst + 50 + i;
        // With mask 0b0101, steps 0 and 2 fall and steps 1 and 3 rise.
        const bool bFall = (nFallMask >> i) & 1;
        // End year at nBase + 1, a whole number; -1 is tried for the non-negative prompt.
        rows.push_back({.nID = nBase + 1, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nEndYear>,
                        .pszMember = name("nEndYear"), .pszValue = Number(nEnd), .dStored = double(nEnd),
                        .pszBelow = "-1", .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole,
                        .bWhole = true});
        // Interval at nBase + 2 holds i + 1: every 1, 2, 3 and 4 years for steps 0-3.
        rows.push_back({.nID = nBase + 2, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nInterval>,
                        .pszMember = name("nInterval"), .pszValue = Number(i + 1), .dStored = double(i + 1),
                        .pszBelow = "-1", .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole,
                        .bWhole = true});
        // Rate at nBase + 3, tried at 0 and 100 and refused at -0.1 and 100.1.
        rows.push_back({.nID = nBase + 3, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::dRate>,
                        .pszMember = name("dRate"), .pszValue = Number(nRate), .dStored = double(nRate),
                        .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
                        .pszRangeMessage = kRatioRange});
        // The rise and fall radios sit at nBase + 4 and nBase + 5. Clicking the one the mask picks
        // stores 1 for a fall and 0 for a rise in bDecrease.
        rows.push_back({.nID = nBase + (bFall ? 5 : 4), .nTab = nTab, .input = Input::Radio,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::bDecrease>,
                        .pszMember = name("bDecrease"), .pszValue = bFall ? "1" : "0", .dStored = double(bFall)});
    }
    // Adds the four steps in order, five rows for step 0 and five for each later step: twenty rows
    // per block, all on page nTab.
    static std::vector<FieldRow> Rows(int nTab, int nFirst, int nFallMask, const char* pszName)
    {
        // Filled in step order, so within a block each end year is typed before the next step's
        // start is checked.
        std::vector<FieldRow> rows;
        // Step 0 first: its typed start year is the base every later year is derived from.
        AddStep<0>(rows, nTab, nFirst, nFallMask, pszName);
        // Step 1 starts at nFirst + 4, one year after step 0's end.
        AddStep<1>(rows, nTab, nFirst, nFallMask, pszName);
        // Step 2 starts at nFirst + 7.
        AddStep<2>(rows, nTab, nFirst, nFallMask, pszName);
        // Step 3 starts at nFirst + 10 and ends at nFirst + 12.
        AddStep<3>(rows, nTab, nFirst, nFallMask, pszName);
        // Returned by value; Join copies it before the temporary is destroyed.
        return rows;
    }
};

// ---- Outline ----

// Areas typed in tsubo, the four parts as shares, then the unit switched to
// square metres: the reopened window shows square metres. The mode radios
// are clicked in the edge runs too (their edges), so the shares' edges are
// tried as shares. The months' format check (an int) comes before their
// 120 rule, so a number beyond an int gets the int prompt: not tried here.
template <auto... Path>
constexpr MemberRef Outline = DocMember<&D::GetDataOutline, Path...>;
// The derived rows check the conversion each way. 200 tsubo gives 661.16 m², 30 gives 99.17 and
// 500 gives 1,652.89. The shares apply to the typed areas: 25% of 200 is 50, 40% of 200 is 80, 80%
// of 500 is 400 and 60% of 500 is 300. In square metres, for example, 25 × 0.01 × 661.16 is
// 165.29. The mode radios carry lowest and highest "1", so they are clicked before the shares in
// the edge runs too. nAreaUnit comes last so that every area is typed in tsubo.
const FieldRow kOutline[] = {
    {.nID = 1019, .member = Outline<&O::nConstructMonths>, .pszMember = "nConstructMonths", .pszValue = "24",
     .dStored = 24, .pszLowest = "0", .pszHighest = "120", .pszBelow = "-1", .pszAbove = "121",
     .pszRangeMessage = "工事期間は 120ヶ月までです。", .pszBelowMessage = kNotNegativeWhole},
    {.nID = 10002, .member = Outline<&O::aLand, 0, &tagDATALAND::dTotalLand>, .pszMember = "aLand[0].dTotalLand",
     .pszValue = "200", .dStored = 200, .pszShown = "661.16", .pszBelow = "-0.1", .pszRangeMessage = kNotNegative},
    {.nID = 10015, .input = Input::Radio, .member = Outline<&O::nLeasedLandInput>, .pszMember = "nLeasedLandInput",
     .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    {.nID = 10003, .member = Outline<&O::dLeasedLandRatio>, .pszMember = "dLeasedLandRatio", .pszValue = "25",
     .dStored = 25, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
     .pszRangeMessage = "借地面積の割合は、0 ～ 100 までの数値を入力してください。（借地面積が、敷地の総面積より大きくなっています。）"},
    {.nID = 10017, .input = Input::Radio, .member = Outline<&O::nBuyLandInput>, .pszMember = "nBuyLandInput",
     .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    {.nID = 10004, .member = Outline<&O::dBuyLandRatio>, .pszMember = "dBuyLandRatio", .pszValue = "40",
     .dStored = 40, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
     .pszRangeMessage = "購入面積の割合は、0 ～ 100までの数値を入力してください。（購入面積が、敷地の総面積より大きくなっています。）"},
    {.nID = 10005, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dDemolishBuild>,
     .pszMember = "aBuilding[0].dDemolishBuild", .pszValue = "30", .dStored = 30, .pszShown = "99.17",
     .pszLowest = "0", .pszBelow = "-0.1", .pszRangeMessage = kNotNegative},
    {.nID = 10006, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dPlanBuild>,
     .pszMember = "aBuilding[0].dPlanBuild", .pszValue = "500", .dStored = 500, .pszShown = "1,652.89",
     .pszBelow = "-0.1", .pszRangeMessage = kNotNegative},
    {.nID = 10009, .input = Input::Radio, .member = Outline<&O::nUseBuildInput>, .pszMember = "nUseBuildInput",
     .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    {.nID = 10007, .member = Outline<&O::dUseBuildRatio>, .pszMember = "dUseBuildRatio", .pszValue = "80",
     .dStored = 80, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
     .pszRangeMessage = "利用可能な延床面積の割合は、0 ～ 100までの数値を入力してください。（利用可能な延床面積が、建築する建物の延床面積より大きくなっています。）"},
    {.nID = 10011, .input = Input::Radio, .member = Outline<&O::nHouseInput>, .pszMember = "nHouseInput",
     .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    {.nID = 10012, .member = Outline<&O::dHouseRatio>, .pszMember = "dHouseRatio", .pszValue = "60", .dStored = 60,
     .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
     .pszRangeMessage = "住宅に使用する割合は、0 ～ 100までの数値を入力してください。（住宅に使用する面積が、建築する建物の延床面積より大きくなっています。）"},
    {.nID = 10013, .member = Outline<&O::nHouseCount>, .pszMember = "nHouseCount", .pszValue = "36", .dStored = 36,
     .pszLowest = "0", .pszBelow = "-1", .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole,
     .bWhole = true},
    {.nID = 10001, .input = Input::Radio, .member = Outline<&O::nAreaUnit>, .pszMember = "nAreaUnit",
     .pszValue = "1", .dStored = 1},
    // What the store derives: the shares' areas and every area in the other unit.
    {.input = Input::Shown, .member = Outline<&O::aLand, 1, &tagDATALAND::dTotalLand>,
     .pszMember = "aLand[1].dTotalLand", .dStored = 661.16},
    {.input = Input::Shown, .member = Outline<&O::aLand, 0, &tagDATALAND::dLeasedLand>,
     .pszMember = "aLand[0].dLeasedLand", .dStored = 50},
    {.input = Input::Shown, .member = Outline<&O::aLand, 1, &tagDATALAND::dLeasedLand>,
     .pszMember = "aLand[1].dLeasedLand", .dStored = 25 * 0.01 * 661.16},
    {.input = Input::Shown, .member = Outline<&O::aLand, 0, &tagDATALAND::dBuyLand>,
     .pszMember = "aLand[0].dBuyLand", .dStored = 80},
    {.input = Input::Shown, .member = Outline<&O::aLand, 1, &tagDATALAND::dBuyLand>,
     .pszMember = "aLand[1].dBuyLand", .dStored = 40 * 0.01 * 661.16},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dDemolishBuild>,
     .pszMember = "aBuilding[1].dDemolishBuild", .dStored = 99.17},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dPlanBuild>,
     .pszMember = "aBuilding[1].dPlanBuild", .dStored = 1652.89},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[0].dUseBuild", .dStored = 400},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[1].dUseBuild", .dStored = 80 * 0.01 * 1652.89},
    {.input = Input::Shown, .member = Outline<&O::aHouse, 0, &tagDATAHOUSE::dHouse>,
     .pszMember = "aHouse[0].dHouse", .dStored = 300},
    {.input = Input::Shown, .member = Outline<&O::aHouse, 1, &tagDATAHOUSE::dHouse>,
     .pszMember = "aHouse[1].dHouse", .dStored = 60 * 0.01 * 1652.89},
};

// The unit switched to square metres first, every part typed as an area
// there: the store gives the tsubo areas and the shares.
const FieldRow kOutlineSquareMetres[] = {
    {.nID = 10001, .input = Input::Radio, .member = Outline<&O::nAreaUnit>, .pszMember = "nAreaUnit",
     .pszValue = "1", .dStored = 1},
    {.nID = 10002, .member = Outline<&O::aLand, 1, &tagDATALAND::dTotalLand>, .pszMember = "aLand[1].dTotalLand",
     .pszValue = "800", .dStored = 800},
    {.nID = 10003, .member = Outline<&O::aLand, 1, &tagDATALAND::dLeasedLand>, .pszMember = "aLand[1].dLeasedLand",
     .pszValue = "200", .dStored = 200},
    {.nID = 10004, .member = Outline<&O::aLand, 1, &tagDATALAND::dBuyLand>, .pszMember = "aLand[1].dBuyLand",
     .pszValue = "300", .dStored = 300},
    {.nID = 10005, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dDemolishBuild>,
     .pszMember = "aBuilding[1].dDemolishBuild", .pszValue = "99.17", .dStored = 99.17},
    {.nID = 10006, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dPlanBuild>,
     .pszMember = "aBuilding[1].dPlanBuild", .pszValue = "1,500", .dStored = 1500},
    {.nID = 10007, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[1].dUseBuild", .pszValue = "1,200", .dStored = 1200},
    {.nID = 10012, .member = Outline<&O::aHouse, 1, &tagDATAHOUSE::dHouse>, .pszMember = "aHouse[1].dHouse",
     .pszValue = "900", .dStored = 900},
    // The dwelling count typed with a separator; shown with it again, as every numeric edit.
    {.nID = 10013, .member = Outline<&O::nHouseCount>, .pszMember = "nHouseCount", .pszValue = "1,200",
     .dStored = 1200, .pszRangeMessage = kCountRange, .bWhole = true},
    {.input = Input::Shown, .member = Outline<&O::dLeasedLandRatio>, .pszMember = "dLeasedLandRatio",
     .dStored = 200.0 / 800 * 100},
    {.input = Input::Shown, .member = Outline<&O::dBuyLandRatio>, .pszMember = "dBuyLandRatio",
     .dStored = 300.0 / 800 * 100},
    {.input = Input::Shown, .member = Outline<&O::dUseBuildRatio>, .pszMember = "dUseBuildRatio",
     .dStored = 1200.0 / 1500 * 100},
    {.input = Input::Shown, .member = Outline<&O::dHouseRatio>, .pszMember = "dHouseRatio",
     .dStored = 900.0 / 1500 * 100},
    {.input = Input::Shown, .member = Outline<&O::aLand, 0, &tagDATALAND::dTotalLand>,
     .pszMember = "aLand[0].dTotalLand", .dStored = 242},
    {.input = Input::Shown, .member = Outline<&O::aLand, 0, &tagDATALAND::dLeasedLand>,
     .pszMember = "aLand[0].dLeasedLand", .dStored = 60.5},
    {.input = Input::Shown, .member = Outline<&O::aLand, 0, &tagDATALAND::dBuyLand>,
     .pszMember = "aLand[0].dBuyLand", .dStored = 90.75},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dDemolishBuild>,
     .pszMember = "aBuilding[0].dDemolishBuild", .dStored = 30},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dPlanBuild>,
     .pszMember = "aBuilding[0].dPlanBuild", .dStored = 453.75},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[0].dUseBuild", .dStored = 363},
    {.input = Input::Shown, .member = Outline<&O::aHouse, 0, &tagDATAHOUSE::dHouse>,
     .pszMember = "aHouse[0].dHouse", .dStored = 272.25},
};

// The four parts as areas (the sample's mode) in tsubo: each may reach its
// reference area (site 180, planned floor 420 in the sample), not beyond,
// and is never negative.
const FieldRow kOutlineAreas[] = {
    {.nID = 10003, .member = Outline<&O::aLand, 0, &tagDATALAND::dLeasedLand>, .pszMember = "aLand[0].dLeasedLand",
     .pszValue = "50", .dStored = 50, .pszLowest = "0", .pszHighest = "180", .pszBelow = "-0.1", .pszAbove = "180.01",
     .pszRangeMessage = "借地面積が、敷地の総面積より大きくなっています。", .pszBelowMessage = kNotNegative},
    {.nID = 10004, .member = Outline<&O::aLand, 0, &tagDATALAND::dBuyLand>, .pszMember = "aLand[0].dBuyLand",
     .pszValue = "60", .dStored = 60, .pszLowest = "0", .pszHighest = "180", .pszBelow = "-0.1", .pszAbove = "180.01",
     .pszRangeMessage = "購入面積が敷地の総面積より大きくなっています。", .pszBelowMessage = kNotNegative},
    {.nID = 10007, .member = Outline<&O::aBuilding, 0, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[0].dUseBuild", .pszValue = "300", .dStored = 300, .pszLowest = "0", .pszHighest = "420",
     .pszBelow = "-0.1", .pszAbove = "420.01",
     .pszRangeMessage = "利用可能な延床面積が、建築する建物の延床面積より大きくなっています。", .pszBelowMessage = kNotNegative},
    {.nID = 10012, .member = Outline<&O::aHouse, 0, &tagDATAHOUSE::dHouse>, .pszMember = "aHouse[0].dHouse",
     .pszValue = "250", .dStored = 250, .pszLowest = "0", .pszHighest = "420", .pszBelow = "-0.1", .pszAbove = "420.01",
     .pszRangeMessage = "住宅に使用する面積が、建築する建物の延床面積より大きくなっています。", .pszBelowMessage = kNotNegative},
    {.input = Input::Shown, .member = Outline<&O::dLeasedLandRatio>, .pszMember = "dLeasedLandRatio",
     .dStored = 50.0 / 180 * 100},
    {.input = Input::Shown, .member = Outline<&O::dBuyLandRatio>, .pszMember = "dBuyLandRatio",
     .dStored = 60.0 / 180 * 100},
    {.input = Input::Shown, .member = Outline<&O::dUseBuildRatio>, .pszMember = "dUseBuildRatio",
     .dStored = 300.0 / 420 * 100},
    {.input = Input::Shown, .member = Outline<&O::dHouseRatio>, .pszMember = "dHouseRatio",
     .dStored = 250.0 / 420 * 100},
    {.input = Input::Shown, .member = Outline<&O::aLand, 1, &tagDATALAND::dLeasedLand>,
     .pszMember = "aLand[1].dLeasedLand", .dStored = 165.29},
    {.input = Input::Shown, .member = Outline<&O::aLand, 1, &tagDATALAND::dBuyLand>,
     .pszMember = "aLand[1].dBuyLand", .dStored = 198.35},
    {.input = Input::Shown, .member = Outline<&O::aBuilding, 1, &tagDATABUILDING::dUseBuild>,
     .pszMember = "aBuilding[1].dUseBuild", .dStored = 991.74},
    {.input = Input::Shown, .member = Outline<&O::aHouse, 1, &tagDATAHOUSE::dHouse>,
     .pszMember = "aHouse[1].dHouse", .dStored = 826.45},
};

// ---- Taxes ----

const FieldRow kTaxLand[] = {
    {.nID = 10030, .nTab = 0, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 0, &Ap::nInputMethod>,
     .pszMember = "m_aAppraised[0].nInputMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10031, .nTab = 0, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 0, &Ap::dAmount>,
     .pszMember = "m_aAppraised[0].dAmount", .pszValue = "65,000", .dStored = 65000},
};
// The share's range needs method 2 (工事費割合), which the sample already holds.
const FieldRow kTaxBuilding[] = {
    {.nID = 10030, .nTab = 1, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 1, &Ap::nInputMethod>,
     .pszMember = "m_aAppraised[1].nInputMethod", .pszValue = "2", .dStored = 2},
    {.nID = 10031, .nTab = 1, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 1, &Ap::dAmount>,
     .pszMember = "m_aAppraised[1].dAmount", .pszValue = "37.5", .dStored = 37.5, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kShareRange},
};
// House page (tab 2). Ids 10030 and 10031 also appear on tabs 0 and 1 for other members; nTab
// tells them apart. The building type is a combo, the house share has the 0-100 rate prompt and
// the unit count is a whole number tried at -1.
const FieldRow kTaxHouse[] = {
    {.nID = 10032, .nTab = 2, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_objMunicipal, &tagDATAMUNICIPAL::nBuildingType>,
     .pszMember = "m_objMunicipal.nBuildingType", .pszValue = "2", .dStored = 2},
    {.nID = 10030, .nTab = 2, .member = DocMember<&D::GetDataTax, &Tx::m_objSpecialHouse, &tagDATASPECIALHOUSE::dHouseRatio>,
     .pszMember = "m_objSpecialHouse.dHouseRatio", .pszValue = "62.5", .dStored = 62.5, .pszLowest = "0",
     .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 10031, .nTab = 2, .member = DocMember<&D::GetDataTax, &Tx::m_objSpecialHouse, &tagDATASPECIALHOUSE::nHouseUnits>,
     .pszMember = "m_objSpecialHouse.nHouseUnits", .pszValue = "24", .dStored = 24, .pszBelow = "-1",
     .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole, .bWhole = true},
};
// Checks of a rule that applies store 0 when ticked; direct entries store 1.
const FieldRow kTaxAcquisition[] = {
    {.nID = 1414, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nNewHouseSpecial>,
     .pszMember = "m_objRealtyGet.nNewHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1415, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nBuildingHouseSpecial>,
     .pszMember = "m_objRealtyGet.nBuildingHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1416, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nLandHouseSpecial>,
     .pszMember = "m_objRealtyGet.nLandHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1288, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nBuildingDirect>,
     .pszMember = "m_objRealtyGet.nBuildingDirect", .pszValue = "1", .dStored = 1},
    {.nID = 1020, .nTab = 3, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::dBuildingTax>,
     .pszMember = "m_objRealtyGet.dBuildingTax", .pszValue = "480,000", .dStored = 480000},
    {.nID = 1287, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nLandDirect>,
     .pszMember = "m_objRealtyGet.nLandDirect", .pszValue = "1", .dStored = 1},
    {.nID = 1019, .nTab = 3, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::dLandTax>,
     .pszMember = "m_objRealtyGet.dLandTax", .pszValue = "2,340", .dStored = 2340},
};
// Municipal page (tab 4). The three house-rule checks are left unticked, which stores 1, as on the
// acquisition page. Both land tax bases are combos at 1, and the two base ratios are rates within
// 0-100.
const FieldRow kTaxMunicipal[] = {
    {.nID = 1424, .nTab = 4, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objMunicipal, &tagDATAMUNICIPAL::nLandHouseSpecial>,
     .pszMember = "m_objMunicipal.nLandHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1425, .nTab = 4, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objMunicipal, &tagDATAMUNICIPAL::nBuildingHouseSpecial>,
     .pszMember = "m_objMunicipal.nBuildingHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1426, .nTab = 4, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objCityPlan, &tagDATACITYPLAN::nLandHouseSpecial>,
     .pszMember = "m_objCityPlan.nLandHouseSpecial", .pszValue = "0", .dStored = 1},
    {.nID = 1215, .nTab = 4, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_objMunicipal, &tagDATAMUNICIPAL::nLandTaxBase>,
     .pszMember = "m_objMunicipal.nLandTaxBase", .pszValue = "1", .dStored = 1},
    {.nID = 1216, .nTab = 4, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_objCityPlan, &tagDATACITYPLAN::nLandTaxBase>,
     .pszMember = "m_objCityPlan.nLandTaxBase", .pszValue = "1", .dStored = 1},
    {.nID = 10032, .nTab = 4, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 0, &Ap::dAssetBaseRatio>,
     .pszMember = "m_aAppraised[0].dAssetBaseRatio", .pszValue = "85", .dStored = 85, .pszLowest = "0",
     .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 10033, .nTab = 4, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 0, &Ap::dCityBaseRatio>,
     .pszMember = "m_aAppraised[0].dCityBaseRatio", .pszValue = "90.5", .dStored = 90.5, .pszLowest = "0",
     .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
};
// Business page (tab 5). Every check here stores the opposite of its tick: nOutsideIncome unticked
// stores 1, while nStandardTax and nDeferral ticked store 0. Capital and salary are typed with a
// separator and stored as 30000 and 12000.
const FieldRow kTaxBusiness[] = {
    {.nID = 1430, .nTab = 5, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxBusiness, &tagDATATAXBUSINESS::nOutsideIncome>,
     .pszMember = "m_objTaxBusiness.nOutsideIncome", .pszValue = "0", .dStored = 1},
    {.nID = 1464, .nTab = 5, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxBusiness, &tagDATATAXBUSINESS::nStandardTax>,
     .pszMember = "m_objTaxBusiness.nStandardTax", .pszValue = "1", .dStored = 0},
    {.nID = 1459, .nTab = 5, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxBusiness, &tagDATATAXBUSINESS::dCapital>,
     .pszMember = "m_objTaxBusiness.dCapital", .pszValue = "30,000", .dStored = 30000},
    {.nID = 1431, .nTab = 5, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxBusiness, &tagDATATAXBUSINESS::nDeferral>,
     .pszMember = "m_objTaxBusiness.nDeferral", .pszValue = "1", .dStored = 0},
    {.nID = 1460, .nTab = 5, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxBusiness, &tagDATATAXBUSINESS::dSalary>,
     .pszMember = "m_objTaxBusiness.dSalary", .pszValue = "12,000", .dStored = 12000},
};
// Valuation page (tab 6). The input-method combo has lowest and highest "1", so the edge runs pick
// method 1 before dProjectValue's 0-100 share edges are tried. It sits between the total value and
// the share in typing order.
const FieldRow kTaxValuation[] = {
    {.nID = 10034, .nTab = 6, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxLand, &tagDATATAXLAND::dTotalValue>,
     .pszMember = "m_objTaxLand.dTotalValue", .pszValue = "90,000", .dStored = 90000},
    {.nID = 10032, .nTab = 6, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxLand, &tagDATATAXLAND::nInputMethod>,
     .pszMember = "m_objTaxLand.nInputMethod", .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    {.nID = 10033, .nTab = 6, .member = DocMember<&D::GetDataTax, &Tx::m_objTaxLand, &tagDATATAXLAND::dProjectValue>,
     .pszMember = "m_objTaxLand.dProjectValue", .pszValue = "45.5", .dStored = 45.5, .pszLowest = "0",
     .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kShareRange},
};
using Cn = CDataTaxConsumptionClass;
// Each block's first step starts in the first year, its second a year after
// the first step's end; no last year is negative (0: the step is not used).
const FieldRow kTaxConsumption[] = {
    {.nID = 10000, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructFromYear, 0>,
     .pszMember = "m_anConstructFromYear[0]", .pszValue = "1", .dStored = 1},
    Count({.nID = 10001, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructToYear, 0>,
           .pszMember = "m_anConstructToYear[0]", .pszValue = "3", .dStored = 3}),
    {.nID = 10003, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adConstructRate, 0>,
     .pszMember = "m_adConstructRate[0]", .pszValue = "8", .dStored = 8, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1052, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructFromYear, 1>,
     .pszMember = "m_anConstructFromYear[1]", .pszValue = "4", .dStored = 4},
    Count({.nID = 10006, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructToYear, 1>,
           .pszMember = "m_anConstructToYear[1]", .pszValue = "5", .dStored = 5}),
    {.nID = 10008, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adConstructRate, 1>,
     .pszMember = "m_adConstructRate[1]", .pszValue = "10", .dStored = 10, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1053, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessFromYear, 0>,
     .pszMember = "m_anBusinessFromYear[0]", .pszValue = "1", .dStored = 1},
    Count({.nID = 10011, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessToYear, 0>,
           .pszMember = "m_anBusinessToYear[0]", .pszValue = "12", .dStored = 12}),
    {.nID = 10013, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adBusinessRate, 0>,
     .pszMember = "m_adBusinessRate[0]", .pszValue = "7.5", .dStored = 7.5, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1054, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessFromYear, 1>,
     .pszMember = "m_anBusinessFromYear[1]", .pszValue = "13", .dStored = 13},
    Count({.nID = 10016, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessToYear, 1>,
           .pszMember = "m_anBusinessToYear[1]", .pszValue = "40", .dStored = 40}),
    {.nID = 10018, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adBusinessRate, 1>,
     .pszMember = "m_adBusinessRate[1]", .pszValue = "12.5", .dStored = 12.5, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
};

// Each page's own rows are followed by its rise and fall block, on the same tab. The first years
// and masks differ: m_aAppraised[0] starts in 2 with steps 0 and 2 falling, [1] in 3 with steps 1
// and 3, m_objTaxBusiness in 4 with steps 1 and 2, and m_objTaxLand in 5 with steps 0 and 3. A
// value stored into the wrong block therefore does not match. The consumption-tax page comes last.
const std::vector<FieldRow> kTax = Join({
    kTaxLand,
    Schedule<&D::GetDataTax, &Tx::m_aAppraised, 0>::Rows(0, 2, 0b0101, "m_aAppraised[0]"),
    kTaxBuilding,
    Schedule<&D::GetDataTax, &Tx::m_aAppraised, 1>::Rows(1, 3, 0b1010, "m_aAppraised[1]"),
    kTaxHouse,
    kTaxAcquisition,
    kTaxMunicipal,
    kTaxBusiness,
    Schedule<&D::GetDataTax, &Tx::m_objTaxBusiness>::Rows(5, 4, 0b0110, "m_objTaxBusiness"),
    kTaxValuation,
    Schedule<&D::GetDataTax, &Tx::m_objTaxLand>::Rows(6, 5, 0b1001, "m_objTaxLand"),
    kTaxConsumption,
});

// ---- Funding ----

// The rate of the shortage loan shows while its 利用 is ticked.
// 10031 (own funds for the land purchase) shows only with a land-purchase
// loan, which the sample has not.
const FieldRow kFunding[] = {
    Amount({.nID = 10030, .member = DocMember<&D::GetDataSupply, &Sp::m_objFund, &tagDATAFUND::dOwnFund>,
            .pszMember = "m_objFund.dOwnFund", .pszValue = " 140,000 ", .dStored = 140000, .pszShown = "140,000"}),
    // Full-width spaces and the kana comma, as an input method types them.
    Amount({.nID = 1283, .member = DocMember<&D::GetDataSupply, &Sp::m_objFund, &tagDATAFUND::dSubsidy>,
            .pszMember = "m_objFund.dSubsidy", .pszValue = "　５、０００　", .dStored = 5000, .pszShown = "5,000"}),
    {.nID = 1285, .input = Input::Combo, .member = DocMember<&D::GetOptionOtherManage, &COptionOtherManageClass::m_nOwnFundTime>,
     .pszMember = "m_nOwnFundTime", .pszValue = "1", .dStored = 1},
    {.nID = 1301, .input = Input::Check, .member = DocMember<&D::GetDataSupply, &Sp::m_objShortLoan, &tagDATASHORTLOAN::nUse>,
     .pszMember = "m_objShortLoan.nUse", .pszValue = "1", .dStored = 1},
    {.nID = 10034, .member = DocMember<&D::GetDataSupply, &Sp::m_objShortLoan, &tagDATASHORTLOAN::dRate>,
     .pszMember = "m_objShortLoan.dRate", .pszValue = "3.5", .dStored = 3.5},
    {.nID = 1300, .input = Input::Check, .member = DocMember<&D::GetDataSupply, &Sp::m_objShortLoan, &tagDATASHORTLOAN::nMortgageFee>,
     .pszMember = "m_objShortLoan.nMortgageFee", .pszValue = "0", .dStored = 1},
    {.nID = 1282, .input = Input::Check, .member = DocMember<&D::GetDataSupply, &Sp::m_nAutoLoan>,
     .pszMember = "m_nAutoLoan", .pszValue = "1", .dStored = 0},
};

// The detail of loan k (button nButton): every field, the grace period
// before the four repayment periods; each period starts a year after the
// previous one's end, the first after the grace months. The periods are
// typed in the run of the highest values too: the largest amount has years
// to be repaid in.
template <int k>
std::vector<FieldRow> LoanDetail(UINT nButton, int nTab, const char* pszBank, const char* pszAmount, double dAmount)
{
    // Label under loan k: "m_aLoan[2].nRepayMethod" for k 2. Keep holds it for the rows' lifetime.
    auto name = [](const char* pszField) {
        // k comes from the template, so the lambda needs no capture.
        return Keep("m_aLoan[" + std::to_string(k) + "]." + pszField);
    };
    // Typing order of the fixed part: lender, fee check, repayment method, special repayment
    // (years 3 to 7, 1,500 from source 1), then the grace period m_aRepay[0] ending in 18 at 1.2%.
    // The first repayment period's start, 2, is only shown.
    std::vector<FieldRow> rows = {
        {.nID = 10040, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_strBankName>,
         .pszMember = name("m_strBankName"), .pszValue = pszBank},
        {.nID = 1299, .nTab = nTab, .nDialogID = nButton, .input = Input::Check,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nMortgageFee>,
         .pszMember = name("nMortgageFee"), .pszValue = "0", .dStored = 1},
        {.nID = 10044, .nTab = nTab, .nDialogID = nButton, .input = Input::Combo,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nRepayMethod>,
         .pszMember = name("nRepayMethod"), .pszValue = "1", .dStored = 1},
        {.nID = 10045, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialFromYear>,
         .pszMember = name("nSpecialFromYear"), .pszValue = "3", .dStored = 3, .pszBelow = "-1",
         .pszRangeMessage = kCountRange, .pszBelowMessage = kNotNegativeWhole, .bWhole = true},
        {.nID = 10046, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialToYear>,
         .pszMember = name("nSpecialToYear"), .pszValue = "7", .dStored = 7, .pszRangeMessage = kCountRange, .bWhole = true},
        Amount({.nID = 10047, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::dSpecialAmount>,
                .pszMember = name("dSpecialAmount"), .pszValue = "1,500", .dStored = 1500}),
        {.nID = 10048, .nTab = nTab, .nDialogID = nButton, .input = Input::Combo,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialSource>,
         .pszMember = name("nSpecialSource"), .pszValue = "1", .dStored = 1},
        {.nID = 10049, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 0, &Rp::nEndYear>,
         .pszMember = name("m_aRepay[0].nEndYear"), .pszValue = "18", .dStored = 18, .pszRangeMessage = kCountRange, .bWhole = true},
        {.nID = 10050, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 0, &Rp::dRate>,
         .pszMember = name("m_aRepay[0].dRate"), .pszValue = "1.2", .dStored = 1.2},
        {.nID = 10000, .nTab = nTab, .nDialogID = nButton, .input = Input::Shown,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 1, &Rp::nStartYear>,
         .pszMember = name("m_aRepay[1].nStartYear"), .pszValue = "2", .dStored = 2},
    };
    // A null pszAmount leaves out the amount row. The construction-cost loans pass null, because
    // their amount comes from the capital expenditure's button (the bAtOnce rows of CapitalPay).
    if (pszAmount) {
        // A negative amount has the dialog's own message.
        FieldRow amount = Amount({.nID = 10043, .nTab = nTab, .nDialogID = nButton,
                                  .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::dAmount>,
                                  .pszMember = name("dAmount"), .pszValue = pszAmount, .dStored = dAmount});
        // Set after Amount(...) has built the row, so this text is the below message the row
        // expects, whatever Amount filled in.
        amount.pszBelowMessage = "借入金額がマイナスになっています。借入金額は、0以上の数値を入力してください。";
        // Index 2 puts the amount after the fee check and before the repayment method in typing
        // order.
        rows.insert(rows.begin() + 2, amount);
    }
    // End years of periods 1-4. Periods 2-4 therefore start in 11, 21 and 26.
    const int anEnd[] = {10, 20, 25, 30};
    // Typed texts of the four periods' rates; adRate must hold the same numbers in the same order.
    const char* const apszRate[] = {"1.8", "2.4", "2.9", "3.3"};
    // Stored values matching apszRate entry by entry.
    const double adRate[] = {1.8, 2.4, 2.9, 3.3};
    // n is a template argument because DocMember needs the m_aRepay index at compile time. n runs
    // 1-4, since m_aRepay[0] is the grace period typed above.
    auto period = [&]<int n>() {
        // Each period owns five ids: period 1 uses 10001-10005, period 2 10006-10010, period 4
        // 10016-10020.
        const UINT nBase = 10000 + 5 * (n - 1);
        // Period 1's start is the shown row already in the list (id 10000, value 2). if constexpr
        // also keeps anEnd[n - 2] from being formed with the index -1 when n is 1.
        if constexpr (n > 1) {
            // Shown start years at ids 1052-1054, each the previous end plus one: 11, 21 and 26.
            rows.push_back({.nID = UINT(1050 + n), .nTab = nTab, .nDialogID = nButton, .input = Input::Shown,
                            .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::nStartYear>,
                            .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].nStartYear")),
                            .pszValue = Number(anEnd[n - 2] + 1), .dStored = double(anEnd[n - 2] + 1)});
        }
        // End year at nBase + 1. pszHighest equals the typed end, so the highest-value run types
        // the same year: the largest amount still has its years to be repaid in. There is no
        // lowest or outside try.
        rows.push_back({.nID = nBase + 1, .nTab = nTab, .nDialogID = nButton,
                        .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::nEndYear>,
                        .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].nEndYear")),
                        .pszValue = Number(anEnd[n - 1]), .dStored = double(anEnd[n - 1]),
                        .pszHighest = Number(anEnd[n - 1]), .pszRangeMessage = kCountRange, .bWhole = true});
        // Rate at nBase + 3, tried at 0 and 100 and refused at -0.1 and 100.1.
        rows.push_back({.nID = nBase + 3, .nTab = nTab, .nDialogID = nButton,
                        .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::dRate>,
                        .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].dRate")),
                        .pszValue = apszRate[n - 1], .dStored = adRate[n - 1], .pszLowest = "0", .pszHighest = "100",
                        .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange});
    };
    // The lambda's template parameter cannot be deduced from arguments, so it must be named
    // through operator() with the template keyword.
    period.template operator()<1>();
    // Period 2: start 11, end 20, 2.4%.
    period.template operator()<2>();
    // Period 3: start 21, end 25, 2.9%.
    period.template operator()<3>();
    // Period 4: start 26, end 30, 3.3%.
    period.template operator()<4>();
    // Ten fixed rows, plus one with an amount, plus eleven from the periods.
    return rows;
}

// The lender name alone: what the project file keeps of it.
const FieldRow kLenderName[] = {
    {.nID = 10040, .nDialogID = 1025, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, 2, &Ln::m_strBankName>,
     .pszMember = "m_aLoan[2].m_strBankName", .pszValue = "地方銀行"},
};

// Loan 3 (button 1025) has no amount in the sample. The automatic loan's
// detail (1037) opens only while its 利用 is ticked, which the sample has not:
// the window could not be read before typing.
const std::vector<FieldRow> kFundingAll = Join({kFunding, LoanDetail<2>(1025, -1, "地方銀行", "25,000", 25000)});

// ---- Other costs ----

using Xo = CDataExpenseOtherClass;
using Xm = CDataExpenseMoneyClass;
// Shorthand for field pField of other-cost line i (m_aExpenseMoney[i]) reached through
// GetDataExpenseOther. Both i and pField are compile-time arguments.
template <int i, auto pField>
constexpr MemberRef Line = DocMember<&D::GetDataExpenseOther, &Xo::m_aExpenseMoney, i, pField>;

// Lines 0 and 1 per tsubo, line 2 as a total, each an amount; line 3 keeps
// its rate input (the sample's) so that its 0-100 range applies. The methods
// are picked in the edge runs too.
const FieldRow kOtherCostsFixed[] = {
    {.nID = 10001, .input = Input::Combo, .member = Line<0, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[0].nInputMethod", .pszValue = "1", .dStored = 1, .pszLowest = "1",
     .pszHighest = "1"},
    Amount({.nID = 10002, .member = Line<0, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[0].dAmount",
            .pszValue = "12", .dStored = 12}),
    {.nID = 10006, .input = Input::Combo, .member = Line<1, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[1].nInputMethod", .pszValue = "1", .dStored = 1, .pszLowest = "1",
     .pszHighest = "1"},
    Amount({.nID = 10007, .member = Line<1, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[1].dAmount",
            .pszValue = "8.5", .dStored = 8.5}),
    {.nID = 10011, .input = Input::Combo, .member = Line<2, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[2].nInputMethod", .pszValue = "0", .dStored = 0, .pszLowest = "0",
     .pszHighest = "0"},
    Amount({.nID = 10012, .member = Line<2, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[2].dAmount",
            .pszValue = "15,000", .dStored = 15000}),
    {.nID = 10016, .input = Input::Combo, .member = Line<3, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[3].nInputMethod", .pszValue = "1", .dStored = 1, .pszLowest = "1",
     .pszHighest = "1"},
    {.nID = 10017, .member = Line<3, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[3].dAmount",
     .pszValue = "4.5", .dStored = 4.5, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kShareRange},
    Amount({.nID = 10022, .member = Line<4, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[4].dAmount",
            .pszValue = "1,300", .dStored = 1300}),
    {.nID = 1019, .member = DocMember<&D::GetDataRestOther, &CDataRestOtherClass::m_astrComment, 0>,
     .pszMember = "CDataRestOtherClass::m_astrComment[0]", .pszValue = "説明会二回"},
    Amount({.nID = 10027, .member = Line<5, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[5].dAmount",
            .pszValue = "450", .dStored = 450}),
    {.nID = 1020, .member = DocMember<&D::GetDataRestOther, &CDataRestOtherClass::m_astrComment, 1>,
     .pszMember = "CDataRestOtherClass::m_astrComment[1]", .pszValue = "仲介一社"},
};

// Other costs 1-8 (lines 6-13): name, amount, comment.
template <int i>
void AddNamedLine(std::vector<FieldRow>& rows)
{
    static const char* const apszName[] = {"測量費", "地盤調査費", "開発申請費", "確認申請費",
                                          "上下水道負担金", "電波障害対策費", "地鎮祭費", "竣工式費"};
    // Comments for the same lines, in the same order as apszName.
    static const char* const apszComment[] = {"境界確定", "ボーリング", "市の指導", "民間機関",
                                             "市水道局", "共聴設備", "神主", "招待客"};
    // Turns the line index 6-13 into the 0-7 position within the eight named lines.
    const int k = i - 6;
    const std::string line = "m_aExpenseMoney[" + std::to_string(i) + "].";
    rows.push_back({.nID = UINT(10030 + 5 * k), .member = Line<i, &Xm::m_strName>,
                    .pszMember = Keep(line + "m_strName"), .pszValue = apszName[k]});
    rows.push_back(Amount({.nID = UINT(10032 + 5 * k), .member = Line<i, &tagDATAEXPENSEMONEY::dAmount>,
                           .pszMember = Keep(line + "dAmount"), .pszValue = Number(310 + 20 * k), .dStored = 310. + 20 * k}));
    // Comment ids are consecutive from 1021, one per line.
    rows.push_back({.nID = UINT(1021 + k), .member = Line<i, &Xm::m_strComment>,
                    .pszMember = Keep(line + "m_strComment"), .pszValue = apszComment[k]});
}
template <int... i>
std::vector<FieldRow> NamedLines(std::integer_sequence<int, i...>)
{
    // Filled by the fold below; each line adds three rows, 24 in all.
    std::vector<FieldRow> rows;
    (AddNamedLine<i + 6>(rows), ...);
    // Returned by value and copied by Join.
    return rows;
}

const std::vector<FieldRow> kOtherCosts = Join({kOtherCostsFixed, NamedLines(std::make_integer_sequence<int, 8>())});

// The store names the construction-period consumption-tax costs after lines 6-13.
void RenameCosts(D& doc)
{
    for (int k = 0; k < 8; ++k)
        doc.GetOptionConsumptionExpense()->m_astrCostName[k] = doc.GetDataExpenseOther()->m_aExpenseMoney[6 + k].m_strName;
}

// The cost-accounting dialog: rows 0-13 are the lines of the window, rows
// 14-22 the expense-management rows 15-23; the payment of rows 3 and 20 is
// never shown. Row 0 has its own ids (accounting 1302, payment 1303). Every
// row offers the same eleven treatments and five timings.
constexpr int kAccounting[23] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 3, 10, 1, 5, 3, 0, 7, 4, 3};
// Timing chosen for each row, 0-4. The value -1 marks rows 3 and 20, whose payment is never shown,
// so no payment row is added for them. kAccounting gives the treatment for the same row, 0-10.
constexpr int kPayment[23] = {1, 2, 3, -1, 4, 1, 3, 2, 3, 4, 1, 2, 3, 4, 0, 4, 3, 0, 1, 3, -1, 0, 4};
// r is the dialog row, 0-22; a compile-time value because it selects the member reference.
template <int r>
void AddAccountingRow(std::vector<FieldRow>& rows)
{
    // Row 0 uses 1302 and 1303. Every later row uses 1303 + 3r and the id after it: row 1 uses
    // 1306 and 1307, row 13 uses 1342 and 1343, row 22 uses 1369 and 1370.
    const UINT nCombo = r == 0 ? 1302 : 1303 + 3 * r;
    // Rows 0-13 keep their own index; rows 14-22 are labelled 15-23, matching the m_aManage
    // element they set.
    const std::string row = "[" + std::to_string(r < 14 ? r : r + 1) + "].";
    // Every row is a combo in dialog 1374. Its label prefix follows the same split of r as the
    // member. The value is typed as text and stored as a number.
    auto add = [&](UINT nID, MemberRef member, const char* pszField, int nValue) {
        rows.push_back({.nID = nID, .nDialogID = 1374, .input = Input::Combo, .member = member,
                        .pszMember = Keep((r < 14 ? "m_aExpenseMoney" : "m_aManage") + row + pszField),
                        .pszValue = Number(nValue), .dStored = double(nValue)});
    };
    // Compile-time branch, so each row only forms the member reference of its own range of r.
    if constexpr (r < 14) {
        // The treatment of window line r, from kAccounting.
        add(nCombo, Line<r, &tagDATAEXPENSEMONEY::nAccounting>, "nAccounting", kAccounting[r]);
        if (kPayment[r] >= 0) add(nCombo + 1, Line<r, &tagDATAEXPENSEMONEY::nPayment>, "nPayment", kPayment[r]);
    } else {
        using Em = COptionExpenseManageClass;
        // Dialog rows 14-22 set m_aManage[15] to [23]. Their treatment goes to nManage.
        add(nCombo, DocMember<&D::GetOptionExpenseManage, &Em::m_aManage, r + 1, &tagEXPENSEMANAGE::nManage>, "nManage",
            kAccounting[r]);
        // Row 20 has -1 and gets no payment row.
        if (kPayment[r] >= 0) {
            // The payment id is the one after the treatment's, as for the window's lines.
            add(nCombo + 1, DocMember<&D::GetOptionExpenseManage, &Em::m_aManage, r + 1, &tagEXPENSEMANAGE::nPayment>,
                "nPayment", kPayment[r]);
        }
    }
}
// Adds one dialog row per value of r, in the order given; the fold keeps that order.
template <int... r>
std::vector<FieldRow> AccountingRows(std::integer_sequence<int, r...>)
{
    // Filled by the fold; rows with a hidden payment add one entry, the others two.
    std::vector<FieldRow> rows;
    (AddAccountingRow<r>(rows), ...);
    // Returned by value for Join or a table.
    return rows;
}
// The lines' choices live in the window until it is stored: its キャンセル
// drops them after the dialog's OK.
const std::vector<FieldRow> kCostAccountingLines = AccountingRows(std::make_integer_sequence<int, 14>());
// The expense-management rows and the start-up years are stored by the
// dialog's OK.
const FieldRow kStartupYears[] = {
    {.nID = 1019, .nDialogID = 1374, .member = DocMember<&D::GetOptionOtherManage, &COptionOtherManageClass::m_nStartupYear>,
     .pszMember = "m_nStartupYear", .pszValue = "12", .dStored = 12, .pszLowest = "0", .pszHighest = "50",
     .pszBelow = "-1", .pszAbove = "51", .pszRangeMessage = "0 から 50 までの整数を入力してください。", .bWhole = true},
};
// The expense-management rows 14-22, given explicitly because they do not start at 0, then the
// start-up years. These are the values the dialog's OK stores.
const std::vector<FieldRow> kCostAccounting =
    Join({AccountingRows(std::integer_sequence<int, 14, 15, 16, 17, 18, 19, 20, 21, 22>()), kStartupYears});

// ---- Construction cost ----

using Ex = CDataExpenseClass;
// Shorthand for a construction-cost member reached through GetDataExpense along Path.
template <auto... Path>
constexpr MemberRef Expense = DocMember<&D::GetDataExpense, Path...>;
using Cc = tagDATAEXPENSEMONEY;

// Ratio input (the sample's) shows the cost and the compression fields; the
// cost per tsubo makes the input method 3. The cost and the book value are
// amounts; the book value shows only with the compression entry, which the
// edge runs tick (the sample has none: its refusals are tried in the
// window's own tests).
const FieldRow kConstructionUpper[] = {
    {.nID = 10000, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nInputMethod>,
     .pszMember = "m_objConstructionCost.nInputMethod", .pszValue = "1", .dStored = 3},
    {.nID = 10001, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nInputMethod>,
     .pszMember = "m_objConstructionCost.nInputMethod", .pszValue = "1", .dStored = 3},
    Amount({.nID = 10002, .member = Expense<&Ex::m_objConstructionCost, &Cc::dAmount>,
            .pszMember = "m_objConstructionCost.dAmount", .pszValue = "480,000", .dStored = 480000}),
    {.nID = 1287, .input = Input::Check, .member = Expense<&Ex::m_objCompression, &tagDATACOMPRESSION::nCompression>,
     .pszMember = "m_objCompression.nCompression", .pszValue = "1", .dStored = 1, .pszLowest = "1", .pszHighest = "1"},
    EdgesOnly(Amount({.nID = 10004, .member = Expense<&Ex::m_objCompression, &tagDATACOMPRESSION::dBookValue>,
                      .pszMember = "m_objCompression.dBookValue", .pszValue = "350,000", .dStored = 350000})),
    {.nID = 10005, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nAccounting>,
     .pszMember = "m_objConstructionCost.nAccounting", .pszValue = "2", .dStored = 3},
    {.nID = 10006, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nPayment>,
     .pszMember = "m_objConstructionCost.nPayment", .pszValue = "4", .dStored = 4},
    {.nID = 1457, .input = Input::Check, .member = DocMember<&D::GetDataBasic, &tagDATABASIC::bNoTsuboPricePrint>,
     .pszMember = "bNoTsuboPricePrint", .pszValue = "0", .dStored = 1},
};

// The first expenditure is paid by loan 7 (its button shows), the second by
// additional own funds. The loan button gives loan 7 the expenditure's
// amount and year at once.
using Cp = tagDATACAPITALPAY;
// Expenditure k: its year, amount, item and source; paid by a loan (source 1)
// its button gives loan 7 + k the amount and year at once. The amount has
// the edges of every amount; the year and source are entered in the edge
// runs too, so that a loan takes the amount there as well.
template <int k>
std::vector<FieldRow> CapitalPay(int nYear, const char* pszAmount, double dAmount, int nItem, int nSource)
{
    // Four ids per expenditure: expenditure 0 uses 10000-10003, expenditure 1 uses 10004-10007.
    const UINT nBase = 10000 + 4 * k;
    // Label under m_aCapitalPay[k], kept for the rows' lifetime.
    auto name = [](const char* pszField) { return Keep("m_aCapitalPay[" + std::to_string(k) + "]." + pszField); };
    // Expenditure k is paid by m_aLoan[6 + k]: loan 7 for k 0, loan 8 for k 1.
    auto loan = [](const char* pszField) { return Keep("m_aLoan[" + std::to_string(6 + k) + "]." + pszField); };
    // The year and the source have lowest and highest equal to the typed value. The edge runs
    // therefore type them unchanged, and the amount's edges are tried with the same year and
    // source in place.
    std::vector<FieldRow> rows = {
        {.nID = nBase, .nTab = 1, .member = Expense<&Ex::m_aCapitalPay, k, &Cp::nYear>, .pszMember = name("nYear"),
         .pszValue = Number(nYear), .dStored = double(nYear), .pszLowest = Number(nYear), .pszHighest = Number(nYear),
         .pszRangeMessage = kCountRange, .bWhole = true},
        Amount({.nID = nBase + 1, .nTab = 1, .member = Expense<&Ex::m_aCapitalPay, k, &Cp::dAmount>,
                .pszMember = name("dAmount"), .pszValue = pszAmount, .dStored = dAmount}),
        {.nID = nBase + 2, .nTab = 1, .input = Input::Combo, .member = Expense<&Ex::m_aCapitalPay, k, &Cp::nItem>,
         .pszMember = name("nItem"), .pszValue = Number(nItem), .dStored = double(nItem)},
        {.nID = nBase + 3, .nTab = 1, .input = Input::Combo, .member = Expense<&Ex::m_aCapitalPay, k, &Cp::nSource>,
         .pszMember = name("nSource"), .pszValue = Number(nSource), .dStored = double(nSource),
         .pszLowest = Number(nSource), .pszHighest = Number(nSource)},
    };
    // Only source 1, a loan, adds the loan's shown values; other sources add no loan rows.
    if (nSource == 1) {
        // The loan's amount equals the expenditure's. bAtOnce marks it as given at once by the
        // button, not when the window is stored.
        rows.push_back({.nTab = 1, .input = Input::Shown, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, 6 + k, &tagDATALOAN::dAmount>,
                        .pszMember = loan("dAmount"), .dStored = dAmount, .bAtOnce = true});
        // The loan's capital-payment year equals the expenditure's year, also given at once.
        rows.push_back({.nTab = 1, .input = Input::Shown, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, 6 + k, &Ln::m_nCapitalPayYear>,
                        .pszMember = loan("m_nCapitalPayYear"), .dStored = double(nYear), .bAtOnce = true});
    }
    // Four rows, or six when paid by a loan.
    return rows;
}
// Expenditure 0: year 5, 1,000 for item 2, paid by loan, so m_aLoan[6] gets 1000 and year 5.
// Expenditure 1: year 8, 2,500 for item 1, source 2, so no loan row.
const std::vector<FieldRow> kCapitalPay = Join({CapitalPay<0>(5, "1,000", 1000, 2, 1), CapitalPay<1>(8, "2,500", 2500, 1, 2)});

// Depreciation rows 1-6 as shares of the cost: together exactly 100. No
// share is tried at 100 alone, the total of the rows caps it.
template <int r>
void AddDepreciationRow(std::vector<FieldRow>& rows)
{
    // Item names typed into depreciation rows 0-5.
    static const char* const apszName[] = {"本体工事", "設備工事", "外構工事", "植栽工事", "看板工事", "駐車場工事"};
    // Name ids. Rows 0 and 1 use 1019 and 1020; the others step by five from 10022.
    constexpr UINT anName[] = {1019, 1020, 10022, 10027, 10032, 10037};
    // Share ids. The life and method of a row sit at the next two ids, so these arrays must stay
    // in step with WholeShareRow and DepreciationAmounts.
    constexpr UINT anAmount[] = {10010, 10014, 10018, 10023, 10028, 10033};
    // 45 + 25 + 12 + 8 + 6 + 4 = 100, the total the shares must make.
    constexpr int anShare[] = {45, 25, 12, 8, 6, 4};
    // Useful lives in years, one per row.
    constexpr int anLife[] = {38, 17, 10, 8, 6, 5};
    // Retirement years, one per row.
    constexpr int anRetire[] = {30, 20, 15, 12, 9, 7};
    // Label prefix, for example "m_aDepreciation[3].".
    const std::string item = "m_aDepreciation[" + std::to_string(r) + "].";
    using Dp = tagDATADEPRECIATION;
    rows.push_back({.nID = anName[r], .nTab = 0, .member = Expense<&Ex::m_aDepreciation, r, &CDataDepreciationClass::m_strName>,
                    .pszMember = Keep(item + "m_strName"), .pszValue = apszName[r]});
    // The share is tried at 0 and refused at -0.1 and 100.1. It has no highest, because the rows'
    // total caps it. The expected prompt begins with a space and must match as written.
    rows.push_back({.nID = anAmount[r], .nTab = 0, .member = Expense<&Ex::m_aDepreciation, r, &Dp::dAmount>,
                    .pszMember = Keep(item + "dAmount"), .pszValue = Number(anShare[r]), .dStored = double(anShare[r]),
                    .pszLowest = "0", .pszBelow = "-0.1", .pszAbove = "100.1",
                    .pszRangeMessage = " 0 ～ 100の数値を入力してください。"});
    // Life at the share's id + 1, a whole number with no edges; row 3 holds 8 at 10024.
    rows.push_back({.nID = anAmount[r] + 1, .nTab = 0, .member = Expense<&Ex::m_aDepreciation, r, &Dp::nLife>,
                    .pszMember = Keep(item + "nLife"), .pszValue = Number(anLife[r]), .dStored = double(anLife[r]),
                    .pszRangeMessage = kCountRange, .bWhole = true});
    // Method combo at the share's id + 2, typed as 1.
    rows.push_back({.nID = anAmount[r] + 2, .nTab = 0, .input = Input::Combo,
                    .member = Expense<&Ex::m_aDepreciation, r, &Dp::nMethod>, .pszMember = Keep(item + "nMethod"),
                    .pszValue = "1", .dStored = 1});
    // Checks 1288-1293, ticked, store 1.
    rows.push_back({.nID = UINT(1288 + r), .nTab = 0, .input = Input::Check,
                    .member = Expense<&Ex::m_aDepreciation, r, &Dp::nExtra>, .pszMember = Keep(item + "nExtra"),
                    .pszValue = "1", .dStored = 1});
    // Retirement year at 1463 + r, a whole number; row 3 holds 12 at 1466.
    rows.push_back({.nID = UINT(1463 + r), .nTab = 0, .member = Expense<&Ex::m_aDepreciation, r, &Dp::nRetireYear>,
                    .pszMember = Keep(item + "nRetireYear"), .pszValue = Number(anRetire[r]),
                    .dStored = double(anRetire[r]), .pszRangeMessage = kCountRange, .bWhole = true});
    // Only rows 2-5 have a proration check. They set m_anProrate[0] to [3] at ids 1294-1297, for
    // example row 3 sets m_anProrate[1] at 1295.
    if constexpr (r >= 2) {
        // Left unticked, which stores 1.
        rows.push_back({.nID = UINT(1294 + r - 2), .nTab = 0, .input = Input::Check,
                        .member = DocMember<&D::GetOptionOtherManage, &COptionOtherManageClass::m_anProrate, r - 2>,
                        .pszMember = Keep("m_anProrate[" + std::to_string(r - 2) + "]"), .pszValue = "0", .dStored = 1});
    }
}
// One item takes the whole cost: a share of exactly 100 is stored.
template <int r>
FieldRow WholeShareRow()
{
    // The share ids of the six rows, the same as in AddDepreciationRow.
    constexpr UINT anAmount[] = {10010, 10014, 10018, 10023, 10028, 10033};
    // Row 2 takes 100 and every other row 0, so the total is exactly 100 and the single full share
    // is stored.
    return {.nID = anAmount[r], .nTab = 0, .member = Expense<&Ex::m_aDepreciation, r, &tagDATADEPRECIATION::dAmount>,
            .pszMember = Keep("m_aDepreciation[" + std::to_string(r) + "].dAmount"), .pszValue = r == 2 ? "100" : "0",
            .dStored = r == 2 ? 100.0 : 0.0};
}
// Rows 0-5 in order; the table holds the six shares and nothing else.
const FieldRow kWholeShare[] = {WholeShareRow<0>(), WholeShareRow<1>(), WholeShareRow<2>(),
                                WholeShareRow<3>(), WholeShareRow<4>(), WholeShareRow<5>()};

// Adds the rows for each r given, in order.
template <int... r>
std::vector<FieldRow> DepreciationRows(std::integer_sequence<int, r...>)
{
    // Filled by the fold; rows 0 and 1 add six entries each, rows 2-5 seven each.
    std::vector<FieldRow> rows;
    (AddDepreciationRow<r>(rows), ...);
    // Returned by value and copied by Join.
    return rows;
}

// The store names the other amortisation items of the options after rows 3-6.
void RenameAmortisation(D& doc)
{
    // Depreciation rows 2-5 supply the four names, j 0-3.
    for (int j = 0; j < 4; ++j) {
        // Reference to the row's name; each copy below is taken from it.
        const CString& name = doc.GetDataExpense()->m_aDepreciation[2 + j].m_strName;
        // Same name in the business-rate options ...
        doc.GetOptionBusinessRate()->m_astrAmortizeName[j] = name;
        // ... and in the other-management options, both at index j.
        doc.GetOptionOtherManage()->m_astrAmortizeName[j] = name;
    }
}

// Takes a copy of the rows and clears all four edge values, so each row is only typed once at its
// value. It is used for the loan details opened from the construction page.
std::vector<FieldRow> NoEdges(std::vector<FieldRow> rows)
{
    // Unlike EdgesOnly, lowest and highest go too.
    for (FieldRow& row : rows) row.pszLowest = row.pszHighest = row.pszBelow = row.pszAbove = nullptr;
    // The rows otherwise stay as built, with their order and ids.
    return rows;
}

// The capital-expenditure page and loan 7 before the depreciation page, so
// that the page whose check stores the proration flags at once is left last.
const std::vector<FieldRow> kConstruction = Join({
    kConstructionUpper,
    kCapitalPay,
    NoEdges(LoanDetail<6>(1020, 1, "農協", nullptr, 0)),
    DepreciationRows(std::make_integer_sequence<int, 6>()),
});

// Amount input, picked in the edge runs too: the items' amounts in thousand
// yen (amounts, the shares' total does not apply), the cost and book value
// kept hidden; the second expenditure paid by loan 8.
template <int... r>
std::vector<FieldRow> DepreciationAmounts(std::integer_sequence<int, r...>)
{
    constexpr UINT anAmount[] = {10010, 10014, 10018, 10023, 10028, 10033};
    return {Amount({.nID = anAmount[r], .nTab = 0,
                    .member = Expense<&Ex::m_aDepreciation, r, &tagDATADEPRECIATION::dAmount>,
                    .pszMember = Keep("m_aDepreciation[" + std::to_string(r) + "].dAmount"),
                    .pszValue = Keep(std::to_string(120 + 15 * r) + ",500"),
                    .dStored = (120 + 15 * r) * 1000. + 500})...};
}
// Method 0 with lowest and highest 0, so amount input is picked in the edge runs too. The
// accounting combo typed as 3 stores 4, one above the index, as the ratio page's 2 stores 3. The
// payment typed as 1 stores 1.
const FieldRow kConstructionAmountsUpper[] = {
    {.nID = 10000, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nInputMethod>,
     .pszMember = "m_objConstructionCost.nInputMethod", .pszValue = "0", .dStored = 0, .pszLowest = "0",
     .pszHighest = "0"},
    {.nID = 10005, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nAccounting>,
     .pszMember = "m_objConstructionCost.nAccounting", .pszValue = "3", .dStored = 4},
    {.nID = 10006, .input = Input::Combo, .member = Expense<&Ex::m_objConstructionCost, &Cc::nPayment>,
     .pszMember = "m_objConstructionCost.nPayment", .pszValue = "1", .dStored = 1},
};
// Expenditure 1 in year 12 for 3,000 of item 4, paid by loan, so m_aLoan[7] gets 3000 and year 12
// at once. Expenditure 0 keeps the sample's values.
const std::vector<FieldRow> kCapitalPayByLoan8 = CapitalPay<1>(12, "3,000", 3000, 4, 1);
// The amount-input page first, then the expenditure paid by loan 8 and that loan's detail (button
// 1021) without edges. The items' amounts come last: "120,500" to "195,500", stored as 120500 to
// 195500.
const std::vector<FieldRow> kConstructionAmounts = Join({
    kConstructionAmountsUpper,
    kCapitalPayByLoan8,
    NoEdges(LoanDetail<7>(1021, 1, "共済組合", nullptr, 0)),
    DepreciationAmounts(std::make_integer_sequence<int, 6>()),
});

// Design supervision as a share of the construction cost (the sample's
// method) with its range; the building's assessed value per tsubo.
const FieldRow kOtherCostsShare[] = {
    {.nID = 10011, .input = Input::Combo, .member = Line<2, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[2].nInputMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10012, .member = Line<2, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[2].dAmount",
     .pszValue = "7.5", .dStored = 7.5, .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kShareRange},
};
// Lines 0 and 1 as totals (the sample's method), interest during
// construction as a total: amounts, not shares.
const FieldRow kOtherCostsTotals[] = {
    Amount({.nID = 10002, .member = Line<0, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[0].dAmount",
            .pszValue = "75,000", .dStored = 75000}),
    Amount({.nID = 10007, .member = Line<1, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[1].dAmount",
            .pszValue = "9,800", .dStored = 9800}),
    {.nID = 10016, .input = Input::Combo, .member = Line<3, &tagDATAEXPENSEMONEY::nInputMethod>,
     .pszMember = "m_aExpenseMoney[3].nInputMethod", .pszValue = "0", .dStored = 0, .pszLowest = "0",
     .pszHighest = "0"},
    Amount({.nID = 10017, .member = Line<3, &tagDATAEXPENSEMONEY::dAmount>, .pszMember = "m_aExpenseMoney[3].dAmount",
            .pszValue = "2,400", .dStored = 2400}),
};
// Method 1 on the building page: the amount is a value per tsubo, 520, with no 0-100 range. This
// differs from method 2's share in kTaxBuilding.
const FieldRow kTaxBuildingPerTsubo[] = {
    {.nID = 10030, .nTab = 1, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 1, &Ap::nInputMethod>,
     .pszMember = "m_aAppraised[1].nInputMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10031, .nTab = 1, .member = DocMember<&D::GetDataTax, &Tx::m_aAppraised, 1, &Ap::dAmount>,
     .pszMember = "m_aAppraised[1].dAmount", .pszValue = "520", .dStored = 520},
};

// One test per entry: its name, the window's id, the rows typed in order and, where given, a hook
// that applies the renaming the store does. ConstructionCostAmounts comes before ConstructionCost;
// the three other-cost tables share window 20003.
const WindowTable kTables[] = {
    {"Outline", 20001, kOutline},
    {"OutlineSquareMetres", 20001, kOutlineSquareMetres},
    {"OutlineAreas", 20001, kOutlineAreas},
    {"ConstructionCostAmounts", 20002, kConstructionAmounts, nullptr, true},
    {"OtherCostsShare", 20003, kOtherCostsShare},
    {"OtherCostsTotals", 20003, kOtherCostsTotals},
    {"TaxesBuildingPerTsubo", 20004, kTaxBuildingPerTsubo},
    {"ConstructionCost", 20002, kConstruction, RenameAmortisation, true},
    {"ConstructionCostWholeShare", 20002, kWholeShare},
    {"OtherCosts", 20003, kOtherCosts, RenameCosts},
    {"CostAccountingLines", 20003, kCostAccountingLines},
    {"CostAccounting", 20003, kCostAccounting, nullptr, true},
    {"Taxes", 20004, kTax},
    {"Funding", 20005, kFundingAll},
    {"FundingLenderName", 20005, kLenderName},
};

} // namespace

// Runs FieldTableTest once per entry of kTables. The entry's pszName becomes the test's name, so
// each name must be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DataWindows, FieldTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.pszName); });
