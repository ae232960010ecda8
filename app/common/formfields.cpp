#include "app/common/formfields.h"

#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/common/numbertext.h"
#include "platform/msgbox.h"

namespace {

QLineEdit* Edit(CFormWidget* pForm, UINT nID)
{
    return qobject_cast<QLineEdit*>(pForm->GetDlgItem(nID));
}

// The stored value of list entry nIndex, and back; -1 when no entry has the value.
int IndexValue(const CFieldDesc& field, int nIndex)
{
    return field.values.empty() ? nIndex + field.nOffset : field.values[size_t(nIndex)];
}

int ValueIndex(const CFieldDesc& field, int nValue)
{
    if (field.values.empty()) return nValue - field.nOffset;
    const auto it = std::find(field.values.begin(), field.values.end(), nValue);
    return it == field.values.end() ? -1 : int(it - field.values.begin());
}

int CheckValue(const CFieldDesc& field, bool bChecked)
{
    return field.values.size() == 2 ? field.values[bChecked ? 1 : 0] : (bChecked ? 1 : 0);
}

long WholeValue(const CFieldRef& ref)
{
    if (int* const* p = std::get_if<int*>(&ref)) return **p;
    return *std::get<long*>(ref);
}

// A whole number into an int or a long member; the check has kept it in range.
BOOL AssignWhole(const CFieldRef& ref, long lValue)
{
    if (int* const* p = std::get_if<int*>(&ref)) return AssignValue(**p, int(std::clamp<long>(lValue, INT_MIN, INT_MAX)));
    return AssignValue(*std::get<long*>(ref), lValue);
}

int& IntMember(const CFieldRef& ref)
{
    return *std::get<int*>(ref);
}

// The edit's number text: half-width, without the spaces around it; with
// bPlain also without separators.
CString NumberText(const QLineEdit* pEdit, bool bPlain)
{
    CString str = GetWindowText(pEdit);
    if (bPlain) DeleteComma(str);
    else ToHalfWidthNumber(str);
    str.Trim();
    return str;
}

// The value of a number text the field's check takes, or FALSE: a finite
// number (a whole number of an int for an Integer field) within the field's
// range.
BOOL TakenValue(const CFieldDesc& field, const CString& str, double& dValue)
{
    if (field.kind == FieldKind::Integer) {
        long lValue = 0;
        if (!ParseWholeNumber(str, lValue) || lValue < INT_MIN || lValue > INT_MAX) return FALSE;
        dValue = double(lValue);
    } else if (!ParseNumber(str, dValue)) {
        return FALSE;
    }
    const BOOL bRange = field.nMessageID != 0 || field.dMin < field.dMax;
    return !bRange || (dValue >= field.dMin && dValue <= field.dMax);
}

// A number typed in another form than numbers are shown in (an exponent, a
// "+" sign) is shown as the field shows its value; a text the field refuses,
// and any text of a count, stays as typed. FALSE when the text was left to
// the style's rule.
BOOL ShowTypedNumber(const CFieldDesc& field, QLineEdit* pEdit)
{
    if (field.style != NumberStyle::Comma && field.style != NumberStyle::Plain) return FALSE;
    const CString str = NumberText(pEdit, true);
    double dValue = 0;
    if (str.IsEmpty() || (IsPlainNumber(str) && str[0] != '+') || !TakenValue(field, str, dValue)) return FALSE;
    CString strShown = ExactNumberText(dValue);
    if (field.style == NumberStyle::Comma) InsertComma(strShown);
    SetWindowText(pEdit, strShown);
    return TRUE;
}

// Leaving a number edit: unless the field keeps what was typed, an empty one
// takes another field's text when the field says so, then a number in
// another form is shown as numbers are, else the style's rule.
void LeaveNumber(CFormWidget* pForm, const CFieldDesc& field, QLineEdit* pEdit)
{
    if (field.style == NumberStyle::Typed) return;
    if (field.nEmptyFromID && NumberText(pEdit, false).IsEmpty())
        SetWindowText(pEdit, pForm->GetDlgItemText(field.nEmptyFromID));
    if (ShowTypedNumber(field, pEdit)) return;
    if (field.style == NumberStyle::Comma) return FormatEditNumber(pEdit, field.dEmpty);
    const CString str = NumberText(pEdit, field.style == NumberStyle::Plain);
    SetWindowText(pEdit, str.IsEmpty() ? ExactNumberText(field.dEmpty) : str);
}

} // namespace

BOOL CopyMember(const CFieldRef& from, const CFieldRef& to)
{
    return std::visit(
        [&to](auto* pFrom) {
            using T = std::remove_pointer_t<decltype(pFrom)>;
            return AssignValue(*std::get<T*>(to), *pFrom);
        },
        from);
}

void LoadField(CFormWidget* pForm, const CFieldDesc& field, const CFieldRef& ref)
{
    switch (field.kind) {
    case FieldKind::Text:
        if (QLineEdit* edit = Edit(pForm, field.nID); edit && field.nMaxChars > 0)
            LimitTextBytes(edit, field.nMaxChars);
        pForm->SetDlgItemText(field.nID, *std::get<CString*>(ref));
        break;
    case FieldKind::Number: pForm->SetDlgItemText(field.nID, FormatNumber(-1, *std::get<double*>(ref), TRUE)); break;
    case FieldKind::Integer: {
        CString str;
        str.Format("%ld", WholeValue(ref));
        if (field.style == NumberStyle::Comma) InsertComma(str);
        pForm->SetDlgItemText(field.nID, str);
        break;
    }
    case FieldKind::Choice: pForm->SetCurSel(field.nID, ValueIndex(field, IntMember(ref))); break;
    case FieldKind::Check: pForm->CheckDlgButton(field.nID, IntMember(ref) == CheckValue(field, true)); break;
    case FieldKind::Radio: {
        const int nIndex = ValueIndex(field, IntMember(ref));
        pForm->CheckRadioButton(field.nID, field.nLastID, nIndex < 0 ? 0 : field.nID + UINT(nIndex));
        break;
    }
    }
}

