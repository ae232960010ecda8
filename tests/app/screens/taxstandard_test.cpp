// The taxable-standard window: the two burden-level tables, the price-fall
// conditions, the cancel that checks first and the store.
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/taxopt/taxburdenpane.h"
#include "app/taxopt/taxstandardmoneyview.h"
#include "file/filetax.h"
#include "data/datatax.h"
#include "result/calc/yearbalance.h"
#include "screentest.h"
#include "tests/support/tempfile.h"

namespace {

using Pane = CTaxBurdenLevelPane;

// The exact message texts the window shows; the tests compare them with the recorded boxes, so a
// change of wording in the window must be matched here.
constexpr const char* kUpperBelowLower = "負担水準の上限には、下限以上の数値を入力してください。";
constexpr const char* kNoNumber = "数値を入力してください。";
constexpr const char* kNotNegative = "0 以上の数値を入力してください。";
constexpr const char* kPercent = "0 から 100 までの数値を入力してください。";
// IDC_USE is a choice whose index is stored as m_nPriceDropUse: index 0 shows the drop rate, house
// level and adjust-rate edits and makes the store check them, index 1 hides them.
constexpr UINT IDC_USE = 10040;
constexpr UINT IDC_DROP_RATE = 10035;
constexpr UINT IDC_HOUSE_LEVEL = 10037;
constexpr UINT IDC_ADJUST_RATE = 1206;
// The tab indexes are taken from the view, so the tests follow its tab order rather than fixed
// numbers.
constexpr int kHouse = CTaxStandardMoneyView::kHouseTab;
constexpr int kNonHouse = CTaxStandardMoneyView::kNonHouseTab;
constexpr int kPriceFall = CTaxStandardMoneyView::kPriceFallTab;

// Upper bounds and rates of the tables the tests start from (the last rows
// have no upper end).
constexpr double kHouseUpper[] = {0.2, 0.4, 0.6, 0.8, 1.0, 0};
constexpr double kHouseRate[] = {1.25, 1.125, 1.0833, 1.0625, 1.05, 1.0};
// The non-residential table has one row more than the residential one; its last rate, 70, is a
// percentage checked against 0 to 100, unlike the factors above it.
constexpr double kNonHouseUpper[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0};
constexpr double kNonHouseRate[] = {1.25, 1.1667, 1.125, 1.1, 1.0833, 1.0, 70};

// Builds nRows touching rows: each lower bound is the previous row's upper and the first is 0,
// with lower ends inclusive and upper ends exclusive. For example, house row 3 gets lower 0.6,
// upper 0.8 and rate 1.0625. Both arrays must hold at least nRows values.
void SetLevels(CTaxBurdenLevelClass* aLevel, const double* adUpper, const double* adRate, int nRows)
{
    for (int k = 0; k < nRows; ++k) {
        aLevel[k].m_dLower = k == 0 ? 0 : adUpper[k - 1];
        aLevel[k].m_nLowerExclusive = 0;
        aLevel[k].m_dUpper = adUpper[k];
        aLevel[k].m_nUpperInclusive = 0;
        aLevel[k].m_dRate = adRate[k];
    }
}

// Compares every field of all kLevelCount rows of both tables with exact equality, spare rows past
// kHouseRows and kBusinessRows included. The tests use it to show that a refused store left the
// record untouched.
bool SameLevels(const CTaxStandardMoneyClass& a, const CTaxStandardMoneyClass& b)
{
    const auto same = [](const CTaxBurdenLevelClass& x, const CTaxBurdenLevelClass& y) {
        return x.m_dLower == y.m_dLower && x.m_nLowerExclusive == y.m_nLowerExclusive && x.m_dUpper == y.m_dUpper &&
               x.m_nUpperInclusive == y.m_nUpperInclusive && x.m_dRate == y.m_dRate;
    };
    for (int k = 0; k < CTaxStandardMoneyClass::kLevelCount; ++k)
        if (!same(a.m_aHouseLevel[k], b.m_aHouseLevel[k]) || !same(a.m_aBusinessLevel[k], b.m_aBusinessLevel[k]))
            return false;
    return true;
}

// Each test starts from known tables. The record is written before the window opens, because the
// panes read the record when they are made.
class TaxStandardTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        CTaxStandardMoneyClass& record = Record();
        SetLevels(record.m_aHouseLevel, kHouseUpper, kHouseRate, CTaxStandardMoneyClass::kHouseRows);
        SetLevels(record.m_aBusinessLevel, kNonHouseUpper, kNonHouseRate, CTaxStandardMoneyClass::kBusinessRows);
        // The tests start with the price-fall conditions not taken into account, so the price-fall
        // pane opens with them hidden and IDC_USE on index 1.
        record.m_objPriceDrop.m_nPriceDropUse = 1;
        OpenWindow();
    }
    // Called again after every close, because view would otherwise still point at the view of the
    // closed window.
    void OpenWindow()
    {
        Open(20202);
        Pump();
        view = ActiveViewAs<CTaxStandardMoneyView>();
        ASSERT_NE(view, nullptr);
    }
    // Returns a reference into the document, so assigning a saved copy to it puts the record back.
    CTaxStandardMoneyClass& Record() const { return *m_pDoc->GetTaxStandardMoney(); }
    bool IsOpen() const { return ActiveViewAs<CTaxStandardMoneyView>() != nullptr; }
    void ClickTab(int n)
    {
        view->TabCtrl()->TabBar()->setCurrentIndex(n);
        Pump();
    }
    CFormPage* Pane(int nTab) const { return Must(view->Pane(nTab), "pane"); }
    // Pumps after the focus and again after the key, so that the focus moves the window makes on
    // Tab are finished before the test reads the focus.
    void KeyFrom(QWidget* pItem, bool bBack)
    {
        pItem->setFocus(Qt::TabFocusReason);
        Pump();
        QTest::keyClick(pItem, bBack ? Qt::Key_Backtab : Qt::Key_Tab, bBack ? Qt::ShiftModifier : Qt::NoModifier);
        Pump();
    }
    // Closes the window by its close box: nothing is written.
    void CloseBox()
    {
        // Flushing the deferred deletes makes sure the old view is gone before OpenWindow looks
        // for the active view.
        Active()->DestroyWindow();
        Pump();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CTaxStandardMoneyView* view = nullptr;
};

} // namespace

