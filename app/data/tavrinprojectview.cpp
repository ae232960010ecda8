/*
 * Shows and edits the project's basic conditions through a record form: name, subtitles, tax and
 * consumption-tax methods, business ratio, amount input method, loss-carry rules and the
 * report-cover heading. After the base view handles a notification, s_reactions dispatch it,
 * keeping the document's project title, the business-rate button and the carry-back box in step
 * with what is typed. A store also retitles the document from the stored project name.
 */
#include "app/data/tavrinprojectview.h"

#include "app/common/numbertext.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optiondialogs.h"

namespace {

using K = FormControlKind;

constexpr UINT IDC_PROJECT_NAME = 10000;
constexpr UINT IDC_TAX_METHOD = 10001;
constexpr UINT IDC_BUSINESS_RATIO = 10002;
constexpr UINT IDC_CONSUMPTION_TAX = 10003;
constexpr UINT IDC_INPUT_INCLUDED = 10004;
constexpr UINT IDC_INPUT_EXCLUDED = 10005;
constexpr UINT IDC_LOSS_CARRY = 10015;
// The three later subtitles use IDC_SUBTITLE + 1 to + 3, and the cover heading is element 4 of the
// same subtitle array.
constexpr UINT IDC_SUBTITLE = 1019;  // 1019-1022 subtitles, 1023 report-cover heading
constexpr UINT IDC_COVER_TITLE = 1023;
constexpr UINT IDC_BUSINESS_RATE_SET = 1296;
constexpr UINT IDC_CARRY_BACK = 1472;

constexpr int kTextWidth = 64;
constexpr int kChoiceWidth = 40;

using R = CDataBasicClass;
using F = FieldKind;

constexpr CFieldDesc Text(UINT nID)
{
    return {.nID = nID, .kind = F::Text, .nMaxChars = 100};
}

// A row that starts with a row number and label text puts that label and a text field on the row;
// the other entries place a control or bind one to a member. The business ratio must be 0-100, and
// an empty edit counts as 100.
const CFormRow<R> kRows[] = {
    {20000, K::Title, 0, 0, 2, "プロジェクトの基本条件"},
    {1, "プロジェクト名：", Text(IDC_PROJECT_NAME), Member<&R::strProjectName>, "", kTextWidth},
    {2, "サブタイトル：", Text(IDC_SUBTITLE), Element<&R::astrSubTitle, 0>, "", kTextWidth},
    {3, "", Text(IDC_SUBTITLE + 1), Element<&R::astrSubTitle, 1>, "", kTextWidth},
    {4, "", Text(IDC_SUBTITLE + 2), Element<&R::astrSubTitle, 2>, "", kTextWidth},
    {5, "", Text(IDC_SUBTITLE + 3), Element<&R::astrSubTitle, 3>, "", kTextWidth},
    {0, K::Label, 6, 0, 1, "税金課税方法："},
    {IDC_TAX_METHOD, K::Combo, 6, 1, 1,
     "個人\n資本金１億円以下の法人\n資本金１億円超～１０億円以下の法人\n資本金１０億円超の法人\n非課税", kChoiceWidth},
    {{.nID = IDC_TAX_METHOD, .kind = F::Choice}, Member<&R::nTaxMethod>},
    {0, K::Label, 7, 0, 1, "消費税課税方法："},
    {IDC_CONSUMPTION_TAX, K::Combo, 7, 1, 1, "通常課税方式\n簡易課税方式", kChoiceWidth},
    {{.nID = IDC_CONSUMPTION_TAX, .kind = F::Choice}, Member<&R::nConsumptionTaxMethod>},
    {0, K::Label, 8, 0, 1, "事業割合："},
    {IDC_BUSINESS_RATIO, K::Edit, 8, 1, 1, "", 8},
    {{.nID = IDC_BUSINESS_RATIO, .kind = F::Number, .dMin = 0, .dMax = 100, .style = NumberStyle::Plain, .dEmpty = 100},
     Member<&R::dBusinessRatio>},
    {0, K::Unit, 8, 1, 1, "％"},
    {IDC_BUSINESS_RATE_SET, K::Button, 8, 1, 1, "事業割合の設定"},
    {0, K::Label, 9, 0, 1, "金額の入力方法："},
    {IDC_INPUT_INCLUDED, K::Radio, 9, 1, 1, "消費税込みの金額"},
    {IDC_INPUT_EXCLUDED, K::Radio, 9, 1, 1, "消費税別の金額"},
    {{.nID = IDC_INPUT_INCLUDED, .kind = F::Radio, .nLastID = IDC_INPUT_EXCLUDED}, Member<&R::nInputMethod>},
    {0, K::Label, 10, 0, 1, "繰越欠損の計算："},
    {IDC_LOSS_CARRY, K::Combo, 10, 1, 1, "工事期間を除外する\n工事期間（１年）を含める", kChoiceWidth},
    {{.nID = IDC_LOSS_CARRY, .kind = F::Choice}, Member<&R::nLossCarryMethod>},
    {IDC_CARRY_BACK, K::Check, 11, 1, 1, "欠損金の繰り戻し還付制度の適用"},
    {{.nID = IDC_CARRY_BACK, .kind = F::Check}, Member<&R::bLossCarryBack>},
    {12, "帳票表紙の見出し", Text(IDC_COVER_TITLE), Element<&R::astrSubTitle, 4>, "", kTextWidth},
};
// The ratio is checked first.
const UINT kChecks[] = {IDC_BUSINESS_RATIO};
const CRecordForm<R> kForm(kRows, kChecks);

} // namespace

