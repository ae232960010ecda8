/*
 * Converts a tax-rate table (a CTaxClassObject and its records) to and from a binary file. The
 * file is a 384-byte header whose magic text picks the current or the older format, followed by
 * fixed blocks and counted row runs in one file order. Writing runs the conversion steps to fill
 * the blocks and runs from the records, then writes the header and the image through
 * TransferImage. Reading goes the other way: TransferImage reads the blocks and allocates each run
 * from the count in the block just read, a scratch table tests the figures, and only then do the
 * steps fill the real records. The m_aby blocks and CFileArray runs are the state that
 * TransferImage and the steps share, so a block's count field must be set before its run is
 * created.
 */
#include "file/filetax.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "app/common/classobject.h"
#include "platform/filestore.h"
#include "file/projectstream.h"
#include "platform/resource.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"
#include "tax/taxstandardmoney.h"

namespace {

// Module whose state is entered around reads and writes and whose string resources give the magic
// texts.
const char kModule[] = "TavFileClass.DLL";
// String id handed to RefuseRead whenever the bytes are not accepted as a tax file.
constexpr UINT kIdsNotTaxFile = 11;
// Resource id of the older format's magic, which is accepted only when reading.
constexpr UINT kIdsMagic97 = 50;
// Resource id of the current magic: the writer stores it, and a reader that finds it takes the
// current layout.
constexpr UINT kIdsMagic03 = 69;
// The header's first int stores this size itself; the image starts right after it.
constexpr int kHeaderSize = 384;
constexpr int kMagicOffset = 4;
// Far above any table the format can hold; larger files are refused unread.
constexpr long long kMaxFileBytes = 1LL << 20;

// Row sizes in memory; only the village rows are shorter on disk, 136 of their 160 bytes.
constexpr int kLevelRow = 156;
constexpr int kExtentRow = 148;
constexpr int kCorporationRow = 172;
constexpr int kPersonalRow = 160;
constexpr int kVillageDiskRow = 136;

// Counts the writer stores.
constexpr int kBusinessLevels = 7;
// The writer stores these counts, and StandardRows also clips loading to them.
constexpr int kHouseLevels = 6;

// The business capital brackets of files without them: lower, upper
// (thousand yen), ratio (%).
constexpr double kDefaultCapitalSteps[3][3] = {
    {0.0, 100000000.0, 100.0}, {100000000.0, 500000000.0, 50.0}, {500000000.0, 1000000000.0, 25.0}};

// Extent row: lower, upper and value at offsets 4, 12 and 20, the same layout
// CreateBusinessCorporation uses for the default brackets; bytes 0 to 3 are not touched.
void ExchangeExtent(CBlockExchange& ex, CTaxExtentClass& r)
{
    ex.Double(4, r.m_dLower);
    ex.Double(12, r.m_dUpper);
    ex.Double(20, r.m_dValue);
}

// Burden-level row: lower bound, its exclusive flag, upper bound, its inclusive flag, then the
// rate, packed without padding from offset 4.
void ExchangeLevel(CBlockExchange& ex, CTaxBurdenLevelClass& r)
{
    ex.Double(4, r.m_dLower);
    ex.Int(12, r.m_nLowerExclusive);
    ex.Double(16, r.m_dUpper);
    ex.Int(24, r.m_nUpperInclusive);
    ex.Double(28, r.m_dRate);
}

// Personal-tax row: a spare int at 4, then rate, lower, upper and deduction as doubles from 8 to
// 39.
void ExchangePersonal(CBlockExchange& ex, CTaxPersonalClass& r)
{
    ex.Int(4, r.m_nSpare);
    ex.Double(8, r.m_dRate);
    ex.Double(16, r.m_dLower);
    ex.Double(24, r.m_dUpper);
    ex.Double(32, r.m_dDeduction);
}

// Rows 0 .. count - 1 of a run and the record table: storing fills the run
// that pfnCreate allocated, loading copies the rows read into the table.
template <class TRow, class Fn>
void ExchangeRows(const CFileArray& a, int nSize, TRow* pTable, bool bStoring, Fn fn)
{
    // pTable needs at least a.nCount entries; CreateRows keeps each count within its record's
    // capacity.
    for (int i = 0; i < a.nCount; ++i) {
        // The exchange direction follows bStoring: true copies record fields into the row bytes,
        // false copies row bytes into the fields.
        CBlockExchange ex(a.At(i, nSize), nSize, bStoring);
        fn(ex, pTable[i]);
    }
}

// The magic at offset 4 of the header, or an empty text when it has no NUL
// within the header.
CString MagicOf(const BYTE* pHeader)
{
    // The text can be at most 380 bytes long; a result of exactly that length means no terminator
    // was found, so it is dropped.
    const CString str = ReadFileText(pHeader + kMagicOffset, kHeaderSize - kMagicOffset);
    return str.GetLength() < kHeaderSize - kMagicOffset ? str : CString();
}

// fn(table, record) for each record a tax-rate window edits, in window order.
template <class Fn>
void ForEachWindowRecord(const CTaxClassObject& t, Fn fn)
{
    // The order matters, since FindTaxFault stops at the first fault; the standard-money record is
    // visited three times, once for each of its field tables.
    fn(kTaxMunicipalFields, t.m_pTaxMunicipal);
    fn(kTaxCityPlanFields, t.m_pTaxCityPlan);
    fn(kTaxHouseLevelFields, t.m_pTaxStandardMoney);
    fn(kTaxBusinessLevelFields, t.m_pTaxStandardMoney);
    fn(kTaxPriceFallFields, t.m_pTaxStandardMoney);
    fn(kTaxBusinessFields, t.m_pTaxBusiness);
    fn(kTaxBusinessPlaceFields, t.m_pTaxBusinessPlace);
    fn(kTaxDepreciationFields, t.m_pTaxDepreciation);
    fn(kTaxConsumptionFields, t.m_pTaxConsumption);
    fn(kTaxLandPriceFields, t.m_pTaxLandPrice);
    fn(kTaxLicenseFields, t.m_pTaxLicense);
    fn(kTaxRealtyGetFields, t.m_pTaxRealtyGet);
    fn(kTaxCorporationFields, t.m_pTaxCorporation);
    fn(kTaxPrefecturalFields, t.m_pTaxPrefectural);
    fn(kTaxInhabitantReductionFields, t.m_pTaxIncome);
    fn(kTaxVillageFields, t.m_pTaxVillage);
    fn(kTaxResidentCorporationFields, t.m_pTaxResidentCorporation);
    fn(kTaxIncomeFields, t.m_pTaxIncome);
    fn(kTaxIncomeReductionFields, t.m_pTaxIncome);
    fn(kTaxTransferFields, t.m_pTaxTransfer);
}

} // namespace

