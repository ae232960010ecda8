#include "app/data/dataexpenseotherview.h"

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/optiondialogs.h"
#include "platform/resource.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using R = CDataExpenseOtherClass;

constexpr int kLines = R::kLineCount;
constexpr int kFirstNamed = 6;
constexpr int kNamedLines = kLines - kFirstNamed;
constexpr UINT IDC_ACCOUNTING = 1374;
constexpr UINT IDC_CONSTRUCTION_TAX = 1375;
constexpr UINT IDS_THOUSAND_YEN = 3048;
constexpr UINT IDS_PERCENT = 3049;
constexpr UINT IDP_PERCENT_RANGE = 10014;

// Line i: name 10000 + 5i, input method 10001 + 5i, amount 10002 + 5i, unit
// 20026 + 2i; comments 1019 + (i - 4) from line 4.
constexpr UINT NameID(int i) { return 10000 + 5 * i; }
constexpr UINT MethodID(int i) { return 10001 + 5 * i; }
constexpr UINT AmountID(int i) { return 10002 + 5 * i; }
constexpr UINT UnitID(int i) { return 20026 + 2 * i; }
constexpr UINT CommentID(int i) { return 1019 + (i - 4); }

struct CFixedLine {
    const char* pszName;
    const char* pszMethods;  // null: a total only
};
const CFixedLine kFixedLines[kFirstNamed] = {
    {"購入した部分の土地代", "総額：\n坪あたり："},
    {"既存建物の取壊費", "総額：\n坪あたり："},
    {"設計監理費", "総額：\n工事費割合："},
    {"建設期間中利息", "総額：\n金利："},
    {"近隣対策費", nullptr},
    {"不動産手数料", nullptr},
};
// Lines whose second method is a percentage.
constexpr bool IsPercentLine(int i) { return i == 2 || i == 3; }

std::vector<CFormControl> ViewControls()
{
    std::vector<CFormControl> controls = {
        {20000, K::Unit, 0, 0, 4, "◆工事費以外の建設所要資金を入力します。"},
        {20020, K::Label, 1, 0, 1, "項目名"},
        {20021, K::Label, 1, 1, 1, "入力方法"},
        {20022, K::Label, 1, 2, 1, "金額（割合）"},
        {1373, K::Unit, 1, 3, 1, "コメント（内容欄）"},
    };
    for (int i = 0; i < kLines; ++i) {
        const int nRow = 2 + i;
        if (i < kFirstNamed) {
            controls.push_back({NameID(i), K::Label, nRow, 0, 1, kFixedLines[i].pszName});
            if (kFixedLines[i].pszMethods)
                controls.push_back({MethodID(i), K::Combo, nRow, 1, 1, kFixedLines[i].pszMethods, 14});
        } else {
            controls.push_back({NameID(i), K::Edit, nRow, 0, 1, "", 24});
        }
        controls.push_back({AmountID(i), K::Number, nRow, 2, 1, "", 14});
        controls.push_back({UnitID(i), K::Unit, nRow, 2, 1, "千円"});
        if (i >= 4) controls.push_back({CommentID(i), K::Edit, nRow, 3, 1, "", 40});
    }
    controls.push_back({IDC_ACCOUNTING, K::Button, 2 + kLines, 2, 1, "経理処理・支払時期"});
    controls.push_back({IDC_CONSTRUCTION_TAX, K::Button, 2 + kLines, 3, 1, "工事期間の消費税"});
    return controls;
}

using L = tagDATAEXPENSEMONEY;
using M = CDataExpenseMoneyClass;
// The edits and boxes, then what a store writes of every line: values,
// booking, name and comment.
const CFormField<R> kFields[] = {
    {{.nID = AmountID(0), .kind = F::Number}, Path<&R::m_aExpenseMoney, kRow, &L::dAmount>, kLines, 5},
    {{.nID = MethodID(0), .kind = F::Choice}, Path<&R::m_aExpenseMoney, kRow, &L::nInputMethod>,
     CDataExpenseOtherView::kMethodLines, 5},
    {{.nID = NameID(kFirstNamed), .kind = F::Text, .nMaxChars = kNameBytes},
     [](R& r, int n) { return CFieldRef(&r.m_aExpenseMoney[kFirstNamed + n].m_strName); }, kNamedLines, 5},
    {{.nID = CommentID(kFirstNamed), .kind = F::Text, .nMaxChars = kCommentBytes},
     [](R& r, int n) { return CFieldRef(&r.m_aExpenseMoney[kFirstNamed + n].m_strComment); }, kNamedLines, 1},
    {{}, Path<&R::m_aExpenseMoney, kRow, &L::nInputMethod>, kLines},
    {{}, Path<&R::m_aExpenseMoney, kRow, &L::dAmount>, kLines},
    {{}, Path<&R::m_aExpenseMoney, kRow, &L::nAccounting>, kLines},
    {{}, Path<&R::m_aExpenseMoney, kRow, &L::nPayment>, kLines},
    {{}, Path<&R::m_aExpenseMoney, kRow, &M::m_strName>, kLines},
    {{}, Path<&R::m_aExpenseMoney, kRow, &M::m_strComment>, kLines},
};
// The entries without a control id bind no field, so every store and compare also covers each
// line's method, amount, accounting, payment, name and comment, which the accounting dialog edits
// in the working copy.
const CRecordForm<R> kForm(ViewControls(), kFields);

