/*
 * Lays out and drives the burden-level tables and the price-fall pane, which edit the record they
 * were given in place. AddRow builds a level table row by row: only the first row's lower bound
 * and kind are typed, and later rows show labels that follow the row above. CheckPage reads every
 * number and refuses an upper bound below its row's lower bound. Only then does it write the rows,
 * chaining each lower bound and kind from the row above. The price-fall pane maps four combo boxes
 * onto members of the drop record through kKinds and hides its conditions group unless the first
 * use choice is taken.
 */
#include "app/taxopt/taxburdenpane.h"

#include <vector>

#include "app/common/numbertext.h"
#include "app/taxopt/taxformview.h"
#include "platform/msgbox.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using Pane = CTaxBurdenLevelPane;

constexpr UINT IDS_LOWER_KIND = 3360;  // "以上", then "超"
constexpr UINT IDS_UPPER_BELOW_LOWER = 3362;
constexpr int kLevelWidth = 8;

// These are combo item lists, one item per line, and the chosen item's index is what gets stored.
// An upper kind's index is copied unchanged to the next row's lower kind, so the two lists must
// keep their paired order.
const char* const kLowerKinds = "以上\n超";
const char* const kUpperKinds = "未満\n以下";

// Row k of a table of nRows rows (the heading takes grid row 0).
void AddRow(std::vector<CFormControl>& controls, int k, int nRows, BOOL bPercentLast)
{
    // Row 2 uses IDs 10010 to 10014. In a table of seven rows, k = 6 is the last row, at grid row
    // 7, with no upper bound; when bPercentLast is set it gets a ※ in column 4 and a ％ unit.
    const int r = k + 1;
    const bool bFirst = k == 0;
    const bool bLast = k == nRows - 1;
    if (bFirst) {
        controls.push_back({Pane::LowerID(k), K::Number, r, 0, 1, "", kLevelWidth});
        controls.push_back({Pane::LowerKindID(k), K::Combo, r, 1, 1, kLowerKinds, 4});
    } else {
        // The lower bound and kind of later rows are a Label and a Unit that still carry IDs, so
        // SetPageData and OnControlNotify can write them.
        controls.push_back({Pane::LowerID(k), K::Label, r, 0});
        controls.push_back({Pane::LowerKindID(k), K::Unit, r, 1});
    }
    controls.push_back({0, K::Unit, r, 2, 1, "～"});
    // The last row has no upper end, so it gets neither an upper edit nor a combo.
    if (!bLast) {
        controls.push_back({Pane::UpperID(k), K::Number, r, 3, 1, "", kLevelWidth});
        controls.push_back({Pane::UpperKindID(k), K::Combo, r, 4, 1, kUpperKinds, 4});
    } else if (bPercentLast) {
        controls.push_back({0, K::Label, r, 4, 1, "※"});
    }
    controls.push_back({Pane::RateID(k), K::Number, r, 5, 1, "", kLevelWidth});
    if (bLast && bPercentLast) controls.push_back({0, K::Unit, r, 6, 1, "％"});
}

std::vector<CFormControl> LevelControls(int nRows, BOOL bPercentLast)
{
    // Both tables take their two heading texts from kTaxHouseLevelFields.
    std::vector<CFormControl> controls = {
        {0, K::Unit, 0, 0, 5, TaxLabel(kTaxHouseLevelFields, Pane::LowerID(0))},
        {0, K::Unit, 0, 5, 2, TaxLabel(kTaxHouseLevelFields, Pane::RateID(0))},
    };
    for (int k = 0; k < nRows; ++k) AddRow(controls, k, nRows, bPercentLast);
    // Row nRows + 1 is the first grid row under the table.
    if (bPercentLast)
        controls.push_back({1185, K::Unit, nRows + 1, 0, 7, "※  今年度の評価額に対する割合（％）を設定してください。"});
    return controls;
}

// A combo box's choice into nValue; no choice leaves nValue as it is.
void TakeChoice(const CFormWidget* pForm, UINT nID, int& nValue)
{
    if (const int nSel = pForm->GetCurSel(nID); nSel >= 0) nValue = nSel;
}

CString KindText(int nKind)
{
    // Any kind other than 1 gets the first text: 0 and 2 load IDS_LOWER_KIND, and 1 loads the next
    // string.
    return LoadText(IDS_LOWER_KIND + (nKind == 1 ? 1 : 0));
}

} // namespace

