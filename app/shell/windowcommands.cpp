/*
 * Builds constant tables of project windows, one array per family, and answers lookups over them.
 * Small constexpr helpers (Result, Form, Data, Tax, Option) fill each row from a few arguments and
 * pick a frame factory, CreateForm or CreateResult, that makes a frame and gives it a new view.
 * WindowCommands maps a family to its array, and every other lookup walks those spans, so a row's
 * place in its array fixes its command order and its neighbours. FrameCommandID goes the other
 * way, from a frame widget back to its command id.
 */
#include "app/shell/windowcommands.h"

#include "app/shell/commandids.h"
#include "app/shell/resultframe.h"
#include "app/shell/resultview.h"
#include "app/shell/tavrinformparentframe.h"
// The screens: this file alone includes them.
#include "app/data/datacostview.h"
#include "app/data/dataexpenseotherview.h"
#include "app/data/dataexpenseview.h"
#include "app/data/dataloanview.h"
#include "app/data/dataoutlineview.h"
#include "app/data/dataprorestotherview.h"
#include "app/data/datarentalbasicview.h"
#include "app/data/datarentaltypeview.h"
#include "app/data/datarestotherview.h"
#include "app/data/datataxview.h"
#include "app/data/tavrinprojectview.h"
#include "app/taxopt/optionadvanceview.h"
#include "app/taxopt/optionbusinessrateview.h"
#include "app/taxopt/optionconsumptioncostview.h"
#include "app/taxopt/optionconsumptionexpenseview.h"
#include "app/taxopt/optionconsumptionincomeview.h"
#include "app/taxopt/optionexpensemanageview.h"
#include "app/taxopt/optionothermanageview.h"
#include "app/taxopt/taxbusinessplaceview.h"
#include "app/taxopt/taxbusinessview.h"
#include "app/taxopt/taxcityplanview.h"
#include "app/taxopt/taxconsumptionview.h"
#include "app/taxopt/taxcorporationview.h"
#include "app/taxopt/taxincomeview.h"
#include "app/taxopt/taxlandpriceview.h"
#include "app/taxopt/taxresidenceview.h"
#include "app/taxopt/taxsingleviews.h"
#include "app/taxopt/taxstandardmoneyview.h"

