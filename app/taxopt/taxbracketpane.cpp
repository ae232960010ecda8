/*
 * Builds the pane that edits a progressive scale of kStepCount rows, five at a time beside a
 * scroll bar, with an optional reduction group below them. The pane works on its own copy,
 * m_aStep. LoadRows fills it and shows the rows from m_nTop, CheckPage checks the edits and writes
 * the five shown rows back into it, and StoreRows hands the copy out. Lower bounds are labels and
 * are never typed: ChainBracketRows sets each one from the row above, and FormatEdit echoes an
 * upper bound the user has left into the next shown label. Paging by Tab and the scroll bar both
 * go through ScrollTo, which checks the page before m_nTop moves.
 */
#include "app/taxopt/taxbracketpane.h"

#include <algorithm>
#include <vector>

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "app/taxopt/taxformview.h"

namespace {

using K = FormControlKind;
using P = CTaxPersonalClass;

// A row of a scale: every member is the pane's.
const CFormRow<P> kStepMembers[] = {
    {Member<&P::m_nSpare>}, {Member<&P::m_dRate>}, {Member<&P::m_dLower>}, {Member<&P::m_dUpper>},
    {Member<&P::m_dDeduction>},
};
// kStep handles whole rows member by member, and CopyBracketRows relies on its Copy reporting
// whether any of these five members changed.
const CRecordForm<P> kStep(kStepMembers);

// The IDs of each column are five apart, one per shown row: row i uses IDC_LOWER + i, IDC_UPPER +
// i and so on, so for i from 0 to 4 no two columns overlap.
constexpr UINT IDC_LOWER = 10000;
constexpr UINT IDC_UPPER = 10005;
constexpr UINT IDC_DEDUCTION = 10010;
constexpr UINT IDC_RATE = 10015;
// This is the rate edit of the fifth shown row, from which a forward Tab pages on.
constexpr UINT IDC_LAST_RATE = IDC_RATE + 4;
constexpr UINT IDC_SCROLL = 1220;
constexpr UINT IDC_REDUCTION_RATE = 1019;
constexpr UINT IDC_REDUCTION_LIMIT = 1020;
constexpr UINT IDC_REDUCTION_YEAR = 1021;
constexpr UINT IDC_REDUCTION_GROUP = 1441;

// The headings sit in grid row 0 over columns 2, 4 and 6, where RowControl places each row's
// upper-bound, deduction and rate edits.
const CFormControl kHead[] = {
    {0, K::Unit, 0, 2, 1, kTaxBracketRow[0].pszLabel},
    {0, K::Unit, 0, 4, 1, kTaxBracketRow[1].pszLabel},
    {0, K::Unit, 0, 6, 1, kTaxBracketRow[2].pszLabel},
};

// Shown row i: lower bound, upper bound, deduction, rate.
constexpr int kRowControls = 8;
// Builds all eight controls of shown row i and returns the k-th; grid row 1 + i leaves row 0 to
// the heading. For i = 2 the edits are 10007, 10012 and 10017, and the lower-bound label is 10002.
// The lower bound is a Label because it is never typed.
constexpr CFormControl RowControl(int i, int k)
{
    const int nRow = 1 + i;
    const UINT n = UINT(i);
    const CFormControl controls[kRowControls] = {
        {IDC_LOWER + n, K::Label, nRow, 0}, {0, K::Unit, nRow, 1, 1, "千円超 ～"},
        {IDC_UPPER + n, K::Number, nRow, 2, 1, "", 12}, {0, K::Unit, nRow, 3, 1, "千円以下"},
        {IDC_DEDUCTION + n, K::Number, nRow, 4, 1, "", 10}, {0, K::Unit, nRow, 5, 1, "千円"},
        {IDC_RATE + n, K::Number, nRow, 6, 1, "", 6}, {0, K::Unit, nRow, 7, 1, "％"},
    };
    return controls[k];
}

// The income-tax and the inhabitant-tax reduction have the same entries.
constexpr const auto& kReduction = kTaxIncomeReductionFields;

// The scroll bar sits at grid column 8, right of the rows. The reduction group starts at grid row
// 6, just under the five rows in grid rows 1 to 5, and spans nine columns.
const CFormControl kTail[] = {
    {IDC_SCROLL, K::ScrollBar, 1, 8, 1, "", 0, 5},
    {IDC_REDUCTION_GROUP, K::Group, 6, 0, 9, TaxGroupText(kReduction, IDC_REDUCTION_GROUP)},
    {1250, K::Label, 0, 0, 1, TaxLabel(kReduction, IDC_REDUCTION_RATE)},
    {IDC_REDUCTION_RATE, K::Number, 0, 1, 1, "", 6},
    {1251, K::Unit, 0, 1, 1, "％"},
    {1252, K::Label, 0, 2, 1, TaxLabel(kReduction, IDC_REDUCTION_LIMIT)},
    {IDC_REDUCTION_LIMIT, K::Number, 0, 3, 1, "", 10},
    {1253, K::Unit, 0, 3, 1, "千円"},
    {1439, K::Label, 0, 4, 1, TaxLabel(kReduction, IDC_REDUCTION_YEAR)},
    {IDC_REDUCTION_YEAR, K::Number, 0, 5, 1, "", 4},
    {1440, K::Unit, 0, 5, 1, "年目まで"},
    {0, K::GroupEnd},
};

// The heading, the five rows in tab order (row by row) and the rest.
std::vector<CFormControl> Controls()
{
    std::vector<CFormControl> controls(std::begin(kHead), std::end(kHead));
    for (int i = 0; i < CTaxBracketPane::kShownRows; ++i) {
        for (int k = 0; k < kRowControls; ++k) controls.push_back(RowControl(i, k));
    }
    controls.insert(controls.end(), std::begin(kTail), std::end(kTail));
    return controls;
}

// The edits: the columns of the five shown rows, row by row (amounts with
// separators, rates as typed), then the reduction.
std::vector<CFieldDesc> Fields()
{
    std::vector<CFieldDesc> fields;
    for (UINT i = 0; i < UINT(CTaxBracketPane::kShownRows); ++i) {
        for (const CTaxField<CTaxPersonalClass>& column : kTaxBracketRow) {
            // Rates are told apart from amounts by their base ID. nID is then shifted by the row,
            // so the entry with ID 10005 becomes 10008 for shown row 3; the entries of
            // kTaxBracketRow thus describe shown row 0.
            CFieldDesc desc = TaxDesc(column, column.nID == IDC_RATE ? NumberStyle::Count : NumberStyle::Comma);
            desc.nID += i;
            fields.push_back(desc);
        }
    }
    for (const CFieldDesc& desc : TaxDescs(kReduction, NumberStyle::Count)) fields.push_back(desc);
    return fields;
}
// Built once at start-up and read by CheckPage, FormatEdit and OnControlNotify.
const std::vector<CFieldDesc> kFields = Fields();

} // namespace

