// Number texts of the input screens (thousands separators, full-width digits),
// safe file names, the program folder and the input-method switch.
#pragma once

#include "platform/cstring.h"
#include "result/pages/resultformat.h"  // NumberToFullWidth, FormatNonZeroDecimal

class QWidget;
class QLineEdit;

// Full-width digits, comma, period, minus, plus and space, and the kana
// comma "、", as their half-width forms, in place; other characters stay.
void ToHalfWidthNumber(CString& str);
// Inserts thousands separators in place; separators already there are
// dropped first, and the spaces around the number. A text that is no plain
// number after ToHalfWidthNumber (a sign, digits, a decimal part) gets no
// separators.
void InsertComma(CString& str);
// ToHalfWidthNumber, then every "," removed, in place.
void DeleteComma(CString& str);
// A sign, digits with or without separators, and a decimal part: nothing
// else (no exponent, no spaces).
BOOL IsPlainNumber(const CString& str);
// The value as a plain decimal without separators: no exponent, no "+", the
// fewest digits that read back as the value ("100000" for 1e5, "0.0000001"
// for 1e-7, "0" for -0).
CString PlainNumberText(double dValue);
// The value as a field shows it (FormatNumber with all decimals, without
// separators: "1e-300", "100000") where that reads back as the value, else
// PlainNumberText ("1.2345678").
CString ExactNumberText(double dValue);
// The text without separators read as a number; 0 for a non-number.
double CommaStrToDouble(CString str);
// "%f" cut (not rounded) at nDecimals places (-1: all six), trailing zeros
// dropped when bTrimZeros is set; no separators.
CString DoubleToStr(int nDecimals, double dValue, BOOL bTrimZeros);
// DoubleToStr with thousands separators; with all decimals (-1) a value
// other than 0 never shows as 0 (FormatNonZeroDecimal: "1e-07").
CString FormatNumber(int nDecimals, double dValue, BOOL bTrimZeros);
// A bound of a range as a prompt names it: FormatNonZeroDecimal with
// trailing zeros dropped (1e-300).
CString RangeBoundText(double dValue);
// Year, month and day in full-width digits, each followed by 年, 月, 日.
CString FormatDateFullWidth(int nYear, int nMonth, int nDay);
// The name without its extension, each of . / : " * ? \ | replaced by "_".
CString MakeSafeFileName(CString strName);

// Opens (name fields) or closes (numeric fields) the input method of a window.
void SetImeOpenStatus(QWidget* pWnd, BOOL bOpen);

// Returns the edit's text as shown and writes it back without separators.
CString GetWindowTextNoComma(QLineEdit* pWnd);
// Kill-focus formatting: separators and surrounding spaces removed, an
// empty text becomes the formatted dEmpty, separators inserted, written back.
void FormatEditNumber(QLineEdit* pEdit, double dEmpty);
// Only an empty text (after separator removal) becomes the formatted dEmpty.
void FormatEditNumberIfEmpty(QLineEdit* pEdit, double dEmpty);

// Code page 932 text of an edit and back. Bytes that do not convert to
// the screen's characters and back unchanged (no code page 932, a character
// the code page has twice) are read back as they were set while the edit
// still shows what they showed.
CString GetWindowText(const QLineEdit* pWnd);
void SetWindowText(QLineEdit* pWnd, const CString& str);
