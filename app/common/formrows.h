// One table for a record's form: each row is a control, a field with its
// label, control and unit, or a field alone (its control made by another
// row, or a member no control shows). The table gives both the controls in
// tab order and the field table:
//   const CFormRow<R> kRows[] = {
//       {20300, K::Group, 1, 0, 2, "土地について"},
//       {0, "税率：", TaxNumber(10000, S::Count), Member<&R::m_dLandRate>, "％"},
//       {0, K::GroupEnd},
//   };
//   const CRecordForm<R> kForm(kRows);
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "app/common/formfields.h"

// Width of a field row's edit in half-width characters.
constexpr int kFieldWidth = 12;

// The cell of a field row's control and unit; its label goes in the column
// before it.
struct CFieldCell {
    constexpr CFieldCell(int row, int col = 1) : nRow(row), nCol(col) {}
    int nRow;
    int nCol;
};

template <class Record>
struct CFormRow {
    using Binder = CFieldRef (*)(Record&, int);

    // A control of the form, as in a control table.
    constexpr CFormRow(UINT nID, FormControlKind kind, int nRow = 0, int nCol = 0, int nColSpan = 1,
                       const char* pszText = "", int nWidthChars = 0, int nRowSpan = 1)
        : control{nID, kind, nRow, nCol, nColSpan, pszText, nWidthChars, nRowSpan}
    {
    }
    // A field: its label (none when empty), an edit (a right-aligned one for
    // numbers) and the unit after it.
    constexpr CFormRow(CFieldCell cell, const char* pszLabel, const CFieldDesc& desc, Binder bind,
                       const char* pszUnitText = "", int nWidthChars = kFieldWidth)
        : control{desc.nID, desc.kind == FieldKind::Text ? FormControlKind::Edit : FormControlKind::Number, cell.nRow,
                  cell.nCol, 1, "", nWidthChars},
          field{desc, bind}, pszLabel(pszLabel), pszUnit(pszUnitText)
    {
    }
    // A field without a control of its own row.
    constexpr CFormRow(const CFieldDesc& desc, Binder bind) : field{desc, bind} {}
    // A member no control shows, of nRows rows: only copied and compared.
    constexpr CFormRow(Binder bind, int nRows = 1) : field{{}, bind, nRows} {}
    // A row template of fields without a control of their own row.
    constexpr CFormRow(const CFormField<Record>& f) : field(f) {}

    CFormControl control = {0, FormControlKind::GroupEnd, -1};
    CFormField<Record> field = {};
    const char* pszLabel = "";
    const char* pszUnit = "";

    bool HasControl() const { return control.nRow >= 0; }
};

// The controls and the field table of a row table. The fields are checked
// in row order, or in the order of checkOrder (ids), fields it does not name
// after them.
template <class Record>
class CRecordForm : public CFormFields<Record> {
public:
    explicit CRecordForm(std::span<const CFormRow<Record>> rows, std::span<const UINT> checkOrder = {})
        : CFormFields<Record>(MakeFields(rows, checkOrder)), m_controls(MakeControls(rows))
    {
    }
    // A control table and a field table kept apart (controls a function makes).
    CRecordForm(std::span<const CFormControl> controls, std::span<const CFormField<Record>> fields)
        : CFormFields<Record>(fields), m_controls(controls.begin(), controls.end())
    {
    }
    std::span<const CFormControl> Controls() const { return m_controls; }

private:
    static std::vector<CFormControl> MakeControls(std::span<const CFormRow<Record>> rows)
    {
        using K = FormControlKind;
        std::vector<CFormControl> controls;
        for (const CFormRow<Record>& row : rows) {
            if (!row.HasControl()) continue;
            const CFormControl& c = row.control;
            if (*row.pszLabel) controls.push_back({0, K::Label, c.nRow, c.nCol - 1, 1, row.pszLabel});
            controls.push_back(c);
            if (*row.pszUnit) controls.push_back({0, K::Unit, c.nRow, c.nCol, 1, row.pszUnit});
        }
        return controls;
    }
    static std::vector<CFormField<Record>> MakeFields(std::span<const CFormRow<Record>> rows,
                                                      std::span<const UINT> checkOrder)
    {
        std::vector<CFormField<Record>> fields;
        for (const CFormRow<Record>& row : rows)
            if (row.field.pfnBind) fields.push_back(row.field);
        const auto rank = [checkOrder](const CFormField<Record>& f) {
            return std::find(checkOrder.begin(), checkOrder.end(), f.desc.nID) - checkOrder.begin();
        };
        std::stable_sort(fields.begin(), fields.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        return fields;
    }

    std::vector<CFormControl> m_controls;
};
