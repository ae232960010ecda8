/*
 * Edits the twenty rental lines of the document's rental-type record through working copies:
 * `m_aLines` and the deletion flags `m_abDeleted`. ReloadData fills those copies from the record.
 * ShowRow writes a summary of a line into its list row, and ShowLine puts the current line into
 * the fields below the list. Field edits go into the current line when a combo changes or an edit
 * loses focus. CheckData validates the amounts before another row can be selected. StoreData
 * writes back only the lines that differ, storing a deleted line as a default line. Category names
 * come from the rental-basics records and are reloaded, through a queued call, each time the
 * window is activated.
 */
#include "app/data/datarentaltypeview.h"

#include <QScrollBar>
#include <algorithm>

#include "app/common/formfields.h"
#include "app/common/numbertext.h"
#include "app/common/ownerdrawlist.h"
#include "app/shell/tavrinprojectdoc.h"
#include "data/datarentalbasic.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using L = tagRENTALLINE;

constexpr UINT IDC_LIST = 10000;
constexpr UINT IDC_CATEGORY = 10002;
constexpr UINT IDC_NAME = 10003;
constexpr UINT IDC_METHOD = 10004;
constexpr UINT IDC_COUNT = 10005;
// The count's label and unit have IDs so ApplyMethod can hide them and relabel them for each
// method.
constexpr UINT IDC_COUNT_LABEL = 20024;
constexpr UINT IDC_COUNT_UNIT = 20025;
constexpr UINT IDC_RENT = 10006;

// These three tables are indexed by input method 0–3. Method 0 (total) has no count, so its label
// and unit are empty.
const char* const kMethodWords[] = {"総額", "一戸あたり", "一坪あたり", "一台あたり"};
const char* const kCountLabels[] = {"", "戸数：", "面積：", "台数："};
const char* const kCountUnits[] = {"", "戸", "坪", "台"};

const CFormControl kControls[] = {
    {IDC_LIST, K::List, 0, 0, 4},
    {0, K::Unit, 1, 0, 4, "上の入力したい場所（番号１～２０）をクリックで選択し、下の賃料などを入れて下さい。"},
    {0, K::Label, 2, 0, 1, "賃貸の種類："},
    {IDC_CATEGORY, K::Combo, 2, 1, 1, "", 20},
    {0, K::Unit, 2, 1, 1, "←削除したいときは「なし」を選んで下さい。"},
    {0, K::Label, 3, 0, 1, "タイプの名称："},
    {IDC_NAME, K::Edit, 3, 1, 1, "", 40},
    {0, K::Label, 4, 0, 1, "金額の入力方法："},
    {IDC_METHOD, K::Combo, 4, 1, 1, "総額\n一戸あたり\n一坪あたり\n一台あたり", 16},
    {IDC_COUNT_LABEL, K::Label, 4, 2, 1, "戸数："},
    {IDC_COUNT, K::Number, 4, 3, 1, "", 10},
    {IDC_COUNT_UNIT, K::Unit, 4, 3, 1, "戸"},
    {0, K::Label, 5, 0, 1, "賃料（月額）："},
    {IDC_RENT, K::Number, 5, 1, 1, "", 14},
    {0, K::Unit, 5, 1, 1, "千円"},
    {0, K::Label, 5, 2, 1, "共益費（月額）："},
    {10011, K::Number, 5, 3, 1, "", 14},
    {0, K::Unit, 5, 3, 1, "千円"},
    {0, K::Label, 6, 0, 1, "礼金："},
    {10007, K::Number, 6, 1, 1, "", 14},
    {0, K::Unit, 6, 1, 1, "千円"},
    {0, K::Label, 6, 2, 1, "敷金："},
    {10008, K::Number, 6, 3, 1, "", 14},
    {0, K::Unit, 6, 3, 1, "千円"},
    {0, K::Label, 7, 0, 1, "保証金："},
    {10009, K::Number, 7, 1, 1, "", 14},
    {0, K::Unit, 7, 1, 1, "千円"},
    {0, K::Label, 7, 2, 1, "更新料："},
    {10010, K::Number, 7, 3, 1, "", 14},
    {0, K::Unit, 7, 3, 1, "千円"},
};

