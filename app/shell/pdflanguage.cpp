#include "app/shell/pdflanguage.h"

#include <QFile>
#include <QRegularExpression>
#include <optional>
#include <utility>

#include "platform/readfile.h"

namespace {

// A cross-reference entry is 20 bytes: offset, generation, type, end of line.
constexpr qsizetype kXrefEntry = 20;

// The number the digits give; none when it does not fit.
std::optional<qint64> Number(const QString& digits)
{
    bool ok = false;
    const qint64 n = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool IsPdfSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number the digits at pos give, pos moved past them; none without digits
// or when they do not fit.
std::optional<qint64> ReadNumber(const QString& text, qsizetype& pos)
{
    const qsizetype from = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos > from ? Number(text.mid(from, pos - from)) : std::nullopt;
}

// The first object and count of the section header at pos, space before it
// allowed, pos moved past its line end; none when there is no header.
std::optional<std::pair<qint64, qint64>> ReadSection(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && IsPdfSpace(text[pos])) ++pos;
    const std::optional<qint64> first = ReadNumber(text, pos);
    if (!first || pos >= text.size() || text[pos++] != u' ') return std::nullopt;
    const std::optional<qint64> count = ReadNumber(text, pos);
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    if (pos < text.size() && text[pos] == u'\r') ++pos;
    if (!count || pos >= text.size() || text[pos++] != u'\n') return std::nullopt;
    return std::make_pair(*first, *count);
}

// The offset of object nObject by the cross-reference table at nXref; -1 when
// it lists none. Each section must fit in the text, so every step moves on
// and the table is read once.
qint64 ObjectOffset(const QString& text, qint64 nXref, qint64 nObject)
{
    if (nXref > text.size() || text.mid(nXref, 4) != QLatin1String("xref")) return -1;
    qsizetype pos = nXref + 4;
    for (;;) {
        const std::optional<std::pair<qint64, qint64>> section = ReadSection(text, pos);
        if (!section) return -1;
        const auto [first, count] = *section;
        if (count > (text.size() - pos) / kXrefEntry) return -1;
        if (nObject >= first && nObject - first < count) {
            const QString entry = text.mid(pos + (nObject - first) * kXrefEntry, 18);
            return entry.endsWith(QLatin1Char('n')) ? entry.left(10).toLongLong() : -1;
        }
        pos += count * kXrefEntry;
    }
}

} // namespace

std::optional<QByteArray> PdfLanguageUpdate(const QByteArray& pdf, const QByteArray& lang)
{
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch tail = end.match(text);
    const qsizetype trailerAt = text.lastIndexOf(QLatin1String("trailer"), tail.capturedStart());
    if (!tail.hasMatch() || trailerAt < 0) return std::nullopt;
    QString trailer = text.mid(trailerAt + 7, tail.capturedStart() - trailerAt - 7).trimmed();
    // The generation fills five digits of its entry at most.
    static const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+)\\s+(\\d{1,5})\\s+R"));
    const QRegularExpressionMatch rootRef = root.match(trailer);
    if (!rootRef.hasMatch() || !trailer.startsWith(QLatin1String("<<")) || !trailer.endsWith(QLatin1String(">>")))
        return std::nullopt;

    const std::optional<qint64> nObject = Number(rootRef.captured(1));
    const std::optional<qint64> nXref = Number(tail.captured(1));
    if (!nObject || !nXref) return std::nullopt;
    const qint64 offset = ObjectOffset(text, *nXref, *nObject);
    const QRegularExpression definition(QStringLiteral("%1\\s+%2\\s+obj\\s*(<<.*?>>)\\s*endobj")
                                            .arg(*nObject)
                                            .arg(rootRef.captured(2)),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch catalog =
        offset < 0 ? QRegularExpressionMatch()
                   : definition.match(text, offset, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
    if (!catalog.hasMatch() || catalog.captured(1).contains(QLatin1String("/Lang"))) return std::nullopt;

    // The catalog again with the language, a table of it alone, and the old
    // trailer pointing back at the table before.
    const QByteArray object = rootRef.captured(1).toLatin1() + ' ' + rootRef.captured(2).toLatin1();
    const QByteArray entry = QStringLiteral("%1 %2 n \n")
                                 .arg(pdf.size() + 1, 10, 10, QLatin1Char('0'))
                                 .arg(rootRef.captured(2).toInt(), 5, 10, QLatin1Char('0'))
                                 .toLatin1();
    QByteArray update = "\n" + object + " obj\n" + catalog.captured(1).chopped(2).toLatin1() + "/Lang (" + lang +
                        ")\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    trailer.remove(QRegularExpression(QStringLiteral("/Prev\\s+\\d+")));
    trailer.chop(2);
    update += "xref\n" + rootRef.captured(1).toLatin1() + " 1\n" + entry + "trailer\n" + trailer.toLatin1() +
              "/Prev " + tail.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

bool AddPdfLanguage(const QString& strPath, const QByteArray& lang)
{
    // Only the plain file the job wrote is read; no job writes a gigabyte.
    if (CheckFileToRead(QFile::encodeName(strPath).toStdString(), 1LL << 30) != FileRefusal::none) return false;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    const std::optional<QByteArray> update = PdfLanguageUpdate(file.readAll(), lang);
    if (!update) return file.error() == QFileDevice::NoError;
    return file.write(*update) == update->size() && file.flush();
}
