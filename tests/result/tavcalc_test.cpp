/*
 * Checks the calculation engine in layers. It covers which steps Calc runs and which links it
 * needs, the consumption tax stages SetComs derives from the project record, and the year balance
 * records step 2 makes. It also checks the setters against InitData, and finiteness: AllFinite
 * over raw runs, each record's IsFinite, and step 2 failing on a figure that is not finite. The
 * fixture creates the data, option and tax records, sets a 10% consumption rate and links them and
 * its result object into the engine. Tests that run step 2 call GiveRequiredSeries first.
 */
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "app/common/classobject.h"
#include "result/calc/allfinite.h"
#include "result/calc/tavcalc.h"
#include "result/calc/yearbalance.h"
#include "result/pages/tavresult.h"
#include "tests/result/enginefixture.h"

namespace {

// A project with every record set, linked into an engine.
class TavCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The records must exist before Link hands their owners to the engine; ASSERT ends SetUp
        // at the first creation that fails.
        ASSERT_TRUE(m_data.CreateData());
        ASSERT_TRUE(m_option.CreateData());
        ASSERT_TRUE(m_tax.CreateData());
        m_tax.m_pTaxConsumption->m_dRate = 10.0;
        Link(m_calc);
    }
    // Only pointers are copied: the fixture keeps owning the records, so they must outlive every
    // use the engine makes of them.
    void Link(CTavCalcClass& calc)
    {
        calc.m_pDataClass = &m_data;
        calc.m_pOptionClass = &m_option;
        calc.m_pTaxClass = &m_tax;
        calc.m_pResultClass = m_pResult;
    }

    CDataClassObject m_data;
    COptionClassObject m_option;
    CTaxClassObject m_tax;
    CTavResultClass m_result;
    // Points at m_result by default, so a test can relink the engine to another result object, or
    // to none, through Link.
    CTavResultClass* m_pResult = &m_result;
    CTavCalcClass m_calc;
};

// One form for the business and the construction stages alike, so a single comparison checks
// either set.
struct Stages {
    int from[3], to[3];
    double rate[3];
};

Stages BusinessStages(const CTavCalcClass& c)
{
    Stages s;
    for (int i = 0; i < 3; ++i) {
        s.from[i] = c.m_anBusinessFrom[i];
        s.to[i] = c.m_anBusinessTo[i];
        s.rate[i] = c.m_adBusinessRate[i];
    }
    return s;
}

Stages ConstructStages(const CTavCalcClass& c)
{
    Stages s;
    for (int i = 0; i < 3; ++i) {
        s.from[i] = c.m_anConstructFrom[i];
        s.to[i] = c.m_anConstructTo[i];
        s.rate[i] = c.m_adConstructRate[i];
    }
    return s;
}

void ExpectStages(const Stages& got, const Stages& expected)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got.from[i], expected.from[i]) << "stage " << i + 1;
        EXPECT_EQ(got.to[i], expected.to[i]) << "stage " << i + 1;
        EXPECT_EQ(got.rate[i], expected.rate[i]) << "stage " << i + 1;
    }
}

} // namespace

TEST_F(TavCalcTest, StepsOutsideTheTableDoNothing)
{
    // Steps below 0 and from 27 up match no step: Calc returns TRUE, records no error and makes no
    // year array.
    for (int step : {-1, 27, 100}) {
        EXPECT_TRUE(m_calc.Calc(step));
        EXPECT_EQ(m_calc.m_nMessageID, CALC_NO_ERROR);
        EXPECT_EQ(m_calc.m_pYearArray, nullptr);
    }
}

