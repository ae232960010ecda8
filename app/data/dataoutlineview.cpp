/*
 * Edits the project outline with areas entered in tsubo or square metres. Four parts (leased land,
 * bought land, the building's used area and the housing) may each be entered as an area or as a
 * percentage of a reference area. Text is read lazily: EN_CHANGE marks a field, and leaving the
 * edit reads it into the working copy and sets m_bConvert. Switching the unit recomputes the other
 * unit from the old one first. CheckData validates the edits, reads them, reconciles areas with
 * ratios, recomputes the other unit and checks the parts and the months. Storing compares against
 * a reconciled copy of the document's record using kStored, which covers both units.
 */
#include "app/data/dataoutlineview.h"

#include <algorithm>
#include <vector>

#include "app/common/formrows.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "tax/taxbusiness.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using T = tagDATAOUTLINE;
using R = CDataOutlineClass;

// IDC_TSUBO and IDC_HEIBEI must be consecutive, because the unit is computed as nID − IDC_TSUBO
// and the radio to tick as IDC_TSUBO + unit.
constexpr UINT IDC_TSUBO = 10000;
constexpr UINT IDC_HEIBEI = 10001;
constexpr UINT IDC_MONTHS = 1019;
constexpr UINT IDC_TOTAL_LAND = 10002;
constexpr UINT IDC_LEASED_LAND = 10003;
constexpr UINT IDC_BUY_LAND = 10004;
constexpr UINT IDC_DEMOLISH = 10005;
constexpr UINT IDC_PLAN_BUILD = 10006;
constexpr UINT IDC_USE_BUILD = 10007;
constexpr UINT IDC_HOUSE = 10012;
constexpr UINT IDC_HOUSE_COUNT = 10013;

constexpr UINT IDS_TSUBO = 2000; // 2001 square metres
constexpr UINT IDS_PERCENT = 2003;
// CheckData enforces this limit after reconciling. The message and the group caption repeat the
// number as text, so all three must change together.
constexpr int kMaxMonths = 120;
const char kMonthsTooLong[] = "工事期間は 120ヶ月までです。";

constexpr int kAreaWidth = 14;
constexpr char kByArea[] = "面積入力する";
constexpr char kByRatio[] = "割合入力する";

// Each part's area radio is a RadioGroup whose percent Radio has the next ID, which SwitchMode and
// CheckRadioButton rely on.
const CFormControl kControls[] = {
    {0, K::Title, 0, 0, 2, "◆物件の敷地面積や、建築する建物について入力します。"},
    {0, K::Group, 1, 0, 1, "入力する面積の単位"},
    {IDC_TSUBO, K::RadioGroup, 0, 0, 1, "坪単位"},
    {IDC_HEIBEI, K::Radio, 0, 1, 1, "㎡単位"},
    {0, K::GroupEnd},
    {0, K::Group, 1, 1, 1, "工事期間 (最長120ヶ月)"},
    {IDC_MONTHS, K::Number, 0, 0, 1, "", 6},
    {0, K::Unit, 0, 1, 1, "ヶ月"},
    {0, K::GroupEnd},
    {0, K::Group, 2, 0, 2, "土地"},
    {0, K::Label, 0, 0, 1, "敷地の総面積："},
    {IDC_TOTAL_LAND, K::Number, 0, 1, 1, "", kAreaWidth},
    {20031, K::Unit, 0, 2, 1, "坪"},
    {0, K::Label, 1, 0, 1, "借地部分の面積："},
    {IDC_LEASED_LAND, K::Number, 1, 1, 1, "", kAreaWidth},
    {20032, K::Unit, 1, 2, 1, "坪"},
    {10014, K::RadioGroup, 1, 3, 1, kByArea},
    {10015, K::Radio, 1, 4, 1, kByRatio},
    {0, K::Label, 2, 0, 1, "購入部分の面積："},
    {IDC_BUY_LAND, K::Number, 2, 1, 1, "", kAreaWidth},
    {20033, K::Unit, 2, 2, 1, "坪"},
    {10016, K::RadioGroup, 2, 3, 1, kByArea},
    {10017, K::Radio, 2, 4, 1, kByRatio},
    {0, K::GroupEnd},
    {0, K::Group, 3, 0, 2, "建物"},
    {0, K::Label, 0, 0, 1, "既存建物の延床面積："},
    {IDC_DEMOLISH, K::Number, 0, 1, 1, "", kAreaWidth},
    {20034, K::Unit, 0, 2, 1, "坪"},
    {0, K::Label, 1, 0, 1, "計画建物延床面積："},
    {IDC_PLAN_BUILD, K::Number, 1, 1, 1, "", kAreaWidth},
    {20035, K::Unit, 1, 2, 1, "坪"},
    {0, K::Label, 2, 0, 1, "計画建物専有面積："},
    {IDC_USE_BUILD, K::Number, 2, 1, 1, "", kAreaWidth},
    {20036, K::Unit, 2, 2, 1, "坪"},
    {10008, K::RadioGroup, 2, 3, 1, kByArea},
    {10009, K::Radio, 2, 4, 1, kByRatio},
    {0, K::GroupEnd},
    {0, K::Group, 4, 0, 2, "住宅"},
    {0, K::Label, 0, 0, 1, "住宅として使用する部分："},
    {IDC_HOUSE, K::Number, 0, 1, 1, "", kAreaWidth},
    {20038, K::Unit, 0, 2, 1, "坪"},
    {10010, K::RadioGroup, 0, 3, 1, kByArea},
    {10011, K::Radio, 0, 4, 1, kByRatio},
    {0, K::Unit, 1, 1, 4, "※この住宅割合は土地に関する税金上の特例にも用います。"},
    {0, K::Label, 2, 0, 1, "全住宅戸数："},
    {IDC_HOUSE_COUNT, K::Number, 2, 1, 1, "", kAreaWidth},
    {0, K::Unit, 2, 2, 1, "戸"},
    {0, K::Unit, 3, 1, 4, "※この戸数は住宅概要ですので税金の特例計算には用いません。"},
    {0, K::GroupEnd},
};

