// The reverse calculation of the project document: a goal seek over the
// whole calculation that changes one input by a fixed step per run.
#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "app/shell/mainframe.h"
#include "app/shell/reversecalcdlg.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/msgbox.h"
#include "result/calc/yearbalance.h"

namespace {

// The dialog's values, kept for the next reverse calculation of any project.
struct CReverseCalcValues {
    // Defaults used until a reverse calculation dialog is first accepted.
    int nTargetYear = 10;
    int nTargetItem = 0;
    double dTargetValue = 100.0;
    int nVariableItem = 0;
    double dStep = 10.0;
};

// A function-local static, shared by every document for the life of the process.
CReverseCalcValues& Remembered()
{
    static CReverseCalcValues values;
    return values;
}

// The first run calculates the input unchanged, and each later run steps it once, so there are ten
// steps at most.
constexpr int kMaxRuns = 11;
const char kCaption[] = "逆算結果";
const char kReached[] = "目標値に達しました";
const char kNotReached[] = "目標値に達しませんでした";

// The measures of a year record, by target item.
constexpr double CYearBalanceClass::*kMeasures[] = {
    &CYearBalanceClass::m_dCashOnHand,
    &CYearBalanceClass::m_dSurplus,
    &CYearBalanceClass::m_dProfitBeforeDepreciation,
    &CYearBalanceClass::m_dProfitAfterDepreciation,
    &CYearBalanceClass::m_dRetainedEarnings,
    &CYearBalanceClass::m_dIncomeTotal,
    &CYearBalanceClass::m_dYield,
};

// Variable items of the reverse calculation.
enum { kConstructionCost, kOwnFund, kRent, kFirstExpense };

// Keeps the amount at zero or above. Example: 30 with a delta of -50 becomes 0.
void AddClamped(double& dAmount, double dDelta)
{
    dAmount = std::max(0.0, dAmount + dDelta);
}

// The input that the reverse calculation varies; the amounts of one step are
// taken from the input as it is before the first run.
class CVariedInput {
public:
    // The step amounts are worked out once, from the input as it is before the first run. The data
    // must outlive this object, because only a reference to it is held.
    CVariedInput(const CDataClassObject& data, int nItem, double dStep) : m_data(data), m_nItem(nItem), m_dStep(dStep)
    {
        // The step is spread over the depreciation items in proportion to their amounts. Example:
        // items of 300 and 100 with a step of 40 get 30 and 10. A zero total gives zero steps.
        if (nItem == kConstructionCost && PerDepreciationItem()) {
            double dTotal = 0.0;
            for (const auto& item : m_data.m_pDataExpense->m_aDepreciation) dTotal += item.dAmount;
            for (const auto& item : m_data.m_pDataExpense->m_aDepreciation)
                m_adDelta.push_back(dTotal != 0.0 ? dStep * item.dAmount / dTotal : 0.0);
        } else if (nItem == kRent) {
            for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i) {
                const CDataRentalTermClass* term = m_data.m_pDataRentalType->GetTerm(i);
                // The rent step is a percentage of each term's rent. Example: a rent of 200 with a
                // step of 5 adds 10 per run. A missing term gets 0.
                m_adDelta.push_back(term ? dStep * term->m_dRent * 0.01 : 0.0);
            }
        }
    }

    void Step() const
    {
        switch (m_nItem) {
        case kConstructionCost:
            if (PerDepreciationItem()) {
                // Relies on the depreciation items still matching the ones counted in the
                // constructor.
                for (size_t k = 0; k < m_adDelta.size(); ++k)
                    AddClamped(m_data.m_pDataExpense->m_aDepreciation[k].dAmount, m_adDelta[k]);
            } else {
                AddClamped(m_data.m_pDataExpense->m_objConstructionCost.dAmount, m_dStep);
            }
            break;
        case kOwnFund: AddClamped(m_data.m_pDataSupply->m_objFund.dOwnFund, m_dStep); break;
        case kRent:
            for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i)
                if (CDataRentalTermClass* term = m_data.m_pDataRentalType->GetTerm(i)) AddClamped(term->m_dRent, m_adDelta[i]);
            break;
        // Variable items 3 and above are expenses: item 3 changes cost item 4, which matches the
        // dialog's expense names starting at kFirstOtherExpense.
        default: AddClamped(m_data.m_pDataCost->m_aCostItem[m_nItem + 1].adAmount[0], m_dStep); break;
        }
    }

    // The input sheet whose data the step changes.
    int Sheet() const
    {
        switch (m_nItem) {
        case kConstructionCost: return CTavrinProjectDoc::kConstructionSheet;
        case kOwnFund: return CTavrinProjectDoc::kFundingSheet;
        case kRent: return CTavrinProjectDoc::kRentalTypeSheet;
        default: return CTavrinProjectDoc::kCostSheet;
        }
    }

