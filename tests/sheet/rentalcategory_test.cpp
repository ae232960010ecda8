/*
 * Checks that RentalCategoryName shows a given name as written, even with a leading full-width
 * space, while a blank name falls back to the default of its place, 0 to 7.
 */
#include "sheet/rentalcategory.h"

#include <gtest/gtest.h>

TEST(RentalCategoryName, OwnNameOrTheDefaultOfItsPlace)
{
    const struct {
        const char* pszName;
        int nCategory;
        const char* pszShown;
    } cases[] = {
        {"住宅", 0, "住宅"},
        {"", 0, "店舗"},
        {"", 1, "マンション"},
        {"  ", 3, "駐車場"},
        {"　", 4, "その他の種別１"},
        {" 　 ", 7, "その他の種別４"},
        {"　倉庫", 2, "　倉庫"},
        {"", 8, ""},
        {"", -1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RentalCategoryName(c.pszName, c.nCategory), c.pszShown) << c.pszName << c.nCategory;
}
