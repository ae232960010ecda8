/*
 * Copies the calculation's records and swaps them in and out. ForEachRecordSlot visits every
 * record pointer of the data, option and tax holders in one fixed order, and Take, Swap and CLoan
 * all rely on that order to match each copy to its slot by index. Take stores deep copies in
 * m_copies and their raw addresses in m_slots. A CLoan exchanges the holders' pointers with
 * m_slots when it is built and exchanges them back when it ends.
 */
#include "result/calc/calcrecords.h"

#include <type_traits>

#include "app/common/classobject.h"

namespace {

// Calls f with a reference to every record pointer of the three holders, in
// one fixed order.
template <class F>
void ForEachRecordSlot(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax, F f)
{
    f(data.m_pDataBasic);
    f(data.m_pDataOutline);
    f(data.m_pDataCost);
    f(data.m_pDataSupply);
    f(data.m_pDataRentalType);
    for (CDataRentalBasicClass*& p : data.m_apDataRentalBasic) f(p);
    f(data.m_pDataProRestOther);
    f(data.m_pDataRestOther);
    f(data.m_pDataTax);
    f(data.m_pDataExpenseOther);
    f(data.m_pDataExpense);
    f(option.m_pOptionBusinessRate);
    f(option.m_pOptionExpenseManage);
    f(option.m_pOptionAdvance);
    f(option.m_pOptionConsumptionCost);
    f(option.m_pOptionConsumptionIncome);
    f(option.m_pOptionOtherManage);
    f(option.m_pOptionConsumptionExpense);
    f(tax.m_pTaxMunicipal);
    f(tax.m_pTaxCityPlan);
    f(tax.m_pTaxBusiness);
    f(tax.m_pTaxBusinessPlace);
    f(tax.m_pTaxDepreciation);
    f(tax.m_pTaxConsumption);
    f(tax.m_pTaxLandPrice);
    f(tax.m_pTaxLicense);
    f(tax.m_pTaxRealtyGet);
    f(tax.m_pTaxCorporation);
    f(tax.m_pTaxPrefectural);
    f(tax.m_pTaxVillage);
    f(tax.m_pTaxIncome);
    f(tax.m_pTaxResidentCorporation);
    f(tax.m_pTaxTransfer);
    f(tax.m_pTaxStandardMoney);
}

template <class P>
using RecordOf = std::remove_pointer_t<std::remove_reference_t<P>>;

} // namespace

void CCalcRecords::Take(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax)
{
    std::vector<std::shared_ptr<void>> copies;
    ForEachRecordSlot(data, option, tax, [&copies](auto*& p) {
        using T = RecordOf<decltype(p)>;
        // Copies go into a local vector and are swapped in only at the end, so a bad_alloc from
        // make_shared leaves the earlier copies in place. A null record stays null.
        copies.push_back(p ? std::make_shared<T>(*p) : nullptr);
    });
    std::vector<void*> slots;
    for (const std::shared_ptr<void>& copy : copies) slots.push_back(copy.get());
    m_copies.swap(copies);
    m_slots.swap(slots);
}

void CCalcRecords::Clear()
{
    m_copies.clear();
    m_slots.clear();
}

void CCalcRecords::Swap(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax)
{
    size_t i = 0;
    ForEachRecordSlot(data, option, tax, [&](auto*& p) {
        // The static_cast restores the record's type from void*. This is sound because entry i was
        // filled from the same slot, in the same visiting order, by Take.
        auto* pOther = static_cast<RecordOf<decltype(p)>*>(m_slots[i]);
        m_slots[i++] = p;
        p = pOther;
    });
}

CCalcRecords::CLoan::CLoan(CCalcRecords& records, CDataClassObject* pData, COptionClassObject* pOption,
                           CTaxClassObject* pTax)
    : m_pRecords(records.IsTaken() && pData && pOption && pTax ? &records : nullptr), m_pData(pData),
      m_pOption(pOption), m_pTax(pTax)
{
    // The first Swap leaves the holders' own pointers in m_slots; the destructor's second Swap
    // puts them back.
    if (m_pRecords) m_pRecords->Swap(*m_pData, *m_pOption, *m_pTax);
}

CCalcRecords::CLoan::~CLoan()
{
    if (m_pRecords) m_pRecords->Swap(*m_pData, *m_pOption, *m_pTax);
}