// A table is usable only after a load or build has set m_bHoldsTable and while every record
// pointer from Records() is set.
bool IsUsableTaxTable(const CTaxClassObject& t)
{
    const std::vector<CTaxClass*> records = t.Records();
    return t.m_bHoldsTable && std::find(records.begin(), records.end(), nullptr) == records.end();
}

// Returns the first fault in window order; records that are null are skipped, and once a fault is
// found no later record is checked.
std::optional<CTaxFault> FindTaxFault(const CTaxClassObject& t)
{
    std::optional<CTaxFault> fault;
    ForEachWindowRecord(t, [&fault](const auto& table, const auto* pRecord) {
        if (!fault && pRecord) fault = FindTaxFault(table, *pRecord);
    });
    return fault;
}

// Starts from zeroed blocks and empty runs before CreateData.
CFileTaxClass::CFileTaxClass()
{
    InitData();
    CreateData();
}

// Frees every run so that no row buffer outlives the object.
CFileTaxClass::~CFileTaxClass()
{
    DestroyData();
}

// The nine row runs, so that reset and free loops cannot miss one.
std::array<CFileArray*, 9> CFileTaxClass::Arrays()
{
    return {&m_pStandardBusiness, &m_pStandardHouse, &m_pBusinessItem,    &m_pBusinessCapital, &m_pLandPriceItem,
            &m_pCorporationItem,  &m_pPrefecturalItem, &m_pVillageItem, &m_pIncomeItem};
}

// Pointers in the runs are cleared here without being freed, which is why DestroyData calls
// FreeArrays first.
void CFileTaxClass::InitData()
{
    m_pTaxClassObject = nullptr;
    m_strFileName.Empty();
    // sizeof on the referenced array gives the full block size, so the lambda only works on
    // arrays, not on pointers.
    const auto zero = [](auto& block) { std::memset(block, 0, sizeof block); };
    zero(m_abyHeader), zero(m_abyMunicipal), zero(m_abyCityPlan), zero(m_abyStandard), zero(m_abyBusiness);
    zero(m_abyBusinessPlace), zero(m_abyDepreciation), zero(m_abyConsumption), zero(m_abyLandPrice);
    zero(m_abyLicense), zero(m_abyRealtyGet), zero(m_abyCorporation), zero(m_abyPrefectural), zero(m_abyVillage);
    zero(m_abyIncome), zero(m_abyTransfer);
    for (CFileArray* p : Arrays()) *p = CFileArray();
}

// Frees each run's buffer and leaves the run empty, so a second call does nothing harmful.
void CFileTaxClass::FreeArrays()
{
    for (CFileArray* p : Arrays()) {
        delete[] p->p;
        *p = CFileArray();
    }
}

void CFileTaxClass::DestroyData()
{
    FreeArrays();
    InitData();
}

// ---- Allocation ---------------------------------------------------------------

BOOL CFileTaxClass::CreateRows(CFileArray& a, int nCount, int nCapacity, int nSize)
{
    // Any earlier run is released first; on a refused count the run is left empty rather than
    // holding the old rows.
    delete[] a.p;
    a = CFileArray();
    // A count read from a file outside 0 to capacity is refused; for example a count of 12 with a
    // capacity of 10 fails, and the whole read with it.
    if (nCount < 0 || nCount > nCapacity) return FALSE;
    // The extra byte gives a non-null, zero-filled buffer even for a count of 0, and later steps
    // treat a non-null pointer as proof that the run was created.
    a.p = new (std::nothrow) BYTE[size_t(nCount) * size_t(nSize) + 1]();
    if (!a.p) return FALSE;
    a.nCount = a.nPerParent = nCount;
    return TRUE;
}

