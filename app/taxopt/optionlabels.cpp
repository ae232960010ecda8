/*
 * Builds the row labels from names stored in the document's data records. When a name is empty or
 * its record is missing, it falls back to a resource text followed by the row number in full-width
 * digits. CostItemLabel and RentalCategoryLabel are exceptions: the first falls back to a per-item
 * text without a number, and the second gives an empty string when the category data is missing.
 */
#include "app/taxopt/optionlabels.h"

#include "app/shell/tavrinprojectdoc.h"
#include "data/datacost.h"
#include "data/dataconstruction.h"
#include "data/dataexpense.h"
#include "data/dataotherincome.h"
#include "data/datarentalbasic.h"
#include "platform/resource.h"
#include "result/pages/resultformat.h"
#include "sheet/rentalcategory.h"

namespace {

constexpr UINT IDS_COST_ITEM = 2010;
constexpr UINT IDS_OTHER_COST = 3040;
constexpr UINT IDS_OTHER_EXPENSE = 5000;
constexpr UINT IDS_OTHER_INCOME = 5060;
constexpr UINT IDS_OTHER_AMORTIZE = 6000;
constexpr UINT IDS_COLON = 167;

CString Trimmed(UINT nID)
{
    // Trailing spaces are trimmed so that the number follows the text directly.
    CString str = LoadText(nID);
    str.TrimRight();
    return str;
}

// The name, or the default text followed by the number in full-width digits.
CString NameOr(const CString& strName, UINT nDefaultID, int k)
{
    // For k = 3 with an empty name, this gives the trimmed default text followed by a full-width
    // 3.
    return strName.IsEmpty() ? Trimmed(nDefaultID) + NumberToFullWidth(k) : strName;
}

} // namespace

CString OtherExpenseLabel(const CTavrinProjectDoc& doc, int k)
{
    const CDataCostClass* cost = doc.GetDataCost();
    // k = 1 reads cost item 4.
    return NameOr(cost ? cost->m_aCostItem[3 + k].m_strOtherName : CString(), IDS_OTHER_EXPENSE, k);
}

CString CostItemLabel(const CTavrinProjectDoc& doc, int n)
{
    const CDataCostClass* cost = doc.GetDataCost();
    const CString strName = cost ? cost->m_aCostItem[n].m_strOtherName : CString();
    // Each item has its own default text at IDS_COST_ITEM + n, with no number added.
    return strName.IsEmpty() ? LoadText(IDS_COST_ITEM + n) : strName;
}

CString OtherAmortizeLabel(const CTavrinProjectDoc& doc, int k)
{
    const CDataExpenseClass* expense = doc.GetDataExpense();
    // k = 1 reads depreciation entry 2.
    return NameOr(expense ? expense->m_aDepreciation[1 + k].m_strName : CString(), IDS_OTHER_AMORTIZE, k);
}

CString OtherCostLabel(const CDataExpenseOtherClass& record, int k)
{
    // k = 1 reads expense entry 6.
    return NameOr(record.m_aExpenseMoney[5 + k].m_strName, IDS_OTHER_COST, k);
}

CString RentalCategoryLabel(const CTavrinProjectDoc& doc, int i)
{
    const CDataRentalBasicClass* basic = doc.GetDataRentalBasic(i);
    // An empty result tells the callers to keep their current label.
    return basic ? RentalCategoryName(basic->m_strName, i) : CString();
}

CString OtherIncomeLabel(const CTavrinProjectDoc& doc, int k)
{
    const CDataProRestOtherClass* other = doc.GetDataProRestOther();
    // k counts from 1, so k = 1 reads other income 0.
    return NameOr(other ? other->m_aOtherIncome[k - 1].m_strName : CString(), IDS_OTHER_INCOME, k);
}

CString LabelColon()
{
    // Callers append this text to every reloaded name.
    return LoadText(IDS_COLON);
}
