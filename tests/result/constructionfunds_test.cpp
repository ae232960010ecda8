/*
 * Checks how CTavCalcClass lists and finances the construction-period funds of a project. The
 * EngineProject fixture supplies the project records (m_data), options (m_option), tax settings
 * (m_tax) and the calculator (m_calc), with helpers such as Fund and FundValue to reach fund i of
 * the expense array. The tests keep one order of steps: CalcExpense builds the 28-entry fund list
 * from the records, CalcExpenseAll settles interest, advances and any loan that closes the gap,
 * and CalcExpenseManage books each fund under its accounting treatment. CalcMon, which spreads one
 * amount over the construction months, is tested on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/result/fundsproject.h"

namespace {

using ConstructionFundsTest = EngineProject;

// Indices into the expense array: the mortgage registration fee, whose payment is settled with the
// financing, and the total, which sums the rounded funds before it plus the land taxes.
constexpr int kMortgageFund = 21;
constexpr int kTotalFund = 27;

// Element 0 of the three land-tax series of the construction period.
std::vector<double> LandTaxes(const CTavCalcClass& calc)
{
    std::vector<double> taxes;
    for (CDeleteObArray* p : {calc.m_pMunicipalLandTaxArray, calc.m_pCityPlanLandTaxArray, calc.m_pLandPriceTaxArray}) {
        // Net and tax are added because the invariants count each land tax as one amount, both in
        // the total and among the booked treatments.
        const auto* pItem = static_cast<CConsumptionMoneyClass*>(p->GetAt(0));
        taxes.push_back(pItem->m_dNetMoney + pItem->m_dTaxMoney);
    }
    return taxes;
}

} // namespace

TEST(CalcMonTest, MonthTablesByPaymentTiming)
{
    // Index = months before completion: n the start of construction, 0 completion.
    const struct {
        // Payment codes as the table traces them: 0 puts the amount at index n, 2 at index 0, 1 at
        // n / 2 (split over n / 2 and n / 2 + 1 when n is odd), 3 a third each at n, midway and 0,
        // 4 amount / n in each of months n down to 1; other codes place nothing.
        int months, payment;
        double amount;
        std::vector<double> table;
    } cases[] = {
        {5, 1, 100, {0, 0, 50, 50, 0, 0}},   // midway, odd: half in month 2, half in month 3
        {6, 1, 120, {0, 0, 0, 120, 0, 0, 0}}, // midway, even: all in month 3
        {4, 0, 10, {0, 0, 0, 0, 10}},        // at start
        {4, 2, 10, {10, 0, 0, 0, 0}},        // at completion
        {5, 3, 90, {30, 0, 15, 15, 0, 30}},  // three instalments
        {6, 3, 90, {30, 0, 0, 30, 0, 0, 30}},
        {3, 4, 90, {0, 30, 30, 30}},         // monthly
        {4, 5, 10, {0, 0, 0, 0, 0}},         // unknown timing
        {4, -1, 10, {0, 0, 0, 0, 0}},
        {4, 0, 0, {0, 0, 0, 0, 0}},
        {0, 0, 10, {0}},                      // no construction months
    };
    for (const auto& c : cases) {
        // The table holds months + 1 entries, zero-filled before the call.
        std::vector<double> table(c.table.size(), 0.0);
        CTavCalcClass::CalcMon(c.months, c.payment, c.amount, table.data());
        EXPECT_EQ(table, c.table) << c.months << " months, timing " << c.payment;
    }
}

TEST_F(ConstructionFundsTest, FundsFromTheProjectRecords)
{
    CDataExpenseClass& expense = *m_data.m_pDataExpense;
    // Accounting 1 becomes fund 0's m_nManage and payment 4 its monthly timing, as checked below.
    expense.m_objConstructionCost.nAccounting = 1;
    expense.m_objConstructionCost.nPayment = 4;
    expense.m_aDepreciation[0].dAmount = 1000;
    expense.m_aDepreciation[1].dAmount = 500;
    // Only fund 1, not fund 0, is expected to carry this business-apply flag.
    m_option.m_pOptionBusinessRate->m_anApply[14] = 1;
    m_data.m_pDataOutline->aLand[0].dBuyLand = 50;
    m_data.m_pDataOutline->aBuilding[0].dDemolishBuild = 30;
    m_data.m_pDataBasic->nLandRentConstructRatio = 50;
    m_data.m_pDataOutline->nConstructMonths = 6;
    // The land-purchase loan is then expected to cover the 15,000 land price less the 5,000 of
    // land own funds.
    m_data.m_pDataSupply->m_nLandPurchaseLoan = 1;
    m_data.m_pDataSupply->m_objFund.dLandOwnFund = 5000;
    m_data.m_pDataSupply->m_aLoan[5].m_aRepay[1] = tagDATAREPAY{1, 10, 0.0};

    CDataExpenseMoneyClass* lines = m_data.m_pDataExpenseOther->m_aExpenseMoney;
    lines[0].nInputMethod = 1; // land price per tsubo
    lines[0].dAmount = 300;
    lines[0].nPayment = 2;
    lines[1].nInputMethod = 1; // demolition per tsubo
    lines[1].dAmount = 20;
    lines[2].nInputMethod = 1; // design fee, percent of the construction cost
    lines[2].dAmount = 5;
    lines[2].nAccounting = 1;
    lines[3].nInputMethod = 1; // interest as a rate
    lines[3].dAmount = 3;
    lines[6].dAmount = 70;
    lines[13].dAmount = 80;
    lines[13].nAccounting = 4;

    // Rows with nTax 1 come out untaxed (land price, ground rent, other cost 8), while rows left
    // at 0 treat the amount as including 10 % tax, split as amount / 110 × 10.
    tagCONSUMPTIONEXPENSE* rows = m_option.m_pOptionConsumptionExpense->m_aItem;
    rows[1].nTax = 1;    // land price
    rows[7].nTax = 1;    // ground rent
    // A row's nManage reaches the fund's m_nTaxManage: 3 on fund 13, 4 on fund 20.
    rows[9].nManage = 3; // other cost 1
    rows[16].nTax = 1;   // other cost 8
    rows[16].nManage = 4;
    m_option.m_pOptionExpenseManage->m_aManage[15] = tagEXPENSEMANAGE{2, 4};

    SetInputSeries(1200);
    ASSERT_TRUE(m_calc.CalcExpense());
    ASSERT_EQ(m_calc.m_pExpenseArray->GetSize(), 28);

    // Construction cost by item: an amount that includes its tax holds it.
    EXPECT_DOUBLE_EQ(Fund(0)->m_dNetMoney, 1000 - 1000 / 110.0 * 10);
    // For example 1,000 / 110 × 10 ≈ 90.91 of tax, leaving ≈ 909.09 net.
    EXPECT_DOUBLE_EQ(Fund(0)->m_dTaxMoney, 1000 / 110.0 * 10);
    EXPECT_EQ(Fund(0)->m_nManage, 1);
    EXPECT_EQ(Fund(0)->m_nPayment, 4);
    EXPECT_EQ(Fund(0)->m_nBusinessApply, 0);
    EXPECT_EQ(Fund(1)->m_nBusinessApply, 1);
    EXPECT_DOUBLE_EQ(Fund(1)->m_dNetMoney, 500 - 500 / 110.0 * 10);

    const struct {
        int fund;
        double net, tax;
        int manage, taxManage, payment;
    } funds[] = {
        {6, 15000, 0, 0, 0, 2},                 // 50 tsubo x 300, not taxable
        {7, 600 - 600 / 110.0 * 10, 600 / 110.0 * 10, 0, 0, 0}, // 30 tsubo x 20
        {8, 1500 / 1.1 * 0.05, 1500 / 1.1 * 0.005, 1, 0, 0},    // 5 % of the net 1,500, split as excluding tax
        {9, 0, 0, 0, 0, -1},                    // set with the funding balance
        {12, 300, 0, 2, 0, 4},                  // 50 % of 1,200 / 12 for 6 months
        {13, 70 - 70 / 110.0 * 10, 70 / 110.0 * 10, 0, 3, 0},
        {20, 80, 0, 4, 4, 0},
    };
    // Fund 8 traced: the construction cost net of tax is 1,500 / 1.1 ≈ 1,363.64, so 5 % of it is ≈
    // 68.18 net with ≈ 6.82 of tax on top.
    for (const auto& f : funds) {
        EXPECT_NEAR(Fund(f.fund)->m_dNetMoney, f.net, 1e-9) << f.fund;
        EXPECT_NEAR(Fund(f.fund)->m_dTaxMoney, f.tax, 1e-12) << f.fund;
        EXPECT_EQ(Fund(f.fund)->m_nManage, f.manage) << f.fund;
        EXPECT_EQ(Fund(f.fund)->m_nTaxManage, f.taxManage) << f.fund;
        EXPECT_EQ(Fund(f.fund)->m_nPayment, f.payment) << f.fund;
    }
    EXPECT_EQ(m_calc.m_nInputMethod, 0) << "the input method is restored after the design fee";
    // Like the interest of fund 9, the mortgage fee has payment -1, as its amount comes with the
    // funding balance.
    EXPECT_EQ(Fund(kMortgageFund)->m_nPayment, -1);
    EXPECT_DOUBLE_EQ(m_data.m_pDataSupply->m_aLoan[5].dAmount, 15000 - 5000) << "land-purchase loan";

    // Ratio input: percentages of the construction cost.
    expense.m_objConstructionCost.nInputMethod = 2;
    expense.m_aDepreciation[0].dAmount = 60;
    m_calc.m_dConstructionCost = 20000;
    ASSERT_TRUE(m_calc.CalcExpense());
    EXPECT_DOUBLE_EQ(Fund(0)->m_dNetMoney, 12000 - 12000 / 110.0 * 10);
}

TEST_F(ConstructionFundsTest, TaxesOfTheConstructionPeriod)
{
    // Land bought 50 %, housing 60 % and special housing 40 % of the building drive every case
    // below.
    m_calc.m_dBuyLandRatio = 0.5;
    m_calc.m_dHouseUseRatio = 0.6;
    m_calc.m_dSpecialHouseRatio = 0.4;
    CTaxLicenseClass& license = *m_tax.m_pTaxLicense;
    // Registration: land 100,000 × 50 % bought × 100 % standard × 1.5 % = 750; building 50,000 × 2
    // % = 1,000.
    license.m_dStandardRatio = 100;
    license.m_dLandRate = 1.5;
    license.m_dBuildingRate = 2;
    CTaxRealtyGetClass& realty = *m_tax.m_pTaxRealtyGet;
    // Land acquisition: 100,000 × 50 % bought × 50 % standard = 25,000, of which 60 % housing
    // (15,000 at 1.5 % = 225) and the rest (10,000 at 3 % = 300); without the housing rule all
    // 25,000 pay 3 %, which is 750.
    realty.m_dStandardRatio = 50;
    realty.m_dLandRate = 3;
    realty.m_dLandHouseRate = 1.5;
    realty.m_dBuildingRate = 4;
    // Building acquisition uses the full 50,000: 3 % on 8,000 + 10,000 = 540 and 4 % on 20,000 =
    // 800; without the housing rate 38,000 × 4 % = 1,520; without the new-house rule all 30,000 of
    // housing at 3 % = 900.
    realty.m_dBuildingHouseRate = 3;
    realty.m_dNewHouseReduction = 1200;
    // Business place: 720 m² × 0.6 = 432 when taxed; at or below the exempt area the tax is 0 and
    // extra[1] is -1.
    m_tax.m_pTaxBusinessPlace->m_dTaxPerSquareMeter = 0.6;
    m_tax.m_pTaxBusinessPlace->m_dExemptArea = 1000;
    m_data.m_pDataTax->m_objSpecialHouse.nHouseUnits = 10;
    m_data.m_pDataOutline->aBuilding[1].dPlanBuild = 2000;
    tagDATAREALTYGET& rule = m_data.m_pDataTax->m_objRealtyGet;
    tagDATABUSINESSPLACE& place = m_data.m_pDataTax->m_objBusinessPlace;
    place.nTaxation = 1;
    place.dNonTaxRatio = 10;
    SetInputSeries(0, 100000, 50000);

    // Assessed land 100,000 (half of it bought), building 50,000.
    const struct {
        const char* what;
        std::function<void()> set;
        int fund;
        double tax;
        std::vector<std::pair<int, double>> extra;
    } cases[] = {
        {"land registration", [] {}, 22, 750, {{0, 50000}}},
        {"land acquisition, housing part", [] {}, 23, 225 + 300, {{0, 25000}, {1, 15000}, {2, 10000}}},
        {"land acquisition, no housing rule", [&] { rule.nLandHouseSpecial = 1; }, 23, 750, {{0, 25000}}},
        {"land acquisition entered", [&] { rule.nLandDirect = 1, rule.dLandTax = 123; }, 23, 123, {}},
        {"building registration", [] {}, 24, 1000, {}},
        // New houses 20,000 less 10 x 1,200; other housing 10,000; rest 20,000.
        {"building acquisition", [] {}, 25, 540 + 800, {{0, 50000}, {3, 8000}, {4, 10000}, {5, 20000}}},
        {"building acquisition, no housing rate", [&] { rule.nBuildingHouseSpecial = 1; }, 25, 1520, {}},
        {"building acquisition, no new-house rule", [&] { rule.nNewHouseSpecial = 1; }, 25, 900 + 800,
         {{3, 0}, {4, 30000}, {5, 20000}}},
        {"building acquisition entered", [&] { rule.nBuildingDirect = 1, rule.dBuildingTax = 77; }, 25, 77, {}},
        // 2,000 m2 less 10 % is 1,800, less 60 % housing 720: under the threshold.
        {"business place, exempt", [] {}, 26, 0, {{0, 1800}, {1, -1}}},
        {"business place, no exemption", [&] { place.nExemption = 1; }, 26, 432, {{0, 1800}, {1, 720}}},
        {"business place, above the threshold",
         [&] { m_tax.m_pTaxBusinessPlace->m_dExemptArea = 500; }, 26, 432, {{1, 720}}},
        {"business place not levied", [&] { place.nTaxation = 0; }, 26, 0, {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        // Each case's change is undone after it runs, so every case starts from the same rule,
        // place and exempt area.
        const tagDATAREALTYGET savedRule = rule;
        const tagDATABUSINESSPLACE savedPlace = place;
        const double savedExempt = m_tax.m_pTaxBusinessPlace->m_dExemptArea;
        c.set();
        ASSERT_TRUE(m_calc.CalcExpense()) << c.what;
        EXPECT_DOUBLE_EQ(Fund(c.fund)->m_dNetMoney, c.tax) << c.what;
        // These taxes carry no consumption tax.
        EXPECT_EQ(Fund(c.fund)->m_dTaxMoney, 0.0) << c.what;
        for (auto [i, value] : c.extra) EXPECT_DOUBLE_EQ(Fund(c.fund)->m_adExtra[i], value) << c.what << " [" << i << "]";
        rule = savedRule;
        place = savedPlace;
        m_tax.m_pTaxBusinessPlace->m_dExemptArea = savedExempt;
    }
}

// A business floor area of exactly the exemption limit pays no business-place
// tax unless the project waives the exemption; a little more pays on all of it.
TEST_F(ConstructionFundsTest, BusinessPlaceTaxAtTheExemptionLimit)
{
    m_tax.m_pTaxBusinessPlace->m_dTaxPerSquareMeter = 0.6;
    m_tax.m_pTaxBusinessPlace->m_dExemptArea = 1000;
    tagDATABUSINESSPLACE& place = m_data.m_pDataTax->m_objBusinessPlace;
    place.nTaxation = 1;
    SetInputSeries();

    // No non-taxed part and no housing: the area is the planned floor area.
    const struct {
        const char* what;
        double area;
        int exemption; // 0: the exemption applies
        double tax, taxedArea;
    } cases[] = {
        {"just below the limit", 999.5, 0, 0, -1},
        {"at the limit", 1000, 0, 0, -1},
        {"just above the limit", 1000.5, 0, 600.3, 1000.5},
        {"at the limit, exemption waived", 1000, 1, 600, 1000},
    };
    // A taxed area of -1 marks the exemption; 1,000.5 × 0.6 = 600.3, so half a square metre above
    // the limit taxes the whole area, not just the excess.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_data.m_pDataOutline->aBuilding[1].dPlanBuild = c.area;
        place.nExemption = c.exemption;
        ASSERT_TRUE(m_calc.CalcExpense());
        EXPECT_DOUBLE_EQ(Fund(26)->m_dNetMoney, c.tax);
        EXPECT_EQ(Fund(26)->m_adExtra[1], c.taxedArea);
    }
}

TEST_F(ConstructionFundsTest, MissingInputSeriesAreUnexpected)
{
    // Deleting a cost series outright or emptying the appraised building series must make
    // CalcExpense fail.
    const std::function<void()> removals[] = {
        [&] {
            delete m_calc.m_apCostArray[1];
            m_calc.m_apCostArray[1] = nullptr;
        },
        [&] { SetSeries(m_calc.m_pAppraisedBuildArray, {}); },
    };
    for (const auto& remove : removals) {
        SetInputSeries();
        remove();
        // Cleared first, so the check shows that the failing call itself set the unexpected-error
        // code.
        m_calc.m_nMessageID = CALC_NO_ERROR;
        EXPECT_FALSE(m_calc.CalcExpense());
        EXPECT_EQ(m_calc.m_nMessageID, CALC_UNEXPECTED_ERROR);
    }

    // Here CalcExpense runs first and must succeed; the removal after it must make CalcExpenseAll
    // fail.
    const std::function<void()> allRemovals[] = {
        [&] { SetSeries(m_calc.m_apSecurityArray[7], {}); },
        [&] { SetSeries(m_calc.m_pLandPriceTaxArray, {}); },
        [&] { SetSeries(m_calc.m_apLoanArray[2], {}); },
    };
    for (const auto& remove : allRemovals) {
        SetInputSeries();
        ASSERT_TRUE(m_calc.CalcExpense());
        remove();
        m_calc.m_nMessageID = CALC_NO_ERROR;
        EXPECT_FALSE(m_calc.CalcExpenseAll());
        EXPECT_EQ(m_calc.m_nMessageID, CALC_UNEXPECTED_ERROR);
    }
}

TEST_F(ConstructionFundsTest, InterestDuringConstruction)
{
    // 1,200 paid monthly over 12 months at 3 %; 600 of own funds pay the first
    // six months, so months 6 to 1 before completion bear interest.
    m_calc.m_objDecimal = tagSETDECIMAL{2, 0.005, 0, 0};
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 1200;
    m_data.m_pDataExpense->m_objConstructionCost.nPayment = 4;
    // Row 0 with nTax 1 keeps the construction cost untaxed, so the 1,200 is all paid out as it
    // stands.
    m_option.m_pOptionConsumptionExpense->m_aItem[0].nTax = 1;
    m_data.m_pDataExpenseOther->m_aExpenseMoney[3].nInputMethod = 1;
    m_data.m_pDataExpenseOther->m_aExpenseMoney[3].dAmount = 3;
    m_data.m_pDataSupply->m_objFund.dOwnFund = 600;
    SetInputSeries();
    // Sources are then 600 own funds + 700 of loan 0 = 1,300.
    SetLoan(0, 700);

    const struct {
        int ownFundTime;
        double interest;
    } cases[] = {
        {0, (1 + 2 + 3 + 4 + 5 + 6) * 100 * 0.03 / 12},  // 5.25
        {1, (12 * 13 / 2) * 100 * 0.03 / 12},             // own funds at completion: 19.5
    };
    // With own funds at completion every payment is borrowed, so the month weights run 1 to 12
    // instead of 1 to 6.
    for (auto c : cases) {
        m_option.m_pOptionOtherManage->m_nOwnFundTime = c.ownFundTime;
        ASSERT_TRUE(m_calc.CalcExpense());
        ASSERT_TRUE(m_calc.CalcExpenseAll());
        EXPECT_DOUBLE_EQ(FundValue(9), c.interest) << c.ownFundTime;
        // For own funds first: 1,300 − 1,200 − 5.25 = 94.75.
        EXPECT_DOUBLE_EQ(m_calc.m_dConstructSurplus, 600 + 700 - 1200 - c.interest);
        EXPECT_DOUBLE_EQ(m_calc.m_dFundSourceTotal, 1300);
    }

    // An amount entered instead of a rate is only rounded.
    m_data.m_pDataExpenseOther->m_aExpenseMoney[3].nInputMethod = 0;
    m_data.m_pDataExpenseOther->m_aExpenseMoney[3].dAmount = 12.345;
    ASSERT_TRUE(m_calc.CalcExpense());
    ASSERT_TRUE(m_calc.CalcExpenseAll());
    EXPECT_DOUBLE_EQ(FundValue(9), 12.35);
}

TEST_F(ConstructionFundsTest, EnoughFundsNeedNoLoan)
{
    // Advances: 90 % occupancy in year 1, half the deposits and a tenth of
    // the guarantee money received before completion.
    m_data.m_apDataRentalBasic[0]->m_aRate[CDataRentalBasicClass::kRateLive].m_aDataRate[0] =
        tagDATARATE{1, 10, 0, 90.0, 0};
    // Deposit 1,000 × 90 % occupied × 50 % = 450 and guarantee money 2,000 × 90 % × 10 % = 180
    // arrive before completion.
    m_option.m_pOptionAdvance->m_aRate[0] = tagADVANCERATE{10, 50};
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 10000;
    m_option.m_pOptionConsumptionExpense->m_aItem[0].nTax = 1;
    // The three fund amounts add to the 4,500 of own sources.
    m_data.m_pDataSupply->m_objFund = tagDATAFUND{3000, 1000, 500};
    m_data.m_pDataSupply->m_objShortLoan.nUse = 1;
    m_tax.m_pTaxLicense->m_dMortgageRate = 0.4;
    SetInputSeries();
    SetSeries(m_calc.m_apDepositArray[0], {1000});
    SetSeries(m_calc.m_apSecurityArray[0], {2000});
    // Loan 0 of 5,000 with its registration fee charged: 0.4 % of 5,000 = 20.
    SetLoan(0, 5000, 0);

    ASSERT_TRUE(m_calc.CalcExpense());
    ASSERT_TRUE(m_calc.CalcExpenseAll());
    EXPECT_DOUBLE_EQ(m_calc.m_dAdvanceDepositTotal, 450);
    EXPECT_DOUBLE_EQ(m_calc.m_dAdvanceSecurityTotal, 180);
    EXPECT_DOUBLE_EQ(FundValue(kMortgageFund), 20) << "0.4 % of the mortgaged loan";
    EXPECT_DOUBLE_EQ(m_calc.m_dMortgageLoanTotal, 5000);
    // Sources of 10,130 exceed uses of 10,020 by 110, so the shortfall loan stays at 0 and no
    // automatic-loan list is built.
    EXPECT_DOUBLE_EQ(m_calc.m_dFundSourceTotal, 4500 + 630 + 5000);
    EXPECT_DOUBLE_EQ(m_calc.m_dConstructSurplus, 4500 + 630 + 5000 - 10000 - 20);
    EXPECT_DOUBLE_EQ(FundValue(kTotalFund), 10020);
    ASSERT_EQ(m_calc.m_pShortLoanArray->GetSize(), kYears + 1);
    EXPECT_EQ(static_cast<CConsumptionLoanClass*>(m_calc.m_pShortLoanArray->GetAt(0))->m_dBalance, 0.0);
    EXPECT_EQ(m_calc.m_pAutoLoanArray, nullptr);

    // A second run does not add the advances again.
    ASSERT_TRUE(m_calc.CalcExpenseAll());
    // The advances are set, not added to what an earlier run left.
    EXPECT_DOUBLE_EQ(m_calc.m_dAdvanceDepositTotal, 450);
}

TEST_F(ConstructionFundsTest, LoansThatCloseTheGap)
{
    // Uses of 10,000 without any source; the loan carries its own registration fee.
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 10000;
    m_option.m_pOptionConsumptionExpense->m_aItem[0].nTax = 1;
    m_tax.m_pTaxLicense->m_dMortgageRate = 0.4;
    SetAutoLoan(0);
    m_data.m_pDataSupply->m_objShortLoan.dRate = 2;
    SetInputSeries();
    CDataSupplyClass& supply = *m_data.m_pDataSupply;

    const struct {
        const char* what;
        int autoLoan, autoFee, shortUse, shortFee;
        double loan, fee;
    } cases[] = {
        {"automatic loan with the fee", 0, 0, 0, 0, 10000 / (1 - 0.004), 10000 / (1 - 0.004) - 10000},
        {"automatic loan without the fee", 0, 1, 0, 0, 10000, 0},
        {"shortfall loan with the fee", 1, 0, 1, 0, 10000 / (1 - 0.004), 10000 / (1 - 0.004) - 10000},
        {"shortfall loan without the fee", 1, 0, 1, 1, 10000, 0},
        {"no loan", 1, 0, 0, 0, 0, 0},
    };
    // A loan that pays its own fee is grossed up: 10,000 / (1 − 0.004) ≈ 10,040.16, of which ≈
    // 40.16 is the fee. autoLoan 0 lets loan 8 close the gap; with 1 the shortfall loan does so
    // only when nUse is 1.
    for (auto c : cases) {
        supply.m_nAutoLoan = c.autoLoan;
        supply.m_aLoan[8].nMortgageFee = c.autoFee;
        supply.m_objShortLoan.nUse = c.shortUse;
        supply.m_objShortLoan.nMortgageFee = c.shortFee;
        ASSERT_TRUE(m_calc.CalcExpense()) << c.what;
        ASSERT_TRUE(m_calc.CalcExpenseAll()) << c.what;
        const double shortLoan = static_cast<CConsumptionLoanClass*>(m_calc.m_pShortLoanArray->GetAt(0))->m_dBalance;
        EXPECT_NEAR(c.autoLoan == 0 ? supply.m_aLoan[8].dAmount : shortLoan, c.loan, 1e-9) << c.what;
        EXPECT_NEAR(FundValue(kMortgageFund), c.fee, 1e-9) << c.what;
        // The mortgaged total counts the closing loan only when its fee is charged.
        EXPECT_NEAR(m_calc.m_dMortgageLoanTotal, c.fee > 0 ? c.loan : 0.0, 1e-9) << c.what;
        EXPECT_NEAR(m_calc.m_dFundSourceTotal, c.loan, 1e-9) << c.what;
        // The surplus is taken before the closing loan, so it stays at −10,000 in every case.
        EXPECT_DOUBLE_EQ(m_calc.m_dConstructSurplus, -10000) << c.what;
    }
}

TEST_F(ConstructionFundsTest, StaleAutomaticLoanAmountIsCleared)
{
    // An earlier run left an automatic loan in the record; now own funds suffice.
    m_data.m_pDataSupply->m_aLoan[8].dAmount = 999;
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 1000;
    m_data.m_pDataSupply->m_objFund.dOwnFund = 2000;
    SetInputSeries();
    ASSERT_TRUE(m_calc.CalcExpense());
    ASSERT_TRUE(m_calc.CalcExpenseAll());
    // Own funds of 2,000 cover the 1,000 of cost, so no loan is needed and the 999 left by the
    // earlier run is reset rather than kept.
    EXPECT_EQ(m_data.m_pDataSupply->m_aLoan[8].dAmount, 0.0);

    // Also when the automatic loan is switched off.
    m_data.m_pDataSupply->m_aLoan[8].dAmount = 999;
    m_data.m_pDataSupply->m_nAutoLoan = 1;
    m_data.m_pDataSupply->m_objFund.dOwnFund = 0;
    // Only CalcExpenseAll is rerun; the fund list from the earlier CalcExpense is still in place.
    ASSERT_TRUE(m_calc.CalcExpenseAll());
    EXPECT_EQ(m_data.m_pDataSupply->m_aLoan[8].dAmount, 0.0);
}

TEST_F(ConstructionFundsTest, MortgageRateOfAHundredPercentOrMoreChargesNoFee)
{
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 10000;
    m_option.m_pOptionConsumptionExpense->m_aItem[0].nTax = 1;
    SetAutoLoan(0);
    SetInputSeries();
    CDataSupplyClass& supply = *m_data.m_pDataSupply;
    // At 100 % the gross-up 10,000 / (1 − rate) divides by zero and above it turns negative, so
    // these rates must leave either closing loan at the bare 10,000 with no fee.
    for (double rate : {100.0, 150.0}) {
        m_tax.m_pTaxLicense->m_dMortgageRate = rate;
        for (int autoLoan : {0, 1}) {
            supply.m_nAutoLoan = autoLoan;
            supply.m_objShortLoan.nUse = 1;
            ASSERT_TRUE(m_calc.CalcExpense());
            ASSERT_TRUE(m_calc.CalcExpenseAll());
            const double shortLoan =
                static_cast<CConsumptionLoanClass*>(m_calc.m_pShortLoanArray->GetAt(0))->m_dBalance;
            EXPECT_EQ(autoLoan == 0 ? supply.m_aLoan[8].dAmount : shortLoan, 10000) << rate << "% " << autoLoan;
            EXPECT_EQ(FundValue(kMortgageFund), 0.0);
            EXPECT_EQ(FundValue(kTotalFund), 10000);
        }
    }
}

TEST_F(ConstructionFundsTest, StepZeroFailsWhenTheFinancingFails)
{
    // The funds are listed, but the financing cannot be completed: a deposit
    // series is missing, or (once the automatic loan's list is built) the
    // automatic loan has no repayment years.
    m_data.m_pDataExpense->m_aDepreciation[0].dAmount = 1000;
    SetInputSeries();
    delete m_calc.m_apDepositArray[0];
    m_calc.m_apDepositArray[0] = nullptr;
    EXPECT_FALSE(m_calc.Calc(0));
    EXPECT_NE(m_calc.m_nMessageID, CALC_NO_ERROR);
    // The failure comes after the fund list was built, so all 28 funds remain.
    ASSERT_NE(m_calc.m_pExpenseArray, nullptr);
    EXPECT_EQ(m_calc.m_pExpenseArray->GetSize(), 28);
}

TEST_F(ConstructionFundsTest, FundsSortedByAccountingTreatment)
{
    SetInputSeries();
    ASSERT_TRUE(m_calc.CalcExpense());
    // Funds 6 to 20: net amount by the fund's treatment, tax by its own row
    // (3 expense, 4 start-up) or with the fund.
    const struct {
        int fund, manage, taxManage;
        double net, tax;
    } funds[] = {
        {6, 0, 0, 1000, 0},  {7, 1, 0, 200, 20},  {8, 2, 3, 300, 30}, {10, 3, 4, 400, 40},
        {11, 4, 0, 500, 50}, {13, 1, 3, 600, 60}, {20, 2, 4, 700, 70},
        {12, 5, 0, 800, 80}, {14, 10, 3, 900, 90}, // to depreciation items 0 and 5
    };
    // These values overwrite what CalcExpense produced, so only CalcExpenseManage decides the
    // outcome.
    for (auto f : funds) {
        Fund(f.fund)->m_nManage = f.manage;
        Fund(f.fund)->m_nTaxManage = f.taxManage;
        Fund(f.fund)->m_dNetMoney = f.net;
        Fund(f.fund)->m_dTaxMoney = f.tax;
    }
    // Taxes 21 to 26 by their management rows 21, 18, 17, 20, 19, 22, then the
    // land taxes of the construction period by rows 16 and 23.
    tagEXPENSEMANAGE* rows = m_option.m_pOptionExpenseManage->m_aManage;
    // Funds 21 and 24 thus go to treatment 1, 22 to 0, 23 and 25 to 2, 26 to 4; the municipal and
    // city-planning land taxes go to 2 and the land-price tax to 3.
    rows[21].nManage = 1;
    rows[18].nManage = 0;
    rows[17].nManage = 2;
    rows[20].nManage = 1;
    rows[19].nManage = 2;
    rows[22].nManage = 4;
    rows[16].nManage = 2;
    rows[23].nManage = 3;
    for (int i = 21; i <= 26; ++i) Fund(i)->m_dNetMoney = i;
    SetSeries(m_calc.m_pMunicipalLandTaxArray, {3});
    SetSeries(m_calc.m_pCityPlanLandTaxArray, {5});
    SetSeries(m_calc.m_pLandPriceTaxArray, {7});
    // Preset so the check below shows that the run clears the depreciation additions before
    // booking.
    m_calc.m_adDepreciationAdd[2] = 9;

    ASSERT_TRUE(m_calc.CalcExpenseManage());
    // taxManage 0 books a tax with its fund, 3 into slot 2 and 4 into slot 3, as slot 2's 30 + 60
    // + 90 from funds 8, 13 and 14 shows.
    EXPECT_DOUBLE_EQ(m_calc.m_adManageMoney[0], 1000 + 22);
    EXPECT_DOUBLE_EQ(m_calc.m_adManageMoney[1], 200 + 20 + 600 + 21 + 24);
    EXPECT_DOUBLE_EQ(m_calc.m_adManageMoney[2], 300 + 30 + 60 + 90 + 700 + 23 + 25 + 3 + 5);
    EXPECT_DOUBLE_EQ(m_calc.m_adManageMoney[3], 400 + 40 + 70 + 7);
    // Treatment 4 goes to the non-business total: fund 11 with its tax, and fund 26.
    EXPECT_DOUBLE_EQ(m_calc.m_dNonBusinessExpend, 500 + 50 + 26);
    const double tax[] = {0, 20 + 80, 30 + 60 + 90, 40 + 70, 50};
    for (int t = 0; t < 5; ++t) EXPECT_DOUBLE_EQ(m_calc.m_adManageTax[t], tax[t]) << t;
    // Only the construction-period taxes under treatment 2 count here: funds 23 and 25 and the
    // first two land taxes.
    EXPECT_DOUBLE_EQ(m_calc.m_dConstructTaxExpense, 23 + 25 + 3 + 5);
    // Treatment 5 adds fund 12 with its tax to item 0; treatment 10 adds fund 14's net 900 to item
    // 5, while its taxManage 3 sends the 90 to slot 2.
    const double added[] = {800 + 80, 0, 0, 0, 0, 900};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(m_calc.m_adDepreciationAdd[k], added[k]) << k;
    // Fund 26 is booked without its amounts being changed.
    EXPECT_EQ(Fund(26)->m_dTaxMoney, 0.0);
    EXPECT_EQ(Fund(26)->m_dNetMoney, 26);

    // A second run starts from zero.
    ASSERT_TRUE(m_calc.CalcExpenseManage());
    EXPECT_DOUBLE_EQ(m_calc.m_dNonBusinessExpend, 500 + 50 + 26);
}

// Invariants over a table of projects: the total is the sum of the rounded
// funds; sources equal uses once a loan closes the gap; every fund is booked
// under exactly one treatment.
TEST_F(ConstructionFundsTest, InvariantsOverProjects)
{
    const struct Project {
        int months, payment, inputMethod, decimals;
        double cost, other, landTax, own, loan;
        int loanFee, autoLoan, autoFee, shortUse, shortFee;
        double mortgageRate, interestRate;
    } projects[] = {
        {12, 4, 0, 0, 100000, 3000, 123.456, 20000, 70000, 0, 0, 0, 0, 0, 0.4, 2.0},
        {5, 1, 0, 0, 55555.55, 1234.5, 0, 80000, 0, 0, 0, 0, 0, 0, 0.4, 3.0},
        {6, 3, 0, 1, 80000.7, 999.9, 77.77, 10000, 30000, 0, 0, 1, 0, 0, 0.4, 0},
        {7, 0, 0, 2, 90000.123, 50, 10.101, 5000, 40000, 1, 1, 0, 1, 0, 0.4, 1.5},
        {0, 2, 0, 0, 30000, 0, 0, 1000, 0, 0, 1, 0, 0, 0, 0.4, 3.0},
        {24, 4, 0, 0, 120000, 5000, 200, 0, 50000, 0, 0, 0, 0, 0, 100.0, 2.5},
        {18, 3, 1, 0, 70000, 700, 33.3, 15000, 20000, 0, 0, 0, 0, 0, 1.5, 2.0},
        {9, 1, 1, 3, 65000.4321, 321.7, 5.5555, 1000, 0, 0, 1, 0, 1, 1, 0.4, 4.0},
    };
    SetAutoLoan(0);
    CDataSupplyClass& supply = *m_data.m_pDataSupply;
    int n = 0;
    for (const Project& p : projects) {
        SCOPED_TRACE("project " + std::to_string(n++));
        // The rounding step is half a unit of the last kept decimal: 0.5, 0.05, 0.005 and 0.0005
        // for 0 to 3 decimals.
        m_calc.m_objDecimal = tagSETDECIMAL{p.decimals, 5 / std::pow(10.0, p.decimals + 1), 0, 0};
        m_data.m_pDataOutline->nConstructMonths = p.months;
        m_data.m_pDataBasic->nInputMethod = p.inputMethod;
        m_calc.SetComs();
        CDataExpenseClass& expense = *m_data.m_pDataExpense;
        expense.m_objConstructionCost.nPayment = p.payment;
        expense.m_aDepreciation[0].dAmount = p.cost * 0.7;
        expense.m_aDepreciation[1].dAmount = p.cost * 0.3;
        CDataExpenseMoneyClass* lines = m_data.m_pDataExpenseOther->m_aExpenseMoney;
        // Five other-cost lines get shrinking amounts, with payment codes cycling through 0 to 4
        // by line and project.
        for (int i : {1, 4, 5, 6, 9}) {
            lines[i].dAmount = p.other / (i + 1);
            lines[i].nPayment = (p.payment + i) % 5;
            lines[i].nAccounting = i % 5;
        }
        lines[3].nInputMethod = 1;
        lines[3].dAmount = p.interestRate;
        supply.m_objFund.dOwnFund = p.own;
        supply.m_nAutoLoan = p.autoLoan;
        supply.m_aLoan[8].nMortgageFee = p.autoFee;
        supply.m_objShortLoan.nUse = p.shortUse;
        supply.m_objShortLoan.nMortgageFee = p.shortFee;
        m_tax.m_pTaxLicense->m_dMortgageRate = p.mortgageRate;
        SetInputSeries();
        SetLoan(0, p.loan, p.loanFee);
        SetSeries(m_calc.m_pMunicipalLandTaxArray, {p.landTax});
        SetSeries(m_calc.m_pCityPlanLandTaxArray, {p.landTax / 3});
        SetSeries(m_calc.m_pLandPriceTaxArray, {p.landTax / 7});

        ASSERT_TRUE(m_calc.CalcExpense());
        ASSERT_TRUE(m_calc.CalcExpenseAll());

        double rounded = 0.0;
        for (int i = 0; i < kTotalFund; ++i) rounded += m_calc.FractionManage(FundValue(i));
        for (double tax : LandTaxes(m_calc)) rounded += m_calc.FractionManage(tax);
        EXPECT_DOUBLE_EQ(FundValue(kTotalFund), rounded);

        // The interest and the mortgage fee enter the uses unrounded; all other funds and the land
        // taxes are rounded.
        double uses = FundValue(kMortgageFund) + FundValue(9);
        for (int i = 0; i < kTotalFund; ++i)
            if (i != 9 && i != kMortgageFund) uses += m_calc.FractionManage(FundValue(i));
        for (double tax : LandTaxes(m_calc)) uses += m_calc.FractionManage(tax);
        // A loan closes the gap when sources fall short and either the automatic loan is on or the
        // shortfall loan is used; then sources must match uses, otherwise the surplus is their
        // difference.
        const bool loanTaken = m_calc.m_dConstructSurplus < 0 && (p.autoLoan == 0 || p.shortUse == 1);
        if (loanTaken)
            EXPECT_NEAR(m_calc.m_dFundSourceTotal, uses, 1e-6);
        else
            EXPECT_NEAR(m_calc.m_dConstructSurplus, m_calc.m_dFundSourceTotal - uses, 1e-6);
        // Loan 8 holds an amount exactly when the automatic loan closed the gap.
        EXPECT_EQ(supply.m_aLoan[8].dAmount > 0, loanTaken && p.autoLoan == 0);

        ASSERT_TRUE(m_calc.CalcExpenseManage());
        // Funds 6 to 26 and the land taxes, unrounded, must equal all that CalcExpenseManage
        // booked, so none is lost or booked twice.
        double booked = m_calc.m_dNonBusinessExpend, listed = 0.0;
        for (double money : m_calc.m_adManageMoney) booked += money;
        for (double money : m_calc.m_adDepreciationAdd) booked += money;
        for (int i = 6; i < kTotalFund; ++i) listed += FundValue(i);
        for (double tax : LandTaxes(m_calc)) listed += tax;
        EXPECT_NEAR(booked, listed, 1e-6);
    }
}
