// Small parts of the shell: the item box's items,
// the calculation's progress bar and the text output's progress dialog.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/shell/calcprogressdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/itembox.h"
#include "app/shell/japaneseui.h"
#include "app/shell/textoutputdlg.h"
#include "waitfor.h"
#include "platform/qtstring.h"
#include "tests/support/render.h"

namespace {

// A u8 literal is char8_t, so it is cast to char before UTF-8 decoding.
QString U(const char8_t* psz)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(psz));
}

// Every item is enabled, says its command's status text and gives its command on a click.
TEST(ItemBox, ItemsGiveTheirCommandsWithTheirStatusText)
{
    // Pages are indexed from 0 to ITEMBOX_TABS - 1, and GetPage gives each page's list.
    CItemBoxBar box(nullptr);
    QListWidget* data = box.GetPage(ITEMBOX_DATA);
    for (int tab = 0; tab < ITEMBOX_TABS; ++tab) {
        const QListWidget* page = box.GetPage(tab);
        for (int i = 0; i < page->count(); ++i) {
            const QListWidgetItem* item = page->item(i);
            EXPECT_TRUE(item->flags() & Qt::ItemIsEnabled) << tab << ' ' << i;
            EXPECT_FALSE(item->statusTip().isEmpty()) << tab << ' ' << i;
        }
    }
    EXPECT_EQ(data->item(5)->statusTip(), U(u8"建設資金の調達の設定を行います。"));

    std::vector<UINT> clicked;
    // ItemClicked carries a command ID; clicking row 5 and then row 4 gives ID_DATA_BASIC plus the
    // row, in the order of the clicks.
    QObject::connect(&box, &CItemBoxBar::ItemClicked, [&clicked](UINT nID) { clicked.push_back(nID); });
    box.resize(160, 900);
    box.show();
    box.SelectTab(ITEMBOX_DATA);
    // The test waits for exposure and pumps events, so items are laid out before visualItemRect is
    // read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWaitCeilingMs));
    Pump();
    for (int row : {5, 4}) QTest::mouseClick(data->viewport(), Qt::LeftButton, {}, data->visualItemRect(data->item(row)).center());
    EXPECT_EQ(clicked, (std::vector<UINT>{ID_DATA_BASIC + 5, ID_DATA_BASIC + 4}));
}

// A page scrolls by whole entries: scrolled to its last entry, or to any
// place its scroll bar takes, the entry at the top is shown whole.
TEST(ItemBox, PagesScrollByWholeEntries)
{
    CItemBoxBar box(nullptr);
    // The box is 420 tall, so the tax page has a scroll range.
    box.resize(160, 420);
    box.show();
    box.SelectTab(ITEMBOX_TAX);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWaitCeilingMs));
    Pump();
    QListWidget* page = box.GetPage(ITEMBOX_TAX);
    // The first entry reaching into the page starts in it.
    const auto topEntryIsWhole = [page] {
        for (int i = 0; i < page->count(); ++i) {
            const QRect rect = page->visualItemRect(page->item(i));
            if (rect.bottom() >= 0) return rect.top() >= 0;
        }
        return false;
    };
    box.SelectItem(page->count() - 1);
    Pump();
    ASSERT_GT(page->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(topEntryIsWhole());
    SaveArtifact(box.grab().toImage(), "shell_itembox_tax_last");
    EXPECT_TRUE(page->item(page->count() - 1)->isSelected());
    EXPECT_TRUE(page->viewport()->rect().contains(page->visualItemRect(page->item(page->count() - 1))));
    QScrollBar* bar = page->verticalScrollBar();
    std::vector<int> cut;
    // Every value of the scroll bar is tried, and each one that cuts the top entry is collected.
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        if (!topEntryIsWhole()) cut.push_back(value);
    }
    EXPECT_TRUE(cut.empty()) << cut.size() << " of " << bar->maximum() + 1 << " scroll positions cut the top entry";
    // The wheel moves whole entries too.
    bar->setValue(0);
    // A delta of -120 is one wheel notch downward, sent to the viewport as a real wheel would be.
    QWheelEvent wheel(QPointF(20, 20), page->viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(topEntryIsWhole());
}

TEST(CalcProgress, TheDonePartIsYellowAndTheRestWhite)
{
    CProgressBarWnd bar(nullptr);
    bar.resize(241, 21);
    // At 30% on a 241-wide bar, columns 30 and 71 are yellow, column 72 is black and column 73
    // onward is white; row 0 is black at the edge.
    bar.SetPercent(30);
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(30, 10), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(71, 10), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(72, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(73, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 0), QColor(Qt::black));
    bar.SetPercent(0);
    // At 0%, column 1 is white, so no yellow is drawn.
    EXPECT_EQ(bar.grab().toImage().pixelColor(1, 10), QColor(Qt::white));
    CCalcProgressDlg dlg(nullptr);
    dlg.show();
    dlg.SetProgress(7003, 3 * 3);
    // The bar is set to 60% only for the saved picture.
    dlg.m_pBar->SetPercent(60);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, kWaitCeilingMs));
    Pump();
    SaveArtifact(dlg.grab().toImage(), "shell_calcprogress");
}

TEST(TextOutputProgress, HasItsTextAnEmptyStaticAndTwoButtons)
{
    CTextOutputProgressDlg dlg;
    // Constructing the dialog shows it, with no call to show().
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("OK"));
    EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("2"))->text(), U(u8"ｷｬﾝｾﾙ"));
    EXPECT_EQ(dlg.findChildren<QPushButton*>().size(), 2);
    const QLabel* status = dlg.findChild<QLabel*>(QStringLiteral("1452"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().isEmpty());
    SaveArtifact(dlg.grab().toImage(), "shell_textoutputprogress");
    // Cancel, the button named "2", hides the dialog and leaves a wait cursor as the application's
    // override cursor.
    dlg.findChild<QPushButton*>(QStringLiteral("2"))->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

} // namespace

// A short text keeps the whole caption in the title bar beside the window buttons.
TEST(MessageBoxes, AreWideEnoughForTheirCaption)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox("目標値に達しました", "逆算結果", MB_OK);
    box->show();
    Pump();
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_EQ(box->windowTitle(), ToQString("逆算結果"));
    // The box must be at least the bold title's width plus 100 pixels wide, leaving room beside it
    // for the window buttons.
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100);
    SaveArtifact(box->grab().toImage(), "shell_reversecalc_message");
}
