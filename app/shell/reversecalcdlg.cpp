/*
 * The reverse calculation dialog builds its form from kControls and uses kForm to read and check
 * the three numeric edits. The target item and variable item combos choose what is measured and
 * what is varied, and the unit labels follow the current choices. exec runs OnInitDialog first, so
 * the caller must set the members before calling it. accept checks every entry and writes the
 * members back only when all of them pass.
 */
#include "app/shell/reversecalcdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/common/classobject.h"
#include "app/common/formfields.h"
#include "app/common/numbertext.h"
#include "app/shell/dialogbuttons.h"
#include "app/shell/tavrinapp.h"
#include "platform/qtstring.h"

namespace {

using Kind = FormControlKind;
using Dlg = CReverseCalcDlg;

// The target items are listed in the same order as the measures the reverse calculation reads, and
// the variable items in the order of its variable item numbers.
const CFormControl kControls[] = {
    {0, Kind::Label, 0, 0, 1, "目標値："},
    {Dlg::IDC_TARGET_YEAR, Kind::Edit, 0, 1, 1, "", 6},
    {0, Kind::Unit, 0, 1, 1, "年目の"},
    {Dlg::IDC_TARGET_ITEM, Kind::Combo, 0, 1, 1, "手元残高\n剰余金\n償却前利益\n償却後利益\n内部留保\n収入合計\n投資利回り", 14},
    {Dlg::IDC_TARGET_VALUE, Kind::Edit, 1, 1, 1, "", 14},
    {Dlg::IDC_TARGET_UNIT, Kind::Unit, 1, 1, 1, "千円"},
    {0, Kind::Unit, 1, 1, 1, "以上になること"},
    {0, Kind::Label, 2, 0, 1, "変動値："},
    {Dlg::IDC_VARIABLE_ITEM, Kind::Combo, 2, 1, 1, "工事費全体\n自己資金額\n賃料（増減％）\n経費1\n経費2\n経費3\n経費4\n経費5\n経費6", 18},
    {Dlg::IDC_STEP, Kind::Edit, 3, 1, 1, "", 14},
    {Dlg::IDC_STEP_UNIT, Kind::Unit, 3, 1, 1, "千円"},
    {0, Kind::Unit, 3, 1, 1, "づつ増加させる（マイナスなら減少）"},
    {0, Kind::Unit, 4, 0, 2, "注意◆この機能を実行するとデータを書き換えてしまいますので、念のため\nプロジェクトファイルを保存しておくことをお勧めします。"},
    {0, Kind::Unit, 5, 0, 2, "※変動回数は１０回までです。"},
};

// These edits are right-aligned, have the IME off and are checked when editing finishes.
constexpr UINT kEdits[] = {Dlg::IDC_TARGET_YEAR, Dlg::IDC_TARGET_VALUE, Dlg::IDC_STEP};
// The six placeholders "経費1" ... follow the first three variable items.
constexpr int kFirstExpenseItem = 3;
constexpr int kExpenseNames = 6;
constexpr int kFirstOtherExpense = 4;
const char kHelpPath[] = "tavrinapp.chm::/tavrinapp00000078.htm";

// The three edits' values.
struct CEntry {
    int nYear = 0;
    double dTarget = 0.0;
    double dStep = 0.0;
};

// The year is checked against the calculated years once it is read; the
// target and the step stay within the largest amount a field takes.
const CFormField<CEntry> kFields[] = {
    {{.nID = Dlg::IDC_TARGET_YEAR, .kind = FieldKind::Integer}, Member<&CEntry::nYear>},
    {{.nID = Dlg::IDC_TARGET_VALUE, .kind = FieldKind::Number, .dMin = -kMaxAmount, .dMax = kMaxAmount},
     Member<&CEntry::dTarget>},
    {{.nID = Dlg::IDC_STEP, .kind = FieldKind::Number, .dMin = -kMaxAmount, .dMax = kMaxAmount},
     Member<&CEntry::dStep>},
};
// Loads, checks and stores the three edit values through an CEntry.
const CFormFields<CEntry> kForm(kFields);

} // namespace