// A box without a selection and radios without a checked button keep the
// stored value (a damaged file's value is not turned into -1).
BOOL StoreField(CFormWidget* pForm, const CFieldDesc& field, const CFieldRef& ref)
{
    switch (field.kind) {
    case FieldKind::Text: {
        // An edit left empty shows one full-width space: an empty member stays empty.
        CString& strMember = *std::get<CString*>(ref);
        const CString str = pForm->GetDlgItemText(field.nID);
        return strMember.IsEmpty() && str == "　" ? FALSE : AssignValue(strMember, str);
    }
    case FieldKind::Number: {
        // An edit that still shows the member keeps its digits beyond those shown.
        double& dMember = *std::get<double*>(ref);
        const CString str = pForm->GetDlgItemText(field.nID);
        if (str == FormatNumber(-1, dMember, TRUE)) return FALSE;
        return AssignValue(dMember, CommaStrToDouble(str));
    }
    case FieldKind::Integer: {
        CString str = pForm->GetDlgItemText(field.nID);
        DeleteComma(str);
        long lValue = 0;
        if (ParseWholeNumber(str, lValue)) return AssignWhole(ref, lValue);
        return FALSE;
    }
    case FieldKind::Choice:
        if (const int nSel = pForm->GetCurSel(field.nID); nSel >= 0) return AssignValue(IntMember(ref), IndexValue(field, nSel));
        return FALSE;
    case FieldKind::Check: return AssignValue(IntMember(ref), CheckValue(field, pForm->IsDlgButtonChecked(field.nID)));
    case FieldKind::Radio:
        if (const UINT nChecked = pForm->GetCheckedRadioButton(field.nID, field.nLastID); nChecked != 0)
            return AssignValue(IntMember(ref), IndexValue(field, int(nChecked - field.nID)));
        return FALSE;
    }
    return FALSE;
}

// The framework's checks of every field in table order, then the screen's own.
BOOL CheckFields(CFormWidget* pForm, std::span<const CFieldDesc> fields)
{
    CDataExchange dx(pForm, TRUE);
    const auto hasRange = [](const CFieldDesc& f) { return f.nMessageID == 0 && f.dMin < f.dMax; };
    for (const CFieldDesc& field : fields) {
        dx.PrepareEditCtrl(field.nID);
        if (field.kind == FieldKind::Text && field.nMaxChars > 0) {
            DDV_MaxChars(&dx, pForm->GetDlgItemText(field.nID), field.nMaxChars);
        } else if (field.kind == FieldKind::Number) {
            double dValue = 0;
            DDX_TextNumber(&dx, field.nID, dValue);
            if (!dx.m_bFailed && hasRange(field))
                DDV_DoubleRange(&dx, dValue, field.dMin, field.dMax);
        } else if (field.kind == FieldKind::Integer) {
            // The record holds an int: beyond it the int's range is the field's.
            int nValue = 0;
            if (hasRange(field))
                DDX_TextInt(&dx, field.nID, nValue, long(field.dMin), std::isinf(field.dMax) ? INT_MAX : long(field.dMax));
            else DDX_TextInt(&dx, field.nID, nValue);
        }
        if (dx.m_bFailed) return FALSE;
    }
    for (const CFieldDesc& field : fields) {
        if ((field.kind != FieldKind::Number && field.kind != FieldKind::Integer) || field.nMessageID == 0) continue;
        const double dValue = CommaStrToDouble(pForm->GetDlgItemText(field.nID));
        if (!(dValue >= field.dMin) || dValue > field.dMax) {
            AfxMessageBox(field.nMessageID, MB_ICONSTOP);
            pForm->GotoDlgCtrl(field.nID);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL FieldNotify(CFormWidget* pForm, std::span<const CFieldDesc> fields, UINT nID, UINT nCode)
{
    const auto it = std::find_if(fields.begin(), fields.end(), [nID](const CFieldDesc& f) { return f.nID == nID; });
    if (it == fields.end()) return FALSE;
    const BOOL bEdit = it->kind == FieldKind::Text || it->kind == FieldKind::Number || it->kind == FieldKind::Integer;
    QLineEdit* edit = Edit(pForm, nID);
    if (!bEdit || !edit || (nCode != EN_SETFOCUS && nCode != EN_KILLFOCUS)) return FALSE;
    if (it->kind == FieldKind::Text) {
        SetImeOpenStatus(edit, nCode == EN_SETFOCUS);
        return TRUE;
    }
    SetImeOpenStatus(edit, FALSE);
    if (nCode == EN_KILLFOCUS) LeaveNumber(pForm, *it, edit);
    return TRUE;
}

double FieldTotal(const CFormWidget* pForm, std::span<const UINT> ids)
{
    double dTotal = 0;
    for (const UINT nID : ids) dTotal += CommaStrToDouble(pForm->GetDlgItemText(nID));
    return dTotal;
}