TEST_F(TaxStandardTest, ThreePanesShowTheRecord)
{
    EXPECT_EQ(Caption(), "税率－課税標準額");
    CFormPage* house = Pane(kHouse);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(view->Pane(kNonHouse), nullptr) << "panes are made when first shown";
    // Row 3's lower bound repeats row 2's upper bound, 0.6, and shows 以上 because m_nLowerExclusive
    // is 0.
    EXPECT_EQ(house->GetDlgItemText(Pane::LowerID(0)), "0");
    EXPECT_EQ(house->GetDlgItemText(Pane::UpperID(2)), "0.6");
    EXPECT_EQ(house->GetDlgItemText(Pane::LowerID(3)), "0.6");
    EXPECT_EQ(house->GetDlgItemText(Pane::LowerKindID(3)), "以上");
    EXPECT_EQ(house->GetDlgItemText(Pane::RateID(2)), "1.0833");
    // Control 10029 is the house pane's last edit, the one that Backtab from the tab row reaches;
    // it shows the value 1.
    EXPECT_EQ(house->GetDlgItemText(10029), "1");
    // The last row has no upper-bound edit, which matches the 0 that SetLevels writes as its upper
    // bound.
    EXPECT_EQ(house->GetDlgItem(Pane::UpperID(5)), nullptr) << "the last row is open upward";
    Shot("screen_taxstandard_house");

    ClickTab(kNonHouse);
    CFormPage* nonHouse = Pane(kNonHouse);
    ASSERT_NE(nonHouse, nullptr);
    EXPECT_EQ(nonHouse->GetDlgItemText(Pane::LowerID(6)), "0.7");
    // Control 10034 is the last edit of the non-residential pane; it shows 70, the percentage in
    // the last row.
    EXPECT_EQ(nonHouse->GetDlgItemText(10034), "70");
    EXPECT_TRUE(Must(nonHouse->GetDlgItem(1185), "control")->isVisible());
    Shot("screen_taxstandard_nonhouse");

    ClickTab(kPriceFall);
    CFormPage* fall = Pane(kPriceFall);
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->GetCurSel(IDC_USE), 1);
    EXPECT_FALSE(Must(fall->GetDlgItem(IDC_DROP_RATE), "control")->isVisible());
    Shot("screen_taxstandard_pricefall_off");
    Choose(fall, IDC_USE, 0);
    EXPECT_TRUE(Must(fall->GetDlgItem(IDC_DROP_RATE), "control")->isVisible());
    EXPECT_TRUE(Must(fall->GetDlgItem(IDC_ADJUST_RATE), "control")->isVisible());
    Shot("screen_taxstandard_pricefall_on");
    // Choosing index 1 puts the value back as it was loaded, so the store changes nothing and
    // table 2 is not marked edited.
    Choose(fall, IDC_USE, 1);
    Toolbar(ID_DATA_SAVE);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(m_pDoc->IsTaxEdited(2)) << "nothing changed";
}

