/*
 * Builds the print dialogs from control tables. CPrintRangeDlg lays out a caption line, the
 * all/selected radios, a page list, the copies and a print date shown in an era when the settings
 * ask for one, and then the form's own controls and the buttons. CGroupPrintDlg fills the page
 * list with one line for each group of consecutive entries of an item list, and on OK it sets each
 * entry's m_bPrint from its line; three subclasses bind it to the application's data, tax and
 * option item lists. CPrintingDlg shows the progress of a job and, together with PrintAbortProc,
 * lets the user stop it through the application's m_bPrintAbort flag.
 */
#include "app/shell/printdlgs.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/numbertext.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/shell/tavrinapp.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/qtstring.h"

namespace {

using enum FormControlKind;

constexpr UINT IDS_JOIN = 165;
constexpr UINT IDS_PAGE = 166;
constexpr UINT IDP_NOTHING_CHOSEN = 16110;
// Puts the buttons on grid row 30, below rows 0 to 4, which hold the caption line and the range
// controls.
constexpr int kButtonRow = 30;
const char kWrongDate[] = "日付が正しくありません。\n実在する年月日を入力してください。";

// The radios sit on row 1, the copies on row 3 and the date fields on row 4; the constructor puts
// the page list into row 2, between them.
const CFormControl kRangeControls[] = {
    {0, Label, 1, 0, 1, "印刷範囲"},
    {IDC_PRINT_ALL, Radio, 1, 1, 5, "全てを印刷"},
    {IDC_PRINT_SELECTED, Radio, 1, 1, 5, "ページ指定して印刷"},
    {0, Label, 3, 0, 1, "部数："},
    {IDC_PRINT_COPIES, Edit, 3, 1, 5, "", 4},
    {0, Label, 4, 0, 1, "日付："},
    {IDC_ERA_LABEL, Unit, 4, 1, 5, ""},
    {IDC_PRINT_YEAR, Edit, 4, 1, 5, "", 5},
    {0, Unit, 4, 1, 5, "年"},
    {IDC_PRINT_MONTH, Edit, 4, 1, 5, "", 3},
    {0, Unit, 4, 1, 5, "月"},
    {IDC_PRINT_DAY, Edit, 4, 1, 5, "", 3},
    {0, Unit, 4, 1, 5, "日"},
};

const CFormControl kButtons[] = {
    {IDOK, Button, kButtonRow, 0, 6, "OK"},
    {IDCANCEL, Button, kButtonRow, 0, 6, "ｷｬﾝｾﾙ"},
    {IDC_PRINTER_SETUP, Button, kButtonRow, 0, 6, "ﾌﾟﾘﾝﾀの設定"},
    {IDC_PRINT_HELP, Button, kButtonRow, 0, 6, "ヘルプ"},
};

// The first page-list line joins the first two entries and every later line holds one entry. All
// pages are chosen at first, and help is shown by context id.
const CGroupPrintForm kDataPrint = {
    {243, "入力データ／記入シート印刷", "入力データや記入シートの印刷設定を行います。"},
    {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    IDC_PRINT_ALL,
    131315,
    nullptr};
// Six lines covering 2+1+5+3+3+2 = 16 entries; the dialog opens on the page choice, and help is
// shown by topic path.
const CGroupPrintForm kTaxPrint = {{324, "税率データ印刷", "現在使用中の税率データを印刷します。"},
                                   {2, 1, 5, 3, 3, 2},
                                   IDC_PRINT_SELECTED,
                                   0,
                                   "tavrinapp.chm::/tavrinapp00000050.htm"};
// Five lines covering 1+1+2+3+1 = 8 entries.
const CGroupPrintForm kOptionPrint = {
    {412, "オプションデータ印刷", "オプションデータの印刷設定を行います。"}, {1, 1, 2, 3, 1}, IDC_PRINT_ALL, 131484, nullptr};

// The field of a print date that is no day of the calendar; 0 for a real date.
UINT WrongDateField(long long llYear, int nMonth, int nDay)
{
    // The month is checked before the year, so a bad month is reported even when the year is bad
    // too. The year's range keeps the int cast below exact. For example, 2023-02-29 fails only
    // QDate::isValid and yields the day field.
    if (nMonth < 1 || nMonth > 12) return IDC_PRINT_MONTH;
    if (llYear < 1 || llYear > 9999) return IDC_PRINT_YEAR;
    return QDate::isValid(int(llYear), nMonth, nDay) ? 0 : IDC_PRINT_DAY;
}

} // namespace

CPrintRangeDlg::CPrintRangeDlg(const CPrintDlgTemplate& form, QWidget* pParent)
    : CFormDialog(pParent), m_nIDTemplate(form.nIDTemplate)
{
    setWindowTitle(ToQString(form.pszCaption));
    const CFormControl line[] = {{0, Unit, 0, 0, 6, form.pszLine}};
    // The form's caption line goes on row 0 across all six columns, above the range controls.
    CreateControls(line);
    CreateControls(kRangeControls);
    m_pPageList = new QListWidget(this);
    m_pPageList->setSelectionMode(QAbstractItemView::MultiSelection);
    // Hidden under "全てを印刷", the list keeps its place: no other control moves.
    QSizePolicy policy = m_pPageList->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_pPageList->setSizePolicy(policy);
    // The id lets GetDlgItem and the data exchange find the list the same way as the table-built
    // controls.
    SetDlgCtrlID(m_pPageList, IDC_PRINT_PAGES);
    m_pGrid->addWidget(m_pPageList, 2, 1, 1, 5);
    CreateControls(form.extra);
    CreateControls(kButtons);
}

BOOL CPrintRangeDlg::OnInitDialog()
{
    m_nMonth = m_objPrintSetting.nMonth;
    m_nYear = m_objPrintSetting.nYear;
    m_nDay = m_objPrintSetting.nDay;
    auto* era = qobject_cast<QLabel*>(GetDlgItem(IDC_ERA_LABEL));
    // In era mode the edit shows the western year minus nYearDiff; for example, a year of 2024
    // with nYearDiff 2018 shows 6, next to the era's name.
    if (m_objPrintSetting.nYearFlag == 1) {
        m_nYear -= m_objPrintSetting.nYearDiff;
        era->setText(ToQString(m_objPrintSetting.strYearName));
    } else {
        era->clear();
    }
    // FALSE pushes the members into the edits.
    UpdateData(FALSE);
    return TRUE;
}

void CPrintRangeDlg::DoDataExchange(CDataExchange* pDX)
{
    // Copies are limited to the range 1 to 99.
    DDX_TextInt(pDX, IDC_PRINT_COPIES, m_nCopies, 1, 99);
    for (auto [nID, pn] : {std::pair{IDC_PRINT_YEAR, &m_nYear}, {IDC_PRINT_DAY, &m_nDay}, {IDC_PRINT_MONTH, &m_nMonth}}) {
        // The exchange stops at the first field that fails, so at most one error is reported per
        // OK.
        if (pDX->m_bFailed) return;
        DDX_TextInt(pDX, nID, *pn);
    }
    // The date is checked only when saving and only after every field has been read.
    if (pDX->m_bFailed || !pDX->m_bSaveAndValidate) return;
    // The year is read by the era the dialog shows it in; any typed number fits.
    const long long llYear =
        static_cast<long long>(m_nYear) + (m_objPrintSetting.nYearFlag == 1 ? m_objPrintSetting.nYearDiff : 0);
    if (const UINT nWrong = WrongDateField(llYear, m_nMonth, m_nDay)) {
        AfxMessageBox(kWrongDate, MB_ICONEXCLAMATION);
        // The wrong field is prepared before Fail, so the failure refers to that edit rather than
        // to the last field read.
        pDX->PrepareEditCtrl(nWrong);
        pDX->Fail();
    }
}

BOOL CPrintRangeDlg::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // TRUE when every field was read and the date is a real day.
    return !dx.m_bFailed;
}

