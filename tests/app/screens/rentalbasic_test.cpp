/*
 * Drives the rental-basics data window (opened as window 20007) through its tabbed pages, category
 * box and toolbar store, then checks the document and the calculation. The fixture seeds contract
 * years and one rate into the document before opening the window, so the view loads them. Pages
 * are built the first time their tab is shown, so each test shows a tab before touching its page.
 * Message boxes land in m_boxes.m_texts, which a test clears just before the step whose messages
 * it counts.
 */
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/common/formpages.h"
#include "app/data/datarentalbasicview.h"
#include "data/datarentaltype.h"
#include "result/calc/yearbalance.h"
#include "screentest.h"

namespace {

class RentalBasicTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Category i gets 2 + i contract years, so category 0 shows "2" and category 1 shows "3"
        // in control 10031.
        for (int i = 0; i < 8; ++i) m_pDoc->GetDataRentalBasic(i)->nContractYears = 2 + i;
        // Category 1's first live-rate step is 80, which page 0 control 10003 must show once
        // category 1 is chosen.
        m_pDoc->GetDataRentalBasic(1)->m_aRate[CDataRentalBasicClass::kRateLive].m_aDataRate[0].dRate = 80;
        // Opened only after seeding, so the view reads the seeded values.
        OpenWindow();
    }
    void OpenWindow()
    {
        Open(20007);
        view = ActiveViewAs<CDataRentalBasicView>();
        ASSERT_NE(view, nullptr);
        Pump();
    }
    // Goes through Must, so a page not yet made fails here; checks that expect no page call
    // view->Page directly.
    CFormWidget* Page(int n) const { return Must(view->Page(n), "page"); }
    void ClickTab(int n)
    {
        // Selecting through the tab bar takes the same path as a click, so the view's check of the
        // page being left can refuse the change and keep the old index.
        view->TabCtrl()->TabBar()->setCurrentIndex(n);
        Pump();
    }
    // The first rental line in use.
    CDataRentalTermClass* TermInUse() const
    {
        // Returns the first of the kTermCount terms with a category of 0 or more and a nonzero
        // rent, or nullptr if none qualifies; a negative category marks a line not in use.
        const CDataRentalTypeClass& type = *m_pDoc->GetDataRentalType();
        for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i) {
            CDataRentalTermClass* term = type.GetTerm(i);
            if (term && term->m_nCategory >= 0 && term->m_dRent != 0) return term;
        }
        return nullptr;
    }

    CDataRentalBasicView* view = nullptr;
};

} // namespace

TEST_F(RentalBasicTest, OpensOnTheFirstCategory)
{
    EXPECT_EQ(Caption(), m_pDoc->GetTitle() + "－賃貸条件  基礎事項");
    EXPECT_EQ(view->GetDlgItemText(10030), m_pDoc->GetDataRentalBasic(0)->m_strName);
    EXPECT_EQ(view->GetDlgItemText(10031), "2");
    ASSERT_NE(Page(0), nullptr);
    EXPECT_EQ(view->Page(1), nullptr) << "pages are made when first shown";
    const char* const names[] = {"screen_rentalbasic_occupancy", "screen_rentalbasic_turnover", "screen_rentalbasic_rent",
                                 "screen_rentalbasic_deposit", "screen_rentalbasic_tax"};
    // Shows each of the five tabs in turn, which makes its page.
    for (int n = 0; n < 5; ++n) {
        ClickTab(n);
        ASSERT_NE(Page(n), nullptr) << n;
        Shot(names[n]);
    }
    ClickTab(3);
    EXPECT_TRUE(Must(Page(3)->GetDlgItem(10036), "control")->isVisible());
    // Choice 2 of control 10038 is the lump sum, and choosing it hides control 10036.
    Choose(Page(3), 10038, 2);
    EXPECT_FALSE(Must(Page(3)->GetDlgItem(10036), "control")->isVisible()) << "a lump sum has no grace period";
    Shot("screen_rentalbasic_deposit_lumpsum");
}

// A step that ends before it starts is refused with the window's message;
// an unused step (no last year) is not checked.
TEST_F(RentalBasicTest, StepEndingBeforeItStarts)
{
    ClickTab(2);
    // Step 1 ends in year 9, so the next step's start in 1052 becomes 10; its end, typed as 5,
    // falls before that start.
    Type(Page(2), 10001, "9");
    Type(Page(2), 10006, "5");
    EXPECT_EQ(Page(2)->GetDlgItemText(1052), "10");
    // Cleared so only the message of the coming tab change is counted.
    m_boxes.m_texts.clear();
    ClickTab(3);
    EXPECT_EQ(view->TabCtrl()->GetCurSel(), 2) << "the tab change was refused";
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    EXPECT_EQ(m_boxes.m_texts[0], "終了年が開始年より前になっています。");
    // The refused page puts focus back on the end year that failed.
    EXPECT_EQ(Page(2)->focusWidget(), Page(2)->GetDlgItem(10006));
    // With the end years 10006, 10011 and 10016 set to 0, every later step is unused and skipped,
    // so the same tab change now goes through.
    Type(Page(2), 10006, "0");
    Type(Page(2), 10011, "0");
    Type(Page(2), 10016, "0");
    ClickTab(3);
    EXPECT_EQ(view->TabCtrl()->GetCurSel(), 3);
}

