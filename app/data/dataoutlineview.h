// The outline form: construction months, site and floor areas in tsubo or
// square metres, four parts entered as an area or a percentage, housing use
// and the number of dwellings.
#pragma once

#include <array>

#include "app/common/recordformview.h"
#include "app/data/dataparentframe.h"
#include "data/dataoutline.h"

// The edits show the entered unit's areas or a part's percentage; the
// check reads them into the working copy and completes the other unit, and
// a store writes both units, the modes and the factor.
class CDataOutlineView : public CRecordFormView<CDataParentView, CDataOutlineClass> {
public:
    // The numeric edits in the order of their checks.
    static constexpr int kNumberFields = 9;

    CDataOutlineView();

    void OnActivateView(BOOL bActivate) override;
    BOOL CheckData(int nPage) override;
    // The record reconciled as the check reconciles the working copy, then compared.
    BOOL DiffersFromRecords() override;
    // Only when that differs: a record the check merely reconciled stays as read.
    BOOL StoreData() override;
    void OnControlNotify(UINT nID, UINT nCode) override;

protected:
    // Radios, unit labels and edits from the working copy.
    void ShowRecord() override;
    // The check has read the edits.
    void TakeRecord() override {}

private:
    // The conversion factor of the tax-rate table, 1.0 when it has none.
    void RefreshFactor();
    void FillEdits();
    void ShowUnitLabels();
    // Leaving edit nID: its text into the working copy when it changed.
    void ReadField(UINT nID);
    // Every field edited and not read yet (the shown text of an unchanged value is not read back).
    void ReadChangedFields();
    void SwitchUnit(int nUnit);
    void SwitchMode(int nPart, int nMode);
    // The parts' areas and ratios made consistent, the other unit recomputed.
    void Reconcile();
    BOOL CheckParts();

    // Text changed since the field was last read, one per numeric edit.
    std::array<BOOL, kNumberFields> m_abChanged = {};
    // An area was read since the other unit was last recomputed.
    BOOL m_bConvert = FALSE;
};