// React runs these after the base notify, so the record form has already seen the control's
// change.
const CControlReaction<CTavrinProjectView> CTavrinProjectView::s_reactions[] = {
    {IDC_PROJECT_NAME, EN_KILLFOCUS, &CTavrinProjectView::TakeProjectName},
    {IDC_BUSINESS_RATIO, EN_KILLFOCUS, &CTavrinProjectView::TakeBusinessRatio},
    {IDC_TAX_METHOD, CBN_SELCHANGE, &CTavrinProjectView::ApplyCarryBackRule},
    {IDC_BUSINESS_RATE_SET, BN_CLICKED, &CTavrinProjectView::RunBusinessRate},
};

CTavrinProjectView::CTavrinProjectView() : CRecordFormView(kForm, &CTavrinProjectDoc::GetDataBasic, 101) {}

void CTavrinProjectView::ShowRecord()
{
    CRecordFormView::ShowRecord();
    // After the base fill, the button and the carry-back box follow the loaded values, so a loaded
    // ratio of 100 hides the button.
    ShowBusinessRateButton(m_record.dBusinessRatio);
    ApplyCarryBackRule();
}

BOOL CTavrinProjectView::StoreData()
{
    const BOOL bChanged = CRecordFormView::StoreData();
    // The title is read from the document's basic data after the store, so it matches what was
    // saved.
    if (CTavrinProjectDoc* doc = GetDocument()) doc->SetTitle(doc->GetDataBasic()->strProjectName);
    return bChanged;
}

void CTavrinProjectView::ApplyCarryBackRule()
{
    // Only the second tax method, a corporation with capital up to 100 million yen, enables the
    // carry-back box; any other choice clears and disables it.
    const BOOL bCorporation = GetCurSel(IDC_TAX_METHOD) == 1;
    if (!bCorporation) CheckDlgButton(IDC_CARRY_BACK, FALSE);
    EnableDlgItem(IDC_CARRY_BACK, bCorporation);
}

void CTavrinProjectView::ShowBusinessRateButton(double dRatio)
{
    // The button shows for any ratio other than exactly 100: 80 shows it, 100 hides it.
    ShowDlgItem(IDC_BUSINESS_RATE_SET, dRatio != 100.0);
}

void CTavrinProjectView::TakeBusinessRatio()
{
    ShowBusinessRateButton(CommaStrToDouble(GetDlgItemText(IDC_BUSINESS_RATIO)));
}

void CTavrinProjectView::TakeProjectName()
{
    // The project title is set as soon as the name edit loses focus, before any store, and a title
    // update is posted.
    if (CTavrinProjectDoc* doc = GetDocument()) doc->SetProjectTitle(GetDlgItemText(IDC_PROJECT_NAME));
    PostUpdateTitle();
}

void CTavrinProjectView::RunBusinessRate()
{
    RunBusinessRateDialog(GetDocument(), this);
}

void CTavrinProjectView::OnControlNotify(UINT nID, UINT nCode)
{
    CRecordFormView::OnControlNotify(nID, nCode);
    React(this, s_reactions, nID, nCode);
}
