#include "tests/file/recordcompare.h"

#include <iterator>
#include <sstream>

#include "platform/codepage.h"

namespace {

using Lines = std::vector<std::string>;

std::string At(const std::string& path, size_t i)
{
    return path + "[" + std::to_string(i) + "]";
}

void Compare(Lines& d, const std::string& p, int a, int b)
{
    if (a != b) d.push_back(p + ": " + std::to_string(a) + " | " + std::to_string(b));
}

void Compare(Lines& d, const std::string& p, double a, double b)
{
    if (a == b) return;
    std::ostringstream line;
    line.precision(17);
    line << p << ": " << a << " | " << b;
    d.push_back(line.str());
}

void Compare(Lines& d, const std::string& p, const CString& a, const CString& b)
{
    if (a != b) d.push_back(p + ": \"" + CP932ToUtf8(a) + "\" | \"" + CP932ToUtf8(b) + "\"");
}

// A field of a and b, compared by the overload of its type.
#define FIELD(f) Compare(d, p + "." #f, a.f, b.f)
// Every element of an array field.
#define ARRAY(f)                                                                                                  \
    for (size_t i = 0; i < std::size(a.f); ++i) Compare(d, At(p + "." #f, i), a.f[i], b.f[i])

void Compare(Lines& d, const std::string& p, const tagDATARATE& a, const tagDATARATE& b)
{
    FIELD(nStartYear);
    FIELD(nEndYear);
    FIELD(nInterval);
    FIELD(dRate);
    FIELD(bDecrease);
}

void Compare(Lines& d, const std::string& p, const CDataRateClass& a, const CDataRateClass& b)
{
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
    for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i) {
        const CDataRentalTermClass* pA = a.GetTerm(i);
        const CDataRentalTermClass* pB = b.GetTerm(i);
        if (pA && pB) Compare(d, At(p + ".term", size_t(i)), *pA, *pB);
        else if (pA || pB) d.push_back(At(p + ".term", size_t(i)) + ": one project has no such line");
    }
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

#undef FIELD
#undef ARRAY

// A record the holders lend, or a line saying one of them has none.
template <class T>
void CompareRecord(Lines& d, const std::string& p, const T* pA, const T* pB)
{
    if (pA && pB) Compare(d, p, *pA, *pB);
    else if (pA || pB) d.push_back(p + ": one project has no such record");
}

} // namespace

std::vector<std::string> RecordDifferences(const CDataClassObject& a, const COptionClassObject& oa,
                                           const CDataClassObject& b, const COptionClassObject& ob)
{
    Lines d;
    CompareRecord(d, "basic", a.m_pDataBasic, b.m_pDataBasic);
    CompareRecord(d, "outline", a.m_pDataOutline, b.m_pDataOutline);
    CompareRecord(d, "cost", a.m_pDataCost, b.m_pDataCost);
    CompareRecord(d, "supply", a.m_pDataSupply, b.m_pDataSupply);
    CompareRecord(d, "rentalType", a.m_pDataRentalType, b.m_pDataRentalType);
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

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}
