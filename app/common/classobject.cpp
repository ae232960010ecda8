/*
 * Three holders each own a fixed set of records: CreateData allocates them, then CreatePrintArray
 * gives each a print array and SetDataData fills it, so a successful CreateData leaves every
 * record ready. Every loop walks Records(), which fixes the order records are prepared, refreshed
 * and flagged in. DestroyData frees the print arrays, deletes the records and nulls the pointers;
 * each destructor calls it, so a holder with none, some or all records allocated is freed the same
 * way.
 */
#include "app/common/classobject.h"

#include <new>

namespace {

// Allocates one record into its pointer; FALSE when memory runs out.
template <class T>
BOOL Create(T*& p)
{
    // nothrow new yields null instead of throwing, so a shortage reaches the caller as FALSE.
    p = new (std::nothrow) T;
    return p != nullptr;
}

} // namespace

// Data holder.

std::vector<CDataClass*> CDataClassObject::Records() const
{
    // The list order differs from declaration order, with m_pDataCost last among the ten single
    // records; the eight rental-basic records follow, giving 18 entries.
    std::vector<CDataClass*> records{m_pDataBasic, m_pDataOutline, m_pDataSupply, m_pDataRentalType,
                                     m_pDataProRestOther, m_pDataRestOther, m_pDataTax, m_pDataExpenseOther,
                                     m_pDataExpense, m_pDataCost};
    records.insert(records.end(), std::begin(m_apDataRentalBasic), std::end(m_apDataRentalBasic));
    return records;
}

void CDataClassObject::InitData()
{
    m_pDataBasic = nullptr;
    m_pDataOutline = nullptr;
    m_pDataCost = nullptr;
    m_pDataSupply = nullptr;
    m_pDataRentalType = nullptr;
    // Clears all kRentalCategories entries, not only the first.
    for (auto& p : m_apDataRentalBasic) p = nullptr;
    m_pDataProRestOther = nullptr;
    m_pDataRestOther = nullptr;
    m_pDataTax = nullptr;
    m_pDataExpenseOther = nullptr;
    m_pDataExpense = nullptr;
}

BOOL CDataClassObject::CreateData()
{
    // The || chain stops at the first failed allocation: the records before it stay allocated and
    // owned, those after it stay null, and DestroyData frees either kind.
    if (!Create(m_pDataBasic) || !Create(m_pDataOutline) || !Create(m_pDataSupply) || !Create(m_pDataRentalType) ||
        !Create(m_pDataProRestOther) || !Create(m_pDataRestOther) || !Create(m_pDataTax) ||
        !Create(m_pDataExpenseOther) || !Create(m_pDataExpense) || !Create(m_pDataCost))
        return FALSE;
    // The rental-basic records come after the single ones, so a failure here still leaves all ten
    // single records allocated.
    for (auto& p : m_apDataRentalBasic)
        if (!Create(p)) return FALSE;
    // Print arrays are built only once every record exists.
    return CreatePrintArray();
}

void CDataClassObject::DestroyData()
{
    // Print arrays go first, while the records they belong to still exist.
    DestroyPrintArray();
    // Records are deleted through their base, whose destructor is virtual.
    for (CDataClass* p : Records()) delete p;
    // Nulling the pointers lets DestroyData run twice, as an explicit call followed by the
    // destructor does, without deleting anything again.
    InitData();
}

BOOL CDataClassObject::CreatePrintArray()
{
    // No null check: this expects every record to be allocated, which CreateData guarantees before
    // calling it.
    for (CDataClass* p : Records()) p->CreatePrintArray(1);
    return SetDataData();
}

void CDataClassObject::DestroyPrintArray()
{
    // Skips null records, so a holder left partly created by a failed CreateData can still be
    // freed.
    for (CDataClass* p : Records())
        if (p) p->DestroyPrintArray();
}

BOOL CDataClassObject::SetDataData()
{
    BOOL ok = TRUE;
    // The call comes before "&& ok", so each record is refreshed even after an earlier failure. A
    // null record counts as a failure. Example: the first record fails (ok becomes FALSE), the
    // second still runs and ok stays FALSE.
    for (CDataClass* p : Records()) ok = p && p->SetDataData(0) && ok;
    return ok;
}

void CDataClassObject::SetPrintFlag(int nFlag)
{
    // The same flag goes to every non-null record.
    for (CDataClass* p : Records())
        if (p) p->SetPrintFlag(4, nFlag);
}

// Option holder.

std::vector<COptionClass*> COptionClassObject::Records() const
{
    return {m_pOptionBusinessRate, m_pOptionExpenseManage, m_pOptionAdvance, m_pOptionConsumptionCost,
            m_pOptionConsumptionIncome, m_pOptionOtherManage, m_pOptionConsumptionExpense};
}

void COptionClassObject::InitData()
{
    m_pOptionBusinessRate = nullptr;
    m_pOptionExpenseManage = nullptr;
    m_pOptionAdvance = nullptr;
    m_pOptionConsumptionCost = nullptr;
    m_pOptionConsumptionIncome = nullptr;
    m_pOptionOtherManage = nullptr;
    m_pOptionConsumptionExpense = nullptr;
}

