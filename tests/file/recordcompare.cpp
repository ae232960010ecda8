/*
 * Compares two copies of the project records, or of the tax tables, member by member and returns
 * one text line per difference. Each line names the member by a dotted, indexed path and shows
 * both values as "path: a | b". There is one Compare overload per record type, and the FIELD and
 * ARRAY macros call the overload that matches each member's type, so the path grows by one step
 * per nesting level down to ints, doubles and texts. CompareRecord copes with holders that may be
 * null. The save-and-reopen functions write with one file object, read back with another and
 * return these lines, so an empty result means every compared member came back equal.
 */
#include "tests/file/recordcompare.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <QString>

#include "file/filedata.h"
#include "file/filetax.h"
#include "platform/codepage.h"
#include "platform/fileerror.h"

namespace {

using Lines = std::vector<std::string>;

// Builds an indexed path: At("cost.m_aCostItem", 3) gives "cost.m_aCostItem[3]". Nested calls
// stack, as in "rentalBasic[1].m_aRate[0]".
std::string At(const std::string& path, size_t i)
{
    return path + "[" + std::to_string(i) + "]";
}

// Adds a line only when the values differ: the path "basic.nTaxMethod" with 1 and 2 gives
// "basic.nTaxMethod: 1 | 2".
void Compare(Lines& d, const std::string& p, int a, int b)
{
    if (a != b) d.push_back(p + ": " + std::to_string(a) + " | " + std::to_string(b));
}

// Figures are compared exactly, with no tolerance, because a save and reopen should give back the
// same bits. Seventeen significant digits keep neighbouring doubles apart in the line: 0.1 and the
// next double up print as 0.10000000000000001 and 0.10000000000000002. NaN never equals itself, so
// a NaN on both sides is still reported.
void Compare(Lines& d, const std::string& p, double a, double b)
{
    if (a == b) return;
    std::ostringstream line;
    line.precision(17);
    line << p << ": " << a << " | " << b;
    d.push_back(line.str());
}

// Clang keeps the program's literals in UTF-8 (the fuzz build), and the
// writer stores a text as code page 932: a default text whose UTF-8 ends in
// what reads as a lead byte comes back without it. A text the reader took
// from a file never ends so.
constexpr bool kUtf8Literals = sizeof("本") == 4;

// A text as such a literal holds it: UTF-8 beyond ASCII.
bool IsUtf8Literal(const CString& str)
{
    // True only in a UTF-8 build for a text that has a byte with the high bit set and that
    // survives decoding and re-encoding as UTF-8 unchanged. In UTF-8 the literal "本" takes three
    // bytes plus its terminator, which is why its size is 4 there.
    const QByteArray bytes = QByteArray::fromStdString(str.str());
    return kUtf8Literals && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; }) &&
           QString::fromUtf8(bytes).toUtf8() == bytes;
}

void Compare(Lines& d, const std::string& p, const CString& a, const CString& b)
{
    // Only a, the first argument, is tested as such a literal, so the allowance works one way. The
    // second text may equal a cut to the length FitCP932 gives for all of a, but never the other
    // way round.
    if (a == b || (IsUtf8Literal(a) && b == a.Left(FitCP932(a, a.GetLength())))) return;
    // Both texts are turned from code page 932 into UTF-8 for the report, and the quotes keep
    // leading or trailing spaces visible.
    d.push_back(p + ": \"" + CP932ToUtf8(a) + "\" | \"" + CP932ToUtf8(b) + "\"");
}

// Each row of a table of figures.
template <class T, size_t N>
void Compare(Lines& d, const std::string& p, const T (&a)[N], const T (&b)[N])
{
    // N comes from the array type, so both sides have the same length at compile time. When ARRAY
    // hands this a row of a two-dimensional field, the paths come out as "x[2][5]".
    for (size_t i = 0; i < N; ++i) Compare(d, At(p, i), a[i], b[i]);
}

