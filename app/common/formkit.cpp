/*
 * Builds a form's Qt widgets from a table of controls and carries the value exchange that reads,
 * checks and prompts on their text. CreateControls walks the table once with a stack of grids: a
 * Group opens a grid inside its group box and its GroupEnd closes it, so each control lands in the
 * innermost open grid. Each control with an id goes into m_mapItems, and every Get/Set accessor
 * looks it up there, doing nothing or returning a default when the id is unknown or the widget is
 * of another kind. ConnectNotify turns widget signals and callbacks into OnControlNotify(id, code)
 * or OnControlScroll calls, and the destructor cuts them off. The DDX/DDV functions parse or
 * range-check an edit's text and, on failure, show a prompt and call Fail.
 */
#include "app/common/formkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "app/common/formpages.h"
#include "app/common/numbertext.h"
#include "app/common/ownerdrawlist.h"
#include "app/common/spinbutton.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/painterdc.h"
#include "platform/qtstring.h"

namespace {

using K = FormControlKind;

// The screens' face, "ＭＳ ゴシック" (served by the IPA fonts), at a pixel height.
QFont FormFont(double dPixelHeight, bool bBold)
{
    LOGFONT lf;
    std::strcpy(lf.lfFaceName, "ＭＳ ゴシック");
    // 700 and 400 are the bold and normal weights of a LOGFONT.
    lf.lfWeight = bBold ? 700 : 400;
    return CPainterDC::MakeFont(lf, dPixelHeight);
}

// Prompt nID with %1 and %2 replaced.
CString FormatPrompt(UINT nID, const CString& str1, const CString& str2 = CString())
{
    CString prompt;
    // A prompt without %2 is unchanged by the second Replace; one with %2 loses it when str2 is
    // left empty.
    prompt.LoadString(nID);
    prompt.Replace("%1", str1);
    prompt.Replace("%2", str2);
    return prompt;
}

// Width of nChars half-width characters and the frame around them.
int CharsWidth(const QWidget* pWnd, int nChars)
{
    // The 12 pixels are for the frame. For example, with a '0' 7 pixels wide, 10 characters give 7
    // * 10 + 12 = 82 pixels.
    return pWnd->fontMetrics().horizontalAdvance(QLatin1Char('0')) * nChars + 12;
}

// The bytes of a combo box entry that its text does not convert back to.
constexpr int kEntryBytesRole = Qt::UserRole + 1;

QLineEdit* Edit(const CFormWidget* pForm, UINT nID)
{
    // An editable combo box is read and written through its line edit. A drop-down list has no
    // line edit and is no QLineEdit either, so it yields null and is reached only through the
    // selection calls.
    if (auto* combo = qobject_cast<QComboBox*>(pForm->GetDlgItem(nID))) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(pForm->GetDlgItem(nID));
}

// The focus edit of the form's tables: right-aligned for amounts, read-only for values shown.
QWidget* CreateEdit(const CFormControl& control, QWidget* pParent)
{
    auto* edit = new CFocusEdit(pParent);
    // A width of 0 or less leaves the edit at whatever width its cell gives it.
    if (control.nWidthChars > 0) edit->setFixedWidth(CharsWidth(edit, control.nWidthChars));
    // Number and ReadOnly edits are right-aligned; only the plain Edit kind stays left-aligned.
    if (control.kind != K::Edit) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (control.kind == K::ReadOnly) edit->SetShownOnly(TRUE);
    return edit;
}

QWidget* CreateCombo(const CFormControl& control, QWidget* pParent)
{
    auto* combo = new CFocusComboBox(pParent);
    // Only ComboEdit can be typed into; Combo is a drop-down list.
    combo->setEditable(control.kind == K::ComboEdit);
    const QString text = ToQString(control.pszText);
    // The check is needed because splitting an empty text would still add one empty entry.
    if (!text.isEmpty()) combo->addItems(text.split(QLatin1Char('\n')));
    // A minimum width, not a fixed one as for edits, so the layout may widen the combo box.
    if (control.nWidthChars > 0) combo->setMinimumWidth(CharsWidth(combo, control.nWidthChars));
    return combo;
}

// Scroll bar actions as scroll codes.
UINT ScrollCode(int nAction)
{
    // Any other action, such as a plain slider move, is reported as SB_THUMBTRACK.
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_THUMBTRACK;
    }
}

} // namespace

