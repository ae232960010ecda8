/*
 * Checks how the three rental category names appear in the windows. SetUp names them on the
 * document before each test; Entries and Labels read back what a form shows, to compare with
 * kNames or kLabels. The rental combo boxes show each name verbatim, while the advance-rate labels
 * use a default for each place.
 */
#include <QComboBox>
#include <gtest/gtest.h>

#include "app/data/datarentalbasicview.h"
#include "app/data/datarentaltypeview.h"
#include "app/taxopt/advanceratedlg.h"
#include "app/taxopt/optiondialogs.h"
#include "app/taxopt/optionformview.h"
#include "data/datarentalbasic.h"
#include "platform/qtstring.h"
#include "projectdoctest.h"
#include "screentest.h"

namespace {

// Category 0 named, 1 unnamed, 2 named with a blank only.
class CategoryNamesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The full-width blank of category 2 differs from an empty name, so the tests can tell
        // "shown as is" from "replaced by a default".
        const char* const names[] = {"住宅", "", "　"};
        for (int i = 0; i < 3; ++i) m_pDoc->GetDataRentalBasic(i)->m_strName = names[i];
    }
    static std::vector<CString> Entries(CFormWidget* pForm, UINT nID, int nFirst)
    {
        auto* combo = qobject_cast<QComboBox*>(pForm->GetDlgItem(nID));
        std::vector<CString> entries;
        // If the control is missing or is not a combo box, the loop never runs and the empty
        // vector fails the comparison.
        for (int i = nFirst; combo && i < nFirst + 3; ++i) entries.push_back(FromQString(combo->itemText(i)));
        return entries;
    }
    static std::vector<CString> Labels(CFormWidget* pForm)
    {
        std::vector<CString> labels;
        for (UINT nID = 20101; nID < 20104; ++nID) labels.push_back(pForm->GetDlgItemText(nID));
        return labels;
    }
    const std::vector<CString> kNames{"住宅", "", "　"};
    // Categories 1 and 2 both take their place's default here, so a name of only a full-width
    // blank counts as unnamed in these labels.
    const std::vector<CString> kLabels{"住宅：", "マンション：", "事務所："};
};

} // namespace

// The rental windows list each category by its name as it is, blank or not.
TEST_F(CategoryNamesTest, RentalWindowsShowTheNamesAsTheyAre)
{
    Open(20007);
    CDataRentalBasicView* basic = ActiveViewAs<CDataRentalBasicView>();
    ASSERT_NE(basic, nullptr);
    Pump();
    EXPECT_EQ(Entries(basic, 10030, 0), kNames);
    Open(20008);
    CDataRentalTypeView* type = ActiveViewAs<CDataRentalTypeView>();
    ASSERT_NE(type, nullptr);
    Pump();
    // The type window's list starts at entry 1, so entries 1 to 3 hold the three names.
    EXPECT_EQ(Entries(type, 10002, 1), kNames);
}

// The advance-rate window and its dialog label an unnamed category with the
// default of its place.
TEST_F(CategoryNamesTest, OptionRowsLabelAnUnnamedCategoryByItsPlace)
{
    Open(20303);
    Pump();
    COptionFormView* advance = ActiveViewAs<COptionFormView>();
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(Labels(advance), kLabels);
    std::vector<CString> dialog;
    // Labels are read while the dialog is shown and before OnCancel ends it; if it never appears,
    // dialog stays empty and the check fails.
    WhenShown<CAdvanceRateDlg>([&](CAdvanceRateDlg* dlg) {
        dialog = Labels(dlg);
        dlg->OnCancel();
    });
    RunAdvanceRateDialog(m_pDoc, nullptr);
    EXPECT_EQ(dialog, kLabels);
}

// Choosing an unnamed category keeps it unnamed.
TEST_F(CategoryNamesTest, AnUnnamedCategoryStaysUnnamed)
{
    Open(20007);
    CDataRentalBasicView* basic = ActiveViewAs<CDataRentalBasicView>();
    ASSERT_NE(basic, nullptr);
    Pump();
    Choose(basic, 10030, 1);
    Type(basic, 10031, "3");
    Toolbar(ID_DATA_SAVE);
    // The store writes the empty name back rather than a default label.
    EXPECT_EQ(m_pDoc->GetDataRentalBasic(1)->m_strName, "");
    EXPECT_EQ(m_pDoc->GetDataRentalBasic(1)->nContractYears, 3);
}
