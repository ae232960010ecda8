/*
 * Builds and runs the four-step change-schedule block shared by the rate pages. RateControls lays
 * out the step controls after a derived page's own controls; CheckPage checks the edits through a
 * form table into the page's arrays and then checks the step order. LoadSteps and StoreSteps move
 * a schedule between a record and the controls, and StoreSteps reads the arrays, so CheckPage must
 * succeed before it. The first years of steps 2-4 live only in read-only statics, which
 * OnControlNotify fills as each last year is left.
 */
#include "app/data/dataratepage.h"

#include <cstdlib>

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "platform/msgbox.h"

namespace {

using K = FormControlKind;
using P = CDataRatePage;
using R = CDataRateClass;
using S = tagDATARATE;

// What a schedule holds: the four steps.
const CFormRow<R> kStepRows[] = {
    {Path<&R::m_aDataRate, kRow, &S::nStartYear>, R::kStepCount},
    {Path<&R::m_aDataRate, kRow, &S::nEndYear>, R::kStepCount},
    {Path<&R::m_aDataRate, kRow, &S::nInterval>, R::kStepCount},
    {Path<&R::m_aDataRate, kRow, &S::dRate>, R::kStepCount},
    {Path<&R::m_aDataRate, kRow, &S::bDecrease>, R::kStepCount},
};
// Copies and compares all five members of every step row of a schedule.
const CRecordForm<R> kStepMembers(kStepRows);
using F = FieldKind;

constexpr int kSteps = 4;
const char* const kStepLabels[kSteps] = {"１段階：", "２段階：", "３段階：", "４段階："};

// The block of the four steps in a group box at row nRow of the page; a
// block of levels has no intervals and no directions.
std::vector<CFormControl> RateControls(int nRow, const char* pszCaption, BOOL bLevels)
{
    // The group box spans six grid columns; each step takes one grid row inside it, numbered from
    // 0 by i.
    std::vector<CFormControl> controls = {{20041, K::Group, nRow, 0, 6, pszCaption}};
    for (int i = 0; i < kSteps; ++i) {
        const UINT nBase = P::IDC_LAST_YEAR + UINT(i) * P::kStepIDs;
        // Only step 1's first year is typed; steps 2-4 show theirs in the statics 1052-1054, so
        // step 2's start is static 1052.
        const UINT nStart = i == 0 ? P::IDC_FIRST_YEAR : P::IDC_NEXT_START + UINT(i - 1);
        const UINT nLabel = 20024 + UINT(i) * 5 + (i > 0 ? 1 : 0);
        controls.insert(controls.end(), {
            {nLabel, K::Label, i, 0, 1, kStepLabels[i]},
            {nStart, i == 0 ? K::Number : K::ReadOnly, i, 1, 1, "", 5},
            {0, K::Unit, i, 1, 1, "年目 ～"},
            {nBase, K::Number, i, 2, 1, "", 5},
            {0, K::Unit, i, 2, 1, "年目まで"},
        });
        // A block of levels skips the interval edit (base + 1) and the radios (base + 3, base +
        // 4), so those ids are never created for it.
        if (!bLevels) {
            controls.insert(controls.end(), {
                {nBase + 1, K::Number, i, 3, 1, "", 4},
                {0, K::Unit, i, 3, 1, "年ごと"},
            });
        }
        controls.insert(controls.end(), {
            {nBase + 2, K::Number, i, 4, 1, "", 7},
            {0, K::Unit, i, 4, 1, "％"},
        });
        if (!bLevels) {
            controls.insert(controls.end(), {
                {nBase + 3, K::RadioGroup, i, 5, 1, "上昇"},
                {nBase + 4, K::Radio, i, 5, 1, "下降"},
            });
        }
    }
    controls.push_back({0, K::GroupEnd});
    return controls;
}

// In the order of the standard check: first year, last years, intervals, then each percentage with its range.
const CFormField<P> kFields[] = {
    {{.nID = P::IDC_FIRST_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count}, Element<&P::m_anStartYear, 0>},
    {{.nID = P::IDC_LAST_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count}, Path<&P::m_anEndYear, kRow>, kSteps,
     int(P::kStepIDs)},
    {{.nID = P::IDC_INTERVAL, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count}, Path<&P::m_anInterval, kRow>, kSteps,
     int(P::kStepIDs)},
    {{.nID = P::IDC_RATE, .kind = F::Number, .dMin = 0, .dMax = 100, .style = NumberStyle::Plain},
     Path<&P::m_adRate, kRow>, kSteps, int(P::kStepIDs)},
};
const CFormFields<P> kForm(kFields);
// A block of levels checks the first year, the last years and the percentages, but no intervals.
const CFormField<P> kLevelFields[] = {kFields[0], kFields[1], kFields[3]};
const CFormFields<P> kLevelForm(kLevelFields);

bool IsRateEdit(UINT nID)
{
    // Accepts only the percentage edits of the four steps: 10003, 10008, 10013 and 10018.
    return nID >= P::IDC_RATE && (nID - P::IDC_RATE) % P::kStepIDs == 0 && nID <= P::IDC_RATE + 3 * P::kStepIDs;
}

} // namespace