// One edit typed and stored: the value written, or the message with the
// focus on the edit it names and the record unchanged. Levels and factors
// take any value from 0, the last non-residential rate a percentage.
struct LevelCase {
    // The tab whose pane holds the edit; the house tab is shown when the window opens, so only the
    // other tabs need a click.
    int nTab;
    UINT nID;
    const char* text;
    const char* pszMessage;  // nullptr: stored
    // The edit that should hold the focus after a refusal. It can be a different edit from the one
    // typed into, because the message names the row whose order is broken. It is 0 when the store
    // succeeds.
    UINT nFocusID;
};

const LevelCase kLevelCases[] = {
    {kHouse, Pane::UpperID(2), "0.5", nullptr, 0},
    {kHouse, Pane::UpperID(2), "0.4", nullptr, 0},  // an empty range takes no level
    {kHouse, Pane::UpperID(2), "0.3", kUpperBelowLower, Pane::UpperID(2)},
    {kHouse, Pane::UpperID(1), "0.7", kUpperBelowLower, Pane::UpperID(2)},  // the next row now starts above its end
    {kHouse, Pane::LowerID(0), "0.3", kUpperBelowLower, Pane::UpperID(0)},
    {kHouse, Pane::LowerID(0), "-0.1", kNotNegative, Pane::LowerID(0)},
    {kHouse, Pane::RateID(0), "-1", kNotNegative, Pane::RateID(0)},
    {kHouse, Pane::RateID(5), "-0.5", kNotNegative, Pane::RateID(5)},
    {kHouse, Pane::RateID(3), "0", nullptr, 0},
    {kHouse, Pane::RateID(3), "abc", kNoNumber, Pane::RateID(3)},
    {kHouse, Pane::RateID(3), "nan", kNoNumber, Pane::RateID(3)},
    {kHouse, Pane::UpperID(4), "1e400", kNoNumber, Pane::UpperID(4)},
    {kHouse, Pane::UpperID(4), "-1", kNotNegative, Pane::UpperID(4)},  // the range goes before the order
    {kNonHouse, Pane::UpperID(5), "0.55", kUpperBelowLower, Pane::UpperID(5)},
    {kNonHouse, Pane::UpperID(5), "1.5", nullptr, 0},  // the last row has no end to pass
    {kNonHouse, Pane::RateID(5), "1,070.5", nullptr, 0},
    {kNonHouse, Pane::RateID(6), "100", nullptr, 0},
    {kNonHouse, Pane::RateID(6), "100.5", kPercent, Pane::RateID(6)},
    {kNonHouse, Pane::RateID(6), "-0.5", kPercent, Pane::RateID(6)},
};

