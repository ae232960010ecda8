// The basic-conditions window's fields.
#include "../fieldtable.h"
#include "data/databasic.h"

namespace {

using D = CTavrinProjectDoc;
using B = tagDATABASIC;
// This is the range message a row expects when its value is below the lowest or above the highest.
constexpr const char* kRatioRange = "0 から 100 までの数値を入力してください。";

// Each row ties a control to a member of the basic-data record through DocMember. It gives the
// text typed and the number stored. Where set, it also gives the text shown, the byte limit, the
// input kind, and the accepted and refused bounds. The business ratio row types full-width digits
// with full-width padding and expects 87.5 stored and "87.5" shown. It expects 0 and 100 to pass,
// and -0.1 and 100.1 to be refused with kRatioRange.
const FieldRow kBasic[] = {
    {.nID = 10000, .member = DocMember<&D::GetDataBasic, &B::strProjectName>, .pszMember = "strProjectName",
     .pszValue = "駅南口ビル計画", .nMaxBytes = 100},
    {.nID = 1019, .member = DocMember<&D::GetDataBasic, &B::astrSubTitle, 0>, .pszMember = "astrSubTitle[0]",
     .pszValue = "第一案", .nMaxBytes = 100},
    {.nID = 1020, .member = DocMember<&D::GetDataBasic, &B::astrSubTitle, 1>, .pszMember = "astrSubTitle[1]",
     .pszValue = "第二行", .nMaxBytes = 100},
    {.nID = 1021, .member = DocMember<&D::GetDataBasic, &B::astrSubTitle, 2>, .pszMember = "astrSubTitle[2]",
     .pszValue = "第三行", .nMaxBytes = 100},
    {.nID = 1022, .member = DocMember<&D::GetDataBasic, &B::astrSubTitle, 3>, .pszMember = "astrSubTitle[3]",
     .pszValue = "第四行", .nMaxBytes = 100},
    {.nID = 10001, .input = Input::Combo, .member = DocMember<&D::GetDataBasic, &B::nTaxMethod>,
     .pszMember = "nTaxMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10003, .input = Input::Combo, .member = DocMember<&D::GetDataBasic, &B::nConsumptionTaxMethod>,
     .pszMember = "nConsumptionTaxMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10002, .member = DocMember<&D::GetDataBasic, &B::dBusinessRatio>, .pszMember = "dBusinessRatio",
     .pszValue = "　８７．５　", .dStored = 87.5, .pszShown = "87.5", .pszLowest = "0", .pszHighest = "100", .pszBelow = "-0.1",
     .pszAbove = "100.1", .pszRangeMessage = kRatioRange},
    {.nID = 10005, .input = Input::Radio, .member = DocMember<&D::GetDataBasic, &B::nInputMethod>,
     .pszMember = "nInputMethod", .pszValue = "1", .dStored = 1},
    {.nID = 10015, .input = Input::Combo, .member = DocMember<&D::GetDataBasic, &B::nLossCarryMethod>,
     .pszMember = "nLossCarryMethod", .pszValue = "1", .dStored = 1},
    {.nID = 1472, .input = Input::Check, .member = DocMember<&D::GetDataBasic, &B::bLossCarryBack>,
     .pszMember = "bLossCarryBack", .pszValue = "1", .dStored = 1},
    {.nID = 1023, .member = DocMember<&D::GetDataBasic, &B::astrSubTitle, 4>, .pszMember = "astrSubTitle[4]",
     .pszValue = "収支計画書", .nMaxBytes = 100},
};

// Holds one table, named Basic, for window 20000 with the rows of kBasic.
const WindowTable kTables[] = {{"Basic", 20000, kBasic}};

} // namespace

// Each table becomes one instance of FieldTableTest, named after its pszName.
INSTANTIATE_TEST_SUITE_P(BasicWindow, FieldTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.pszName); });
