/*
 * Converts and formats the code page 932 number text of input fields. Full-width characters are
 * narrowed, thousands separators are removed or inserted, and doubles are turned into text.
 * FormatEdit chains these steps for kill-focus formatting. It reads and writes the edit through
 * GetWindowText and SetWindowText, which keep the exact bytes as properties of the edit whenever
 * the Qt text would not convert back to them. The file also builds file names and switches an
 * edit's input-method attribute.
 */
#include "app/common/numbertext.h"

#include <QByteArray>
#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include "platform/qtstring.h"
#include "platform/cruntime.h"

namespace {

// The full-width forms an input method leaves in a number, and their
// half-width forms.
struct CWideNumberChar {
    const char* pszWide;
    char chNarrow;
};
constexpr CWideNumberChar kWideNumberChars[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"，", ','}, {"、", ','}, {"．", '.'}, {"－", '-'},
    {"＋", '+'}, {"　", ' '},
};

char NarrowNumberChar(unsigned char chLead, unsigned char chTrail)
{
    // A linear search over the table comparing only the first two bytes of each entry. Returning 0
    // means no match, and the caller then keeps both bytes.
    for (const CWideNumberChar& wide : kWideNumberChars)
        if (static_cast<unsigned char>(wide.pszWide[0]) == chLead && static_cast<unsigned char>(wide.pszWide[1]) == chTrail)
            return wide.chNarrow;
    return 0;
}

} // namespace

void ToHalfWidthNumber(CString& str)
{
    CString strOut;
    for (int i = 0; i < str.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(str[i]);
        // A lead byte in last place has no trail byte, so it is copied alone instead of reading
        // past the end.
        if (!IsCP932LeadByte(ch) || i + 1 >= str.GetLength()) {
            strOut += str[i];
            continue;
        }
        const char chNarrow = NarrowNumberChar(ch, static_cast<unsigned char>(str[i + 1]));
        if (chNarrow) {
            strOut += chNarrow;
        } else {
            strOut += str[i];
            strOut += str[i + 1];
        }
        // The trail byte is skipped whether or not it was narrowed, so it is never read as a
        // character of its own.
        ++i;
    }
    // The output is built in a separate string because it can be shorter than the input while
    // indices into str are still in use.
    str = strOut;
}

void InsertComma(CString& str)
{
    ToHalfWidthNumber(str);
    CString strNumber = str;
    strNumber.Trim();
    // The test runs on the trimmed copy. For a non-number, str comes back narrowed but still
    // untrimmed.
    if (!IsPlainNumber(strNumber)) return;
    // IsPlainNumber requires a digit, so index 0 exists. A leading plus is cut off before
    // InsertNumberComma and put back afterwards, while a minus stays in the text passed on.
    const CString strSign = strNumber[0] == '+' ? "+" : "";
    strNumber = strNumber.Mid(strSign.GetLength());
    InsertNumberComma(strNumber);
    str = strSign + strNumber;
}

void DeleteComma(CString& str)
{
    ToHalfWidthNumber(str);
    str.Remove(',');
}

BOOL IsPlainNumber(const CString& str)
{
    int nDigits = 0;
    int nPoints = 0;
    for (int i = 0; i < str.GetLength(); ++i) {
        const char ch = str[i];
        if (ch >= '0' && ch <= '9') ++nDigits;
        else if (ch == '.') ++nPoints;
        else if (ch == ',' && nPoints == 0) continue;
        else if ((ch == '-' || ch == '+') && i == 0) continue;
        else return FALSE;
    }
    // Examples: "1,234.5" passes with 5 digits and 1 point. "1.2,3" fails because a comma follows
    // the point. "1.2.3" has 2 points, and "-" has no digit.
    return nDigits > 0 && nPoints <= 1;
}

CString PlainNumberText(double dValue)
{
    // -0 reads as 0.
    const double dShown = dValue == 0 ? 0.0 : dValue;
    // QByteArray::number ignores the locale, so the decimal point is always '.'.
    return CString(QByteArray::number(dShown, 'f', QLocale::FloatingPointShortest).constData());
}

CString ExactNumberText(double dValue)
{
    const CString strShown = FormatNonZeroDecimal(dValue, TRUE);
    // The shown text is read back with separators removed and kept only if it equals dValue
    // exactly.
    return CommaStrToDouble(strShown) == dValue ? strShown : PlainNumberText(dValue);
}

double CommaStrToDouble(CString str)
{
    DeleteComma(str);
    return ParseDouble(str);
}

CString DoubleToStr(int nDecimals, double dValue, BOOL bTrimZeros)
{
    return FormatDecimalString(nDecimals, dValue, bTrimZeros);
}