// Every edit keeps what was typed unless it is empty.
CTaxBurdenLevelPane::CTaxBurdenLevelPane(QWidget* pParent, QWidget* pEndFocus, CTaxBurdenLevelClass* aLevel,
                                         int nRows, BOOL bPercentLast,
                                         const CTaxWindowFields<CTaxStandardMoneyClass>& table)
    : CFormPage(pParent), m_pEndFocus(pEndFocus), m_aLevel(aLevel), m_nRows(nRows),
      m_fields(TaxDescs(table, NumberStyle::Count))
{
    // aLevel is kept as a pointer into the record rather than copied, so the record must outlive
    // the pane.
    CreateControls(LevelControls(nRows, bPercentLast));
    // The lower bounds keep the width of the first row's edit.
    const int nWidth = GetDlgItem(LowerID(0))->minimumWidth();
    // Row 0's edit is always looked up here, so the table needs at least one row.
    for (int k = 1; k < nRows; ++k) GetDlgItem(LowerID(k))->setMinimumWidth(nWidth);
}

void CTaxBurdenLevelPane::SetPageData()
{
    // Row 0's lower bound and kind go into the edit and the combo; rows from 1 on get labels, and
    // the last row shows no upper bound.
    SetDlgItemText(LowerID(0), FormatNumber(-1, m_aLevel[0].m_dLower, TRUE));
    SetCurSel(LowerKindID(0), m_aLevel[0].m_nLowerExclusive);
    for (int k = 0; k < m_nRows; ++k) {
        const CTaxBurdenLevelClass& level = m_aLevel[k];
        if (k > 0) {
            SetDlgItemText(LowerID(k), FormatNumber(-1, level.m_dLower, TRUE));
            SetDlgItemText(LowerKindID(k), KindText(level.m_nLowerExclusive));
        }
        if (k < m_nRows - 1) {
            SetDlgItemText(UpperID(k), FormatNumber(-1, level.m_dUpper, TRUE));
            SetCurSel(UpperKindID(k), level.m_nUpperInclusive);
        }
        SetDlgItemText(RateID(k), FormatNumber(-1, level.m_dRate, TRUE));
    }
}

BOOL CTaxBurdenLevelPane::CheckPage()
{
    // All numbers are gathered before any row is written, so a refusal below leaves m_aLevel as it
    // was.
    if (!CheckFields(this, m_fields)) return FALSE;
    std::vector<double> adUpper(size_t(m_nRows), 0.0), adRate(size_t(m_nRows), 0.0);
    const double dLower = ShownNumber(this, LowerID(0));
    for (int k = 0; k < m_nRows; ++k) {
        if (k < m_nRows - 1) adUpper[size_t(k)] = ShownNumber(this, UpperID(k));
        adRate[size_t(k)] = ShownNumber(this, RateID(k));
    }

    // A row whose upper bound lies below its lower bound would take every
    // level in the lookup.
    for (int k = 0; k < m_nRows - 1; ++k) {
        // Row k's lower bound is the typed one for k = 0 and the upper bound of row k - 1 after
        // that; equal bounds pass. For example, with a first lower bound of 0 and upper bounds of
        // 50 and 40, row 1 starts at 50 and 40 is below it, so the message shows and focus goes to
        // edit 10007.
        const double dFrom = k == 0 ? dLower : adUpper[size_t(k - 1)];
        if (adUpper[size_t(k)] >= dFrom) continue;
        AfxMessageBox(IDS_UPPER_BELOW_LOWER, MB_ICONSTOP);
        GotoDlgCtrl(UpperID(k));
        return FALSE;
    }

    m_aLevel[0].m_dLower = dLower;
    TakeChoice(this, LowerKindID(0), m_aLevel[0].m_nLowerExclusive);
    for (int k = 0; k < m_nRows; ++k) {
        CTaxBurdenLevelClass& level = m_aLevel[k];
        level.m_dRate = adRate[size_t(k)];
        // The last row has no upper-bound edit, so its m_dUpper and upper kind stay as they were.
        if (k == m_nRows - 1) break;
        level.m_dUpper = adUpper[size_t(k)];
        TakeChoice(this, UpperKindID(k), level.m_nUpperInclusive);
        // "未満" is followed by "以上", "以下" by "超".
        m_aLevel[k + 1].m_dLower = level.m_dUpper;
        m_aLevel[k + 1].m_nLowerExclusive = level.m_nUpperInclusive;
    }
    return TRUE;
}

