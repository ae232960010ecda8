/*
 * Provides the shared pieces of the option windows. OptionRowControls lays out a COptionRowTable
 * as a grid of form controls. COptionFormView reloads its labels after it is activated.
 * SelectFieldEdits selects the text of the line edits of a field list.
 */
#include "app/taxopt/optionformview.h"

#include <QLineEdit>


using K = FormControlKind;

std::vector<CFormControl> OptionRowControls(const COptionRowTable& table, int nSplit)
{
    // Each block has one label column plus one column for each box column.
    const int nCols = int(table.columns.size()) + 1;
    std::vector<CFormControl> controls = {{0, K::Unit, 0, 0, 2 * nCols, table.pszIntro}};
    // This divides the row count by nSplit and rounds up, so 21 labels with a split of 11 give 2
    // blocks, and the default of 99 gives 1.
    const int nBlocks = (int(table.labels.size()) + nSplit - 1) / nSplit;
    for (int b = 0; b < nBlocks; ++b) {
        for (size_t h = 0; h < table.heads.size(); ++h)
            controls.push_back({0, K::Unit, 1, b * nCols + int(h), 1, table.heads[h]});
    }
    for (int i = 0; i < int(table.labels.size()); ++i) {
        // Row 13 with a split of 11 lands on grid row 4 in the block that starts at column nCols.
        const int nRow = 2 + i % nSplit;
        const int nCol = i / nSplit * nCols;
        // A table with no first label id gives labels the id 0.
        controls.push_back({table.nFirstLabelID ? table.nFirstLabelID + i : 0, K::Label, nRow, nCol, 1, table.labels[size_t(i)]});
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const COptionColumn& col = table.columns[c];
            const bool bNumber = col.kind == K::Number;
            // A Number box gets no text of its own.
            controls.push_back({col.nFirstID + i, col.kind, nRow, nCol + 1 + int(c), 1, bNumber ? "" : col.pszText,
                                col.nWidthChars});
            // The unit text of a Number column goes into a Unit control placed in the same cell.
            if (bNumber) controls.push_back({0, K::Unit, nRow, nCol + 1 + int(c), 1, col.pszText});
        }
    }
    return controls;
}

COptionFormView::COptionFormView(UINT nIDTemplate) : COptionParentView(nIDTemplate) {}

void COptionFormView::OnActivateView(BOOL bActivate)
{
    // Queued so that the labels reload only after the base activation has finished.
    if (bActivate) QMetaObject::invokeMethod(this, [this] { ReloadLabels(); }, Qt::QueuedConnection);
    COptionParentView::OnActivateView(bActivate);
}

void SelectFieldEdits(CFormWidget* pForm, std::span<const CFieldDesc> fields)
{
    for (const CFieldDesc& field : fields) {
        // Controls that are not line edits are skipped.
        if (auto* edit = qobject_cast<QLineEdit*>(pForm->GetDlgItem(field.nID))) edit->selectAll();
    }
}
