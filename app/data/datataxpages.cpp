/*
 * Builds the pages of the tax data window from constant tables: each tab has its control layout,
 * field bindings into the tax record, hint labels and, for the consumption tab, links between
 * stage years. CreateDataTaxPage picks a page class and table for a tab index. CDataTaxPage loads
 * the bound fields from the view's working copy, fills its hint labels from the document and that
 * copy, and on a passing check stores the fields back. CDataTaxSchedulePage adds the rate schedule
 * of CDataRatePage and, for some tabs, one amount edit whose meaning follows a method combo,
 * keeping a separate value per method in m_adAmount. CDataTaxAppraisedPage adds the
 * back-calculation button on top of that.
 */
#include "app/data/datataxpages.h"

#include <algorithm>
#include <climits>

#include "app/common/numbertext.h"
#include "app/data/datataxview.h"
#include "app/data/landvaluebackcalcdlg.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/msgbox.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using R = CDataTaxClass;
using C = CDataTaxConsumptionClass;

// Message shown by CDataTaxSchedulePage::CheckPage when a share method's amount falls outside 0 to
// 100.
constexpr UINT IDS_PERCENT_RANGE = 10013;
// Only the land value layout has this button, so on the building page the check in
// CDataTaxAppraisedPage::OnControlNotify never matches.
constexpr UINT IDC_BACK_CALC = 1020;
constexpr int kAmountWidth = 14;
constexpr int kPercentWidth = 8;
constexpr int kYearWidth = 5;

// A box ticked when the rule applies stores 0, unticked 1.
constexpr int kApplied[] = {1, 0};

// Every hint value, fraction part and amount shown by ShowMethod is formatted through this, so
// they all share one number format.
CString Number(double dValue)
{
    return FormatNumber(-1, dValue, TRUE);
}

// The whole number an edit shows, separators and full-width digits allowed; 0 when none.
long ShownWhole(const CFormWidget& form, UINT nID)
{
    CString str = form.GetDlgItemText(nID);
    DeleteComma(str);
    // Starting at 0 gives the "none" result for an empty edit, which CheckStageOrder reads as a
    // stage 2 that is not in use.
    long lValue = 0;
    ParseWholeNumber(str, lValue);
    return lValue;
}

// Stage 2 starts the year after stage 1's last, kept within int as the record keeps it.
long NextStartYear(const CFormWidget& form, const CNextStart& next)
{
    // For example, a stage 1 shown as ending in year 5 gives 6; an empty end edit gives 1.
    return std::min<long>(ShownWhole(form, next.nEndID) + 1, INT_MAX);
}

// Two values joined by a slash, each formatted as Number does, for the reduction-rate hints.
CString Fraction(double dNumerator, double dDenominator)
{
    return Number(dNumerator) + "/" + Number(dDenominator);
}

// Read from the document's outline, not from this window's working copy; the stored ratio is a
// fraction, so 0.75 is shown as 75.
CString OutlineHouseRatio(const CTavrinProjectDoc& doc, const R&)
{
    return Number(doc.GetDataOutline()->HouseUseRatio() * 100);
}

// Read from the working copy, so it shows the ratio the housing tab last stored there, already in
// percent.
CString SpecialHouseRatio(const CTavrinProjectDoc&, const R& tax)
{
    return Number(tax.m_objSpecialHouse.dHouseRatio);
}

// The per-unit reduction comes from the document's acquisition tax table, not from anything edited
// on these pages.
CString NewHouseReduction(const CTavrinProjectDoc& doc, const R&)
{
    return Number(doc.GetTaxRealtyGet()->m_dNewHouseReduction);
}

// --- Tab 2: housing special rules

