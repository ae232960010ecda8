/*
 * Reads and writes project files through an in-memory image made of fixed byte blocks and heap
 * arrays of fixed-size records. Writing builds a header with the current magic and the kind. It
 * then runs conversion steps 1 to 72 from the records into the image and saves the header and
 * image through SaveFileSafely. Reading maps the header's magic to a version, streams the rest
 * into the image with TransferImage, then runs the same steps back into the records. Each array is
 * sized from a count held in a fixed block or parent array, so that count must be in place before
 * its Create method runs.
 */
#include "file/filedata.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "app/common/classobject.h"
#include "platform/filestore.h"
#include "file/projectstream.h"
#include "platform/cfile.h"
#include "platform/resource.h"

namespace {

// Each entry point enters this module's state, and the string table behind the older magics is
// loaded from it.
const char kModule[] = "TavFileClass.DLL";
const char kCurrentMagic[] = "TAVRINV801";
// Header layout: the header size as an int at 0, the magic text in 256 bytes from 4 (4 + 256 =
// 260), then the kind as two bytes, low byte first.
constexpr int kHeaderSize = 314;
constexpr int kMagicOffset = 4;
constexpr int kMagicWidth = 256;
constexpr int kKindOffset = 260;
// String ID passed to RefuseRead whenever a file's magic or preparation is not recognised.
constexpr UINT kIdsNotTavrinFile = 10;
const char kShortenedRead[] = "長すぎる名前を短くして読み込みました。";
// Names listed by the message; more are counted.
constexpr int kMaxShortenedListed = 10;

// Magic of each version: a string of the library's table, or the text.
struct Magic {
    int nVersion;
    UINT nID;
    const char* pszText;
};
// Versions 2 to 5 take their magic from the module's string table by ID; versions 6 and 7 carry
// the text itself, and 7 uses kCurrentMagic, the one WriteProject writes.
constexpr Magic kMagics[] = {
    {2, 12, nullptr}, {3, 13, nullptr}, {4, 1, nullptr}, {5, 14, nullptr}, {6, 0, "TAVRINV800"}, {7, 0, kCurrentMagic},
};

// Returns the version whose magic equals the header's text field, or 0 when none matches.
int VersionOfMagic(const BYTE* pHeader)
{
    const CString strMagic = ReadFileText(pHeader + kMagicOffset, kMagicWidth);
    // A text as long as the whole field is taken as no magic at all.
    if (strMagic.GetLength() >= kMagicWidth) return 0;
    for (const Magic& m : kMagics) {
        const CString strKnown = m.pszText ? CString(m.pszText) : LoadModuleString(kModule, m.nID);
        // A known magic that comes back empty is skipped, so it can never match.
        if (!strKnown.IsEmpty() && strMagic == strKnown) return m.nVersion;
    }
    return 0;
}

} // namespace

CFileDataClass::CFileDataClass()
{
    // InitData nulls every array pointer before anything can free them, so the destructor's
    // FreeArrays is sound even if nothing was read.
    InitData();
    CreateData();
}

CFileDataClass::~CFileDataClass()
{
    FreeArrays();
}

// Every fixed block with its byte size, for zeroing in InitData; the literal 48 and 8 sizes equal
// the declared array sizes.
std::vector<std::pair<BYTE*, size_t>> CFileDataClass::FixedBlocks()
{
    return {
        {m_fileHeader, sizeof m_fileHeader}, {m_fileBasic, sizeof m_fileBasic},
        {m_fileBasicV700, sizeof m_fileBasicV700}, {m_fileBasic97, sizeof m_fileBasic97},
        {m_fileOutline, sizeof m_fileOutline}, {m_fileExpense, sizeof m_fileExpense},
        {m_fileExpenseOther, sizeof m_fileExpenseOther}, {m_fileTax, sizeof m_fileTax},
        {m_fileSupply, sizeof m_fileSupply}, {m_fileCost, sizeof m_fileCost},
        {m_fileRentalBasic, sizeof m_fileRentalBasic}, {m_fileRentalType, sizeof m_fileRentalType},
        {m_fileProRestOther, sizeof m_fileProRestOther}, {m_fileRestOther, sizeof m_fileRestOther},
        {m_fileBusinessRate, 48}, {m_fileExpenseConsumption, 48}, {m_fileExpenseManage, 48}, {m_fileAdvance, 48},
        {m_fileCostConsumption, 48}, {m_fileIncomeConsumption, sizeof m_fileIncomeConsumption},
        {m_fileOtherManage, sizeof m_fileOtherManage}, {m_fileNameDepreciation, 8}, {m_fileNameExpenseOther, 8},
        {m_fileNameLoan, 8}, {m_fileNameCost, 8}, {m_fileNameRental, 8}, {m_fileNameOtherIncome, 8},
        {m_fileNameRestOther, 8},
    };
}