CDataRatePage::CDataRatePage(std::span<const CFormControl> controls, int nRateRow, QWidget* pParent,
                             const char* pszCaption, BOOL bLevels)
    : CFormPage(pParent), m_bLevels(bLevels)
{
    std::vector<CFormControl> all(controls.begin(), controls.end());
    const std::vector<CFormControl> rate = RateControls(nRateRow, pszCaption, bLevels);
    all.insert(all.end(), rate.begin(), rate.end());
    CreateControls(all);
    // The statics start at "0" until a last year is left or LoadSteps writes them.
    for (int i = 1; i < kSteps; ++i) SetDlgItemText(IDC_NEXT_START + UINT(i - 1), "0");
}

BOOL CDataRatePage::CheckPage()
{
    // On success Store fills m_anStartYear, m_anEndYear, m_anInterval and m_adRate, which
    // CheckStepOrder and StoreSteps then read.
    const CFormFields<P>& form = m_bLevels ? kLevelForm : kForm;
    if (form.Check(this)) {
        form.Store(this, *this);
        return CheckStepOrder();
    }
    for (int i = 0; i < kSteps; ++i) {
        for (UINT nID : {IDC_LAST_YEAR, IDC_INTERVAL, IDC_RATE}) {
            if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(nID + UINT(i) * kStepIDs))) edit->selectAll();
        }
    }
    return FALSE;
}

// A step in use (its last year set) does not end before it starts.
BOOL CDataRatePage::CheckStepOrder()
{
    for (int i = 0; i < kSteps; ++i) {
        // Steps 2-4 take their start from the statics, which hold the previous last year plus one.
        const int nStart = i == 0 ? m_anStartYear[0] : std::atoi(GetDlgItemText(IDC_NEXT_START + UINT(i - 1)));
        // A last year of 0 means the step is unused and is skipped. Example: step 2 shows a start
        // of 11 and has a last year of 8, so the message is shown and focus goes to 10006.
        if (m_anEndYear[i] == 0 || m_anEndYear[i] >= nStart) continue;
        AfxMessageBox(IDP_ENDS_BEFORE_START, MB_ICONSTOP);
        GotoDlgCtrl(IDC_LAST_YEAR + UINT(i) * kStepIDs);
        return FALSE;
    }
    return TRUE;
}

// Leaving a field: an empty percentage becomes "0.0"; the last year of steps
// 1-3 sets the first year of the next step.
void CDataRatePage::OnControlNotify(UINT nID, UINT nCode)
{
    if (nCode == EN_KILLFOCUS && IsRateEdit(nID)) {
        CString str = GetDlgItemText(nID);
        str.Trim();
        // A field holding only an ideographic space also counts as empty.
        if (str.IsEmpty() || str == "　") SetDlgItemText(nID, "0.0");
    }
    // Notify runs with the full form even on a block of levels.
    kForm.Notify(this, nID, nCode);
    for (int i = 0; i < kSteps - 1; ++i) {
        if (nCode == EN_KILLFOCUS && nID == IDC_LAST_YEAR + UINT(i) * kStepIDs) {
            CString str;
            // In a long, so that the year after the largest int does not overflow.
            str.Format("%ld", std::strtol(GetDlgItemTextNoComma(this, nID), nullptr, 10) + 1);
            SetDlgItemText(IDC_NEXT_START + UINT(i), str);
        }
    }
}

void CDataRatePage::SetPageEnds(UINT nFirstID, QWidget* pTabRow, QWidget* pNext)
{
    m_nFirstID = nFirstID;
    m_pTabRow = pTabRow;
    m_pNext = pNext;
}

