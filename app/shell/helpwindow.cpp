/*
 * A help viewer over a folder of HTML pages, with an index and a word search beside a text
 * browser. LoadPages reads each page listed by HelpTopics() through a size-bounded reader and
 * keeps its title and plain text. Search refills the index with the pages that hold every typed
 * word. Clicking or activating an index line, or calling ShowPage, sets the browser's source. The
 * browser's loadResource override sends every page and picture through the same bounded reader and
 * refuses non-local URLs. Open keeps a single window in a guarded pointer and reparents it to any
 * modal dialog that is open.
 */
#include "app/shell/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/shell/helptopics.h"
#include "platform/qtstring.h"
#include "platform/readfile.h"

namespace {

// No help page or picture comes near this.
constexpr long long kMaxHelpFileBytes = 8LL << 20;

// A file of the help folder: empty when it is no plain file or too large.
QByteArray ReadHelpFile(const QString& path)
{
    std::vector<BYTE> bytes;
    // Any refusal, such as a file over 8 MiB, a missing file or one that is not a plain file,
    // gives an empty array; LoadPages then leaves that topic out of the index.
    if (ReadWholeFile(QFile::encodeName(path).toStdString(), kMaxHelpFileBytes, bytes) != FileRefusal::none)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QString ReadPage(const QString& path)
{
    return QString::fromUtf8(ReadHelpFile(path));
}

// A browser that reads the pages and pictures of the help folder through
// the bounded reader and nothing else.
class CHelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int nType, const QUrl& url) override
    {
        // Links and picture sources are relative to the shown page, so "img/a.png" on a page in
        // folder F resolves to F/img/a.png.
        const QUrl resolved = source().resolved(url);
        if (!resolved.isLocalFile()) return QVariant();
        const QByteArray bytes = ReadHelpFile(resolved.toLocalFile());
        // Pages are handed over as UTF-8 text; pictures and every other resource type get the raw
        // bytes.
        if (nType == QTextDocument::HtmlResource || nType == QTextDocument::MarkdownResource) return QString::fromUtf8(bytes);
        return bytes;
    }
};

// Room above a window for its title bar.
constexpr int kTitleBarHeight = 32;

} // namespace

CHelpWindow::CHelpWindow(const QString& strFolder, QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_strFolder(strFolder)
{
    setWindowTitle(ToQString("タブリン ヘルプ"));
    m_pSearch = new QLineEdit(this);
    m_pSearch->setPlaceholderText(ToQString("キーワードを入力"));
    m_pSearch->setClearButtonEnabled(true);
    m_pIndex = new QListWidget(this);
    m_pBrowser = new CHelpBrowser(this);
    m_pBrowser->document()->setDefaultStyleSheet(QStringLiteral("dt { font-weight: bold; margin-top: 6px; }"));
    m_pBrowser->setSearchPaths({strFolder});
    m_pBrowser->setOpenLinks(true);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(ToQString("検索："), side));
    sideLayout->addWidget(m_pSearch);
    sideLayout->addWidget(new QLabel(ToQString("目次："), side));
    sideLayout->addWidget(m_pIndex);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_pBrowser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 560});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(820, 600);

    LoadPages();
    // The first topic is the contents page, which is shown when the window opens.
    ShowPage(QString::fromLatin1(HelpTopics().front().pszPage));
    connect(m_pSearch, &QLineEdit::textChanged, this, &CHelpWindow::Search);
    connect(m_pIndex, &QListWidget::itemActivated, this, &CHelpWindow::OnIndexItem);
    connect(m_pIndex, &QListWidget::itemClicked, this, &CHelpWindow::OnIndexItem);
}

CHelpWindow* CHelpWindow::Open(const QString& strFolder, QWidget* pParent)
{
    // A QPointer goes null when the window is deleted, for example together with its owner, so the
    // next call builds a new window.
    static QPointer<CHelpWindow> window;
    // A modal dialog blocks every window but its own: the help of a dialog belongs to it.
    QWidget* pOwner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : pParent;
    if (!window)
        window = new CHelpWindow(strFolder, pOwner);
    else if (window->parentWidget() != pOwner)
        window->setParent(pOwner, Qt::Window);
    // setParent hides a widget, so a window that was just reparented counts as new here and is
    // placed again.
    const bool bNew = !window->isVisible();
    window->show();
    // The frame is measured only after show(), because before that the window system has not yet
    // framed the window.
    if (bNew) window->PlaceOnScreen();
    window->raise();
    window->activateWindow();
    return window;
}

void CHelpWindow::PlaceOnScreen()
{
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen) return;
    // The frame the window system draws around the window, where it is known already.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // Before the frame is known, frame and client tops are equal, which would give 0; the title
    // bar is still allowed 32 pixels.
    const QMargins margins(client.left() - frame.left(), std::max(client.top() - frame.top(), kTitleBarHeight),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect area = screen->availableGeometry().marginsRemoved(margins);
    QRect place(QPoint(), size().boundedTo(area.size()));
    place.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    // For an area 0 to 1919 wide and an 820-pixel window, the left edge is kept between 0 and
    // 1100.
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
    setGeometry(place);
}

void CHelpWindow::LoadPages()
{
    for (const CHelpTopic& topic : HelpTopics()) {
        const QString file = QString::fromLatin1(topic.pszPage);
        const QString html = ReadPage(m_strFolder + QLatin1Char('/') + file);
        // Empty, missing, unreadable and oversized pages are all skipped here.
        if (html.isEmpty()) continue;
        QTextDocument doc;
        doc.setHtml(html);
        const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        m_pages.append({file, title.isEmpty() ? file : title, doc.toPlainText()});
    }
    Search(QString());
}

void CHelpWindow::Search(const QString& strText)
{
    // Words are split on white space, including the ideographic space. Empty text gives no words,
    // and all_of over no words is true, so every page is listed.
    const QStringList words = strText.split(QRegularExpression(QStringLiteral("[\\s\u3000]+")), Qt::SkipEmptyParts);
    m_pIndex->clear();
    for (const Page& page : m_pages) {
        const bool bFound = std::all_of(words.begin(), words.end(), [&page](const QString& word) {
            return page.strText.contains(word, Qt::CaseInsensitive) || page.strTitle.contains(word, Qt::CaseInsensitive);
        });
        if (!bFound) continue;
        auto* item = new QListWidgetItem(page.strTitle, m_pIndex);
        item->setData(Qt::UserRole, page.strFile);
    }
}

void CHelpWindow::ShowPage(const QString& strPage)
{
    const QString contents = QString::fromLatin1(HelpTopics().front().pszPage);
    const bool bExists = QFileInfo::exists(m_strFolder + QLatin1Char('/') + strPage);
    m_pBrowser->setSource(QUrl::fromLocalFile(m_strFolder + QLatin1Char('/') + (bExists ? strPage : contents)));
    // A missing page matches no index line, so the selection stays where it was even though the
    // contents page is shown.
    for (int i = 0; i < m_pIndex->count(); ++i)
        if (m_pIndex->item(i)->data(Qt::UserRole).toString() == strPage) m_pIndex->setCurrentRow(i);
}

void CHelpWindow::StartSearch()
{
    m_pSearch->setFocus();
    m_pSearch->selectAll();
}

void CHelpWindow::OnIndexItem(QListWidgetItem* pItem)
{
    // Unlike ShowPage, this sets the source without checking that the file exists.
    if (pItem) m_pBrowser->setSource(QUrl::fromLocalFile(m_strFolder + QLatin1Char('/') + pItem->data(Qt::UserRole).toString()));
}
