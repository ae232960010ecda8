// Record holders of the fuzz targets and the project-file tests, and the
// fuzz targets' check that records come back from their file as they were.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/common/classobject.h"
#include "file/filedata.h"
#include "file/filetax.h"
#include "tests/file/recordcompare.h"
#include "tests/support/tempfile.h"

// Resets each record of the holders by its InitData and CreateData, which
// leave some members as they were (schedules among them); the sheets built
// with the holders stay.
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

// Deletes each record and makes it anew.
template <class... T>
void Renew(T*&... records)
{
    ((delete records, records = new T), ...);
}

// The holders of a fuzz target, each record made anew for every input as a
// new project makes it (a reset record keeps some of what the last input left
// in it), but without the printed sheets, which no file needs and whose
// building would take most of the time.
class CFuzzHolders {
public:
    CFuzzHolders() { Reset(); }

    void Reset()
    {
        CDataClassObject& d = m_data;
        Renew(d.m_pDataBasic, d.m_pDataOutline, d.m_pDataSupply, d.m_pDataRentalType, d.m_pDataProRestOther,
              d.m_pDataRestOther, d.m_pDataTax, d.m_pDataExpenseOther, d.m_pDataExpense, d.m_pDataCost);
        for (CDataRentalBasicClass*& p : d.m_apDataRentalBasic) Renew(p);
        COptionClassObject& o = m_option;
        Renew(o.m_pOptionBusinessRate, o.m_pOptionExpenseManage, o.m_pOptionAdvance, o.m_pOptionConsumptionCost,
              o.m_pOptionConsumptionIncome, o.m_pOptionOtherManage, o.m_pOptionConsumptionExpense);
        CTaxClassObject& t = m_tax;
        Renew(t.m_pTaxMunicipal, t.m_pTaxCityPlan, t.m_pTaxBusiness, t.m_pTaxBusinessPlace, t.m_pTaxDepreciation,
              t.m_pTaxConsumption, t.m_pTaxLandPrice, t.m_pTaxLicense, t.m_pTaxRealtyGet, t.m_pTaxCorporation,
              t.m_pTaxPrefectural, t.m_pTaxVillage, t.m_pTaxIncome, t.m_pTaxResidentCorporation, t.m_pTaxTransfer,
              t.m_pTaxStandardMoney);
        t.m_bHoldsTable = false;
        // A record the lists above miss would make every read fail.
        const auto all = [](const auto& records) {
            return std::find(records.begin(), records.end(), nullptr) == records.end();
        };
        m_bCreated = all(d.Records()) && all(o.Records()) && all(t.Records());
    }

    CDataClassObject m_data;
    COptionClassObject m_option;
    CTaxClassObject m_tax;
    bool m_bCreated = false;
};

// Stops the fuzz target with the lines, when there are any, after pszWhat.
inline void StopOn(const std::vector<std::string>& lines, const char* pszWhat)
{
    if (lines.empty()) return;
    std::fprintf(stderr, "%s\n%s", pszWhat, JoinLines(lines).c_str());
    std::abort();
}

// Records that the program holds must be saved, and what was saved must open
// again to the same records, field by field, as they were first read: these
// checks stop the fuzz target at the first that fails. Saved again, the
// reopened records give the same bytes, which also covers a field the
// comparison might miss that the reader changes.

// Saves the project records of holders as the program saves a project,
// reopens the file into reopened and saves those beside it.
inline void CheckProjectComesBack(CFuzzHolders& holders, CFuzzHolders& reopened, const std::string& folder)
{
    const std::string first = folder + "/saved.prj", second = folder + "/resaved.prj";
    reopened.Reset();
    StopOn(SaveAndReopenProject(holders.m_data, holders.m_option, first, reopened.m_data, reopened.m_option),
           "A project read or imported does not come back from its file as it was:");
    CFileDataClass rewriter;
    if (!rewriter.WriteProject(CFileDataClass::kKindProject, second.c_str(), &reopened.m_data, &reopened.m_option) ||
        ReadBytes(first) != ReadBytes(second))
        StopOn({"saved again, the reopened records give other bytes"}, "A project read or imported:");
}

// The same for the tax-rate records of holders.
inline void CheckTaxComesBack(CFuzzHolders& holders, CFuzzHolders& reopened, const std::string& folder)
{
    const std::string first = folder + "/saved.tax", second = folder + "/resaved.tax";
    reopened.Reset();
    StopOn(SaveAndReopenTax(holders.m_tax, first, reopened.m_tax),
           "A tax-rate table read does not come back from its file as it was:");
    CFileTaxClass rewriter;
    if (!rewriter.WriteTax(second.c_str(), &reopened.m_tax) || ReadBytes(first) != ReadBytes(second))
        StopOn({"saved again, the reopened records give other bytes"}, "A tax-rate table read:");
}
