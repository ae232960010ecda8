/*
 * Shows the ten running-cost items on tabs, one page per item. Each page keeps its own copy of its
 * item and of the item's consumption-tax flag. The page set makes the pages on demand, so each
 * window method tests Page(i) for null. CheckPage takes a page's controls into its copy, and
 * StoreData then copies the copies of the pages that were made into the document, answering
 * whether anything changed. The land-rent page alone also writes the basic record's
 * construction-period ratio at once when its field is left.
 */
#include "app/data/datacostview.h"

#include <QLineEdit>
#include <cstdlib>

#include "app/common/formrows.h"
#include "app/common/numbertext.h"
#include "app/shell/tavrinprojectdoc.h"
#include "result/pages/resultformat.h"

namespace {

using K = FormControlKind;
using F = FieldKind;
using M = CDataCostItemClass;

constexpr UINT IDC_TAB = 1031;
constexpr UINT IDC_METHOD = 1432;
constexpr UINT IDC_TAXABLE = 1433;
constexpr UINT IDC_NAME = 10037;
constexpr UINT IDC_AMOUNT = 10030;
constexpr UINT IDC_AMOUNT_LABEL = 20055;
constexpr UINT IDC_AMOUNT_UNIT = 20051;
constexpr UINT IDC_FROM_YEAR = 10033;
constexpr UINT IDC_FROM_SPIN = 10034;
constexpr UINT IDC_TO_YEAR = 10035;
constexpr UINT IDC_TO_SPIN = 10036;
constexpr UINT IDC_BOOK_INTERVAL = 10038;
constexpr UINT IDC_BOOK_SPIN = 10039;
constexpr UINT IDC_LAND_RENT_RATIO = 1019;
// The years row that ApplyMethod hides for methods without years: its label and unit texts, both
// year edits and spins, and 20041, which the base page creates.
constexpr UINT kYearIDs[] = {20052, 20053, 20054, IDC_FROM_YEAR, IDC_FROM_SPIN, IDC_TO_YEAR, IDC_TO_SPIN, 20041};

} // namespace

// One input method: its entry, the amount's label and unit, the slot of adAmount.
struct CCostMethod {
    const char* pszChoice;
    const char* pszLabel;
    const char* pszUnit;
    // Index into adAmount; the totals use 0 and every other method uses 1, matching what Slot
    // computes from the record.
    int nSlot;
    // False hides the years row; only the management fee's two ratio methods have it false.
    bool bYears;
};

struct CCostPageKind {
    const char* pszLabel;  // the default tab label (other expenses: with their number)
    std::span<const CCostMethod> methods;  // empty: no choice, the amount in slot 0
    std::span<const CFormControl> extra;   // controls of the page's own row
};

