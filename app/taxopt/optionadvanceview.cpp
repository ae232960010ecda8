/*
 * Defines the table of advance-receipt rates: eight rental-category rows, each with a deposit-rate
 * column and a guarantee-money-rate column. The option view and other callers reach it through
 * AdvanceRateControls and AdvanceRateFields. A single field description covers all 16 rate boxes,
 * taking its ids from kRateIDs and binding each one through BindRate into the record's rate pairs.
 * The row labels start empty and are filled from the document's rental-category names.
 */
#include "app/taxopt/optionadvanceview.h"

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optionlabels.h"

namespace {

using K = FormControlKind;
using R = COptionAdvanceClass;

constexpr int kCategories = 8;

const char* const kLabels[kCategories] = {"", "", "", "", "", "", "", ""};
const char* const kHeads[] = {"", "敷金前受率", "保証金前受率"};
// The deposit column takes ids 10009 to 10016 and the guarantee column takes 10001 to 10008.
const COptionColumn kColumns[] = {{10009, K::Number, "％", 8}, {10001, K::Number, "％", 8}};
const COptionRowTable kTable = {"敷金・保証金の前受率（建設資金流用率）について設定します。", kHeads, 20101, kLabels,
                                kColumns};

// Checked row by row, guarantee money first.
constexpr UINT kRateIDs[] = {10001, 10009, 10002, 10010, 10003, 10011, 10004, 10012,
                             10005, 10013, 10006, 10014, 10007, 10015, 10008, 10016};
CFieldRef BindRate(R& r, int n)
{
    // Two consecutive field indexes share one category: index n belongs to category n / 2.
    tagADVANCERATE& rate = r.m_aRate[n / 2];
    // An even n binds the guarantee (security) rate and an odd n binds the deposit rate. For
    // example, n = 5 gives m_aRate[2].dDepositRate, which matches kRateIDs[5] = 10011.
    return n % 2 ? &rate.dDepositRate : &rate.dSecurityRate;
}
// Every rate is limited to the range 0 to 100.
const CFormField<R> kFields[] = {
    {{.nID = 10001, .kind = FieldKind::Number, .dMin = 0, .dMax = 100, .style = NumberStyle::Count}, &BindRate,
     2 * kCategories, 1, kRateIDs},
};
const CRecordForm<R> kForm(OptionRowControls(kTable), kFields);

} // namespace

std::span<const CFormControl> AdvanceRateControls()
{
    return kForm.Controls();
}

const CFormFields<COptionAdvanceClass>& AdvanceRateFields()
{
    return kForm;
}

void SetAdvanceRateLabels(CFormWidget* pForm, const CTavrinProjectDoc& doc)
{
    for (int i = 0; i < kCategories; ++i) {
        const CString strName = RentalCategoryLabel(doc, i);
        // When a category has no name, the label is left as it was.
        if (!strName.IsEmpty()) pForm->SetDlgItemText(20101 + i, strName + LabelColon());
    }
}

COptionAdvanceView::COptionAdvanceView() : COptionRecordView(404, kForm, &CTavrinProjectDoc::GetOptionAdvance) {}

void COptionAdvanceView::ReloadLabels()
{
    if (const CTavrinProjectDoc* doc = GetDocument()) SetAdvanceRateLabels(this, *doc);
}