// A category change re-targets every page; the page shown or a contract
// period that is no number refuses it and the box shows the category kept.
TEST_F(RentalBasicTest, CategoryChange)
{
    ClickTab(0);
    // Category 1 shows its seeded contract years (3) and its page 0 rate (80).
    Choose(view, 10030, 1);
    EXPECT_EQ(view->m_nCategory, 1);
    EXPECT_EQ(view->GetDlgItemText(10031), "3");
    EXPECT_EQ(Page(0)->GetDlgItemText(10003), "80");

    // Two places can hold a non-number when the category changes: a field of page 0 and the view's
    // contract-period field.
    const struct {
        CFormWidget* pForm;
        UINT nID;
    } refusals[] = {{Page(0), 10001}, {view, 10031}};
    for (const auto& r : refusals) {
        m_boxes.m_texts.clear();
        Type(r.pForm, r.nID, "12a");
        // The change to category 4 is refused; the box, the view's category and page 0 must all
        // still show category 1, with exactly one message.
        Choose(view, 10030, 4);
        EXPECT_EQ(view->m_nCategory, 1) << r.nID;
        EXPECT_EQ(view->GetCurSel(10030), 1) << r.nID;
        EXPECT_EQ(view->GetDlgItemText(10030), m_pDoc->GetDataRentalBasic(1)->m_strName) << r.nID;
        EXPECT_EQ(Page(0)->GetDlgItemText(10003), "80") << r.nID << " the pages keep the category shown";
        EXPECT_EQ(m_boxes.m_texts.size(), 1u) << r.nID;
        // A valid value is typed back so the next case and the final change can pass; for 10031
        // the 5 lands in category 1's working copy, checked below.
        Type(r.pForm, r.nID, "5");
    }
    Choose(view, 10030, 4);
    EXPECT_EQ(view->m_nCategory, 4);
    // m_aRentalBasic is the view's working copy; the document is only written on store.
    EXPECT_EQ(view->m_aRentalBasic[1].nContractYears, 5);
}

// Store: derived schedules of deposits and guarantee money, names in the
// rental-type and option records, the sheet marked.
TEST_F(RentalBasicTest, StoreDerivesTheDepositSchedules)
{
    ClickTab(2);
    // Step 1 of page 2 (schedule 2) ends in year 10 with rate 3, read back from m_aRate[2] after
    // store.
    Type(Page(2), 10001, "10");
    Type(Page(2), 10003, "3");
    ClickTab(3);
    // With 10033 at choice 0 and 10035 at choice 1, the store copies schedule 2 into schedule 3
    // step by step and leaves schedule 4 all zero; 1019's 20 becomes the deposit rate of advance
    // type 0.
    Choose(Page(3), 10033, 0);
    Choose(Page(3), 10035, 1);
    Type(Page(3), 1019, "20");
    // Renaming category 0 and then clearing the name stores a full-width space in the basic record
    // and in the name lists of the rental type and both option records.
    Type(view, 10030, "倉庫");
    Type(view, 10030, "");
    EXPECT_EQ(view->GetDlgItemText(10030), "　") << "a cleared name is a full-width space";
    Choose(view, 10030, 1);
    Type(view, 10030, "事務所");
    m_pDoc->GetOptionConsumptionIncome()->m_nInterestTax = 1;  // changed elsewhere meanwhile
    // Store closes the window; the m_nInterestTax change made in the document while it was open
    // survives, and sheet 7 is marked edited.
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(ActiveViewAs<CDataRentalBasicView>(), nullptr) << "the window closed";
    const CDataRentalBasicClass& basic = *m_pDoc->GetDataRentalBasic(0);
    EXPECT_EQ(basic.m_aRate[2].m_aDataRate[0].nEndYear, 10);
    EXPECT_EQ(basic.m_aRate[2].m_aDataRate[0].dRate, 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(basic.m_aRate[3].m_aDataRate[i].dRate, basic.m_aRate[2].m_aDataRate[i].dRate) << i;
        EXPECT_EQ(basic.m_aRate[3].m_aDataRate[i].nEndYear, basic.m_aRate[2].m_aDataRate[i].nEndYear) << i;
        EXPECT_EQ(basic.m_aRate[4].m_aDataRate[i].dRate, 0) << i;
        EXPECT_EQ(basic.m_aRate[4].m_aDataRate[i].nEndYear, 0) << i;
    }
    EXPECT_EQ(m_pDoc->GetOptionAdvance()->m_aRate[0].dDepositRate, 20);
    EXPECT_EQ(basic.m_strName, "　");
    EXPECT_EQ(m_pDoc->GetDataRentalType()->m_astrName[0], "　");
    EXPECT_EQ(m_pDoc->GetOptionAdvance()->m_astrTypeName[0], "　");
    EXPECT_EQ(m_pDoc->GetOptionConsumptionIncome()->m_astrTypeName[0], "　");
    EXPECT_EQ(m_pDoc->GetDataRentalType()->m_astrName[1], "事務所");
    EXPECT_EQ(m_pDoc->GetOptionAdvance()->m_astrTypeName[1], "事務所");
    EXPECT_EQ(m_pDoc->GetOptionConsumptionIncome()->m_nInterestTax, 1);
    EXPECT_TRUE(m_pDoc->IsDataEdited(7));
}