CString FormatNumber(int nDecimals, double dValue, BOOL bTrimZeros)
{
    CString str = nDecimals < 0 ? FormatNonZeroDecimal(dValue, bTrimZeros) : DoubleToStr(nDecimals, dValue, bTrimZeros);
    // A formatted text that is not a plain number, such as "1e-07", keeps no separators because
    // InsertComma rejects the 'e'.
    InsertComma(str);
    return str;
}

CString RangeBoundText(double dValue)
{
    return FormatNonZeroDecimal(dValue, TRUE);
}

CString FormatDateFullWidth(int nYear, int nMonth, int nDay)
{
    return NumberToFullWidth(nYear) + "年" + NumberToFullWidth(nMonth) + "月" + NumberToFullWidth(nDay) + "日";
}

// Only single-byte characters are replaced: the second byte of a two-byte
// character may equal "\" or "|" and must stay.
CString MakeSafeFileName(CString strName)
{
    if (strName.IsEmpty()) return strName;
    const int nDot = strName.ReverseFind('.');
    // Cuts at the last dot only: "a.b.txt" becomes "a.b", and the loop then turns the remaining
    // dot into '_', giving "a_b".
    if (nDot >= 0) strName = strName.Left(nDot);
    static const char kUnsafe[] = "./:\"*?\\|";
    for (int i = 0; i < strName.GetLength(); ++i) {
        const char ch = strName[i];
        if (IsCP932LeadByte(static_cast<unsigned char>(ch))) {
            ++i;
            continue;
        }
        for (const char* p = kUnsafe; *p; ++p) {
            if (ch == *p) strName.SetAt(i, '_');
        }
    }
    return strName;
}

void SetImeOpenStatus(QWidget* pWnd, BOOL bOpen)
{
    // A null widget is ignored, and any nonzero bOpen enables the input method.
    if (pWnd) pWnd->setAttribute(Qt::WA_InputMethodEnabled, bOpen != FALSE);
}

namespace {

// Set on an edit whose text does not convert back to the bytes it was set
// from: those bytes, and the text they showed.
constexpr char kSetBytes[] = "tavSetBytes";
constexpr char kSetText[] = "tavSetText";

} // namespace

CString GetWindowText(const QLineEdit* pWnd)
{
    const QString text = pWnd->text();
    const QVariant shown = pWnd->property(kSetText);
    // The stored bytes are used only while the edit still shows exactly the text they were set
    // with; once the user changes it, text() is converted instead.
    if (!shown.isValid() || shown.toString() != text) return FromQString(text);
    const QByteArray bytes = pWnd->property(kSetBytes).toByteArray();
    return CString(bytes.constData(), int(bytes.size()));
}

void SetWindowText(QLineEdit* pWnd, const CString& str)
{
    const QString text = ToQString(str);
    // Lossy means the CString to QString to CString round trip changed the bytes. When it is not
    // lossy, both properties are cleared with invalid QVariants, so bytes from an earlier call are
    // not kept.
    const bool bLossy = FromQString(text) != str;
    pWnd->setProperty(kSetBytes, bLossy ? QVariant(QByteArray(str, str.GetLength())) : QVariant());
    pWnd->setProperty(kSetText, bLossy ? QVariant(text) : QVariant());
    // The properties are set before setText, so a handler that text changes trigger already reads
    // the new bytes.
    pWnd->setText(text);
}

CString GetWindowTextNoComma(QLineEdit* pWnd)
{
    const CString strShown = GetWindowText(pWnd);
    CString strPlain = strShown;
    DeleteComma(strPlain);
    // DeleteComma also narrows full-width characters, so the text written back can differ from the
    // shown text in more than its commas.
    SetWindowText(pWnd, strPlain);
    return strShown;
}

namespace {

void FormatEdit(QLineEdit* pEdit, double dEmpty, bool bOnlyEmpty)
{
    CString str = GetWindowText(pEdit);
    DeleteComma(str);
    str.Trim();
    if (!str.IsEmpty()) {
        // With bOnlyEmpty set, a non-empty text is left exactly as it was and gets no separators.
        if (bOnlyEmpty) return;
    } else {
        str = FormatNumber(-1, dEmpty, TRUE);
    }
    // A non-empty text arrives here trimmed and without separators, so " 1,234 " goes in as
    // "1234".
    InsertComma(str);
    SetWindowText(pEdit, str);
}

} // namespace

void FormatEditNumber(QLineEdit* pEdit, double dEmpty)
{
    FormatEdit(pEdit, dEmpty, false);
}

void FormatEditNumberIfEmpty(QLineEdit* pEdit, double dEmpty)
{
    FormatEdit(pEdit, dEmpty, true);
}
