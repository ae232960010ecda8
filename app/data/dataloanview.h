// The funding form: own funds, subsidies, the fund-shortage loan, the
// automatic loan and the list of loans 1 to 8, each edited in its detail dialog.
#pragma once

#include <array>

#include "app/common/recordformview.h"
#include "app/data/dataparentframe.h"
#include "app/data/loandetaildlg.h"
#include "data/datasupply.h"

// A store writes the fields of the form and the loans edited in the detail
// dialog onto the document's record; what other screens own is left as it is.
class CDataLoanView : public CRecordFormView<CDataParentView, CDataSupplyClass> {
public:
    CDataLoanView();

    void OnInitialUpdate() override;
    BOOL CheckData(int nPage) override;
    void OnUpdateTitle() override;
    void OnControlNotify(UINT nID, UINT nCode) override;

    CLoanDetailDlg& LoanDetailDlg() { return m_objLoanDetailDlg; }

protected:
    void ShowRecord() override;
    BOOL StoreRest(CDataSupplyClass& supply) override;

private:
    void FillLoanList();
    void ShowShortLoan();
    void OpenLoanDetail(int nIndex);
    BOOL StoreLoans(CDataSupplyClass& supply) const;

    CLoanDetailDlg m_objLoanDetailDlg;
    // Loans confirmed in the detail dialog since the record was loaded.
    std::array<BOOL, CDataSupplyClass::kLoanCount> m_abLoanConfirmed = {};
};