namespace {

// Methods 1-3 share slot 1, so switching between per-tsubo and a ratio shows the same stored
// value.
const CCostMethod kManageFee[] = {
    {"総額入力", "総額(月額):", "千円", 0, true},
    {"坪当り入力", "坪当り(月額):", "千円", 1, true},
    {"賃料収入比率", "賃料収入比率:", "％", 1, false},
    {"共益費収入比率", "共益費収入比率:", "％", 1, false},
};
const CCostMethod kLandRent[] = {
    {"総額入力", "総額(月額):", "千円", 0, true},
    {"坪当り入力", "坪当り(月額):", "千円", 1, true},
};
const CCostMethod kShareOfCost[] = {
    {"総額入力", "総　額:", "千円", 0, true},
    {"工事費割合入力", "工事費割合:", "％", 1, true},
};

const CFormControl kLandRentRow[] = {
    {1454, K::Label, 5, 0, 1, "建設期間中："},
    {IDC_LAND_RENT_RATIO, K::Number, 5, 1, 1, "", 6},
    {1455, K::Unit, 5, 1, 1, "％"},
    {1456, K::Unit, 5, 1, 1, "※ゼロ％とすれば建設期間中に\n　地代は発生しません。"},
};
// The booking interval, whose spin the other-expense page limits to 1-50.
const CFormControl kIntervalRow[] = {
    {IDC_BOOK_INTERVAL, K::Number, 5, 1, 1, "", 4},
    {IDC_BOOK_SPIN, K::Spin, 5, 1},
    {0, K::Unit, 5, 1, 1, "年ごとに"},
};

// Indexed by item; index 4 serves all six other expenses.
const CCostPageKind kKinds[] = {
    {"管理費", kManageFee, {}},
    {"地代", kLandRent, kLandRentRow},
    {"修理費", kShareOfCost, {}},
    {"火災保険料", kShareOfCost, {}},
    {"その他の経費", {}, kIntervalRow},
};
const CCostPageKind& KindOf(int nItem)
{
    // Items 4-9 all map to kKinds[4]; for example, item 7 uses the other-expense kind.
    return kKinds[std::min(nItem, 4)];
}

// The controls of a page: the method (when it has a choice), name, amount,
// tax, years, its own row, then the schedule.
std::vector<CFormControl> PageControls(const CCostPageKind& kind)
{
    std::vector<CFormControl> controls;
    if (!kind.methods.empty()) {
        controls.push_back({0, K::Label, 0, 0, 1, "入力方法："});
        controls.push_back({IDC_METHOD, K::Combo, 0, 1, 1, "", 18});
    }
    // This is only the first label; ApplyMethod replaces the label and unit once the item's method
    // is known.
    const char* pszAmountLabel = kind.methods.empty() ? "金額：" : kind.methods[0].pszLabel;
    controls.insert(controls.end(), {
        {20056, K::Label, 1, 0, 1, "名称："},
        {IDC_NAME, K::Edit, 1, 1, 1, "", 24},
        {IDC_AMOUNT_LABEL, K::Label, 2, 0, 1, pszAmountLabel},
        {IDC_AMOUNT, K::Number, 2, 1, 1, "", 14},
        {IDC_AMOUNT_UNIT, K::Unit, 2, 1, 1, "千円"},
        {IDC_TAXABLE, K::Check, 3, 1, 1, "仕入消費税処理"},
        {20052, K::Label, 4, 0, 1, "計上年："},
        {IDC_FROM_YEAR, K::Number, 4, 1, 1, "", 4},
        {IDC_FROM_SPIN, K::Spin, 4, 1},
        {20053, K::Unit, 4, 1, 1, "年 ～ "},
        {IDC_TO_YEAR, K::Number, 4, 1, 1, "", 4},
        {IDC_TO_SPIN, K::Spin, 4, 1},
        {20054, K::Unit, 4, 1, 1, "年目まで計上"},
    });
    // The kind's own row goes at the end, in grid row 5, under the years.
    controls.insert(controls.end(), kind.extra.begin(), kind.extra.end());
    return controls;
}

int Slot(const M& item)
{
    // Method 0, or any negative value, uses slot 0; any positive method uses slot 1.
    return item.nInputMethod > 0 ? 1 : 0;
}

// No amount, per-tsubo amount or share of an item is negative.
const CFormField<M> kItemFields[] = {
    {{.nID = IDC_AMOUNT, .kind = F::Number, .dMin = 0, .dMax = kMaxAmount},
     [](M& r, int) { return CFieldRef(&r.adAmount[Slot(r)]); }},
    {{.nID = IDC_FROM_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count, .dEmpty = 1}, Member<&M::nFromYear>},
    {{.nID = IDC_TO_YEAR, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count}, Member<&M::nToYear>},
    {{.nID = IDC_NAME, .kind = F::Text, .nMaxChars = 20}, Member<&M::m_strOtherName>},
};
// The amount field resolves its slot through Slot at each load and store, so it follows the method
// held in the record at that moment.
const CFormFields<M> kItemForm(kItemFields);
const CFormField<M> kMethodFields[] = {{{.nID = IDC_METHOD, .kind = F::Choice}, Member<&M::nInputMethod>}};
const CFormFields<M> kMethodForm(kMethodFields);
// The booking interval lives in nExtra1; only the other-expense pages have its control.
const CFormField<M> kIntervalFields[] = {
    {{.nID = IDC_BOOK_INTERVAL, .kind = F::Integer, .dMin = 0, .dMax = kNoMax, .style = NumberStyle::Count, .dEmpty = 1}, Member<&M::nExtra1>}};
const CFormFields<M> kIntervalForm(kIntervalFields);
// This field binds the basic record, not the cost item, as a whole number from 0 to 100.
const CFormField<CDataBasicClass> kLandRentFields[] = {
    {{.nID = IDC_LAND_RENT_RATIO, .kind = F::Integer, .dMin = 0, .dMax = 100, .style = NumberStyle::Plain},
     Member<&CDataBasicClass::nLandRentConstructRatio>}};
const CFormFields<CDataBasicClass> kLandRentForm(kLandRentFields);

// What this window edits of an item beside its schedule: values, method, years, name.
const CFormRow<M> kItemRows[] = {
    {Path<&M::adAmount, kRow>, 2}, {Member<&M::nInputMethod>}, {Member<&M::nFromYear>},
    {Member<&M::nToYear>},         {Member<&M::nExtra1>},      {Member<&M::m_strOtherName>},
};
// Covers both amount slots, so a store keeps the value of the method not shown as well.
const CRecordForm<M> kItem(kItemRows);

// The values, name and schedule of an item; TRUE when one changed.
BOOL CopyItem(const M& from, M& to)
{
    // The bitwise | makes CopySteps run even after kItem.Copy has reported a change; with || the
    // schedule would go uncopied.
    return kItem.Copy(from, to) | CopySteps(from, to);
}

// A name of blanks only (a cleared field holds an ideographic space) counts as none.
BOOL IsBlank(CString str)
{
    // The ideographic spaces are removed first and then the rest is trimmed, so a name of mixed
    // blanks also comes out empty.
    str.Replace("　", "");
    str.Trim();
    return str.IsEmpty();
}

CString DefaultLabel(int nItem)
{
    CString str = KindOf(nItem).pszLabel;
    // Items 0-3 keep the bare label; item 4 gets the full-width number 1 and item 9 gets 6.
    if (nItem >= 4) str += NumberToFullWidth(nItem - 3);
    return str;
}

} // namespace