QWidget* CDataRatePage::CheckedLastStepRadio() const
{
    const UINT nChecked = GetCheckedRadioButton(IDC_LAST_STEP_RISE, IDC_LAST_STEP_FALL);
    // GetCheckedRadioButton yields 0 when no radio is checked, so the rise radio is returned then.
    return GetDlgItem(nChecked ? nChecked : IDC_LAST_STEP_RISE);
}

BOOL CDataRatePage::IsLastStepControl(UINT nID) const
{
    // In a block of levels the percentage of step 4 is the last control, because that block has no
    // radios.
    return m_bLevels ? nID == IDC_LAST_STEP_RATE : nID == IDC_LAST_STEP_RISE || nID == IDC_LAST_STEP_FALL;
}

// Right on the rise radio of step 4 chooses fall, Left on fall chooses rise.
LRESULT CDataRatePage::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const UINT nFrom = GetDlgCtrlID(pControl);
    if (nMessage == WM_ARROW_KEY && ((nFrom == IDC_LAST_STEP_RISE && wParam == VK_RIGHT) ||
                                     (nFrom == IDC_LAST_STEP_FALL && wParam == VK_LEFT))) {
        // Moving the check together with the focus makes the arrow keys act as a two-way switch.
        const UINT nTo = nFrom == IDC_LAST_STEP_RISE ? IDC_LAST_STEP_FALL : IDC_LAST_STEP_RISE;
        CheckRadioButton(IDC_LAST_STEP_RISE, IDC_LAST_STEP_FALL, nTo);
        GotoDlgCtrl(nTo);
        return 1;
    }
    if (nMessage == WM_TAB_KEY) {
        const BOOL bBack = lParam != 0;
        // Shift+Tab on either radio of step 4 goes to step 4's percentage (10018), skipping the
        // other radio.
        if (bBack && !m_bLevels && IsLastStepControl(nFrom)) return MoveTabFocus(GetDlgItem(IDC_LAST_STEP_RATE), bBack);
        if (bBack && nFrom == m_nFirstID) return MoveTabFocus(m_pTabRow, bBack);
        if (!bBack && IsLastStepControl(nFrom)) return MoveTabFocus(m_pNext, bBack);
    }
    return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
}

void CDataRatePage::LoadSteps(const CDataRateClass& rate)
{
    for (int i = 0; i < kSteps; ++i) {
        const tagDATARATE& step = rate.m_aDataRate[i];
        const UINT nBase = IDC_LAST_YEAR + UINT(i) * kStepIDs;
        CString str;
        str.Format("%d", step.nStartYear);
        // A step's start year goes to the first-year edit for step 1 and to a static for steps
        // 2-4.
        SetDlgItemText(i == 0 ? IDC_FIRST_YEAR : IDC_NEXT_START + UINT(i - 1), str);
        str.Format("%d", step.nEndYear);
        SetDlgItemText(nBase, str);
        str.Format("%d", step.nInterval);
        // The interval and the radios are written even in a block of levels.
        SetDlgItemText(nBase + 1, str);
        SetDlgItemText(nBase + 2, FormatNumber(-1, step.dRate, TRUE));
        CheckRadioButton(nBase + 3, nBase + 4, step.bDecrease ? nBase + 4 : nBase + 3);
    }
}

void CDataRatePage::StoreSteps(CDataRateClass& rate) const
{
    for (int i = 0; i < kSteps; ++i) {
        tagDATARATE& step = rate.m_aDataRate[i];
        const UINT nBase = IDC_LAST_YEAR + UINT(i) * kStepIDs;
        // Steps 2-4 take their start from the statics, not from m_anStartYear, which only the
        // first-year edit fills.
        step.nStartYear = i == 0 ? m_anStartYear[0] : std::atoi(GetDlgItemText(IDC_NEXT_START + UINT(i - 1)));
        step.nEndYear = m_anEndYear[i];
        // A block of levels leaves each step's interval, and its direction when no radio is
        // checked, as the record had it.
        if (!m_bLevels) step.nInterval = m_anInterval[i];
        step.dRate = m_adRate[i];
        // The checked id minus (base + 3) gives 0 for rise and 1 for fall.
        if (const UINT nChecked = GetCheckedRadioButton(nBase + 3, nBase + 4)) step.bDecrease = int(nChecked - nBase - 3);
    }
}

BOOL CopySteps(const CDataRateClass& from, CDataRateClass& to)
{
    return kStepMembers.Copy(from, to);
}
