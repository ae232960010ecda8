#include <QApplication>
#include <QTabBar>
#include <gtest/gtest.h>

#include "app/data/datarestotherview.h"
#include "result/calc/yearbalance.h"
#include "screentest.h"

namespace {

class RestOtherTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        CDataRestOtherClass& record = *m_pDoc->GetDataRestOther();
        record.m_aRestOtherMoney[0].m_strName = "給与所得";
        record.m_aRestOtherMoney[1].m_strName = "";
        Open(20010);
        view = ActiveViewAs<CDataRestOtherView>();
        ASSERT_NE(view, nullptr);
        Pump();
    }
    // Goes through Must, so checks expecting no page call view->Page directly.
    CDataRestOtherMoneyPage* Page(int n) const { return Must(view->Page(n), "page"); }
    void ClickTab(int n)
    {
        view->TabCtrl()->TabBar()->setCurrentIndex(n);
        Pump();
    }
    CString TabText(int n) const { return view->TabCtrl()->GetItemText(n); }

    CDataRestOtherView* view = nullptr;
};

} // namespace

TEST_F(RestOtherTest, OpensOnTheFirstLine)
{
    EXPECT_EQ(Caption(), m_pDoc->GetTitle() + "－プロジェクト以外の条件");
    ASSERT_NE(Page(0), nullptr);
    EXPECT_EQ(view->Page(1), nullptr) << "pages are made when first shown";
    EXPECT_EQ(TabText(0), "給与所得");
    EXPECT_EQ(TabText(1), "ﾌﾟﾛｼﾞｪｸﾄ外の項目２");
    EXPECT_EQ(Page(0)->GetDlgItemText(10031), "給与所得");
    Shot("screen_restother");
    // A tab change, to a new page and back to a made one, focuses its kind.
    for (const int nTab : {1, 0}) {
        ClickTab(nTab);
        EXPECT_EQ(QApplication::focusWidget(), Page(nTab)->GetDlgItem(10030)) << "tab " << nTab;
    }
}

// Leaving the page's fields.
TEST_F(RestOtherTest, LeavingTheFields)
{
    // Each case types into one control and reads it or another after leaving: an amount gains
    // separators, an emptied 10032 becomes 0, 10033 becomes 1, 10035 becomes 3, and step 1 ending
    // in 7 makes the next start, in 1052, 8.
    const struct {
        UINT nID;
        const char* pszTyped;
        UINT nShownID;
        const char* pszShown;
    } cases[] = {
        {10032, "1234567", 10032, "1,234,567"},
        {10032, "", 10032, "0"},
        {10033, "", 10033, "1"},
        {10033, "3", 10033, "3"},
        {10035, "", 10035, "3"},
        {10001, "7", 1052, "8"},
    };
    for (const auto& c : cases) {
        Type(Page(0), c.nID, c.pszTyped);
        EXPECT_EQ(Page(0)->GetDlgItemText(c.nShownID), c.pszShown) << c.nID << " " << c.pszTyped;
    }
    // The typed name becomes tab 0's text; an empty name brings back the numbered default.
    Type(Page(0), 10031, "年金");
    EXPECT_EQ(TabText(0), "年金");
    Type(Page(0), 10031, "");
    EXPECT_EQ(TabText(0), "ﾌﾟﾛｼﾞｪｸﾄ外の項目１");
}

// A page holding a value that is no number keeps its tab and refuses the store.
TEST_F(RestOtherTest, RefusingPageKeepsItsTab)
{
    // 12a is no number, so the change to tab 1 is refused with one message and page 1 is never
    // made.
    Type(Page(0), 10032, "12a");
    ClickTab(1);
    EXPECT_EQ(view->TabCtrl()->GetCurSel(), 0);
    ASSERT_EQ(m_boxes.m_texts.size(), 1u) << m_boxes.m_texts.back();
    EXPECT_EQ(m_boxes.m_texts[0], "数値を入力してください。");
    EXPECT_EQ(view->Page(1), nullptr);
    // The store is refused too: the window stays and sheet 10 is not marked.
    Toolbar(ID_DATA_SAVE);
    EXPECT_NE(ActiveViewAs<CDataRestOtherView>(), nullptr) << "the window stays";
    EXPECT_FALSE(m_pDoc->IsDataEdited(10));
}