// The count and amounts of a line, none negative; an empty one becomes 0 when
// left. The amounts, totals or per unit, are in thousand yen.
const CFormField<L> kAmountFields[] = {
    {{.nID = IDC_COUNT, .kind = F::Number, .dMin = 0, .dMax = kNoMax}, Member<&L::dCount>},
    {{.nID = IDC_RENT, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dRent>},
    {{.nID = 10011, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dCommonFee>},
    {{.nID = 10007, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dKeyMoney>},
    {{.nID = 10008, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dDeposit>},
    {{.nID = 10009, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dSecurity>},
    {{.nID = 10010, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount}, Member<&L::dRenewalFee>},
};
// The seven amount fields are checked and stored together as one form.
const CFormFields<L> kAmounts(kAmountFields);
// The category combo lists "なし" first, so with offset −1 combo index 0 stores −1 (not in use) and
// index 3 stores category 2.
const CFormField<L> kLineFields[] = {
    {{.nID = IDC_CATEGORY, .kind = F::Choice, .nOffset = -1}, Member<&L::nCategory>},
    {{.nID = IDC_NAME, .kind = F::Text, .nMaxChars = kNameBytes}, Member<&L::strName>},
    {{.nID = IDC_METHOD, .kind = F::Choice}, Member<&L::nInputMethod>},
};
const CFormFields<L> kLine(kLineFields);

// The brace order must follow the member order of tagRENTALLINE.
L LineOf(const CDataRentalTermClass& term)
{
    return {term.m_nCategory, term.m_strName, term.m_nInputMethod, term.m_dCount,    term.m_dRent,
            term.m_dCommonFee, term.m_dKeyMoney, term.m_dDeposit,   term.m_dSecurity, term.m_dRenewalFee};
}

void WriteLine(const L& line, CDataRentalTermClass& term)
{
    term.m_nCategory = line.nCategory;
    term.m_strName = line.strName;
    term.m_nInputMethod = line.nInputMethod;
    term.m_dCount = line.dCount;
    term.m_dRent = line.dRent;
    term.m_dCommonFee = line.dCommonFee;
    term.m_dKeyMoney = line.dKeyMoney;
    term.m_dDeposit = line.dDeposit;
    term.m_dSecurity = line.dSecurity;
    term.m_dRenewalFee = line.dRenewalFee;
}

const char* MethodWord(int nMethod)
{
    // Any method outside 0–3 shows as empty text.
    return nMethod >= 0 && nMethod < 4 ? kMethodWords[nMethod] : "";
}

} // namespace

CDataRentalTypeView::CDataRentalTypeView() : CDataParentView(270)
{
    CreateControls(kControls);
    // Fetches the list control the table created for IDC_LIST.
    m_pList = dynamic_cast<CTavrinListCtrl*>(GetDlgItem(IDC_LIST));
    const QFontMetrics metrics = m_pList->fontMetrics();
    // Column widths come from the font's width of the widest expected text, plus padding.
    m_pList->InsertColumn(0, "番号", LVCFMT_RIGHT, metrics.horizontalAdvance(QStringLiteral(u"番号")) + 30);
    m_pList->InsertColumn(1, " 種  類 ", LVCFMT_CENTER, 220);
    m_pList->InsertColumn(2, " 名  称 ", LVCFMT_CENTER, 220);
    m_pList->InsertColumn(3, "入力単位", LVCFMT_CENTER, metrics.horizontalAdvance(QStringLiteral(u"一戸あたり")) + 15);
    m_pList->InsertColumn(4, " 賃  料 ", LVCFMT_RIGHT, metrics.horizontalAdvance(QStringLiteral("100,000,000")) + 15);
    // The numbers 1–20 are set once. ShowRow and MoveLine only ever rewrite columns 1–4.
    for (int i = 0; i < kLines; ++i) {
        CString str;
        str.Format("%2d", i + 1);
        m_pList->SetItem(str, i, 0);
    }
    // Tall enough for about twelve rows.
    m_pList->setMinimumSize(760, m_pList->sizeHintForRow(0) * 12);
    // Entry 0 is the name for a line not in use; entries 1–8 come from ReloadCategoryNames.
    m_astrKindName[0] = "なし";
}

void CDataRentalTypeView::OnInitialUpdate()
{
    // Lines and names are loaded before the title is updated and the list takes focus.
    ReloadData();
    PostUpdateTitle();
    m_pList->setFocus();
}

void CDataRentalTypeView::OnActivateView(BOOL bActivate)
{
    CDataParentView::OnActivateView(bActivate);
    // Queued, so the names are read after activation has finished; they may have been changed in
    // the rental-basics window.
    if (bActivate) QMetaObject::invokeMethod(this, [this] { ReloadCategoryNames(); }, Qt::QueuedConnection);
}

void CDataRentalTypeView::ReloadCategoryNames()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    // The combo gets "なし" and then the eight category names, which is the order the −1 offset in
    // kLineFields assumes.
    std::vector<CString> entries{m_astrKindName[0]};
    for (int i = 0; i < CDataRentalTypeClass::kCategoryCount; ++i) {
        const CDataRentalBasicClass* basic = doc->GetDataRentalBasic(i);
        // A missing rental-basics record gives an empty name.
        m_astrKindName[i + 1] = basic ? basic->m_strName : CString();
        entries.push_back(m_astrKindName[i + 1]);
    }
    SetComboEntries(IDC_CATEGORY, entries);
    // Every row is redrawn because column 1 shows category names.
    for (int i = 0; i < kLines; ++i) ShowRow(i);
}

void CDataRentalTypeView::ReloadData()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    const CDataRentalTypeClass& record = *doc->GetDataRentalType();
    for (int i = 0; i < kLines; ++i) {
        const CDataRentalTermClass* term = record.GetTerm(i);
        // A missing term loads as a default line, which is not in use. All deletion flags are
        // cleared.
        m_aLines[size_t(i)] = term ? LineOf(*term) : L{};
        m_abDeleted[size_t(i)] = false;
    }
    // Names come before the rows are shown. `m_nCurSel` is kept across a reload.
    ReloadCategoryNames();
    m_pList->SelectItem(m_nCurSel);
    ShowLine();
}

// A row not in use shows "なし" and nothing else.
void CDataRentalTypeView::ShowRow(int nRow)
{
    const L& line = m_aLines[size_t(nRow)];
    // A row is in use only if it is not deleted and its category is 0–7.
    const bool bInUse = !m_abDeleted[size_t(nRow)] && line.nCategory >= 0 && line.nCategory < 8;
    m_pList->SetItem(bInUse ? m_astrKindName[line.nCategory + 1] : m_astrKindName[0], nRow, 1);
    m_pList->SetItem(bInUse ? line.strName : CString(), nRow, 2);
    m_pList->SetItem(bInUse ? CString(MethodWord(line.nInputMethod)) : CString(), nRow, 3);
    m_pList->SetItem(bInUse ? FormatNumber(-1, line.dRent, TRUE) : CString(), nRow, 4);
}

void CDataRentalTypeView::ShowLine()
{
    // A deleted current line shows the empty default line in the fields.
    const L shown = HasCurrentLine() ? Line() : L{};
    L copy = shown;
    kLine.Load(this, copy);
    kAmounts.Load(this, copy);
    // Runs after the method combo is loaded, so the count matches the method.
    ApplyMethod();
}

// The count is shown for the methods that have one, as the line holds it: a
// count of dwellings or cars with decimals keeps them too.
void CDataRentalTypeView::ApplyMethod()
{
    // No selection (−1) is clamped to 0, which hides the count.
    const int nMethod = std::clamp(GetCurSel(IDC_METHOD), 0, 3);
    for (const UINT nID : {IDC_COUNT_LABEL, IDC_COUNT, IDC_COUNT_UNIT}) ShowDlgItem(nID, nMethod > 0);
    if (nMethod == 0) return;
    SetDlgItemText(IDC_COUNT_LABEL, kCountLabels[nMethod]);
    SetDlgItemText(IDC_COUNT_UNIT, kCountUnits[nMethod]);
}

void CDataRentalTypeView::SelectLine(int nRow)
{
    // Leaving a row requires the current line to pass its check. On failure the list reselects the
    // old row and the fields stay as they are.
    if (nRow < 0 || nRow >= kLines) return;
    if (nRow != m_nCurSel && !CheckData(-1)) {
        m_pList->SelectItem(m_nCurSel);
        return;
    }
    m_nCurSel = nRow;
    ShowLine();
}

BOOL CDataRentalTypeView::CheckData(int)
{
    // A deleted line, or one not in use, passes without storing anything.
    if (!HasCurrentLine() || Line().nCategory < 0) return TRUE;
    // The total method shows no count, so "0" is written there; the hidden field then passes and
    // stores 0.
    if (GetCurSel(IDC_METHOD) == 0) SetDlgItemText(IDC_COUNT, "0");
    if (kAmounts.Check(this)) {
        kAmounts.Store(this, Line());
        return TRUE;
    }
    // On failure the text of every amount edit is selected.
    for (const CFieldDesc& field : kAmounts.Fields()) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(field.nID))) edit->selectAll();
    }
    return FALSE;
}

