// How the windows label the texts of a project: the list of the texts the
// reader cut names each text so. A text of an array is named by its index.
#pragma once

#include "platform/cstring.h"

namespace TextLabel {

CString ProjectName();
CString LogoFile();
// 0 to 3 the subtitle lines, 4 the heading of the report cover.
CString SubTitle(int i);
// 0 the tax-rate file the project uses; the others no window shows.
CString FileName(int i);
// The six rows of the depreciation page, the main building first.
CString Depreciation(int i);
// The lender of loan i; 8 the automatic loan.
CString Loan(int i);
CString RentalType(int i);
// The eight named lines of the other costs, after the six fixed ones.
CString ExpenseOtherName(int i);
CString ExpenseOtherComment(int i);
CString CostItem(int i);
CString RentalCategory(int i);
CString OtherIncome(int i);
CString RestOther(int i);
// 0 and 1 the comments of two fixed lines of the other costs; the others no
// window shows.
CString RestOtherComment(int i);

} // namespace TextLabel