// The grid of the form or of a group box, with the controls of each cell in a row.
struct CFormWidget::CGridCells {
    CGridCells(QWidget* pWidget, QGridLayout* pLayout) : pParent(pWidget), pGrid(pLayout) {}

    QWidget* pParent;
    QGridLayout* pGrid;
    // The key is (row, column). The value is the cell's layout and whether its first control was a
    // Label, which sets the cell's alignment in Finish.
    std::map<std::pair<int, int>, std::pair<QHBoxLayout*, bool>> cells;
    // Tab rows with their cell layouts, kept so that Finish can widen their span.
    std::vector<std::pair<QHBoxLayout*, CFormControl>> tabs;
    // The highest row and column that any control reaches, spans included.
    int nLastRow = 0;
    int nLastCol = 0;

    void Add(QWidget* pWidget, const CFormControl& control)
    {
        // operator[] creates an empty cell, with a null layout, the first time a position is used.
        auto& cell = cells[{control.nRow, control.nCol}];
        if (!cell.first) {
            cell.first = new QHBoxLayout;
            cell.first->setSpacing(6);
            cell.second = control.kind == K::Label;
            // The cell layout takes the first control's spans; later controls in the same cell do
            // not change them.
            pGrid->addLayout(cell.first, control.nRow, control.nCol, control.nRowSpan, control.nColSpan);
        }
        cell.first->addWidget(pWidget);
        if (control.kind == K::Tab) tabs.emplace_back(cell.first, control);
        // For example, nRow 2 with span 1 gives 2, and nCol 3 with span 2 gives 4.
        nLastRow = std::max(nLastRow, control.nRow + control.nRowSpan - 1);
        nLastCol = std::max(nLastCol, control.nCol + control.nColSpan - 1);
    }
    // A cell that starts with a label is pushed to the right, any other to the
    // left. A tab row reaches into the stretching column, so its pages, whatever
    // their width, never move the columns above it.
    void Finish()
    {
        for (auto& [pos, cell] : cells) {
            if (cell.second)
                cell.first->insertStretch(0);
            else
                cell.first->addStretch();
        }
        for (const auto& [pLayout, control] : tabs) {
            // The layout already sits in the grid with its first span, so it is removed before it
            // is added again.
            pGrid->removeItem(pLayout);
            // For example, a tab row at column 1 with nLastCol 4 spans 5 columns, 1 to 5, where
            // column 5 is the stretching column.
            pGrid->addLayout(pLayout, control.nRow, control.nCol, control.nRowSpan, nLastCol + 2 - control.nCol);
        }
        // An empty row and column after the last ones take all the spare space, so the controls
        // stay packed at the top left.
        pGrid->setRowStretch(nLastRow + 1, 1);
        pGrid->setColumnStretch(nLastCol + 1, 1);
    }
};

CFormWidget::CFormWidget(QWidget* pParent) : QWidget(pParent), m_pGrid(new QGridLayout(this))
{
    // The default face is 14 pixels; only a Title uses 18 pixels in bold.
    setFont(FormFont(14, false));
    m_pGrid->setHorizontalSpacing(8);
    m_pGrid->setVerticalSpacing(6);
}