CReverseCalcDlg::CReverseCalcDlg(QWidget* pParent) : QDialog(pParent), m_pForm(new CFormWidget(this))
{
    setWindowTitle(ToQString("収支逆計算"));
    m_pForm->CreateControls(kControls);
    for (UINT nID : kEdits) {
        auto* edit = qobject_cast<QLineEdit*>(m_pForm->GetDlgItem(nID));
        edit->setAlignment(Qt::AlignRight);
        SetImeOpenStatus(edit, FALSE);
        connect(edit, &QLineEdit::editingFinished, edit,
                [this, nID] { kForm.Notify(m_pForm, nID, EN_KILLFOCUS); });
    }
    // Changing either combo updates both unit labels.
    for (UINT nID : {IDC_TARGET_ITEM, IDC_VARIABLE_ITEM})
        connect(qobject_cast<QComboBox*>(m_pForm->GetDlgItem(nID)), &QComboBox::currentIndexChanged, this,
                &CReverseCalcDlg::UpdateUnits);

    auto* buttons = new CDialogButtons(this, "逆計算開始", 1470, [this] { OnHelp(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addWidget(buttons);
}

void CReverseCalcDlg::OnInitDialog()
{
    auto* variable = qobject_cast<QComboBox*>(m_pForm->GetDlgItem(IDC_VARIABLE_ITEM));
    // Without cost data, the placeholder expense names stay in the combo.
    if (m_pDataClass && m_pDataClass->m_pDataCost) {
        while (variable->count() > kFirstExpenseItem) variable->removeItem(kFirstExpenseItem);
        for (int i = 0; i < kExpenseNames; ++i)
            variable->addItem(ToQString(m_pDataClass->m_pDataCost->m_aCostItem[kFirstOtherExpense + i].m_strOtherName));
    }
    // The edits show the member values as set by the caller before exec.
    CEntry entry{m_nTargetYear, m_dTargetValue, m_dStep};
    kForm.Load(m_pForm, entry);
    m_pForm->SetCurSel(IDC_TARGET_ITEM, m_nTargetItem);
    m_pForm->SetCurSel(IDC_VARIABLE_ITEM, m_nVariableItem);
    UpdateUnits();
}

int CReverseCalcDlg::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

// The step unit is a percentage for rent and the target unit is a percentage for yield; every
// other choice is in thousands of yen.
void CReverseCalcDlg::UpdateUnits()
{
    const CString strPercent = "％";
    const CString strThousandYen = "千円";
    auto setUnit = [this](UINT nID, const CString& str) {
        qobject_cast<QLabel*>(m_pForm->GetDlgItem(nID))->setText(ToQString(str));
    };
    setUnit(IDC_STEP_UNIT, m_pForm->GetCurSel(IDC_VARIABLE_ITEM) == kRentItem ? strPercent : strThousandYen);
    setUnit(IDC_TARGET_UNIT, m_pForm->GetCurSel(IDC_TARGET_ITEM) == kYieldItem ? strPercent : strThousandYen);
}

void CReverseCalcDlg::accept()
{
    CEntry entry;
    // A field out of range keeps the dialog open.
    if (!kForm.Check(m_pForm)) return;
    kForm.Store(m_pForm, entry);
    // A year below 1 is raised to 1, and the year must not exceed the calculated years. Example:
    // with 0 calculated years, only 1 is accepted.
    const int nYear = std::max(1, entry.nYear);
    // Only calculated years have a result to compare.
    CDataExchange dx(m_pForm, TRUE);
    dx.PrepareEditCtrl(IDC_TARGET_YEAR);
    DDV_LongRange(&dx, nYear, 1, std::max(1, m_nLastYear));
    if (dx.m_bFailed) return;
    for (UINT nID : {IDC_TARGET_ITEM, IDC_VARIABLE_ITEM}) {
        // A combo with nothing selected takes the focus and keeps the dialog open.
        if (m_pForm->GetCurSel(nID) < 0) {
            m_pForm->GotoDlgCtrl(nID);
            return;
        }
    }
    m_nTargetYear = nYear;
    m_nTargetItem = m_pForm->GetCurSel(IDC_TARGET_ITEM);
    m_dTargetValue = entry.dTarget;
    m_nVariableItem = m_pForm->GetCurSel(IDC_VARIABLE_ITEM);
    // A zero step becomes 1, so each run still changes the input.
    m_dStep = entry.dStep == 0.0 ? 1.0 : entry.dStep;
    QDialog::accept();
}

void CReverseCalcDlg::OnHelp()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic(kHelpPath);
}
