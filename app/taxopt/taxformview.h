// A tax-rate window on one record of the table: a record-form view whose
// store also redraws the record's printed page (its print state stays), and
// whose edits can be mirrored into statics when they are left.
#pragma once

#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/common/recordformview.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxparentframe.h"
#include "tax/taxranges.h"

// Leaving edit nEditID copies its text to the control nMirrorID.
struct CTaxMirror {
    UINT nEditID;
    UINT nMirrorID;
};

// A numerator over its denominator gets the range prompt; then message
// nMessageID (Yes/No) is asked when the fraction of the two edits has a zero
// part, and No puts the focus on the zero part. FALSE keeps the window.
BOOL ConfirmTaxFraction(CFormWidget* pForm, UINT nNumeratorID, UINT nDenominatorID, UINT nMessageID);

// A store that changed a figure enters a table into a document that had none.
inline void EnterTaxTable(CTavrinProjectDoc* pDoc, BOOL bChanged)
{
    if (pDoc && bChanged) pDoc->m_objTaxClass.m_bHoldsTable = true;
}

template <class Record>
class CTaxFormView : public CRecordFormView<CTaxParentView, Record> {
    using CBase = CRecordFormView<CTaxParentView, Record>;

public:
    struct CScreen {
        UINT nTemplate;
        const CRecordForm<Record>& form;
        typename CBase::CAccessor pfnRecord;
        std::span<const CTaxMirror> mirrors = {};
    };

    explicit CTaxFormView(const CScreen& screen) : CBase(screen.form, screen.pfnRecord, screen.nTemplate), m_screen(screen)
    {
    }

    BOOL StoreData() override
    {
        const BOOL bChanged = CBase::StoreData();
        if (Record* pRecord = this->DocRecord()) pRecord->SetDataData(0);
        EnterTaxTable(this->GetDocument(), bChanged);
        return bChanged;
    }
    void OnControlNotify(UINT nID, UINT nCode) override
    {
        CBase::OnControlNotify(nID, nCode);
        if (nCode != EN_KILLFOCUS) return;
        for (const CTaxMirror& mirror : m_screen.mirrors)
            if (mirror.nEditID == nID) this->SetDlgItemText(mirror.nMirrorID, this->GetDlgItemText(nID));
    }

private:
    const CScreen m_screen;
};

// A field that shows what another edit holds: a number without a range.
constexpr CFieldDesc TaxNumber(UINT nID, NumberStyle style)
{
    return {.nID = nID, .kind = FieldKind::Number, .style = style};
}

// The fields of the tax-rate windows, from the entries of the range table
// (tax/taxranges.h): edit, kind, range and member; the rows also take the
// entry's label. nMessageID: the window's own message for a value out of range.
template <class R>
constexpr CFieldDesc TaxDesc(const CTaxField<R>& f, NumberStyle style, double dEmpty = 0, UINT nMessageID = 0)
{
    return {.nID = f.nID, .kind = f.bWhole ? FieldKind::Integer : FieldKind::Number, .dMin = f.range.dMin,
            .dMax = f.range.dMax, .style = style, .dEmpty = dEmpty,
            .nMessageID = nMessageID};
}
template <const auto& kTable, UINT nID>
CFieldRef TaxBind(typename std::remove_cvref_t<decltype(kTable)>::Record& record, int)
{
    constexpr auto pfnRef = TaxFieldOf(kTable, nID).pfnRef;
    return std::visit([](auto* p) { return CFieldRef(p); }, pfnRef(record));
}
// The fields of a pane's edits from a table's entries, in one style.
template <class R>
std::vector<CFieldDesc> TaxDescs(const CTaxWindowFields<R>& table, NumberStyle style)
{
    std::vector<CFieldDesc> fields;
    for (const CTaxField<R>& f : table.fields) fields.push_back(TaxDesc(f, style));
    return fields;
}
// The number an edit shows (separators and full-width digits allowed); 0
// for a text that is no finite number.
double ShownNumber(const CFormWidget* pForm, UINT nID);
// A field row with the entry's label before the edit.
template <const auto& kTable, UINT nID, class R = typename std::remove_cvref_t<decltype(kTable)>::Record>
CFormRow<R> TaxRow(CFieldCell cell, NumberStyle style, const char* pszUnit = "", double dEmpty = 0,
                   UINT nMessageID = 0)
{
    constexpr const CTaxField<R>& f = TaxFieldOf(kTable, nID);
    return {cell, f.pszLabel, TaxDesc(f, style, dEmpty, nMessageID), &TaxBind<kTable, nID>, pszUnit};
}
// A field row whose label the window shows elsewhere (a column head, a row's first cell).
template <const auto& kTable, UINT nID, class R = typename std::remove_cvref_t<decltype(kTable)>::Record>
CFormRow<R> TaxCell(CFieldCell cell, NumberStyle style, const char* pszUnit = "")
{
    return {cell, "", TaxDesc(TaxFieldOf(kTable, nID), style), &TaxBind<kTable, nID>, pszUnit};
}
// A field of a window whose controls are made apart from its fields.
template <const auto& kTable, UINT nID, class R = typename std::remove_cvref_t<decltype(kTable)>::Record>
CFormField<R> TaxFormField(NumberStyle style)
{
    return {TaxDesc(TaxFieldOf(kTable, nID), style), &TaxBind<kTable, nID>};
}
