// The label the option windows give a rental category.
#pragma once

#include "platform/cstring.h"

// Category nCategory (0..7) is called by its name; a name that is empty or
// only blanks (half- or full-width) gives the category's default name.
// Sheets, reports and the data windows show the name as it is.
CString RentalCategoryName(const CString& strName, int nCategory);