CFormWidget::~CFormWidget()
{
    for (auto& [nID, widget] : m_mapItems) {
        // This removes the Qt connections to the form. The callback members below capture this
        // without being Qt connections, so they are cleared by hand.
        widget->disconnect(this);
        if (auto* combo = dynamic_cast<CFocusComboBox*>(widget)) {
            combo->m_onDropDown = nullptr;
            combo->m_onKillFocus = nullptr;
        } else if (auto* spin = dynamic_cast<CSpinButton*>(widget)) {
            spin->m_onDelta = nullptr;
        } else if (auto* tab = dynamic_cast<CPageTabCtrl*>(widget)) {
            tab->m_onSelChange = nullptr;
        }
    }
}

void CFormWidget::CreateControls(std::span<const CFormControl> controls)
{
    // The stack of open grids; the bottom one is the form's own and is never popped inside the
    // loop.
    std::vector<CGridCells> stack;
    stack.emplace_back(this, m_pGrid);
    for (const CFormControl& control : controls) {
        if (control.kind == K::GroupEnd) {
            // A GroupEnd without an open group is ignored.
            if (stack.size() > 1) {
                stack.back().Finish();
                stack.pop_back();
            }
            continue;
        }
        // The parent is the innermost open group box, or the form itself.
        QWidget* widget = CreateControl(control, stack.back().pParent);
        if (control.nID != 0) {
            SetDlgCtrlID(widget, control.nID);
            // A duplicate id replaces the earlier widget in the map, so only the last one can be
            // found.
            m_mapItems[control.nID] = widget;
        }
        // Controls of id 0 are connected too, and they notify with id 0.
        ConnectNotify(widget, control);
        stack.back().Add(widget, control);
        // The group box is added to its outer cell first; its own grid is then opened for the
        // controls that follow.
        if (control.kind == K::Group) {
            auto* grid = new QGridLayout(widget);
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(6);
            stack.emplace_back(widget, grid);
        }
    }
    // Groups still open at the end of the table are finished as well, down to the form's grid.
    while (!stack.empty()) {
        stack.back().Finish();
        stack.pop_back();
    }
}

