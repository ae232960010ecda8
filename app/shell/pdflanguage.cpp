#include "app/shell/pdflanguage.h"

#include <QByteArrayView>
#include <QFile>
#include <optional>
#include <vector>

#include "platform/readfile.h"

namespace {

// A cross-reference entry is 20 bytes: offset, generation, type, end of line.
constexpr qsizetype kXrefEntry = 20;
// The generation fills five digits of its entry at most.
constexpr qint64 kMaxGeneration = 99999;
// Arrays and dictionaries nested deeper are refused.
constexpr int kMaxDepth = 64;

bool IsWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    return QByteArrayView("()<>[]{}/%").contains(c);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number the digits at pos give, pos moved past them; none without
// digits or when it does not fit.
std::optional<qint64> Digits(QByteArrayView bytes, qsizetype& pos)
{
    const qsizetype from = pos;
    while (pos < bytes.size() && IsDigit(bytes[pos])) ++pos;
    bool ok = false;
    const qint64 n = bytes.sliced(from, pos - from).toLongLong(&ok);
    return ok && pos > from ? std::optional<qint64>(n) : std::nullopt;
}

// One entry of a dictionary: the key's bytes and the place of the whole entry.
struct DictEntry {
    QByteArrayView key;
    QByteArrayView value;
    qsizetype nFrom, nTo;
};

// Reads the tokens and objects of a PDF file's bytes from a position on,
// each once.
class CPdfScanner {
public:
    CPdfScanner(QByteArrayView bytes, qsizetype pos) : m_bytes(bytes), m_pos(pos) {}

    qsizetype Pos() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_bytes[m_pos]; }
    bool At(QByteArrayView text) const { return m_pos <= m_bytes.size() && m_bytes.sliced(m_pos).startsWith(text); }