TEST_F(TavCalcTest, MissingLinksFailWithAnUnexpectedError)
{
    CTavCalcClass fresh;
    // With every argument null and no earlier links, Calc has no records to work on and fails.
    EXPECT_FALSE(fresh.Calc(2, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(fresh.m_nMessageID, CALC_UNEXPECTED_ERROR);

    // Null arguments keep the links already set.
    GiveRequiredSeries(m_calc);
    // Null arguments leave each link as it was, so the fixture's links carry this run.
    EXPECT_TRUE(m_calc.Calc(2, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(m_calc.m_pDataClass, &m_data);
    ASSERT_NE(m_calc.m_pYearArray, nullptr);

    // DestroyData frees the year array, and step 0 then fails with an unexpected error.
    m_calc.DestroyData();
    EXPECT_EQ(m_calc.m_pYearArray, nullptr);
    EXPECT_FALSE(m_calc.Calc(0));
    EXPECT_EQ(m_calc.m_nMessageID, CALC_UNEXPECTED_ERROR);
}

TEST_F(TavCalcTest, ConsumptionStagesFromTheProjectRecord)
{
    m_calc.SetComs();
    // An empty record gives both kinds the same stages: 1 to 50, then 51 to 60, with the third at
    // 0 to 0, all at 10%.
    const Stages empty{{1, 51, 0}, {50, 60, 0}, {10, 10, 10}};
    ExpectStages(BusinessStages(m_calc), empty);
    ExpectStages(ConstructStages(m_calc), empty);

    CDataTaxConsumptionClass& stages = m_data.m_pDataTax->m_objConsumption;
    // Each stage starts the year after the one before it ends. Business stage 1 ends at 3 at 5%,
    // so stage 2 runs from 4 to 60 at 10% and stage 3 stays 0 to 0.
    stages.m_anBusinessToYear[0] = 3;
    stages.m_adBusinessRate[0] = 5.0;
    // Construction stages 1 and 2 end at 2 and 4 at 8% and 9%, so stage 3 runs from 5 to 60 and
    // keeps 10%.
    stages.m_anConstructToYear[0] = 2;
    stages.m_adConstructRate[0] = 8.0;
    stages.m_anConstructToYear[1] = 4;
    stages.m_adConstructRate[1] = 9.0;
    m_data.m_pDataOutline->nConstructMonths = 18;
    m_data.m_pDataBasic->nInputMethod = 1;
    m_calc.SetComs();
    ExpectStages(BusinessStages(m_calc), Stages{{1, 4, 0}, {3, 60, 0}, {5, 10, 10}});
    ExpectStages(ConstructStages(m_calc), Stages{{1, 3, 5}, {2, 4, 60}, {8, 9, 10}});
    // SetComs also copies the construction months and the input method from the records into the
    // engine.
    EXPECT_EQ(m_calc.m_nConstructMonths, 18);
    EXPECT_EQ(m_calc.m_nInputMethod, 1);
}

TEST_F(TavCalcTest, BalanceRecordsOnePerCalculationYear)
{
    // Each pair is calculation years and expected records; there is always one more record than
    // years, so 0 years still give one.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {50, 51}};
    GiveRequiredSeries(m_calc);
    for (auto [years, records] : cases) {
        m_calc.m_objCalcYear.nCalcYear = years;
        ASSERT_TRUE(m_calc.Calc(2));
        ASSERT_TRUE(m_calc.Calc(2)); // a second run replaces the first
        ASSERT_NE(m_calc.m_pYearArray, nullptr);
        EXPECT_EQ(m_calc.m_pYearArray->GetSize(), records) << years;
        // The last record must be a CYearBalanceClass; dynamic_cast gives null for any other type.
        EXPECT_NE(dynamic_cast<CYearBalanceClass*>(m_calc.m_pYearArray->GetAt(records - 1)), nullptr);
    }
}

TEST_F(TavCalcTest, SettersAndDirectWritesGiveTheSameState)
{
    tagSETDECIMAL decimal{2, 0.005, 1, 1};
    tagSETCALCYEAR years{30};
    CTavCalcClass other;
    other.SetDecimalStruct(&decimal);
    other.SetCalcYearStruct(&years);
    other.SetDataClass(&m_data);
    EXPECT_EQ(other.GetDecimalStruct()->nDecimalNum, 2);
    EXPECT_EQ(other.GetDecimalStruct()->dDecimalVal, 0.005);
    EXPECT_EQ(other.GetCalcYearStruct()->nCalcYear, 30);
    EXPECT_EQ(other.GetDataClass(), &m_data);
    // InitData drops the data link and sets the calculation years back to 0.
    other.InitData();
    EXPECT_EQ(other.GetDataClass(), nullptr);
    EXPECT_EQ(other.GetCalcYearStruct()->nCalcYear, 0);
}

namespace {

// NaN and both infinities, the three kinds of value that are not finite.
constexpr double kNotFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};

// Where a check must look: the first, a middle and the last of n places.
std::vector<size_t> Places(size_t n)
{
    // For n = 5 the places are 0, 2 and 4; for n = 1 all three are 0.
    return {0, n / 2, n - 1};
}

// Every figure of an amount item, in the order the item holds them.
std::vector<double*> Figures(CConsumptionMoneyClass& item)
{
    // Loans add their repayment and balance, and depreciation items add their book value. The kind
    // is found with dynamic_cast, so one function serves all three kinds.
    std::vector<double*> figures = {&item.m_dMoney, &item.m_dNetMoney, &item.m_dTaxMoney};
    for (double& d : item.m_adExtra) figures.push_back(&d);
    if (auto* loan = dynamic_cast<CConsumptionLoanClass*>(&item)) {
        figures.push_back(&loan->m_dRepay);
        figures.push_back(&loan->m_dBalance);
    }
    if (auto* book = dynamic_cast<CDepreciationMoneyClass*>(&item)) figures.push_back(&book->m_dBookValue);
    return figures;
}

std::vector<double*> Figures(CYearBalanceClass& year)
{
    // Reads the tagYEARBALANCE part of the record as a run of doubles, one place for each double's
    // worth of the struct's size. This holds only while that struct is made of doubles alone.
    auto* v = reinterpret_cast<double*>(static_cast<tagYEARBALANCE*>(&year));
    std::vector<double*> figures;
    for (size_t i = 0; i < sizeof(tagYEARBALANCE) / sizeof(double); ++i) figures.push_back(v + i);
    return figures;
}

} // namespace

// The engine's check of many figures at once finds a value that is not
// finite in the first, a middle or the last place, in runs of any length
// (the vector width's remainders among them); the largest, smallest and
// subnormal values are finite.
TEST(FinitenessCheck, FindsANonFiniteValueInAnyPlace)
{
    const double finite[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::denorm_min(), -0.0, 1.5};
    for (const size_t n : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33}) {
        std::vector<double> v(n);
        // The five finite values repeat over the run: for n = 7 the run is the five values
        // followed by max and lowest again.
        for (size_t i = 0; i < n; ++i) v[i] = finite[i % std::size(finite)];
        EXPECT_TRUE(AllFinite(v.data(), n)) << n;
        for (const size_t at : Places(n)) {
            for (const double bad : kNotFinite) {
                // Each bad value goes into a fresh copy, so one place at a time is not finite.
                std::vector<double> w = v;
                w[at] = bad;
                EXPECT_FALSE(AllFinite(w.data(), n)) << bad << " at " << at << " of " << n;
            }
        }
    }
}

// Each kind of record of the series checks every one of its figures.
TEST(FinitenessCheck, RecordsCheckEveryFigure)
{
    CConsumptionMoneyClass money;
    CConsumptionLoanClass loan;
    CDepreciationMoneyClass book;
    CYearBalanceClass year;
    const struct {
        const char* pszKind;
        CResultObjectClass* pRecord;
        std::vector<double*> figures;
    } records[] = {{"amount", &money, Figures(money)},
                   {"loan", &loan, Figures(loan)},
                   {"depreciation", &book, Figures(book)},
                   {"year", &year, Figures(year)}};
    for (const auto& r : records) {
        // Each record is finite as constructed, so a failure below can only come from the one
        // figure just changed.
        EXPECT_TRUE(r.pRecord->IsFinite()) << r.pszKind;
        for (size_t i = 0; i < r.figures.size(); ++i) {
            // Each bad value is written to one figure and that figure is set to 0.0 before the
            // next check, so exactly one figure is not finite per check.
            for (const double bad : kNotFinite) {
                *r.figures[i] = bad;
                EXPECT_FALSE(r.pRecord->IsFinite()) << r.pszKind << " figure " << i << " " << bad;
                *r.figures[i] = 0.0;
            }
        }
    }
}

// A figure that is not finite in the first, a middle or the last item of the
// first, a middle or the last series fails the step that makes the last
// series with 13001 (a figure no step reads, so that only the check sees it).
TEST_F(TavCalcTest, StepTwoFindsANonFiniteFigureInAnySeries)
{
    GiveRequiredSeries(m_calc);
    // Five items make Places give 0, 2 and 4.
    constexpr int kItems = 5;
    CDeleteObArray** series[] = {&m_calc.m_pExpenseArray, &m_calc.m_apOtherIncomeArray[3],
                                 &m_calc.m_pCityPlanBuildTaxArray};
    // Every series starts with all-zero figures, so the first run succeeds and any later failure
    // comes from the one figure changed.
    for (CDeleteObArray** pp : series) FillSeries(*pp, kItems, 0.0);
    ASSERT_TRUE(m_calc.Calc(2));
    for (size_t s = 0; s < std::size(series); ++s) {
        for (const size_t at : Places(kItems)) {
            double& figure = static_cast<CConsumptionMoneyClass*>((*series[s])->GetAt(int(at)))->m_adExtra[9];
            // Item 0 gets NaN, item 2 gets -infinity and item 4 gets +infinity, since 4 % 3 = 1.
            figure = kNotFinite[at % std::size(kNotFinite)];
            EXPECT_FALSE(m_calc.Calc(2)) << "series " << s << " item " << at;
            EXPECT_EQ(m_calc.m_nMessageID, CALC_UNEXPECTED_ERROR);
            figure = 0.0;
            // Once the figure is 0.0 again step 2 succeeds, so a failed run leaves nothing behind
            // that stops the next one.
            EXPECT_TRUE(m_calc.Calc(2)) << "series " << s << " item " << at;
        }
    }
}