CDataCostItemPage::CDataCostItemPage(CDataCostView* pView, int nItemIndex, const CCostPageKind& kind, QWidget* pParent)
    : CDataRatePage(PageControls(kind), 6, pParent), m_nItemIndex(nItemIndex), m_kind(kind), m_pView(pView)
{
    SetSpinBuddy(IDC_FROM_SPIN, IDC_FROM_YEAR);
    SetSpinBuddy(IDC_TO_SPIN, IDC_TO_YEAR);
    std::vector<CString> entries;
    for (const CCostMethod& method : kind.methods) entries.push_back(method.pszChoice);
    SetComboEntries(IDC_METHOD, entries);
    // The items with an input method leave by Shift+Tab in the amount, the others in the name.
    QWidget* tabRow = pView->TabCtrl()->TabBar();
    // The tab row is passed as both ends of the page's tab order.
    SetPageEnds(kind.methods.empty() ? IDC_NAME : IDC_AMOUNT, tabRow, tabRow);
    if (CTavrinProjectDoc* doc = pView->GetDocument()) {
        // The page starts from the document's item and from its tax flag, which sits one place
        // higher in the option's array (item 0 uses m_anTax[1]).
        m_objCostItem = doc->GetDataCost()->m_aCostItem[nItemIndex];
        m_nTaxFlag = doc->GetOptionConsumptionCost()->m_anTax[nItemIndex + 1];
    }
}

CString CDataCostItemPage::Label() const
{
    return IsBlank(m_objCostItem.m_strOtherName) ? DefaultLabel(m_nItemIndex) : m_objCostItem.m_strOtherName;
}