    // White space and comments.
    void SkipWhite()
    {
        while (!AtEnd()) {
            if (IsWhite(Peek())) {
                ++m_pos;
            } else if (Peek() == '%') {
                while (!AtEnd() && Peek() != '\n' && Peek() != '\r') ++m_pos;
            } else {
                return;
            }
        }
    }
    // The bytes up to the next white space or delimiter.
    QByteArrayView Word()
    {
        const qsizetype from = m_pos;
        while (!AtEnd() && !IsWhite(Peek()) && !IsDelimiter(Peek())) ++m_pos;
        return m_bytes.sliced(from, m_pos - from);
    }
    // The keyword next, passed; false (and nothing passed) when another word is next.
    bool Keyword(QByteArrayView keyword)
    {
        SkipWhite();
        const qsizetype from = m_pos;
        if (Word() == keyword) return true;
        m_pos = from;
        return false;
    }
    // The number next, a word of digits alone; none when another word is next
    // or the number does not fit.
    std::optional<qint64> Integer()
    {
        SkipWhite();
        const qsizetype from = m_pos;
        const QByteArrayView word = Word();
        qsizetype nDigits = 0;
        const std::optional<qint64> n = Digits(word, nDigits);
        if (n && nDigits == word.size()) return n;
        m_pos = from;
        return std::nullopt;
    }
    // "n g R": the object and generation referred to.
    std::optional<std::pair<qint64, qint64>> Reference()
    {
        const std::optional<qint64> object = Integer(), generation = Integer();
        if (!object || !generation || !Keyword("R")) return std::nullopt;
        return std::make_pair(*object, *generation);
    }
    // A dictionary's entries, each key followed by one object; none when the
    // bytes here are no dictionary.
    std::optional<std::vector<DictEntry>> Dictionary(int nDepth = 0)
    {
        SkipWhite();
        if (!At("<<") || nDepth > kMaxDepth) return std::nullopt;
        m_pos += 2;
        std::vector<DictEntry> entries;
        for (SkipWhite(); !At(">>"); SkipWhite()) {
            const qsizetype from = m_pos;
            if (Peek() != '/') return std::nullopt;
            ++m_pos;
            const QByteArrayView key = m_bytes.sliced(from, Word().size() + 1);
            SkipWhite();
            const qsizetype valueFrom = m_pos;
            if (!SkipObject(nDepth + 1)) return std::nullopt;
            entries.push_back({key, m_bytes.sliced(valueFrom, m_pos - valueFrom), from, m_pos});
        }
        m_pos += 2;
        return entries;
    }

private:
    // One object, a reference "n g R" whole.
    bool SkipObject(int nDepth)
    {
        if (At("<<")) return Dictionary(nDepth).has_value();
        switch (Peek()) {
        case '<':
            m_pos = m_bytes.indexOf('>', m_pos);
            if (m_pos < 0) return false;
            ++m_pos;
            return true;
        case '[':
            if (nDepth > kMaxDepth) return false;
            for (++m_pos, SkipWhite(); Peek() != ']'; SkipWhite())
                if (!SkipObject(nDepth + 1)) return false;
            ++m_pos;
            return true;
        case '(': return SkipString();
        case '/':
            ++m_pos;
            Word();
            return true;
        default: break;
        }
        if (AtEnd() || IsDelimiter(Peek())) return false;
        const qsizetype from = m_pos;
        if (Reference()) return true;
        m_pos = from;
        return !Word().isEmpty();
    }
    // A string in parentheses: nested ones balanced, a backslash escaping the byte after it.
    bool SkipString()
    {
        for (int nOpen = 0; !AtEnd(); ++m_pos) {
            const char c = Peek();
            if (c == '\\') {
                ++m_pos;
            } else if (c == '(') {
                ++nOpen;
            } else if (c == ')' && --nOpen == 0) {
                ++m_pos;
                return true;
            }
        }
        return false;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos;
};

const DictEntry* FindEntry(const std::vector<DictEntry>& entries, QByteArrayView key)
{
    for (const DictEntry& entry : entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

// The section header at pos, space before it allowed, pos moved past its line
// end: the first object and the count; none when there is no header.
std::optional<std::pair<qint64, qint64>> ReadSection(QByteArrayView pdf, qsizetype& pos)
{
    while (pos < pdf.size() && IsWhite(pdf[pos])) ++pos;
    const std::optional<qint64> first = Digits(pdf, pos);
    if (!first || pos >= pdf.size() || pdf[pos++] != ' ') return std::nullopt;
    const std::optional<qint64> count = Digits(pdf, pos);
    while (pos < pdf.size() && (pdf[pos] == ' ' || pdf[pos] == '\t')) ++pos;
    if (pos < pdf.size() && pdf[pos] == '\r') ++pos;
    if (!count || pos >= pdf.size() || pdf[pos++] != '\n') return std::nullopt;
    return std::make_pair(*first, *count);
}

// The last cross-reference table and its trailer, which the file's end
// points at and which ends right before that end.
struct LastTable {
    qint64 nAt = 0;
    qsizetype nTrailerAt = 0;
    // Where each section's entries start, and its first object and count.
    struct Section {
        qsizetype nEntries;
        qint64 nFirst, nCount;
    };
    std::vector<Section> sections;
    QByteArrayView trailer;
    std::vector<DictEntry> trailerEntries;
};

// "startxref", the table's offset and "%%EOF" end the file; the table has
// sections that fit in the file, then its trailer right before "startxref".
std::optional<LastTable> ReadLastTable(QByteArrayView pdf)
{
    const qsizetype end = pdf.lastIndexOf("startxref");
    if (end < 0) return std::nullopt;
    qsizetype pos = end + 9;
    const auto white = [&] {
        const qsizetype from = pos;
        while (pos < pdf.size() && IsWhite(pdf[pos])) ++pos;
        return pos > from;
    };
    const std::optional<qint64> nAt = white() ? Digits(pdf, pos) : std::nullopt;
    if (!nAt || !white() || !pdf.sliced(pos).startsWith("%%EOF")) return std::nullopt;
    pos += 5;
    white();
    if (pos != pdf.size()) return std::nullopt;
    if (*nAt > pdf.size() - 4 || !pdf.sliced(*nAt).startsWith("xref")) return std::nullopt;

    LastTable table;
    table.nAt = *nAt;
    pos = *nAt + 4;
    for (;;) {
        qsizetype next = pos;
        const std::optional<std::pair<qint64, qint64>> section = ReadSection(pdf, next);
        if (!section) break;
        const auto [first, count] = *section;
        if (count > (pdf.size() - next) / kXrefEntry) return std::nullopt;
        table.sections.push_back({next, first, count});
        pos = next + count * kXrefEntry;
    }
    CPdfScanner s(pdf, pos);
    if (!s.Keyword("trailer")) return std::nullopt;
    s.SkipWhite();
    table.nTrailerAt = s.Pos();
    std::optional<std::vector<DictEntry>> entries = s.Dictionary();
    if (!entries) return std::nullopt;
    table.trailer = pdf.sliced(table.nTrailerAt, s.Pos() - table.nTrailerAt);
    table.trailerEntries = std::move(*entries);
    s.SkipWhite();
    if (s.Pos() != end) return std::nullopt;
    return table;
}

// The offset of object nObject by the table; -1 when it lists none in use.
qint64 ObjectOffset(QByteArrayView pdf, const LastTable& table, qint64 nObject)
{
    for (const LastTable::Section& section : table.sections) {
        if (nObject < section.nFirst || nObject - section.nFirst >= section.nCount) continue;
        const QByteArrayView entry = pdf.sliced(section.nEntries + (nObject - section.nFirst) * kXrefEntry, 18);
        bool ok = false;
        const qint64 offset = entry.first(10).toLongLong(&ok);
        return entry.endsWith('n') && ok ? offset : -1;
    }
    return -1;
}

// The dictionary of object nObject, generation nGeneration, at offset: its
// bytes and entries, or none when the object is not defined there.
std::optional<std::pair<QByteArrayView, std::vector<DictEntry>>> ObjectDictionary(QByteArrayView pdf, qint64 offset,
                                                                                  qint64 nObject, qint64 nGeneration)
{
    if (offset < 0 || offset >= pdf.size() || !IsDigit(pdf[offset])) return std::nullopt;
    CPdfScanner s(pdf, offset);
    if (s.Integer() != nObject || s.Integer() != nGeneration || !s.Keyword("obj")) return std::nullopt;
    s.SkipWhite();
    const qsizetype from = s.Pos();
    std::optional<std::vector<DictEntry>> entries = s.Dictionary();
    const qsizetype to = s.Pos();
    if (!entries || !s.Keyword("endobj")) return std::nullopt;
    return std::make_pair(pdf.sliced(from, to - from), std::move(*entries));
}

// The dictionary's bytes without its entries named key and without its ">>".
QByteArray WithoutEntry(QByteArrayView dict, qsizetype nDictAt, const std::vector<DictEntry>& entries,
                        QByteArrayView key)
{
    QByteArray kept;
    qsizetype pos = nDictAt;
    for (const DictEntry& entry : entries) {
        if (entry.key != key) continue;
        kept.append(dict.sliced(pos - nDictAt, entry.nFrom - pos));
        pos = entry.nTo;
    }
    kept.append(dict.sliced(pos - nDictAt));
    kept.chop(2);
    return kept;
}

} // namespace

std::optional<QByteArray> PdfLanguageUpdate(const QByteArray& pdf, const QByteArray& lang)
{
    const std::optional<LastTable> table = ReadLastTable(pdf);
    if (!table) return std::nullopt;
    const DictEntry* root = FindEntry(table->trailerEntries, "/Root");
    const auto ref = root ? CPdfScanner(root->value, 0).Reference() : std::nullopt;
    if (!ref || ref->second > kMaxGeneration) return std::nullopt;
    const auto [nObject, nGeneration] = *ref;
    const auto catalog = ObjectDictionary(pdf, ObjectOffset(pdf, *table, nObject), nObject, nGeneration);
    if (!catalog || FindEntry(catalog->second, "/Lang")) return std::nullopt;

    // The catalog again with the language, a table of it alone, and the old
    // trailer pointing back at the table before.
    const QByteArray object = QByteArray::number(nObject) + ' ' + QByteArray::number(nGeneration);
    const QByteArray entry = QByteArray::number(pdf.size() + 1).rightJustified(10, '0') + ' ' +
                             QByteArray::number(nGeneration).rightJustified(5, '0') + " n \n";
    QByteArray update =
        "\n" + object + " obj\n" + catalog->first.chopped(2).toByteArray() + "\n/Lang (" + lang + ")\n>>\nendobj\n";
    const qsizetype xrefAt = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(nObject) + " 1\n" + entry + "trailer\n" +
              WithoutEntry(table->trailer, table->nTrailerAt, table->trailerEntries, "/Prev") + "\n/Prev " +
              QByteArray::number(table->nAt) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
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
