/*
 * Tests for the basic-settings, era-display and about dialogs, which reach each control through
 * its numeric object name. Each test sets the dialog's public fields, then calls OnInitDialog to
 * load them into the controls. accept() either copies the controls back into the fields or refuses
 * with a prompt, while reject() leaves the fields alone. ScriptedMessageBoxes records every prompt
 * as a "caption:text" string, so a refusal can be compared exactly. Screenshots are saved as
 * artifacts and checked to show every visible control inside the dialog.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "app/shell/aboutdlg.h"
#include "app/shell/settingsdlg.h"
#include "app/shell/tavrinapp.h"
#include "platform/qtstring.h"
#include "shelltest.h"
#include "waitfor.h"
#include "tests/support/render.h"

namespace {

// findChild searches recursively and gives null when no child has this name or the child is no
// QLineEdit; object names are numeric strings such as "10001".
QLineEdit* Edit(QDialog& dlg, const char* pszID)
{
    return dlg.findChild<QLineEdit*>(QString::fromLatin1(pszID));
}

// A u8 literal is char8_t in C++20, so it is cast to char before QString::fromUtf8 decodes it.
QString U(const char8_t* psz)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(psz));
}

// Types into an edit and leaves it, as the user does.
void TypeAndLeave(QDialog& dlg, const char* pszID, const QString& text)
{
    // setText alone does not emit editingFinished, so the signal is emitted by hand to run the
    // dialog's leave handling, which, for example, turns "2018" into "2,018".
    QLineEdit* edit = Edit(dlg, pszID);
    edit->setText(text);
    emit edit->editingFinished();
}

// The fields are set before OnInitDialog because that call copies them into the controls; m_boxes
// is declared last, so it is destroyed first and its handler is restored before the dialog goes.
class BasicSettingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.m_strOfficeName = "株式会社";
        m_dlg.m_nCalcYearIO = 50;
        // The 1 here is what edit 10002 shows, and the 0.05 is the value that OK leaves as it was.
        m_dlg.m_objDecimal = {1, 0.05, 2, 1};
        m_dlg.m_nYearFlag = 1;
        m_dlg.m_strYearName = "平成";
        m_dlg.m_nYearDiff = 1988;
        // OnInitDialog is called directly, so the controls are filled without a modal loop.
        m_dlg.OnInitDialog();
    }

    CTavrinApp m_app;
    CBasicSettingDlg m_dlg;
    ScriptedMessageBoxes m_boxes;
};

// The picture of a dialog: every visible control inside it, more than a blank face.
void ExpectShownWhole(QDialog& dlg, const QImage& picture)
{
    // grab() returns device pixels, so the image size is the logical size times devicePixelRatio.
    EXPECT_EQ(picture.size(), dlg.size() * dlg.devicePixelRatio());
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (w->isVisible()) {
            // Each visible child's rectangle, mapped into dialog coordinates, must lie within the
            // dialog; a failure prints the child's object name.
            EXPECT_TRUE(dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint()), w->size()))) << w->objectName().toStdString();
        }
    // Every second pixel in both directions is sampled, and more than 8 distinct colours are
    // required; a blank or flat face gives only a few.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}

TEST_F(BasicSettingTest, ShowsTheCallersValues)
{
    EXPECT_EQ(Edit(m_dlg, "1020")->text(), U(u8"株式会社"));
    EXPECT_EQ(Edit(m_dlg, "10001")->text(), QStringLiteral("50"));
    EXPECT_EQ(Edit(m_dlg, "10002")->text(), QStringLiteral("1"));
    EXPECT_EQ(m_dlg.findChild<QComboBox*>(QStringLiteral("10003"))->currentText(), U(u8"切り上げ"));
    EXPECT_EQ(m_dlg.findChild<QComboBox*>(QStringLiteral("10004"))->currentText(), U(u8"表示しない"));
    EXPECT_TRUE(m_dlg.findChild<QRadioButton*>(QStringLiteral("10007"))->isChecked());
    // The offset 1988 is shown with a thousands separator.
    EXPECT_EQ(Edit(m_dlg, "10009")->text(), QStringLiteral("1,988"));
}

TEST_F(BasicSettingTest, OkStoresEveryValueAndTheOfficeName)
{
    // Text edits are set directly, while numeric edits go through TypeAndLeave so that their leave
    // handling runs as it would for a user.
    Edit(m_dlg, "1020")->setText(U(u8"有限会社タブリン"));
    TypeAndLeave(m_dlg, "10001", QStringLiteral("30"));
    TypeAndLeave(m_dlg, "10002", QStringLiteral("2"));
    m_dlg.findChild<QComboBox*>(QStringLiteral("10003"))->setCurrentIndex(1);
    m_dlg.findChild<QComboBox*>(QStringLiteral("10004"))->setCurrentIndex(0);
    m_dlg.findChild<QRadioButton*>(QStringLiteral("10006"))->setChecked(true);
    Edit(m_dlg, "10008")->setText(U(u8"令和"));
    TypeAndLeave(m_dlg, "10009", QStringLiteral("2018"));
    // accept() is called directly instead of clicking OK, so the check and store run at once.
    m_dlg.accept();
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m_dlg.m_nCalcYearIO, 30);
    EXPECT_EQ(m_dlg.m_objDecimal.nDecimalNum, 2);
    EXPECT_EQ(m_dlg.m_objDecimal.nDecimalFlag, 1);
    EXPECT_EQ(m_dlg.m_objDecimal.nDecimalZero, 0);
    // The decimal count changed from 1 to 2, yet this value stays 0.05, because the dialog does
    // not recompute it.
    EXPECT_DOUBLE_EQ(m_dlg.m_objDecimal.dDecimalVal, 0.05); // the caller derives it
    EXPECT_EQ(m_dlg.m_nYearFlag, 0);
    EXPECT_EQ(m_dlg.m_strYearName, "令和");
    EXPECT_EQ(m_dlg.m_nYearDiff, 2018);
    EXPECT_EQ(m_app.m_strOfficeName, "有限会社タブリン");
    EXPECT_TRUE(m_boxes.m_shown.empty());
}

TEST_F(BasicSettingTest, CancelLeavesTheCallerAndTheApplicationAlone)
{
    Edit(m_dlg, "1020")->setText(QStringLiteral("X"));
    // The typed value is left, which runs the leave handling, and cancel still keeps the fixture's
    // 50.
    TypeAndLeave(m_dlg, "10001", QStringLiteral("10"));
    m_dlg.reject();
    EXPECT_EQ(m_dlg.result(), QDialog::Rejected);
    EXPECT_EQ(m_dlg.m_nCalcYearIO, 50);
    EXPECT_EQ(m_app.m_strOfficeName, "株式会社");
}

// A refused value shows the range prompt, keeps the dialog open and puts the typed texts back.
TEST_F(BasicSettingTest, RefusesValuesOutsideTheirRanges)
{
    const struct {
        const char* pszYears;
        const char* pszDecimals;
        const char8_t* pszPrompt;
    } cases[] = {
        {"51", "2", u8"Tavrin V8:1 から 50 までの整数を入力してください。"},
        {"0", "2", u8"Tavrin V8:1 から 50 までの整数を入力してください。"},
        {"20", "4", u8"Tavrin V8:0 から 3 までの整数を入力してください。"},
        {"2x", "1", u8"Tavrin V8:整数を入力してください。"},
    };
    SetMessageBoxCaption("Tavrin V8");
    for (const auto& c : cases) {
        m_boxes.m_shown.clear();
        // The result is reset before each case, so a Rejected result can only come from this
        // accept().
        m_dlg.setResult(QDialog::Rejected);
        // setText is used without leaving, so the refused text reaches accept() unformatted; the
        // range cases show years taken from 1 to 50 and decimals from 0 to 3.
        Edit(m_dlg, "10001")->setText(QString::fromUtf8(c.pszYears));
        Edit(m_dlg, "10002")->setText(QString::fromUtf8(c.pszDecimals));
        m_dlg.accept();
        EXPECT_EQ(m_dlg.result(), QDialog::Rejected) << c.pszYears;
        EXPECT_EQ(m_boxes.m_shown, std::vector<std::string>{reinterpret_cast<const char*>(c.pszPrompt)}) << c.pszYears;
        EXPECT_EQ(Edit(m_dlg, "10001")->text(), QString::fromUtf8(c.pszYears));
        EXPECT_EQ(Edit(m_dlg, "10002")->text(), QString::fromUtf8(c.pszDecimals));
        EXPECT_EQ(m_dlg.m_nCalcYearIO, 50);
    }
    // The caption is reset, so later tests do not see this prefix on their prompts.
    SetMessageBoxCaption("");
}

TEST_F(BasicSettingTest, LeavingAnEmptyEditPutsItsDefault)
{
    // An empty edit that is left is refilled with its default: 1 for years, 0 for decimals and 0
    // for the offset.
    TypeAndLeave(m_dlg, "10001", QString());
    TypeAndLeave(m_dlg, "10002", QString());
    TypeAndLeave(m_dlg, "10009", QString());
    EXPECT_EQ(Edit(m_dlg, "10001")->text(), QStringLiteral("1"));
    EXPECT_EQ(Edit(m_dlg, "10002")->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit(m_dlg, "10009")->text(), QStringLiteral("0"));
}

TEST_F(BasicSettingTest, OfficeNameTakesAtMost50Bytes)
{
    QLineEdit* name = Edit(m_dlg, "1020");
    name->clear();
    // Each character is sent as its own key press, so the edit's input limit applies to it just as
    // it would to typing.
    for (QChar ch : U(u8"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(name, &press);
    }
    // The length is measured in the bytes of the converted CString, not in QChars.
    EXPECT_EQ(FromQString(name->text()).GetLength(), 50);
}

TEST(EraDisplayDlg, ShowsTheOffsetWithSeparatorsAndStoresTheNumber)
{
    ScriptedMessageBoxes boxes;
    CEraDisplayDlg dlg;
    dlg.m_nYearFlag = 0;
    dlg.m_strYearName = "平成";
    dlg.m_nYearDiff = 1988;
    dlg.OnInitDialog();
    // Radio 10001 is checked for m_nYearFlag 0; checking 10002 makes OK store 1.
    EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("10001"))->isChecked());
    EXPECT_EQ(Edit(dlg, "10004")->text(), QStringLiteral("1,988"));
    TypeAndLeave(dlg, "10004", QStringLiteral("2018"));
    EXPECT_EQ(Edit(dlg, "10004")->text(), QStringLiteral("2,018"));
    dlg.findChild<QRadioButton*>(QStringLiteral("10002"))->setChecked(true);
    Edit(dlg, "10003")->setText(U(u8"令和"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // accept() reads "2,018" back as 2018, which shows the separators are stripped.
    EXPECT_EQ(dlg.m_nYearDiff, 2018);
    EXPECT_EQ(dlg.m_nYearFlag, 1);
    EXPECT_EQ(dlg.m_strYearName, "令和");

    // A second dialog with default fields refuses "abc" with exactly one prompt; the first dialog
    // produced none.
    CEraDisplayDlg refused;
    refused.OnInitDialog();
    Edit(refused, "10004")->setText(QStringLiteral("abc"));
    refused.accept();
    EXPECT_EQ(refused.result(), QDialog::Rejected);
    EXPECT_EQ(boxes.m_shown.size(), 1u);
}

// Both dialogs take the era offset within the range the profile keeps, and
// at most the bytes of the era name that it keeps.
TEST(EraSettings, AreTakenWithinWhatTheProfileKeeps)
{
    ScriptedMessageBoxes boxes;
    SetMessageBoxCaption("Tavrin V8");
    const std::string prompt(reinterpret_cast<const char*>(u8"Tavrin V8:-9999 から 9999 までの整数を入力してください。"));
    const struct {
        const char* pszDiff;
        bool bTaken;
    } cases[] = {{"-9,999", true}, {"9,999", true}, {"-10,000", false}, {"10000", false}, {"2,147,483,647", false}};
    for (const auto& c : cases) {
        CBasicSettingDlg basic;
        basic.m_nCalcYearIO = 50;
        basic.OnInitDialog();
        CEraDisplayDlg era;
        era.OnInitDialog();
        // Both dialogs run through each case, each one on its own offset edit.
        for (auto [pDlg, pszEdit] : {std::pair<QDialog*, const char*>{&basic, "10009"}, {&era, "10004"}}) {
            SCOPED_TRACE(std::string(c.pszDiff) + " in " + pszEdit);
            boxes.m_shown.clear();
            Edit(*pDlg, pszEdit)->setText(QString::fromLatin1(c.pszDiff));
            pDlg->accept();
            EXPECT_EQ(pDlg->result() == QDialog::Accepted, c.bTaken);
            EXPECT_EQ(boxes.m_shown, c.bTaken ? std::vector<std::string>{} : std::vector<std::string>{prompt});
        }
        if (!c.bTaken) continue;
        // The expected value drops the commas, so "-9,999" becomes -9999.
        const int nDiff = QString::fromLatin1(c.pszDiff).remove(QLatin1Char(',')).toInt();
        EXPECT_EQ(basic.m_nYearDiff, nDiff);
        EXPECT_EQ(era.m_nYearDiff, nDiff);
    }
    SetMessageBoxCaption("");

    CBasicSettingDlg basic;
    CEraDisplayDlg era;
    for (QLineEdit* name : {Edit(basic, "10008"), Edit(era, "10003")}) {
        // 600 characters are inserted and only 498 are kept, in both dialogs' name edits.
        name->insert(QString(600, QLatin1Char('x')));
        EXPECT_EQ(name->text().size(), 498);
    }
}

TEST(AboutDlg, ShowsTheRelease)
{
    // Given "08.01.07", the dialog shows "Release: 01.07", so the first segment is dropped.
    CAboutDlg dlg("08.01.07");
    EXPECT_EQ(dlg.findChild<QWidget*>(QStringLiteral("1462"))->property("text").toString(),
              QStringLiteral("Release: 01.07"));
}

TEST_F(BasicSettingTest, Screenshots)
{
    Edit(m_dlg, "1020")->setText(U(u8"株式会社タブリン不動産"));
    // Both dialogs are shown together, and WaitFor polls until each one is visible before
    // grabbing.
    m_dlg.show();
    CEraDisplayDlg era;
    era.m_nYearFlag = 1;
    era.m_strYearName = "令和";
    era.m_nYearDiff = 2018;
    era.OnInitDialog();
    era.show();
    ASSERT_TRUE(WaitFor([&] { return m_dlg.isVisible() && era.isVisible(); }));
    const QImage settings = m_dlg.grab().toImage(), eraPicture = era.grab().toImage();
    SaveArtifact(settings, "shell_basicsetting");
    SaveArtifact(eraPicture, "shell_eradisplay");
    ExpectShownWhole(m_dlg, settings);
    ExpectShownWhole(era, eraPicture);
    // The texts are checked again after showing, which proves that show() did not reload them; the
    // era offset stays "2,018".
    EXPECT_EQ(Edit(m_dlg, "1020")->text(), U(u8"株式会社タブリン不動産"));
    EXPECT_EQ(Edit(era, "10003")->text(), U(u8"令和"));
    EXPECT_EQ(Edit(era, "10004")->text(), QStringLiteral("2,018"));
}

} // namespace