TEST_F(TaxStandardTest, BurdenLevelCases)
{
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(std::to_string(c.nID) + " " + c.text);
        const CTaxStandardMoneyClass before = Record();
        // Clearing the flag first lets IsTaxEdited(2) show the effect of this store alone.
        m_pDoc->SetTaxEdited(2, FALSE);
        if (c.nTab != kHouse) ClickTab(c.nTab);
        CFormPage* pane = Pane(c.nTab);
        ASSERT_NE(pane, nullptr);
        m_boxes.m_texts.clear();
        Type(pane, c.nID, c.text);
        Toolbar(ID_DATA_SAVE);
        const CTaxBurdenLevelClass* aLevel = c.nTab == kHouse ? Record().m_aHouseLevel : Record().m_aBusinessLevel;
        // All edits of a row lie in one block of kRowStep IDs that starts at kFirstID, so integer
        // division gives the row for a lower, upper or rate ID alike.
        const int nRow = int(c.nID - Pane::kFirstID) / int(Pane::kRowStep);
        const double dTyped = CommaStrToDouble(c.text);
        if (!c.pszMessage) {
            EXPECT_FALSE(IsOpen());
            EXPECT_TRUE(m_boxes.m_texts.empty());
            EXPECT_TRUE(m_pDoc->IsTaxEdited(2));
            // A stored upper bound also becomes the next row's lower bound. Row nRow + 1 always
            // exists here, because only rows that are not last have an upper edit.
            if (c.nID == Pane::UpperID(nRow)) {
                EXPECT_EQ(aLevel[nRow].m_dUpper, dTyped);
                EXPECT_EQ(aLevel[nRow + 1].m_dLower, dTyped);
            } else {
                EXPECT_EQ(aLevel[nRow].m_dRate, dTyped);
            }
            // Putting the record back lets every case start from the same tables.
            Record() = before;
        } else {
            ASSERT_TRUE(IsOpen());
            ASSERT_EQ(m_boxes.m_texts.size(), 1u);
            EXPECT_EQ(m_boxes.m_texts[0], c.pszMessage);
            EXPECT_EQ(FocusedId(), c.nFocusID);
            EXPECT_FALSE(m_pDoc->IsTaxEdited(2));
            EXPECT_TRUE(SameLevels(Record(), before));
            // A refused window is closed without a store and opened again at the end of the loop.
            CloseBox();
        }
        OpenWindow();
    }
}

// The upper kind decides the next row's lower kind: on screen at once, in
// the record after the store.
TEST_F(TaxStandardTest, UpperKindAndBoundCarryToTheNextRow)
{
    CFormPage* house = Pane(kHouse);
    Choose(house, Pane::UpperKindID(2), 1);
    EXPECT_EQ(house->GetDlgItemText(Pane::LowerKindID(3)), "超");
    Type(house, Pane::UpperID(2), "0.55");
    EXPECT_EQ(house->GetDlgItemText(Pane::LowerID(3)), "0.55");
    // After checking that an empty edit shows 0, the test types 0.8, because 0 would fall below
    // the new lower bound of 0.55 and the store would be refused.
    Type(house, Pane::UpperID(3), "");
    EXPECT_EQ(house->GetDlgItemText(Pane::UpperID(3)), "0") << "an empty edit becomes 0";
    Type(house, Pane::UpperID(3), "0.8");
    Toolbar(ID_DATA_SAVE);
    const CTaxBurdenLevelClass& row3 = Record().m_aHouseLevel[3];
    EXPECT_EQ(Record().m_aHouseLevel[2].m_nUpperInclusive, 1);
    EXPECT_EQ(row3.m_nLowerExclusive, 1);
    EXPECT_EQ(row3.m_dLower, 0.55);
    // Row 4 keeps its inclusive lower end; only the row just after the changed upper bound follows
    // it.
    EXPECT_EQ(Record().m_aHouseLevel[4].m_nLowerExclusive, 0);
}