QWidget* CFormWidget::CreateControl(const CFormControl& control, QWidget* pParent)
{
    const QString text = ToQString(control.pszText);
    // Any kind other than Radio ends the current button group, RadioGroup included. A RadioGroup
    // therefore always starts a new group, and the Radio controls that directly follow it join
    // that group.
    if (control.kind != K::Radio) m_pRadioGroup = nullptr;
    switch (control.kind) {
    case K::Title: {
        auto* label = new QLabel(text, pParent);
        label->setFont(FormFont(18, true));
        return label;
    }
    case K::Label:
    case K::Unit: {
        auto* label = new QLabel(text, pParent);
        label->setAlignment((control.kind == K::Label ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return label;
    }
    case K::Edit:
    case K::Number:
    case K::ReadOnly: return CreateEdit(control, pParent);
    case K::Combo:
    case K::ComboEdit: return CreateCombo(control, pParent);
    case K::Check: return new QCheckBox(text, pParent);
    case K::Radio:
    case K::RadioGroup: {
        auto* radio = new CArrowRadioButton(text, pParent);
        // The button group is a child of the form, not of the group box the button sits in.
        if (!m_pRadioGroup) m_pRadioGroup = new QButtonGroup(this);
        m_pRadioGroup->addButton(radio);
        return radio;
    }
    case K::Button: return new QPushButton(text, pParent);
    case K::Group: return new QGroupBox(text, pParent);
    case K::Spin: return new CSpinButton(pParent);
    case K::ScrollBar: return new QScrollBar(Qt::Vertical, pParent);
    case K::List: return new CTavrinListCtrl(pParent);
    case K::Tab: {
        auto* tab = new CPageTabCtrl(pParent);
        if (!text.isEmpty()) {
            for (const QString& label : text.split(QLatin1Char('\n'))) tab->AddTab(label);
        }
        return tab;
    }
    // CreateControls skips GroupEnd before calling here, so this case only returns null.
    case K::GroupEnd: break;
    }
    return nullptr;
}

// The controls' notifications to the form as (id, code).
void CFormWidget::ConnectNotify(QWidget* pWidget, const CFormControl& control)
{
    const UINT nID = control.nID;
    // notify(code) makes a slot that reports (id, code); both are captured by value.
    auto notify = [this, nID](UINT nCode) { return [this, nID, nCode] { OnControlNotify(nID, nCode); }; };
    if (auto* edit = qobject_cast<QLineEdit*>(pWidget)) {
        // textChanged also fires when the text is set from code, so SetDlgItemText sends EN_CHANGE
        // as well.
        connect(edit, &QLineEdit::textChanged, this, notify(EN_CHANGE));
    } else if (auto* combo = dynamic_cast<CFocusComboBox*>(pWidget)) {
        // activated fires only on a choice by the user, not on SetCurSel or SetComboEntries.
        connect(combo, &QComboBox::activated, this, notify(CBN_SELCHANGE));
        combo->m_onDropDown = notify(CBN_DROPDOWN);
        combo->m_onKillFocus = notify(CBN_KILLFOCUS);
        // For an editable combo box only typing sends EN_CHANGE, because textEdited is not emitted
        // for text set from code.
        if (QLineEdit* edit = combo->lineEdit()) connect(edit, &QLineEdit::textEdited, this, notify(EN_CHANGE));
    } else if (auto* button = qobject_cast<QAbstractButton*>(pWidget)) {
        connect(button, &QAbstractButton::clicked, this, notify(BN_CLICKED));
    } else if (auto* spin = dynamic_cast<CSpinButton*>(pWidget)) {
        spin->m_onDelta = notify(UDN_DELTAPOS);
    } else if (auto* bar = qobject_cast<QScrollBar*>(pWidget)) {
        // During actionTriggered, sliderPosition already holds the position the action moves to,
        // while value still holds the old one.
        connect(bar, &QScrollBar::actionTriggered, this,
                [this, nID, bar](int nAction) { OnControlScroll(nID, ScrollCode(nAction), bar->sliderPosition()); });
    } else if (auto* tab = dynamic_cast<CPageTabCtrl*>(pWidget)) {
        tab->m_onSelChange = notify(TCN_SELCHANGE);
    }
}

QWidget* CFormWidget::GetDlgItem(UINT nID) const
{
    const auto it = m_mapItems.find(nID);
    // Null for an unknown id, which every accessor treats as having no such control.
    return it == m_mapItems.end() ? nullptr : it->second;
}

CString CFormWidget::GetDlgItemText(UINT nID) const
{
    QWidget* item = GetDlgItem(nID);
    if (auto* combo = qobject_cast<QComboBox*>(item); combo && combo->isEditable()) {
        // An entry shown as it was listed keeps the bytes it was listed from.
        const int nSel = combo->currentIndex();
        const QVariant bytes = nSel >= 0 ? combo->itemData(nSel, kEntryBytesRole) : QVariant();
        // Once the user edits the text it no longer equals the entry's text, and the line edit's
        // text is returned instead.
        if (bytes.isValid() && combo->currentText() == combo->itemText(nSel)) {
            const QByteArray entry = bytes.toByteArray();
            return CString(entry.constData(), int(entry.size()));
        }
    }
    // A drop-down list has no line edit and matches none of the kinds below, so its text reads as
    // empty.
    if (QLineEdit* edit = Edit(this, nID)) return GetWindowText(edit);
    if (auto* label = qobject_cast<QLabel*>(item)) return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(item)) return FromQString(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(item)) return FromQString(group->title());
    return CString();
}

void CFormWidget::SetDlgItemText(UINT nID, const CString& str)
{
    QWidget* item = GetDlgItem(nID);
    // A drop-down list has no line edit and matches no kind, so setting its text does nothing.
    if (QLineEdit* edit = Edit(this, nID))
        SetWindowText(edit, str);
    else if (auto* label = qobject_cast<QLabel*>(item))
        label->setText(ToQString(str));
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(ToQString(str));
    else if (auto* group = qobject_cast<QGroupBox*>(item))
        group->setTitle(ToQString(str));
}

int CFormWidget::GetCurSel(UINT nID) const
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(nID));
    return combo ? combo->currentIndex() : -1;
}