void CDataCostItemPage::SetPageData(const CDataCostItemClass* pItem)
{
    if (pItem) CopyItem(*pItem, m_objCostItem);
    kItemForm.Load(this, m_objCostItem);
    kMethodForm.Load(this, m_objCostItem);
    // The loaded name is replaced with Label(), so an item without a name shows its default label
    // in the field.
    SetDlgItemText(IDC_NAME, Label());
    CheckDlgButton(IDC_TAXABLE, m_nTaxFlag == 0);
    m_nToUpper = m_objCostItem.nToYear;
    // Both spins run from the loaded first year to the loaded last year; for example, years 3-30
    // give 3..30, and m_nToUpper keeps 30 as the ceiling until the next load.
    for (const UINT nSpin : {IDC_FROM_SPIN, IDC_TO_SPIN}) SetSpinRange(nSpin, m_objCostItem.nFromYear, m_nToUpper);
    SetSpinPos(IDC_FROM_SPIN, m_objCostItem.nFromYear);
    SetSpinPos(IDC_TO_SPIN, m_objCostItem.nToYear);
    LoadSteps(m_objCostItem);
    // ApplyMethod rewrites the amount text from the method's slot and sets the label, unit and
    // years row to match.
    ApplyMethod();
    // Cleared last, so no change notice raised by the loads above counts as a typed amount.
    m_bAmountChanged = FALSE;
}

void CDataCostItemPage::ApplyMethod()
{
    if (m_kind.methods.empty()) return;
    const int nMethod = m_objCostItem.nInputMethod;
    // An unknown method leaves the label, unit and amount as they were.
    if (nMethod < 0 || nMethod >= int(m_kind.methods.size())) return;
    const CCostMethod& method = m_kind.methods[size_t(nMethod)];
    SetDlgItemText(IDC_AMOUNT_LABEL, method.pszLabel);
    SetDlgItemText(IDC_AMOUNT_UNIT, method.pszUnit);
    SetDlgItemText(IDC_AMOUNT, FormatNumber(-1, m_objCostItem.adAmount[method.nSlot], TRUE));
    for (const UINT nID : kYearIDs) ShowDlgItem(nID, method.bYears);
}

// The amount is flagged on any edit but taken only when its field is left; the year fields adjust
// each other as they are left.
const CControlReaction<CDataCostItemPage> CDataCostItemPage::s_reactions[] = {
    {IDC_AMOUNT, EN_CHANGE, &CDataCostItemPage::MarkAmountChanged},
    {IDC_AMOUNT, EN_KILLFOCUS, &CDataCostItemPage::TakeAmount},
    {IDC_METHOD, CBN_SELCHANGE, &CDataCostItemPage::TakeMethod},
    {IDC_FROM_YEAR, EN_KILLFOCUS, &CDataCostItemPage::LimitLastYear},
    {IDC_TO_YEAR, EN_KILLFOCUS, &CDataCostItemPage::FillLastYear},
    {IDC_NAME, EN_KILLFOCUS, &CDataCostItemPage::ShowNameOnTab},
};

void CDataCostItemPage::OnControlNotify(UINT nID, UINT nCode)
{
    // Both field tables and the base page see every notice before this page's own reactions run.
    kItemForm.Notify(this, nID, nCode);
    kIntervalForm.Notify(this, nID, nCode);
    CDataRatePage::OnControlNotify(nID, nCode);
    React(this, s_reactions, nID, nCode);
}

void CDataCostItemPage::MarkAmountChanged()
{
    m_bAmountChanged = TRUE;
}

// A changed amount into the slot of the input method.
void CDataCostItemPage::TakeAmount()
{
    // Without the flag, merely passing through the field would read the displayed, formatted text
    // back into the slot.
    if (!m_bAmountChanged) return;
    m_bAmountChanged = FALSE;
    m_objCostItem.adAmount[Slot(m_objCostItem)] = CommaStrToDouble(GetDlgItemText(IDC_AMOUNT));
}