const CFormControl kSpecialHouseControls[] = {
    {0, K::Label, 0, 0, 1, "◆建築形態："},
    {10032, K::Combo, 0, 1, 1, "中高層耐火住宅でない\n中高層耐火住宅\n5階建て以上の中高層耐火住宅", 34},
    {0, K::Label, 1, 0, 1, "◆特例を受ける住宅割合："},
    {10030, K::Number, 1, 1, 1, "", kPercentWidth},
    {0, K::Unit, 1, 1, 1, "％"},
    {1413, K::Unit, 2, 1, 1, ""},
    {0, K::Unit, 2, 1, 1, "％　　（「建物概要」画面で入力された値です。）"},
    {0, K::Label, 3, 0, 1, "◆新築特例の住宅戸数："},
    {10031, K::Number, 3, 1, 1, "", 6},
    {0, K::Unit, 3, 1, 1, "戸"},
    {20004, K::Unit, 3, 1, 1, ""},
};
// The building type is bound here but kept in the municipal part of the record; the municipal tab
// has no binding for it.
const CFormField<R> kSpecialHouseFields[] = {
    {{.nID = 10032, .kind = F::Choice}, Path<&R::m_objMunicipal, &tagDATAMUNICIPAL::nBuildingType>},
    {{.nID = 10030, .kind = F::Number, .dMin = 0, .dMax = 100, .style = NumberStyle::Plain},
     Path<&R::m_objSpecialHouse, &tagDATASPECIALHOUSE::dHouseRatio>},
    {{.nID = 10031, .kind = F::Integer, .dMin = 0, .dMax = kNoMax}, Path<&R::m_objSpecialHouse, &tagDATASPECIALHOUSE::nHouseUnits>},
};
// The pages use this wrapper for Load, Check, Store and Notify over the bindings above.
const CFormFields<R> kSpecialHouseForm(kSpecialHouseFields);
// Hint 1413 shows the outline's house ratio next to the editable ratio; 20004 shows the reduction
// per unit beside the unit count.
const CRateHint kSpecialHouseHints[] = {
    {1413, "", &OutlineHouseRatio, ""},
    {20004, "（ 控除額 ", &NewHouseReduction, "千円／戸）"},
};

// --- Tab 3: acquisition tax

const CFormControl kRealtyGetControls[] = {
    {0, K::Group, 0, 0, 1, "建物"},
    {1414, K::Check, 0, 0, 2, "新築住宅の特例"},
    {1417, K::Unit, 0, 2, 1, ""},
    {1418, K::Unit, 0, 3, 1, ""},
    {1415, K::Check, 1, 0, 2, "住宅部分の特例"},
    {1419, K::Unit, 1, 2, 1, ""},
    {1420, K::Unit, 1, 3, 1, ""},
    {1288, K::Check, 2, 0, 4, "評価額から計算ではなく、直接税額を入力"},
    {0, K::Label, 3, 0, 1, "税額："},
    {1020, K::Number, 3, 1, 1, "", kAmountWidth},
    {0, K::Unit, 3, 1, 1, "千円"},
    {0, K::GroupEnd},
    {0, K::Group, 1, 0, 1, "土地"},
    {1416, K::Check, 0, 0, 2, "住宅部分の特例"},
    {1421, K::Unit, 0, 2, 1, ""},
    {1422, K::Unit, 0, 3, 1, ""},
    {1287, K::Check, 1, 0, 4, "評価額から計算ではなく、直接税額を入力"},
    {0, K::Label, 2, 0, 1, "税額："},
    {1019, K::Number, 2, 1, 1, "", kAmountWidth},
    {0, K::Unit, 2, 1, 1, "千円"},
    {0, K::GroupEnd},
};
using RG = tagDATAREALTYGET;
// The two direct-input boxes, 1288 and 1287, have no values table, unlike the rule boxes that use
// kApplied.
const CFormField<R> kRealtyGetFields[] = {
    {{.nID = 1414, .kind = F::Check, .values = kApplied}, Path<&R::m_objRealtyGet, &RG::nNewHouseSpecial>},
    {{.nID = 1415, .kind = F::Check, .values = kApplied}, Path<&R::m_objRealtyGet, &RG::nBuildingHouseSpecial>},
    {{.nID = 1288, .kind = F::Check}, Path<&R::m_objRealtyGet, &RG::nBuildingDirect>},
    {{.nID = 1020, .kind = F::Number}, Path<&R::m_objRealtyGet, &RG::dBuildingTax>},
    {{.nID = 1416, .kind = F::Check, .values = kApplied}, Path<&R::m_objRealtyGet, &RG::nLandHouseSpecial>},
    {{.nID = 1287, .kind = F::Check}, Path<&R::m_objRealtyGet, &RG::nLandDirect>},
    {{.nID = 1019, .kind = F::Number}, Path<&R::m_objRealtyGet, &RG::dLandTax>},
};
const CFormFields<R> kRealtyGetForm(kRealtyGetFields);
// The unit and ratio hints read the housing tab's values from the working copy, so they follow
// what that tab stored before this page was built.
const CRateHint kRealtyGetHints[] = {
    {1417, "（控除額:", &NewHouseReduction, "千円／戸）"},
    {1418, "→現在は", [](const CTavrinProjectDoc&, const R& tax) { return Number(tax.m_objSpecialHouse.nHouseUnits); },
     "戸"},
    {1419, "（特例税率:",
     [](const CTavrinProjectDoc& doc, const R&) { return Number(doc.GetTaxRealtyGet()->m_dBuildingHouseRate); }, "％）"},
    {1420, "→現在は住宅割合", &SpecialHouseRatio, "％"},
    {1421, "（特例税率:",
     [](const CTavrinProjectDoc& doc, const R&) { return Number(doc.GetTaxRealtyGet()->m_dLandHouseRate); }, "％）"},
    {1422, "→現在は住宅割合", &OutlineHouseRatio, "％"},
};