void CFormWidget::SetCurSel(UINT nID, int nIndex)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(nID));
    if (combo) combo->setCurrentIndex(nIndex >= 0 && nIndex < combo->count() ? nIndex : -1);
}

void CFormWidget::SetComboEntries(UINT nID, const std::vector<CString>& entries)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(nID));
    if (!combo) return;
    // The index is taken before clear() drops it.
    const int nSel = combo->currentIndex();
    const QSignalBlocker block(combo);
    // Typed text is saved because clear() also clears the edit text.
    const QString text = combo->isEditable() ? combo->currentText() : QString();
    combo->clear();
    for (const CString& entry : entries) {
        const QString entryText = ToQString(entry);
        // An entry whose bytes do not convert back keeps them.
        const bool bLossy = FromQString(entryText) != entry;
        combo->addItem(entryText);
        if (bLossy) combo->setItemData(combo->count() - 1, QByteArray(entry, entry.GetLength()), kEntryBytesRole);
    }
    // For example, a selection of 3 with two new entries becomes -1.
    combo->setCurrentIndex(nSel < combo->count() ? nSel : -1);
    // The typed text is restored only when nothing was selected; with a selection, the entry's
    // text is shown.
    if (combo->isEditable() && nSel < 0) combo->setEditText(text);
}

BOOL CFormWidget::IsDlgButtonChecked(UINT nID) const
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(nID));
    return button && button->isChecked();
}

void CFormWidget::CheckDlgButton(UINT nID, BOOL bCheck)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(nID))) button->setChecked(bCheck != FALSE);
}

UINT CFormWidget::GetCheckedRadioButton(UINT nFirstID, UINT nLastID) const
{
    for (UINT nID = nFirstID; nID <= nLastID; ++nID) {
        // The first checked id in the range wins.
        if (IsDlgButtonChecked(nID)) return nID;
    }
    return 0;
}

// An id outside the range leaves every button unchecked.
void CFormWidget::CheckRadioButton(UINT nFirstID, UINT nLastID, UINT nCheckID)
{
    for (UINT nID = nFirstID; nID <= nLastID; ++nID) {
        auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(nID));
        if (!button) continue;
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
        // around setChecked.
        if (QButtonGroup* group = button->group()) group->setExclusive(false);
        button->setChecked(nID == nCheckID);
        if (QButtonGroup* group = button->group()) group->setExclusive(true);
    }
}

void CFormWidget::ShowDlgItem(UINT nID, BOOL bShow)
{
    if (QWidget* item = GetDlgItem(nID)) item->setVisible(bShow != FALSE);
}

void CFormWidget::EnableDlgItem(UINT nID, BOOL bEnable)
{
    if (QWidget* item = GetDlgItem(nID)) item->setEnabled(bEnable != FALSE);
}

void CFormWidget::SetReadOnly(UINT nID, BOOL bReadOnly)
{
    // A focus edit is handled by SetShownOnly alone; any other edit is set read-only and taken out
    // of the focus chain here.
    if (auto* focusEdit = dynamic_cast<CFocusEdit*>(GetDlgItem(nID))) return focusEdit->SetShownOnly(bReadOnly);
    QLineEdit* edit = Edit(this, nID);
    if (!edit) return;
    edit->setReadOnly(bReadOnly != FALSE);
    edit->setFocusPolicy(bReadOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void CFormWidget::GotoDlgCtrl(UINT nID)
{
    QWidget* item = GetDlgItem(nID);
    if (!item) return;
    item->setFocus(Qt::OtherFocusReason);
    // The whole text is selected so that typing replaces it.
    if (QLineEdit* edit = Edit(this, nID)) edit->selectAll();
}

void CFormWidget::SetSpinBuddy(UINT nSpinID, UINT nEditID)
{
    // The buddy is the edit, or the combo box's line edit, of nEditID, or null when there is none.
    if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(nSpinID))) spin->SetBuddy(Edit(this, nEditID));
}

