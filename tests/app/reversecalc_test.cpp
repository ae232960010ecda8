/*
 * Tests the reverse-calculation command end to end and its dialog on its own. A hook registered
 * before each command fills the dialog and accepts it when it appears. The command then runs on an
 * example project. The test derives the number of calculation runs from the recorded steps, then
 * checks the single result message, which data sheets became edited and the value that changed.
 * Other tests check that refused text keeps the dialog open and runs nothing, and that a cancelled
 * or failed run stops the command. On a bare dialog, they check how typed numbers are reformatted
 * and how zero year and step become one.
 */
#include <QLabel>
#include <QLineEdit>

#include "app/common/formkit.h"
#include "app/shell/reversecalcdlg.h"
#include "projectdoctest.h"

namespace {

using Dlg = CReverseCalcDlg;

// What the user enters in the reverse-calculation dialog.
struct Entry {
    int nYear;
    int nTarget;
    double dValue;
    int nVariable;
    double dStep;
};

// Writes the entry into the dialog's controls the way a user would type and pick it, so the
// dialog's own parsing and checks decide what is taken.
void Fill(CReverseCalcDlg* dlg, const Entry& e)
{
    CFormWidget* form = dlg->GetForm();
    CString str;
    str.Format("%d", e.nYear);
    form->SetDlgItemText(Dlg::IDC_TARGET_YEAR, str);
    str.Format("%.17g", e.dValue); // every digit: a target equal to the figure stays equal
    form->SetDlgItemText(Dlg::IDC_TARGET_VALUE, str);
    // Three decimals, so a step of 0 arrives as the text "0.000".
    str.Format("%.3f", e.dStep);
    form->SetDlgItemText(Dlg::IDC_STEP, str);
    form->SetCurSel(Dlg::IDC_TARGET_ITEM, e.nTarget);
    form->SetCurSel(Dlg::IDC_VARIABLE_ITEM, e.nVariable);
}

// Reads a unit label's text; the cast assumes the control is a QLabel.
std::string UnitText(const CReverseCalcDlg& dlg, UINT nID)
{
    return qobject_cast<QLabel*>(dlg.GetForm()->GetDlgItem(nID))->text().toStdString();
}

class ReverseCalcTest : public ProjectDocTest {
protected:
    // Runs the command with the entry; the count of calculation runs.
    int Run(ExampleDoc* doc, const Entry& e)
    {
        // Registered before the command so that it acts on the dialog the command shows.
        WhenShown<CReverseCalcDlg>([e](CReverseCalcDlg* dlg) {
            Fill(dlg, e);
            dlg->accept();
        });
        // Clears the step log and the message records so that the counts and messages below belong
        // to this run only.
        doc->m_steps.clear();
        m_boxes.m_shown.clear();
        m_boxes.m_texts.clear();
        doc->OnCmdMsg(ID_REVERSE_CALC, nullptr);
        // Each full calculation records kLastStep + 1 steps. Integer division gives the count of
        // runs, and a run cut short partway is not counted.
        return int(doc->m_steps.size()) / (CTavCalcClass::kLastStep + 1);
    }
    static const CYearBalanceClass* Year(const CTavrinProjectDoc* doc, int nYear)
    {
        return dynamic_cast<const CYearBalanceClass*>(doc->m_objCalc.m_pYearArray->GetAt(nYear));
    }
};

TEST_F(ReverseCalcTest, GoalSeekStopsAtTheTargetOrAfterElevenRuns)
{
    ExampleDoc* base = OpenExample(m_strPath);
    ASSERT_NE(base, nullptr);
    base->OnCalcStart();
    ASSERT_NE(base->m_nCalcResult, 0);
    ASSERT_EQ(base->m_objCalc.m_pYearArray->GetSize(), kExampleYears + 1);
    // Baseline figures for the cases: year-10 income and the first term's rent. Targets are set
    // just below, at or just above this income.
    const double dIncome = Year(base, 10)->m_dIncomeTotal;
    const double dRent = base->GetDataRentalType()->GetTerm(0)->m_dRent;
    ASSERT_GT(dRent, 0.0);

    struct Case {
        const char* pszName;
        Entry entry;
        int nRuns;
        const char* pszMessage;
        int nSheet; // edited data sheet, -1 none
        std::function<void(ExampleDoc*)> check;
    } cases[] = {
        {"met at once", {10, 5, dIncome - 1.0, 2, 10.0}, 1, "目標値に達しました", -1,
         [&](ExampleDoc* doc) { EXPECT_EQ(doc->GetDataRentalType()->GetTerm(0)->m_dRent, dRent); }},
        {"met exactly", {10, 5, dIncome, 2, 10.0}, 1, "目標値に達しました", -1,
         [&](ExampleDoc* doc) { EXPECT_EQ(doc->GetDataRentalType()->GetTerm(0)->m_dRent, dRent); }},
        {"rent up one step", {10, 5, dIncome + 1.0, 2, 10.0}, 2, "目標値に達しました", 8,
         [&](ExampleDoc* doc) {
             // A step of 10 on rent raises it by ten percent, so one changed run gives rent × 1.1
             // and a second run follows to confirm the target.
             EXPECT_DOUBLE_EQ(doc->GetDataRentalType()->GetTerm(0)->m_dRent, dRent * 1.1);
             EXPECT_GE(Year(doc, 10)->m_dIncomeTotal, dIncome + 1.0);
         }},
        {"own funds driven to 0", {10, 0, 999999999, 1, -999999999}, 11, "目標値に達しませんでした", 5,
         [](ExampleDoc* doc) { EXPECT_EQ(doc->m_objDataClass.m_pDataSupply->m_objFund.dOwnFund, 0.0); }},
        {"other expense 1", {3, 4, 999999999, 3, 5.0}, 11, "目標値に達しませんでした", 6, [](ExampleDoc*) {}},
    };
    for (const Case& c : cases) {
        ExampleDoc* doc = OpenExample(m_strPath);
        ASSERT_NE(doc, nullptr);
        const double dExpense = doc->m_objDataClass.m_pDataCost->m_aCostItem[4].adAmount[0];
        // A data window whose reloads are counted. It should reload only in the case that changes
        // its sheet, sheet 8.
        auto* rentalTypes = new ReloadCountingFrame(doc, 20008);
        m_frame.AddChildFrame(rentalTypes);
        EXPECT_EQ(Run(doc, c.entry), c.nRuns) << c.pszName;
        // Only the rent case, which edits sheet 8, may reload the open window.
        EXPECT_EQ(rentalTypes->Reloads() > 0, c.nSheet == 8) << c.pszName;
        ASSERT_EQ(m_boxes.m_shown.size(), 1u) << c.pszName;
        EXPECT_EQ(m_boxes.m_shown[0], Utf8("逆算結果:") + Utf8(c.pszMessage)) << c.pszName;
        EXPECT_NE(doc->m_nCalcResult, 0) << c.pszName;
        // (The open basic-conditions window stores its sheet before the runs.)
        for (int i = 1; i < CTavrinProjectDoc::kDataWindows; ++i)
            EXPECT_EQ(doc->IsDataEdited(i), i == c.nSheet) << c.pszName << i;
        // Expense case: ten changed runs at a step of 5 add 50 to cost item 4. The variable list
        // offers that item at index 3.
        if (c.entry.nVariable == 3) {
            EXPECT_DOUBLE_EQ(doc->m_objDataClass.m_pDataCost->m_aCostItem[4].adAmount[0], dExpense + 50.0);
        }
        c.check(doc);
    }
}

TEST_F(ReverseCalcTest, TargetYearPastTheCalculatedYearsIsRefused)
{
    ExampleDoc* doc = OpenExample(m_strPath);
    ASSERT_NE(doc, nullptr);
    bool bStayed = false;
    WhenShown<CReverseCalcDlg>([&](CReverseCalcDlg* dlg) {
        Fill(dlg, {kExampleYears + 1, 0, 1.0, 0, 1.0});
        dlg->accept();
        // The year is refused, so accept leaves the dialog visible. Reject then closes it so that
        // the command returns.
        bStayed = dlg->isVisible();
        dlg->reject();
    });
    m_boxes.m_texts.clear();
    m_frame.OpenBasicConditions(doc);
    // Sent through the main window with the basic-conditions window open, as the menu does.
    m_frame.SendCommand(ID_REVERSE_CALC);
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(doc->m_steps.empty());
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    CString expected;
    // The accepted year range ends at the example's calculated years, so kExampleYears + 1 is the
    // first refused year.
    expected.Format("1 から %d までの整数を入力してください。", kExampleYears);
    EXPECT_EQ(m_boxes.m_texts[0], expected);
}

// A text the form's checks refuse gets their prompt; the dialog stays open
// and the project is neither calculated nor changed.
TEST_F(ReverseCalcTest, RefusedTextsKeepTheDialogOpen)
{
    const char* const kNoNumber = "数値を入力してください。";
    const struct {
        UINT nID;
        const char* pszText;
        const char* pszPrompt;
    } cases[] = {
        {Dlg::IDC_STEP, "1O", kNoNumber},
        {Dlg::IDC_STEP, "abc", kNoNumber},
        {Dlg::IDC_TARGET_VALUE, "1e400", kNoNumber},
        {Dlg::IDC_STEP, "", kNoNumber},
        {Dlg::IDC_STEP, "1,000,000,000", "-999999999 から 999999999 までの数値を入力してください。"},
        {Dlg::IDC_TARGET_VALUE, "-1000000000", "-999999999 から 999999999 までの数値を入力してください。"},
        {Dlg::IDC_TARGET_YEAR, "1O", "整数を入力してください。"},
        {Dlg::IDC_TARGET_YEAR, "2.5", "整数を入力してください。"},
    };
    for (const auto& c : cases) {
        ExampleDoc* doc = OpenExample(m_strPath);
        ASSERT_NE(doc, nullptr);
        const double dOwnFund = doc->m_objDataClass.m_pDataSupply->m_objFund.dOwnFund;
        bool bStayed = false;
        WhenShown<CReverseCalcDlg>([&](CReverseCalcDlg* dlg) {
            Fill(dlg, {10, 0, 1e8, 1, 100.0});
            // Only the field under test is made bad after a valid fill, so the single prompt comes
            // from that field.
            dlg->GetForm()->SetDlgItemText(c.nID, c.pszText);
            dlg->accept();
            bStayed = dlg->isVisible();
            dlg->reject();
        });
        m_boxes.m_texts.clear();
        doc->m_steps.clear();
        doc->OnCmdMsg(ID_REVERSE_CALC, nullptr);
        EXPECT_TRUE(bStayed) << c.pszText;
        EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{c.pszPrompt}) << c.pszText;
        EXPECT_TRUE(doc->m_steps.empty()) << c.pszText;
        // The own fund is variable 1 in the fill, so an unchanged value shows the search never
        // began.
        EXPECT_EQ(doc->m_objDataClass.m_pDataSupply->m_objFund.dOwnFund, dOwnFund) << c.pszText;
        for (int i = 1; i < CTavrinProjectDoc::kDataWindows; ++i) EXPECT_FALSE(doc->IsDataEdited(i)) << c.pszText << i;
    }
}