// A lump-sum repayment keeps the hidden grace and repayment values as typed.
TEST_F(RentalBasicTest, LumpSumKeepsTheHiddenValues)
{
    ClickTab(3);
    // With 30 typed into 10036, 10000 shows 3; after store these appear as m_aRepay[0].nEndYear 30
    // and m_aRepay[1].nStartYear 3.
    Type(Page(3), 10036, "30");
    EXPECT_EQ(Page(3)->GetDlgItemText(10000), "3");
    Type(Page(3), 10037, "150");
    // Choice 2 hides the grace and repayment fields, yet store keeps their values and does not
    // check 150 against a range.
    Choose(Page(3), 10038, 2);
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(ActiveViewAs<CDataRentalBasicView>(), nullptr) << "the hidden rate is not checked";
    const CDataLoanClass& loan = m_pDoc->GetDataRentalBasic(0)->m_objSecurityLoan;
    EXPECT_EQ(loan.nRepayMethod, 2);
    EXPECT_EQ(loan.m_aRepay[0].nEndYear, 30);
    EXPECT_EQ(loan.m_aRepay[0].dRate, 150);
    EXPECT_EQ(loan.m_aRepay[1].nStartYear, 3);
}

// The calculation stops at a category in use without a contract period and
// shows it in this window.
TEST_F(RentalBasicTest, CalculationOpensTheCategoryWithoutContract)
{
    // Stores first so the window is closed and the document holds the seeded values before the
    // term is changed.
    Toolbar(ID_DATA_SAVE);
    CDataRentalTermClass* term = TermInUse();
    ASSERT_NE(term, nullptr);
    const int nCategory = 5;
    // The term in use is pointed at category 5, whose contract period is then cleared to 0, so the
    // calculation must stop on it.
    term->m_nCategory = nCategory;
    m_pDoc->GetDataRentalBasic(nCategory)->nContractYears = 0;
    m_boxes.m_texts.clear();
    // OnCalcStart reports one message naming the missing contract period and reopens this window
    // on category 5 with focus on 10031.
    m_pDoc->OnCalcStart();
    Pump();
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    EXPECT_NE(m_boxes.m_texts[0].Find("の契約期間が、設定されていません。"), -1);
    view = ActiveViewAs<CDataRentalBasicView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nCategory, nCategory);
    EXPECT_EQ(view->GetDlgItemText(10031), "0");
    EXPECT_EQ(FocusedId(), 10031u);
}

// A lower occupancy entered here lowers the rent of the calculation.
TEST_F(RentalBasicTest, OccupancyReachesTheCalculation)
{
    Toolbar(ID_DATA_SAVE);
    Calculate();
    // Rental income of year 2, first row and column, read from the calculation record.
    auto rent = [this] { return m_pDoc->m_objCalc.GetYearRecord(2)->m_aadRentalIncome[0][0]; };
    const double dBefore = rent();
    ASSERT_GT(dBefore, 0);
    const int nCategory = TermInUse()->m_nCategory;
    OpenWindow();
    // Selecting the term's category makes the page edits reach the category the rent is calculated
    // from.
    Choose(view, 10030, nCategory);
    ClickTab(0);
    // Step 1 of the occupancy page, from year 1 to 99 at 50, covers year 2, so that year's rent
    // must drop.
    Type(Page(0), 10000, "1");
    Type(Page(0), 10001, "99");
    Type(Page(0), 10003, "50");
    Toolbar(ID_DATA_SAVE);
    Calculate();
    EXPECT_LT(rent(), dBefore);
}
