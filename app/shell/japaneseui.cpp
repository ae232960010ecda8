#include "app/shell/japaneseui.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "platform/qtstring.h"

namespace {

// The faces the program names and the fonts that serve them.
const struct {
    const char16_t* face;
    const char* family;
} kFaces[] = {
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
};

// Windows and dialogs are set in this face and size.
const char16_t kUiFace[] = u"ＭＳ Ｐゴシック";
constexpr int kUiPointSize = 9;
// Room in a title bar for the window menu, the close button and the frame.
constexpr int kTitleBarButtons = 120;

QMessageBox::Icon BoxIcon(UINT nType)
{
    switch (nType & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The caption's width in the bold face title bars use.
int TitleWidth(const QString& caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption);
}

} // namespace

void InitJapaneseUi(QApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    for (const auto& face : kFaces)
        QFont::insertSubstitution(QString::fromUtf16(face.face), QString::fromLatin1(face.family));
    QFont font(QString::fromUtf16(kUiFace), kUiPointSize);
    QApplication::setFont(font);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (nType & 0xF) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    default: break;
    }
    auto box = std::make_unique<QMessageBox>(BoxIcon(nType), ToQString(strCaption), ToQString(strText), buttons,
                                             QApplication::activeWindow());
    // The box sizes itself to its text; a row as wide as the caption and the
    // title bar's buttons keeps a short text from cutting the caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int nWidth = TitleWidth(box->windowTitle()) +
                           kTitleBarButtons;
        grid->addItem(new QSpacerItem(nWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

int ShowMessageBox(const CString& strText, const CString& strCaption, UINT nType)
{
    switch (MakeMessageBox(strText, strCaption, nType)->exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}