// --- Tab 4: fixed-asset and city-planning tax

const char kTaxBaseChoices[] = "固定資産税評価額を使用する\n負担調整措置を適用する";
// IDs such as 10032 and 10033 are reused from other tabs; each page creates its own controls, so
// they do not clash.
const CFormControl kMunicipalControls[] = {
    {0, K::Group, 0, 0, 1, "固定資産税"},
    {0, K::Label, 0, 0, 1, "土地："},
    {1424, K::Check, 0, 1, 1, "住宅特例"},
    {1427, K::Unit, 1, 1, 1, ""},
    {1428, K::Unit, 1, 1, 1, ""},
    {0, K::Label, 2, 0, 1, "建物："},
    {1425, K::Check, 2, 1, 1, "住宅特例"},
    {1429, K::Unit, 3, 1, 1, ""},
    {1430, K::Unit, 3, 1, 1, ""},
    {0, K::Label, 4, 0, 1, "課税標準額："},
    {1215, K::Combo, 4, 1, 1, kTaxBaseChoices, 28},
    {0, K::Label, 5, 0, 1, "当初課税標準額割合："},
    {10032, K::Number, 5, 1, 1, "", kPercentWidth},
    {0, K::Unit, 5, 1, 1, "％"},
    {0, K::GroupEnd},
    {0, K::Group, 0, 1, 1, "都市計画税"},
    {0, K::Label, 0, 0, 1, "土地："},
    {1426, K::Check, 0, 1, 1, "住宅特例"},
    {1431, K::Unit, 1, 1, 1, ""},
    {1432, K::Unit, 1, 1, 1, ""},
    {0, K::Label, 2, 0, 1, "課税標準額："},
    {1216, K::Combo, 2, 1, 1, kTaxBaseChoices, 28},
    {0, K::Label, 3, 0, 1, "当初課税標準額割合："},
    {10033, K::Number, 3, 1, 1, "", kPercentWidth},
    {0, K::Unit, 3, 1, 1, "％"},
    {0, K::GroupEnd},
};
using MU = tagDATAMUNICIPAL;
using CP = tagDATACITYPLAN;
using AP = tagDATAAPPRAISED;
// Both initial base ratios are kept in the first appraised entry, the same entry whose method,
// amount and schedule the land value tab edits.
const CFormField<R> kMunicipalFields[] = {
    {{.nID = 1424, .kind = F::Check, .values = kApplied}, Path<&R::m_objMunicipal, &MU::nLandHouseSpecial>},
    {{.nID = 1425, .kind = F::Check, .values = kApplied}, Path<&R::m_objMunicipal, &MU::nBuildingHouseSpecial>},
    {{.nID = 1215, .kind = F::Choice}, Path<&R::m_objMunicipal, &MU::nLandTaxBase>},
    {{.nID = 10032, .kind = F::Number, .dMin = 0, .dMax = 100}, Path<&R::m_aAppraised, 0, &AP::dAssetBaseRatio>},
    {{.nID = 1426, .kind = F::Check, .values = kApplied}, Path<&R::m_objCityPlan, &CP::nLandHouseSpecial>},
    {{.nID = 1216, .kind = F::Choice}, Path<&R::m_objCityPlan, &CP::nLandTaxBase>},
    {{.nID = 10033, .kind = F::Number, .dMin = 0, .dMax = 100}, Path<&R::m_aAppraised, 0, &AP::dCityBaseRatio>},
};
// Check, Store and Load on this tab touch only the seven fields listed above.
const CFormFields<R> kMunicipalForm(kMunicipalFields);
// Each reduction rate is shown as a fraction taken from the document's municipal or city-planning
// tax table.
const CRateHint kMunicipalHints[] = {
    {1427, "（減税率 ",
     [](const CTavrinProjectDoc& doc, const R&) {
         const CTaxMunicipalClass& m = *doc.GetTaxMunicipal();
         return Fraction(m.m_dHouseLandNumerator, m.m_dHouseLandDenominator);
     },
     "）"},
    {1428, "→現在は住宅割合", &OutlineHouseRatio, "％"},
    {1429, "（減税率 ",
     [](const CTavrinProjectDoc& doc, const R&) {
         const CTaxMunicipalClass& m = *doc.GetTaxMunicipal();
         return Fraction(m.m_dNewHouseNumerator, m.m_dNewHouseDenominator);
     },
     "）"},
    {1430, "→現在は住宅割合", &SpecialHouseRatio, "％"},
    {1431, "（減税率 ",
     [](const CTavrinProjectDoc& doc, const R&) {
         const CTaxCityPlanClass& c = *doc.GetTaxCityPlan();
         return Fraction(c.m_dHouseLandNumerator, c.m_dHouseLandDenominator);
     },
     "）"},
    {1432, "→現在は住宅割合", &OutlineHouseRatio, "％"},
};