// The count comes from offset 4 of the standard block, which must already have been read or
// stored.
BOOL CFileTaxClass::CreateBusinessBurdenLevel()
{
    return CreateRows(m_pStandardBusiness, GetFileInt(m_abyStandard, 4), CTaxStandardMoneyClass::kLevelCount,
                      kLevelRow);
}

// The house count sits at offset 8 of the same block.
BOOL CFileTaxClass::CreateHouseBurdenLevel()
{
    return CreateRows(m_pStandardHouse, GetFileInt(m_abyStandard, 8), CTaxStandardMoneyClass::kLevelCount,
                      kLevelRow);
}

// Creates both business runs at once: the income steps from the count at offset 20, and the
// capital run at full size, prefilled with the defaults.
BOOL CFileTaxClass::CreateBusinessCorporation()
{
    constexpr int n = CTaxBusinessClass::kStepCount;
    // A file may hold fewer capital brackets than the defaults fill; the run
    // always has all three.
    const int nCapital = GetFileInt(m_abyBusiness, 56);
    // The capital count is range-checked even though the run is always full, because TransferImage
    // later reads that many rows into the run.
    if (nCapital < 0 || nCapital > n) return FALSE;
    if (!CreateRows(m_pBusinessItem, GetFileInt(m_abyBusiness, 20), n, kExtentRow) ||
        !CreateRows(m_pBusinessCapital, n, n, kExtentRow))
        return FALSE;
    // Each row receives its default lower, upper and ratio at offsets 4, 12 and 20.
    for (int i = 0; i < n; ++i) {
        BYTE* pRow = m_pBusinessCapital.At(i, kExtentRow);
        for (int j = 0; j < 3; ++j) SetFileDouble(pRow, 4 + 8 * j, kDefaultCapitalSteps[i][j]);
    }
    return TRUE;
}

// The count is at offset 20 of the land-price block.
BOOL CFileTaxClass::CreateLandPriceCorporation()
{
    return CreateRows(m_pLandPriceItem, GetFileInt(m_abyLandPrice, 20), CTaxLandPriceClass::kStepCount, kExtentRow);
}

// The count is at offset 4 of the corporation block.
BOOL CFileTaxClass::CreateCorporation()
{
    return CreateRows(m_pCorporationItem, GetFileInt(m_abyCorporation, 4), CTaxCorporationClass::kTierCount,
                      kCorporationRow);
}

// The count is at offset 4 of the prefectural block.
BOOL CFileTaxClass::CreatePrefectural()
{
    return CreateRows(m_pPrefecturalItem, GetFileInt(m_abyPrefectural, 4), CTaxPrefecturalClass::kStepCount,
                      kPersonalRow);
}

// The count is at offset 4 of the village block.
BOOL CFileTaxClass::CreateVillage()
{
    return CreateRows(m_pVillageItem, GetFileInt(m_abyVillage, 4), CTaxVillageClass::kStepCount, kPersonalRow);
}

// The count is at offset 4 of the income block.
BOOL CFileTaxClass::CreateIncome()
{
    return CreateRows(m_pIncomeItem, GetFileInt(m_abyIncome, 4), CTaxIncomeClass::kStepCount, kPersonalRow);
}

// ---- The image in file order -------------------------------------------------

BOOL CFileTaxClass::TransferRows(CProjectStream& s, CFileArray& a, CreateFn pfnCreate, int nSize, int nDiskSize)
{
    // When reading, the run is built from the count in the block just read, so that block must
    // come before the run in the stream; when writing, the conversion step has already built the
    // run.
    if (s.IsReading() && !(this->*pfnCreate)()) return FALSE;
    // Only nDiskSize bytes of each nSize row move, so for village rows bytes 136 to 159 stay at
    // the zeros CreateRows gave them.
    for (int i = 0; i < a.nCount; ++i)
        if (!s.Transfer(a.At(i, nSize), nDiskSize)) return FALSE;
    return TRUE;
}