// Cancel checks the pane shown first: a refused pane keeps the window and
// its edits; a valid one is dropped and the window closes.
TEST_F(TaxStandardTest, CancelChecksFirst)
{
    // "x" is no number and "0.1" is below row 3's lower bound of 0.6. Both refuse the cancel and
    // stay in the edit as typed.
    for (const char* text : {"x", "0.1"}) {
        SCOPED_TRACE(text);
        m_boxes.m_texts.clear();
        Type(Pane(kHouse), Pane::UpperID(3), text);
        Toolbar(ID_DATA_CANCEL);
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(m_boxes.m_texts.size(), 1u);
        EXPECT_EQ(FocusedId(), Pane::UpperID(3));
        EXPECT_EQ(Pane(kHouse)->GetDlgItemText(Pane::UpperID(3)), text);
    }
    Type(Pane(kHouse), Pane::UpperID(3), "0.9");
    m_boxes.m_texts.clear();
    Toolbar(ID_DATA_CANCEL);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
    // The cancel leaves row 3's upper bound at kHouseUpper[3], the 0.8 that SetUp wrote, and the
    // flag stays clear.
    EXPECT_EQ(Record().m_aHouseLevel[3].m_dUpper, 0.8);
    EXPECT_FALSE(m_pDoc->IsTaxEdited(2));
}

// A refused pane keeps its tab; the store writes what the panes checked and
// nothing else of the tax-rate table, spare rows included.
TEST_F(TaxStandardTest, StoreWritesOnlyTheCheckedPanes)
{
    const CTaxStandardMoneyClass before = Record();
    // The tax-rate file is written before any edit, so that its bytes can be compared after the
    // record is put back.
    const std::string path = TempPath("_standard.tax");
    CFileTaxClass file;
    ASSERT_TRUE(file.WriteTax(path.c_str(), &m_pDoc->m_objTaxClass));
    const std::string bytesBefore = ReadBytes(path);

    ClickTab(kNonHouse);
    Type(Pane(kNonHouse), Pane::RateID(3), "x");
    m_boxes.m_texts.clear();
    // Leaving a pane that holds a non-number is refused with one message, and the non-residential
    // tab stays selected.
    ClickTab(kPriceFall);
    EXPECT_EQ(view->TabCtrl()->GetCurSel(), kNonHouse);
    EXPECT_EQ(m_boxes.m_texts.size(), 1u);
    Type(Pane(kNonHouse), Pane::RateID(3), "1.2");
    ClickTab(kPriceFall);
    CFormPage* fall = Pane(kPriceFall);
    Choose(fall, IDC_USE, 0);
    Type(fall, IDC_DROP_RATE, "0.05");
    // Index 1 of choice 10036 is stored as m_nPriceDropExclusive = 1.
    Choose(fall, 10036, 1);
    Type(fall, IDC_ADJUST_RATE, "1.02");
    // Row 8 lies past kHouseRows, so no pane shows it. The store keeps the 9 written behind the
    // window's back, which shows that it writes only the rows the panes hold.
    Record().m_aHouseLevel[8].m_dRate = 9;  // a spare row changed meanwhile
    Toolbar(ID_DATA_SAVE);
    ASSERT_FALSE(IsOpen());

    const CTaxStandardMoneyClass& after = Record();
    EXPECT_EQ(after.m_aBusinessLevel[3].m_dRate, 1.2);
    EXPECT_EQ(after.m_objPriceDrop.m_nPriceDropUse, 0);
    EXPECT_EQ(after.m_objPriceDrop.m_dPriceDropRate, 0.05);
    EXPECT_EQ(after.m_objPriceDrop.m_nPriceDropExclusive, 1);
    EXPECT_EQ(after.m_objPriceDrop.m_dAdjustRate, 1.02);
    EXPECT_EQ(after.m_aHouseLevel[8].m_dRate, 9.0);
    for (int k = 0; k < CTaxStandardMoneyClass::kHouseRows; ++k)
        EXPECT_EQ(after.m_aHouseLevel[k].m_dRate, before.m_aHouseLevel[k].m_dRate) << k;
    // Of all the tax windows, only window 2's flag is set by this store.
    for (int n = 0; n < CTavrinProjectDoc::kTaxWindows; ++n)
        EXPECT_EQ(m_pDoc->IsTaxEdited(n), n == 2) << n;

    // With this record put back, the tax-rate file is the same as before.
    Record() = before;
    // Identical bytes show that the store touched nothing else in m_objTaxClass.
    ASSERT_TRUE(file.WriteTax(path.c_str(), &m_pDoc->m_objTaxClass));
    EXPECT_EQ(ReadBytes(path), bytesBefore);
    std::filesystem::remove(path);
}