// --- Tab 7: stepwise consumption-tax rates

const CFormControl kConsumptionControls[] = {
    {0, K::Group, 0, 0, 1, "工事期間"},
    {0, K::Label, 0, 0, 1, "１段階："},
    {10000, K::ReadOnly, 0, 1, 1, "", kYearWidth},
    {0, K::Unit, 0, 1, 1, "年目 ～"},
    {10001, K::Number, 0, 2, 1, "", kYearWidth},
    {0, K::Unit, 0, 2, 1, "年目まで"},
    {10003, K::Number, 0, 3, 1, "", kPercentWidth},
    {0, K::Unit, 0, 3, 1, "％"},
    {0, K::Label, 1, 0, 1, "２段階："},
    {1052, K::ReadOnly, 1, 1, 1, "", kYearWidth},
    {0, K::Unit, 1, 1, 1, "年目 ～"},
    {10006, K::Number, 1, 2, 1, "", kYearWidth},
    {0, K::Unit, 1, 2, 1, "年目まで"},
    {10008, K::Number, 1, 3, 1, "", kPercentWidth},
    {0, K::Unit, 1, 3, 1, "％"},
    {0, K::GroupEnd},
    {0, K::Group, 1, 0, 1, "事業開始後"},
    {0, K::Label, 0, 0, 1, "１段階："},
    {1053, K::ReadOnly, 0, 1, 1, "", kYearWidth},
    {0, K::Unit, 0, 1, 1, "年目 ～"},
    {10011, K::Number, 0, 2, 1, "", kYearWidth},
    {0, K::Unit, 0, 2, 1, "年目まで"},
    {10013, K::Number, 0, 3, 1, "", kPercentWidth},
    {0, K::Unit, 0, 3, 1, "％"},
    {0, K::Label, 1, 0, 1, "２段階："},
    {1054, K::ReadOnly, 1, 1, 1, "", kYearWidth},
    {0, K::Unit, 1, 1, 1, "年目 ～"},
    {10016, K::Number, 1, 2, 1, "", kYearWidth},
    {0, K::Unit, 1, 2, 1, "年目まで"},
    {10018, K::Number, 1, 3, 1, "", kPercentWidth},
    {0, K::Unit, 1, 3, 1, "％"},
    {0, K::GroupEnd},
    {1417, K::Unit, 2, 0, 1, ""},
};
// Rows: stage 1 and stage 2 of each period. The first year of stage 1 is
// always the first: the project file keeps none, nor does the engine read it.
const UINT kConstructFromIDs[] = {10000, 1052};
const UINT kConstructToIDs[] = {10001, 10006};
const UINT kConstructRateIDs[] = {10003, 10008};
const UINT kBusinessFromIDs[] = {1053, 1054};
const UINT kBusinessToIDs[] = {10011, 10016};
const UINT kBusinessRateIDs[] = {10013, 10018};
// Each entry binds a two-element array: kRow in the path stands for the row, and the ID list gives
// the control of each row, so stage 1 uses the first ID and stage 2 the second.
const CFormField<R> kConsumptionFields[] = {
    {{.nID = 10000, .kind = F::Integer, .style = NumberStyle::Count},
     Path<&R::m_objConsumption, &C::m_anConstructFromYear, kRow>, 2, 1, kConstructFromIDs},
    {{.nID = 10001, .kind = F::Integer, .dMin = 0, .dMax = kNoMax},
     Path<&R::m_objConsumption, &C::m_anConstructToYear, kRow>, 2, 1, kConstructToIDs},
    {{.nID = 10003, .kind = F::Number, .dMin = 0, .dMax = 100},
     Path<&R::m_objConsumption, &C::m_adConstructRate, kRow>, 2, 1, kConstructRateIDs},
    {{.nID = 1053, .kind = F::Integer, .style = NumberStyle::Count},
     Path<&R::m_objConsumption, &C::m_anBusinessFromYear, kRow>, 2, 1, kBusinessFromIDs},
    {{.nID = 10011, .kind = F::Integer, .dMin = 0, .dMax = kNoMax},
     Path<&R::m_objConsumption, &C::m_anBusinessToYear, kRow>, 2, 1, kBusinessToIDs},
    {{.nID = 10013, .kind = F::Number, .dMin = 0, .dMax = 100},
     Path<&R::m_objConsumption, &C::m_adBusinessRate, kRow>, 2, 1, kBusinessRateIDs},
};
const CFormFields<R> kConsumptionForm(kConsumptionFields);
// Names the default rate, from the document's consumption tax table, that applies to the years no
// stage covers.
const CRateHint kConsumptionHints[] = {
    {1417, "指定しない部分は税率 ",
     [](const CTavrinProjectDoc& doc, const R&) { return Number(doc.GetTaxConsumption()->m_dRate); }, "％で計算します。"},
};
// Each link is stage 1's end edit, stage 2's read-only start and stage 2's end edit, one for the
// construction period and one for the business period.
const CNextStart kConsumptionNextStarts[] = {{10001, 1052, 10006}, {10011, 1054, 10016}};

