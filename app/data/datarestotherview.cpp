#include "app/data/datarestotherview.h"

#include <QLineEdit>

#include "app/common/formrows.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/resource.h"
#include "result/pages/resultformat.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using M = CDataRestOtherMoneyClass;

constexpr UINT IDC_TAB = 10030;
constexpr UINT IDC_KIND = 10030;
constexpr UINT IDC_NAME = 10031;
constexpr UINT IDC_AMOUNT = 10032;
constexpr UINT IDC_FROM_YEAR = 10033;
constexpr UINT IDC_FROM_SPIN = 10034;
constexpr UINT IDC_TO_YEAR = 10035;
constexpr UINT IDC_TO_SPIN = 10036;
constexpr UINT IDS_NO_NAME = 5090;
constexpr int kLastSpinYear = 50;

using R = CDataRestOtherClass;
// The pages edit the lines of the working copy; a store writes them line by line.
const CFormRow<R> kViewRows[] = {
    {0, K::Unit, 0, 0, 1, "プロジェクト以外の所得・控除・事業外支出（生活費）などを設定します。"},
    {IDC_TAB, K::Tab, 1, 0, 1, "1\n2\n3\n4\n5\n6\n7\n8"},
};
const CRecordForm<R> kViewForm(kViewRows);

// The line's own fields; its schedule goes through the rate page. Checked:
// amount, name, last year, first year.
const CFormRow<M> kPageRows[] = {
    {0, K::Label, 0, 0, 1, "金額の種類："},
    {IDC_KIND, K::Combo, 0, 1, 1, "所得金額\n控除金額\n事業外支出", 16},
    {{.nID = IDC_KIND, .kind = F::Choice}, Member<&M::nKind>},
    {1, "名称：", {.nID = IDC_NAME, .kind = F::Text, .nMaxChars = kNameBytes}, Member<&M::m_strName>, "", 40},
    {2, "金額（年間）：", {.nID = IDC_AMOUNT, .kind = F::Number}, Member<&M::dAmount>, "千円", 14},
    {0, K::Label, 3, 0, 1, "計上年："},
    {IDC_FROM_YEAR, K::Number, 3, 1, 1, "", 4},
    {{.nID = IDC_FROM_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count, .dEmpty = 1},
     Member<&M::nFromYear>},
    {IDC_FROM_SPIN, K::Spin, 3, 1},
    {0, K::Unit, 3, 1, 1, "年目 ～ "},
    {IDC_TO_YEAR, K::Number, 3, 1, 1, "", 4},
    {{.nID = IDC_TO_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count,
      .nEmptyFromID = IDC_FROM_YEAR},
     Member<&M::nToYear>},
    {IDC_TO_SPIN, K::Spin, 3, 1},
    {0, K::Unit, 3, 1, 1, "年目まで計上する"},
};
const UINT kPageChecks[] = {IDC_AMOUNT, IDC_NAME, IDC_TO_YEAR, IDC_FROM_YEAR};
const CRecordForm<M> kForm(kPageRows, kPageChecks);

// The amount's range by the line's kind: an income may be a loss, a
// deduction or a spending is never negative.
CFieldDesc AmountRange(int nKind)
{
    const double dMin = nKind == M::kKindIncome ? -kMaxAmount : 0;
    return {.nID = IDC_AMOUNT, .kind = F::Number, .dMin = dMin, .dMax = kMaxAmount};
}

// What this window edits of a line: values, name and schedule; TRUE when one changed.
BOOL CopyLine(const M& from, M& to)
{
    return kForm.Copy(from, to) | CopySteps(from, to);
}

// A line's name, or for a name of blanks only (a cleared field holds an
// ideographic space) the default label with the line's number.
CString LineLabel(int nIndex, CString strName)
{
    CString str = strName;
    str.Replace("　", "");
    str.Trim();
    return str.IsEmpty() ? LoadText(IDS_NO_NAME) + NumberToFullWidth(nIndex + 1) : strName;
}

} // namespace

CDataRestOtherMoneyPage::CDataRestOtherMoneyPage(CDataRestOtherView* pView, int nIndex, QWidget* pParent)
    : CDataRatePage(kForm.Controls(), 4, pParent), m_nIndex(nIndex), m_pView(pView)
{
    SetSpinBuddy(IDC_FROM_SPIN, IDC_FROM_YEAR);
    SetSpinBuddy(IDC_TO_SPIN, IDC_TO_YEAR);
    QWidget* tabRow = pView->TabCtrl()->TabBar();
    SetPageEnds(IDC_KIND, tabRow, tabRow);
    ReloadLine();
}

// Tab on the kind leads on to the name.
LRESULT CDataRestOtherMoneyPage::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_TAB_KEY && !lParam && GetDlgCtrlID(pControl) == IDC_KIND) return MoveTabFocus(GetDlgItem(IDC_NAME), FALSE);
    return CDataRatePage::OnControlKey(pControl, nMessage, wParam, lParam);
}