// The entered unit: 0 tsubo, 1 square metres.
int Unit(const T& r)
{
    // Any stored value other than 1 counts as tsubo; for example, 2 gives 0.
    return r.nAreaUnit == 1 ? 1 : 0;
}

// The group arrays are indexed by unit, so index 0 holds tsubo areas and index 1 holds
// square-metre areas.
template <auto pGroup, auto pArea>
double& AreaOf(T& r, int nUnit)
{
    return (r.*pGroup)[nUnit].*pArea;
}

// A part entered as an area or as a percentage of its reference area.
struct CPart {
    // nUnitLabel is overwritten with the percent text while the part is in percent mode. The two
    // message IDs are resources shown by CheckParts, one for a bad ratio and one for an area
    // beyond its reference.
    UINT nEdit;
    UINT nUnitLabel;
    UINT nAreaRadio; // the percent radio follows
    int T::*pMode;   // 0 area, 1 percent
    double T::*pRatio;
    double& (*pfnArea)(T&, int);
    double& (*pfnReference)(T&, int);
    UINT nRatioMessage;
    UINT nAreaMessage;
};

// The land parts are measured against the total site area, and the building-use and housing parts
// against the planned floor area.
constexpr auto kTotalLand = &AreaOf<&T::aLand, &tagDATALAND::dTotalLand>;
constexpr auto kPlanBuild = &AreaOf<&T::aBuilding, &tagDATABUILDING::dPlanBuild>;

// The order fixes the index used by PartValue<N> in kFields: 0 leased land, 1 bought land, 2 used
// building, 3 housing.
const CPart kParts[] = {
    {IDC_LEASED_LAND, 20032, 10014, &T::nLeasedLandInput, &T::dLeasedLandRatio,
     &AreaOf<&T::aLand, &tagDATALAND::dLeasedLand>, kTotalLand, 10003, 10002},
    {IDC_BUY_LAND, 20033, 10016, &T::nBuyLandInput, &T::dBuyLandRatio, &AreaOf<&T::aLand, &tagDATALAND::dBuyLand>,
     kTotalLand, 10005, 10004},
    {IDC_USE_BUILD, 20036, 10008, &T::nUseBuildInput, &T::dUseBuildRatio,
     &AreaOf<&T::aBuilding, &tagDATABUILDING::dUseBuild>, kPlanBuild, 10007, 10006},
    {IDC_HOUSE, 20038, 10010, &T::nHouseInput, &T::dHouseRatio, &AreaOf<&T::aHouse, &tagDATAHOUSE::dHouse>,
     kPlanBuild, 10009, 10008},
};

// The unit labels of the area edits, percent mode aside.
const UINT kUnitLabels[] = {20031, 20032, 20033, 20034, 20035, 20036, 20038};

// The slot is picked at each bind, so after a unit switch the same edit reads and writes the other
// unit's member.
template <auto pGroup, auto pArea>
CFieldRef Area(R& r, int)
{
    return &AreaOf<pGroup, pArea>(r, Unit(r));
}