// Only the consumption kind has stage links; with an empty list CheckStageOrder passes and the
// kill-focus loop does nothing.
const CTaxPageKind kSpecialHousePage{kSpecialHouseControls, kSpecialHouseForm, kSpecialHouseHints, {}};
const CTaxPageKind kRealtyGetPage{kRealtyGetControls, kRealtyGetForm, kRealtyGetHints, {}};
const CTaxPageKind kMunicipalPage{kMunicipalControls, kMunicipalForm, kMunicipalHints, {}};
const CTaxPageKind kConsumptionPage{kConsumptionControls, kConsumptionForm, kConsumptionHints,
                                    kConsumptionNextStarts};

// --- Tabs 0 and 1: assessed values of the land and of the building

const UINT kAppraisedLabels[] = {3032, 3033, 3034};
const UINT kAppraisedUnits[] = {3035, 3036, 3037};
// Method combo 10030, amount edit 10031, its label 20052 and unit 20053, with one label and unit
// text per method; method 2, the construction-cost share, is the share method, and only the
// building combo offers it.
const CTaxAmountInput kAppraisedAmount{10030, 10031, 20052, 20053, kAppraisedLabels, kAppraisedUnits, 2};

const CFormControl kLandValueControls[] = {
    {0, K::Label, 0, 0, 1, "入力方法："},
    {10030, K::Combo, 0, 1, 1, "総額入力する\n坪当たり入力する", 24},
    {20052, K::Label, 1, 0, 1, "総額："},
    {10031, K::Number, 1, 1, 1, "", kAmountWidth},
    {20053, K::Unit, 1, 1, 1, "千円"},
    {IDC_BACK_CALC, K::Button, 2, 1, 1, "税額から評価額を逆算"},
};
const CFormControl kBuildingValueControls[] = {
    {0, K::Label, 0, 0, 1, "入力方法："},
    {10030, K::Combo, 0, 1, 1, "総額入力する\n坪当たり入力する\n工事費割合入力する", 24},
    {20052, K::Label, 1, 0, 1, "総額："},
    {10031, K::Number, 1, 1, 1, "", kAmountWidth},
    {20053, K::Unit, 1, 1, 1, "千円"},
};
template <int nKind>
const CFormField<R> kAppraisedFields[2] = {
    {{.nID = 10030, .kind = F::Choice}, Path<&R::m_aAppraised, nKind, &AP::nInputMethod>},
    {{.nID = 10031, .kind = F::Number}, Path<&R::m_aAppraised, nKind, &AP::dAmount>},
};
// The same two bindings, instantiated for entry 0 (land) and entry 1 (building) of the appraised
// array.
const CFormFields<R> kLandValueForm(kAppraisedFields<0>);
const CFormFields<R> kBuildingValueForm(kAppraisedFields<1>);