void CFormWidget::SetSpinRange(UINT nSpinID, int nLower, int nUpper)
{
    if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(nSpinID))) spin->SetRange(nLower, nUpper);
}

void CFormWidget::SetSpinPos(UINT nSpinID, int nPos)
{
    if (auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(nSpinID))) spin->SetPos(nPos);
}

int CFormWidget::GetSpinPos(UINT nSpinID) const
{
    auto* spin = dynamic_cast<CSpinButton*>(GetDlgItem(nSpinID));
    return spin ? spin->GetPos() : 0;
}

void CFormWidget::SetScrollRange(UINT nID, int nMin, int nMax, int nPage)
{
    if (auto* bar = qobject_cast<QScrollBar*>(GetDlgItem(nID))) {
        bar->setRange(nMin, nMax);
        bar->setPageStep(nPage);
    }
}

void CFormWidget::SetScrollPos(UINT nID, int nPos)
{
    if (auto* bar = qobject_cast<QScrollBar*>(GetDlgItem(nID))) {
        // With signals blocked, setting the position from code sends no OnControlScroll. Value and
        // slider position are both set so that they agree.
        const QSignalBlocker block(bar);
        bar->setValue(nPos);
        bar->setSliderPosition(nPos);
    }
}

int CFormWidget::GetScrollPos(UINT nID) const
{
    auto* bar = qobject_cast<QScrollBar*>(GetDlgItem(nID));
    return bar ? bar->value() : 0;
}

void CDataExchange::Fail()
{
    // The flag stays set; the later checks of DDX_TextInt and CheckFields read it.
    m_bFailed = TRUE;
    // With no control prepared, the focus is not moved.
    if (m_idLastControl != 0) m_pDlgWnd->GotoDlgCtrl(m_idLastControl);
}

void DDV_FailRange(CDataExchange* pDX, const CString& strMin, const CString& strMax, UINT nPromptID)
{
    // While loading, a range failure shows nothing and does not fail.
    if (!pDX->m_bSaveAndValidate) return;
    AfxMessageBox(FormatPrompt(nPromptID, strMin, strMax), MB_ICONEXCLAMATION, nPromptID);
    pDX->Fail();
}

// A range up to the int's top names only its lowest value to a value below it.
void DDV_LongRange(CDataExchange* pDX, long lValue, long lMin, long lMax)
{
    if (lValue >= lMin && lValue <= lMax) return;
    CString strMin;
    CString strMax;
    strMin.Format("%ld", lMin);
    strMax.Format("%ld", lMax);
    // For example, lMin 1, lMax INT_MAX and a value of 0 give the at-least prompt. The full int
    // range, or a value above the top, gets the two-bound prompt.
    const bool bAtLeast = lValue < lMin && lMax == INT_MAX && lMin != INT_MIN;
    DDV_FailRange(pDX, strMin, strMax, bAtLeast ? IDP_PARSE_INT_AT_LEAST : AFX_IDP_PARSE_INT_RANGE);
}

