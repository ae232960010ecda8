/*
 * Sets up the option window for how construction-period taxes and costs are booked and when they
 * are paid. It shows record rows 15 to 23, each with a booking combo and a payment-timing combo.
 * The payment combo of row 21 is hidden. Instead, StoreRest sets row 21's payment to entry 2 of
 * the timing list on every store.
 */
#include "app/taxopt/optionexpensemanageview.h"

#include "app/shell/tavrinprojectdoc.h"

namespace {

using K = FormControlKind;
using R = COptionExpenseManageClass;

constexpr int kFirstRow = 15;
constexpr int kRows = 9;
constexpr int kRegistrationRow = 21;
constexpr int kAtCompletion = 2;

const char* const kLabels[] = {
    "建設期間中 地代：", "固定資産税，都市計画税：", "不動産取得税（土地）：", "登録免許税（土地）：",
    "不動産取得税（建物）：", "登録免許税（建物）：", "抵当権設定登記料：", "事業所税：", "地価税：",
};
const char* const kHeads[] = {"項目名", "経理処理", "支払処理"};
const COptionColumn kColumns[] = {
    {10001 + kFirstRow, K::Combo, "土地価格算入\n建物価格算入\n経費\n創業償却費", 16},
    {10025 + kFirstRow, K::Combo, "着工時払\n中間時払\n竣工時払\n３期分割払", 14},
};
const COptionRowTable kTable = {"建設期間中に発生する税金などの経理処理方法について設定します。", kHeads, 0, kLabels,
                                kColumns};

// The rows shown are 15 to 23; row 21's payment box is not shown.
constexpr UINT kPaymentIDs[] = {10040, 10041, 10042, 10043, 10044, 10045, 10047, 10048};
const CFormField<R> kFields[] = {
    {{.nID = 10016, .kind = FieldKind::Choice},
     [](R& r, int n) -> CFieldRef { return &r.m_aManage[kFirstRow + n].nManage; }, kRows},
    {{.nID = 10040, .kind = FieldKind::Choice},
     [](R& r, int n) -> CFieldRef {
         // Field index n maps to record row 15 + n.
         const int nRow = kFirstRow + n;
         // From index 6 on, each index skips to the next record row, so index 6 binds row 22 and
         // index 7 binds row 23. This is why kPaymentIDs jumps from 10045 to 10047.
         return &r.m_aManage[nRow < kRegistrationRow ? nRow : nRow + 1].nPayment;
     },
     kRows - 1, 1, kPaymentIDs},
};

std::vector<CFormControl> Controls()
{
    std::vector<CFormControl> controls = OptionRowControls(kTable);
    // The table rows take grid rows 2 to 10, so the note goes on row 11 and spans all three
    // columns.
    controls.push_back({0, K::Unit, 2 + kRows, 0, 3,
                        "※  建設所要資金の経理処理方法については、データ編集画面の「工事費」，または「工事費以外」で行います。"});
    return controls;
}
const CRecordForm<R> kForm(Controls(), kFields);

} // namespace

COptionExpenseManageView::COptionExpenseManageView()
    : COptionRecordView(403, 307, kForm, &CTavrinProjectDoc::GetOptionExpenseManage)
{
    // This hides the payment box of row 21 (id 10046).
    ShowDlgItem(10025 + kRegistrationRow, FALSE);
}

BOOL COptionExpenseManageView::StoreRest(COptionExpenseManageClass& record)
{
    // The result counts as a change, so a stored value other than 2 is reset and flagged.
    return AssignValue(record.m_aManage[kRegistrationRow].nPayment, kAtCompletion);
}
