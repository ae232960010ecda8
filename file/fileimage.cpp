// The order of the blocks in a project file and what older versions differ in.
#include <algorithm>
#include <cstring>

#include "file/filedata.h"
#include "file/projectstream.h"
#include "platform/resource.h"

namespace {

// In version 2 files, 80 bytes of padding follow each fixed block and each group record, and 80
// bytes come before the basic block; TransferImage passes this as nBlockPad, and as 0 for later
// versions.
constexpr int kOldBlockPad = 80;   // version 2: after fixed blocks and group records
// In version 2 files, 100 bytes of padding follow each list record and the consumption-income
// block.
constexpr int kOldRecordPad = 100; // version 2: after records
// A version 2 name entry is a 4-byte size word and a 256-byte name; today's entry is 36 bytes.
constexpr int kOldNameEntry = 260; // version 2: size word and a 256-byte name
// A version 2 rental-type record is 444 bytes against today's 120: a size word, 4 bytes at offset
// 4, a 256-byte name at 8 and 60 bytes at 264.
constexpr int kOldRentalType = 444;
constexpr int kCostNames = 10;
// Files of versions 2 and 3 hold no entries 0 to 3; the reader fills those four from the module's
// strings.
constexpr int kOldCostNamesInFile = 4; // versions 2 and 3 start at entry 4
// Entry i of 0 to 3 takes string kIdsFirstCostName + i, that is 65 to 68.
constexpr UINT kIdsFirstCostName = 65;
constexpr int kBusinessTaxSteps = 4;
// Reading sets m_nAllocLimit to the bytes left in the stream plus this slack before each create
// function runs.
constexpr long long kAllocSlack = 1024;

// A text of an older, wider field put into today's field: its first nWidth
// bytes, without the NUL where it is longer, so that the conversion cuts it
// and lists it as it does a text of today's files.
void PutWiderText(BYTE* pField, int nWidth, const BYTE* pOld, int nOldWidth)
{
    // The old text is read only up to its NUL within its old width.
    const CString str = ReadFileText(pOld, nOldWidth);
    // For nWidth 32, a 40-byte text copies 32 bytes and leaves no NUL; a 10-byte text copies 10
    // bytes and zeroes the other 22.
    const int n = std::min(str.GetLength(), nWidth);
    std::memcpy(pField, str.str().data(), size_t(n));
    std::memset(pField + n, 0, size_t(nWidth - n));
}

} // namespace

// When reading, pfnCreate runs first, and the transfer then uses a.p and a.nCount as pfnCreate
// left them. When writing, the array goes out as it stands.
BOOL CFileDataClass::TransferList(CProjectStream& s, CFileArray& a, CreateFn pfnCreate, int nSize, int nPad)
{
    if (s.IsReading()) {
        m_nAllocLimit = s.Left() + kAllocSlack;
        if (!(this->*pfnCreate)()) return FALSE;
    }
    // Without padding, the whole array goes in one transfer. The byte count is computed in long
    // long so that nCount * nSize cannot overflow an int.
    if (nPad == 0) return s.Transfer(a.p, (long long)a.nCount * nSize);
    // With padding (the version 2 layout), nPad bytes are skipped after each record.
    for (int i = 0; i < a.nCount; ++i)
        if (!s.Transfer(a.At(i, nSize), nSize) || !s.Skip(nPad)) return FALSE;
    return TRUE;
}

// Version 6 and later files hold today's block. Versions 4 and 5 hold the V700 block, and older
// versions hold the 97 block.
BOOL CFileDataClass::TransferBasic(CProjectStream& s)
{
    const int v = s.Version();
    if (v >= 6) return s.Transfer(m_fileBasic, sizeof m_fileBasic);
    BYTE* pOld = v >= 4 ? m_fileBasicV700 : m_fileBasic97;
    const int nOld = v >= 4 ? int(sizeof m_fileBasicV700) : int(sizeof m_fileBasic97);
    if (!s.Transfer(pOld, nOld)) return FALSE;
    // The old block's bytes overlay the start of m_fileBasic. Beyond nOld bytes, m_fileBasic keeps
    // what it held.
    std::memcpy(m_fileBasic, pOld, size_t(nOld));
    // The 28-byte text at offset 132 is set to "logo.bmp" for every older version.
    WriteFileText(m_fileBasic + 132, 28, "logo.bmp");
    return TRUE;
}

