// The option window of the consumption tax on income: a tab for the other
// incomes and one per rental category, each a page of taxed/untaxed boxes.
#pragma once

#include <memory>

#include "app/common/formpages.h"
#include "app/taxopt/optionformview.h"
#include "option/optionconsumption.h"

class COptionConsumptionIncomeView;

// A page: its boxes from and into the view's working copy.
class COptionIncomePage : public CFormPage {
public:
    COptionIncomePage(COptionConsumptionIncomeView* pView, QWidget* pParent) : CFormPage(pParent), m_pView(pView) {}

protected:
    COptionConsumptionIncomeView* m_pView;
};

// Tab 0: the six other incomes and the interest on the cash balance.
class COptionOtherIncomePage : public COptionIncomePage {
public:
    COptionOtherIncomePage(COptionConsumptionIncomeView* pView, QWidget* pParent);
    BOOL CheckPage() override;
    void SetPageData() override;
    // The other incomes' names as row labels.
    void ReloadLabels();
};

// Tabs 1-8: the incomes of one rental category.
class COptionRentalIncomePage : public COptionIncomePage {
public:
    COptionRentalIncomePage(COptionConsumptionIncomeView* pView, int nRentalIndex, QWidget* pParent);
    BOOL CheckPage() override;
    void SetPageData() override;

    const int m_nRentalIndex;
};

// A store writes only the taxation the pages edit.
class COptionConsumptionIncomeView : public COptionRecordView<COptionConsumptionIncomeClass> {
public:
    COptionConsumptionIncomeView();

    void OnInitialUpdate() override;
    // The page shown.
    BOOL CheckData(int nPage) override;
    // Tab names of the rental categories and the other incomes' labels.
    void ReloadLabels() override;

    CPageTabCtrl* TabCtrl() const { return m_pTab; }
    CFormPage* Page(int nPage) const { return m_pPages->Page(nPage); }

protected:
    // The labels, then every page made from the working copy.
    void ShowRecord() override;

private:
    CPageTabCtrl* m_pTab;
    std::unique_ptr<CPageSet> m_pPages;
};
