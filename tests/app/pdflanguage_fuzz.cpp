// libFuzzer target of the PDF language update: any bytes as the PDF file are
// either left byte for byte as they were, or only added to, and then the
// file's end is a well-formed update, read here apart from the program's own
// code: its cross-reference table and trailer lead back to the table before,
// and its catalog names the language and keeps every entry it had. A file
// that was a well-formed PDF before stays one, each object where it was.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>

#include "app/shell/pdflanguage.h"
#include "tests/support/fuzzfolder.h"

namespace {

using Bytes = std::string_view;

bool IsWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c)
{
    return Bytes("()<>[]{}/%").find(c) != Bytes::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number of a word of digits, leading zeros any; none for another word or
// a number past 18 digits.
std::optional<long long> Number(Bytes word)
{
    if (word.empty() || word.find_first_not_of("0123456789") != Bytes::npos) return std::nullopt;
    const Bytes digits = word.substr(std::min(word.find_first_not_of('0'), word.size() - 1));
    return digits.size() <= 18 ? std::optional<long long>(std::stoll(std::string(digits))) : std::nullopt;
}

// A reader of PDF tokens and objects from a position in the bytes.
class CPdfReader {
public:
    CPdfReader(Bytes bytes, size_t pos) : m_bytes(bytes), m_pos(pos) {}

    size_t Pos() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // Skips white space and comments.
    void SkipWhite()
    {
        while (!AtEnd()) {
            if (IsWhite(m_bytes[m_pos])) {
                ++m_pos;
            } else if (m_bytes[m_pos] == '%') {
                while (!AtEnd() && m_bytes[m_pos] != '\n' && m_bytes[m_pos] != '\r') ++m_pos;
            } else {
                return;
            }
        }
    }
    // The keyword or bare word next: digits, letters and the like up to a delimiter.
    Bytes Word()
    {
        SkipWhite();
        return Regular();
    }
    // The bytes from here up to white space or a delimiter (a name's after its "/").
    Bytes Regular()
    {
        const size_t from = m_pos;
        while (!AtEnd() && !IsWhite(m_bytes[m_pos]) && !IsDelimiter(m_bytes[m_pos])) ++m_pos;
        return m_bytes.substr(from, m_pos - from);
    }
    bool Keyword(Bytes word)
    {
        const size_t from = m_pos;
        if (Word() == word) return true;
        m_pos = from;
        return false;
    }
    // A non-negative integer of at most 18 digits after its leading zeros.
    std::optional<long long> Integer()
    {
        const size_t from = m_pos;
        const Bytes word = Word();
        const std::optional<long long> n = Number(word);
        if (!n) m_pos = from;
        return n;
    }
    // The text of the next object, a reference "n g R" whole; none when there is none.
    std::optional<Bytes> Object()
    {
        SkipWhite();
        const size_t from = m_pos;
        if (!SkipObject()) return std::nullopt;
        // A reference: two integers and R.
        const size_t afterFirst = m_pos;
        if (Number(m_bytes.substr(from, afterFirst - from)) && Integer() && Keyword("R"))
            return m_bytes.substr(from, m_pos - from);
        m_pos = afterFirst;
        return m_bytes.substr(from, m_pos - from);
    }
    // A dictionary's entries in their order; none when the text here is no dictionary.
    std::optional<std::vector<std::pair<std::string, Bytes>>> Dictionary()
    {
        SkipWhite();
        if (m_bytes.substr(m_pos, 2) != "<<") return std::nullopt;
        m_pos += 2;
        std::vector<std::pair<std::string, Bytes>> entries;
        for (;;) {
            SkipWhite();
            if (m_bytes.substr(m_pos, 2) == ">>") {
                m_pos += 2;
                return entries;
            }
            if (AtEnd() || m_bytes[m_pos] != '/') return std::nullopt;
            ++m_pos;
            const std::string key = "/" + std::string(Regular());
            const std::optional<Bytes> value = Object();
            if (!value) return std::nullopt;
            entries.emplace_back(key, *value);
        }
    }

private:
    bool SkipObject()
    {
        if (AtEnd() || ++m_nDepth > 100) return false;
        const char c = m_bytes[m_pos];
        bool bRead = false;
        if (m_bytes.substr(m_pos, 2) == "<<") {
            bRead = Dictionary().has_value();
        } else if (c == '<') {
            const size_t end = m_bytes.find('>', m_pos);
            bRead = end != Bytes::npos;
            m_pos = bRead ? end + 1 : m_pos;
        } else if (c == '[') {
            ++m_pos;
            for (SkipWhite(); !AtEnd() && m_bytes[m_pos] != ']'; SkipWhite())
                if (!Object()) break;
            bRead = !AtEnd() && m_bytes[m_pos] == ']';
            m_pos += bRead ? 1 : 0;
        } else if (c == '(') {
            bRead = SkipString();
        } else if (c == '/') {
            ++m_pos;
            Regular();
            bRead = true;
        } else if (!IsDelimiter(c)) {
            bRead = !Word().empty();
        }
        --m_nDepth;
        return bRead;
    }
    // A literal string: balanced parentheses, a backslash escaping the next byte.
    bool SkipString()
    {
        int nOpen = 0;
        for (; !AtEnd(); ++m_pos) {
            const char c = m_bytes[m_pos];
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

    Bytes m_bytes;
    size_t m_pos;
    int m_nDepth = 0;
};

using Entries = std::vector<std::pair<std::string, Bytes>>;

std::optional<Bytes> Find(const Entries& entries, const std::string& key)
{
    for (const auto& [name, value] : entries)
        if (name == key) return value;
    return std::nullopt;
}

// An object's place: offset and generation.
struct Place {
    long long nOffset;
    long long nGeneration;
    bool operator==(const Place&) const = default;
};

// One cross-reference table and the trailer after it.
struct Table {
    std::map<long long, Place> inUse;
    std::set<long long> listed;
    Entries trailer;
};

// The table at nAt: "xref", sections of a header line and entries of exactly
// 20 bytes, "trailer" and its dictionary.
std::optional<Table> ReadTable(Bytes pdf, long long nAt)
{
    if (nAt < 0 || size_t(nAt) >= pdf.size() || pdf.substr(size_t(nAt), 4) != "xref") return std::nullopt;
    CPdfReader r(pdf, size_t(nAt) + 4);
    Table table;
    for (;;) {
        if (r.Keyword("trailer")) break;
        const std::optional<long long> first = r.Integer(), count = r.Integer();
        if (!first || !count) return std::nullopt;
        size_t pos = r.Pos();
        // The header's line ends before the first entry.
        while (pos < pdf.size() && (pdf[pos] == ' ' || pdf[pos] == '\t')) ++pos;
        if (pdf.substr(pos, 2) == "\r\n") {
            pos += 2;
        } else if (pos < pdf.size() && (pdf[pos] == '\n' || pdf[pos] == '\r')) {
            ++pos;
        } else {
            return std::nullopt;
        }
        if (*count > (long long)((pdf.size() - pos) / 20)) return std::nullopt;
        for (long long i = 0; i < *count; ++i, pos += 20) {
            const Bytes entry = pdf.substr(pos, 20);
            const Bytes end = entry.substr(18);
            const bool bDigits = entry.substr(0, 10).find_first_not_of("0123456789") == Bytes::npos &&
                                 entry.substr(11, 5).find_first_not_of("0123456789") == Bytes::npos;
            if (!bDigits || entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f') ||
                (end != " \n" && end != " \r" && end != "\r\n"))
                return std::nullopt;
            table.listed.insert(*first + i);
            if (entry[17] == 'n')
                table.inUse[*first + i] = {*Number(entry.substr(0, 10)), *Number(entry.substr(11, 5))};
        }
        r = CPdfReader(pdf, pos);
    }
    std::optional<Entries> trailer = r.Dictionary();
    if (!trailer) return std::nullopt;
    table.trailer = std::move(*trailer);
    return table;
}

// The offset after the last "startxref", which ends the file with "%%EOF".
std::optional<long long> StartXref(Bytes pdf)
{
    const size_t at = pdf.rfind("startxref");
    if (at == Bytes::npos) return std::nullopt;
    size_t pos = at + 9;
    const auto white = [&] {
        const size_t from = pos;
        while (pos < pdf.size() && IsWhite(pdf[pos])) ++pos;
        return pos > from;
    };
    const size_t digits = white() ? pdf.find_first_not_of("0123456789", pos) : pos;
    const std::optional<long long> offset = Number(pdf.substr(pos, digits - pos));
    if (!offset) return std::nullopt;
    pos = digits;
    if (!white() || pdf.substr(pos, 5) != "%%EOF") return std::nullopt;
    pos += 5;
    white();
    return pos == pdf.size() ? offset : std::nullopt;
}

// "n g R" as the object number and generation.
std::optional<std::pair<long long, long long>> Reference(Bytes text)
{
    CPdfReader r(text, 0);
    const std::optional<long long> n = r.Integer(), g = r.Integer();
    if (!n || !g || !r.Keyword("R")) return std::nullopt;
    return std::make_pair(*n, *g);
}

// The dictionary of object n at its place: "n g obj" exactly there, then the
// dictionary and "endobj".
std::optional<Entries> ObjectDictionary(Bytes pdf, long long n, const Place& place)
{
    // The place is where the object's number starts.
    const size_t at = size_t(place.nOffset);
    if (place.nOffset < 0 || at >= pdf.size() || !IsDigit(pdf[at])) return std::nullopt;
    if (at > 0 && !IsWhite(pdf[at - 1]) && !IsDelimiter(pdf[at - 1])) return std::nullopt;
    CPdfReader r(pdf, size_t(place.nOffset));
    if (r.Integer() != n || r.Integer() != place.nGeneration || !r.Keyword("obj")) return std::nullopt;
    std::optional<Entries> dictionary = r.Dictionary();
    return dictionary && r.Keyword("endobj") ? dictionary : std::nullopt;
}

// A well-formed file: the tables from the last one back by /Prev, every
// object at its newest place, and the trailer's /Root a dictionary there.
struct Document {
    std::map<long long, Place> objects;
    Entries trailer;
    long long nRoot;
    Entries catalog;
};

std::optional<Document> ReadDocument(Bytes pdf)
{
    std::optional<long long> nAt = StartXref(pdf);
    Document doc;
    std::set<long long> seen;
    for (bool bNewest = true; nAt; bNewest = false) {
        if (!seen.insert(*nAt).second) return std::nullopt;
        const std::optional<Table> table = ReadTable(pdf, *nAt);
        if (!table) return std::nullopt;
        // A newer table's entry, in use or free, hides an older one's.
        for (long long n : table->listed)
            if (!doc.objects.count(n) && table->inUse.count(n)) doc.objects[n] = table->inUse.at(n);
        for (long long n : table->listed) doc.objects.try_emplace(n, Place{-1, -1});
        if (bNewest) doc.trailer = table->trailer;
        const std::optional<Bytes> prev = Find(table->trailer, "/Prev");
        nAt.reset();
        if (prev) {
            CPdfReader r(*prev, 0);
            nAt = r.Integer();
            if (!nAt) return std::nullopt;
        }
    }
    if (seen.empty()) return std::nullopt;
    const std::optional<Bytes> root = Find(doc.trailer, "/Root");
    const auto ref = root ? Reference(*root) : std::nullopt;
    if (!ref || !doc.objects.count(ref->first) || doc.objects.at(ref->first).nGeneration != ref->second)
        return std::nullopt;
    doc.nRoot = ref->first;
    std::optional<Entries> catalog = ObjectDictionary(pdf, doc.nRoot, doc.objects.at(doc.nRoot));
    if (!catalog) return std::nullopt;
    doc.catalog = std::move(*catalog);
    return doc;
}

// The update after the nOld bytes of the file as it was: its table lists the
// catalog alone, at a place in the update; its trailer is the old one's with
// /Prev the old table; the catalog is the old one's with the language.
bool IsLanguageUpdate(Bytes updated, size_t nOld, const std::string& lang)
{
    const Bytes old = updated.substr(0, nOld);
    const std::optional<long long> nTable = StartXref(updated), nOldTable = StartXref(old);
    if (!nTable || *nTable < (long long)nOld || !nOldTable) return false;
    const std::optional<Table> table = ReadTable(updated, *nTable);
    if (!table || table->inUse.size() != 1 || table->listed.size() != 1) return false;
    const auto [nRoot, place] = *table->inUse.begin();
    if (place.nOffset < (long long)nOld) return false;
    const std::optional<Bytes> prev = Find(table->trailer, "/Prev");
    if (!prev || CPdfReader(*prev, 0).Integer() != nOldTable) return false;
    const std::optional<Bytes> root = Find(table->trailer, "/Root");
    if (!root || Reference(*root) != std::make_pair(nRoot, place.nGeneration)) return false;
    const std::string language = "(" + lang + ")";
    const std::optional<Entries> catalog = ObjectDictionary(updated, nRoot, place);
    if (!catalog || Find(*catalog, "/Lang") != Bytes(language)) return false;

    // What a reader of the whole file sees, when the old file was whole.
    const std::optional<Document> before = ReadDocument(old);
    if (!before) return true;
    const std::optional<Document> after = ReadDocument(updated);
    if (!after || after->nRoot != before->nRoot) return false;
    std::map<long long, Place> moved = after->objects;
    moved[after->nRoot] = before->objects.at(before->nRoot);
    if (moved != before->objects) return false;
    // The entries in their order: the old trailer's but /Prev, then /Prev;
    // the old catalog's, then /Lang.
    Entries trailer;
    for (const auto& entry : before->trailer)
        if (entry.first != "/Prev") trailer.push_back(entry);
    trailer.emplace_back("/Prev", *prev);
    Entries expected = before->catalog;
    expected.emplace_back("/Lang", language);
    return after->trailer == trailer && after->catalog == expected;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize)
{
    static const QString path = QString::fromStdString(FuzzFolder("pdf_language_fuzz") + "/language.pdf");
    const QByteArray pdf(reinterpret_cast<const char*>(pData), qsizetype(nSize));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(pdf) != pdf.size()) return 0;
    }
    if (!AddPdfLanguage(path, "ja")) __builtin_trap();
    const QByteArray updated = FileBytes(path);
    const std::optional<QByteArray> update = PdfLanguageUpdate(pdf, "ja");
    // Refused: byte for byte as it was; else only added to.
    if (updated != pdf + update.value_or(QByteArray())) __builtin_trap();
    if (update && !IsLanguageUpdate(Bytes(updated.constData(), size_t(updated.size())), nSize, "ja")) __builtin_trap();
    // A language is kept.
    if (update && PdfLanguageUpdate(updated, "en")) __builtin_trap();
    return 0;
}