// Conditions not taken into account are hidden, never refused and stored
// as they stand; a text that is no finite number is stored as 0.
TEST_F(TaxStandardTest, HiddenConditionsAreStoredUnchecked)
{
    ClickTab(kPriceFall);
    CFormPage* fall = Pane(kPriceFall);
    Choose(fall, IDC_USE, 0);
    // "nan" is typed while the conditions are shown and is left as is after they are hidden. The
    // store writes it as 0 and shows no message.
    Type(fall, IDC_DROP_RATE, "nan");
    Type(fall, IDC_HOUSE_LEVEL, "0.9");
    Choose(fall, IDC_USE, 1);
    EXPECT_FALSE(Must(fall->GetDlgItem(IDC_HOUSE_LEVEL), "control")->isVisible());
    Toolbar(ID_DATA_SAVE);
    ASSERT_FALSE(IsOpen());
    EXPECT_TRUE(m_boxes.m_texts.empty());
    const CTaxPriceDropClass& drop = Record().m_objPriceDrop;
    EXPECT_EQ(drop.m_nPriceDropUse, 1);
    EXPECT_EQ(drop.m_dPriceDropRate, 0.0);
    EXPECT_EQ(drop.m_dHouseLevel, 0.9);
}

// Conditions taken into account are refused out of their ranges: a fall is
// a part of last year's value, levels and the factor go from 0 up.
TEST_F(TaxStandardTest, ConsideredConditionsInTheirRanges)
{
    // The drop rate accepts both ends of 0 to 1. The house level has no upper limit, so 150 is
    // accepted.
    const struct {
        UINT nID;
        const char* text;
        const char* pszMessage;  // nullptr: stored
    } cases[] = {
        {IDC_DROP_RATE, "1", nullptr},
        {IDC_DROP_RATE, "0", nullptr},
        {IDC_DROP_RATE, "1.5", "0 から 1 までの数値を入力してください。"},
        {IDC_DROP_RATE, "-0.05", "0 から 1 までの数値を入力してください。"},
        {IDC_HOUSE_LEVEL, "150", nullptr},
        {IDC_HOUSE_LEVEL, "-0.1", kNotNegative},
        {IDC_ADJUST_RATE, "-1", kNotNegative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nID) + " " + c.text);
        const CTaxPriceDropClass before = Record().m_objPriceDrop;
        ClickTab(kPriceFall);
        CFormPage* fall = Pane(kPriceFall);
        Choose(fall, IDC_USE, 0);
        m_boxes.m_texts.clear();
        Type(fall, c.nID, c.text);
        Toolbar(ID_DATA_SAVE);
        if (!c.pszMessage) {
            EXPECT_FALSE(IsOpen());
            EXPECT_TRUE(m_boxes.m_texts.empty());
            const CTaxPriceDropClass& drop = Record().m_objPriceDrop;
            // Only the drop-rate and house-level cases are stored, so these two fields cover every
            // case that succeeds.
            const double dStored = c.nID == IDC_DROP_RATE ? drop.m_dPriceDropRate : drop.m_dHouseLevel;
            EXPECT_EQ(dStored, CommaStrToDouble(c.text));
            Record().m_objPriceDrop = before;
        } else {
            ASSERT_TRUE(IsOpen());
            EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{c.pszMessage});
            EXPECT_EQ(FocusedId(), c.nID);
            // Choosing index 0 would have stored m_nPriceDropUse as 0, so a value of 1 shows that
            // the refused store wrote nothing.
            EXPECT_EQ(Record().m_objPriceDrop.m_nPriceDropUse, 1) << "nothing stored";
            CloseBox();
        }
        OpenWindow();
    }
}