// Every record array member, so freeing and resetting cannot miss one.
std::vector<CFileArray*> CFileDataClass::Arrays()
{
    return {
        &m_pFileDepreciation, &m_pFileCapitalpay, &m_pFileExpenseOtherMoney, &m_pFileAppraisedLand,
        &m_pFileAppraisedBuild, &m_pFileBusiness, &m_pFileLand, &m_pFileLoan, &m_pFileLoanInterest,
        &m_pFileCostItem, &m_pFileCostItemRate, &m_pFileRentalBasicItem, &m_pFileRentalBasicChange,
        &m_pFileRentalBasicLive, &m_pFileRentalBasicRent, &m_pFileRentalBasicSecurity,
        &m_pFileRentalBasicSecurityInterest, &m_pFileRentalTypeItem, &m_pFileProRestOtherItem,
        &m_pFileProRestOtherItemRate, &m_pFileRestOtherItem, &m_pFileRestOtherItemRate, &m_pFileBusinessRateItem,
        &m_pFileExpenseConsumptionItem, &m_pFileExpenseManageItem, &m_pFileAdvanceItem, &m_pFileCostConsumptionItem,
        &m_pFileRentalConsumption, &m_pFileOtherIncomeConsumption, &m_pFileSurplusConsumption,
        &m_pFileRentalConsumptionItem, &m_pFileOtherIncomeConsumptionItem, &m_pFileSurplusConsumptionItem,
        &m_pFileRepayDivide, &m_pFileNameDepreciationItem, &m_pFileNameExpenseOtherItem, &m_pFileNameLoanItem,
        &m_pFileNameCostItem, &m_pFileNameRentalItem, &m_pFileNameOtherIncomeItem, &m_pFileNameRestOtherItem,
        &m_pFileNameExpenseOtherText, &m_pFileNameRestOtherText,
    };
}

// Resets array members without deleting their buffers, so any caller holding arrays frees them
// first, as DestroyData does.
void CFileDataClass::InitData()
{
    m_pDataClassObject = nullptr;
    m_pOptionClassObject = nullptr;
    m_strFileName.Empty();
    m_nVersion = 0;
    m_nAllocLimit = -1;
    // Zeroes the header too, so GetVersion and every stored count read 0 until a file is read.
    for (auto [p, n] : FixedBlocks()) std::memset(p, 0, n);
    for (CFileArray* p : Arrays()) *p = CFileArray();
}

void CFileDataClass::FreeArrays()
{
    for (CFileArray* p : Arrays()) {
        // Each array is reset after delete[], so a second FreeArrays or the destructor does not
        // free it again.
        delete[] p->p;
        *p = CFileArray();
    }
}

void CFileDataClass::DestroyData()
{
    FreeArrays();
    InitData();
}

// ---- Allocation ------------------------------------------------------------