// A field of a and b, compared by the overload of its type.
#define FIELD(f) Compare(d, p + "." #f, a.f, b.f)
// Every element of an array field.
#define ARRAY(f)                                                                                                  \
    for (size_t i = 0; i < std::size(a.f); ++i) Compare(d, At(p + "." #f, i), a.f[i], b.f[i])

void Compare(Lines& d, const std::string& p, const tagDATARATE& a, const tagDATARATE& b)
{
    // FIELD pastes the member's spelling into the path, so nStartYear under "cost.m_aCostItem[0]"
    // is reported as "cost.m_aCostItem[0].nStartYear".
    FIELD(nStartYear);
    FIELD(nEndYear);
    FIELD(nInterval);
    FIELD(dRate);
    FIELD(bDecrease);
}

void Compare(Lines& d, const std::string& p, const CDataRateClass& a, const CDataRateClass& b)
{
    // ARRAY takes its bound from a alone through std::size, which fits a fixed array member, and
    // reads b at the same indices.
    ARRAY(m_aDataRate);
}

void Compare(Lines& d, const std::string& p, const tagDATAREPAY& a, const tagDATAREPAY& b)
{
    FIELD(nStartYear);
    FIELD(nEndYear);
    FIELD(dRate);
}

void Compare(Lines& d, const std::string& p, const CDataLoanClass& a, const CDataLoanClass& b)
{
    FIELD(dAmount);
    FIELD(nMortgageFee);
    FIELD(nRepayMethod);
    FIELD(nSpecialFromYear);
    FIELD(nSpecialToYear);
    FIELD(dSpecialAmount);
    FIELD(nSpecialSource);
    // Each repayment row goes through the tagDATAREPAY overload above, giving paths such as
    // "supply.m_aLoan[0].m_aRepay[2].dRate".
    ARRAY(m_aRepay);
    FIELD(m_strBankName);
    FIELD(m_nCapitalPayYear);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataBasicClass& a, const CDataBasicClass& b)
{
    FIELD(strProjectName);
    ARRAY(astrSubTitle);
    ARRAY(astrFileName);
    FIELD(strLogoFile);
    FIELD(nTaxMethod);
    FIELD(nConsumptionTaxMethod);
    FIELD(dBusinessRatio);
    FIELD(nInputMethod);
    FIELD(nFundReportMode);
    FIELD(nLandRentConstructRatio);
    FIELD(bLandRentConstructRatioSet);
    FIELD(bCoverTitleSet);
    FIELD(bNoTsuboPricePrint);
    FIELD(nLossCarryMethod);
    FIELD(bPrintCoverLogo);
    FIELD(bLossCarryBack);
    ARRAY(anSpare);
}

void Compare(Lines& d, const std::string& p, const tagDATALAND& a, const tagDATALAND& b)
{
    FIELD(dTotalLand);
    FIELD(dLeasedLand);
    FIELD(dBuyLand);
}

void Compare(Lines& d, const std::string& p, const tagDATABUILDING& a, const tagDATABUILDING& b)
{
    FIELD(dDemolishBuild);
    FIELD(dPlanBuild);
    FIELD(dUseBuild);
}

void Compare(Lines& d, const std::string& p, const tagDATAHOUSE& a, const tagDATAHOUSE& b)
{
    FIELD(dHouse);
}

void Compare(Lines& d, const std::string& p, const CDataOutlineClass& a, const CDataOutlineClass& b)
{
    FIELD(nConstructMonths);
    FIELD(nAreaUnit);
    FIELD(nLeasedLandInput);
    FIELD(dLeasedLandRatio);
    FIELD(nBuyLandInput);
    FIELD(dBuyLandRatio);
    ARRAY(aLand);
    FIELD(nUseBuildInput);
    FIELD(dUseBuildRatio);
    ARRAY(aBuilding);
    FIELD(nHouseInput);
    FIELD(dHouseRatio);
    FIELD(nHouseCount);
    ARRAY(aHouse);
    FIELD(m_dSquareMeterPerTsubo);
}

void Compare(Lines& d, const std::string& p, const CDataCostItemClass& a, const CDataCostItemClass& b)
{
    // The base rate table is compared first under the same path, so its rows appear as
    // "….m_aDataRate[j].dRate" with no extra step for the base class.
    Compare(d, p, static_cast<const CDataRateClass&>(a), static_cast<const CDataRateClass&>(b));
    ARRAY(adAmount);
    FIELD(nInputMethod);
    FIELD(nFromYear);
    FIELD(nToYear);
    FIELD(nExtra1);
    FIELD(nExtra2);
    FIELD(m_strOtherName);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataCostClass& a, const CDataCostClass& b)
{
    ARRAY(m_aCostItem);
}

void Compare(Lines& d, const std::string& p, const tagDATAFUND& a, const tagDATAFUND& b)
{
    FIELD(dOwnFund);
    FIELD(dLandOwnFund);
    FIELD(dSubsidy);
}

void Compare(Lines& d, const std::string& p, const tagDATASHORTLOAN& a, const tagDATASHORTLOAN& b)
{
    FIELD(nUse);
    FIELD(dRate);
    FIELD(nMortgageFee);
}

void Compare(Lines& d, const std::string& p, const CDataSupplyClass& a, const CDataSupplyClass& b)
{
    ARRAY(m_aLoan);
    // A member that is itself a record goes through the overload of its own type, which adds one
    // more step to the path.
    FIELD(m_objFund);
    FIELD(m_objShortLoan);
    FIELD(m_nAutoLoan);
    FIELD(m_nLandPurchaseLoan);
}

void Compare(Lines& d, const std::string& p, const CDataRentalTermClass& a, const CDataRentalTermClass& b)
{
    FIELD(m_nCategory);
    FIELD(m_strName);
    FIELD(m_nInputMethod);
    FIELD(m_dCount);
    FIELD(m_dRent);
    FIELD(m_dCommonFee);
    FIELD(m_dKeyMoney);
    FIELD(m_dDeposit);
    FIELD(m_dSecurity);
    FIELD(m_dRenewalFee);
}

void Compare(Lines& d, const std::string& p, const CDataRentalTypeClass& a, const CDataRentalTypeClass& b)
{
    // Terms are reached through GetTerm, which may give null. A term that only one project has is
    // reported once and not looked into, and a term that neither has adds nothing.
    for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i) {
        const CDataRentalTermClass* pA = a.GetTerm(i);
        const CDataRentalTermClass* pB = b.GetTerm(i);
        if (pA && pB) Compare(d, At(p + ".term", size_t(i)), *pA, *pB);
        else if (pA || pB) d.push_back(At(p + ".term", size_t(i)) + ": one project has no such line");
    }
    // The type names are compared after the terms, so their lines follow any term lines.
    ARRAY(m_astrName);
}

void Compare(Lines& d, const std::string& p, const CDataRentalBasicClass& a, const CDataRentalBasicClass& b)
{
    FIELD(nContractYears);
    FIELD(dDepositAmortizeRatio);
    FIELD(nDepositChange);
    FIELD(dSecurityAmortizeRatio);
    FIELD(nSecurityChange);
    FIELD(bCommonFeeFixed);
    FIELD(m_strName);
    ARRAY(m_aRate);
    FIELD(m_objSecurityLoan);
}

void Compare(Lines& d, const std::string& p, const CDataOtherIncomeClass& a, const CDataOtherIncomeClass& b)
{
    // As with cost items, the inherited rate table is compared before the income's own members.
    Compare(d, p, static_cast<const CDataRateClass&>(a), static_cast<const CDataRateClass&>(b));
    FIELD(dAmount);
    FIELD(nFromYear);
    FIELD(nToYear);
    FIELD(m_strName);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataProRestOtherClass& a, const CDataProRestOtherClass& b)
{
    FIELD(dSurplusRate);
    FIELD(dMinimumCash);
    ARRAY(m_aOtherIncome);
}

void Compare(Lines& d, const std::string& p, const CDataRestOtherMoneyClass& a, const CDataRestOtherMoneyClass& b)
{
    // The inherited rate table comes first here as well, under the record's own path.
    Compare(d, p, static_cast<const CDataRateClass&>(a), static_cast<const CDataRateClass&>(b));
    FIELD(dAmount);
    FIELD(nKind);
    FIELD(nFromYear);
    FIELD(nToYear);
    FIELD(m_strName);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataRestOtherClass& a, const CDataRestOtherClass& b)
{
    ARRAY(m_aRestOtherMoney);
    ARRAY(m_astrComment);
}

void Compare(Lines& d, const std::string& p, const CDataAppraisedClass& a, const CDataAppraisedClass& b)
{
    // The appraised records share the same order: base rate table first, then their own figures.
    Compare(d, p, static_cast<const CDataRateClass&>(a), static_cast<const CDataRateClass&>(b));
    FIELD(dAmount);
    FIELD(nInputMethod);
    FIELD(dAssetBaseRatio);
    FIELD(dCityBaseRatio);
    FIELD(m_nKind);
}

void Compare(Lines& d, const std::string& p, const CDataTaxClass& a, const CDataTaxClass& b)
{
    ARRAY(m_aAppraised);
    // A dotted member in FIELD stringizes whole, so the path reads
    // "tax.m_objSpecialHouse.dHouseRatio".
    FIELD(m_objSpecialHouse.dHouseRatio);
    FIELD(m_objSpecialHouse.nHouseUnits);
    FIELD(m_objRealtyGet.nNewHouseSpecial);
    FIELD(m_objRealtyGet.nLandHouseSpecial);
    FIELD(m_objRealtyGet.nBuildingHouseSpecial);
    FIELD(m_objRealtyGet.nLandDirect);
    FIELD(m_objRealtyGet.dLandTax);
    FIELD(m_objRealtyGet.nBuildingDirect);
    FIELD(m_objRealtyGet.dBuildingTax);
    FIELD(m_objMunicipal.nBuildingType);
    FIELD(m_objMunicipal.nLandHouseSpecial);
    FIELD(m_objMunicipal.nBuildingHouseSpecial);
    FIELD(m_objMunicipal.nLandTaxBase);
    FIELD(m_objCityPlan.nLandHouseSpecial);
    FIELD(m_objCityPlan.nLandTaxBase);
    FIELD(m_objBusinessPlace.nTaxation);
    FIELD(m_objBusinessPlace.nExemption);
    FIELD(m_objBusinessPlace.dNonTaxRatio);
    // The embedded tax records carry a CDataRateClass base, which is compared under the member's
    // name. Their remaining members are then listed one by one here.
    Compare(d, p + ".m_objTaxLand", static_cast<const CDataRateClass&>(a.m_objTaxLand),
            static_cast<const CDataRateClass&>(b.m_objTaxLand));
    FIELD(m_objTaxLand.nInputMethod);
    FIELD(m_objTaxLand.dProjectValue);
    FIELD(m_objTaxLand.dTotalValue);
    Compare(d, p + ".m_objTaxBusiness", static_cast<const CDataRateClass&>(a.m_objTaxBusiness),
            static_cast<const CDataRateClass&>(b.m_objTaxBusiness));
    FIELD(m_objTaxBusiness.nOutsideIncome);
    FIELD(m_objTaxBusiness.nDeferral);
    FIELD(m_objTaxBusiness.dCapital);
    FIELD(m_objTaxBusiness.dSalary);
    FIELD(m_objTaxBusiness.nStandardTax);
    Compare(d, p + ".m_objConsumption", static_cast<const CDataRateClass&>(a.m_objConsumption),
            static_cast<const CDataRateClass&>(b.m_objConsumption));
    // Each of these year and rate arrays is walked element by element, giving paths like
    // "tax.m_objConsumption.m_adConstructRate[1]".
    ARRAY(m_objConsumption.m_anConstructFromYear);
    ARRAY(m_objConsumption.m_anConstructToYear);
    ARRAY(m_objConsumption.m_adConstructRate);
    ARRAY(m_objConsumption.m_anBusinessFromYear);
    ARRAY(m_objConsumption.m_anBusinessToYear);
    ARRAY(m_objConsumption.m_adBusinessRate);
}

void Compare(Lines& d, const std::string& p, const CDataExpenseMoneyClass& a, const CDataExpenseMoneyClass& b)
{
    FIELD(nInputMethod);
    FIELD(dAmount);
    FIELD(nAccounting);
    FIELD(nPayment);
    FIELD(m_strName);
    FIELD(m_strComment);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataExpenseOtherClass& a, const CDataExpenseOtherClass& b)
{
    ARRAY(m_aExpenseMoney);
}

void Compare(Lines& d, const std::string& p, const CDataDepreciationClass& a, const CDataDepreciationClass& b)
{
    FIELD(dAmount);
    FIELD(nLife);
    FIELD(nMethod);
    FIELD(nExtra);
    FIELD(nRetireYear);
    FIELD(m_strName);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataCapitalPayClass& a, const CDataCapitalPayClass& b)
{
    FIELD(nYear);
    FIELD(dAmount);
    FIELD(nSource);
    FIELD(nItem);
    FIELD(m_nIndex);
}

void Compare(Lines& d, const std::string& p, const CDataExpenseClass& a, const CDataExpenseClass& b)
{
    // Depreciation rows, compression figures, construction cost and capital payments are reported
    // in this order under "expense".
    ARRAY(m_aDepreciation);
    FIELD(m_objCompression.nCompression);
    FIELD(m_objCompression.dBookValue);
    FIELD(m_objConstructionCost);
    ARRAY(m_aCapitalPay);
}

void Compare(Lines& d, const std::string& p, const COptionBusinessRateClass& a, const COptionBusinessRateClass& b)
{
    ARRAY(m_anApply);
    ARRAY(m_astrExpenseName);
    ARRAY(m_astrAmortizeName);
}

void Compare(Lines& d, const std::string& p, const tagEXPENSEMANAGE& a, const tagEXPENSEMANAGE& b)
{
    FIELD(nManage);
    FIELD(nPayment);
}

void Compare(Lines& d, const std::string& p, const COptionExpenseManageClass& a, const COptionExpenseManageClass& b)
{
    ARRAY(m_aManage);
}

void Compare(Lines& d, const std::string& p, const tagADVANCERATE& a, const tagADVANCERATE& b)
{
    FIELD(dSecurityRate);
    FIELD(dDepositRate);
}

void Compare(Lines& d, const std::string& p, const COptionAdvanceClass& a, const COptionAdvanceClass& b)
{
    ARRAY(m_aRate);
    ARRAY(m_astrTypeName);
}

void Compare(Lines& d, const std::string& p, const COptionConsumptionCostClass& a,
             const COptionConsumptionCostClass& b)
{
    ARRAY(m_anTax);
    ARRAY(m_astrItemName);
}

void Compare(Lines& d, const std::string& p, const COptionConsumptionRentalClass& a,
             const COptionConsumptionRentalClass& b)
{
    ARRAY(m_anTax);
    FIELD(m_strTypeName);
}

void Compare(Lines& d, const std::string& p, const COptionConsumptionIncomeClass& a,
             const COptionConsumptionIncomeClass& b)
{
    // Rental rows go through the COptionConsumptionRentalClass overload, whose m_strTypeName adds
    // a text line when the names differ.
    ARRAY(m_aRental);
    ARRAY(m_anOtherTax);
    FIELD(m_nInterestTax);
    ARRAY(m_astrIncomeName);
    ARRAY(m_astrTypeName);
}

void Compare(Lines& d, const std::string& p, const COptionOtherManageClass& a, const COptionOtherManageClass& b)
{
    FIELD(m_nStartupYear);
    ARRAY(m_anProrate);
    FIELD(m_nYieldFormula);
    ARRAY(m_astrAmortizeName);
    FIELD(m_nMinusSurplus);
    FIELD(m_nOwnFundTime);
}

void Compare(Lines& d, const std::string& p, const tagCONSUMPTIONEXPENSE& a, const tagCONSUMPTIONEXPENSE& b)
{
    FIELD(nTax);
    FIELD(nManage);
    FIELD(bStartRate);
}

void Compare(Lines& d, const std::string& p, const COptionConsumptionExpenseClass& a,
             const COptionConsumptionExpenseClass& b)
{
    ARRAY(m_aItem);
    ARRAY(m_astrCostName);
}

void Compare(Lines& d, const std::string& p, const CTaxExtentClass& a, const CTaxExtentClass& b)
{
    FIELD(m_dLower);
    FIELD(m_dUpper);
    FIELD(m_dValue);
}

void Compare(Lines& d, const std::string& p, const CTaxBurdenLevelClass& a, const CTaxBurdenLevelClass& b)
{
    FIELD(m_dLower);
    FIELD(m_nLowerExclusive);
    FIELD(m_dUpper);
    FIELD(m_nUpperInclusive);
    FIELD(m_dRate);
}

void Compare(Lines& d, const std::string& p, const CTaxPersonalClass& a, const CTaxPersonalClass& b)
{
    FIELD(m_nSpare);
    FIELD(m_dRate);
    FIELD(m_dLower);
    FIELD(m_dUpper);
    FIELD(m_dDeduction);
}

void Compare(Lines& d, const std::string& p, const CTaxMunicipalClass& a, const CTaxMunicipalClass& b)
{
    FIELD(m_dLandRate);
    FIELD(m_dHouseLandNumerator);
    FIELD(m_dHouseLandDenominator);
    FIELD(m_dBuildingRate);
    FIELD(m_dNewHouseNumerator);
    FIELD(m_dNewHouseDenominator);
    FIELD(m_nFireproofHouseYear);
    FIELD(m_nNewHouseYear);
}

void Compare(Lines& d, const std::string& p, const CTaxCityPlanClass& a, const CTaxCityPlanClass& b)
{
    FIELD(m_dLandRate);
    FIELD(m_dSpare);
    FIELD(m_dHouseLandNumerator);
    FIELD(m_dHouseLandDenominator);
    FIELD(m_dBuildingRate);
}

void Compare(Lines& d, const std::string& p, const CTaxBusinessClass& a, const CTaxBusinessClass& b)
{
    FIELD(m_dPersonalRate);
    FIELD(m_dPersonalDeduction);
    // Income steps are arrays of records, so each step's bounds and value appear under
    // "business.m_aIncomeStep[i]".
    ARRAY(m_aIncomeStep);
    FIELD(m_dScaleRatio);
    FIELD(m_dAddedValueRate);
    FIELD(m_dSalaryDeductionRatio);
    FIELD(m_dCapitalRate);
    ARRAY(m_aCapitalStep);
    FIELD(m_nDeferYear);
}

void Compare(Lines& d, const std::string& p, const CTaxBusinessPlaceClass& a, const CTaxBusinessPlaceClass& b)
{
    FIELD(m_dTaxPerSquareMeter);
    FIELD(m_dExemptArea);
    FIELD(m_dSquareMeterPerTsubo);
}

void Compare(Lines& d, const std::string& p, const CTaxDepreciationClass& a, const CTaxDepreciationClass& b)
{
    FIELD(m_nLifeYear);
    FIELD(m_dShortLifeRatio);
    FIELD(m_dLongLifeRatio);
    FIELD(m_nExtraYear);
    FIELD(m_dResidualRatio);
}

void Compare(Lines& d, const std::string& p, const CTaxConsumptionClass& a, const CTaxConsumptionClass& b)
{
    FIELD(m_dRate);
    FIELD(m_dExemptSales);
    FIELD(m_dMarginRate);
    FIELD(m_dSimpleSalesLimit);
}

void Compare(Lines& d, const std::string& p, const CTaxLandPriceClass& a, const CTaxLandPriceClass& b)
{
    FIELD(m_dRate);
    FIELD(m_dPersonalDeduction);
    ARRAY(m_aCapitalStep);
}

void Compare(Lines& d, const std::string& p, const CTaxLicenseClass& a, const CTaxLicenseClass& b)
{
    FIELD(m_dLandRate);
    FIELD(m_nSpare);
    FIELD(m_dStandardRatio);
    FIELD(m_dBuildingRate);
    FIELD(m_dMortgageRate);
}

void Compare(Lines& d, const std::string& p, const CTaxRealtyGetClass& a, const CTaxRealtyGetClass& b)
{
    FIELD(m_dLandRate);
    FIELD(m_dLandHouseRate);
    FIELD(m_nSpare);
    FIELD(m_dStandardRatio);
    FIELD(m_dBuildingRate);
    FIELD(m_dBuildingHouseRate);
    FIELD(m_dNewHouseReduction);
}

void Compare(Lines& d, const std::string& p, const CTaxCorporationClass& a, const CTaxCorporationClass& b)
{
    ARRAY(m_adCapitalStep);
}

void Compare(Lines& d, const std::string& p, const CTaxResidentCorporationClass& a,
             const CTaxResidentCorporationClass& b)
{
    FIELD(m_dPrefecturalRate);
    FIELD(m_dVillageRate);
}

void Compare(Lines& d, const std::string& p, const CTaxPrefecturalClass& a, const CTaxPrefecturalClass& b)
{
    ARRAY(m_aStep);
    ARRAY(m_anSpare);
}

void Compare(Lines& d, const std::string& p, const CTaxVillageClass& a, const CTaxVillageClass& b)
{
    ARRAY(m_aStep);
}

void Compare(Lines& d, const std::string& p, const CTaxIncomeClass& a, const CTaxIncomeClass& b)
{
    ARRAY(m_adReduction);
    ARRAY(m_anReductionYear);
    ARRAY(m_aStep);
}

void Compare(Lines& d, const std::string& p, const CTaxTransferClass& a, const CTaxTransferClass& b)
{
    FIELD(m_nCorporateYear);
    FIELD(m_nPersonalYear);
}

void Compare(Lines& d, const std::string& p, const CTaxPriceDropClass& a, const CTaxPriceDropClass& b)
{
    FIELD(m_nPriceDropUse);
    FIELD(m_dPriceDropRate);
    FIELD(m_nPriceDropExclusive);
    FIELD(m_dHouseLevel);
    FIELD(m_nHouseLevelExclusive);
    FIELD(m_dBusinessLevel);
    FIELD(m_nBusinessLevelExclusive);
    FIELD(m_dAdjustRate);
}

void Compare(Lines& d, const std::string& p, const CTaxStandardMoneyClass& a, const CTaxStandardMoneyClass& b)
{
    ARRAY(m_aBusinessLevel);
    ARRAY(m_aHouseLevel);
    // The price-drop record is compared through its own overload, adding ".m_objPriceDrop" to the
    // path.
    FIELD(m_objPriceDrop);
}

#undef FIELD
#undef ARRAY

// A record the holders lend, or a line saying one of them has none.
template <class T>
void CompareRecord(Lines& d, const std::string& p, const T* pA, const T* pB)
{
    // When both records are present they are compared in full. When only one is present a single
    // line is added. When both are null nothing is added, so two empty holders count as equal.
    if (pA && pB) Compare(d, p, *pA, *pB);
    else if (pA || pB) d.push_back(p + ": one project has no such record");
}

} // namespace

