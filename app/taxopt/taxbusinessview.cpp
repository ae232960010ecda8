/*
 * Describes the business-tax rate window as data: a rate and an amount, an income scale, four
 * ratios with a capital scale, and a period. Each scale row shows its lower bound as a read-only
 * static beside its editable upper bound. kMirrors pairs each upper bound with the static of the
 * row below, and the last two field entries read the statics back into the rows' lower bounds.
 * StoreRest sets the upper bound of the income scale's last row, which has no edit, to -1.
 */
#include "app/taxopt/taxbusinessview.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxBusinessClass;
using E = CTaxExtentClass;
constexpr const auto& kBu = kTaxBusinessFields;

// This is the width of every number edit and lower-bound static.
constexpr int kW = 12;

// One bracket row: its label, lower-bound static, upper-bound edit, value edit.
#define BRACKET_ROW(row, lower, upper, value)                                                                \
    {0, K::Label, row, 0, 1, TaxLabel(kBu, upper)}, {lower, K::ReadOnly, row, 1, 1, "", kW},                  \
        {0, K::Unit, row, 1, 1, "千円超 ～"}, {upper, K::Number, row, 2, 1, "", kW},                           \
        {0, K::Unit, row, 2, 1, "千円以下"}, {0, K::Label, row, 3, 1, TaxLabel(kBu, value)},                   \
        {value, K::Number, row, 4, 1, "", kW}, {0, K::Unit, row, 4, 1, "％"}

// The income group's third row is written out by hand because it has a lower-bound static and a
// rate but no upper-bound edit.
const CFormControl kControls[] = {
    {20000, K::Title, 0, 0, 2, "事業税の税率について設定します。"},
    {20300, K::Group, 1, 0, 2, TaxGroupText(kBu, 20300)},
    {0, K::Label, 0, 0, 1, TaxLabel(kBu, 10000)},
    {10000, K::Number, 0, 1, 1, "", kW},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::Label, 0, 2, 1, TaxLabel(kBu, 10001)},
    {10001, K::Number, 0, 3, 1, "", kW},
    {0, K::Unit, 0, 3, 1, "千円"},
    {0, K::GroupEnd},
    {20301, K::Group, 2, 0, 2, TaxGroupText(kBu, 20301)},
    BRACKET_ROW(0, 10002, 10003, 10004),
    BRACKET_ROW(1, 10005, 10006, 10007),
    {0, K::Label, 2, 0, 1, TaxLabel(kBu, 10006)},
    {10008, K::ReadOnly, 2, 1, 1, "", kW},
    {0, K::Unit, 2, 1, 1, "千円超 ～"},
    {0, K::Label, 2, 3, 1, TaxLabel(kBu, 10009)},
    {10009, K::Number, 2, 4, 1, "", kW},
    {0, K::Unit, 2, 4, 1, "％"},
    {0, K::GroupEnd},
    {20302, K::Group, 3, 0, 2, TaxGroupText(kBu, 20302)},
    {0, K::Label, 0, 0, 1, TaxLabel(kBu, 10010)},
    {10010, K::Number, 0, 1, 1, "", kW},
    {0, K::Unit, 0, 1, 1, "％"},
    {0, K::Label, 0, 2, 1, TaxLabel(kBu, 10011)},
    {10011, K::Number, 0, 3, 1, "", kW},
    {0, K::Unit, 0, 3, 1, "％"},
    {0, K::Label, 1, 0, 1, TaxLabel(kBu, 10012)},
    {10012, K::Number, 1, 1, 1, "", kW},
    {0, K::Unit, 1, 1, 1, "％"},
    {0, K::Label, 1, 2, 1, TaxLabel(kBu, 10013)},
    {10013, K::Number, 1, 3, 1, "", kW},
    {0, K::Unit, 1, 3, 1, "％"},
    BRACKET_ROW(2, 10014, 10015, 10016),
    BRACKET_ROW(3, 10017, 10018, 10019),
    BRACKET_ROW(4, 10020, 10021, 10022),
    {0, K::GroupEnd},
    {0, K::Label, 4, 0, 1, TaxLabel(kBu, 10023)},
    {10023, K::Number, 4, 1, 1, "", kW},
    {0, K::Unit, 4, 1, 1, "年"},
};
#undef BRACKET_ROW

// The statics in row order; the last two entries of kFields map them to rows 0, 1 and 2 through
// kRow.
const UINT kIncomeLowerIDs[] = {10002, 10005, 10008};
const UINT kCapitalLowerIDs[] = {10014, 10017, 10020};

// The edits in control order, then the lower-bound statics that the store
// reads. The ratios, the last capital bound and the period are not rewritten
// when left.
const CFormField<R> kFields[] = {
    TaxFormField<kBu, 10000>(S::Count),
    TaxFormField<kBu, 10001>(S::Comma),
    TaxFormField<kBu, 10003>(S::Comma),
    TaxFormField<kBu, 10004>(S::Count),
    TaxFormField<kBu, 10006>(S::Comma),
    TaxFormField<kBu, 10007>(S::Count),
    TaxFormField<kBu, 10009>(S::Count),
    TaxFormField<kBu, 10010>(S::Typed),
    TaxFormField<kBu, 10011>(S::Typed),
    TaxFormField<kBu, 10012>(S::Typed),
    TaxFormField<kBu, 10013>(S::Typed),
    TaxFormField<kBu, 10015>(S::Comma),
    TaxFormField<kBu, 10016>(S::Typed),
    TaxFormField<kBu, 10018>(S::Comma),
    TaxFormField<kBu, 10019>(S::Typed),
    TaxFormField<kBu, 10021>(S::Typed),
    TaxFormField<kBu, 10022>(S::Typed),
    TaxFormField<kBu, 10023>(S::Typed),
    {TaxNumber(10002, S::Comma), Path<&R::m_aIncomeStep, kRow, &E::m_dLower>, 3, 0, kIncomeLowerIDs},
    {TaxNumber(10014, S::Comma), Path<&R::m_aCapitalStep, kRow, &E::m_dLower>, 3, 0, kCapitalLowerIDs},
};
// Joins the control list with the field list that loads and stores the record.
const CRecordForm<R> kForm(kControls, kFields);
// Each pair takes an upper-bound edit and the lower-bound static of the next row in the same
// scale: income rows 0 to 1 and 1 to 2, capital rows 0 to 1 and 1 to 2.
const CTaxMirror kMirrors[] = {{10003, 10005}, {10006, 10008}, {10015, 10017}, {10018, 10020}};

} // namespace

CTaxBusinessView::CTaxBusinessView()
    : CTaxFormView({304, kForm, &CTavrinProjectDoc::GetTaxBusiness, kMirrors})
{
}

BOOL CTaxBusinessView::StoreRest(CTaxBusinessClass& record)
{
    // The income scale's last row has no upper-bound edit, so its upper bound is set here on every
    // store, and AssignValue's result is returned.
    return AssignValue(record.m_aIncomeStep[R::kStepCount - 1].m_dUpper, -1.0);
}
