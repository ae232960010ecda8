/*
 * Tests the yearly-expense window (screen 20006) by driving its tabbed item pages the way a user
 * would and then checking what reaches the document. The fixture seeds cost items 0 and 6, then
 * opens the window from that record. Each test picks methods with Choose, fills fields with Type,
 * presses buttons with Click and switches tabs, then saves or cancels through the toolbar. It then
 * checks the cost record, the tax flags, the business-rate names, the edited marks and the
 * calculation. A page exists only once its tab has been shown.
 */
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/data/datacostview.h"
#include "option/optionbusiness.h"
#include "option/optionconsumption.h"
#include "result/calc/yearbalance.h"
#include "screentest.h"

namespace {

class CostTest : public ScreenTest {
protected:
    // Reopen comes last so the window reads these seeded values; the empty name of item 0 makes it
    // show its default label.
    void SetUp() override
    {
        ScreenTest::SetUp();
        CDataCostClass& cost = *m_pDoc->GetDataCost();
        cost.m_aCostItem[0].m_strOtherName = "";
        cost.m_aCostItem[0].nInputMethod = 0;
        // 120 is what method 0 shows in InputMethods; 5 is what methods 1 to 3 show there.
        cost.m_aCostItem[0].adAmount[0] = 120;
        cost.m_aCostItem[0].adAmount[1] = 5;
        cost.m_aCostItem[6].m_strOtherName = "広告費";
        Reopen();
    }
    void Reopen()
    {
        Open(20006);
        view = ActiveViewAs<CDataCostView>();
        ASSERT_NE(view, nullptr);
        Pump();
    }
    // Switches as a tab click would, then pumps events so the page gets built. If the switch did
    // not take, the failure message names the focused control and the last message box shown, if
    // any.
    CDataCostItemPage* ShowTab(int n)
    {
        view->TabCtrl()->TabBar()->setCurrentIndex(n);
        Pump();
        EXPECT_EQ(view->TabCtrl()->GetCurSel(), n) << FocusedId() << " " << (m_boxes.m_shown.empty() ? "" : m_boxes.m_shown.back());
        // May be null for a tab whose page was never made.
        return view->Page(n);
    }
    CString TabText(int n) const { return view->TabCtrl()->GetItemText(n); }
    // Must fails the test when the control is absent. isVisibleTo judges visibility relative to
    // the page, so the answer holds even while the page is off screen.
    bool Visible(CFormWidget* pForm, UINT nID) const { return Must(pForm->GetDlgItem(nID), "control")->isVisibleTo(pForm); }

    CDataCostView* view = nullptr;
};

} // namespace

TEST_F(CostTest, OpensWithTheItemsOnTheirTabs)
{
    EXPECT_EQ(Caption(), m_pDoc->GetTitle() + "－各年の経費");
    EXPECT_EQ(TabText(0), "管理費");
    EXPECT_EQ(TabText(6), "広告費");
    ASSERT_NE(view->Page(0), nullptr);
    // Tab 1 has not been shown yet, so its page does not exist.
    EXPECT_EQ(view->Page(1), nullptr);
    EXPECT_EQ(view->Page(0)->GetDlgItemText(10037), "管理費");
    Shot("screen_cost_managefee");
    ShowTab(1);
    Shot("screen_cost_landrent");
    ShowTab(5);
    Shot("screen_cost_other");
}

// The input method sets the amount's label, unit and slot; the management
// fee's ratio methods hide the years and the schedule.
TEST_F(CostTest, InputMethods)
{
    CDataCostItemPage* page = view->Page(0);
    const struct {
        int nMethod;
        const char* pszLabel;
        const char* pszUnit;
        const char* pszAmount;
        bool bYears;
    } cases[] = {
        {2, "賃料収入比率:", "％", "5", false},
        {0, "総額(月額):", "千円", "120", true},
        {3, "共益費収入比率:", "％", "5", false},
        {1, "坪当り(月額):", "千円", "5", true},
    };
    // Combo 1432 picks the method. The label 20055, the unit 20051 and the amount 10030 follow it,
    // while 10033 and 20041 show only for methods 0 and 1.
    for (const auto& c : cases) {
        Choose(page, 1432, c.nMethod);
        EXPECT_EQ(page->GetDlgItemText(20055), c.pszLabel) << c.nMethod;
        EXPECT_EQ(page->GetDlgItemText(20051), c.pszUnit) << c.nMethod;
        EXPECT_EQ(page->GetDlgItemText(10030), c.pszAmount) << c.nMethod;
        EXPECT_EQ(Visible(page, 10033), c.bYears) << c.nMethod;
        EXPECT_EQ(Visible(page, 20041), c.bYears) << c.nMethod;
    }
    // A value typed under one method stays with it.
    Choose(page, 1432, 0);
    // 150 is typed under method 0; method 2 still shows its own 5, and returning to method 0
    // brings 150 back.
    Type(page, 10030, "150");
    Choose(page, 1432, 2);
    EXPECT_EQ(page->GetDlgItemText(10030), "5");
    Choose(page, 1432, 0);
    EXPECT_EQ(page->GetDlgItemText(10030), "150");

    // Item 2 labels method 1 in its own way and keeps the years shown.
    CDataCostItemPage* repair = ShowTab(2);
    Choose(repair, 1432, 1);
    EXPECT_EQ(repair->GetDlgItemText(20055), "工事費割合:");
    EXPECT_TRUE(Visible(repair, 10033));
}