// The same edit binds to the ratio in percent mode and to the current unit's area otherwise.
template <int nPart>
CFieldRef PartValue(R& r, int)
{
    const CPart& part = kParts[nPart];
    if (r.*part.pMode == 1) return &(r.*part.pRatio);
    return &part.pfnArea(r, Unit(r));
}

// In the order of the checks; no area, count or period is negative (the
// parts have their own rules).
const CFormField<R> kFields[] = {
    {{.nID = IDC_MONTHS, .kind = F::Integer, .dMin = 0, .dMax = kNoMax}, Member<&R::nConstructMonths>},
    {{.nID = IDC_TOTAL_LAND, .kind = F::Number, .dMin = 0, .dMax = kNoMax}, Area<&T::aLand, &tagDATALAND::dTotalLand>},
    {{.nID = IDC_LEASED_LAND, .kind = F::Number}, PartValue<0>},
    {{.nID = IDC_BUY_LAND, .kind = F::Number}, PartValue<1>},
    {{.nID = IDC_DEMOLISH, .kind = F::Number, .dMin = 0, .dMax = kNoMax}, Area<&T::aBuilding, &tagDATABUILDING::dDemolishBuild>},
    {{.nID = IDC_PLAN_BUILD, .kind = F::Number, .dMin = 0, .dMax = kNoMax}, Area<&T::aBuilding, &tagDATABUILDING::dPlanBuild>},
    {{.nID = IDC_USE_BUILD, .kind = F::Number}, PartValue<2>},
    {{.nID = IDC_HOUSE, .kind = F::Number}, PartValue<3>},
    {{.nID = IDC_HOUSE_COUNT, .kind = F::Integer, .dMin = 0, .dMax = kNoMax}, Member<&R::nHouseCount>},
};
static_assert(std::size(kFields) == CDataOutlineView::kNumberFields);

const CFormFields<R> kForm(kFields);

// The parts entered as areas: never negative (as shares they have their own rule).
std::vector<CFieldDesc> PartAreas(const T& r)
{
    // Only area-mode parts get the non-negative bound here. Percent-mode parts are range-checked
    // by CheckParts after reconciling.
    std::vector<CFieldDesc> areas;
    for (const CPart& part : kParts)
        if (r.*part.pMode == 0) areas.push_back({.nID = part.nEdit, .kind = F::Number, .dMin = 0, .dMax = kNoMax});
    return areas;
}

int FieldIndex(UINT nID)
{
    // Controls that are not numeric fields, such as the radios, give -1.
    const auto it = std::find_if(std::begin(kFields), std::end(kFields), [nID](const auto& f) { return f.desc.nID == nID; });
    return it == std::end(kFields) ? -1 : int(it - std::begin(kFields));
}

// The other unit recomputed from the entered one.
void ConvertFromUnit(R& r, int nUnit)
{
    // The unit that was entered is the source, and the other unit is recomputed from it.
    if (nUnit == 1)
        r.HeibeiToTubo(nullptr, nullptr, nullptr);
    else
        r.TuboToHeibei(nullptr, nullptr, nullptr);
}

// The window's controls and what it edits: both units' areas, the parts' modes and ratios,
// the months, the unit, the dwellings and the factor it converted with.
using LD = tagDATALAND;
using BD = tagDATABUILDING;
// A count of 2 covers both unit slots of each area, so a store writes and compares tsubo and
// square metres together with the factor.
const CFormField<R> kStoredFields[] = {
    {{}, Path<&T::aLand, kRow, &LD::dTotalLand>, 2},
    {{}, Path<&T::aLand, kRow, &LD::dLeasedLand>, 2},
    {{}, Path<&T::aLand, kRow, &LD::dBuyLand>, 2},
    {{}, Path<&T::aBuilding, kRow, &BD::dDemolishBuild>, 2},
    {{}, Path<&T::aBuilding, kRow, &BD::dPlanBuild>, 2},
    {{}, Path<&T::aBuilding, kRow, &BD::dUseBuild>, 2},
    {{}, Path<&T::aHouse, kRow, &tagDATAHOUSE::dHouse>, 2},
    {{}, Member<&T::nLeasedLandInput>},
    {{}, Member<&T::dLeasedLandRatio>},
    {{}, Member<&T::nBuyLandInput>},
    {{}, Member<&T::dBuyLandRatio>},
    {{}, Member<&T::nUseBuildInput>},
    {{}, Member<&T::dUseBuildRatio>},
    {{}, Member<&T::nHouseInput>},
    {{}, Member<&T::dHouseRatio>},
    {{}, Member<&T::nConstructMonths>},
    {{}, Member<&T::nAreaUnit>},
    {{}, Member<&T::nHouseCount>},
    {{}, Member<&R::m_dSquareMeterPerTsubo>},
};
const CRecordForm<R> kStored(kControls, kStoredFields);

