// The other-costs window: the fourteen construction-phase costs besides the
// construction cost, with the cost-accounting dialog.
#pragma once

#include <memory>

#include "app/common/recordformview.h"
#include "app/data/costaccountingdlg.h"
#include "app/data/dataparentframe.h"
#include "data/dataexpense.h"

// A store writes the lines' values, booking, names and comments.
class CDataExpenseOtherView : public CRecordFormView<CDataParentView, CDataExpenseOtherClass> {
public:
    static constexpr int kMethodLines = 4;

    CDataExpenseOtherView();

    // The fields and the percentages into the working copy; the comments of
    // lines 4 and 5 to the document at once.
    BOOL CheckData(int nPage) override;
    void OnUpdateTitle() override;
    void OnControlNotify(UINT nID, UINT nCode) override;

    CCostAccountingDlg* AccountingDlg() const { return m_pAccountingDlg.get(); }

protected:
    void ShowRecord() override;
    // The other costs' names into the consumption-tax option.
    BOOL StoreRest(CDataExpenseOtherClass& record) override;

private:
    // The amount of line i (0-3) under its input method just chosen.
    void ShowMethod(int nLine);
    void OnAccounting();

    // Per line 0-3 the amount held for each input method.
    double m_aadScratch[kMethodLines][2] = {};
    std::unique_ptr<CCostAccountingDlg> m_pAccountingDlg;
};
