// The option windows on the form kit: a view that refreshes its row labels
// from the data windows each time it becomes active, its record-form view,
// and the row tables most of them are.
#pragma once

#include <span>
#include <vector>

#include "app/common/recordformview.h"
#include "app/taxopt/optionparentframe.h"

// One column of a row table: its first control id (row i has nFirstID + i),
// its kind (Combo with its entries, or Number with its unit), its width.
struct COptionColumn {
    UINT nFirstID;
    FormControlKind kind;
    const char* pszText;
    int nWidthChars;
};

// A table of rows: the line saying what the window sets, the column heads
// (empty for none), one label per row (nFirstLabelID + i when it carries an
// id, the text when fixed) and the columns of boxes.
struct COptionRowTable {
    const char* pszIntro;
    std::span<const char* const> heads;
    UINT nFirstLabelID;
    std::span<const char* const> labels;
    std::span<const COptionColumn> columns;
};

// The controls of a row table; rows of more than nSplit go on into a second
// block beside the first.
std::vector<CFormControl> OptionRowControls(const COptionRowTable& table, int nSplit = 99);

// After a refused check every edit of the fields gets its text selected.
void SelectFieldEdits(CFormWidget* pForm, std::span<const CFieldDesc> fields);

class COptionFormView : public COptionParentView {
public:
    explicit COptionFormView(UINT nIDTemplate);

    // Activation refreshes the row labels after the activation.
    void OnActivateView(BOOL bActivate) override;

    // The labels that show names of the data windows.
    virtual void ReloadLabels() {}
};

// A window on one option record: a record-form view whose row labels are
// reloaded before the record is shown, and whose refused check selects the
// text of every edit.
template <class Record>
class COptionRecordView : public CRecordFormView<COptionFormView, Record> {
    using CBase = CRecordFormView<COptionFormView, Record>;

public:
    COptionRecordView(UINT nIDTemplate, const CRecordForm<Record>& form,
                      typename CBase::CAccessor pfnRecord)
        : CBase(form, pfnRecord, nIDTemplate)
    {
    }

    BOOL CheckData(int nPage) override
    {
        if (CBase::CheckData(nPage)) return TRUE;
        SelectFieldEdits(this, this->Form().Fields());
        return FALSE;
    }

protected:
    void ShowRecord() override
    {
        this->ReloadLabels();
        CBase::ShowRecord();
    }
};