// A range without a top (dMax infinite) names only its lowest value.
void DDV_DoubleRange(CDataExchange* pDX, double dValue, double dMin, double dMax)
{
    if (dValue >= dMin && dValue <= dMax) return;
    // An infinite top gets the at-least prompt with an empty second bound.
    if (std::isinf(dMax)) return DDV_FailRange(pDX, RangeBoundText(dMin), CString(), IDP_PARSE_REAL_AT_LEAST);
    DDV_FailRange(pDX, RangeBoundText(dMin), RangeBoundText(dMax), AFX_IDP_PARSE_REAL_RANGE);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& str, int nChars)
{
    // GetLength counts bytes. For example, with nChars 31, a 32-byte text fails.
    if (!pDX->m_bSaveAndValidate || str.GetLength() <= nChars) return;
    CString strCount;
    strCount.Format("%d", nChars);
    AfxMessageBox(FormatPrompt(AFX_IDP_PARSE_STRING_SIZE, strCount), MB_ICONEXCLAMATION, AFX_IDP_PARSE_STRING_SIZE);
    pDX->Fail();
}

CString GetDlgItemTextNoComma(CFormWidget* pDlg, UINT nID)
{
    QLineEdit* edit = Edit(pDlg, nID);
    return edit ? GetWindowTextNoComma(edit) : CString();
}

BOOL ParseNumber(const CString& str, double& dValue)
{
    bool ok = false;
    // trimmed() drops the blanks around the number, so " 12 " parses as 12.
    const QByteArray text = QByteArray(str).trimmed();
    // Only digits, a sign, a point and an exponent: no "nan" or "inf".
    const bool bPlain = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    const double d = text.toDouble(&ok);
    // A value that overflows, such as 1e999, fails either on ok or on the finiteness check.
    if (!ok || !bPlain || !std::isfinite(d)) return FALSE;
    // On failure, dValue is left as it was.
    dValue = d;
    return TRUE;
}

BOOL ParseWholeNumber(const CString& str, long& lValue)
{
    bool ok = false;
    // toLong reads base 10 and fails on "1.5", "1e5" or a value too large for a long.
    const long l = QByteArray(str).trimmed().toLong(&ok);
    if (!ok) return FALSE;
    lValue = l;
    return TRUE;
}

void DDX_TextNumber(CDataExchange* pDX, UINT nID, double& dValue)
{
    // The control is prepared first, so that a failure moves the focus to this edit.
    pDX->PrepareEditCtrl(nID);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nID, FormatNumber(-1, dValue, TRUE));
        return;
    }
    CString str = pDX->m_pDlgWnd->GetDlgItemText(nID);
    // Separators are removed before parsing, so "1,234" reads as 1234.
    DeleteComma(str);
    if (!ParseNumber(str, dValue)) {
        AfxMessageBox(AFX_IDP_PARSE_REAL, MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
        pDX->Fail();
    }
}

void DDX_TextInt(CDataExchange* pDX, UINT nID, long& lValue)
{
    pDX->PrepareEditCtrl(nID);
    if (!pDX->m_bSaveAndValidate) {
        CString str;
        str.Format("%ld", lValue);
        pDX->m_pDlgWnd->SetDlgItemText(nID, str);
        return;
    }
    CString str = pDX->m_pDlgWnd->GetDlgItemText(nID);
    DeleteComma(str);
    if (!ParseWholeNumber(str, lValue)) {
        AfxMessageBox(AFX_IDP_PARSE_INT, MB_ICONEXCLAMATION, AFX_IDP_PARSE_INT);
        pDX->Fail();
    }
}

// A whole number outside [lMin, lMax] (at most an int's range) gets the range prompt.
void DDX_TextInt(CDataExchange* pDX, UINT nID, int& nValue, long lMin, long lMax)
{
    // The value is read through a long. nValue changes only when both the parse and the range
    // check pass.
    long lValue = nValue;
    DDX_TextInt(pDX, nID, lValue);
    if (!pDX->m_bSaveAndValidate || pDX->m_bFailed) return;
    // The bounds are clamped to the int's range, so the cast below keeps the value. With a 64-bit
    // long, for example, "3000000000" parses but fails here against INT_MAX.
    DDV_LongRange(pDX, lValue, std::max<long>(lMin, INT_MIN), std::min<long>(lMax, INT_MAX));
    if (!pDX->m_bFailed) nValue = int(lValue);
}