private:
    // Input method 0 keeps the construction cost per depreciation item; any other method uses one
    // total amount.
    BOOL PerDepreciationItem() const { return m_data.m_pDataExpense->m_objConstructionCost.nInputMethod == 0; }

    const CDataClassObject& m_data;
    int m_nItem;
    double m_dStep;
    std::vector<double> m_adDelta;
};

} // namespace

// Runs the calculation up to kMaxRuns times, stepping the chosen input before each run after the
// first. It stops at the first run whose target-year measure reaches the target value.
void CTavrinProjectDoc::OnReverseCalc()
{
    // A window that refuses its values stops the calculation in front, with its message.
    if (IsCalculating() || !SaveOpenForms() || !CheckContractPeriods() || !CheckTaxRates()) return;
    CReverseCalcValues& v = Remembered();
    const CTavrinApp* pApp = GetTavrinApp();
    CReverseCalcDlg dlg(pApp ? pApp->m_pMainWnd : nullptr);
    dlg.SetDataClass(&m_objDataClass);
    dlg.m_nLastYear = m_nCalcYear;
    dlg.m_nTargetYear = v.nTargetYear;
    dlg.m_nTargetItem = v.nTargetItem;
    dlg.m_dTargetValue = v.dTargetValue;
    dlg.m_nVariableItem = v.nVariableItem;
    dlg.m_dStep = v.dStep;
    if (dlg.exec() != QDialog::Accepted) return;
    // The values are remembered only when the dialog is accepted.
    v = {dlg.m_nTargetYear, dlg.m_nTargetItem, dlg.m_dTargetValue, dlg.m_nVariableItem, dlg.m_dStep};

    const CVariedInput input(m_objDataClass, v.nVariableItem, v.dStep);
    for (int nRun = 0; nRun < kMaxRuns; ++nRun) {
        if (nRun > 0) {
            input.Step();
            // Marks the sheet as changed and reloads its window before the next calculation.
            MarkSheetChanged(input.Sheet());
        }
        BOOL bCancelled = FALSE;
        m_nCalcResult = RunCalculation(bCancelled);
        // A cancelled run stops without a message, and the input keeps the steps applied so far.
        if (bCancelled) return;
        if (!m_nCalcResult) {
            // A failed calculation shows the calculation's own message and stops.
            AfxMessageBox(UINT(m_objCalc.m_nMessageID), MB_OK);
            return;
        }
        // Reaching means at least the target value, checked after each run, including the
        // unchanged first run.
        if (YearMeasure(v.nTargetYear, v.nTargetItem) >= v.dTargetValue) {
            MessageBoxWithCaption(kReached, kCaption, MB_OK);
            ShowResults();
            return;
        }
    }
    MessageBoxWithCaption(kNotReached, kCaption, MB_OK);
    ShowResults();
}

// A year index outside the year array, a missing year record or an unknown item gives minus
// infinity, which never reaches any target. The year is used directly as the array index.
double CTavrinProjectDoc::YearMeasure(int nYear, int nItem) const
{
    const CDeleteObArray* years = m_objCalc.m_pYearArray;
    const auto* year = years && nYear >= 0 && nYear < years->GetSize()
                           ? dynamic_cast<const CYearBalanceClass*>(years->GetAt(nYear))
                           : nullptr;
    if (!year || nItem < 0 || nItem >= int(std::size(kMeasures))) return -std::numeric_limits<double>::infinity();
    return year->*kMeasures[nItem];
}

void CTavrinProjectDoc::MarkSheetChanged(int nSheet)
{
    // The sheet is marked as modified, so the stepped data counts as changed data.
    m_abDataModified[nSheet] = TRUE;
    ReloadDataWindow(nSheet);
}