void CDataCostItemPage::TakeMethod()
{
    // A selection of -1 keeps the previous method; the display is refreshed either way.
    if (const int nSel = GetCurSel(IDC_METHOD); nSel >= 0) m_objCostItem.nInputMethod = nSel;
    ApplyMethod();
}

// The last year's spin starts at the first year.
void CDataCostItemPage::LimitLastYear()
{
    // Worked example: a first year of 5 with a ceiling of 30 gives the last-year spin 5..30; text
    // that does not parse makes atoi return 0 as the lower bound.
    SetSpinRange(IDC_TO_SPIN, std::atoi(GetDlgItemTextNoComma(this, IDC_FROM_YEAR)), m_nToUpper);
}

// An empty last year becomes the last one the spin allows.
void CDataCostItemPage::FillLastYear()
{
    // Only a blank field is filled; a year that was typed stays as it is, even when it lies above
    // the ceiling.
    if (!IsBlank(GetDlgItemText(IDC_TO_YEAR))) return;
    CString str;
    str.Format("%d", m_nToUpper);
    SetDlgItemText(IDC_TO_YEAR, str);
}

void CDataCostItemPage::ShowNameOnTab()
{
    const CString strName = GetDlgItemText(IDC_NAME);
    // Only the tab text changes here; the name reaches the copy at CheckPage.
    m_pView->TabCtrl()->SetItemText(m_nItemIndex, IsBlank(strName) ? DefaultLabel(m_nItemIndex) : strName);
}

// The fields and the schedule into the page's copy.
BOOL CDataCostItemPage::CheckPage()
{
    // The interval control exists only on the other-expense pages, so its presence decides whether
    // that field is checked and stored.
    const BOOL bInterval = GetDlgItem(IDC_BOOK_INTERVAL) != nullptr;
    // A failed check stores nothing, leaving the page's copy as it was.
    if (!kItemForm.Check(this) || (bInterval && !kIntervalForm.Check(this)) || !CDataRatePage::CheckPage())
        return FALSE;
    // The amount is stored before the method, into the slot of the method TakeMethod already put
    // in the copy.
    kItemForm.Store(this, m_objCostItem);
    kMethodForm.Store(this, m_objCostItem);
    if (bInterval) kIntervalForm.Store(this, m_objCostItem);
    // A ticked box means taxable, which is flag 0.
    m_nTaxFlag = IsDlgButtonChecked(IDC_TAXABLE) ? 0 : 1;
    StoreSteps(m_objCostItem);
    return TRUE;
}

CDataCostManageFeePage::CDataCostManageFeePage(CDataCostView* pView, QWidget* pParent)
    : CDataCostItemPage(pView, 0, kKinds[0], pParent)
{
    // The base constructor has already copied the item, so the null argument only shows that copy.
    SetPageData(nullptr);
}

// The land rent of the construction period is the basic record's; it is
// stored at once when the field is left with a value its check takes. A
// refused value waits for the window's store, which reports it.
CDataCostLandRentPage::CDataCostLandRentPage(CDataCostView* pView, QWidget* pParent)
    : CDataCostItemPage(pView, 1, kKinds[1], pParent)
{
    SetPageData(nullptr);
    // The ratio is loaded from the document's basic record, not from the page's copy of the item.
    if (CTavrinProjectDoc* doc = pView->GetDocument()) kLandRentForm.Load(this, *doc->GetDataBasic());
}