TEST_F(ReverseCalcTest, CancelOrFailureStopsWithoutTheResultMessage)
{
    for (bool bCancel : {true, false}) {
        ExampleDoc* doc = OpenExample(m_strPath);
        ASSERT_NE(doc, nullptr);
        int nSteps = 0;
        doc->m_onStep = [&](int) {
            // The second run is cancelled or fails at its step 5.
            if (++nSteps != 27 + 6) return;
            if (bCancel)
                doc->GetProgressDlg()->OnCancel();
            else
                doc->m_nFailStep = 5;
        };
        // The cut-short second run is dropped by the division in Run, which leaves 1.
        EXPECT_EQ(Run(doc, {10, 0, 999999999, 1, 100.0}), 1) << bCancel;
        EXPECT_EQ(doc->m_nCalcResult, 0);
        EXPECT_TRUE(doc->IsDataEdited(5)); // the changed input stays and is marked
        ExpectRunMessage(bCancel);
    }
}

// A number typed with an exponent or a sign shows, once left, as the value
// the dialog takes; one it refuses (a year that is no whole number, a
// target past the largest amount) stays as typed.
TEST(ReverseCalcDlgTest, NumbersInAnotherFormShowAsTaken)
{
    CReverseCalcDlg dlg;
    dlg.m_nLastYear = 30;
    // Called directly without showing the dialog, so the edits exist and are checked as soon as
    // they are set.
    dlg.OnInitDialog();
    CFormWidget* form = dlg.GetForm();
    const struct {
        UINT nID;
        const char* pszTyped;
        const char* pszShown;
    } cases[] = {
        {Dlg::IDC_TARGET_YEAR, "+5", "5"},
        {Dlg::IDC_TARGET_YEAR, "1e1", "1e1"},
        {Dlg::IDC_TARGET_YEAR, "", "0"},
        {Dlg::IDC_TARGET_VALUE, "1e5", "100,000"},
        {Dlg::IDC_TARGET_VALUE, "-2.5e3", "-2,500"},
        {Dlg::IDC_TARGET_VALUE, "1e10", "1e10"},
        {Dlg::IDC_TARGET_VALUE, "1234567", "1,234,567"},
        {Dlg::IDC_STEP, ".5e1", "5"},
        {Dlg::IDC_STEP, "+1,000", "1,000"},
    };
    for (const auto& c : cases) {
        auto* edit = qobject_cast<QLineEdit*>(form->GetDlgItem(c.nID));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromUtf8(c.pszTyped));
        emit edit->editingFinished();
        // Year takes a sign but no exponent. Value and step are shown with thousands separators.
        // 1e10 lies past the value range and stays as typed, and an empty year shows 0.
        EXPECT_EQ(form->GetDlgItemText(c.nID), c.pszShown) << c.nID << " " << c.pszTyped;
    }
    // What the edits show is what the dialog takes.
    form->SetDlgItemText(Dlg::IDC_TARGET_YEAR, "+5");
    emit qobject_cast<QLineEdit*>(form->GetDlgItem(Dlg::IDC_TARGET_YEAR))->editingFinished();
    form->SetDlgItemText(Dlg::IDC_TARGET_VALUE, "1e5");
    emit qobject_cast<QLineEdit*>(form->GetDlgItem(Dlg::IDC_TARGET_VALUE))->editingFinished();
    // The step edit still holds "1,000" from the last case above, which is why m_dStep becomes
    // 1000.
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nTargetYear, 5);
    EXPECT_EQ(dlg.m_dTargetValue, 100000);
    EXPECT_EQ(dlg.m_dStep, 1000);
}

