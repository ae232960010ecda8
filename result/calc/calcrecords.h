// The records of one calculation, copied as the run leaves them once its
// figures are made. The result pages hold the texts the run built from the
// records; the text export, which builds its lines when it is written, reads
// these copies, so that a record changed after the calculation never stands
// beside figures not made from it.
#pragma once

#include <memory>
#include <vector>

class CDataClassObject;
class COptionClassObject;
class CTaxClassObject;

class CCalcRecords {
public:
    // Copies every record of the three holders; throws std::bad_alloc,
    // leaving the copies as they were.
    void Take(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax);
    bool IsTaken() const { return !m_copies.empty(); }
    void Clear();

    // For its lifetime the holders hold the copies in place of their own
    // records, which they get back at its end. Holders that are missing, or
    // copies that were never taken, lend nothing.
    class CLoan {
    public:
        CLoan(CCalcRecords& records, CDataClassObject* pData, COptionClassObject* pOption, CTaxClassObject* pTax);
        ~CLoan();
        CLoan(const CLoan&) = delete;
        CLoan& operator=(const CLoan&) = delete;

    private:
        CCalcRecords* m_pRecords;
        CDataClassObject* m_pData;
        COptionClassObject* m_pOption;
        CTaxClassObject* m_pTax;
    };

private:
    // Exchanges each holder's record with m_slots' entry of the same place.
    void Swap(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax);

    // The copies, in the order of the holders' records; null for a missing record.
    std::vector<std::shared_ptr<void>> m_copies;
    // What Swap puts into the holders next: the copies, or while they are
    // lent, the holders' own records.
    std::vector<void*> m_slots;
};
