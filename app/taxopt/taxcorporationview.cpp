/*
 * Lays out the corporation-tax window as a grid of three tiers. Row 2 holds the capital limit, the
 * income limit and the first rate; rows 3 and 4 repeat those limits in read-only statics beside
 * the other two rates. kMirrors copies a limit into its statics when its edit loses focus, and
 * ShowRecord fills them from the record. StoreRest writes every derived bound of the three tiers
 * from the two limits.
 */
#include "app/taxopt/taxcorporationview.h"

#include "app/common/numbertext.h"

namespace {

using K = FormControlKind;
using S = NumberStyle;
using R = CTaxCorporationClass;
constexpr const auto& kCp = kTaxCorporationFields;

constexpr UINT IDC_CAPITAL = 10000;
constexpr UINT IDC_INCOME = 10001;

// The column heads label the fields under them.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 4, "法人税の税率について設定します。"},
    {0, K::Label, 1, 0, 1, TaxLabel(kCp, IDC_CAPITAL)},
    {0, K::Label, 1, 1, 1, TaxLabel(kCp, IDC_INCOME)},
    {0, K::Label, 1, 2, 1, TaxLabel(kCp, 10002)},
    TaxCell<kCp, IDC_CAPITAL>({2, 0}, S::Comma, "千円以下"),
    TaxCell<kCp, IDC_INCOME>({2, 1}, S::Comma, "千円以下"),
    TaxCell<kCp, 10002>({2, 2}, S::Count, "％"),
    {10003, K::ReadOnly, 3, 0, 1, "", kFieldWidth},
    {0, K::Unit, 3, 0, 1, "千円以下"},
    {10004, K::ReadOnly, 3, 1, 1, "", kFieldWidth},
    {0, K::Unit, 3, 1, 1, "千円超　"},
    TaxCell<kCp, 10005>({3, 2}, S::Count, "％"),
    {10006, K::ReadOnly, 4, 0, 1, "", kFieldWidth},
    {0, K::Unit, 4, 0, 1, "千円超～"},
    TaxCell<kCp, 10007>({4, 2}, S::Count, "％"),
};
const CRecordForm<R> kForm(kRows);
// The capital limit feeds the statics of tiers 1 and 2; the income limit feeds only tier 1's.
const CTaxMirror kMirrors[] = {{IDC_CAPITAL, 10003}, {IDC_CAPITAL, 10006}, {IDC_INCOME, 10004}};

} // namespace

CTaxCorporationView::CTaxCorporationView()
    : CTaxFormView({311, kForm, &CTavrinProjectDoc::GetTaxCorporation, kMirrors})
{
}

void CTaxCorporationView::ShowRecord()
{
    // The base call fills the edits first; the statics are then set from the record's derived
    // bounds, not from the edits.
    CTaxFormView::ShowRecord();
    const CTaxCorporationClass& record = m_record;
    SetDlgItemText(10003, FormatNumber(-1, record.m_adCapitalStep[1][2], TRUE));
    SetDlgItemText(10004, FormatNumber(-1, record.m_adCapitalStep[1][4], TRUE));
    SetDlgItemText(10006, FormatNumber(-1, record.m_adCapitalStep[2][1], TRUE));
}

// Tier 0: capital and income up to the limits; tier 1: capital up to the
// limit, income above it; tier 2: capital above the limit. -1: no bound.
BOOL CTaxCorporationView::StoreRest(CTaxCorporationClass& record)
{
    // Tier 0's capital upper bound (index 2) and income upper bound (index 5), as entered, are the
    // only sources of the derived bounds.
    const double c = record.m_adCapitalStep[0][2];
    const double i = record.m_adCapitalStep[0][5];
    struct CBound {
        int nTier;
        int nValue;
        double dValue;
    };
    // Each entry is a tier, a member index and its value. For example, a capital limit of 100000
    // sets tier 1's index 2 and tier 2's index 1 to 100000, while tier 2's indexes 2, 4 and 5
    // become -1.
    const CBound bounds[] = {
        {0, 1, 0}, {1, 1, 0}, {1, 2, c}, {1, 4, i}, {1, 5, -1}, {0, 4, 0}, {2, 1, c}, {2, 2, -1}, {2, 4, -1}, {2, 5, -1},
    };
    BOOL bChanged = FALSE;
    // The |= does not short-circuit, so every bound is assigned, and a TRUE from any one
    // AssignValue makes the result TRUE.
    for (const CBound& b : bounds) bChanged |= AssignValue(record.m_adCapitalStep[b.nTier][b.nValue], b.dValue);
    return bChanged;
}
