// The construction-cost window: how the construction cost is entered, its
// accounting treatment and payment timing and the compression entry, with
// the depreciation items and the capital expenditures on two pages.
#pragma once

#include <memory>

#include "app/common/formpages.h"
#include "app/common/formreactions.h"
#include "app/common/recordformview.h"
#include "app/data/dataparentframe.h"
#include "data/dataconstruction.h"

// A store writes the construction cost, the compression entry, the
// depreciation items and the capital expenditures of the working copy.
class CDataExpenseView : public CRecordFormView<CDataParentView, CDataExpenseClass> {
public:
    static constexpr int kItems = CDataExpenseClass::kDepreciationCount;
    static constexpr int kPages = 2;

    CDataExpenseView();

    void OnInitialUpdate() override;
    // The pages made so far, then the construction-cost fields into the
    // working copy; the price-per-tsubo print flag goes to the document at once.
    BOOL CheckData(int nPage) override;
    void OnUpdateTitle() override;
    void OnControlNotify(UINT nID, UINT nCode) override;

    // Ratio input: the depreciation amounts are percentages of the construction cost.
    BOOL IsRatioInput() const;
    CPageTabCtrl* TabCtrl() const { return m_pTab; }
    CFormPage* Page(int nPage) const { return m_pPages->Page(nPage); }
    int GetCurPage() const { return m_pPages->GetCurPage(); }

    // Per depreciation item the amount typed under each input method
    // ([0] amount, [1] percent); the working copy takes the column in use.
    double m_aadAmount[kItems][2] = {};

protected:
    // The view's boxes, the amounts per input method and every page made.
    void ShowRecord() override;
    // The check has taken the controls.
    void TakeRecord() override {}
    // The loans of the capital expenditures and the names of the other items.
    BOOL StoreRest(CDataExpenseClass& record) override;

private:
    static const CControlReaction<CDataExpenseView> s_reactions[];

    void ChangeInputMethod();
    // Cost, compression and book value are shown only for ratio input.
    void ShowInputMethod();
    // The cost of the total / per-tsubo box's slot into its edit, and back.
    void ShowCost();
    void TakeCost();
    // The slot of m_adCost the total / per-tsubo box selects.
    int CostSlot() const;
    void StoreConstructionCost();

    // The construction cost typed as a total [0] and per tsubo [1].
    double m_adCost[2] = {};
    CPageTabCtrl* m_pTab;
    std::unique_ptr<CPageSet> m_pPages;
};