// 3 is the row handed to the rate page, the one after the back-calculation button row; the
// schedule is stored in the appraised entry itself.
const CTaxSchedulePageKind kLandValuePage{kLandValueControls, 3, kLandValueForm,
                                          [](R& tax) -> CDataRateClass& { return tax.m_aAppraised[0]; },
                                          &kAppraisedAmount};
const CTaxSchedulePageKind kBuildingValuePage{kBuildingValueControls, 2, kBuildingValueForm,
                                              [](R& tax) -> CDataRateClass& { return tax.m_aAppraised[1]; },
                                              &kAppraisedAmount};

// --- Tab 5: owner's income and business taxes

const CFormControl kBusinessControls[] = {
    {1430, K::Check, 0, 0, 2, "プロジェクト以外の所得に対する課税"},
    {0, K::Unit, 0, 0, 2, "※課税方法が個人の場合のみ"},
    {0, K::Group, 1, 0, 2, "外形標準課税"},
    {1464, K::Check, 0, 0, 2, "外形標準課税の適用"},
    {0, K::Label, 1, 0, 1, "課税対象資本金額："},
    {1459, K::Number, 1, 1, 1, "", kAmountWidth},
    {0, K::Unit, 1, 1, 1, "千円"},
    {1431, K::Check, 2, 0, 2, "徴収猶予の対象"},
    {0, K::Label, 3, 0, 1, "報酬給与額："},
    {1460, K::Number, 3, 1, 1, "", kAmountWidth},
    {0, K::Unit, 3, 1, 1, "千円"},
    {0, K::GroupEnd},
};
using TB = tagDATATAXBUSINESS;
const CFormField<R> kBusinessFields[] = {
    {{.nID = 1430, .kind = F::Check, .values = kApplied}, Path<&R::m_objTaxBusiness, &TB::nOutsideIncome>},
    {{.nID = 1464, .kind = F::Check, .values = kApplied}, Path<&R::m_objTaxBusiness, &TB::nStandardTax>},
    {{.nID = 1459, .kind = F::Number}, Path<&R::m_objTaxBusiness, &TB::dCapital>},
    {{.nID = 1431, .kind = F::Check, .values = kApplied}, Path<&R::m_objTaxBusiness, &TB::nDeferral>},
    {{.nID = 1460, .kind = F::Number}, Path<&R::m_objTaxBusiness, &TB::dSalary>},
};
const CFormFields<R> kBusinessForm(kBusinessFields);
// No amount input is given, so the method handling in CDataTaxSchedulePage is skipped on this tab.
const CTaxSchedulePageKind kBusinessPage{kBusinessControls, 2, kBusinessForm,
                                         [](R& tax) -> CDataRateClass& { return tax.m_objTaxBusiness; }, nullptr};

// --- Tab 6: land valuation

const UINT kTaxLandLabels[] = {3038, 3039};
const UINT kTaxLandUnits[] = {3035, 3037};
// Here method 1, "割合入力する", is the share method, and the two label and unit texts follow the
// combo's two choices.
const CTaxAmountInput kTaxLandAmount{10032, 10033, 1127, 20055, kTaxLandLabels, kTaxLandUnits, 1};
const CFormControl kTaxLandControls[] = {
    {0, K::Label, 0, 0, 1, "相続税評価額 総額："},
    {10034, K::Number, 0, 1, 1, "", kAmountWidth},
    {0, K::Unit, 0, 1, 1, "千円"},
    {0, K::Label, 1, 0, 1, "入力方法："},
    {10032, K::Combo, 1, 1, 1, "金額入力する\n割合入力する", 24},
    {0, K::Unit, 2, 0, 2, "プロジェクトで使用する部分の相続税評価額："},
    {1127, K::Label, 3, 0, 1, "金額："},
    {10033, K::Number, 3, 1, 1, "", kAmountWidth},
    {20055, K::Unit, 3, 1, 1, "千円"},
};
using TL = tagDATATAXLAND;
const CFormField<R> kTaxLandFields[] = {
    {{.nID = 10034, .kind = F::Number}, Path<&R::m_objTaxLand, &TL::dTotalValue>},
    {{.nID = 10032, .kind = F::Choice}, Path<&R::m_objTaxLand, &TL::nInputMethod>},
    {{.nID = 10033, .kind = F::Number}, Path<&R::m_objTaxLand, &TL::dProjectValue>},
};
const CFormFields<R> kTaxLandForm(kTaxLandFields);
const CTaxSchedulePageKind kTaxLandPage{kTaxLandControls, 4, kTaxLandForm,
                                        [](R& tax) -> CDataRateClass& { return tax.m_objTaxLand; }, &kTaxLandAmount};

} // namespace

