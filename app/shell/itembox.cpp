#include "app/shell/itembox.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "app/shell/commandids.h"
#include "app/shell/windowcommands.h"
#include "platform/qtstring.h"

namespace {

// Tab text and its status text / tip, by tab.
constexpr UINT kTabText = 1;
constexpr UINT kTabTip = 61;
constexpr UINT kItemBoxTip = ID_VIEW_ITEMBOX;
constexpr int kIconSize = 32;

// The first label string of the data, report and tax pages: the label of
// item n is string first + n.
constexpr UINT kFirstLabel[ITEMBOX_TABS] = {0, 150, 200, 250};

// The file page: label string → command.
constexpr std::pair<UINT, UINT> kFileItems[] = {
    {102, ID_FILE_NEW}, {103, ID_FILE_OPEN}, {105, ID_FILE_CLOSE}, {106, ID_FILE_SAVE}, {107, ID_FILE_SAVE_AS}};

// Icon colours of the four pages.
const QColor kPageColours[ITEMBOX_TABS] = {QColor(70, 110, 170), QColor(60, 140, 90), QColor(180, 100, 40),
                                           QColor(140, 70, 140)};

// A sheet with a coloured band and the label's first character.
QIcon ItemIcon(int nTab, const QString& label)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(3.5, 1.5, 25, 29), 3, 3);
    painter.fillPath(sheet, Qt::white);
    painter.setPen(QPen(kPageColours[nTab].darker(130), 1));
    painter.drawPath(sheet);
    painter.fillRect(QRectF(4, 2, 24, 9), kPageColours[nTab]);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kPageColours[nTab].darker(150));
    painter.drawText(QRectF(3, 11, 26, 19), Qt::AlignCenter, label.left(1));
    return QIcon(pixmap);
}

// A page of the item box: one column of items across its whole width, the
// icon above the label, scrolled by whole items.
class CItemBoxPage : public QListWidget {
public:
    using QListWidget::QListWidget;

    // An item's cell: as wide as the page within the spacing, so that icon
    // and label stand in the middle; as tall as the icon and three lines of label.
    QSize CellSize() const
    {
        const int nMinWidth = fontMetrics().horizontalAdvance(QStringLiteral("借入・手元")) + 16;
        return {std::max(viewport()->width() - 2 * spacing(), nMinWidth), kIconSize + 3 * fontMetrics().height()};
    }

protected:
    void initViewItemOption(QStyleOptionViewItem* pOption) const override
    {
        QListWidget::initViewItemOption(pOption);
        pOption->decorationPosition = QStyleOptionViewItem::Top;
        pOption->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        pOption->showDecorationSelected = false;
    }

    void resizeEvent(QResizeEvent* pEvent) override
    {
        QListWidget::resizeEvent(pEvent);
        for (int i = 0; i < count(); ++i) item(i)->setSizeHint(CellSize());
    }
};

void AddItem(CItemBoxPage* pPage, int nTab, UINT nLabel, UINT nCommand)
{
    const QString label = LoadQString(nLabel);
    const QString prompt = LoadQString(nCommand);
    auto* item = new QListWidgetItem(ItemIcon(nTab, label), label, pPage);
    item->setData(Qt::UserRole, nCommand);
    item->setToolTip(prompt.section(QLatin1Char('\n'), 1));
    item->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setSizeHint(pPage->CellSize());
}

QListWidget* CreatePage(QWidget* pParent, int nTab)
{
    auto* page = new CItemBoxPage(pParent);
    // A list, not an icon view: only a list scrolls per item.
    page->setViewMode(QListView::ListMode);
    page->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    page->setFlow(QListView::TopToBottom);
    page->setWrapping(false);
    page->setMovement(QListView::Static);
    page->setResizeMode(QListView::Adjust);
    page->setSelectionMode(QAbstractItemView::SingleSelection);
    page->setIconSize(QSize(kIconSize, kIconSize));
    page->setWordWrap(true);
    page->setSpacing(2);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The status text of the item under the mouse.
    page->setMouseTracking(true);
    if (nTab == ITEMBOX_FILE) {
        for (const auto& [nLabel, nCommand] : kFileItems) AddItem(page, nTab, nLabel, nCommand);
    } else {
        // The window table's rows of this tab, in item order.
        for (WindowFamily family : {WindowFamily::Data, WindowFamily::Result, WindowFamily::Tax}) {
            for (const CWindowCommand& row : WindowCommands(family))
                if (row.nTab == nTab) AddItem(page, nTab, kFirstLabel[nTab] + UINT(row.nItem), row.nID);
        }
    }
    return page;
}

} // namespace

CItemBoxBar::CItemBoxBar(QWidget* pParent) : QDockWidget(pParent), m_pTab(new QTabWidget(this))
{
    setObjectName(QStringLiteral("ItemBox"));
    setWindowTitle(LoadQString(kItemBoxTip).section(QLatin1Char('\n'), 1));
    setTitleBarWidget(new QWidget(this));
    setFeatures(QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pTab->setTabPosition(QTabWidget::North);
    m_pTab->setUsesScrollButtons(true);
    for (int i = 0; i < ITEMBOX_TABS; ++i) {
        QListWidget* page = CreatePage(m_pTab, i);
        connect(page, &QListWidget::itemClicked, this, &CItemBoxBar::OnItemClicked);
        const QString tip = LoadQString(kTabTip + i);
        m_pTab->addTab(page, LoadQString(kTabText + i).trimmed());
        m_pTab->setTabToolTip(i, tip.section(QLatin1Char('\n'), 1));
        page->setStatusTip(tip.section(QLatin1Char('\n'), 0, 0));
    }
    setWidget(m_pTab);
    connect(m_pTab, &QTabWidget::currentChanged, this, &CItemBoxBar::OnTabChange);
}

QListWidget* CItemBoxBar::GetPage(int nTab) const
{
    return qobject_cast<QListWidget*>(m_pTab->widget(nTab));
}

void CItemBoxBar::SelectTab(int nTab)
{
    if (nTab >= 0 && nTab < ITEMBOX_TABS) m_pTab->setCurrentIndex(nTab);
}

void CItemBoxBar::SelectItem(int nItem)
{
    QListWidget* page = GetPage(m_nCurTab);
    if (!page || nItem < 0 || nItem >= page->count() || page->item(nItem)->isSelected()) return;
    page->setCurrentRow(nItem);
    page->scrollToItem(page->item(nItem), QAbstractItemView::PositionAtTop);
}

void CItemBoxBar::OnTabChange(int nTab)
{
    m_nPrevTab = m_nCurTab;
    m_nCurTab = nTab;
    emit TabChanged(m_nCurTab, m_nPrevTab);
}

void CItemBoxBar::OnItemClicked(QListWidgetItem* pItem)
{
    if (pItem && (pItem->flags() & Qt::ItemIsEnabled)) emit ItemClicked(pItem->data(Qt::UserRole).toUInt());
}
