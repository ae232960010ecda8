// The era display and business settings commands of a project: their menu
// items, what they change in the project and in the application, and when
// the profile is written.
#include <QComboBox>
#include <fstream>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "app/shell/settingsdlg.h"
#include "platform/profile.h"
#include "projectdoctest.h"
#include "tests/support/render.h"

namespace {

// Turns a UTF-8 literal into a QString; the cast is needed because a char8_t pointer does not
// convert to const char* on its own.
QString U(const char8_t* psz)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(psz));
}

// Looks up a dialog's line edit by object name, which these tests give as the control's number,
// such as "10003"; returns null when there is no such child.
QLineEdit* Edit(QDialog* pDlg, const char* pszID)
{
    return pDlg->findChild<QLineEdit*>(QString::fromLatin1(pszID));
}

class SettingsCommandTest : public ProjectDocTest {
protected:
    void SetUp() override
    {
        ProjectDocTest::SetUp();
        // The profile goes to a file of the test's own folder, so whether it exists shows whether
        // this test wrote it.
        m_app.m_strIniPath = Path("tavrin.ini");
        m_app.m_nYearFlag = 1;
        m_app.m_strYearName = "令和";
        m_app.m_nYearDiff = 2018;
        // With era offset 2018 and today 2026-12-11, the print date starts as 令和 2026 − 2018 = 8,
        // so 令和８年１２月１１日.
        m_app.m_nTodayYear = 2026;
        m_app.m_nTodayMonth = 12;
        m_app.m_nTodayDay = 11;
        // Opened after the date and era are set, because the example's print date is taken from
        // them when it opens.
        m_pDoc = OpenExample(m_strPath);
        ASSERT_NE(m_pDoc, nullptr);
        // Shown and sized so the menu can pop up over it and the grabs have something to draw.
        m_frame.resize(900, 600);
        m_frame.show();
        Pump();
    }
    // The menu of the menu bar whose title starts with pszTitle, on the screen.
    QMenu* Menu(const QString& title)
    {
        // Brings the menus' visibility and enabled state up to date before they are read.
        m_frame.UpdateCommandUI();
        for (QAction* action : m_frame.menuBar()->actions())
            if (action->isVisible() && action->text() == title) return action->menu();
        return nullptr;
    }
    bool ProfileWritten() const { return QFile::exists(ToQString(m_app.m_strIniPath)); }
    std::string PrintDate() const { return CP932ToUtf8(m_pDoc->m_strPrintDate); }

    ExampleDoc* m_pDoc = nullptr;
};

TEST_F(SettingsCommandTest, TheSettingsMenuOpensBothDialogs)
{
    QMenu* menu = Menu(U(u8"設定(&S)"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), U(u8"年号表示 (&Y)..."));
    EXPECT_EQ(menu->actions()[1]->text(), U(u8"基本業務設定 (&C)..."));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_EQ(menu->actions()[1]->statusTip(), U(u8"会社名、収支計算年数、金額と日付の表示方法の設定を行います。"));
    menu->popup(m_frame.mapToGlobal(QPoint(200, 20)));
    Pump();
    SaveArtifact(menu->grab().toImage(), "shell_settingsmenu");
    menu->hide();

    // Registered before the trigger, because the dialog is modal and the trigger does not return
    // until it closes.
    WhenShown<CEraDisplayDlg>([](CEraDisplayDlg* dlg) {
        SaveArtifact(dlg->grab().toImage(), "shell_eradisplay_command");
        dlg->reject();
    });
    menu->actions()[0]->trigger();
    Pump();
    WhenShown<CBasicSettingDlg>([](CBasicSettingDlg* dlg) {
        SaveArtifact(dlg->grab().toImage(), "shell_basicsetting_command");
        dlg->reject();
    });
    menu->actions()[1]->trigger();
    Pump();
    // Two rejected dialogs leave no profile behind.
    EXPECT_FALSE(ProfileWritten());
}