// Lines come in the order of these calls: the data records first, then the option records. The
// result is empty when nothing differs.
std::vector<std::string> RecordDifferences(const CDataClassObject& a, const COptionClassObject& oa,
                                           const CDataClassObject& b, const COptionClassObject& ob)
{
    Lines d;
    CompareRecord(d, "basic", a.m_pDataBasic, b.m_pDataBasic);
    CompareRecord(d, "outline", a.m_pDataOutline, b.m_pDataOutline);
    CompareRecord(d, "cost", a.m_pDataCost, b.m_pDataCost);
    CompareRecord(d, "supply", a.m_pDataSupply, b.m_pDataSupply);
    CompareRecord(d, "rentalType", a.m_pDataRentalType, b.m_pDataRentalType);
    // There is one rental basic record per category, reported as "rentalBasic[k]" for k from 0 up
    // to kRentalCategories minus one.
    for (int k = 0; k < CDataClassObject::kRentalCategories; ++k)
        CompareRecord(d, At("rentalBasic", size_t(k)), a.m_apDataRentalBasic[k], b.m_apDataRentalBasic[k]);
    CompareRecord(d, "proRestOther", a.m_pDataProRestOther, b.m_pDataProRestOther);
    CompareRecord(d, "restOther", a.m_pDataRestOther, b.m_pDataRestOther);
    CompareRecord(d, "tax", a.m_pDataTax, b.m_pDataTax);
    CompareRecord(d, "expenseOther", a.m_pDataExpenseOther, b.m_pDataExpenseOther);
    CompareRecord(d, "expense", a.m_pDataExpense, b.m_pDataExpense);
    CompareRecord(d, "businessRate", oa.m_pOptionBusinessRate, ob.m_pOptionBusinessRate);
    CompareRecord(d, "expenseManage", oa.m_pOptionExpenseManage, ob.m_pOptionExpenseManage);
    CompareRecord(d, "advance", oa.m_pOptionAdvance, ob.m_pOptionAdvance);
    CompareRecord(d, "consumptionCost", oa.m_pOptionConsumptionCost, ob.m_pOptionConsumptionCost);
    CompareRecord(d, "consumptionIncome", oa.m_pOptionConsumptionIncome, ob.m_pOptionConsumptionIncome);
    CompareRecord(d, "otherManage", oa.m_pOptionOtherManage, ob.m_pOptionOtherManage);
    CompareRecord(d, "consumptionExpense", oa.m_pOptionConsumptionExpense, ob.m_pOptionConsumptionExpense);
    return d;
}

