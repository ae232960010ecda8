#include "result/pages/resultformat.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "sheet/numberformat.h"

namespace {

// Figures from this magnitude up are not shown.
constexpr double kLargestShown = 2147483647.0;

} // namespace

const char kFigureTooLargeMark[] = "####";

// The result pages write their numbers by the rules of the printed sheets.
CString FormatDecimalString(int nDecimals, double dValue, BOOL bTrimZeros)
{
    return FormatDecimalText(nDecimals, dValue, bTrimZeros);
}

CString FormatNonZeroDecimal(double dValue, BOOL bTrimZeros)
{
    if (dValue == 0 || ReadDecimalText(-1, dValue) != 0) return FormatDecimalString(-1, dValue, bTrimZeros);
    return FormatExponentNumber(dValue);
}

CString FormatExponentNumber(double dValue)
{
    char buffer[32];
    const std::to_chars_result end = std::to_chars(std::begin(buffer), std::end(buffer), dValue, std::chars_format::scientific);
    return CString(buffer, int(end.ptr - buffer));
}

void InsertNumberComma(CString& str)
{
    InsertThousandsSeparator(str);
}

CString FormatResultNumber(int nDecimals, double dValue, BOOL bTrimZeros)
{
    // A damaged record field the steps never read shows as an empty cell.
    if (!std::isfinite(dValue)) return CString();
    if (!(std::fabs(dValue) < kLargestShown)) return kFigureTooLargeMark;
    return FormatNumberText(nDecimals, dValue, bTrimZeros);
}

CString NumberToFullWidth(int n)
{
    return FormatFullWidthNumber(n);
}

CString FormatYieldText(double dYield)
{
    return FormatResultNumber(2, dYield < 0 ? dYield - 0.005 : dYield + 0.005, FALSE);
}
