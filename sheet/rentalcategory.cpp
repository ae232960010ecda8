/*
 * Labels a rental category: a name with anything besides half- or full-width spaces is kept as
 * given, and a blank name takes the default name at the category's index.
 */
#include "sheet/rentalcategory.h"

#include <iterator>

#include "platform/codepage.h"

namespace {

const char* const kDefaultNames[] = {"店舗", "マンション", "事務所", "駐車場",
                                     "その他の種別１", "その他の種別２", "その他の種別３", "その他の種別４"};

bool IsBlank(const CString& str)
{
    const char* const pszIdeographicSpace = "　";
    for (int i = 0; i < str.GetLength();) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        // A CP932 lead byte begins a two-byte character, so the pair is compared whole; a lead
        // byte ending the string makes the name non-blank.
        if (IsCP932LeadByte(c)) {
            if (str.Mid(i, 2) != pszIdeographicSpace) return false;
            i += 2;
        } else {
            if (c != ' ') return false;
            ++i;
        }
    }
    return true;
}

} // namespace

CString RentalCategoryName(const CString& strName, int nCategory)
{
    // An index outside the eight defaults returns the name unchanged, even when blank.
    if (!IsBlank(strName) || nCategory < 0 || nCategory >= int(std::size(kDefaultNames))) return strName;
    return kDefaultNames[nCategory];
}