std::vector<std::string> TaxRecordDifferences(const CTaxClassObject& a, const CTaxClassObject& b)
{
    Lines d;
    // The flag is compared as an int, so a mismatch shows as numbers such as "holdsTable: 0 | 1".
    // It is compared before any table, so its line comes first.
    Compare(d, "holdsTable", int(a.m_bHoldsTable), int(b.m_bHoldsTable));
    CompareRecord(d, "municipal", a.m_pTaxMunicipal, b.m_pTaxMunicipal);
    CompareRecord(d, "cityPlan", a.m_pTaxCityPlan, b.m_pTaxCityPlan);
    CompareRecord(d, "business", a.m_pTaxBusiness, b.m_pTaxBusiness);
    CompareRecord(d, "businessPlace", a.m_pTaxBusinessPlace, b.m_pTaxBusinessPlace);
    CompareRecord(d, "depreciation", a.m_pTaxDepreciation, b.m_pTaxDepreciation);
    CompareRecord(d, "consumption", a.m_pTaxConsumption, b.m_pTaxConsumption);
    CompareRecord(d, "landPrice", a.m_pTaxLandPrice, b.m_pTaxLandPrice);
    CompareRecord(d, "license", a.m_pTaxLicense, b.m_pTaxLicense);
    CompareRecord(d, "realtyGet", a.m_pTaxRealtyGet, b.m_pTaxRealtyGet);
    CompareRecord(d, "corporation", a.m_pTaxCorporation, b.m_pTaxCorporation);
    CompareRecord(d, "prefectural", a.m_pTaxPrefectural, b.m_pTaxPrefectural);
    CompareRecord(d, "village", a.m_pTaxVillage, b.m_pTaxVillage);
    CompareRecord(d, "income", a.m_pTaxIncome, b.m_pTaxIncome);
    CompareRecord(d, "residentCorporation", a.m_pTaxResidentCorporation, b.m_pTaxResidentCorporation);
    CompareRecord(d, "transfer", a.m_pTaxTransfer, b.m_pTaxTransfer);
    CompareRecord(d, "standardMoney", a.m_pTaxStandardMoney, b.m_pTaxStandardMoney);
    return d;
}

