// A tax-rate window on one record of the table: a record-form view whose
// store also redraws the record's printed page (its print state stays), and
// whose edits can be mirrored into statics when they are left.
#pragma once

#include <span>

#include "app/common/recordformview.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxparentframe.h"

// Leaving edit nEditID copies its text to the control nMirrorID.
struct CTaxMirror {
    UINT nEditID;
    UINT nMirrorID;
};

// Asks message nMessageID (Yes/No) when the fraction of the two edits has a
// zero part; No puts the focus on the zero part and returns FALSE.
BOOL ConfirmTaxFraction(CFormWidget* pForm, UINT nNumeratorID, UINT nDenominatorID, UINT nMessageID);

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

// Field descriptions of the tax-rate tables: a number or a whole number,
// its kill-focus style and its range (none when dMin == dMax).
constexpr CFieldDesc TaxNumber(UINT nID, NumberStyle style, double dMin = 0, double dMax = 0)
{
    return {.nID = nID, .kind = FieldKind::Number, .dMin = dMin, .dMax = dMax, .style = style};
}
constexpr CFieldDesc TaxInteger(UINT nID, NumberStyle style, double dMin = 0, double dMax = 0)
{
    return {.nID = nID, .kind = FieldKind::Integer, .dMin = dMin, .dMax = dMax, .style = style};
}