// One routine serves both directions, so the read order and the write order cannot drift apart;
// any failed transfer stops it at once.
BOOL CFileTaxClass::TransferImage(CProjectStream& s, bool bOld)
{
    const auto block = [&s](BYTE* p, int n) { return s.Transfer(p, n); };
    if (!block(m_abyMunicipal, sizeof m_abyMunicipal) || !block(m_abyCityPlan, sizeof m_abyCityPlan) ||
        !block(m_abyStandard, sizeof m_abyStandard) ||
        !TransferRows(s, m_pStandardBusiness, &CFileTaxClass::CreateBusinessBurdenLevel, kLevelRow, kLevelRow) ||
        !TransferRows(s, m_pStandardHouse, &CFileTaxClass::CreateHouseBurdenLevel, kLevelRow, kLevelRow) ||
        !block(m_abyBusiness, sizeof m_abyBusiness))
        return FALSE;
    // This runs after the business block is read, so the bytes read there are replaced before
    // CreateBusinessCorporation checks the capital count.
    if (bOld) {
        // The older format has none of the size-based business fields.
        std::memset(m_abyBusiness + 24, 0, 40);
        // Defaults for the older format: four ratios, a capital-bracket count of 3 at offset 56
        // and a defer year of 6 at offset 60.
        SetFileDouble(m_abyBusiness, 24, 25.0);
        SetFileDouble(m_abyBusiness, 32, 0.48);
        SetFileDouble(m_abyBusiness, 40, 70.0);
        SetFileDouble(m_abyBusiness, 48, 0.2);
        SetFileInt(m_abyBusiness, 56, 3);
        SetFileInt(m_abyBusiness, 60, 6);
    }
    if (!TransferRows(s, m_pBusinessItem, &CFileTaxClass::CreateBusinessCorporation, kExtentRow, kExtentRow) ||
        !block(m_abyBusinessPlace, sizeof m_abyBusinessPlace) ||
        !block(m_abyDepreciation, sizeof m_abyDepreciation) || !block(m_abyConsumption, sizeof m_abyConsumption) ||
        !block(m_abyLandPrice, sizeof m_abyLandPrice) ||
        !TransferRows(s, m_pLandPriceItem, &CFileTaxClass::CreateLandPriceCorporation, kExtentRow, kExtentRow) ||
        !block(m_abyLicense, sizeof m_abyLicense) || !block(m_abyRealtyGet, sizeof m_abyRealtyGet) ||
        !block(m_abyCorporation, sizeof m_abyCorporation) ||
        !TransferRows(s, m_pCorporationItem, &CFileTaxClass::CreateCorporation, kCorporationRow, kCorporationRow) ||
        !block(m_abyPrefectural, sizeof m_abyPrefectural) ||
        !TransferRows(s, m_pPrefecturalItem, &CFileTaxClass::CreatePrefectural, kPersonalRow, kPersonalRow) ||
        !block(m_abyVillage, sizeof m_abyVillage) ||
        !TransferRows(s, m_pVillageItem, &CFileTaxClass::CreateVillage, kPersonalRow, kVillageDiskRow) ||
        !block(m_abyIncome, sizeof m_abyIncome) ||
        !TransferRows(s, m_pIncomeItem, &CFileTaxClass::CreateIncome, kPersonalRow, kPersonalRow) ||
        !block(m_abyTransfer, sizeof m_abyTransfer))
        return FALSE;
    // The business capital brackets come last; a file of the older format, or
    // one that ends cleanly here, keeps the defaults.
    if (bOld || (s.IsReading() && s.Left() == 0)) return TRUE;
    // When reading, the count at offset 56 was already range-checked by CreateBusinessCorporation;
    // for example a count of 2 reads two brackets, and the third keeps its default. When writing,
    // every row in the run goes out.
    const int nCapital = s.IsReading() ? GetFileInt(m_abyBusiness, 56) : m_pBusinessCapital.nCount;
    for (int i = 0; i < nCapital; ++i)
        if (!s.Transfer(m_pBusinessCapital.At(i, kExtentRow), kExtentRow)) return FALSE;
    return TRUE;
}

// ---- Writing -------------------------------------------------------------------

BOOL CFileTaxClass::WriteTax(CString strPath, CTaxClassObject* pTax)
{
    // Sets the table, then follows the same path as the other overloads.
    SetTaxClassObject(pTax);
    return WriteTax(strPath);
}

BOOL CFileTaxClass::WriteTax(CString strPath)
{
    // Sets the file name, then writes.
    SetFileName(strPath);
    return WriteTax();
}

BOOL CFileTaxClass::WriteTax()
{
    // Keeps the module's resources current while the magic is loaded.
    CModuleStateScope scope(kModule);
    // Both a table and a file name are needed before anything is built.
    if (!m_pTaxClassObject || m_strFileName.IsEmpty()) return FALSE;
    // The header is rebuilt on every write: its own size at offset 0 and the current magic at
    // offset 4, with zeros elsewhere.
    std::memset(m_abyHeader, 0, sizeof m_abyHeader);
    SetFileInt(m_abyHeader, 0, kHeaderSize);
    WriteFileText(m_abyHeader + kMagicOffset, kHeaderSize - kMagicOffset, LoadModuleString(kModule, kIdsMagic03));
    // Cleared here so that SaveFileSafely can report through it.
    m_nError = 0;
    // Taken before the steps and compared after them; any change means a stored figure was not
    // finite.
    const int nNonFinite = NonFiniteStores();
    // Step 0 and any number outside 1 to 23 fall to Convert's default and do nothing; a failing
    // step stops the write before the file is touched.
    for (int nStep = 0; nStep <= kLastStep; ++nStep)
        if (!ConvertClassToFile(nStep)) return FALSE;
    // No reader opens a file with a figure that is no finite number; the old file stays.
    if (NonFiniteStores() != nNonFinite) return FALSE;
    // The stream is given the header first and then the image, in the same layout ReadTaxBytes
    // expects.
    return SaveFileSafely(m_strFileName, [this](CFile& file) {
        CProjectWriteStream stream(file);
        stream.Transfer(m_abyHeader, kHeaderSize);
        TransferImage(stream, false);
    }, &m_nError);
}

// ---- Reading -------------------------------------------------------------------