// Controls must exist before SetPageData fills them; the hints are filled last, from the document
// and working copy as they stand when the page is built.
CDataTaxPage::CDataTaxPage(CDataTaxView* pView, const CTaxPageKind& kind, QWidget* pParent)
    : CFormPage(pParent), m_kind(kind), m_pView(pView)
{
    CreateControls(kind.controls);
    SetPageData();
    ShowRateHints();
}

BOOL CDataTaxPage::CheckPage()
{
    // The field check runs before the stage check, and a failure in either leaves the working copy
    // untouched.
    if (!m_kind.form.Check(this) || !CheckStageOrder()) return FALSE;
    m_kind.form.Store(this, m_pView->WorkingCopy());
    return TRUE;
}

// A stage 2 in use (its last year set) does not end before it starts.
BOOL CDataTaxPage::CheckStageOrder()
{
    for (const CNextStart& next : m_kind.nextStarts) {
        const long lEnd = ShownWhole(*this, next.nNextEndID);
        // For example, stage 1 ends in year 5 and stage 2's end is 4: the next start is 6, and 4
        // is below it, so the page fails. A stage 2 end of 0 or blank is skipped.
        if (lEnd == 0 || lEnd >= NextStartYear(*this, next)) continue;
        AfxMessageBox(IDP_ENDS_BEFORE_START, MB_ICONSTOP);
        GotoDlgCtrl(next.nNextEndID);
        return FALSE;
    }
    return TRUE;
}

void CDataTaxPage::SetPageData()
{
    m_kind.form.Load(this, m_pView->WorkingCopy());
}

void CDataTaxPage::OnControlNotify(UINT nID, UINT nCode)
{
    m_kind.form.Notify(this, nID, nCode);
    // Only a kill-focus on a stage 1 end edit leads to a change here.
    if (nCode != EN_KILLFOCUS) return;
    for (const CNextStart& next : m_kind.nextStarts) {
        if (nID != next.nEndID) continue;
        CString str;
        str.Format("%ld", NextStartYear(*this, next));
        // The read-only start of stage 2 is rewritten from stage 1's end, so a stage 1 ending in 5
        // shows 6.
        SetDlgItemText(next.nStartID, str);
    }
}

void CDataTaxPage::ShowRateHints()
{
    const CTavrinProjectDoc* doc = m_pView->GetDocument();
    // Without a document the hint labels keep the empty text they were created with.
    if (!doc) return;
    for (const CRateHint& hint : m_kind.hints)
        SetDlgItemText(hint.nID, hint.pszBefore + hint.pfnValue(*doc, m_pView->WorkingCopy()) + hint.pszAfter);
}

CDataTaxSchedulePage::CDataTaxSchedulePage(CDataTaxView* pView, const CTaxSchedulePageKind& kind, QWidget* pParent)
    : CDataRatePage(kind.controls, kind.nRateRow, pParent), m_kind(kind), m_pView(pView)
{
    // The base constructor has already created the controls, so the fields and the schedule can be
    // loaded here.
    SetPageData();
}

// The fields, the schedule, then the share of a share method.
BOOL CDataTaxSchedulePage::CheckPage()
{
    if (!m_kind.form.Check(this) || !CDataRatePage::CheckPage()) return FALSE;
    // The share range applies only when the method combo is on the share method; totals and
    // per-tsubo amounts pass unchecked here.
    if (const CTaxAmountInput* amount = m_kind.pAmount; amount && GetCurSel(amount->nMethodID) == amount->nShareMethod) {
        const double dShare = CommaStrToDouble(GetDlgItemText(amount->nAmountID));
        // The negated range test also rejects a NaN value; for example, 120 shows the message,
        // puts the focus on the edit and stores nothing.
        if (!(dShare >= 0 && dShare <= 100)) {
            AfxMessageBox(IDS_PERCENT_RANGE, MB_ICONSTOP);
            GotoDlgCtrl(amount->nAmountID);
            return FALSE;
        }
    }
    // The fields are stored before the steps, and both go into the same working copy that
    // SetPageData reads.
    m_kind.form.Store(this, m_pView->WorkingCopy());
    StoreSteps(m_kind.pfnRate(m_pView->WorkingCopy()));
    return TRUE;
}

