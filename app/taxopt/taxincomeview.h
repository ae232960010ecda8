// The income-tax window: the income-tax scale and the income-tax part of
// the fixed-rate reduction on one bracket pane.
#pragma once

#include "app/taxopt/taxformview.h"
#include "tax/taxpersonal.h"

class CTaxBracketPane;

class CTaxIncomeView : public CTaxFormView<CTaxIncomeClass> {
public:
    CTaxIncomeView();

    void OnInitialUpdate() override;
    // The pane's check; its rows then into the working copy. A store writes
    // the scale and the income-tax reduction; the inhabitant-tax reduction
    // of the record stays as it is.
    BOOL CheckData(int nPage) override;
    // The record's scale chained as the pane's check chains it, then compared.
    BOOL DiffersFromRecords() override;
    // Only when that differs: a scale the check merely chained stays as read.
    BOOL StoreData() override;
    void CancelData() override;

    CTaxBracketPane* Pane() const { return m_pPane; }

protected:
    // The pane, once made, from the working copy.
    void ShowRecord() override;
    void TakeRecord() override {}

private:
    void CreatePane();

    CTaxBracketPane* m_pPane = nullptr;
};