TEST_F(SettingsCommandTest, EraDisplayChangesThePrintDateAndReachesTheProfileWhenTheProjectCloses)
{
    EXPECT_EQ(PrintDate(), Utf8("令和８年１２月１１日"));
    // 30 April 2019 is still shown as 平成３１年, so the era follows the date and not the profile's era
    // name.
    m_pDoc->SetPrintDate(2019, 4, 30);
    EXPECT_EQ(PrintDate(), Utf8("平成３１年４月３０日"));
    WhenShown<CEraDisplayDlg>([](CEraDisplayDlg* dlg) {
        EXPECT_TRUE(dlg->findChild<QRadioButton*>(QStringLiteral("10002"))->isChecked());
        EXPECT_EQ(Edit(dlg, "10003")->text(), U(u8"令和"));
        // Choosing 10001 makes the print date use Western years and sets the year flag to 0.
        dlg->findChild<QRadioButton*>(QStringLiteral("10001"))->setChecked(true);
        dlg->accept();
    });
    m_frame.OnMainCommand(ID_YEAR_SETTING);
    EXPECT_EQ(PrintDate(), Utf8("２０１９年４月３０日"));
    EXPECT_EQ(m_pDoc->m_objPrintSetting.nYear, 2019);
    EXPECT_EQ(m_app.m_nYearFlag, 0);
    EXPECT_EQ(m_app.m_nYearChosen, 1);
    EXPECT_EQ(m_app.m_nTodayYear, 2019);
    EXPECT_EQ(m_app.m_nTodayMonth, 4);
    // The choice is held only in the application until the project closes.
    EXPECT_FALSE(ProfileWritten());

    // Cancel changes nothing.
    WhenShown<CEraDisplayDlg>([](CEraDisplayDlg* dlg) {
        dlg->findChild<QRadioButton*>(QStringLiteral("10002"))->setChecked(true);
        dlg->reject();
    });
    m_frame.OnMainCommand(ID_YEAR_SETTING);
    EXPECT_EQ(PrintDate(), Utf8("２０１９年４月３０日"));

    // Closing the project writes the profile, not only the program's exit.
    m_pDoc->OnCloseDocument();
    m_pDoc = nullptr;
    ASSERT_TRUE(ProfileWritten());
    const std::string ini = ToQString(m_app.m_strIniPath).toStdString();
    // Each default is the opposite of the expected value, so a missing key fails the check.
    EXPECT_EQ(GetPrivateProfileInt("Office", "YearFlag", 1, ini.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileInt("Office", "YearChosen", 0, ini.c_str()), 1u);
}

TEST_F(SettingsCommandTest, BusinessSettingsGoToTheProjectAndTheApplicationAndAreSaved)
{
    WhenShown<CBasicSettingDlg>([](CBasicSettingDlg* dlg) {
        Edit(dlg, "1020")->setText(U(u8"有限会社タブリン"));
        Edit(dlg, "10001")->setText(QStringLiteral("35"));
        Edit(dlg, "10002")->setText(QStringLiteral("2"));
        dlg->findChild<QComboBox*>(QStringLiteral("10003"))->setCurrentIndex(0);
        Edit(dlg, "10008")->setText(U(u8"平成"));
        Edit(dlg, "10009")->setText(QStringLiteral("1988"));
        dlg->accept();
    });
    m_frame.OnMainCommand(ID_BUSINESS_SETTING);
    // Calculation years and decimals reach both the project and the application; the test expects
    // 0.005 as the rounding value for 2 decimal places.
    EXPECT_EQ(m_pDoc->m_nCalcYear, 35);
    EXPECT_EQ(m_pDoc->m_objDecimal.nDecimalNum, 2);
    EXPECT_DOUBLE_EQ(m_pDoc->m_objDecimal.dDecimalVal, 0.005);
    // With 平成 and offset 1988, 2026 − 1988 gives 平成３８年.
    EXPECT_EQ(PrintDate(), Utf8("平成３８年１２月１１日"));
    EXPECT_EQ(m_app.m_nCalcYear, 35);
    EXPECT_DOUBLE_EQ(m_app.m_objDecimal.dDecimalVal, 0.005);
    EXPECT_EQ(m_app.m_strOfficeName, "有限会社タブリン");
    ASSERT_TRUE(ProfileWritten());

    // A 平成 the user chose stays when the profile is read again.
    m_app.m_strYearName = "";
    m_app.LoadProfile();
    EXPECT_EQ(m_app.m_strYearName, "平成");
    EXPECT_EQ(m_app.m_nYearDiff, 1988);
    EXPECT_EQ(m_app.m_nCalcYear, 35);
}

// An era offset of the profile beyond its range leaves the default one: the
// shipped sample opens with today's date in the current era.
TEST_F(SettingsCommandTest, ProfilesEraOffsetBeyondItsRangeOpensTheSampleInTheCurrentEra)
{
    // Both ends of the int range and a plain negative value must each fall back to offset 2018.
    for (const char* pszDiff : {"-2147483648", "2147483647", "-10000"}) {
        SCOPED_TRACE(pszDiff);
        // Binary mode keeps the CRLF line ends as written, and trunc replaces the previous pass's
        // file.
        std::ofstream(ToQString(m_app.m_strIniPath).toStdString(), std::ios::binary | std::ios::trunc)
            << "[Office]\r\nYearFlag=1\r\nYearName=令和\r\nYearDiff=" << pszDiff << "\r\n";
        m_app.LoadProfile();
        EXPECT_EQ(m_app.m_nYearDiff, 2018);
        m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
        // Answers いいえ to a question box if one is shown while the sample opens.
        m_boxes.m_answers.push_back(IDNO);
        CTavrinProjectDoc* pDoc = m_app.OpenDocumentFile(ShippedFile("TEST.prj"));
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(CP932ToUtf8(pDoc->m_strPrintDate), Utf8("令和８年１２月１１日"));
        // Deleting the document and pumping leaves no project open for the next offset.
        delete pDoc;
        Pump();
    }
}

} // namespace