int CTaxBurdenLevelPane::UpperKindRow(UINT nID) const
{
    // The last row has no upper kind, so its ID never matches.
    for (int k = 0; k < m_nRows - 1; ++k)
        if (nID == UpperKindID(k)) return k;
    return -1;
}

void CTaxBurdenLevelPane::OnControlNotify(UINT nID, UINT nCode)
{
    // Every notification goes to FieldNotify first, including those from the combo boxes.
    FieldNotify(this, m_fields, nID, nCode);
    if (nCode == EN_KILLFOCUS) {
        // The next row starts at this upper bound.
        for (int k = 0; k < m_nRows - 1; ++k) {
            if (nID != UpperID(k)) continue;
            CString str = GetDlgItemText(nID);
            DeleteComma(str);
            // The label gets the upper bound with its separators removed. It only mirrors the
            // edit, since CheckPage rebuilds every lower bound from the edits.
            SetDlgItemText(LowerID(k + 1), str);
        }
    }
    if (nCode == CBN_SELCHANGE) {
        // This uses the same index mapping as CheckPage: upper kind i shows as lower-kind text i
        // on the next row.
        if (const int k = UpperKindRow(nID); k >= 0) SetDlgItemText(LowerKindID(k + 1), KindText(GetCurSel(nID)));
    }
}

LRESULT CTaxBurdenLevelPane::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const UINT nFrom = GetDlgCtrlID(pControl);
    // Shift+Tab from the first lower bound, or Tab from the last rate, leaves the table; this pane
    // needs a non-null pEndFocus.
    if (nMessage == WM_TAB_KEY && (lParam ? nFrom == LowerID(0) : nFrom == LastRateID())) {
        m_pEndFocus->setFocus(lParam ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return 1;
    }
    return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
}

// The pane points into record.m_aHouseLevel, so record must outlive it.
CTaxBurdenHousePane::CTaxBurdenHousePane(QWidget* pParent, QWidget* pEndFocus, CTaxStandardMoneyClass& record)
    : CTaxBurdenLevelPane(pParent, pEndFocus, record.m_aHouseLevel, CTaxStandardMoneyClass::kHouseRows, FALSE,
                          kTaxHouseLevelFields)
{
}

// The pane points into record.m_aBusinessLevel, and its last rate is shown as a percentage.
CTaxBurdenNonHousePane::CTaxBurdenNonHousePane(QWidget* pParent, QWidget* pEndFocus, CTaxStandardMoneyClass& record)
    : CTaxBurdenLevelPane(pParent, pEndFocus, record.m_aBusinessLevel, CTaxStandardMoneyClass::kBusinessRows, TRUE,
                          kTaxBusinessLevelFields)
{
}

namespace {

constexpr UINT IDC_CONDITIONS = 20300;
constexpr UINT IDC_HOUSE_LEVEL = 10037;
constexpr UINT IDC_BUSINESS_LEVEL = 10039;
constexpr const auto& kFall = kTaxPriceFallFields;

// The group at grid row 1 is what ShowConditions hides. Its combos 10036, 10038 and 1205 are the
// kinds that kKinds maps.
const CFormControl kPriceFallControls[] = {
    // One cell, so that hiding the conditions moves nothing.
    {0, K::Unit, 0, 0, 1, "価格下落率："},
    {CTaxPriceFallPane::kUseID, K::Combo, 0, 0, 1, "考慮する\n考慮しない", 12},
    {IDC_CONDITIONS, K::Group, 1, 0, 1, TaxGroupText(kFall, IDC_CONDITIONS)},
    {1186, K::Label, 0, 0, 2, TaxLabel(kFall, CTaxPriceFallPane::kDropRateID)},
    {CTaxPriceFallPane::kDropRateID, K::Number, 0, 2, 1, "", kLevelWidth},
    {10036, K::Combo, 0, 3, 1, kLowerKinds, 4},
    {1187, K::Label, 1, 0, 1, "負担水準"},
    {1188, K::Label, 1, 1, 1, TaxLabel(kFall, IDC_HOUSE_LEVEL)},
    {IDC_HOUSE_LEVEL, K::Number, 1, 2, 1, "", kLevelWidth},
    {10038, K::Combo, 1, 3, 1, kLowerKinds, 4},
    {1189, K::Label, 2, 1, 1, TaxLabel(kFall, IDC_BUSINESS_LEVEL)},
    {IDC_BUSINESS_LEVEL, K::Number, 2, 2, 1, "", kLevelWidth},
    {1205, K::Combo, 2, 3, 1, kLowerKinds, 4},
    {1190, K::Label, 3, 0, 2, TaxLabel(kFall, CTaxPriceFallPane::kAdjustRateID)},
    {CTaxPriceFallPane::kAdjustRateID, K::Number, 3, 2, 1, "", kLevelWidth},
    {0, K::GroupEnd},
};

// The four numbers keep what was typed unless it is empty.
const std::vector<CFieldDesc> kNumbers = TaxDescs(kFall, NumberStyle::Count);

// The three kinds of the conditions and whether they are taken into account.
struct CKind {
    UINT nID;
    // This is a pointer to a member, read and written as drop.*pKind.
    int CTaxPriceDropClass::*pKind;
};
// The first entry is the use combo, whose index 0 means the conditions are taken into account.
const CKind kKinds[] = {
    {CTaxPriceFallPane::kUseID, &CTaxPriceDropClass::m_nPriceDropUse},
    {10036, &CTaxPriceDropClass::m_nPriceDropExclusive},
    {10038, &CTaxPriceDropClass::m_nHouseLevelExclusive},
    {1205, &CTaxPriceDropClass::m_nBusinessLevelExclusive},
};

} // namespace