CTaxBracketPane::CTaxBracketPane(QWidget* pParent, QWidget* pEndFocus) : CFormPage(pParent), m_pEndFocus(pEndFocus)
{
    CreateControls(Controls());
    // The range 0..kLastTop is exactly the set of values m_nTop may take, so five rows are always
    // left to show.
    SetScrollRange(IDC_SCROLL, 0, kLastTop, kShownRows);
    // The reduction edits are in kFields and so are checked by every CheckPage. They start at 0 so
    // that they hold a number even if SetReduction is never called.
    for (const UINT nID : {IDC_REDUCTION_RATE, IDC_REDUCTION_LIMIT, IDC_REDUCTION_YEAR}) SetDlgItemText(nID, "0");
    // The lower bounds keep their column while the rows change.
    for (int i = 0; i < kShownRows; ++i) {
        QWidget* label = GetDlgItem(IDC_LOWER + UINT(i));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999")));
    }
}

BOOL CopyBracketRows(const CTaxPersonalClass (&aFrom)[CTaxIncomeClass::kStepCount],
                     CTaxPersonalClass (&aTo)[CTaxIncomeClass::kStepCount])
{
    BOOL bChanged = FALSE;
    // The |= keeps going after the first change, so every row is copied whatever the earlier rows
    // held.
    for (int i = 0; i < CTaxIncomeClass::kStepCount; ++i) bChanged |= kStep.Copy(aFrom[i], aTo[i]);
    return bChanged;
}

void ChainBracketRows(CTaxPersonalClass (&aStep)[CTaxIncomeClass::kStepCount])
{
    // Row 0's lower bound is left alone. For j from 0 to kStepCount - 2, a row whose upper bound
    // is 1950 gives the next row a lower bound of 1950.
    for (int j = 0; j + 1 < CTaxIncomeClass::kStepCount; ++j) aStep[j + 1].m_dLower = aStep[j].m_dUpper;
}