BOOL CFileDataClass::CreateArray(CFileArray& a, long long nCount, int nSize, int nPerParent)
{
    // The old buffer goes first, so a failed call leaves an empty array rather than stale records.
    delete[] a.p;
    a = CFileArray();
    if (nCount < 0) nCount = 0;
    // Division keeps the test free of overflow: a limit of 1000 bytes with 48-byte records allows
    // 1000 / 48 = 20 records, so 21 is refused.
    if (m_nAllocLimit >= 0 && nCount > m_nAllocLimit / nSize) return FALSE;
    // Keeps the byte total within int range before the multiplication below.
    if (nCount > INT_MAX / nSize) return FALSE;
    // The trailing () zero-fills the records; nothrow turns a failed allocation into FALSE.
    a.p = new (std::nothrow) BYTE[size_t(nCount * nSize)]();
    if (!a.p) return FALSE;
    a.nCount = int(nCount);
    // Without a given group size, the whole array counts as one group.
    a.nPerParent = nPerParent < 0 ? a.nCount : nPerParent;
    return TRUE;
}

// Every parent must give the same child count at nChildOffset; the children form one flat array,
// child j of parent i at index nChildren * i + j.
BOOL CFileDataClass::CreateChildren(CFileArray& a, const CFileArray& parents, int nParentSize, int nChildOffset,
                                    int nSize)
{
    int nChildren = 0;
    for (int i = 0; i < parents.nCount; ++i) {
        const int n = GetFileInt(parents.At(i, nParentSize), nChildOffset);
        // With three parents giving 2, 2 and 3, the third differs and the array is left empty with
        // FALSE.
        if (i > 0 && n != nChildren) {
            delete[] a.p;
            a = CFileArray();
            return FALSE;
        }
        nChildren = n;
    }
    // No parents, or a negative stored count, gives an empty child array.
    if (nChildren < 0) nChildren = 0;
    // The product is taken in long long so CreateArray's limits, not int overflow, decide large
    // counts.
    return CreateArray(a, (long long)parents.nCount * nChildren, nSize, nChildren);
}