// An income may be a loss; a deduction or a spending is never negative. A
// refused amount keeps the window with the amount focused.
TEST_F(RestOtherTest, OnlyAnIncomeTakesANegativeAmount)
{
    // Kind 0 takes -999999999 to 999999999, kinds 1 and 2 only 0 to 999999999; so -0.1 fails for 1
    // and 2, 999,999,999.1 for 2 and -999,999,999.1 for 0, while -999,999,999 is taken.
    const struct {
        int nKind;
        const char* pszTyped;
        bool bTaken;
    } cases[] = {
        {1, "-0.1", false}, {2, "-0.1", false}, {2, "999,999,999.1", false},
        {0, "-999,999,999.1", false}, {0, "-999,999,999", true},
    };
    for (const auto& c : cases) {
        // The window is opened anew for each case: a taken amount closes it by store, a refused
        // one by cancel at the end of the loop.
        Open(20010);
        view = ActiveViewAs<CDataRestOtherView>();
        ASSERT_NE(view, nullptr);
        Pump();
        Choose(Page(0), 10030, c.nKind);
        Type(Page(0), 10032, c.pszTyped);
        m_boxes.m_texts.clear();
        Toolbar(ID_DATA_SAVE);
        if (c.bTaken) {
            EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{}) << c.pszTyped;
            // The expected amount is the typed text parsed with its commas.
            EXPECT_EQ(m_pDoc->GetDataRestOther()->m_aRestOtherMoney[0].dAmount, CommaStrToDouble(c.pszTyped));
            continue;
        }
        const char* pszRange = c.nKind == 0 ? "-999999999 から 999999999 までの数値を入力してください。"
                                            : "0 から 999999999 までの数値を入力してください。";
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{pszRange}) << c.nKind << " " << c.pszTyped;
        ASSERT_NE(ActiveViewAs<CDataRestOtherView>(), nullptr) << "the window stays";
        EXPECT_EQ(FocusedId(), 10032u) << c.nKind << " " << c.pszTyped;
        Toolbar(ID_DATA_CANCEL);
    }
}

// Store writes the lines of every page left or shown, keeps the comments the
// document holds and marks the sheet; a store without change marks nothing.
TEST_F(RestOtherTest, StoreWritesTheLines)
{
    // A store with nothing changed closes the window without marking sheet 10.
    Toolbar(ID_DATA_SAVE);
    EXPECT_FALSE(m_pDoc->IsDataEdited(10));
    Open(20010);
    view = ActiveViewAs<CDataRestOtherView>();
    Pump();
    Type(Page(0), 10032, "2400");
    Choose(Page(0), 10030, 2);
    ClickTab(3);
    ASSERT_NE(Page(3), nullptr);
    Type(Page(3), 10031, "生活費");
    // Rate 2.5 of step 1 with radio 10005 checked is stored as dRate 2.5 and bDecrease 1.
    Type(Page(3), 10003, "2.5");
    Page(3)->CheckRadioButton(10004, 10005, 10005);
    // Written into the document while the window is open; the store must leave it as it is.
    m_pDoc->GetDataRestOther()->m_astrComment[2] = "他の画面の注記";
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(ActiveViewAs<CDataRestOtherView>(), nullptr) << "the window closed";
    const CDataRestOtherClass& record = *m_pDoc->GetDataRestOther();
    EXPECT_EQ(record.m_aRestOtherMoney[0].dAmount, 2400);
    EXPECT_EQ(record.m_aRestOtherMoney[0].nKind, 2);
    EXPECT_EQ(record.m_aRestOtherMoney[3].m_strName, "生活費");
    EXPECT_EQ(record.m_aRestOtherMoney[3].m_aDataRate[0].dRate, 2.5);
    EXPECT_EQ(record.m_aRestOtherMoney[3].m_aDataRate[0].bDecrease, 1);
    EXPECT_EQ(record.m_astrComment[2], "他の画面の注記");
    EXPECT_TRUE(m_pDoc->IsDataEdited(10));
}

// Cancel refreshes the page shown; a page left keeps what was typed on it.
// A reload from the document refreshes every page.
TEST_F(RestOtherTest, CancelAndReload)
{
    Type(Page(0), 10031, "年金");
    ClickTab(1);
    Type(Page(1), 10031, "配当");
    // CancelData reloads only page 1, whose line has an empty name, while page 0 keeps its typed
    // name.
    view->CancelData();
    EXPECT_EQ(Page(1)->GetDlgItemText(10031), "");
    EXPECT_EQ(Page(0)->GetDlgItemText(10031), "年金");
    m_pDoc->GetDataRestOther()->m_aRestOtherMoney[0].m_strName = "不動産所得";
    // ReloadDataWindow(10) refreshes every page and the tab text from the document.
    m_pDoc->ReloadDataWindow(10);
    EXPECT_EQ(Page(0)->GetDlgItemText(10031), "不動産所得");
    EXPECT_EQ(TabText(0), "不動産所得");
}

// Spending outside the project entered here reaches the calculation.
TEST_F(RestOtherTest, SpendingReachesTheCalculation)
{
    Calculate();
    const double dBefore = m_pDoc->m_objCalc.GetYearRecord(2)->m_dOutsideExpense;
    Open(20010);
    view = ActiveViewAs<CDataRestOtherView>();
    ClickTab(7);
    ASSERT_NE(Page(7), nullptr);
    // Page 7 set to kind 2 with an amount of 1200 must raise year 2's outside expense by exactly
    // that, within 1e-6.
    Choose(Page(7), 10030, 2);
    Type(Page(7), 10032, "1200");
    Type(Page(7), 10033, "1");
    Type(Page(7), 10035, "30");
    Toolbar(ID_DATA_SAVE);
    Calculate();
    EXPECT_NEAR(m_pDoc->m_objCalc.GetYearRecord(2)->m_dOutsideExpense, dBefore + 1200, 1e-6);
}