// Works on local copies, so neither argument changes. After both copies are chained, copying one
// onto the other reports whether any member still differs, so lower bounds that chaining
// overwrites never make two scales differ.
BOOL BracketRowsDiffer(const CTaxPersonalClass (&aOne)[CTaxIncomeClass::kStepCount],
                       const CTaxPersonalClass (&aOther)[CTaxIncomeClass::kStepCount])
{
    CTaxPersonalClass aFrom[CTaxIncomeClass::kStepCount];
    CTaxPersonalClass aTo[CTaxIncomeClass::kStepCount];
    std::copy(std::begin(aOne), std::end(aOne), aFrom);
    std::copy(std::begin(aOther), std::end(aOther), aTo);
    ChainBracketRows(aFrom);
    ChainBracketRows(aTo);
    return CopyBracketRows(aFrom, aTo);
}

void CTaxBracketPane::LoadRows(const CTaxPersonalClass (&aStep)[kStepCount])
{
    std::copy(std::begin(aStep), std::end(aStep), m_aStep);
    // m_nTop is kept, so the same five rows stay in view after a reload.
    SetPageData();
}

void CTaxBracketPane::StoreRows(CTaxPersonalClass (&aStep)[kStepCount]) const
{
    // Copies m_aStep as it stands; values typed since the last successful CheckPage are not in it.
    std::copy(std::begin(m_aStep), std::end(m_aStep), aStep);
}

void CTaxBracketPane::SetReduction(double* pReduction, int* pYear)
{
    // Both pointers are kept and written by CheckPage, so they must stay valid while the pane is
    // used. pReduction needs at least two elements.
    m_pReduction = pReduction;
    m_pReductionYear = pYear;
    SetDlgItemText(IDC_REDUCTION_RATE, FormatNumber(-1, pReduction[0], TRUE));
    SetDlgItemText(IDC_REDUCTION_LIMIT, FormatNumber(-1, pReduction[1], TRUE));
    SetDlgItemText(IDC_REDUCTION_YEAR, FormatNumber(-1, *pYear, TRUE));
}

void CTaxBracketPane::HideReduction()
{
    ShowDlgItem(IDC_REDUCTION_GROUP, FALSE);
    // With both pointers null, CheckPage skips writing the reduction, though its edits still go
    // through CheckFields.
    m_pReduction = nullptr;
    m_pReductionYear = nullptr;
}

void CTaxBracketPane::SetPageData()
{
    for (int i = 0; i < kShownRows; ++i) {
        // m_nTop stays within 0..kLastTop, so m_nTop + i never passes the last row.
        const CTaxPersonalClass& step = m_aStep[m_nTop + i];
        SetDlgItemText(IDC_LOWER + UINT(i), FormatNumber(-1, step.m_dLower, TRUE));
        SetDlgItemText(IDC_UPPER + UINT(i), FormatNumber(-1, step.m_dUpper, TRUE));
        SetDlgItemText(IDC_DEDUCTION + UINT(i), FormatNumber(-1, step.m_dDeduction, TRUE));
        SetDlgItemText(IDC_RATE + UINT(i), FormatNumber(-1, step.m_dRate, TRUE));
    }
    SetScrollPos(IDC_SCROLL, m_nTop);
}

BOOL CTaxBracketPane::CheckPage()
{
    // A failed check returns before m_aStep changes, so a refused page leaves the copy as it was.
    if (!CheckFields(this, kFields)) return FALSE;
    for (int i = 0; i < kShownRows; ++i) {
        // Only the three typed columns are read. The lower-bound labels are for display only, and
        // the chaining below rebuilds the lower bounds of all rows, shown or not.
        CTaxPersonalClass& step = m_aStep[m_nTop + i];
        step.m_dUpper = ShownNumber(this, IDC_UPPER + UINT(i));
        step.m_dDeduction = ShownNumber(this, IDC_DEDUCTION + UINT(i));
        step.m_dRate = ShownNumber(this, IDC_RATE + UINT(i));
    }
    ChainBracketRows(m_aStep);
    if (m_pReduction) {
        // SetReduction and HideReduction set or clear both pointers together, so testing one is
        // enough; the year is cut to an int.
        m_pReduction[0] = ShownNumber(this, IDC_REDUCTION_RATE);
        m_pReduction[1] = ShownNumber(this, IDC_REDUCTION_LIMIT);
        *m_pReductionYear = int(ShownNumber(this, IDC_REDUCTION_YEAR));
    }
    return TRUE;
}