// Each Create method reads its count from a fixed offset of its block, so that block must already
// hold the file's or the records' values.
BOOL CFileDataClass::CreateDepreciation() { return CreateArray(m_pFileDepreciation, GetFileInt(m_fileExpense, 36), 44); }
BOOL CFileDataClass::CreateCapitalpay() { return CreateArray(m_pFileCapitalpay, GetFileInt(m_fileExpense, 40), 44); }
BOOL CFileDataClass::CreateExpenseOtherMoney()
{
    return CreateArray(m_pFileExpenseOtherMoney, GetFileInt(m_fileExpenseOther, 4), 44);
}
BOOL CFileDataClass::CreateAppraisedLand() { return CreateArray(m_pFileAppraisedLand, GetFileInt(m_fileTax, 16), 48); }
BOOL CFileDataClass::CreateAppraisedBuild() { return CreateArray(m_pFileAppraisedBuild, GetFileInt(m_fileTax, 32), 48); }
BOOL CFileDataClass::CreateLand() { return CreateArray(m_pFileLand, GetFileInt(m_fileTax, 124), 48); }
BOOL CFileDataClass::CreateBusiness() { return CreateArray(m_pFileBusiness, GetFileInt(m_fileTax, 164), 48); }
BOOL CFileDataClass::CreateLoan() { return CreateArray(m_pFileLoan, GetFileInt(m_fileSupply, 44), 48); }
// Loan records are 48 bytes with their child count at 44; each interest child is 40 bytes.
BOOL CFileDataClass::CreateLoanInterest() { return CreateChildren(m_pFileLoanInterest, m_pFileLoan, 48, 44, 40); }
BOOL CFileDataClass::CreateCost() { return CreateArray(m_pFileCostItem, GetFileInt(m_fileCost, 4), 48); }
BOOL CFileDataClass::CreateCostRate() { return CreateChildren(m_pFileCostItemRate, m_pFileCostItem, 48, 24, 48); }
BOOL CFileDataClass::CreateRentalBasic()
{
    return CreateArray(m_pFileRentalBasicItem, GetFileInt(m_fileRentalBasic, 4), 68);
}
BOOL CFileDataClass::CreateRentalBasicChange()
{
    return CreateChildren(m_pFileRentalBasicChange, m_pFileRentalBasicItem, 68, 32, 48);
}
BOOL CFileDataClass::CreateRentalBasicLive()
{
    return CreateChildren(m_pFileRentalBasicLive, m_pFileRentalBasicItem, 68, 36, 48);
}
BOOL CFileDataClass::CreateRentalBasicRent()
{
    return CreateChildren(m_pFileRentalBasicRent, m_pFileRentalBasicItem, 68, 40, 48);
}
BOOL CFileDataClass::CreateRentalBasicSecurity()
{
    return CreateChildren(m_pFileRentalBasicSecurity, m_pFileRentalBasicItem, 68, 44, 48);
}
BOOL CFileDataClass::CreateRentalBasicSecurityInterest()
{
    // A third level: the security children of the rental items act as parents here.
    return CreateChildren(m_pFileRentalBasicSecurityInterest, m_pFileRentalBasicSecurity, 48, 44, 40);
}
BOOL CFileDataClass::CreateRentalType()
{
    return CreateArray(m_pFileRentalTypeItem, GetFileInt(m_fileRentalType, 4), 120);
}
BOOL CFileDataClass::CreateProRestOther()
{
    return CreateArray(m_pFileProRestOtherItem, GetFileInt(m_fileProRestOther, 20), 44);
}
BOOL CFileDataClass::CreateProRestOtherRate()
{
    return CreateChildren(m_pFileProRestOtherItemRate, m_pFileProRestOtherItem, 44, 20, 48);
}
BOOL CFileDataClass::CreateRestOther() { return CreateArray(m_pFileRestOtherItem, GetFileInt(m_fileRestOther, 4), 48); }
BOOL CFileDataClass::CreateRestOtherRate()
{
    return CreateChildren(m_pFileRestOtherItemRate, m_pFileRestOtherItem, 48, 24, 48);
}
BOOL CFileDataClass::CreateBusinessRate()
{
    return CreateArray(m_pFileBusinessRateItem, GetFileInt(m_fileBusinessRate, 4), 28);
}
BOOL CFileDataClass::CreateExpenseConsume()
{
    return CreateArray(m_pFileExpenseConsumptionItem, GetFileInt(m_fileExpenseConsumption, 4), 32);
}
BOOL CFileDataClass::CreateExpenseManage()
{
    return CreateArray(m_pFileExpenseManageItem, GetFileInt(m_fileExpenseManage, 4), 32);
}
BOOL CFileDataClass::CreateAddvance() { return CreateArray(m_pFileAdvanceItem, GetFileInt(m_fileAdvance, 4), 40); }
BOOL CFileDataClass::CreateCostConsume()
{
    return CreateArray(m_pFileCostConsumptionItem, GetFileInt(m_fileCostConsumption, 4), 28);
}
BOOL CFileDataClass::CreateRentalConsume()
{
    // The three consumption arrays take their counts from offsets 4, 8 and 12 of the one income
    // block.
    return CreateArray(m_pFileRentalConsumption, GetFileInt(m_fileIncomeConsumption, 4), 48);
}
BOOL CFileDataClass::CreateRentalConsumeItem()
{
    return CreateChildren(m_pFileRentalConsumptionItem, m_pFileRentalConsumption, 48, 4, 28);
}
BOOL CFileDataClass::CreateOtherIncomeConsume()
{
    return CreateArray(m_pFileOtherIncomeConsumption, GetFileInt(m_fileIncomeConsumption, 8), 48);
}
BOOL CFileDataClass::CreateOtherIncomeConsumeItem()
{
    return CreateChildren(m_pFileOtherIncomeConsumptionItem, m_pFileOtherIncomeConsumption, 48, 4, 28);
}
BOOL CFileDataClass::CreateSurplusConsume()
{
    return CreateArray(m_pFileSurplusConsumption, GetFileInt(m_fileIncomeConsumption, 12), 48);
}
BOOL CFileDataClass::CreateSurplusConsumeItem()
{
    return CreateChildren(m_pFileSurplusConsumptionItem, m_pFileSurplusConsumption, 48, 4, 28);
}
BOOL CFileDataClass::CreateRepayDivide() { return CreateArray(m_pFileRepayDivide, GetFileInt(m_fileOtherManage, 12), 28); }
BOOL CFileDataClass::CreateNameDepreciation()
{
    return CreateArray(m_pFileNameDepreciationItem, GetFileInt(m_fileNameDepreciation, 4), 36);
}
BOOL CFileDataClass::CreateNameExpenseOther()
{
    const int nCount = GetFileInt(m_fileNameExpenseOther, 4);
    // Items and texts share one count; the text array is not built when the item array fails.
    return CreateArray(m_pFileNameExpenseOtherItem, nCount, 36) && CreateArray(m_pFileNameExpenseOtherText, nCount, 68);
}
BOOL CFileDataClass::CreateNameLoan() { return CreateArray(m_pFileNameLoanItem, GetFileInt(m_fileNameLoan, 4), 36); }
BOOL CFileDataClass::CreateNameCost() { return CreateArray(m_pFileNameCostItem, GetFileInt(m_fileNameCost, 4), 36); }
BOOL CFileDataClass::CreateNameRental()
{
    return CreateArray(m_pFileNameRentalItem, GetFileInt(m_fileNameRental, 4), 36);
}
BOOL CFileDataClass::CreateNameOtherIncome()
{
    return CreateArray(m_pFileNameOtherIncomeItem, GetFileInt(m_fileNameOtherIncome, 4), 36);
}
BOOL CFileDataClass::CreateNameRestOther()
{
    return CreateArray(m_pFileNameRestOtherItem, GetFileInt(m_fileNameRestOther, 4), 36) &&
           CreateArray(m_pFileNameRestOtherText, kRestOtherTexts, 68);
}