namespace {

using F = WindowFamily;

// The frame is built with the document and command id, then given a fresh view, and returned as a
// plain QWidget so every factory fits the pfnCreateFrame signature.
template <class View>
QWidget* CreateForm(CTavrinProjectDoc* pDoc, UINT nID)
{
    auto* frame = new CTavrinFormParentFrame(pDoc, nID);
    frame->SetView(new View);
    return frame;
}

// Same shape as CreateForm but with a CResultParentFrame, which FrameCommandID tells apart from
// form frames by that class.
template <class View>
QWidget* CreateResult(CTavrinProjectDoc* pDoc, UINT nID)
{
    auto* frame = new CResultParentFrame(pDoc, nID);
    frame->SetView(new View);
    return frame;
}

// A report: the report tab's entry, help topics from 62 on; the view sets its caption.
template <class View>
constexpr CWindowCommand Result(UINT nID, const char* pszMenuText)
{
    // The item-box entry is the id's offset from ID_RESULT_BASIC1, so result ids must run
    // consecutively from that constant; a row with id ID_RESULT_BASIC1 + 3 gets entry 3 and help
    // topic 65.
    const int nItem = int(nID - ID_RESULT_BASIC1);
    // Caption string 0 lets the view set the caption, and edited slot -1 means a report sets no
    // edited flag.
    return {nID, F::Result, pszMenuText, ITEMBOX_REPORT, nItem, 0, 62 + nItem, -1, &CreateResult<View>};
}

// An entry window; its stores set edited flag nItem of its family.
template <class View>
constexpr CWindowCommand Form(UINT nID, F family, const char* pszMenuText, int nTab, int nItem, UINT nNameID,
                              int nHelpTopic)
{
    // nItem is used both as the item-box entry and as the edited slot, so for data and tax windows
    // the two indices always coincide.
    return {nID, family, pszMenuText, nTab, nItem, nNameID, nHelpTopic, nItem, &CreateForm<View>};
}
template <class View>
constexpr CWindowCommand Data(UINT nID, const char* pszMenuText, int nItem, UINT nNameID, int nHelpTopic)
{
    // Data windows take their caption string id explicitly; the ids in the table are not in item
    // order.
    return Form<View>(nID, F::Data, pszMenuText, ITEMBOX_DATA, nItem, nNameID, nHelpTopic);
}
template <class View>
constexpr CWindowCommand Tax(UINT nID, const char* pszMenuText, int nItem, int nHelpTopic)
{
    // The caption string id is derived from the item: item 4 gives string 254.
    return Form<View>(nID, F::Tax, pszMenuText, ITEMBOX_TAX, nItem, 250 + UINT(nItem), nHelpTopic);
}
// The option windows are not on a menu, select no item-box entry and have no help topic.
template <class View>
constexpr CWindowCommand Option(UINT nID, int nSlot, UINT nNameID)
{
    // Form would set the slot to the item (0 here), so the slot is overwritten; without it every
    // option row would carry slot 0 and FindEditedSlotWindow would return the first option for any
    // slot.
    CWindowCommand row = Form<View>(nID, F::Option, nullptr, -1, 0, nNameID, 0);
    row.nEditedSlot = nSlot;
    return row;
}

// Array order is command order; PrevInFamily and NextInFamily step through it.
const CWindowCommand kDataWindows[] = {
    // The basic-conditions window opens with its project and lives as long as it; the command only activates it.
    Data<CTavrinProjectView>(20000, "基 本 条 件 (&B)", 0, 150, 19),
    Data<CDataOutlineView>(20001, "建物の概要 (&O)", 1, 151, 21),
    Data<CDataExpenseView>(20002, "建設所要資金・減価償却[工事費] (&E)", 2, 152, 22),
    Data<CDataExpenseOtherView>(20003, "建設所要資金[工事費以外] (&X).", 3, 153, 23),
    Data<CDataTaxView>(20004, "税 金 関 係 (&T)", 4, 154, 26),
    Data<CDataLoanView>(20005, "建設資金の調達 (&L)", 5, 155, 27),
    Data<CDataCostView>(20006, "各年の経費 (&S)", 6, 156, 30),
    Data<CDataRentalBasicView>(20007, "賃貸条件の基礎事項 (&A)", 7, 163, 31),
    Data<CDataRentalTypeView>(20008, "タイプ別賃貸条件 (&Y)", 8, 162, 33),
    Data<CDataProRestOtherView>(20009, "その他の条件 (&R)", 9, 159, 34),
    Data<CDataRestOtherView>(20010, "プロジェクト以外の条件 (&P)", 10, 164, 35),
};

// Ids must stay consecutive from the first row, since Result derives entry and help topic from the
// offset.
const CWindowCommand kResultWindows[] = {
    Result<CResultBasic1View>(20100, "前提条件－１ (&B)"),
    Result<CResultBasic2View>(20101, "前提条件－２ (&A)"),
    Result<CResultExpenseView>(20102, "建設所要資金 (&E)"),
    Result<CResultSupplyView>(20103, "建設資金調達 (&S)"),
    Result<CResultCurrent1View>(20104, "経常収入・経常支出 (&C)"),
    Result<CResultCurrent2View>(20105, "賃貸条件詳細 (&R)"),
    Result<CResultBalanceOutlineView>(20106, "概要表・概要グラフ (&O)"),
    Result<CResultBalanceBasicView>(20107, "基本収支表 (&I)"),
    Result<CResultBalanceProfitView>(20108, "損益計算表 (&P)"),
    Result<CResultBalanceCapitalView>(20109, "資金計画表 (&N)"),
    Result<CResultBalanceCapitalIncomeView>(20110, "資金収支表 (&M)"),
    Result<CResultBalanceSummaryView>(20111, "要約貸借対照表 (&Y)"),
    Result<CResultGraphOutlineView>(20112, "利益・剰余金グラフ (&U)"),
    Result<CResultGraphLoanView>(20113, "借入金・手元残高グラフ (&G)."),
    Result<CResultGraphCapitalView>(20114, "資金計画・収支グラフ (&H)"),
    Result<CResultBalanceTaxView>(20115, "税金一覧表（&T）"),
};

// Tax-rate windows: captions name them like their item-box entries (strings 250 on).
const CWindowCommand kTaxWindows[] = {
    Tax<CTaxMunicipalView>(20200, "固定資産税 (&T)", 0, 36),
    Tax<CTaxCityPlanView>(20201, "都市計画税 (&C)", 1, 37),
    Tax<CTaxStandardMoneyView>(20202, "課税標準額 (&O)", 2, 38),
    Tax<CTaxBusinessView>(20203, "事 業 税 (&B)", 3, 39),
    Tax<CTaxBusinessPlaceView>(20204, "面積換算係数 (&U)", 4, 40),
    Tax<CTaxDepreciationView>(20205, "減価償却関係 (&D)", 5, 41),
    Tax<CTaxConsumptionView>(20206, "消 費 税 (&N)", 6, 42),
    Tax<CTaxLandPriceView>(20207, "地 価 税 (&L)", 7, 43),
    Tax<CTaxLicenseView>(20208, "登録免許税 (&I)", 8, 44),
    Tax<CTaxRealtyGetView>(20209, "不動産取得税 (&R)", 9, 45),
    Tax<CTaxCorporationView>(20210, "法 人 税 (&P)", 10, 46),
    Tax<CTaxResidenceView>(20211, "住 民 税 (&E)", 11, 47),
    Tax<CTaxIncomeView>(20212, "所 得 税 (&M)", 12, 48),
    Tax<CTaxTransferView>(20213, "繰越欠損 (&A)", 13, 49),
};

// Slots run 0 to 6 in row order, while the caption string ids do not.
const CWindowCommand kOptionWindows[] = {
    Option<COptionBusinessRateView>(20300, 0, 300),
    Option<COptionConsumptionExpenseView>(20301, 1, 311),
    Option<COptionExpenseManageView>(20302, 2, 307),
    Option<COptionAdvanceView>(20303, 3, 308),
    Option<COptionConsumptionCostView>(20304, 4, 309),
    Option<COptionConsumptionIncomeView>(20305, 5, 310),
    Option<COptionOtherManageView>(20306, 6, 306),
};

} // namespace