BOOL CTaxBracketPane::ScrollTo(int nTop)
{
    // The page is checked first so that typed values reach m_aStep before other rows take over the
    // edits.
    const BOOL bChecked = CheckPage();
    if (bChecked) {
        // Any target is clamped: SB_BOTTOM's kStepCount becomes kLastTop, and -3 becomes 0.
        m_nTop = std::clamp(nTop, 0, kLastTop);
        SetPageData();
    }
    // This also runs after a failed check, putting the scroll bar back on the rows still shown.
    SetScrollPos(IDC_SCROLL, m_nTop);
    return bChecked;
}

void CTaxBracketPane::FormatEdit(UINT nID)
{
    // FieldNotify handles the edit being left before its text is copied. Only shown rows 0 to 3
    // pass their upper bound on: edits 10005 to 10008 go to labels 10001 to 10004. The last shown
    // row's next row is off the page and gets its value only from the chaining in CheckPage.
    FieldNotify(this, kFields, nID, EN_KILLFOCUS);
    // The next shown row starts at this upper bound.
    if (nID >= IDC_UPPER && nID < IDC_UPPER + kShownRows - 1)
        SetDlgItemText(IDC_LOWER + (nID - IDC_UPPER) + 1, GetDlgItemText(nID));
}

void CTaxBracketPane::OnControlNotify(UINT nID, UINT nCode)
{
    // Kill-focus goes through FormatEdit, which calls FieldNotify itself, so FieldNotify never
    // sees the same notification twice.
    if (nCode == EN_KILLFOCUS) FormatEdit(nID);
    else FieldNotify(this, kFields, nID, nCode);
}

void CTaxBracketPane::OnControlScroll(UINT nID, UINT nSBCode, int nPos)
{
    if (nID != IDC_SCROLL) return;
    int nTarget = m_nTop;
    switch (nSBCode) {
    case SB_LINEUP: nTarget -= 1; break;
    case SB_LINEDOWN: nTarget += 1; break;
    case SB_PAGEUP: nTarget -= kShownRows; break;
    case SB_PAGEDOWN: nTarget += kShownRows; break;
    case SB_TOP: nTarget = 0; break;
    // kStepCount lies past kLastTop; ScrollTo clamps it to the last page.
    case SB_BOTTOM: nTarget = kStepCount; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nTarget = nPos; break;
    // Other codes neither check the page nor move it.
    default: return;
    }
    ScrollTo(nTarget);
}

void CTaxBracketPane::PageOn(BOOL bBack)
{
    const UINT nFrom = bBack ? IDC_UPPER : IDC_LAST_RATE;
    // Going back, the end is the first page; going forward, it is reached once the last rows show.
    const BOOL bAtEnd = bBack ? m_nTop == 0 : m_nTop >= kLastTop;
    if (bAtEnd && m_pEndFocus) {
        m_pEndFocus->setFocus(bBack ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
    // The edit being left is formatted, and for the first upper bound passed on, before its row
    // scrolls away.
    FormatEdit(nFrom);
    // Without an end widget, paging wraps: forward from the last page goes to 0, and back from the
    // first page goes to kLastTop. Otherwise it moves by five rows, so going forward from kLastTop
    // - 2 the target kLastTop + 3 is clamped to kLastTop and the pages overlap.
    const int nTop = bAtEnd ? (bBack ? kLastTop : 0) : m_nTop + (bBack ? -kShownRows : kShownRows);
    // Focus lands on the first upper bound going forward and on the last rate going back; if the
    // check fails, nothing moves.
    if (ScrollTo(nTop)) GotoDlgCtrl(bBack ? IDC_LAST_RATE : IDC_UPPER);
}

LRESULT CTaxBracketPane::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const UINT nFrom = GetDlgCtrlID(pControl);
    // A nonzero lParam marks Shift+Tab.
    const BOOL bBack = lParam != 0;
    // Handled keys return 1 without reaching CFormPage::OnControlKey; every other key goes to it.
    if (nMessage == WM_TAB_KEY && ((!bBack && nFrom == IDC_LAST_RATE) || (bBack && nFrom == IDC_UPPER))) {
        PageOn(bBack);
        return 1;
    }
    return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
}