void CDataCostLandRentPage::OnControlNotify(UINT nID, UINT nCode)
{
    CDataCostItemPage::OnControlNotify(nID, nCode);
    kLandRentForm.Notify(this, nID, nCode);
    if (nID != IDC_LAND_RENT_RATIO || nCode != EN_KILLFOCUS) return;
    CTavrinProjectDoc* doc = m_pView->GetDocument();
    const CFieldDesc& field = kLandRentForm.Fields()[0];
    CString str = GetDlgItemText(IDC_LAND_RENT_RATIO);
    DeleteComma(str);
    long lRatio = 0;
    // A missing document, text that does not parse, or a value outside 0-100 returns here; for
    // example, "1,5" becomes 15 and goes on, while 150 stops.
    if (!doc || !ParseWholeNumber(str, lRatio) || lRatio < field.dMin || lRatio > field.dMax) return;
    CDataBasicClass basic = *doc->GetDataBasic();
    // The store goes into a copy of the basic record, and the document is updated and the basic
    // sheet flagged only when the ratio changed.
    if (!kLandRentForm.Store(this, basic)) return;
    doc->SetDataBasic(basic);
    doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
}

BOOL CDataCostLandRentPage::CheckPage()
{
    // The ratio is checked before the item, so a refused ratio stops the page before anything is
    // stored.
    return kLandRentForm.Check(this) && CDataCostItemPage::CheckPage();
}

CDataCostRepairPage::CDataCostRepairPage(CDataCostView* pView, QWidget* pParent)
    : CDataCostItemPage(pView, 2, kKinds[2], pParent)
{
    SetPageData(nullptr);
}

CDataCostInsurancePage::CDataCostInsurancePage(CDataCostView* pView, QWidget* pParent)
    : CDataCostItemPage(pView, 3, kKinds[3], pParent)
{
    SetPageData(nullptr);
}

CDataCostOtherPage::CDataCostOtherPage(CDataCostView* pView, int nOtherNo, QWidget* pParent)
    : CDataCostItemPage(pView, 4 + nOtherNo, kKinds[4], pParent)
{
    SetSpinBuddy(IDC_BOOK_SPIN, IDC_BOOK_INTERVAL);
    // The spin is limited to 1-50; its position comes from nExtra1 after the interval field is
    // loaded.
    SetSpinRange(IDC_BOOK_SPIN, 1, 50);
    SetPageData(nullptr);
    kIntervalForm.Load(this, m_objCostItem);
    SetSpinPos(IDC_BOOK_SPIN, m_objCostItem.nExtra1);
}

// Other expenses have no input method: the amount is always the total.
BOOL CDataCostOtherPage::CheckPage()
{
    if (!CDataCostItemPage::CheckPage()) {
        // When the check fails, the name's text is selected.
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_NAME))) edit->selectAll();
        return FALSE;
    }
    // Overrides whatever the method store wrote, since these pages have no method combo.
    m_objCostItem.nInputMethod = 0;
    return TRUE;
}

CDataCostView::CDataCostView() : CDataParentView(250)
{
    static const CFormControl controls[] = {
        {20000, K::Unit, 0, 0, 1, "◆毎年支出する費用を入力します。ここで入力した金額は会計上の支出（経費）になります。"},
        {IDC_TAB, K::Tab, 1, 0, 1, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"},
    };
    CreateControls(controls);
    m_pTab = dynamic_cast<CPageTabCtrl*>(GetDlgItem(IDC_TAB));
    // Pages are made only when the page set asks; pages from 4 on become other expenses numbered
    // nPage - 4.
    m_pPages = std::make_unique<CPageSet>(m_pTab, [this](int nPage, QWidget* pParent) -> CFormPage* {
        switch (nPage) {
        case 0: return new CDataCostManageFeePage(this, pParent);
        case 1: return new CDataCostLandRentPage(this, pParent);
        case 2: return new CDataCostRepairPage(this, pParent);
        case 3: return new CDataCostInsurancePage(this, pParent);
        default: return new CDataCostOtherPage(this, nPage - 4, pParent);
        }
    });
}

CDataCostItemPage* CDataCostView::Page(int nIndex) const
{
    // Every page the factory makes is a CDataCostItemPage, so the cast holds; for a page not yet
    // made the result is null.
    return static_cast<CDataCostItemPage*>(m_pPages->Page(nIndex));
}

void CDataCostView::OnInitialUpdate()
{
    PostUpdateTitle();
    ReloadData();
    // Queued, the first page is made after the current event has been handled; a page made later
    // loads its own data in its constructor.
    QMetaObject::invokeMethod(this, [this] { m_pPages->CreatePage(); }, Qt::QueuedConnection);
}

BOOL CDataCostView::CheckData(int nPage)
{
    return m_pPages->CheckData(nPage);
}

BOOL CDataCostView::StoreData()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return FALSE;
    CDataCostClass& cost = *doc->GetDataCost();
    BOOL bChanged = FALSE;
    // Only pages that were made are copied; an item whose page was never opened keeps the
    // document's value.
    for (int i = 0; i < kItems; ++i) {
        if (const CDataCostItemPage* page = Page(i)) {
            bChanged |= CopyItem(page->m_objCostItem, cost.m_aCostItem[i]);
            bChanged |= AssignValue(doc->GetOptionConsumptionCost()->m_anTax[i + 1], page->m_nTaxFlag);
        }
    }
    // Runs after the copies, over all ten items, so each business-rate name follows the cost
    // record, including names of items whose page was never made.
    for (int i = 0; i < kItems; ++i)
        bChanged |= AssignValue(doc->GetOptionBusinessRate()->m_astrExpenseName[i], cost.m_aCostItem[i].m_strOtherName);
    return bChanged;
}