// Leaving fields: years, interval and the other expense's name and tab.
TEST_F(CostTest, LeavingTheFields)
{
    CDataCostItemPage* other = ShowTab(6);
    ASSERT_NE(other, nullptr);
    const struct {
        UINT nID;
        const char* pszTyped;
        const char* pszShown;
    } cases[] = {{10033, "", "1"}, {10038, "", "1"}, {10038, "3", "3"}, {10037, "", "　"}};
    for (const auto& c : cases) {
        Type(other, c.nID, c.pszTyped);
        EXPECT_EQ(other->GetDlgItemText(c.nID), c.pszShown) << c.nID;
    }
    // With the name blank, tab 6 takes a numbered default label.
    EXPECT_EQ(TabText(6), "その他の経費３");
    Type(other, 10037, "清掃費");
    EXPECT_EQ(TabText(6), "清掃費");
}

// A store writes the items of the pages shown and their tax flags, every
// name into the business-rate list, and leaves the other items alone.
TEST_F(CostTest, StoreWritesOnlyThePagesShown)
{
    CDataCostClass& cost = *m_pDoc->GetDataCost();
    COptionConsumptionCostClass& tax = *m_pDoc->GetOptionConsumptionCost();
    // The tax flag index is the item plus one. Clicking 1433 on tab 2 sets m_anTax[3] from 0 to 1,
    // and m_anTax[4], for tab 3, keeps its 1.
    tax.m_anTax[3] = 0;
    tax.m_anTax[4] = 1;
    const double dInsurance = cost.m_aCostItem[3].adAmount[0];
    CDataCostItemPage* repair = ShowTab(2);
    Choose(repair, 1432, 0);
    Type(repair, 10030, "800");
    Click(repair, 1433);
    // Page 3 is never made, so the store leaves item 3 alone and this outside change survives.
    m_pDoc->GetDataCost()->m_aCostItem[3].adAmount[0] = dInsurance + 1;  // changed elsewhere meanwhile
    Toolbar(ID_DATA_SAVE);
    // A store that succeeds closes the window.
    EXPECT_EQ(ActiveViewAs<CDataCostView>(), nullptr);
    EXPECT_EQ(cost.m_aCostItem[2].adAmount[0], 800);
    EXPECT_EQ(tax.m_anTax[3], 1);
    EXPECT_EQ(tax.m_anTax[4], 1) << "the insurance page was never shown";
    EXPECT_EQ(cost.m_aCostItem[3].adAmount[0], dInsurance + 1);
    EXPECT_EQ(cost.m_aCostItem[0].m_strOtherName, "管理費") << "the default label is stored as the name";
    EXPECT_EQ(m_pDoc->GetOptionBusinessRate()->m_astrExpenseName[6], "広告費");
    EXPECT_TRUE(m_pDoc->IsDataEdited(6));
}

TEST_F(CostTest, UnchangedStoreMarksNothing)
{
    // This puts the record in the state a store would write: item 0 named with its default label
    // and all ten names copied into the business-rate list. So cancel, reopen and store change
    // nothing, and sheet 6 stays unmarked.
    m_pDoc->GetDataCost()->m_aCostItem[0].m_strOtherName = "管理費";
    for (int i = 0; i < 10; ++i)
        m_pDoc->GetOptionBusinessRate()->m_astrExpenseName[i] = m_pDoc->GetDataCost()->m_aCostItem[i].m_strOtherName;
    Toolbar(ID_DATA_CANCEL);
    Reopen();
    Toolbar(ID_DATA_SAVE);
    EXPECT_FALSE(m_pDoc->IsDataEdited(6));
}

// The construction period's land rent is the basic record's, written when
// the field is left: cancel keeps it and the basic sheet is marked.
TEST_F(CostTest, LandRentOfTheConstructionPeriodIsWrittenAtOnce)
{
    CDataCostItemPage* rent = ShowTab(1);
    // Field 1019 writes the basic record's ratio as soon as it is left. The cancel does not undo
    // it, and sheet 0 is marked edited.
    Type(rent, 1019, "50");
    Toolbar(ID_DATA_CANCEL);
    EXPECT_EQ(m_pDoc->GetDataBasic()->nLandRentConstructRatio, 50);
    EXPECT_TRUE(m_pDoc->IsDataEdited(0));
}

// A repair cost entered here moves the calculated repair cost.
TEST_F(CostTest, RepairCostReachesTheCalculation)
{
    Calculate();
    // Year 3's repair cost before the edit; the save with 2000 under method 0 must move it.
    const double dBefore = m_pDoc->m_objCalc.GetYearRecord(3)->m_dRepairCost;
    Open(20006);
    view = ActiveViewAs<CDataCostView>();
    CDataCostItemPage* repair = ShowTab(2);
    Choose(repair, 1432, 0);
    Type(repair, 10030, "2000");
    Type(repair, 10033, "1");
    Type(repair, 10035, "30");
    Toolbar(ID_DATA_SAVE);
    Calculate();
    EXPECT_NE(m_pDoc->m_objCalc.GetYearRecord(3)->m_dRepairCost, dBefore);
}