int CPrintRangeDlg::GetWesternYear() const
{
    // Reverses the era offset that OnInitDialog applied, the same sum that DoDataExchange checks.
    return m_objPrintSetting.nYearFlag == 1 ? m_nYear + m_objPrintSetting.nYearDiff : m_nYear;
}

void CPrintRangeDlg::OnOK()
{
    if (UpdateData(TRUE)) EndOK();
}

void CPrintRangeDlg::SelectRange(UINT nRadioID)
{
    // The page list is visible only while "ページ指定して印刷" is checked.
    CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_SELECTED, nRadioID);
    m_pPageList->setVisible(nRadioID == IDC_PRINT_SELECTED);
}

BOOL CPrintRangeDlg::CheckPagesChosen()
{
    // Passes when all pages are chosen or at least one line is selected; otherwise it warns and
    // puts the focus on the list.
    if (IsAllPages() || !m_pPageList->selectedItems().isEmpty()) return TRUE;
    AfxMessageBox(IDP_NOTHING_CHOSEN, MB_ICONEXCLAMATION);
    m_pPageList->setFocus();
    return FALSE;
}

void CPrintRangeDlg::OnControlNotify(UINT nID, UINT nCode)
{
    // Only clicks are handled; OK and Cancel are routed here by their ids like the other buttons.
    if (nCode != BN_CLICKED) return;
    switch (nID) {
    case IDOK: OnOK(); break;
    case IDCANCEL: OnCancel(); break;
    case IDC_PRINT_ALL:
    case IDC_PRINT_SELECTED: SelectRange(nID); break;
    case IDC_PRINTER_SETUP: OnPrinterSetup(); break;
    case IDC_PRINT_HELP: OnHelp(); break;
    default: break;
    }
}

void CPrintRangeDlg::OnPrinterSetup()
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp) return;
    // Printer setup runs through the main frame's command routing; the portrait check is refreshed
    // afterwards even when no main window exists.
    if (pApp->m_pMainWnd) pApp->m_pMainWnd->SendCommand(ID_FILE_PRINT_SETUP);
    pApp->m_bPortraitChecked = pApp->CheckPortraitPrinter();
}