BOOL CFileTaxClass::ReadTax(CString strPath, CTaxClassObject* pTax)
{
    // Sets the table, then follows the same path as the other overloads.
    SetTaxClassObject(pTax);
    return ReadTax(strPath);
}

BOOL CFileTaxClass::ReadTax(CString strPath)
{
    // Sets the file name, then reads.
    SetFileName(strPath);
    return ReadTax();
}

// True only when all sixteen record pointers are set; it dereferences m_pTaxClassObject, so
// callers must check that pointer first.
bool CFileTaxClass::HasRecords() const
{
    const CTaxClassObject& t = *m_pTaxClassObject;
    return t.m_pTaxMunicipal && t.m_pTaxCityPlan && t.m_pTaxStandardMoney && t.m_pTaxBusiness &&
           t.m_pTaxBusinessPlace && t.m_pTaxDepreciation && t.m_pTaxConsumption && t.m_pTaxLandPrice &&
           t.m_pTaxLicense && t.m_pTaxRealtyGet && t.m_pTaxCorporation && t.m_pTaxPrefectural && t.m_pTaxVillage &&
           t.m_pTaxResidentCorporation && t.m_pTaxIncome && t.m_pTaxTransfer;
}

BOOL CFileTaxClass::ReadTax()
{
    CModuleStateScope scope(kModule);
    if (!m_pTaxClassObject || m_strFileName.IsEmpty()) return FALSE;
    // Cleared for each read, before RefuseRead may be called.
    m_bReported = FALSE;
    // A path that PrepareRead rejects is reported as not being a tax file.
    if (!PrepareRead(m_strFileName)) return RefuseRead(kIdsNotTaxFile);
    std::vector<BYTE> bytes;
    // The whole file is loaded into memory, so all parsing works on bytes and not on the file.
    if (!LoadWhole(m_strFileName, kMaxFileBytes, bytes)) return FALSE;
    return ReadTaxBytes(bytes.data(), bytes.size());
}

// The same checks as a file read, applied to bytes that are already in memory.
BOOL CFileTaxClass::ReadTaxBytes(const BYTE* pBytes, size_t nSize)
{
    CModuleStateScope scope(kModule);
    if (!m_pTaxClassObject) return FALSE;
    BYTE header[kHeaderSize] = {};
    // Input shorter than the header still gets a magic check, because the rest of the copy stays
    // zero.
    if (nSize > 0) std::memcpy(header, pBytes, std::min(nSize, sizeof header));
    const CString strMagic = MagicOf(header);
    const bool bCurrent = strMagic == LoadModuleString(kModule, kIdsMagic03);
    // Only the two known magics pass; any other text is refused with a message.
    if (!bCurrent && strMagic != LoadModuleString(kModule, kIdsMagic97)) return RefuseRead(kIdsNotTaxFile);
    // A file with a valid magic but shorter than the header fails without the not-a-tax-file
    // message.
    if (nSize < sizeof header) return FALSE;
    // The whole image is read and checked before any record changes.
    CProjectReadStream stream(pBytes + kHeaderSize, nSize - kHeaderSize, bCurrent ? 3 : 97);
    // The blocks and runs of this object are replaced by the read, but the table's records change
    // only after all three checks pass.
    if (!TransferImage(stream, !bCurrent) || !HasRecords() || !HoldsFiniteFigures()) return FALSE;
    // The steps now fill the real records from the runs that TransferImage built.
    for (int nStep = 0; nStep <= kLastStep; ++nStep) ConvertFileToClass(nStep);
    // Set last, so IsUsableTaxTable reports a table only after a complete load.
    m_pTaxClassObject->m_bHoldsTable = true;
    return TRUE;
}

// The image loaded into a scratch table, so that a damaged file changes no
// record.
bool CFileTaxClass::HoldsFiniteFigures()
{
    CTaxClassObject scratch;
    if (!scratch.CreateData()) return false;
    // The real table is swapped out, so the steps write into scratch; it must be restored before
    // any return from this point on, since scratch dies with this call.
    CTaxClassObject* pTable = std::exchange(m_pTaxClassObject, &scratch);
    const int nNonFinite = NonFiniteLoads();
    for (int nStep = 0; nStep <= kLastStep; ++nStep) ConvertFileToClass(nStep);
    m_pTaxClassObject = pTable;
    // The figures count as finite only if the loads added nothing to the non-finite tally.
    return NonFiniteLoads() == nNonFinite;
}

// ---- Conversion steps -----------------------------------------------------------

BOOL CFileTaxClass::ConvertClassToFile(int nStep)
{
    // Record fields into blocks and runs.
    return Convert(nStep, true);
}

// Blocks and runs into record fields.
BOOL CFileTaxClass::ConvertFileToClass(int nStep)
{
    return Convert(nStep, false);
}