// The levels and rates are counts: a number typed with an exponent or a
// sign stays as typed once left, and the next row's lower bound shows the
// upper bound as it now stands; the store takes the number.
TEST_F(TaxStandardTest, NumbersInAnotherFormAreStoredAsTheirNumber)
{
    // The last text typed into each edit decides what is stored: "1e" and "1e3" are typed over by
    // "1.05e0" and "7e1", "5e0" by "5e-2", and "-1e-1" by "0e0". This keeps every value in its
    // range for the store at the end. The second case reads row 2's lower bound, which repeats row
    // 1's upper bound exactly as typed.
    const struct {
        int nTab;
        UINT nID;
        const char* pszTyped;
        UINT nShownID;
        const char* pszShown;
    } cases[] = {
        {kHouse, Pane::UpperID(1), "5e-1", Pane::UpperID(1), "5e-1"},
        {kHouse, Pane::UpperID(1), "5e-1", Pane::LowerID(2), "5e-1"},
        {kHouse, Pane::RateID(2), "+1.5", Pane::RateID(2), "+1.5"},
        {kHouse, Pane::RateID(3), ".5e1", Pane::RateID(3), ".5e1"},
        {kHouse, Pane::LowerID(0), "-1e-1", Pane::LowerID(0), "-1e-1"},
        {kHouse, Pane::LowerID(0), "0e0", Pane::LowerID(0), "0e0"},
        {kHouse, Pane::RateID(4), "1e", Pane::RateID(4), "1e"},
        {kHouse, Pane::RateID(4), "1.05e0", Pane::RateID(4), "1.05e0"},
        {kNonHouse, Pane::RateID(6), "1e3", Pane::RateID(6), "1e3"},
        {kNonHouse, Pane::RateID(6), "7e1", Pane::RateID(6), "7e1"},
        {kPriceFall, IDC_DROP_RATE, "5e0", IDC_DROP_RATE, "5e0"},
        {kPriceFall, IDC_DROP_RATE, "5e-2", IDC_DROP_RATE, "5e-2"},
        {kPriceFall, IDC_ADJUST_RATE, "+1", IDC_ADJUST_RATE, "+1"},
        {kPriceFall, IDC_HOUSE_LEVEL, "1e5", IDC_HOUSE_LEVEL, "1e5"},
    };
    for (const auto& c : cases) {
        ClickTab(c.nTab);
        ASSERT_EQ(view->TabCtrl()->GetCurSel(), c.nTab);
        CFormPage* pane = Pane(c.nTab);
        // The conditions must be shown before their edits can be typed into.
        if (c.nTab == kPriceFall) Choose(pane, IDC_USE, 0);
        Type(pane, c.nID, c.pszTyped);
        EXPECT_EQ(pane->GetDlgItemText(c.nShownID), c.pszShown) << c.nID << " " << c.pszTyped;
    }
    m_boxes.m_texts.clear();
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
    // The numbers 5e-1, 7e1 and 1e5 are stored as 0.5, 70 and 100000.
    EXPECT_EQ(Record().m_aHouseLevel[2].m_dLower, 0.5);
    EXPECT_EQ(Record().m_aBusinessLevel[6].m_dRate, 70);
    EXPECT_EQ(Record().m_objPriceDrop.m_dHouseLevel, 100000);
}