CGroupPrintDlg::CGroupPrintDlg(const CGroupPrintForm& form, CObArray* pList, QWidget* pParent)
    : CPrintRangeDlg(form.form, pParent), m_group(form), m_pList(pList)
{
}

BOOL CGroupPrintDlg::OnInitDialog()
{
    CPrintRangeDlg::OnInitDialog();
    const CString join = LoadText(IDS_JOIN);
    int nEntry = 0;
    for (int nCount : m_group.groups) {
        CString line;
        for (int i = 0; i < nCount; ++i, ++nEntry) {
            const CPrintListItem* pItem = PrintItemAt<CPrintListItem>(m_pList, nEntry);
            if (!pItem) continue;
            if (i > 0) line += join;
            line += pItem->GetTitle();
        }
        PageList()->addItem(ToQString(line));
    }
    // Sets the group's initial radio and, with it, whether the page list is visible.
    SelectRange(m_group.nFirstRadio);
    return TRUE;
}

void CGroupPrintDlg::OnOK()
{
    // Nothing changes unless the date is valid and some page is chosen.
    if (!UpdateData(TRUE) || !CheckPagesChosen()) return;
    const BOOL bAll = IsAllPages();
    int nEntry = 0;
    for (int nLine = 0; nLine < int(m_group.groups.size()); ++nLine) {
        const QListWidgetItem* line = PageList()->item(nLine);
        // Every entry of a selected line, or every entry when all pages are chosen, gets TRUE and
        // the rest get FALSE; a group without a list line counts as unselected.
        const BOOL bPrint = bAll || (line && line->isSelected());
        for (int i = 0; i < m_group.groups[size_t(nLine)]; ++i, ++nEntry)
            if (CPrintListItem* pItem = PrintItemAt<CPrintListItem>(m_pList, nEntry)) pItem->m_bPrint = bPrint;
    }
    EndOK();
}

void CGroupPrintDlg::OnHelp()
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp) return;
    // A topic path, when the form has one, wins over the context id.
    if (m_group.pszHelpTopic)
        pApp->ShowHelpTopic(m_group.pszHelpTopic);
    else
        pApp->ShowHelpContext(m_group.nHelpID);
}

CDataPrintDlg::CDataPrintDlg(QWidget* pParent)
    : CGroupPrintDlg(kDataPrint, GetTavrinApp() ? GetTavrinApp()->m_pDataPrintItems : nullptr, pParent)
{
}

CTaxPrintDlg::CTaxPrintDlg(QWidget* pParent)
    : CGroupPrintDlg(kTaxPrint, GetTavrinApp() ? GetTavrinApp()->m_pTaxPrintItems : nullptr, pParent)
{
}

COptionPrintDlg::COptionPrintDlg(QWidget* pParent)
    : CGroupPrintDlg(kOptionPrint, GetTavrinApp() ? GetTavrinApp()->m_pOptionPrintItems : nullptr, pParent)
{
}

CPrintingDlg::CPrintingDlg(QWidget* pParent) : QDialog(pParent)
{
    // Clears the abort flag when the dialog is built, so a new job does not start out cancelled.
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->m_bPrintAbort = FALSE;
    setWindowTitle(ToQString("印刷中．．．"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ToQString("次のデータを印刷中です。"), this));
    for (QLabel** ppLabel : {&m_pProjectName, &m_pDataName, &m_pPage}) {
        *ppLabel = new QLabel(this);
        layout->addWidget(*ppLabel);
    }
    SetDlgCtrlID(m_pProjectName, 10000);
    SetDlgCtrlID(m_pDataName, 10002);
    SetDlgCtrlID(m_pPage, 10003);
    auto* cancel = new QPushButton(ToQString("ｷｬﾝｾﾙ"), this);
    // Cancel goes through reject, which sets the abort flag.
    connect(cancel, &QPushButton::clicked, this, &CPrintingDlg::reject);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
}

void CPrintingDlg::SetProjectName(const CString& str)
{
    m_strProjectName = str;
    m_pProjectName->setText(ToQString(str));
}

void CPrintingDlg::SetDataName(const CString& str)
{
    m_strDataName = str;
    m_pDataName->setText(ToQString(str));
}

void CPrintingDlg::SetPageNumber(int nPage)
{
    // The page number in full-width digits followed by the IDS_PAGE text.
    m_strPage = NumberToFullWidth(nPage) + LoadText(IDS_PAGE);
    m_pPage->setText(ToQString(m_strPage));
}

void CPrintingDlg::reject()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->m_bPrintAbort = TRUE;
    QDialog::reject();
}

BOOL PrintAbortProc(CDC*, int)
{
    const CTavrinApp* pApp = GetTavrinApp();
    // Returns FALSE once the user has cancelled. Otherwise it processes pending events so that the
    // Cancel button can be clicked, and stops the job as well when the application is closing
    // down.
    if (pApp && pApp->m_bPrintAbort) return FALSE;
    QCoreApplication::processEvents();
    return !QCoreApplication::closingDown();
}