// Zero doubles at tax offsets 128 and 136 become 100.0 in every version. Files of version 4 and
// older also get their business-tax fields set: 0 at 144, 110000.0 at 148, 0.0 at 156, and
// kBusinessTaxSteps at 164.
void CFileDataClass::UpgradeTax(int nVersion)
{
    for (int nOffset : {128, 136})
        if (GetFileDouble(m_fileTax, nOffset) == 0.0) SetFileDouble(m_fileTax, nOffset, 100.0);
    if (nVersion > 4) return;
    SetFileInt(m_fileTax, 144, 0);
    SetFileDouble(m_fileTax, 148, 110000.0);
    SetFileDouble(m_fileTax, 156, 0.0);
    SetFileInt(m_fileTax, 164, kBusinessTaxSteps);
}

BOOL CFileDataClass::TransferRentalTypes(CProjectStream& s)
{
    // Every version but 2 uses today's 120-byte records, with no padding.
    if (s.Version() != 2) return TransferList(s, m_pFileRentalTypeItem, &CFileDataClass::CreateRentalType, 120, 0);
    // Version 2 records are read one at a time into a 444-byte buffer. They take no padding skip.
    m_nAllocLimit = s.Left() + kAllocSlack;
    if (!CreateRentalType()) return FALSE;
    for (int i = 0; i < m_pFileRentalTypeItem.nCount; ++i) {
        BYTE old[kOldRentalType];
        if (!s.Transfer(old, sizeof old)) return FALSE;
        BYTE* pItem = m_pFileRentalTypeItem.At(i, 120);
        // The size word is today's record size, not the file's.
        SetFileInt(pItem, 0, 120);
        std::memcpy(pItem + 4, old + 4, 4);
        PutWiderText(pItem + 8, kNameTextWidth, old + 8, 256);
        // The 60 bytes at old offset 264 land at today's offset 40, right after the name field.
        std::memcpy(pItem + 40, old + 264, 60);
    }
    return TRUE;
}

BOOL CFileDataClass::TransferName(CProjectStream& s, BYTE* pEntry)
{
    // Only a version 2 file being read uses the 260-byte layout; every other case moves the
    // 36-byte entry as is.
    if (!s.IsReading() || s.Version() != 2) return s.Transfer(pEntry, 36);
    BYTE old[kOldNameEntry];
    if (!s.Transfer(old, sizeof old)) return FALSE;
    // The entry's first four bytes stay as the create function left them; only the name is taken
    // from the file.
    PutWiderText(pEntry + 4, kNameTextWidth, old + 4, 256);
    return TRUE;
}

BOOL CFileDataClass::TransferNameList(CProjectStream& s, BYTE* pHeader, CFileArray& a, CreateFn pfnCreate)
{
    // The 8-byte header is transferred before pfnCreate runs.
    if (!s.Transfer(pHeader, 8)) return FALSE;
    if (s.IsReading()) {
        m_nAllocLimit = s.Left() + kAllocSlack;
        if (!(this->*pfnCreate)()) return FALSE;
    }
    for (int i = 0; i < a.nCount; ++i)
        if (!TransferName(s, a.At(i, 36))) return FALSE;
    return TRUE;
}

// The header is transferred first. When reading, its count word at offset 4 is then overwritten
// with kCostNames, whatever the file held.
BOOL CFileDataClass::TransferCostNames(CProjectStream& s)
{
    if (!s.Transfer(m_fileNameCost, 8)) return FALSE;
    int nFirst = 0;
    if (s.IsReading()) {
        SetFileInt(m_fileNameCost, 4, kCostNames);
        if (!CreateNameCost()) return FALSE;
        if (s.Version() <= 3) {
            nFirst = kOldCostNamesInFile;
            for (int i = 0; i < nFirst; ++i)
                WriteFileText(m_pFileNameCostItem.At(i, 36) + 4, kNameTextWidth,
                              LoadModuleString("TavFileClass.DLL", kIdsFirstCostName + i));
        }
    }
    // The entries after nFirst come from the file. Writing always starts at entry 0.
    for (int i = nFirst; i < m_pFileNameCostItem.nCount; ++i)
        if (!TransferName(s, m_pFileNameCostItem.At(i, 36))) return FALSE;
    return TRUE;
}