// The steps follow TransferImage's order, with each block before its rows. When writing, for
// example, step 3 stores 7 at offset 4 of the standard block, and step 4 reads that 7 back to
// allocate seven business-level rows.
BOOL CFileTaxClass::Convert(int nStep, bool bStoring)
{
    switch (nStep) {
    case 1: return Municipal(bStoring);
    case 2: return CityPlan(bStoring);
    case 3: return Standard(bStoring);
    case 4: return StandardRows(bStoring, false);
    case 5: return StandardRows(bStoring, true);
    case 6: return Business(bStoring);
    case 7: return BusinessItem(bStoring);
    case 8: return BusinessPlace(bStoring);
    case 9: return Depreciation(bStoring);
    case 10: return Consumption(bStoring);
    case 11: return LandPrice(bStoring);
    case 12: return LandPriceItem(bStoring);
    case 13: return License(bStoring);
    case 14: return RealtyGet(bStoring);
    case 15: return Corporation(bStoring);
    case 16: return CorporationItem(bStoring);
    case 17: return Prefectural(bStoring);
    case 18: return PrefecturalItem(bStoring);
    case 19: return Village(bStoring);
    case 20: return VillageItem(bStoring);
    case 21: return Income(bStoring);
    case 22: return IncomeItem(bStoring);
    case 23: return Transfer(bStoring);
    // Numbers without a step succeed, so the callers' loops can begin at 0.
    default: return TRUE;
    }
}

// A row step of writing allocates its run for the count its block holds.
BOOL CFileTaxClass::Rows(bool bStoring, CFileArray& a, CreateFn pfnCreate)
{
    // When storing, the run is rebuilt from the count the block step just stored.
    if (bStoring) return (this->*pfnCreate)();
    // When loading, the run must already exist, created by TransferImage.
    return a.p != nullptr;
}

// Municipal block: six doubles from offset 4, then the fireproof-house and new-house years at 52
// and 56.
BOOL CFileTaxClass::Municipal(bool bStoring)
{
    CTaxMunicipalClass* p = m_pTaxClassObject->m_pTaxMunicipal;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyMunicipal, sizeof m_abyMunicipal, bStoring);
    ex.Double(4, p->m_dLandRate);
    ex.Double(12, p->m_dHouseLandNumerator);
    ex.Double(20, p->m_dHouseLandDenominator);
    ex.Double(28, p->m_dBuildingRate);
    ex.Double(36, p->m_dNewHouseNumerator);
    ex.Double(44, p->m_dNewHouseDenominator);
    ex.Int(52, p->m_nFireproofHouseYear);
    ex.Int(56, p->m_nNewHouseYear);
    return TRUE;
}

BOOL CFileTaxClass::CityPlan(bool bStoring)
{
    CTaxCityPlanClass* p = m_pTaxClassObject->m_pTaxCityPlan;
    if (!p) return FALSE;
    // City-plan block: the same first four doubles as the municipal block.
    CBlockExchange ex(m_abyCityPlan, sizeof m_abyCityPlan, bStoring);
    ex.Double(4, p->m_dLandRate);
    ex.Double(12, p->m_dHouseLandNumerator);
    ex.Double(20, p->m_dHouseLandDenominator);
    ex.Double(28, p->m_dBuildingRate);
    return TRUE;
}

BOOL CFileTaxClass::Standard(bool bStoring)
{
    CTaxStandardMoneyClass* p = m_pTaxClassObject->m_pTaxStandardMoney;
    if (!p) return FALSE;
    CTaxPriceDropClass& r = p->m_objPriceDrop;
    CBlockExchange ex(m_abyStandard, sizeof m_abyStandard, bStoring);
    // Stores the fixed level counts that the two burden-level create functions read back.
    ex.Count(4, kBusinessLevels);
    ex.Count(8, kHouseLevels);
    ex.Int(12, r.m_nPriceDropUse);
    ex.Double(16, r.m_dPriceDropRate);
    ex.Int(24, r.m_nPriceDropExclusive);
    ex.Double(28, r.m_dHouseLevel);
    ex.Int(36, r.m_nHouseLevelExclusive);
    ex.Double(40, r.m_dBusinessLevel);
    ex.Int(48, r.m_nBusinessLevelExclusive);
    ex.Double(52, r.m_dAdjustRate);
    return TRUE;
}

BOOL CFileTaxClass::StandardRows(bool bStoring, bool bHouse)
{
    CTaxStandardMoneyClass* p = m_pTaxClassObject->m_pTaxStandardMoney;
    CFileArray& a = bHouse ? m_pStandardHouse : m_pStandardBusiness;
    const CreateFn pfnCreate = bHouse ? &CFileTaxClass::CreateHouseBurdenLevel : &CFileTaxClass::CreateBusinessBurdenLevel;
    if (!p || !Rows(bStoring, a, pfnCreate)) return FALSE;
    // The rows the program uses, which the writer stores; rows a file holds
    // past them stay out of the records, which then hold what their saved
    // file gives back.
    CFileArray used = a;
    // For example, a file with more than seven business rows loads only rows 0 to 6 into
    // m_aBusinessLevel.
    used.nCount = std::min(a.nCount, bHouse ? kHouseLevels : kBusinessLevels);
    ExchangeRows(used, kLevelRow, bHouse ? p->m_aHouseLevel : p->m_aBusinessLevel, bStoring, ExchangeLevel);
    return TRUE;
}