// A value outside the four enumerators yields an empty span, so callers' loops find nothing and
// return null.
std::span<const CWindowCommand> WindowCommands(WindowFamily family)
{
    switch (family) {
    case F::Data: return kDataWindows;
    case F::Result: return kResultWindows;
    case F::Tax: return kTaxWindows;
    case F::Option: return kOptionWindows;
    }
    return {};
}

const CWindowCommand* FindWindowCommand(UINT nID)
{
    // Families are searched in a fixed order and the first match wins; the four tables use
    // separate id ranges, so each id matches at most one row.
    for (F family : {F::Data, F::Result, F::Tax, F::Option}) {
        for (const CWindowCommand& row : WindowCommands(family))
            if (row.nID == nID) return &row;
    }
    return nullptr;
}

// Returns the first matching row; on the result family a slot of -1 matches its first row, because
// every result row has slot -1.
const CWindowCommand* FindEditedSlotWindow(WindowFamily family, int nSlot)
{
    for (const CWindowCommand& row : WindowCommands(family))
        if (row.nEditedSlot == nSlot) return &row;
    return nullptr;
}

// row must be an element of its family's table, as returned by the lookups, not a copy: its
// address is compared with and stepped within that array.
const CWindowCommand* PrevInFamily(const CWindowCommand& row)
{
    const std::span<const CWindowCommand> rows = WindowCommands(row.family);
    return &row == &rows.front() ? nullptr : &row - 1;
}

// Same precondition as PrevInFamily; the last row of the array has no successor.
const CWindowCommand* NextInFamily(const CWindowCommand& row)
{
    const std::span<const CWindowCommand> rows = WindowCommands(row.family);
    return &row == &rows.back() ? nullptr : &row + 1;
}

// An id with no row gives false.
bool IsResultWindowCommand(UINT nID)
{
    const CWindowCommand* row = FindWindowCommand(nID);
    return row && row->family == F::Result;
}

// The two frame classes are tried in turn by dynamic_cast; a null pointer or any other widget
// falls through to 0.
UINT FrameCommandID(const QWidget* pFrame)
{
    if (const auto* form = dynamic_cast<const CTavrinFormParentFrame*>(pFrame)) return UINT(form->m_nCommandID);
    if (const auto* result = dynamic_cast<const CResultParentFrame*>(pFrame)) return result->m_nCommandID;
    return 0;
}
