// The holders of one project's record sets: project data, options and the
// tax-rate table. Each creates, owns and frees its records.
#pragma once

#include "data/databasic.h"
#include "data/dataconstruction.h"
#include "data/datacost.h"
#include "data/dataexpense.h"
#include "data/dataotherincome.h"
#include "data/dataoutline.h"
#include "data/datarentalbasic.h"
#include "data/datarentaltype.h"
#include "data/datasupply.h"
#include "data/datatax.h"
#include "option/optionbusiness.h"
#include "option/optionconsumption.h"
#include "option/optionmanage.h"
#include "tax/taxbusiness.h"
#include "tax/taxconsumption.h"
#include "tax/taxcorporation.h"
#include "tax/taxlandprice.h"
#include "tax/taxlicense.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"
#include "tax/taxstandardmoney.h"

#include <vector>

// Interface every holder implements: InitData nulls the record pointers, CreateData allocates and
// prepares the records, DestroyData frees them. The defaults do nothing, and CreateData and
// CreatePrintArray report failure; only SetDataData must be defined.
class CClassObject {
public:
    virtual ~CClassObject() = default;
    virtual void InitData() {}
    virtual BOOL CreateData() { return FALSE; }
    virtual void DestroyData() {}
    virtual BOOL CreatePrintArray() { return FALSE; }
    virtual void DestroyPrintArray() {}
    // Refreshes each record's printed data; TRUE only when every record succeeded.
    virtual BOOL SetDataData() = 0;
    virtual void SetPrintFlag(int) {}
};

// Holds the project-data records: ten single ones plus one rental-basic record per category.
class CDataClassObject : public CClassObject {
public:
    // Sets the size of m_apDataRentalBasic, so Records() returns 10 plus this many entries.
    static constexpr int kRentalCategories = 8;

    // Nulls the pointers first, so the destructor's DestroyData finds nulls when CreateData never
    // ran.
    CDataClassObject() { InitData(); }
    ~CDataClassObject() override { DestroyData(); }
    // Copies are deleted because two holders would delete the same records.
    CDataClassObject(const CDataClassObject&) = delete;
    CDataClassObject& operator=(const CDataClassObject&) = delete;

    void InitData() override;
    BOOL CreateData() override;
    void DestroyData() override;
    BOOL CreatePrintArray() override;
    void DestroyPrintArray() override;
    BOOL SetDataData() override;
    void SetPrintFlag(int nFlag) override;

    // Each pointer is owned by the holder; it is null before CreateData and after DestroyData.
    CDataBasicClass* m_pDataBasic;
    CDataOutlineClass* m_pDataOutline;
    CDataCostClass* m_pDataCost;
    CDataSupplyClass* m_pDataSupply;
    CDataRentalTypeClass* m_pDataRentalType;
    CDataRentalBasicClass* m_apDataRentalBasic[kRentalCategories];
    CDataProRestOtherClass* m_pDataProRestOther;
    CDataRestOtherClass* m_pDataRestOther;
    CDataTaxClass* m_pDataTax;
    CDataExpenseOtherClass* m_pDataExpenseOther;
    CDataExpenseClass* m_pDataExpense;

    // The records in the order the holder refreshes and flags them; null ones included.
    std::vector<CDataClass*> Records() const;
};

// Holds the seven option records; same lifecycle as the data holder.
class COptionClassObject : public CClassObject {
public:
    COptionClassObject() { InitData(); }
    ~COptionClassObject() override { DestroyData(); }
    COptionClassObject(const COptionClassObject&) = delete;
    COptionClassObject& operator=(const COptionClassObject&) = delete;

    void InitData() override;
    BOOL CreateData() override;
    void DestroyData() override;
    BOOL CreatePrintArray() override;
    void DestroyPrintArray() override;
    BOOL SetDataData() override;

    COptionBusinessRateClass* m_pOptionBusinessRate;
    // Refreshed on pages 15 to 23 rather than page 0.
    COptionExpenseManageClass* m_pOptionExpenseManage;
    COptionAdvanceClass* m_pOptionAdvance;
    COptionConsumptionCostClass* m_pOptionConsumptionCost;
    COptionConsumptionIncomeClass* m_pOptionConsumptionIncome;
    COptionOtherManageClass* m_pOptionOtherManage;
    COptionConsumptionExpenseClass* m_pOptionConsumptionExpense;

    // The records in pointer order.
    std::vector<COptionClass*> Records() const;
};

// Holds the sixteen tax-rate records, plus a flag telling a loaded or entered table from blank
// records.
class CTaxClassObject : public CClassObject {
public:
    CTaxClassObject() { InitData(); }
    ~CTaxClassObject() override { DestroyData(); }
    CTaxClassObject(const CTaxClassObject&) = delete;
    CTaxClassObject& operator=(const CTaxClassObject&) = delete;

    void InitData() override;
    BOOL CreateData() override;
    void DestroyData() override;
    BOOL CreatePrintArray() override;
    void DestroyPrintArray() override;
    BOOL SetDataData() override;

    CTaxMunicipalClass* m_pTaxMunicipal;
    CTaxCityPlanClass* m_pTaxCityPlan;
    CTaxBusinessClass* m_pTaxBusiness;
    CTaxBusinessPlaceClass* m_pTaxBusinessPlace;
    CTaxDepreciationClass* m_pTaxDepreciation;
    CTaxConsumptionClass* m_pTaxConsumption;
    CTaxLandPriceClass* m_pTaxLandPrice;
    CTaxLicenseClass* m_pTaxLicense;
    CTaxRealtyGetClass* m_pTaxRealtyGet;
    CTaxCorporationClass* m_pTaxCorporation;
    CTaxPrefecturalClass* m_pTaxPrefectural;
    CTaxVillageClass* m_pTaxVillage;
    CTaxIncomeClass* m_pTaxIncome;
    CTaxResidentCorporationClass* m_pTaxResidentCorporation;
    CTaxTransferClass* m_pTaxTransfer;
    CTaxStandardMoneyClass* m_pTaxStandardMoney;
    // A table was read into the records or entered in the tax-rate windows;
    // until then they are the blank records of a holder without a table.
    bool m_bHoldsTable;

    // The records in pointer order.
    std::vector<CTaxClass*> Records() const;
};