BOOL CFileTaxClass::Business(bool bStoring)
{
    CTaxBusinessClass* p = m_pTaxClassObject->m_pTaxBusiness;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyBusiness, sizeof m_abyBusiness, bStoring);
    ex.Double(4, p->m_dPersonalRate);
    ex.Double(12, p->m_dPersonalDeduction);
    // The income-step count at 20 and the capital count at 56 are both stored at full size.
    ex.Count(20, CTaxBusinessClass::kStepCount);
    ex.Double(24, p->m_dScaleRatio);
    ex.Double(32, p->m_dAddedValueRate);
    ex.Double(40, p->m_dSalaryDeductionRatio);
    ex.Double(48, p->m_dCapitalRate);
    ex.Count(56, CTaxBusinessClass::kStepCount);
    ex.Int(60, p->m_nDeferYear);
    return TRUE;
}

BOOL CFileTaxClass::BusinessItem(bool bStoring)
{
    CTaxBusinessClass* p = m_pTaxClassObject->m_pTaxBusiness;
    // Loading also needs the capital run, which is built in the same create call as the income
    // run.
    if (!p || !Rows(bStoring, m_pBusinessItem, &CFileTaxClass::CreateBusinessCorporation) || !m_pBusinessCapital.p)
        return FALSE;
    ExchangeRows(m_pBusinessItem, kExtentRow, p->m_aIncomeStep, bStoring, ExchangeExtent);
    // All capital rows are exchanged, so on a load the rows that a file left out carry the
    // defaults into the record.
    ExchangeRows(m_pBusinessCapital, kExtentRow, p->m_aCapitalStep, bStoring, ExchangeExtent);
    return TRUE;
}

BOOL CFileTaxClass::BusinessPlace(bool bStoring)
{
    CTaxBusinessPlaceClass* p = m_pTaxClassObject->m_pTaxBusinessPlace;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyBusinessPlace, sizeof m_abyBusinessPlace, bStoring);
    // Business-place block: three doubles at 4, 12 and 20.
    ex.Double(4, p->m_dTaxPerSquareMeter);
    ex.Double(12, p->m_dExemptArea);
    ex.Double(20, p->m_dSquareMeterPerTsubo);
    return TRUE;
}

BOOL CFileTaxClass::Depreciation(bool bStoring)
{
    CTaxDepreciationClass* p = m_pTaxClassObject->m_pTaxDepreciation;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyDepreciation, sizeof m_abyDepreciation, bStoring);
    // Depreciation block: a life-year int, two ratios, an extra-year int and a residual ratio,
    // packed from offset 4.
    ex.Int(4, p->m_nLifeYear);
    ex.Double(8, p->m_dShortLifeRatio);
    ex.Double(16, p->m_dLongLifeRatio);
    ex.Int(24, p->m_nExtraYear);
    ex.Double(28, p->m_dResidualRatio);
    return TRUE;
}

BOOL CFileTaxClass::Consumption(bool bStoring)
{
    CTaxConsumptionClass* p = m_pTaxClassObject->m_pTaxConsumption;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyConsumption, sizeof m_abyConsumption, bStoring);
    // Consumption block: four doubles at 4, 12, 20 and 28.
    ex.Double(4, p->m_dRate);
    ex.Double(12, p->m_dExemptSales);
    ex.Double(20, p->m_dMarginRate);
    ex.Double(28, p->m_dSimpleSalesLimit);
    return TRUE;
}

BOOL CFileTaxClass::LandPrice(bool bStoring)
{
    CTaxLandPriceClass* p = m_pTaxClassObject->m_pTaxLandPrice;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyLandPrice, sizeof m_abyLandPrice, bStoring);
    ex.Double(4, p->m_dRate);
    ex.Double(12, p->m_dPersonalDeduction);
    // The step count at 20 is what CreateLandPriceCorporation reads.
    ex.Count(20, CTaxLandPriceClass::kStepCount);
    return TRUE;
}

BOOL CFileTaxClass::LandPriceItem(bool bStoring)
{
    CTaxLandPriceClass* p = m_pTaxClassObject->m_pTaxLandPrice;
    if (!p || !Rows(bStoring, m_pLandPriceItem, &CFileTaxClass::CreateLandPriceCorporation)) return FALSE;
    // Land-price steps are exchanged through the record's m_aCapitalStep table.
    ExchangeRows(m_pLandPriceItem, kExtentRow, p->m_aCapitalStep, bStoring, ExchangeExtent);
    return TRUE;
}

BOOL CFileTaxClass::License(bool bStoring)
{
    CTaxLicenseClass* p = m_pTaxClassObject->m_pTaxLicense;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyLicense, sizeof m_abyLicense, bStoring);
    // License block: four doubles at 4, 12, 20 and 28.
    ex.Double(4, p->m_dLandRate);
    ex.Double(12, p->m_dStandardRatio);
    ex.Double(20, p->m_dBuildingRate);
    ex.Double(28, p->m_dMortgageRate);
    return TRUE;
}

BOOL CFileTaxClass::RealtyGet(bool bStoring)
{
    CTaxRealtyGetClass* p = m_pTaxClassObject->m_pTaxRealtyGet;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyRealtyGet, sizeof m_abyRealtyGet, bStoring);
    // Real-estate acquisition block: six doubles from offset 4 to offset 44.
    ex.Double(4, p->m_dLandRate);
    ex.Double(12, p->m_dLandHouseRate);
    ex.Double(20, p->m_dStandardRatio);
    ex.Double(28, p->m_dBuildingRate);
    ex.Double(36, p->m_dBuildingHouseRate);
    ex.Double(44, p->m_dNewHouseReduction);
    return TRUE;
}