// ---- Writing ----------------------------------------------------------------

BOOL CFileDataClass::WriteProject(short nKind, CString strPath, CDataClassObject* pData, COptionClassObject* pOption)
{
    // The overloads chain: set holders, then file name, then the kind-only version does the work.
    SetDataClassObject(pData);
    SetOptionClassObject(pOption);
    return WriteProject(nKind, strPath);
}

BOOL CFileDataClass::WriteProject(short nKind, CString strPath)
{
    SetFileName(strPath);
    return WriteProject(nKind);
}

BOOL CFileDataClass::WriteProject(short nKind)
{
    CModuleStateScope scope(kModule);
    // Both holders and a file name are required; nothing is written otherwise.
    if (!m_pDataClassObject || !m_pOptionClassObject || m_strFileName.IsEmpty()) return FALSE;
    std::memset(m_fileHeader, 0, sizeof m_fileHeader);
    SetFileInt(m_fileHeader, 0, kHeaderSize);
    WriteFileText(m_fileHeader + kMagicOffset, kMagicWidth, kCurrentMagic);
    // The kind is stored low byte first: kKindTemplate, 101, gives 0x65 then 0x00.
    m_fileHeader[kKindOffset] = BYTE(nKind & 0xFF);
    m_fileHeader[kKindOffset + 1] = BYTE((nKind >> 8) & 0xFF);
    // Writing has no allocation limit, and the version is set to the current one so every step
    // writes the current layout.
    m_nAllocLimit = -1;
    m_nVersion = kCurrentVersion;
    m_bReported = FALSE;
    m_nError = 0;
    // NonFiniteStores rising during conversion means a figure could not be stored; the save is
    // refused before the file is opened, so m_nError stays 0.
    const int nNonFinite = NonFiniteStores();
    for (int nStep = 1; nStep <= 72; ++nStep)
        if (!ConvertClassToFile(nStep)) return FALSE;
    // No reader opens a file with a figure that is no number; the old file stays.
    if (NonFiniteStores() != nNonFinite) return FALSE;
    return SaveImage();
}