BOOL COptionClassObject::CreateData()
{
    if (!Create(m_pOptionBusinessRate) || !Create(m_pOptionExpenseManage) || !Create(m_pOptionAdvance) ||
        !Create(m_pOptionConsumptionCost) || !Create(m_pOptionConsumptionIncome) ||
        !Create(m_pOptionOtherManage) || !Create(m_pOptionConsumptionExpense))
        return FALSE;
    return CreatePrintArray();
}

void COptionClassObject::DestroyData()
{
    DestroyPrintArray();
    // Records are deleted through their base, whose destructor is virtual.
    for (COptionClass* p : Records()) delete p;
    InitData();
}

BOOL COptionClassObject::CreatePrintArray()
{
    for (COptionClass* p : Records()) p->CreatePrintArray(1);
    return SetDataData();
}

void COptionClassObject::DestroyPrintArray()
{
    for (COptionClass* p : Records())
        if (p) p->DestroyPrintArray();
}

BOOL COptionClassObject::SetDataData()
{
    BOOL ok = TRUE;
    // m_pOptionExpenseManage is left out here and refreshed separately on its own pages.
    COptionClass* const records[] = {m_pOptionBusinessRate,     m_pOptionAdvance,     m_pOptionConsumptionCost,
                                     m_pOptionConsumptionIncome, m_pOptionOtherManage, m_pOptionConsumptionExpense};
    for (COptionClass* p : records) ok = p && p->SetDataData(0) && ok;
    // Nine calls, pages 15 through 23, each folded into ok like the page-0 calls. A null record
    // makes every one of them a failure without calling anything.
    for (int nPage = 15; nPage <= 23; ++nPage) ok = m_pOptionExpenseManage && m_pOptionExpenseManage->SetDataData(nPage) && ok;
    return ok;
}

// Tax-rate holder.

std::vector<CTaxClass*> CTaxClassObject::Records() const
{
    // Sixteen records.
    return {m_pTaxMunicipal, m_pTaxCityPlan,   m_pTaxBusiness,  m_pTaxBusinessPlace,       m_pTaxDepreciation,
            m_pTaxConsumption, m_pTaxLandPrice, m_pTaxLicense, m_pTaxRealtyGet,          m_pTaxCorporation,
            m_pTaxPrefectural, m_pTaxVillage,   m_pTaxIncome,  m_pTaxResidentCorporation, m_pTaxTransfer,
            m_pTaxStandardMoney};
}

void CTaxClassObject::InitData()
{
    m_pTaxMunicipal = nullptr;
    m_pTaxCityPlan = nullptr;
    m_pTaxBusiness = nullptr;
    m_pTaxBusinessPlace = nullptr;
    m_pTaxDepreciation = nullptr;
    m_pTaxConsumption = nullptr;
    m_pTaxLandPrice = nullptr;
    m_pTaxLicense = nullptr;
    m_pTaxRealtyGet = nullptr;
    m_pTaxCorporation = nullptr;
    m_pTaxPrefectural = nullptr;
    m_pTaxVillage = nullptr;
    m_pTaxIncome = nullptr;
    m_pTaxResidentCorporation = nullptr;
    m_pTaxTransfer = nullptr;
    m_pTaxStandardMoney = nullptr;
    // DestroyData also resets the flag through InitData, so a freed holder reports no table.
    m_bHoldsTable = false;
}

BOOL CTaxClassObject::CreateData()
{
    if (!Create(m_pTaxMunicipal) || !Create(m_pTaxCityPlan) || !Create(m_pTaxBusiness) ||
        !Create(m_pTaxBusinessPlace) || !Create(m_pTaxDepreciation) || !Create(m_pTaxConsumption) ||
        !Create(m_pTaxLandPrice) || !Create(m_pTaxLicense) || !Create(m_pTaxRealtyGet) ||
        !Create(m_pTaxCorporation) || !Create(m_pTaxPrefectural) || !Create(m_pTaxVillage) ||
        !Create(m_pTaxIncome) || !Create(m_pTaxResidentCorporation) || !Create(m_pTaxTransfer) ||
        !Create(m_pTaxStandardMoney))
        return FALSE;
    return CreatePrintArray();
}

void CTaxClassObject::DestroyData()
{
    DestroyPrintArray();
    // Records are deleted through their base, whose destructor is virtual.
    for (CTaxClass* p : Records()) delete p;
    InitData();
}

BOOL CTaxClassObject::CreatePrintArray()
{
    for (CTaxClass* p : Records()) p->CreatePrintArray(1);
    return SetDataData();
}

void CTaxClassObject::DestroyPrintArray()
{
    for (CTaxClass* p : Records())
        if (p) p->DestroyPrintArray();
}

BOOL CTaxClassObject::SetDataData()
{
    BOOL ok = TRUE;
    for (CTaxClass* p : Records()) ok = p && p->SetDataData(0) && ok;
    return ok;
}
