// The taxable-standard window: the burden adjustment of the land standard on
// three panes (residential levels, non-residential levels, price fall), all
// on one working copy of the record.
#pragma once

#include <memory>

#include "app/common/formpages.h"
#include "app/taxopt/taxformview.h"
#include "tax/taxstandardmoney.h"

class CTaxStandardMoneyView : public CTaxFormView<CTaxStandardMoneyClass> {
public:
    enum { kHouseTab, kNonHouseTab, kPriceFallTab };

    CTaxStandardMoneyView();

    void OnInitialUpdate() override;
    // The pane shown (a pane not made yet passes); the panes write into the
    // working copy, whose rows and price-fall conditions a store writes.
    BOOL CheckData(int nPage) override;
    // Cancel checks the pane shown first.
    BOOL ChecksBeforeCancel() const override { return TRUE; }
    LRESULT OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    CPageTabCtrl* TabCtrl() const { return m_pTab; }
    CFormPage* Pane(int nTab) const { return m_pPages->Page(nTab); }

protected:
    // Every pane made from the working copy.
    void ShowRecord() override;
    void TakeRecord() override {}

private:
    CFormPage* MakePane(int nTab, QWidget* pParent);

    CPageTabCtrl* m_pTab;
    std::unique_ptr<CPageSet> m_pPages;
};