void CDataRentalTypeView::DeleteLine()
{
    if (!HasCurrentLine()) return;
    // The values stay in `m_aLines`, but the flag makes every display, comparison and store treat
    // the line as the default line.
    m_abDeleted[size_t(m_nCurSel)] = true;
    ShowRow(m_nCurSel);
    ShowLine();
}

void CDataRentalTypeView::MoveLine(int nFrom, int nTo)
{
    // A target past the end lands on the last row: moving to 25 becomes a move to 19.
    nTo = std::min(nTo, kLines - 1);
    if (nFrom < 0 || nFrom >= kLines || nTo < 0 || nFrom == nTo) return;
    // `first` to `last` is the half-open range of rows that change.
    const auto first = size_t(std::min(nFrom, nTo));
    const auto last = size_t(std::max(nFrom, nTo)) + 1;
    if (nFrom < nTo) {
        // Moving down rotates left by one. For 2→5 the range is rows 2–5: old row 2 ends at 5 and
        // rows 3–5 move up to 2–4.
        std::rotate(m_aLines.begin() + long(first), m_aLines.begin() + long(first) + 1, m_aLines.begin() + long(last));
        // The flags are rotated in step, so a deletion stays with its line.
        std::rotate(m_abDeleted.begin() + long(first), m_abDeleted.begin() + long(first) + 1,
                    m_abDeleted.begin() + long(last));
    } else {
        // Moving up rotates right by one. For 5→2 old row 5 ends at 2 and rows 2–4 move down to
        // 3–5.
        std::rotate(m_aLines.begin() + long(first), m_aLines.begin() + long(last) - 1, m_aLines.begin() + long(last));
        std::rotate(m_abDeleted.begin() + long(first), m_abDeleted.begin() + long(last) - 1,
                    m_abDeleted.begin() + long(last));
    }
    // Only the changed rows are redrawn, and the selection and fields follow the line to its new
    // row.
    for (size_t i = first; i < last; ++i) ShowRow(int(i));
    m_pList->DeselectItem(nFrom);
    m_nCurSel = nTo;
    m_pList->SelectItem(nTo);
    ShowLine();
}

