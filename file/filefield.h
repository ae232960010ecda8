// Raw image blocks of a file: little-endian fields, fixed-size texts and
// record arrays allocated as bytes.
#pragma once

#include <cstring>
#include <vector>

#include "platform/cstring.h"

// A run of fixed-size records; nPerParent children of each parent record
// when the array is nested (equal to nCount when it is flat).
struct CFileArray {
    BYTE* p = nullptr;
    int nCount = 0;
    int nPerParent = 0;

    BYTE* At(int i, int nSize) const { return p + (long long)i * nSize; }
    // Number of parent records a nested array holds.
    int Parents() const { return nPerParent > 0 ? nCount / nPerParent : 0; }
};

int GetFileInt(const BYTE* pBlock, int nOffset);
void SetFileInt(BYTE* pBlock, int nOffset, int nValue);
double GetFileDouble(const BYTE* pBlock, int nOffset);
void SetFileDouble(BYTE* pBlock, int nOffset, double dValue);

// How many doubles that are no finite number the exchanges and the older
// formats' blocks of this thread have loaded so far: a reader compares the
// count before and after.
int NonFiniteLoads();
// dValue, counted among those loads when it is no finite number.
double CountLoad(double dValue);
// The same for the figures the exchanges of this thread have stored, a float
// field counting a double beyond the float's range: a writer compares them.
int NonFiniteStores();

// The label a window gives a text, made only when the text is cut: a label
// function alone, or one of an array with the text's index.
class CTextLabel {
public:
    using Fn = CString (*)();
    using IndexFn = CString (*)(int);
    CTextLabel(Fn pfn) : m_pfn(pfn) {}
    CTextLabel(IndexFn pfnIndex, int nIndex) : m_pfnIndex(pfnIndex), m_nIndex(nIndex) {}
    CString Make() const { return m_pfn ? m_pfn() : m_pfnIndex(m_nIndex); }

private:
    Fn m_pfn = nullptr;
    IndexFn m_pfnIndex = nullptr;
    int m_nIndex = 0;
};

// The texts a reader cut to today's fields, each under the label its window
// gives it, as it reads after the cut; one cut to nothing as the default it
// takes or as left empty, and why.
class CShortenedTexts {
public:
    // str as a field of nWidth bytes holds it: at most nWidth - 1 bytes and
    // never the lead byte of a character without its trail byte; pszDefault,
    // when given, where that is nothing. A text that loses anything is noted.
    CString Fit(const CString& str, int nWidth, const CTextLabel& label, const char* pszDefault = nullptr);
    const std::vector<CString>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<CString> m_texts;
};

// Copies a field between a record and its image block, one direction per
// object: storing fills the block from the record, loading the reverse.
class CBlockExchange {
public:
    // Storing zeroes the block and writes the size word.
    CBlockExchange(BYTE* pBlock, int nSize, bool bStoring, int nSizeWord = -1);

    bool IsStoring() const { return m_bStoring; }
    BYTE* Block() const { return m_pBlock; }

    void Int(int nOffset, int& nValue);
    void Double(int nOffset, double& dValue);
    // A double kept as a 32-bit float in the file.
    void Float(int nOffset, double& dValue);
    // A NUL-ended text of nWidth bytes: stored cut to nWidth - 1 bytes on a
    // character boundary, loaded up to the NUL and cut the same way, noted
    // under its label in the list given to NoteShortened; loaded as
    // pszDefault, when given, where that leaves nothing.
    void Text(int nOffset, int nWidth, CString& str, const CTextLabel& label, const char* pszDefault = nullptr);
    void NoteShortened(CShortenedTexts* pShortened) { m_pShortened = pShortened; }
    // A count the writer stores as a constant; the reader takes it from the file.
    void Count(int nOffset, int nValue);

private:
    BYTE* m_pBlock;
    [[maybe_unused]] int m_nSize; // checked by the asserts only
    bool m_bStoring;
    CShortenedTexts* m_pShortened = nullptr;
};

// The longest prefix of str that fits nMaxBytes without splitting a
// double-byte character; a lead byte at the end of str is left out.
int FitCP932(const CString& str, int nMaxBytes);
// A text field of nWidth bytes read up to its NUL, never past the width.
CString ReadFileText(const BYTE* pField, int nWidth);
// str as WriteFileText stores it in a field of nWidth bytes.
CString FitFileText(const CString& str, int nWidth);
void WriteFileText(BYTE* pField, int nWidth, const CString& str);
