/*
 * Implements the income-tax window, whose fields live on a CTaxBracketPane made after the first
 * update rather than on the view. The record form lists the bracket members, the first two
 * reductions and the first reduction year, so comparison and copying cover them. Data is shown and
 * taken only through the pane. CheckData moves the pane's checked rows into m_record, and
 * StoreData writes only when they differ from the record chained the same way.
 */
#include "app/taxopt/taxincomeview.h"

#include <QGridLayout>
#include <algorithm>

#include "app/shell/tavrinprojectdoc.h"
#include "app/taxopt/taxbracketpane.h"

namespace {

using R = CTaxIncomeClass;
using P = CTaxPersonalClass;


const CFormRow<R> kRows[] = {
    {Path<&R::m_aStep, kRow, &P::m_nSpare>, R::kStepCount},
    {Path<&R::m_aStep, kRow, &P::m_dRate>, R::kStepCount},
    {Path<&R::m_aStep, kRow, &P::m_dLower>, R::kStepCount},
    {Path<&R::m_aStep, kRow, &P::m_dUpper>, R::kStepCount},
    {Path<&R::m_aStep, kRow, &P::m_dDeduction>, R::kStepCount},
    {Element<&R::m_adReduction, 0>},
    {Element<&R::m_adReduction, 1>},
    {Element<&R::m_anReductionYear, 0>},
};
const CRecordForm<R> kForm(kRows);

} // namespace

CTaxIncomeView::CTaxIncomeView() : CTaxFormView({314, kForm, &CTavrinProjectDoc::GetTaxIncome}) {}

void CTaxIncomeView::OnInitialUpdate()
{
    CTaxFormView::OnInitialUpdate();
    // Queued, so the pane is made only after OnInitialUpdate has returned and the event loop runs.
    QMetaObject::invokeMethod(this, [this] { CreatePane(); }, Qt::QueuedConnection);
}

void CTaxIncomeView::CreatePane()
{
    // A second call would add a second pane to the grid.
    if (m_pPane) return;
    m_pPane = new CTaxBracketPane(this);
    m_pGrid->addWidget(m_pPane, 0, 0);
    // ShowRecord returns early without a pane, so it must come after m_pPane is set.
    ShowRecord();
    m_pPane->show();
    // The view has no field of its own: the window opens on the pane's first.
    if (QWidget* first = m_pPane->FirstTabStop()) first->setFocus(Qt::OtherFocusReason);
}

BOOL CTaxIncomeView::CheckData(int)
{
    // Before the pane exists the check fails and m_record stays as it was.
    if (!m_pPane || !m_pPane->CheckPage()) return FALSE;
    m_pPane->StoreRows(m_record.m_aStep);
    return TRUE;
}

BOOL CTaxIncomeView::DiffersFromRecords()
{
    const CTaxIncomeClass* record = DocRecord();
    if (!record) return FALSE;
    CTaxIncomeClass chained = *record;
    // Chaining a copy leaves the document's record as it is.
    ChainBracketRows(chained.m_aStep);
    return !Form().Same(m_record, chained);
}

BOOL CTaxIncomeView::StoreData()
{
    return DiffersFromRecords() && CTaxFormView::StoreData();
}

void CTaxIncomeView::CancelData()
{
    // Without a record the working copy keeps its edits.
    if (const CTaxIncomeClass* record = DocRecord()) m_record = *record;
}

void CTaxIncomeView::ShowRecord()
{
    if (!m_pPane) return;
    m_pPane->LoadRows(m_record.m_aStep);
    m_pPane->SetReduction(&m_record.m_adReduction[0], &m_record.m_anReductionYear[0]);
}
