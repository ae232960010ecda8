/*
 * Converts between file blocks and values as little-endian ints, IEEE doubles and floats, and
 * zero-padded CP932 texts. CBlockExchange holds one block and a direction, so each field call
 * either stores into the block or loads from it, and block methods can list every field once for
 * both ways. Loads and stores that meet a non-finite number raise per-thread counters. Texts read
 * too long for their field are cut at a character boundary by CShortenedTexts::Fit, which records
 * each cut text under its label.
 */
#include "file/filefield.h"

#include <cassert>
#include <cfloat>
#include <cmath>

#include "platform/codepage.h"

int GetFileInt(const BYTE* pBlock, int nOffset)
{
    std::uint32_t u = 0;
    // Bytes are assembled high to low, so the block is little-endian on any host: bytes 01 00 00
    // 00 give 1.
    for (int i = 3; i >= 0; --i) u = (u << 8) | pBlock[nOffset + i];
    return int(u);
}

void SetFileInt(BYTE* pBlock, int nOffset, int nValue)
{
    std::uint32_t u = std::uint32_t(nValue);
    for (int i = 0; i < 4; ++i) pBlock[nOffset + i] = BYTE(u >> (8 * i));
}

namespace {

template <class T, class U>
T LoadScalar(const BYTE* p)
{
    U u = 0;
    // The bits are built up little-endian and then copied into T, so a double or float is read as
    // its IEEE bits whatever the host's byte order.
    for (int i = int(sizeof(U)) - 1; i >= 0; --i) u = U(u << 8) | p[i];
    T v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

template <class U, class T>
void StoreScalar(BYTE* p, T v)
{
    U u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < int(sizeof(U)); ++i) p[i] = BYTE(u >> (8 * i));
}

// How the shortened-name list shows a text cut to nothing.
const char kCutToDefault[] = "（短くすると何も残らないため既定の名前）";
const char kCutToEmpty[] = "（短くすると何も残らないため空欄）";

// These counters are per thread and are never reset in this code.
thread_local int t_nNonFiniteLoads = 0;
thread_local int t_nNonFiniteStores = 0;

template <class T>
T CountStore(T value)
{
    if (!std::isfinite(value)) ++t_nNonFiniteStores;
    return value;
}

// The float a field keeps of dValue; a double beyond the float's range
// becomes infinite, so that it counts as no finite number.
float FieldFloat(double dValue)
{
    // For example, 1e39 becomes +infinity. A NaN fails the > test and stays NaN through the cast.
    if (std::fabs(dValue) > FLT_MAX) return dValue > 0 ? HUGE_VALF : -HUGE_VALF;
    return float(dValue);
}

} // namespace

int NonFiniteLoads()
{
    return t_nNonFiniteLoads;
}

double CountLoad(double dValue)
{
    if (!std::isfinite(dValue)) ++t_nNonFiniteLoads;
    return dValue;
}

int NonFiniteStores()
{
    return t_nNonFiniteStores;
}

CString CShortenedTexts::Fit(const CString& str, int nWidth, const CTextLabel& label, const char* pszDefault)
{
    const CString strFitted = FitFileText(str, nWidth);
    const CString strRead = strFitted.IsEmpty() && pszDefault ? CString(pszDefault) : strFitted;
    // When the text was not cut, nothing is recorded, even if the default replaced an empty text.
    if (strFitted.GetLength() == str.GetLength()) return strRead;
    // Cut to nothing: as the default it takes or as left empty.
    const char* pszWhy = !strFitted.IsEmpty() ? "" : pszDefault ? kCutToDefault : kCutToEmpty;
    m_texts.push_back(label.Make() + "：" + strRead + pszWhy);
    return strRead;
}

double GetFileDouble(const BYTE* pBlock, int nOffset)
{
    return LoadScalar<double, std::uint64_t>(pBlock + nOffset);
}

