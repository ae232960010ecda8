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

constexpr const char* kRatioRange = "0 から 100 までの数値を入力してください。";
constexpr const char* kShareRange = "0 ～ 100の数値を入力してください。";

// Texts of the generated rows, kept for the rows' lifetime.
const char* Keep(std::string str)
{
    static std::deque<std::string> texts;
    return texts.emplace_back(std::move(str)).c_str();
}
const char* Number(int n) { return Keep(std::to_string(n)); }

std::vector<FieldRow> Join(std::initializer_list<std::span<const FieldRow>> parts)
{
    std::vector<FieldRow> rows;
    for (std::span<const FieldRow> part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The four-step rise/fall block of a record (Path leads to its CDataRateClass):
// step i ends in year nFirst + 3(i + 1), the next one starts a year later,
// every i + 1 years, by nFirst + 50 + i percent; bit i of nFallMask picks 下降.
template <auto Getter, auto... Path>
struct Schedule {
    template <int i>
    static void AddStep(std::vector<FieldRow>& rows, int nTab, int nFirst, int nFallMask, const char* pszName)
    {
        const UINT nBase = 10000 + 5 * i;
        auto name = [&](const char* pszField) {
            return Keep(std::string(pszName) + ".m_aDataRate[" + std::to_string(i) + "]." + pszField);
        };
        if constexpr (i == 0) {
            rows.push_back({.nID = 10000, .nTab = nTab,
                            .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nStartYear>,
                            .pszMember = name("nStartYear"), .pszValue = Number(nFirst), .dStored = double(nFirst),
                            .bWhole = true});
        } else {
            const int nStart = nFirst + 3 * i + 1;
            rows.push_back({.nID = UINT(1051 + i), .nTab = nTab, .input = Input::Shown,
                            .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nStartYear>,
                            .pszMember = name("nStartYear"), .pszValue = Number(nStart), .dStored = double(nStart)});
        }
        const int nEnd = nFirst + 3 * (i + 1);
        const int nRate = nFirst + 50 + i;
        const bool bFall = (nFallMask >> i) & 1;
        rows.push_back({.nID = nBase + 1, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nEndYear>,
                        .pszMember = name("nEndYear"), .pszValue = Number(nEnd), .dStored = double(nEnd),
                        .bWhole = true});
        rows.push_back({.nID = nBase + 2, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::nInterval>,
                        .pszMember = name("nInterval"), .pszValue = Number(i + 1), .dStored = double(i + 1),
                        .bWhole = true});
        rows.push_back({.nID = nBase + 3, .nTab = nTab,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::dRate>,
                        .pszMember = name("dRate"), .pszValue = Number(nRate), .dStored = double(nRate),
                        .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1",
                        .pszRangeMessage = kRatioRange});
        rows.push_back({.nID = nBase + (bFall ? 5 : 4), .nTab = nTab, .input = Input::Radio,
                        .member = DocMember<Getter, Path..., &CDataRateClass::m_aDataRate, i, &Rt::bDecrease>,
                        .pszMember = name("bDecrease"), .pszValue = bFall ? "1" : "0", .dStored = double(bFall)});
    }
    static std::vector<FieldRow> Rows(int nTab, int nFirst, int nFallMask, const char* pszName)
    {
        std::vector<FieldRow> rows;
        AddStep<0>(rows, nTab, nFirst, nFallMask, pszName);
        AddStep<1>(rows, nTab, nFirst, nFallMask, pszName);
        AddStep<2>(rows, nTab, nFirst, nFallMask, pszName);
        AddStep<3>(rows, nTab, nFirst, nFallMask, pszName);
        return rows;
    }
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
const FieldRow kTaxHouse[] = {
    {.nID = 10032, .nTab = 2, .input = Input::Combo, .member = DocMember<&D::GetDataTax, &Tx::m_objMunicipal, &tagDATAMUNICIPAL::nBuildingType>,
     .pszMember = "m_objMunicipal.nBuildingType", .pszValue = "2", .dStored = 2},
    {.nID = 10030, .nTab = 2, .member = DocMember<&D::GetDataTax, &Tx::m_objSpecialHouse, &tagDATASPECIALHOUSE::dHouseRatio>,
     .pszMember = "m_objSpecialHouse.dHouseRatio", .pszValue = "62.5", .dStored = 62.5, .pszLowest = "0",
     .pszHighest = "100", .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 10031, .nTab = 2, .member = DocMember<&D::GetDataTax, &Tx::m_objSpecialHouse, &tagDATASPECIALHOUSE::nHouseUnits>,
     .pszMember = "m_objSpecialHouse.nHouseUnits", .pszValue = "24", .dStored = 24, .bWhole = true},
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
     .pszMember = "m_objRealtyGet.dBuildingTax", .pszValue = "1,250", .dStored = 1250},
    {.nID = 1287, .nTab = 3, .input = Input::Check, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::nLandDirect>,
     .pszMember = "m_objRealtyGet.nLandDirect", .pszValue = "1", .dStored = 1},
    {.nID = 1019, .nTab = 3, .member = DocMember<&D::GetDataTax, &Tx::m_objRealtyGet, &tagDATAREALTYGET::dLandTax>,
     .pszMember = "m_objRealtyGet.dLandTax", .pszValue = "2,340", .dStored = 2340},
};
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
// Each block's second step starts a year after its first step's end.
const FieldRow kTaxConsumption[] = {
    {.nID = 10000, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructFromYear, 0>,
     .pszMember = "m_anConstructFromYear[0]", .pszValue = "2", .dStored = 2, .bWhole = true},
    {.nID = 10001, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructToYear, 0>,
     .pszMember = "m_anConstructToYear[0]", .pszValue = "3", .dStored = 3, .bWhole = true},
    {.nID = 10003, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adConstructRate, 0>,
     .pszMember = "m_adConstructRate[0]", .pszValue = "8", .dStored = 8, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1052, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructFromYear, 1>,
     .pszMember = "m_anConstructFromYear[1]", .pszValue = "4", .dStored = 4},
    {.nID = 10006, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anConstructToYear, 1>,
     .pszMember = "m_anConstructToYear[1]", .pszValue = "5", .dStored = 5, .bWhole = true},
    {.nID = 10008, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adConstructRate, 1>,
     .pszMember = "m_adConstructRate[1]", .pszValue = "10", .dStored = 10, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1053, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessFromYear, 0>,
     .pszMember = "m_anBusinessFromYear[0]", .pszValue = "6", .dStored = 6, .bWhole = true},
    {.nID = 10011, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessToYear, 0>,
     .pszMember = "m_anBusinessToYear[0]", .pszValue = "12", .dStored = 12, .bWhole = true},
    {.nID = 10013, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adBusinessRate, 0>,
     .pszMember = "m_adBusinessRate[0]", .pszValue = "7.5", .dStored = 7.5, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 1054, .nTab = 7, .input = Input::Shown, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessFromYear, 1>,
     .pszMember = "m_anBusinessFromYear[1]", .pszValue = "13", .dStored = 13},
    {.nID = 10016, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_anBusinessToYear, 1>,
     .pszMember = "m_anBusinessToYear[1]", .pszValue = "40", .dStored = 40, .bWhole = true},
    {.nID = 10018, .nTab = 7, .member = DocMember<&D::GetDataTax, &Tx::m_objConsumption, &Cn::m_adBusinessRate, 1>,
     .pszMember = "m_adBusinessRate[1]", .pszValue = "12.5", .dStored = 12.5, .pszLowest = "0", .pszHighest = "100",
     .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
};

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
    {.nID = 10030, .member = DocMember<&D::GetDataSupply, &Sp::m_objFund, &tagDATAFUND::dOwnFund>,
     .pszMember = "m_objFund.dOwnFund", .pszValue = "140,000", .dStored = 140000},
    {.nID = 1283, .member = DocMember<&D::GetDataSupply, &Sp::m_objFund, &tagDATAFUND::dSubsidy>,
     .pszMember = "m_objFund.dSubsidy", .pszValue = "5,000", .dStored = 5000},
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
// previous one's end, the first after the grace months.
template <int k>
std::vector<FieldRow> LoanDetail(UINT nButton, int nTab, const char* pszAmount, double dAmount)
{
    auto name = [](const char* pszField) {
        return Keep("m_aLoan[" + std::to_string(k) + "]." + pszField);
    };
    std::vector<FieldRow> rows = {
        {.nID = 10040, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_strBankName>,
         .pszMember = name("m_strBankName"), .pszValue = "地方銀行"},
        {.nID = 1299, .nTab = nTab, .nDialogID = nButton, .input = Input::Check,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nMortgageFee>,
         .pszMember = name("nMortgageFee"), .pszValue = "0", .dStored = 1},
        {.nID = 10044, .nTab = nTab, .nDialogID = nButton, .input = Input::Combo,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nRepayMethod>,
         .pszMember = name("nRepayMethod"), .pszValue = "1", .dStored = 1},
        {.nID = 10045, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialFromYear>,
         .pszMember = name("nSpecialFromYear"), .pszValue = "3", .dStored = 3, .bWhole = true},
        {.nID = 10046, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialToYear>,
         .pszMember = name("nSpecialToYear"), .pszValue = "7", .dStored = 7, .bWhole = true},
        {.nID = 10047, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::dSpecialAmount>,
         .pszMember = name("dSpecialAmount"), .pszValue = "1,500", .dStored = 1500},
        {.nID = 10048, .nTab = nTab, .nDialogID = nButton, .input = Input::Combo,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::nSpecialSource>,
         .pszMember = name("nSpecialSource"), .pszValue = "1", .dStored = 1},
        {.nID = 10049, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 0, &Rp::nEndYear>,
         .pszMember = name("m_aRepay[0].nEndYear"), .pszValue = "18", .dStored = 18, .bWhole = true},
        {.nID = 10050, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 0, &Rp::dRate>,
         .pszMember = name("m_aRepay[0].dRate"), .pszValue = "1.2", .dStored = 1.2},
        {.nID = 10000, .nTab = nTab, .nDialogID = nButton, .input = Input::Shown,
         .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, 1, &Rp::nStartYear>,
         .pszMember = name("m_aRepay[1].nStartYear"), .pszValue = "2", .dStored = 2},
    };
    if (pszAmount) {
        rows.insert(rows.begin() + 2,
                    {.nID = 10043, .nTab = nTab, .nDialogID = nButton, .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &tagDATALOAN::dAmount>,
                     .pszMember = name("dAmount"), .pszValue = pszAmount, .dStored = dAmount, .pszLowest = "0",
                     .pszBelow = "-1",
                     .pszRangeMessage = "借入金額がマイナスになっています。借入金額は、0以上の数値を入力してください。"});
    }
    const int anEnd[] = {10, 20, 25, 30};
    const char* const apszRate[] = {"1.8", "2.4", "2.9", "3.3"};
    const double adRate[] = {1.8, 2.4, 2.9, 3.3};
    auto period = [&]<int n>() {
        const UINT nBase = 10000 + 5 * (n - 1);
        if constexpr (n > 1) {
            rows.push_back({.nID = UINT(1050 + n), .nTab = nTab, .nDialogID = nButton, .input = Input::Shown,
                            .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::nStartYear>,
                            .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].nStartYear")),
                            .pszValue = Number(anEnd[n - 2] + 1), .dStored = double(anEnd[n - 2] + 1)});
        }
        rows.push_back({.nID = nBase + 1, .nTab = nTab, .nDialogID = nButton,
                        .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::nEndYear>,
                        .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].nEndYear")),
                        .pszValue = Number(anEnd[n - 1]), .dStored = double(anEnd[n - 1]), .bWhole = true});
        rows.push_back({.nID = nBase + 3, .nTab = nTab, .nDialogID = nButton,
                        .member = DocMember<&D::GetDataSupply, &Sp::m_aLoan, k, &Ln::m_aRepay, n, &Rp::dRate>,
                        .pszMember = name(Keep("m_aRepay[" + std::to_string(n) + "].dRate")),
                        .pszValue = apszRate[n - 1], .dStored = adRate[n - 1], .pszLowest = "0", .pszHighest = "100",
                        .pszBelow = "-0.1", .pszAbove = "100.1", .pszRangeMessage = kRatioRange});
    };
    period.template operator()<1>();
    period.template operator()<2>();
    period.template operator()<3>();
    period.template operator()<4>();
    return rows;
}

// Loan 3 (button 1025) has no amount in the sample.
const std::vector<FieldRow> kFundingAll = Join({kFunding, LoanDetail<2>(1025, -1, "25,000", 25000)});

const WindowTable kTables[] = {
    {"Taxes", 20004, kTax},
    {"Funding", 20005, kFundingAll},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(DataWindows, FieldTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.pszName); });