// Each line's amount by its method: a share or rate 0-100 with the window's
// message, any other an amount that is never negative.
std::vector<CFieldDesc> AmountRanges(const CFormWidget& form)
{
    std::vector<CFieldDesc> ranges;
    for (int i = 0; i < kLines; ++i) {
        if (IsPercentLine(i) && form.GetCurSel(MethodID(i)) == 1)
            ranges.push_back({.nID = AmountID(i), .kind = F::Number, .dMin = 0, .dMax = 100, .nMessageID = IDP_PERCENT_RANGE});
        else
            ranges.push_back({.nID = AmountID(i), .kind = F::Number, .dMin = 0, .dMax = kMaxAmount});
    }
    return ranges;
}

// The comments of lines 4 and 5 belong to the outside-project record.
using C = CDataRestOtherClass;
const CFormField<C> kCommentFields[] = {
    {{.nID = CommentID(4), .kind = F::Text, .nMaxChars = kCommentBytes}, Path<&C::m_astrComment, kRow>, 2, 1},
};
const CFormFields<C> kCommentForm(kCommentFields);

} // namespace

CDataExpenseOtherView::CDataExpenseOtherView()
    : CRecordFormView(kForm, &CTavrinProjectDoc::GetDataExpenseOther, 230),
      m_pAccountingDlg(std::make_unique<CCostAccountingDlg>())
{
}

void CDataExpenseOtherView::ShowRecord()
{
    CRecordFormView::ShowRecord();
    kCommentForm.Load(this, *GetDocument()->GetDataRestOther());
    for (int i = 0; i < kMethodLines; ++i) {
        const tagDATAEXPENSEMONEY& line = m_record.m_aExpenseMoney[i];
        // Both slots are cleared before the stored method's slot is filled; for example, method 1
        // with 500 gives {0, 500}, and a method other than 0 or 1 leaves both at 0.
        m_aadScratch[i][0] = m_aadScratch[i][1] = 0;
        if (line.nInputMethod == 0 || line.nInputMethod == 1) m_aadScratch[i][line.nInputMethod] = line.dAmount;
        if (IsPercentLine(i))
            SetDlgItemText(UnitID(i), LoadText(line.nInputMethod == 1 ? IDS_PERCENT : IDS_THOUSAND_YEN));
    }
}

void CDataExpenseOtherView::ShowMethod(int nLine)
{
    const int nMethod = GetCurSel(MethodID(nLine));
    if (nMethod < 0) return;
    // The amount shown is the chosen method's own value, not a conversion of the previous one.
    SetDlgItemText(AmountID(nLine), FormatNumber(-1, m_aadScratch[nLine][nMethod], TRUE));
    if (IsPercentLine(nLine)) SetDlgItemText(UnitID(nLine), LoadText(nMethod == 1 ? IDS_PERCENT : IDS_THOUSAND_YEN));
}

void CDataExpenseOtherView::OnControlNotify(UINT nID, UINT nCode)
{
    CRecordFormView::OnControlNotify(nID, nCode);
    kCommentForm.Notify(this, nID, nCode);
    for (int i = 0; i < kMethodLines; ++i) {
        if (nID == MethodID(i) && nCode == CBN_SELCHANGE) ShowMethod(i);
        if (nID == AmountID(i) && nCode == EN_KILLFOCUS) {
            if (const int nMethod = GetCurSel(MethodID(i)); nMethod >= 0)
                m_aadScratch[i][nMethod] = CommaStrToDouble(GetDlgItemText(AmountID(i)));
        }
    }
    if (nID == IDC_ACCOUNTING && nCode == BN_CLICKED) OnAccounting();
    // The tax dialog opens only after CheckData has taken the controls into the working copy, and
    // it is given that copy.
    if (nID == IDC_CONSTRUCTION_TAX && nCode == BN_CLICKED && CheckData(0))
        RunConstructionTaxDialog(GetDocument(), m_record, this);
}

void CDataExpenseOtherView::OnAccounting()
{
    if (!CheckData(0)) return;
    m_pAccountingDlg->SetData(&m_record, GetDocument(), GetCurSel(MethodID(3)));
    m_pAccountingDlg->DoModal();
}

// The fields into the working copy; the comments of lines 4 and 5 to the
// document at once.
BOOL CDataExpenseOtherView::CheckData(int)
{
    CTavrinProjectDoc* doc = GetDocument();
    // The field checks, the comment checks and the method-dependent amount ranges run in that
    // order; any failure returns before the working copy is touched.
    if (!doc || !Form().Check(this) || !kCommentForm.Check(this) || !CheckFields(this, AmountRanges(*this))) return FALSE;
    TakeRecord();
    if (kCommentForm.Store(this, *doc->GetDataRestOther())) doc->SetDataEdited(CTavrinProjectDoc::kRestOtherSheet);
    return TRUE;
}

// The other costs' names into the consumption-tax option.
BOOL CDataExpenseOtherView::StoreRest(CDataExpenseOtherClass& record)
{
    CTavrinProjectDoc* doc = GetDocument();
    BOOL bNames = FALSE;
    for (int k = 0; k < kNamedLines; ++k)
        bNames |= AssignValue(doc->GetOptionConsumptionExpense()->m_astrCostName[k],
                              record.m_aExpenseMoney[kFirstNamed + k].m_strName);
    if (bNames) doc->SetOptionEdited(CTavrinProjectDoc::kConsumptionExpenseOption);
    // Returns FALSE because the names themselves are already covered by the form's copy, so a
    // renamed cost flags the option without counting as a second change of this sheet.
    return FALSE;
}
