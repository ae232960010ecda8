/*
 * Sets up the business-ratio option window: 21 labelled rows, each with a set/not-set combo bound
 * to m_anApply. Rows 5 to 10 and 15 to 18 have blank captions in the table and are filled by
 * ReloadLabels from the other-expense and other-amortization names.
 */
#include "app/taxopt/optionbusinessrateview.h"

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optionlabels.h"

namespace {

using K = FormControlKind;
using R = COptionBusinessRateClass;

const char* const kLabels[] = {
    "公租公課：", "管理費：", "地代：", "修理費：", "火災保険料：", "", "", "", "", "", "",
    "保証金支払利息：", "借入金支払利息：", "減価償却－本体：", "減価償却－附帯：", "", "", "", "",
    "創業費：", "工事中の経費：",
};
const char* const kHeads[] = {"項目名", "事業割合"};
const COptionColumn kColumns[] = {{10001, K::Combo, "設定する\n設定しない", 12}};
const COptionRowTable kTable = {"事業割合について設定します。", kHeads, 20101, kLabels, kColumns};

const CFormField<R> kFields[] = {
    {{.nID = 10001, .kind = FieldKind::Choice}, Path<&R::m_anApply, kRow>, 21},
};
// With a split of 11, rows 0 to 10 form the first block and rows 11 to 20 a second block beside
// it.
const CRecordForm<R> kForm(OptionRowControls(kTable, 11), kFields);

} // namespace

COptionBusinessRateView::COptionBusinessRateView()
    : COptionRecordView(401, kForm, &CTavrinProjectDoc::GetOptionBusinessRate)
{
}

void COptionBusinessRateView::ReloadLabels()
{
    const CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    // k = 1 writes label 20106 (row 5), and k = 6 writes label 20111 (row 10).
    for (int k = 1; k <= 6; ++k) SetDlgItemText(20105 + k, OtherExpenseLabel(*doc, k) + LabelColon());
    // k = 1 writes label 20116 (row 15), and k = 4 writes label 20119 (row 18).
    for (int k = 1; k <= 4; ++k) SetDlgItemText(20115 + k, OtherAmortizeLabel(*doc, k) + LabelColon());
}
