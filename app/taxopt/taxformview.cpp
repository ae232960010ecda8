/*
 * Implements two shared helpers of the tax-rate windows: a check of a fraction held in two edits,
 * and a reader of the number an edit shows.
 */
#include "app/taxopt/taxformview.h"

#include "app/common/numbertext.h"
#include "platform/msgbox.h"

BOOL ConfirmTaxFraction(CFormWidget* pForm, UINT nNumeratorID, UINT nDenominatorID, UINT nMessageID)
{
    const double dNumerator = CommaStrToDouble(pForm->GetDlgItemText(nNumeratorID));
    const double dDenominator = CommaStrToDouble(pForm->GetDlgItemText(nDenominatorID));
    // The range comes from the denominator, so an out-of-range numerator gets the DDV range prompt
    // on the numerator edit, through a save-direction CDataExchange.
    if (const CTaxRange range = NumeratorRange(dDenominator); !range.Holds(dNumerator)) {
        CDataExchange dx(pForm, TRUE);
        dx.PrepareEditCtrl(nNumeratorID);
        DDV_DoubleRange(&dx, dNumerator, range.dMin, range.dMax);
        return FALSE;
    }
    if (dNumerator != 0 && dDenominator != 0) return TRUE;
    if (AfxMessageBox(nMessageID, MB_YESNO | MB_ICONSTOP) == IDYES) return TRUE;
    // A nonzero numerator means the denominator is the zero part. For example, 3 over 0 puts the
    // focus on the denominator.
    pForm->GotoDlgCtrl(dNumerator != 0 ? nDenominatorID : nNumeratorID);
    return FALSE;
}

double ShownNumber(const CFormWidget* pForm, UINT nID)
{
    CString str = pForm->GetDlgItemText(nID);
    DeleteComma(str);
    double dValue = 0;
    // A parse failure gives 0, never a partly parsed value.
    return ParseNumber(str, dValue) ? dValue : 0;
}