BOOL CFileTaxClass::Corporation(bool bStoring)
{
    // This block holds only the tier count at offset 4.
    if (!m_pTaxClassObject->m_pTaxCorporation) return FALSE;
    CBlockExchange ex(m_abyCorporation, sizeof m_abyCorporation, bStoring);
    ex.Count(4, CTaxCorporationClass::kTierCount);
    return TRUE;
}

BOOL CFileTaxClass::CorporationItem(bool bStoring)
{
    CTaxCorporationClass* p = m_pTaxClassObject->m_pTaxCorporation;
    if (!p || !Rows(bStoring, m_pCorporationItem, &CFileTaxClass::CreateCorporation)) return FALSE;
    for (int i = 0; i < m_pCorporationItem.nCount; ++i) {
        CBlockExchange ex(m_pCorporationItem.At(i, kCorporationRow), kCorporationRow, bStoring);
        // Each row has kValueCount doubles from offset 4, so a 172-byte row holds at most 21 of
        // them.
        for (int j = 0; j < CTaxCorporationClass::kValueCount; ++j) ex.Double(4 + 8 * j, p->m_adCapitalStep[i][j]);
    }
    return TRUE;
}

BOOL CFileTaxClass::Prefectural(bool bStoring)
{
    CTaxResidentCorporationClass* p = m_pTaxClassObject->m_pTaxResidentCorporation;
    // The prefectural block needs two records: the count comes from the prefectural record and the
    // rate from the resident-corporation record.
    if (!m_pTaxClassObject->m_pTaxPrefectural || !p) return FALSE;
    CBlockExchange ex(m_abyPrefectural, sizeof m_abyPrefectural, bStoring);
    ex.Count(4, CTaxPrefecturalClass::kStepCount);
    ex.Double(8, p->m_dPrefecturalRate);
    return TRUE;
}

BOOL CFileTaxClass::PrefecturalItem(bool bStoring)
{
    CTaxPrefecturalClass* p = m_pTaxClassObject->m_pTaxPrefectural;
    if (!p || !Rows(bStoring, m_pPrefecturalItem, &CFileTaxClass::CreatePrefectural)) return FALSE;
    ExchangeRows(m_pPrefecturalItem, kPersonalRow, p->m_aStep, bStoring, ExchangePersonal);
    return TRUE;
}

BOOL CFileTaxClass::Village(bool bStoring)
{
    CTaxResidentCorporationClass* p = m_pTaxClassObject->m_pTaxResidentCorporation;
    if (!m_pTaxClassObject->m_pTaxVillage || !p) return FALSE;
    CBlockExchange ex(m_abyVillage, sizeof m_abyVillage, bStoring);
    ex.Count(4, CTaxVillageClass::kStepCount);
    // The village rate lies far into its block, at offset 128.
    ex.Double(128, p->m_dVillageRate);
    return TRUE;
}

BOOL CFileTaxClass::VillageItem(bool bStoring)
{
    CTaxVillageClass* p = m_pTaxClassObject->m_pTaxVillage;
    if (!p || !Rows(bStoring, m_pVillageItem, &CFileTaxClass::CreateVillage)) return FALSE;
    ExchangeRows(m_pVillageItem, kPersonalRow, p->m_aStep, bStoring, ExchangePersonal);
    return TRUE;
}

BOOL CFileTaxClass::Income(bool bStoring)
{
    CTaxIncomeClass* p = m_pTaxClassObject->m_pTaxIncome;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyIncome, sizeof m_abyIncome, bStoring);
    ex.Count(4, CTaxIncomeClass::kStepCount);
    // Ten reductions: the doubles take offsets 8 to 87 and the year ints take 88 to 127.
    for (int i = 0; i < 10; ++i) {
        ex.Double(8 + 8 * i, p->m_adReduction[i]);
        ex.Int(88 + 4 * i, p->m_anReductionYear[i]);
    }
    return TRUE;
}

BOOL CFileTaxClass::IncomeItem(bool bStoring)
{
    CTaxIncomeClass* p = m_pTaxClassObject->m_pTaxIncome;
    if (!p || !Rows(bStoring, m_pIncomeItem, &CFileTaxClass::CreateIncome)) return FALSE;
    ExchangeRows(m_pIncomeItem, kPersonalRow, p->m_aStep, bStoring, ExchangePersonal);
    return TRUE;
}

BOOL CFileTaxClass::Transfer(bool bStoring)
{
    CTaxTransferClass* p = m_pTaxClassObject->m_pTaxTransfer;
    if (!p) return FALSE;
    CBlockExchange ex(m_abyTransfer, sizeof m_abyTransfer, bStoring);
    // Transfer block: the personal year at 4 and the corporate year at 8.
    ex.Int(4, p->m_nPersonalYear);
    ex.Int(8, p->m_nCorporateYear);
    return TRUE;
}