TEST(ReverseCalcDlgTest, ZeroStepAndYearBecomeOneAndUnitsFollowTheItems)
{
    CProjectInMemory project;
    project.m_data.m_pDataCost->m_aCostItem[4].m_strOtherName = "広告費";
    CReverseCalcDlg dlg;
    dlg.SetDataClass(&project.m_data);
    dlg.m_nLastYear = 30;
    dlg.m_nTargetYear = 10;
    dlg.m_dTargetValue = 1234.5;
    dlg.m_dStep = 10.0;
    // Target item 6 and variable item 2 both use percent units, as the checks below show.
    dlg.m_nTargetItem = 6;
    dlg.m_nVariableItem = 2;
    dlg.OnInitDialog();
    CFormWidget* form = dlg.GetForm();
    EXPECT_EQ(form->GetDlgItemText(Dlg::IDC_TARGET_VALUE), CString("1,234.5"));
    EXPECT_EQ(UnitText(dlg, Dlg::IDC_TARGET_UNIT), Utf8("％"));
    EXPECT_EQ(UnitText(dlg, Dlg::IDC_STEP_UNIT), Utf8("％"));
    auto* variable = qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::IDC_VARIABLE_ITEM));
    // Nine variable items. Index 3 takes its text from the other-name of cost item 4.
    ASSERT_EQ(variable->count(), 9);
    EXPECT_EQ(variable->itemText(3).toStdString(), Utf8("広告費"));
    form->SetCurSel(Dlg::IDC_VARIABLE_ITEM, 1);
    EXPECT_EQ(UnitText(dlg, Dlg::IDC_STEP_UNIT), Utf8("千円"));

    // Year 0 and step "0.000" are accepted and raised to 1, while the other entries pass
    // unchanged.
    Fill(&dlg, {0, 3, 5.0, 4, 0.0});
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nTargetYear, 1);
    EXPECT_EQ(dlg.m_dStep, 1.0);
    EXPECT_EQ(dlg.m_nTargetItem, 3);
    EXPECT_EQ(dlg.m_nVariableItem, 4);
    EXPECT_EQ(dlg.m_dTargetValue, 5.0);
}

} // namespace
