// Record holders of a fuzz target, built once per process: building them
// for every input would take most of the time.
#pragma once

#include "app/common/classobject.h"

// Returns each record of the holders to its state as constructed; the sheets
// built with the holders stay.
inline void ResetHolders(CDataClassObject& data, COptionClassObject& option, CTaxClassObject& tax)
{
    const auto reset = [](const auto& records) {
        for (auto* p : records) {
            p->InitData();
            p->CreateData();
        }
    };
    reset(data.Records());
    reset(option.Records());
    reset(tax.Records());
}

class CFuzzHolders {
public:
    CFuzzHolders() : m_bCreated(m_data.CreateData() && m_option.CreateData() && m_tax.CreateData()) {}

    void Reset() { ResetHolders(m_data, m_option, m_tax); }

    CDataClassObject m_data;
    COptionClassObject m_option;
    CTaxClassObject m_tax;
    bool m_bCreated;
};