// The parts' areas and ratios made consistent, the other unit recomputed.
void ReconcileAreas(R& r)
{
    // A percent-mode part gets its area from the ratio; for example, 25% of 200 gives 50. An
    // area-mode part gets its ratio from the area; for example, 30 of 120 gives 25. A zero
    // reference gives a ratio of 0.
    const int u = Unit(r);
    for (const CPart& part : kParts) {
        const double dReference = part.pfnReference(r, u);
        if (r.*part.pMode == 1)
            part.pfnArea(r, u) = r.*part.pRatio * 0.01 * dReference;
        else
            r.*part.pRatio = dReference != 0 ? part.pfnArea(r, u) / dReference * 100 : 0;
    }
    ConvertFromUnit(r, u);
}

} // namespace

CDataOutlineView::CDataOutlineView() : CRecordFormView(kStored, &CTavrinProjectDoc::GetDataOutline, 210) {}

void CDataOutlineView::OnActivateView(BOOL bActivate)
{
    // The factor is refreshed before the base handles activation, so a changed factor in the
    // tax-rate table is current when the view becomes active.
    if (bActivate) RefreshFactor();
    CRecordFormView::OnActivateView(bActivate);
}

void CDataOutlineView::RefreshFactor()
{
    const CTavrinProjectDoc* doc = GetDocument();
    const CTaxBusinessPlaceClass* place = doc ? doc->GetTaxBusinessPlace() : nullptr;
    const double dFactor = place ? place->m_dSquareMeterPerTsubo : 0;
    // A missing place or a zero factor leaves 1.0.
    m_record.m_dSquareMeterPerTsubo = dFactor != 0 ? dFactor : 1.0;
}

// The record as the window shows it: a valid unit and modes, the factor of the tax-rate table.
void CDataOutlineView::ShowRecord()
{
    // The unit and the modes are forced to 0 or 1 because they serve as radio ID offsets and array
    // indices; for example, a mode of 3 becomes 0.
    m_record.nAreaUnit = Unit(m_record);
    for (const CPart& part : kParts) m_record.*part.pMode = m_record.*part.pMode == 1 ? 1 : 0;
    // The shown record's other unit is taken as it is until an area is read.
    m_bConvert = FALSE;
    RefreshFactor();
    CheckRadioButton(IDC_TSUBO, IDC_HEIBEI, IDC_TSUBO + UINT(m_record.nAreaUnit));
    for (const CPart& part : kParts)
        CheckRadioButton(part.nAreaRadio, part.nAreaRadio + 1, part.nAreaRadio + UINT(m_record.*part.pMode));
    ShowUnitLabels();
    FillEdits();
}

void CDataOutlineView::ShowUnitLabels()
{
    // Every label first gets the unit text, and then each percent-mode part overwrites its own
    // label, so the order of the loops matters.
    for (const UINT nID : kUnitLabels) SetDlgItemText(nID, LoadText(IDS_TSUBO + UINT(m_record.nAreaUnit)));
    for (const CPart& part : kParts) {
        if (m_record.*part.pMode == 1) SetDlgItemText(part.nUnitLabel, LoadText(IDS_PERCENT));
    }
}

void CDataOutlineView::FillEdits()
{
    kForm.Load(this, m_record);
    // The flags are cleared after loading, so text just put in by the load does not count as
    // edited.
    m_abChanged.fill(FALSE);
}

void CDataOutlineView::ReadField(UINT nID)
{
    const int nField = FieldIndex(nID);
    // The months are always read. Other fields are read only when their text changed, so the
    // rounded text of an unchanged area never overwrites the stored value.
    if (nField < 0 || (nID != IDC_MONTHS && !m_abChanged[size_t(nField)])) return;
    kForm.Notify(this, nID, EN_KILLFOCUS);
    m_abChanged[size_t(nField)] = FALSE;
    // A read that StoreField reports as TRUE marks the other unit as stale.
    if (StoreField(this, kFields[nField].desc, kFields[nField].pfnBind(m_record, 0))) m_bConvert = TRUE;
}

void CDataOutlineView::ReadChangedFields()
{
    for (const auto& field : kFields) ReadField(field.desc.nID);
}