// Tab from the tab row enters the shown pane; Tab past its end goes back.
TEST_F(TaxStandardTest, TabBetweenTheTabRowAndThePanes)
{
    QTabBar* row = view->TabCtrl()->TabBar();
    // Tab from the tab row enters the first edit and Backtab enters the last, which is 10029 on
    // the house pane and 10034 on the non-residential pane.
    KeyFrom(row, false);
    EXPECT_EQ(FocusedId(), Pane::LowerID(0));
    KeyFrom(row, true);
    EXPECT_EQ(FocusedId(), 10029u);
    KeyFrom(Pane(kHouse)->GetDlgItem(10029), false);
    EXPECT_EQ(QApplication::focusWidget(), row);
    ClickTab(kNonHouse);
    KeyFrom(row, true);
    EXPECT_EQ(FocusedId(), 10034u);
    KeyFrom(Pane(kNonHouse)->GetDlgItem(Pane::LowerID(0)), true);
    EXPECT_EQ(QApplication::focusWidget(), row);

    ClickTab(kPriceFall);
    CFormPage* fall = Pane(kPriceFall);
    KeyFrom(row, true);
    // While the conditions are hidden, IDC_USE is both the first and the last stop of the pane, so
    // Backtab reaches it and Tab from it leaves the pane.
    EXPECT_EQ(FocusedId(), IDC_USE) << "conditions hidden";
    KeyFrom(fall->GetDlgItem(IDC_USE), false);
    EXPECT_EQ(QApplication::focusWidget(), row);
    Choose(fall, IDC_USE, 0);
    // Once the conditions are shown, Tab goes on from IDC_USE to the drop rate, and
    // IDC_ADJUST_RATE becomes the pane's last stop.
    KeyFrom(fall->GetDlgItem(IDC_USE), false);
    EXPECT_EQ(FocusedId(), IDC_DROP_RATE);
    KeyFrom(row, true);
    EXPECT_EQ(FocusedId(), IDC_ADJUST_RATE);
    KeyFrom(fall->GetDlgItem(IDC_ADJUST_RATE), false);
    EXPECT_EQ(QApplication::focusWidget(), row);
}

// With the first land standard at 55 % of the value, year 1's burden level
// is 0.55: residential row 2 and non-residential row 4 set its factor, both
// 1.0833. Raised to 1.2, year 1's land taxes grow by 1.2 / 1.0833.
TEST_F(TaxStandardTest, FactorsReachTheLandTaxes)
{
    // The cancel closes the window that SetUp opened; the record keeps the tables SetUp wrote,
    // which the calculation then uses.
    Toolbar(ID_DATA_CANCEL);
    CDataTaxClass* tax = m_pDoc->GetDataTax();
    tax->m_objMunicipal.nLandTaxBase = 1;
    tax->m_objCityPlan.nLandTaxBase = 1;
    // A base ratio of 55 gives year 1 a burden level of 0.55. This falls in residential row 2 (0.4
    // to 0.6) and non-residential row 4 (0.5 to 0.6), both at 1.0833.
    tax->m_aAppraised[0].dAssetBaseRatio = 55;
    tax->m_aAppraised[0].dCityBaseRatio = 55;
    Calculate();
    const CYearBalanceClass before = *m_pDoc->m_objCalc.GetYearRecord(1);
    ASSERT_GT(before.m_dLandFixedAssetTax, 0);
    ASSERT_GT(before.m_dLandCityPlanTax, 0);

    OpenWindow();
    Type(Pane(kHouse), Pane::RateID(2), "1.2");
    ClickTab(kNonHouse);
    Type(Pane(kNonHouse), Pane::RateID(4), "1.2");
    Toolbar(ID_DATA_SAVE);
    ASSERT_FALSE(IsOpen());
    Calculate();
    const CYearBalanceClass& after = *m_pDoc->m_objCalc.GetYearRecord(1);
    // Both land taxes are expected to scale with the factor, as 1.2 / 1.0833 of their former value
    // within 1e-6.
    EXPECT_NEAR(after.m_dLandFixedAssetTax, before.m_dLandFixedAssetTax * 1.2 / 1.0833, 1e-6);
    EXPECT_NEAR(after.m_dLandCityPlanTax, before.m_dLandCityPlanTax * 1.2 / 1.0833, 1e-6);
}