CTaxPriceFallPane::CTaxPriceFallPane(QWidget* pParent, QWidget* pEndFocus, CTaxStandardMoneyClass& record)
    : CFormPage(pParent), m_pEndFocus(pEndFocus), m_record(record)
{
    // record is kept by reference and must outlive the pane.
    CreateControls(kPriceFallControls);
}

BOOL CTaxPriceFallPane::IsConsidered() const
{
    // Item 0 is the first entry of the use combo; no selection (-1) counts as not considered.
    return GetCurSel(kUseID) == 0;
}

void CTaxPriceFallPane::ShowConditions()
{
    ShowDlgItem(IDC_CONDITIONS, IsConsidered());
}

void CTaxPriceFallPane::SetPageData()
{
    CTaxPriceDropClass& drop = m_record.m_objPriceDrop;
    // Choices come first, then the numbers through each field's getter, then visibility to match
    // the loaded use choice.
    for (const CKind& kind : kKinds) SetCurSel(kind.nID, drop.*kind.pKind);
    for (const CTaxField<CTaxStandardMoneyClass>& f : kFall.fields)
        SetDlgItemText(f.nID, FormatNumber(-1, f.pfnValue(m_record), TRUE));
    ShowConditions();
}

// Hidden conditions are not checked: their texts are kept as numbers, a
// text that is no finite number as 0.
BOOL CTaxPriceFallPane::CheckPage()
{
    if (IsConsidered() && !CheckFields(this, kNumbers)) return FALSE;
    CTaxPriceDropClass& drop = m_record.m_objPriceDrop;
    // The choices are taken whether or not the conditions show.
    for (const CKind& kind : kKinds) TakeChoice(this, kind.nID, drop.*kind.pKind);
    // Every number is written back even while hidden. Each field's pfnRef must hold a double*,
    // since std::get throws std::bad_variant_access otherwise.
    for (const CTaxField<CTaxStandardMoneyClass>& f : kFall.fields)
        *std::get<double*>(f.pfnRef(m_record)) = ShownNumber(this, f.nID);
    return TRUE;
}

void CTaxPriceFallPane::OnControlNotify(UINT nID, UINT nCode)
{
    FieldNotify(this, kNumbers, nID, nCode);
    // Changing the use choice shows or hides the group at once.
    if (nCode == CBN_SELCHANGE && nID == kUseID) ShowConditions();
}

LRESULT CTaxPriceFallPane::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const UINT nFrom = GetDlgCtrlID(pControl);
    // This test comes before the one below: while the group shows, a forward Tab from the use
    // combo enters it at the drop rate.
    if (nMessage == WM_TAB_KEY && nFrom == kUseID && !lParam && IsConsidered()) {
        GotoDlgCtrl(kDropRateID);
        return 1;
    }
    // Otherwise Tab and Shift+Tab from the use combo, and Tab from the adjustment rate, leave the
    // pane. For example, with use set to item 1, Tab from the use combo goes to m_pEndFocus.
    if (nMessage == WM_TAB_KEY && (nFrom == kUseID || (nFrom == kAdjustRateID && !lParam))) {
        m_pEndFocus->setFocus(lParam ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return 1;
    }
    return CFormPage::OnControlKey(pControl, nMessage, wParam, lParam);
}