void CDataOutlineView::SwitchUnit(int nUnit)
{
    const int nOld = m_record.nAreaUnit;
    if (nUnit == nOld) return;
    // A failed check restores the old unit's radio and refills the edits from the working copy,
    // which drops the invalid text.
    if (!kForm.Check(this)) {
        CheckRadioButton(IDC_TSUBO, IDC_HEIBEI, IDC_TSUBO + UINT(nOld));
        FillEdits();
        return;
    }
    ReadChangedFields();
    // Areas left as they were keep their stored counterpart: switching back and forth does not drift.
    if (m_bConvert) ConvertFromUnit(m_record, nOld);
    m_bConvert = FALSE;
    // The unit is set only after the conversion from the old unit.
    m_record.nAreaUnit = nUnit;
    ShowUnitLabels();
    FillEdits();
}

// Switching to percent computes the ratio from the current area; for example, 50 of 200 gives 25.
// Switching to area computes the area from the ratio. Only the latter changes an area, so only it
// marks the other unit as stale.
void CDataOutlineView::SwitchMode(int nPart, int nMode)
{
    const CPart& part = kParts[nPart];
    T& r = m_record;
    if (r.*part.pMode == nMode) return;
    const int u = Unit(r);
    const double dReference = part.pfnReference(r, u);
    if (nMode == 1)
        r.*part.pRatio = dReference != 0 ? part.pfnArea(r, u) / dReference * 100 : 0;
    else
        part.pfnArea(r, u) = r.*part.pRatio * 0.01 * dReference;
    r.*part.pMode = nMode;
    if (nMode == 0) m_bConvert = TRUE;
    ShowUnitLabels();
    FillEdits();
}

void CDataOutlineView::Reconcile()
{
    ReconcileAreas(m_record);
    m_bConvert = FALSE;
}

// The document's record is reconciled on a copy, so a record whose ratios were merely out of step
// with its areas does not count as different.
BOOL CDataOutlineView::DiffersFromRecords()
{
    const CDataOutlineClass* record = DocRecord();
    if (!record) return FALSE;
    CDataOutlineClass reconciled = *record;
    ReconcileAreas(reconciled);
    return !Form().Same(m_record, reconciled);
}

BOOL CDataOutlineView::StoreData()
{
    return DiffersFromRecords() && CRecordFormView::StoreData();
}

// In percent mode a ratio outside 0 to 100 gives the ratio message, and a positive ratio of a zero
// reference gives the area message. In area mode an area above its reference gives the area
// message; for example, buying 150 of a 100 total. The first failing part gets focus.
BOOL CDataOutlineView::CheckParts()
{
    T& r = m_record;
    const int u = Unit(r);
    for (const CPart& part : kParts) {
        const double dReference = part.pfnReference(r, u);
        UINT nMessage = 0;
        if (r.*part.pMode == 1) {
            const double dRatio = r.*part.pRatio;
            if (dRatio < 0 || dRatio > 100)
                nMessage = part.nRatioMessage;
            else if (dReference == 0 && dRatio > 0)
                nMessage = part.nAreaMessage;
        } else if (part.pfnArea(r, u) > dReference) {
            nMessage = part.nAreaMessage;
        }
        if (nMessage) {
            AfxMessageBox(nMessage, MB_ICONSTOP);
            GotoDlgCtrl(part.nEdit);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CDataOutlineView::CheckData(int)
{
    // The range checks run on the raw text first. CheckParts needs the values read and reconciled,
    // and the months check comes last.
    if (!kForm.Check(this) || !CheckFields(this, PartAreas(m_record))) return FALSE;
    ReadChangedFields();
    Reconcile();
    if (!CheckParts()) return FALSE;
    if (m_record.nConstructMonths > kMaxMonths) {
        AfxMessageBox(kMonthsTooLong, MB_ICONSTOP);
        GotoDlgCtrl(IDC_MONTHS);
        return FALSE;
    }
    return TRUE;
}

void CDataOutlineView::OnControlNotify(UINT nID, UINT nCode)
{
    // EN_CHANGE only marks the field, and leaving the edit reads it. Other notifications go to the
    // form, and clicks then switch the unit or a part's mode.
    if (nCode == EN_CHANGE) {
        if (const int nField = FieldIndex(nID); nField >= 0) m_abChanged[size_t(nField)] = TRUE;
        return;
    }
    if (nCode == EN_KILLFOCUS) {
        ReadField(nID);
        return;
    }
    kForm.Notify(this, nID, nCode);
    if (nCode != BN_CLICKED) return;
    if (nID == IDC_TSUBO || nID == IDC_HEIBEI) {
        SwitchUnit(int(nID - IDC_TSUBO));
        return;
    }
    for (int i = 0; i < int(std::size(kParts)); ++i) {
        // The area radio gives mode 0 and the percent radio, one ID later, gives mode 1.
        if (nID == kParts[i].nAreaRadio || nID == kParts[i].nAreaRadio + 1) SwitchMode(i, int(nID - kParts[i].nAreaRadio));
    }
}