void SetFileDouble(BYTE* pBlock, int nOffset, double dValue)
{
    StoreScalar<std::uint64_t>(pBlock + nOffset, dValue);
}

CBlockExchange::CBlockExchange(BYTE* pBlock, int nSize, bool bStoring, int nSizeWord)
    : m_pBlock(pBlock), m_nSize(nSize), m_bStoring(bStoring)
{
    // On read, the block is left untouched.
    if (!m_bStoring) return;
    std::memset(m_pBlock, 0, size_t(nSize));
    // A negative nSizeWord means the block's own size is written as the size word.
    SetFileInt(m_pBlock, 0, nSizeWord < 0 ? nSize : nSizeWord);
}

void CBlockExchange::Int(int nOffset, int& nValue)
{
    assert(nOffset + 4 <= m_nSize);
    if (m_bStoring) SetFileInt(m_pBlock, nOffset, nValue);
    else nValue = GetFileInt(m_pBlock, nOffset);
}

void CBlockExchange::Double(int nOffset, double& dValue)
{
    assert(nOffset + 8 <= m_nSize);
    if (m_bStoring) StoreScalar<std::uint64_t>(m_pBlock + nOffset, CountStore(dValue));
    else dValue = CountLoad(LoadScalar<double, std::uint64_t>(m_pBlock + nOffset));
}

void CBlockExchange::Float(int nOffset, double& dValue)
{
    assert(nOffset + 4 <= m_nSize);
    if (m_bStoring) StoreScalar<std::uint32_t>(m_pBlock + nOffset, CountStore(FieldFloat(dValue)));
    else dValue = CountLoad(LoadScalar<float, std::uint32_t>(m_pBlock + nOffset));
}

void CBlockExchange::Text(int nOffset, int nWidth, CString& str, const CTextLabel& label, const char* pszDefault)
{
    assert(nOffset + nWidth <= m_nSize);
    if (m_bStoring) {
        WriteFileText(m_pBlock + nOffset, nWidth, str);
        return;
    }
    // Without a noted list, the cut is still applied but its note is discarded.
    CShortenedTexts unnoted;
    str = (m_pShortened ? *m_pShortened : unnoted)
              .Fit(ReadFileText(m_pBlock + nOffset, nWidth), nWidth, label, pszDefault);
}

void CBlockExchange::Count(int nOffset, int nValue)
{
    // On read this does nothing, so the stored count never changes data.
    if (m_bStoring) SetFileInt(m_pBlock, nOffset, nValue);
}

int FitCP932(const CString& str, int nMaxBytes)
{
    int n = 0;
    while (n < str.GetLength()) {
        const int nChar = IsCP932LeadByte(BYTE(str[n])) ? 2 : 1;
        // A lead byte takes two bytes. The loop stops before a character that would pass nMaxBytes
        // or run past the string's end, so no pair is ever split: "a" followed by a double-byte
        // character, with a limit of 2, gives 1.
        if (n + nChar > nMaxBytes || n + nChar > str.GetLength()) break;
        n += nChar;
    }
    return n;
}

CString ReadFileText(const BYTE* pField, int nWidth)
{
    const char* psz = reinterpret_cast<const char*>(pField);
    // strnlen stops at the first NUL or at nWidth, so a field that is full without a terminator
    // still reads only nWidth bytes.
    return CString(psz, int(strnlen(psz, size_t(nWidth))));
}

CString FitFileText(const CString& str, int nWidth)
{
    // One byte of the width is kept back for the terminator, matching WriteFileText.
    return str.Left(FitCP932(str, nWidth - 1));
}

void WriteFileText(BYTE* pField, int nWidth, const CString& str)
{
    const int n = FitCP932(str, nWidth - 1);
    std::memcpy(pField, str.str().data(), size_t(n));
    // The rest is zero-filled, so every field with a width of 1 or more ends in at least one NUL.
    std::memset(pField + n, 0, size_t(nWidth - n));
}