// The reopened holders belong to the caller, so a test can look into what was read back after the
// differences are returned.
std::vector<std::string> SaveAndReopenProject(CDataClassObject& data, COptionClassObject& option,
                                              const std::string& path, CDataClassObject& reopenedData,
                                              COptionClassObject& reopenedOption)
{
    // Separate writer and reader objects keep anything the writer holds from reaching the read.
    CFileDataClass writer;
    // A failed write or read returns a single line and skips the member comparison altogether.
    if (!writer.WriteProject(CFileDataClass::kKindProject, path.c_str(), &data, &option))
        return {"the records do not save"};
    CFileDataClass reader;
    if (!reader.ReadProject(path.c_str(), &reopenedData, &reopenedOption))
        return {"the saved project does not open: " + CP932ToUtf8(reader.FailureMessage(kFileReadFailed, path.c_str()))};
    // The original is passed as the first side, so the allowance for UTF-8 literals applies to its
    // texts and not to those read back.
    Lines d = RecordDifferences(data, option, reopenedData, reopenedOption);
    // Texts that the reader cut short are added after the member lines, so the result is non-empty
    // even when every compared member matched.
    for (const CString& str : reader.ShortenedTexts()) d.push_back("shortened when reopened: \"" + CP932ToUtf8(str) + "\"");
    return d;
}

std::vector<std::string> SaveAndReopenTax(CTaxClassObject& tax, const std::string& path, CTaxClassObject& reopened)
{
    CFileTaxClass writer;
    // The tax round trip has no check for shortened texts, so its result is just the record
    // differences.
    if (!writer.WriteTax(path.c_str(), &tax)) return {"the table does not save"};
    CFileTaxClass reader;
    if (!reader.ReadTax(path.c_str(), &reopened))
        return {"the saved table does not open: " + CP932ToUtf8(reader.FailureMessage(kFileReadFailed, path.c_str()))};
    return TaxRecordDifferences(tax, reopened);
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    // Every line ends with a newline, including the last: {"a", "b"} gives "a\nb\n", and an empty
    // list gives an empty string.
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}