void CDataRestOtherMoneyPage::ReloadLine()
{
    m_objMoney = m_pView->Line(m_nIndex);
    SetPageData();
}

void CDataRestOtherMoneyPage::SetPageData()
{
    kForm.Load(this, m_objMoney);
    LoadSteps(m_objMoney);
    for (const UINT nSpin : {IDC_FROM_SPIN, IDC_TO_SPIN}) SetSpinRange(nSpin, m_objMoney.nFromYear, kLastSpinYear);
    SetSpinPos(IDC_FROM_SPIN, m_objMoney.nFromYear);
    SetSpinPos(IDC_TO_SPIN, m_objMoney.nToYear);
}

// The line's fields and the steps; on success the page's copy and the
// view's working record hold them.
BOOL CDataRestOtherMoneyPage::CheckPage()
{
    const CFieldDesc amount[] = {AmountRange(GetCurSel(IDC_KIND))};
    if (!kForm.Check(this) || !CheckFields(this, amount) || !CDataRatePage::CheckPage()) {
        for (const UINT nID : {IDC_AMOUNT, IDC_FROM_YEAR, IDC_TO_YEAR}) {
            if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(nID))) edit->selectAll();
        }
        return FALSE;
    }
    kForm.Store(this, m_objMoney);
    StoreSteps(m_objMoney);
    CopyLine(m_objMoney, m_pView->Line(m_nIndex));
    return TRUE;
}

void CDataRestOtherMoneyPage::OnControlNotify(UINT nID, UINT nCode)
{
    kForm.Notify(this, nID, nCode);
    CDataRatePage::OnControlNotify(nID, nCode);
    if (nID == IDC_NAME && nCode == EN_KILLFOCUS) m_pView->SetTabLabel(m_nIndex, GetDlgItemText(IDC_NAME));
}

CDataRestOtherView::CDataRestOtherView() : CRecordFormView(kViewForm, &CTavrinProjectDoc::GetDataRestOther, 290)
{
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    m_pPages = std::make_unique<CPageSet>(
        m_pTab, [this](int nPage, QWidget* pParent) { return new CDataRestOtherMoneyPage(this, nPage, pParent); });
    // The page a tab change shows gets the focus on its kind.
    m_pTab->m_onSelChange = [this] {
        const int nOld = m_pPages->GetCurPage();
        if (!m_pPages->ChangePage() || m_pPages->GetCurPage() == nOld) return;
        if (CFormPage* page = m_pPages->CurrentPage()) page->GotoDlgCtrl(IDC_KIND);
    };
}

CDataRestOtherMoneyPage* CDataRestOtherView::Page(int nIndex) const
{
    return static_cast<CDataRestOtherMoneyPage*>(m_pPages->Page(nIndex));
}

void CDataRestOtherView::OnInitialUpdate()
{
    CRecordFormView::OnInitialUpdate();
    // The first page opens with the focus on its kind.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pPages->CreatePage();
            if (CFormPage* page = m_pPages->CurrentPage()) page->GotoDlgCtrl(IDC_KIND);
        },
        Qt::QueuedConnection);
}

// Tab on the tab row goes to the page's kind, Shift+Tab to its checked radio of step 4.
LRESULT CDataRestOtherView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CDataRestOtherMoneyPage* page = Page(m_pPages->GetCurPage());
    if (nMessage != WM_TAB_KEY || pControl != m_pTab->TabBar() || !page)
        return CRecordFormView::OnControlKey(pControl, nMessage, wParam, lParam);
    return MoveTabFocus(lParam ? page->CheckedLastStepRadio() : page->GetDlgItem(IDC_KIND), lParam != 0);
}

void CDataRestOtherView::SetTabLabel(int nIndex, const CString& strName)
{
    m_pTab->SetItemText(nIndex, LineLabel(nIndex, strName));
}

BOOL CDataRestOtherView::CheckData(int)
{
    return m_pPages->CurrentPage() && m_pPages->CheckData(m_pPages->GetCurPage());
}

BOOL CDataRestOtherView::StoreRest(CDataRestOtherClass& record)
{
    BOOL bChanged = FALSE;
    for (int i = 0; i < CDataRestOtherClass::kMoneyCount; ++i)
        bChanged |= CopyLine(m_record.m_aRestOtherMoney[i], record.m_aRestOtherMoney[i]);
    return bChanged;
}

void CDataRestOtherView::CancelData()
{
    if (const CDataRestOtherClass* record = DocRecord()) m_record = *record;
    if (CDataRestOtherMoneyPage* page = Page(m_pPages->GetCurPage())) page->ReloadLine();
}

void CDataRestOtherView::ShowRecord()
{
    for (int i = 0; i < CDataRestOtherClass::kMoneyCount; ++i) {
        SetTabLabel(i, m_record.m_aRestOtherMoney[i].m_strName);
        if (CDataRestOtherMoneyPage* page = Page(i)) page->ReloadLine();
    }
}