// A deleted line is stored as a line not in use: the record keeps its twenty lines.
BOOL CDataRentalTypeView::StoreData()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return FALSE;
    // Compares each line with its term and writes only the lines that differ. Terms the record
    // lacks are skipped.
    const CDataRentalTypeClass& record = *doc->GetDataRentalType();
    BOOL bChanged = FALSE;
    for (int i = 0; i < kLines; ++i) {
        CDataRentalTermClass* term = record.GetTerm(i);
        if (!term) continue;
        const L line = m_abDeleted[size_t(i)] ? L{} : m_aLines[size_t(i)];
        if (LineOf(*term) == line) continue;
        WriteLine(line, *term);
        bChanged = TRUE;
    }
    // TRUE when at least one term was written.
    return bChanged;
}

BOOL CDataRentalTypeView::DiffersFromRecords()
{
    // With no document or record there is nothing to compare, and the answer is FALSE.
    const CDataRentalTypeClass* record = GetDocument() ? GetDocument()->GetDataRentalType() : nullptr;
    for (int i = 0; record && i < kLines; ++i) {
        const CDataRentalTermClass* term = record->GetTerm(i);
        if (term && LineOf(*term) != (m_abDeleted[size_t(i)] ? L{} : m_aLines[size_t(i)])) return TRUE;
    }
    return FALSE;
}

void CDataRentalTypeView::OnControlNotify(UINT nID, UINT nCode)
{
    // Both forms see every notification before the view's own handling.
    kAmounts.Notify(this, nID, nCode);
    kLine.Notify(this, nID, nCode);
    // A list selection goes through SelectLine, so the current line is checked first.
    if (nID == ID_LIST_SELECT) {
        SelectLine(m_pList->GetSelectedItem());
        return;
    }
    if (nID == ID_LIST_DELETE) {
        DeleteLine();
        return;
    }
    // No edits are taken into a deleted current line.
    if (!HasCurrentLine()) return;
    L& line = Line();
    if (nID == IDC_CATEGORY && nCode == CBN_SELCHANGE) {
        // Stores category, name and method together, then updates the row's category column.
        kLine.Store(this, line);
        ShowRow(m_nCurSel);
    } else if (nID == IDC_METHOD && (nCode == CBN_SELCHANGE || nCode == CBN_KILLFOCUS)) {
        // The method is taken on a change and also on leaving the combo. The count is then shown
        // or hidden and the row refreshed.
        kLine.Store(this, line);
        ApplyMethod();
        ShowRow(m_nCurSel);
    } else if (nID == IDC_NAME && nCode == EN_KILLFOCUS) {
        // Only the name is read here, so the combos are not stored again.
        line.strName = GetDlgItemText(IDC_NAME);
        ShowRow(m_nCurSel);
    } else if (nCode == EN_KILLFOCUS) {
        kAmounts.Store(this, line);
        ShowRow(m_nCurSel);
    }
}

LRESULT CDataRentalTypeView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The list reports a dragged row with its source row in wParam and its target row in lParam.
    // Returning 1 marks the message as handled.
    if (nMessage == WM_LIST_ITEM_MOVED) {
        MoveLine(int(wParam), int(lParam));
        return 1;
    }
    return CDataParentView::OnControlKey(pControl, nMessage, wParam, lParam);
}