void CDataTaxSchedulePage::SetPageData()
{
    m_kind.form.Load(this, m_pView->WorkingCopy());
    LoadSteps(m_kind.pfnRate(m_pView->WorkingCopy()));
    if (const CTaxAmountInput* amount = m_kind.pAmount) {
        const int nMethod = GetCurSel(amount->nMethodID);
        // With no method selected, neither m_adAmount nor the label and unit are touched.
        if (nMethod < 0) return;
        // Only the loaded method's slot is seeded from the edit; the other methods keep whatever
        // m_adAmount held before.
        m_adAmount[nMethod] = CommaStrToDouble(GetDlgItemText(amount->nAmountID));
        ShowMethod(nMethod);
    }
}

void CDataTaxSchedulePage::ShowMethod(int nMethod)
{
    const CTaxAmountInput& amount = *m_kind.pAmount;
    // Guards m_adAmount and the text lists; the land page has three label texts but its combo
    // offers only two methods.
    if (nMethod < 0 || size_t(nMethod) >= amount.labelStrings.size()) return;
    SetDlgItemText(amount.nLabelID, LoadText(amount.labelStrings[size_t(nMethod)]));
    SetDlgItemText(amount.nUnitID, LoadText(amount.unitStrings[size_t(nMethod)]));
    // Switching back to a method shows the value last remembered for it, not the text currently in
    // the edit.
    SetDlgItemText(amount.nAmountID, Number(m_adAmount[nMethod]));
}

void CDataTaxSchedulePage::OnControlNotify(UINT nID, UINT nCode)
{
    m_kind.form.Notify(this, nID, nCode);
    CDataRatePage::OnControlNotify(nID, nCode);
    const CTaxAmountInput* amount = m_kind.pAmount;
    if (!amount) return;
    const int nMethod = GetCurSel(amount->nMethodID);
    // The typed value is saved under the method selected when the edit loses focus.
    if (nID == amount->nAmountID && nCode == EN_KILLFOCUS && nMethod >= 0) {
        m_adAmount[nMethod] = CommaStrToDouble(GetDlgItemText(nID));
    } else if (nID == amount->nMethodID && nCode == CBN_SELCHANGE) {
        // A new selection shows that method's remembered value, label and unit.
        ShowMethod(nMethod);
    }
}

// Page index 0 is the land value page, and any other index is the building value page.
CDataTaxAppraisedPage::CDataTaxAppraisedPage(CDataTaxView* pView, int nPageIndex, QWidget* pParent)
    : CDataTaxSchedulePage(pView, nPageIndex == 0 ? kLandValuePage : kBuildingValuePage, pParent),
      m_nPageIndex(nPageIndex)
{
}

void CDataTaxAppraisedPage::OnControlNotify(UINT nID, UINT nCode)
{
    CDataTaxSchedulePage::OnControlNotify(nID, nCode);
    if (nID == IDC_BACK_CALC && nCode == BN_CLICKED) OnBackCalc();
}

// The result becomes the total, shown without decimals.
void CDataTaxAppraisedPage::OnBackCalc()
{
    CLandValueBackCalcDlg dlg(this);
    dlg.SetDocument(m_pView->GetDocument());
    if (dlg.DoModal() != IDOK) return;
    const CTaxAmountInput& amount = *m_kind.pAmount;
    // The result is always a total, so method 0 is selected first.
    SetCurSel(amount.nMethodID, 0);
    SetDlgItemText(amount.nAmountID, FormatNumber(0, dlg.m_dValue, FALSE));
    // Re-reading the shown text stores the rounded value that the edit displays, not the dialog's
    // raw value.
    m_adAmount[0] = CommaStrToDouble(GetDlgItemText(amount.nAmountID));
    ShowMethod(0);
}

CFormPage* CreateDataTaxPage(CDataTaxView* pView, int nPage, QWidget* pParent)
{
    // Tabs 0 and 1 are the appraised values, 2 to 4 the plain tax pages, 5 and 6 the schedule
    // pages; any other index, tab 7 included, gets the consumption page.
    switch (nPage) {
    case 0:
    case 1: return new CDataTaxAppraisedPage(pView, nPage, pParent);
    case 2: return new CDataTaxPage(pView, kSpecialHousePage, pParent);
    case 3: return new CDataTaxPage(pView, kRealtyGetPage, pParent);
    case 4: return new CDataTaxPage(pView, kMunicipalPage, pParent);
    case 5: return new CDataTaxSchedulePage(pView, kBusinessPage, pParent);
    case 6: return new CDataTaxSchedulePage(pView, kTaxLandPage, pParent);
    default: return new CDataTaxPage(pView, kConsumptionPage, pParent);
    }
}