BOOL CDataCostView::DiffersFromRecords()
{
    CTavrinProjectDoc* doc = GetDocument();
    for (int i = 0; doc && i < kItems; ++i) {
        const CDataCostItemPage* page = Page(i);
        // CopyItem onto a scratch copy of the document's item reports a change exactly where the
        // page's copy differs; the first such item answers TRUE.
        CDataCostItemClass item = doc->GetDataCost()->m_aCostItem[i];
        if (page && (CopyItem(page->m_objCostItem, item) ||
                     page->m_nTaxFlag != doc->GetOptionConsumptionCost()->m_anTax[i + 1]))
            return TRUE;
    }
    return FALSE;
}

void CDataCostView::CancelData()
{
    CTavrinProjectDoc* doc = GetDocument();
    CDataCostItemPage* page = Page(m_pPages->GetCurPage());
    if (!doc || !page) return;
    // Only the current page is reloaded from the document, and its tab text is reset with it.
    page->SetPageData(&doc->GetDataCost()->m_aCostItem[page->m_nItemIndex]);
    m_pTab->SetItemText(page->m_nItemIndex, page->Label());
}

// Tab on the tab row goes to the page's name, Shift+Tab to its checked radio
// of step 4, or to its last control while the schedule is hidden.
LRESULT CDataCostView::OnControlKey(QWidget* pControl, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    CDataCostItemPage* page = Page(m_pPages->GetCurPage());
    if (nMessage != WM_TAB_KEY || pControl != m_pTab->TabBar() || !page)
        return CDataParentView::OnControlKey(pControl, nMessage, wParam, lParam);
    // Tab, where lParam is zero, goes to the name field; Shift+Tab tries the checked step radio
    // first and falls back to the last tab stop when that move fails.
    if (!lParam) return MoveTabFocus(page->GetDlgItem(IDC_NAME), FALSE);
    return MoveTabFocus(page->CheckedLastStepRadio(), TRUE) || MoveTabFocus(page->LastTabStop(), TRUE);
}

void CDataCostView::ReloadData()
{
    CTavrinProjectDoc* doc = GetDocument();
    if (!doc) return;
    for (int i = 0; i < kItems; ++i) {
        const CDataCostItemClass& item = doc->GetDataCost()->m_aCostItem[i];
        m_pTab->SetItemText(i, IsBlank(item.m_strOtherName) ? DefaultLabel(i) : item.m_strOtherName);
        if (CDataCostItemPage* page = Page(i)) {
            // The tax flag is set before SetPageData, because SetPageData ticks the box from it.
            page->m_nTaxFlag = doc->GetOptionConsumptionCost()->m_anTax[i + 1];
            page->SetPageData(&item);
        }
    }
}