BOOL CFileDataClass::SaveImage()
{
    // The header's 314 bytes go first, then TransferImage in the same stream layout the reader
    // expects; a failure's code lands in m_nError.
    return SaveFileSafely(m_strFileName, [this](CFile& file) {
        CProjectWriteStream stream(file);
        stream.Transfer(m_fileHeader, kHeaderSize);
        TransferImage(stream);
    }, &m_nError);
}

// ---- Reading ----------------------------------------------------------------

BOOL CFileDataClass::ReadProject(CString strPath, CDataClassObject* pData, COptionClassObject* pOption)
{
    SetDataClassObject(pData);
    SetOptionClassObject(pOption);
    return ReadProject(strPath);
}

BOOL CFileDataClass::ReadProject(CString strPath)
{
    SetFileName(strPath);
    return ReadProject();
}

BOOL CFileDataClass::ReadProject()
{
    CModuleStateScope scope(kModule);
    if (!m_pDataClassObject || !m_pOptionClassObject || m_strFileName.IsEmpty()) return FALSE;
    m_bReported = FALSE;
    // A file that fails preparation is refused as not a project file before any bytes are loaded.
    if (!PrepareRead(m_strFileName)) return RefuseRead(kIdsNotTavrinFile);
    std::vector<BYTE> bytes;
    // Files larger than kMaxFileBytes are not loaded.
    if (!LoadWhole(m_strFileName, kMaxFileBytes, bytes)) return FALSE;
    return ReadProjectBytes(bytes.data(), bytes.size());
}

BOOL CFileDataClass::ReadProjectBytes(const BYTE* pBytes, size_t nSize)
{
    CModuleStateScope scope(kModule);
    if (!m_pDataClassObject || !m_pOptionClassObject) return FALSE;
    // Shortened names are cleared per read, so ShortenedTexts lists only this file's.
    m_shortened.Clear();
    std::memset(m_fileHeader, 0, sizeof m_fileHeader);
    // The header buffer is zeroed first, so input shorter than 314 bytes leaves its tail zero.
    if (nSize > 0) std::memcpy(m_fileHeader, pBytes, std::min(nSize, size_t(kHeaderSize)));
    m_nVersion = VersionOfMagic(m_fileHeader);
    if (m_nVersion == 0) return RefuseRead(kIdsNotTavrinFile);
    // The magic is tested before the length, so a short file with a known magic fails without the
    // refusal message.
    if (nSize < size_t(kHeaderSize)) return FALSE;
    // The stream starts after the header and is told the version, letting older layouts be read.
    CProjectReadStream stream(pBytes + kHeaderSize, nSize - kHeaderSize, m_nVersion);
    const BOOL bRead = TransferImage(stream);
    // The allocation limit returns to -1 after the image transfer, whether it succeeded or not.
    m_nAllocLimit = -1;
    if (!bRead) return FALSE;
    // A figure that is no finite number damages the file.
    const int nNonFinite = NonFiniteLoads();
    for (int nStep = 1; nStep <= 72; ++nStep)
        if (!ConvertFileToClass(nStep)) return FALSE;
    // A conversion step that met a non-finite figure raises the counter, and the read fails.
    return NonFiniteLoads() == nNonFinite;
}

// Builds the message for the last read's shortened names, empty when none were shortened.
CString CFileDataClass::ShortenedMessage(const CString& strPath) const
{
    const std::vector<CString>& texts = ShortenedTexts();
    if (texts.empty()) return CString();
    CString strMessage = CString(kShortenedRead) + "\n" + strPath;
    const size_t nListed = std::min(texts.size(), size_t(kMaxShortenedListed));
    // Lists at most kMaxShortenedListed names: with 13 shortened names, 10 are listed and a last
    // line counts the other 3.
    for (size_t i = 0; i < nListed; ++i) strMessage += "\n・" + texts[i];
    if (texts.size() > nListed) {
        CString strMore;
        strMore.Format("\nほか%d件", int(texts.size() - nListed));
        strMessage += strMore;
    }
    return strMessage;
}