BOOL CFileDataClass::TransferTexts(CProjectStream& s, CFileArray& a)
{
    // Version 2 files have no text arrays, so reading them leaves the arrays as the create
    // functions made them.
    if (s.IsReading() && s.Version() == 2) return TRUE;
    // Each text record is 68 bytes, moved in one transfer with no padding.
    return s.Transfer(a.p, (long long)a.nCount * 68);
}

BOOL CFileDataClass::TransferImage(CProjectStream& s)
{
    using F = CFileDataClass;
    const int v = s.Version();
    const int nBlockPad = v == 2 ? kOldBlockPad : 0;
    const int nRecordPad = v == 2 ? kOldRecordPad : 0;
    // The && stops at the first failed transfer, so a later block is never read from a misaligned
    // position.
    auto block = [&](BYTE* p, int nSize, int nPad) { return s.Transfer(p, nSize) && s.Skip(nPad); };
    auto list = [&](CFileArray& a, CreateFn pfn, int nSize, int nPad) { return TransferList(s, a, pfn, nSize, nPad); };

    // A version 2 file opens with 80 bytes of padding before the basic block.
    if (v == 2 && !s.Skip(kOldBlockPad)) return FALSE;
    if (!TransferBasic(s)) return FALSE;
    if (!(block(m_fileOutline, 128, nBlockPad) && block(m_fileExpense, 84, nBlockPad) &&
          list(m_pFileDepreciation, &F::CreateDepreciation, 44, nRecordPad) &&
          list(m_pFileCapitalpay, &F::CreateCapitalpay, 44, nRecordPad) &&
          block(m_fileExpenseOther, 48, nBlockPad) &&
          list(m_pFileExpenseOtherMoney, &F::CreateExpenseOtherMoney, 44, nRecordPad) &&
          block(m_fileTax, 248, 0)))
        return FALSE;
    // The tax fields are upgraded as soon as the tax block is in, before any later block is read.
    if (s.IsReading()) UpgradeTax(v);
    // Some entries break the common padding pattern in version 2 files. The loan and
    // security-deposit lists, and the rental-basic, tax and other-manage blocks, take no padding.
    // The consumption-income block takes the 100-byte record pad. The rental, other-income and
    // surplus consumption group lists take the 80-byte pad after each record.
    return list(m_pFileAppraisedLand, &F::CreateAppraisedLand, 48, nRecordPad) &&
           list(m_pFileAppraisedBuild, &F::CreateAppraisedBuild, 48, nRecordPad) &&
           list(m_pFileLand, &F::CreateLand, 48, nRecordPad) &&
           block(m_fileSupply, 88, nBlockPad) &&
           list(m_pFileLoan, &F::CreateLoan, 48, 0) &&
           list(m_pFileLoanInterest, &F::CreateLoanInterest, 40, nRecordPad) &&
           block(m_fileCost, 48, nBlockPad) &&
           list(m_pFileCostItem, &F::CreateCost, 48, nRecordPad) &&
           list(m_pFileCostItemRate, &F::CreateCostRate, 48, nRecordPad) &&
           block(m_fileRentalBasic, 8, 0) &&
           list(m_pFileRentalBasicItem, &F::CreateRentalBasic, 68, nRecordPad) &&
           list(m_pFileRentalBasicChange, &F::CreateRentalBasicChange, 48, nRecordPad) &&
           list(m_pFileRentalBasicLive, &F::CreateRentalBasicLive, 48, nRecordPad) &&
           list(m_pFileRentalBasicRent, &F::CreateRentalBasicRent, 48, nRecordPad) &&
           list(m_pFileRentalBasicSecurity, &F::CreateRentalBasicSecurity, 48, 0) &&
           list(m_pFileRentalBasicSecurityInterest, &F::CreateRentalBasicSecurityInterest, 40, nRecordPad) &&
           block(m_fileRentalType, 48, nBlockPad) &&
           TransferRentalTypes(s) &&
           block(m_fileProRestOther, 64, nBlockPad) &&
           list(m_pFileProRestOtherItem, &F::CreateProRestOther, 44, nRecordPad) &&
           list(m_pFileProRestOtherItemRate, &F::CreateProRestOtherRate, 48, nRecordPad) &&
           block(m_fileRestOther, 48, nBlockPad) &&
           list(m_pFileRestOtherItem, &F::CreateRestOther, 48, nRecordPad) &&
           list(m_pFileRestOtherItemRate, &F::CreateRestOtherRate, 48, nRecordPad) &&
           block(m_fileBusinessRate, 48, nBlockPad) &&
           list(m_pFileBusinessRateItem, &F::CreateBusinessRate, 28, nRecordPad) &&
           block(m_fileExpenseConsumption, 48, nBlockPad) &&
           list(m_pFileExpenseConsumptionItem, &F::CreateExpenseConsume, 32, nRecordPad) &&
           block(m_fileExpenseManage, 48, nBlockPad) &&
           list(m_pFileExpenseManageItem, &F::CreateExpenseManage, 32, nRecordPad) &&
           block(m_fileAdvance, 48, nBlockPad) &&
           list(m_pFileAdvanceItem, &F::CreateAddvance, 40, nRecordPad) &&
           block(m_fileCostConsumption, 48, nBlockPad) &&
           list(m_pFileCostConsumptionItem, &F::CreateCostConsume, 28, nRecordPad) &&
           block(m_fileIncomeConsumption, 36, v == 2 ? kOldRecordPad : 0) &&
           list(m_pFileRentalConsumption, &F::CreateRentalConsume, 48, nBlockPad) &&
           list(m_pFileRentalConsumptionItem, &F::CreateRentalConsumeItem, 28, nRecordPad) &&
           list(m_pFileOtherIncomeConsumption, &F::CreateOtherIncomeConsume, 48, nBlockPad) &&
           list(m_pFileOtherIncomeConsumptionItem, &F::CreateOtherIncomeConsumeItem, 28, nRecordPad) &&
           list(m_pFileSurplusConsumption, &F::CreateSurplusConsume, 48, nBlockPad) &&
           list(m_pFileSurplusConsumptionItem, &F::CreateSurplusConsumeItem, 28, nRecordPad) &&
           block(m_fileOtherManage, 136, 0) &&
           list(m_pFileRepayDivide, &F::CreateRepayDivide, 28, nRecordPad) &&
           TransferNameList(s, m_fileNameDepreciation, m_pFileNameDepreciationItem, &F::CreateNameDepreciation) &&
           TransferNameList(s, m_fileNameExpenseOther, m_pFileNameExpenseOtherItem, &F::CreateNameExpenseOther) &&
           TransferTexts(s, m_pFileNameExpenseOtherText) &&
           TransferNameList(s, m_fileNameLoan, m_pFileNameLoanItem, &F::CreateNameLoan) &&
           TransferCostNames(s) &&
           TransferNameList(s, m_fileNameRental, m_pFileNameRentalItem, &F::CreateNameRental) &&
           TransferNameList(s, m_fileNameOtherIncome, m_pFileNameOtherIncomeItem, &F::CreateNameOtherIncome) &&
           TransferNameList(s, m_fileNameRestOther, m_pFileNameRestOtherItem, &F::CreateNameRestOther) &&
           TransferTexts(s, m_pFileNameRestOtherText) &&
           // Versions 2 to 4 end before the business-tax steps; the reader keeps them zero.
           (v <= 4 ? CreateBusiness() : list(m_pFileBusiness, &F::CreateBusiness, 48, nRecordPad));
}
