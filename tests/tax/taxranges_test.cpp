// The one table of what a tax-rate figure may hold: its edges, the
// special-case fractions, and the fault a record out of range reports.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tax/taxranges.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TaxRanges, EdgesOfEveryKind)
{
    const struct {
        const char* pszRange;
        CTaxRange range;
        double dValue;
        bool bHolds;
    } cases[] = {
        {"percent", kTaxPercent, 0, true},
        {"percent", kTaxPercent, 100, true},
        {"percent", kTaxPercent, 100.000001, false},
        {"percent", kTaxPercent, 140, false},
        {"percent", kTaxPercent, -0.000001, false},
        {"percent", kTaxPercent, -5, false},
        {"percent", kTaxPercent, 1e308, false},
        {"amount", kTaxAmount, 0, true},
        {"amount", kTaxAmount, 1e9, true}, // the shipped top capital bracket
        {"amount", kTaxAmount, -0.1, false},
        {"years", kTaxYears, 100, true},
        {"years", kTaxYears, 101, false},
        {"times", kTaxTimes, 10, true},
        {"times", kTaxTimes, 10.01, false},
        {"denominator", kTaxDenominator, 0, true}, // the fraction counts as 1
        {"denominator", kTaxDenominator, 1e-300, true},
        {"denominator", kTaxDenominator, 0.5, true},
        {"denominator", kTaxDenominator, -0.5, false},
        {"denominator", kTaxDenominator, 1, true},
        {"denominator", kTaxDenominator, 6, true},
        {"denominator", kTaxDenominator, -6, false},
        {"area factor", kTaxAreaFactor, 0, true},
        {"area factor", kTaxAreaFactor, -3.3, false},
        {"ratio", kTaxRatio, 0, true},
        {"ratio", kTaxRatio, 150, true}, // a level over 1 after the value fell
        {"ratio", kTaxRatio, -0.1, false},
        {"fall", kTaxFall, 1, true},
        {"fall", kTaxFall, 1.05, false},
        {"fall", kTaxFall, 5, false},
        {"fall", kTaxFall, -0.05, false},
        {"last year", kTaxLastYear, 2006, true}, // tables of earlier versions
        {"last year", kTaxLastYear, -1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.range.Holds(c.dValue), c.bHolds) << c.pszRange << " " << c.dValue;
    for (const CTaxRange& range : {kTaxPercent, kTaxAmount, kTaxYears, kTaxTimes, kTaxDenominator, kTaxAreaFactor,
                                   kTaxRatio, kTaxFall, kTaxLastYear})
        for (const double d : {kNaN, kInf, -kInf}) EXPECT_FALSE(range.Holds(d)) << d;
}

// A special-case fraction as the calculation takes it: a denominator of 0
// makes it 1, whatever the numerator.
TEST(TaxRanges, FractionOverZeroCountsAsOne)
{
    const struct {
        double dNumerator;
        double dDenominator;
        double dValue;
    } cases[] = {{1, 6, 1.0 / 6}, {2, 3, 2.0 / 3}, {0, 6, 0}, {1, 0, 1}, {0, 0, 1}, {7, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TaxFraction(c.dNumerator, c.dDenominator), c.dValue) << c.dNumerator << "/" << c.dDenominator;
}

// A numerator goes up to its denominator, a fraction under 1 as well; a
// denominator of 0 or out of its own range leaves it any value from 0.
TEST(TaxRanges, NumeratorUpToItsDenominator)
{
    const struct {
        double dNumerator;
        double dDenominator;
        bool bHolds;
    } cases[] = {
        {1, 6, true},  {6, 6, true},       {6.000001, 6, false}, {6, 1, false},       {1, 1, true},
        {0, 6, true},  {-1, 6, false},     {7, 0, true},         {7, 0.5, false},     {0.25, 0.5, true},
        {-1, 0, false}, {1e-300, 1e-300, true}, {1, 1e-300, false}, {7, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumeratorRange(c.dDenominator).Holds(c.dNumerator), c.bHolds)
            << c.dNumerator << "/" << c.dDenominator;
}

// The first figure out of range, named by its window, group and label; a
// label its group shows more than once gets its place.
TEST(TaxRanges, FaultNamesTheWindowAndTheField)
{
    CTaxMunicipalClass municipal;
    municipal.m_dLandRate = 1.4;
    municipal.m_dHouseLandNumerator = 1;
    municipal.m_dHouseLandDenominator = 0;
    municipal.m_dBuildingRate = 1.4;
    municipal.m_dNewHouseNumerator = 1;
    municipal.m_dNewHouseDenominator = 2;
    EXPECT_FALSE(FindTaxFault(kTaxMunicipalFields, municipal));
    municipal.m_dNewHouseDenominator = -0.5;
    municipal.m_nNewHouseYear = -1;
    std::optional<CTaxFault> fault = FindTaxFault(kTaxMunicipalFields, municipal);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 0);
    EXPECT_EQ(std::string(fault->pszGroup), "建物について");
    EXPECT_EQ(std::string(fault->pszLabel), "分母：");
    EXPECT_EQ(fault->nPlace, 0);
    EXPECT_EQ(fault->dValue, -0.5);
    EXPECT_EQ(fault->range.dMin, 0);
    EXPECT_FALSE(fault->bWhole);
    municipal.m_dNewHouseDenominator = 2;
    fault = FindTaxFault(kTaxMunicipalFields, municipal);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::string(fault->pszLabel), "新築住宅－年数：");
    EXPECT_TRUE(fault->bWhole);

    CTaxBusinessClass business;
    business.m_aCapitalStep[1].m_dValue = 101;
    fault = FindTaxFault(kTaxBusinessFields, business);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 3);
    EXPECT_EQ(std::string(fault->pszGroup), "外形標準課税について");
    EXPECT_EQ(std::string(fault->pszLabel), "比率：");
    EXPECT_EQ(fault->nPlace, 2);
    EXPECT_EQ(fault->range.dMax, 100);

    // A scale's rows go by the pane's column heads, its place the row (from 1).
    CTaxIncomeClass income;
    income.m_aStep[2].m_dRate = 140;
    income.m_aStep[19].m_dDeduction = -1;
    fault = FindTaxFault(kTaxIncomeFields, income);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 12);
    EXPECT_EQ(std::string(fault->pszGroup), "");
    EXPECT_EQ(std::string(fault->pszLabel), "税率");
    EXPECT_EQ(fault->nPlace, 3);
    EXPECT_EQ(fault->dValue, 140);
    income.m_aStep[2].m_dRate = 14;
    fault = FindTaxFault(kTaxIncomeFields, income);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::string(fault->pszLabel), "控除額");
    EXPECT_EQ(fault->nPlace, 20);
    EXPECT_EQ(fault->range.dMin, 0);

    // The inhabitant-tax window: a scale by its tab, the reduction by its group.
    CTaxVillageClass village;
    village.m_aStep[0].m_dUpper = -1;
    fault = FindTaxFault(kTaxVillageFields, village);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 11);
    EXPECT_EQ(std::string(fault->pszGroup), "市町村民税");
    EXPECT_EQ(std::string(fault->pszLabel), "課税所得");
    EXPECT_EQ(fault->nPlace, 1);
    income.m_aStep[19].m_dDeduction = 0;
    income.m_anReductionYear[0] = -1;
    EXPECT_FALSE(FindTaxFault(kTaxInhabitantReductionFields, income)) << "the income-tax reduction's year";
    income.m_anReductionYear[1] = -1;
    fault = FindTaxFault(kTaxInhabitantReductionFields, income);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 11);
    EXPECT_EQ(std::string(fault->pszGroup), "定率減税");
    EXPECT_EQ(std::string(fault->pszLabel), "適用");
    EXPECT_TRUE(fault->bWhole);

    // The taxable-standard window: levels and factors by their tab, the
    // conditions only while the price fall is considered.
    CTaxStandardMoneyClass standard;
    standard.m_aBusinessLevel[6].m_dRate = 101;
    standard.m_aBusinessLevel[7].m_dRate = -1; // a spare row
    fault = FindTaxFault(kTaxBusinessLevelFields, standard);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->nWindow, 2);
    EXPECT_EQ(std::string(fault->pszGroup), "非住宅部分負担調整率");
    EXPECT_EQ(std::string(fault->pszLabel), "負担調整率");
    EXPECT_EQ(fault->nPlace, 7);
    EXPECT_EQ(fault->range.dMax, 100);
    standard.m_aHouseLevel[4].m_dUpper = -0.2;
    fault = FindTaxFault(kTaxHouseLevelFields, standard);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::string(fault->pszGroup), "住宅部分負担調整率");
    EXPECT_EQ(std::string(fault->pszLabel), "負担水準");
    EXPECT_EQ(fault->nPlace, 6); // row 0's lower bound comes first
    standard.m_objPriceDrop.m_nPriceDropUse = 1;
    standard.m_objPriceDrop.m_dPriceDropRate = 5;
    EXPECT_FALSE(FindTaxFault(kTaxPriceFallFields, standard));
    standard.m_objPriceDrop.m_nPriceDropUse = 0;
    fault = FindTaxFault(kTaxPriceFallFields, standard);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::string(fault->pszGroup), "条件");
    EXPECT_EQ(std::string(fault->pszLabel), "価格下落率：");
    EXPECT_EQ(fault->range.dMax, 1);

    CTaxCorporationClass corporation;
    corporation.m_adCapitalStep[2][0] = -1;
    corporation.m_adCapitalStep[2][1] = -1; // bounds no window shows are not checked
    fault = FindTaxFault(kTaxCorporationFields, corporation);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::string(fault->pszGroup), "");
    EXPECT_EQ(std::string(fault->pszLabel), "税率");
    EXPECT_EQ(fault->nPlace, 3);
}

} // namespace
