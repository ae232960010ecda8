/*
 * Runs the print dialog for result reports. It extends the print-range dialog with paper, graph
 * style, year range, company name and cover logo, and lists report titles from the application's
 * print-item list. OnOK validates in order: data exchange, year range, page choice, then logo.
 * Only then does it store the office name, paper, orientation, colour flag and each item's print
 * flag in the application, and the logo settings in the project's basic data. CResultPrintItem is
 * one report's entry in that list.
 */
#include "app/shell/resultprintdlg.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "app/common/numbertext.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinprojectdoc.h"
#include "platform/cfile.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"
#include "platform/readfile.h"
#include "result/pages/resulttitle.h"

namespace {

using enum FormControlKind;

constexpr UINT IDC_COMPANY_NAME = 1019;
constexpr UINT IDC_LOGO_FILE = 1021;
constexpr UINT IDC_PAPER_A4 = 1240;
constexpr UINT IDC_PAPER_B4 = 1241;
constexpr UINT IDC_GRAPH_PATTERN = 1248;
constexpr UINT IDC_GRAPH_COLOR = 1249;
constexpr UINT IDC_COVER_LOGO = 1287;
constexpr UINT IDC_FROM_YEAR = 10009;
constexpr UINT IDC_TO_YEAR = 10010;
// At most this many items are listed; a slot PrintItemAt returns null for is skipped.
constexpr int kResultSlots = 16;
// The %d takes the last allowed year.
const char kYearRange[] = "印刷年数は 0 ～ %d 年目の範囲で、開始の年目から終了の年目までを入力してください。";

const CFormControl kResultControls[] = {
    {1239, Label, 5, 0, 1, "用紙サイズ："},
    {IDC_PAPER_A4, Radio, 5, 1, 5, "A4サイズ"},
    {IDC_PAPER_B4, Radio, 5, 1, 5, "B4サイズ"},
    {1246, Label, 6, 0, 1, "グラフの印刷方法："},
    {IDC_GRAPH_PATTERN, Radio, 6, 1, 5, "モノクロパターン"},
    {IDC_GRAPH_COLOR, Radio, 6, 1, 5, "カラー"},
    {1242, Label, 7, 0, 1, "印刷年数："},
    {IDC_FROM_YEAR, Edit, 7, 1, 5, "", 4},
    {1243, Unit, 7, 1, 5, "年目～"},
    {IDC_TO_YEAR, Edit, 7, 1, 5, "", 4},
    {1244, Unit, 7, 1, 5, "年目まで"},
    {1245, Label, 8, 0, 1, "会社名："},
    {IDC_COMPANY_NAME, Edit, 8, 1, 5, "", 52},
    {IDC_COVER_LOGO, Check, 9, 1, 5, "表紙に図案を印刷"},
    {0, Label, 10, 0, 1, "図案ファイル名："},
    {IDC_LOGO_FILE, Edit, 10, 1, 5, "", 40},
};

// An edit's whole text as an int; FALSE when it is none.
BOOL ReadInt(const CFormWidget* pForm, UINT nID, int& nValue)
{
    // Surrounding whitespace is ignored: " 12 " reads 12, and "1a" fails. On failure nValue is
    // left unchanged.
    bool ok = false;
    const int n = QByteArray(pForm->GetDlgItemText(nID)).trimmed().toInt(&ok);
    if (ok) nValue = n;
    return ok;
}

void WriteInt(CFormWidget* pForm, UINT nID, int nValue)
{
    CString str;
    str.Format("%d", nValue);
    pForm->SetDlgItemText(nID, str);
}

// The logo edit's text as a file name: a character outside code page 932 is
// kept (as the file-name mark), never made "?", which names another file.
CString LogoFileName(const CFormWidget* pForm)
{
    // Empty when the control is not a line edit.
    const auto* edit = qobject_cast<const QLineEdit*>(pForm->GetDlgItem(IDC_LOGO_FILE));
    return edit ? FromQFileName(edit->text()) : CString();
}

// FALSE, after the message, for a logo name the system cannot take, printed
// or not, and for a printed logo that is no plain file or too large.
BOOL LogoNameTaken(const CString& strLogo, BOOL bPrinted)
{
    // The name check comes first and applies even when nothing is printed; EILSEQ reports it as an
    // illegal character sequence. Only a printed logo is checked as a readable file within
    // kMaxLogoBytes.
    const QString path = LogoPath(strLogo);
    const CString strShown = FromQFileName(QDir::cleanPath(path));
    if (!CFile::HasSystemName(strLogo)) {
        AfxMessageBox(FileErrorMessage(kFileReadFailed, strShown, EILSEQ), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    return !bPrinted || !ReportRefusal(CheckFileToRead(QFile::encodeName(path).toStdString(), kMaxLogoBytes), strShown);
}

} // namespace

CResultPrintItem::CResultPrintItem(const CString& strTitle, int nReportNo, BOOL bMultiYear)
{
    // Reset first, so the page is 1 and the item is not marked for printing.
    Reset();
    m_strTitle = strTitle;
    m_nReportNo = nReportNo;
    m_bMultiYear = bMultiYear;
}

void CResultPrintItem::Reset()
{
    m_nReserved = 0;
    m_strTitle.Empty();
    m_nPage = 1;
    m_bPrint = FALSE;
    m_nReportNo = 0;
    m_bMultiYear = FALSE;
}

CResultPrintDlg::CResultPrintDlg(CTavrinProjectDoc* pDoc, QWidget* pParent)
    : CPrintRangeDlg({272, "帳票印刷", "", kResultControls}, pParent), m_pDocument(pDoc)
{
    // Limits the company name as it is typed; DoDataExchange checks the length again.
    if (auto* edit = qobject_cast<QLineEdit*>(Form()->GetDlgItem(IDC_COMPANY_NAME)))
        LimitTextBytes(edit, kCompanyNameBytes);
}

BOOL CResultPrintDlg::OnInitDialog()
{
    // Base initialization comes first, so the form's controls exist before they are filled.
    CPrintRangeDlg::OnInitDialog();
    SelectRange(IDC_PRINT_SELECTED);
    CTavrinApp* pApp = GetTavrinApp();
    const CObArray* pList = pApp ? pApp->m_pResultPrintItems : nullptr;
    for (int i = 0; i < kResultSlots; ++i)
        if (const auto* pItem = PrintItemAt<CResultPrintItem>(pList, i)) PageList()->addItem(ToQString(pItem->GetTitle()));
    if (m_pDocument) {
        // Points into the document, so the year limit follows its current calculation.
        m_pnCalcYear = &m_pDocument->m_nCalcYear;
        WriteInt(Form(), IDC_TO_YEAR, *m_pnCalcYear);
    }
    ShowPaper();
    if (pApp) {
        m_strCompanyName = pApp->m_strOfficeName;
        Form()->SetDlgItemText(IDC_COMPANY_NAME, m_strCompanyName);
        // Colour flag 0 checks the pattern radio and 1 checks the colour radio.
        Form()->CheckRadioButton(IDC_GRAPH_PATTERN, IDC_GRAPH_COLOR, IDC_GRAPH_PATTERN + UINT(pApp->m_nColorFlag));
    }
    if (const CDataBasicClass* pBasic = m_pDocument ? m_pDocument->GetDataBasic() : nullptr) {
        Form()->CheckDlgButton(IDC_COVER_LOGO, pBasic->bPrintCoverLogo);
        Form()->SetDlgItemText(IDC_LOGO_FILE, pBasic->strLogoFile);
    }
    return TRUE;
}

// A4 and A4 small select A4; B4 and B4 ISO select B4. Any other size names no radio.
void CResultPrintDlg::ShowPaper()
{
    const CTavrinApp* pApp = GetTavrinApp();
    UINT nRadio = 0;
    switch (pApp ? pApp->m_nPaperSize : 0) {
    case DMPAPER_A4:
    case DMPAPER_A4SMALL: nRadio = IDC_PAPER_A4; break;
    case DMPAPER_B4:
    case DMPAPER_B4_ISO: nRadio = IDC_PAPER_B4; break;
    default: break;
    }
    Form()->CheckRadioButton(IDC_PAPER_A4, IDC_PAPER_B4, nRadio);
}

void CResultPrintDlg::DoDataExchange(CDataExchange* pDX)
{
    CPrintRangeDlg::DoDataExchange(pDX);
    for (auto [nID, pn] : {std::pair{IDC_FROM_YEAR, &m_nFromYear}, {IDC_TO_YEAR, &m_nToYear}}) {
        // Stops at the first failure, so later fields are not touched.
        if (pDX->m_bFailed) return;
        pDX->PrepareEditCtrl(nID);
        if (!pDX->m_bSaveAndValidate) {
            WriteInt(Form(), nID, *pn);
            continue;
        }
        int n = 0;
        // A non-number becomes -1, so it fails the 0..kMaxYear range check and gets that check's
        // message.
        if (!ReadInt(Form(), nID, n)) n = -1;
        DDV_LongRange(pDX, n, 0, kMaxYear);
        // The member changes only on valid input.
        if (!pDX->m_bFailed) *pn = n;
    }
    if (pDX->m_bFailed) return;
    pDX->PrepareEditCtrl(IDC_COMPANY_NAME);
    if (!pDX->m_bSaveAndValidate) {
        Form()->SetDlgItemText(IDC_COMPANY_NAME, m_strCompanyName);
        return;
    }
    const CString name = Form()->GetDlgItemText(IDC_COMPANY_NAME);
    DDV_MaxChars(pDX, name, kCompanyNameBytes);
    if (!pDX->m_bFailed) m_strCompanyName = name;
}

BOOL CResultPrintDlg::CheckYearRange()
{
    // Without a document, kMaxYear is the limit.
    const int nLast = m_pnCalcYear ? *m_pnCalcYear : kMaxYear;
    // With last year 30, from 5 to 40 fails and focuses the to-year field, while from 20 to 10
    // fails and focuses the from-year field.
    if (m_nFromYear <= m_nToYear && m_nToYear <= nLast) return TRUE;
    CString text;
    text.Format(kYearRange, nLast);
    AfxMessageBox(text, MB_ICONSTOP);
    Form()->GotoDlgCtrl(m_nToYear > nLast ? IDC_TO_YEAR : IDC_FROM_YEAR);
    return FALSE;
}

BOOL CResultPrintDlg::CheckLogoFile()
{
    const CString strLogo = LogoFileName(Form());
    // The file itself is only checked when the cover-logo box is ticked and a name is given.
    if (!LogoNameTaken(strLogo, Form()->IsDlgButtonChecked(IDC_COVER_LOGO) && !strLogo.IsEmpty())) {
        Form()->GotoDlgCtrl(IDC_LOGO_FILE);
        return FALSE;
    }
    // A fresh save-mode exchange lets DDV_MaxChars show its own length message.
    CDataExchange dx(Form(), TRUE);
    dx.PrepareEditCtrl(IDC_LOGO_FILE);
    DDV_MaxChars(&dx, strLogo, kLogoFileBytes);
    return !dx.m_bFailed;
}

void CResultPrintDlg::OnOK()
{
    // UpdateData runs first, so the checks see the edited values. Any failure leaves the dialog
    // open with nothing stored.
    if (!UpdateData(TRUE) || !CheckYearRange() || !CheckPagesChosen() || !CheckLogoFile()) return;
    CTavrinApp* pApp = GetTavrinApp();
    if (pApp) {
        pApp->m_strOfficeName = m_strCompanyName;
        pApp->SaveProfile();
    }
    if (CDataBasicClass* pBasic = m_pDocument ? m_pDocument->GetDataBasic() : nullptr) {
        pBasic->bPrintCoverLogo = Form()->IsDlgButtonChecked(IDC_COVER_LOGO);
        pBasic->strLogoFile = LogoFileName(Form());
    }
    // Any choice other than A4 is stored as B4.
    m_nPaper = Form()->IsDlgButtonChecked(IDC_PAPER_A4) ? DMPAPER_A4 : DMPAPER_B4;
    if (!pApp) {
        EndOK();
        return;
    }
    // The printer's paper follows the choice; the reports are landscape.
    pApp->m_nPaperSize = short(m_nPaper);
    pApp->m_printerMode.dmPaperSize = short(m_nPaper);
    pApp->m_printerMode.dmOrientation = DMORIENT_LANDSCAPE;
    // A return of 0 means neither radio is checked, and the flag is kept.
    if (const UINT nColor = Form()->GetCheckedRadioButton(IDC_GRAPH_PATTERN, IDC_GRAPH_COLOR); nColor != 0)
        pApp->m_nColorFlag = int(nColor - IDC_GRAPH_PATTERN);
    const BOOL bAll = IsAllPages();
    CObArray* pList = pApp->m_pResultPrintItems;
    const int nLines = PageList()->count();
    // With all pages chosen, every item prints. Otherwise item i takes the selection of list line
    // i, and items past the last line keep their flag.
    for (int i = 0; pList && i < pList->GetSize(); ++i) {
        auto* pItem = PrintItemAt<CResultPrintItem>(pList, i);
        if (bAll)
            pItem->m_bPrint = TRUE;
        else if (i < nLines)
            pItem->m_bPrint = PageList()->item(i)->isSelected();
    }
    EndOK();
}

void CResultPrintDlg::OnControlNotify(UINT nID, UINT nCode)
{
    QWidget* edit = Form()->GetDlgItem(nID);
    // On focus, the input method opens only for the company name. Year edits left blank are
    // refilled on leaving: the to-year with the calculation year, otherwise 0.
    if (nCode == EN_SETFOCUS && (nID == IDC_FROM_YEAR || nID == IDC_TO_YEAR || nID == IDC_LOGO_FILE || nID == IDC_COMPANY_NAME)) {
        SetImeOpenStatus(edit, nID == IDC_COMPANY_NAME);
    } else if (nCode == EN_KILLFOCUS && (nID == IDC_COMPANY_NAME || nID == IDC_LOGO_FILE)) {
        SetImeOpenStatus(edit, FALSE);
    } else if (nCode == EN_KILLFOCUS && (nID == IDC_FROM_YEAR || nID == IDC_TO_YEAR)) {
        if (QByteArray(Form()->GetDlgItemText(nID)).trimmed().isEmpty())
            WriteInt(Form(), nID, nID == IDC_TO_YEAR && m_pnCalcYear ? *m_pnCalcYear : 0);
    } else {
        CPrintRangeDlg::OnControlNotify(nID, nCode);
    }
}

void CResultPrintDlg::OnPrinterSetup()
{
    CTavrinApp* pApp = GetTavrinApp();
    if (!pApp) return;
    if (pApp->m_pMainWnd) pApp->m_pMainWnd->SendCommand(ID_FILE_PRINT_SETUP);
    // After printer setup, the landscape check is redone; unless it returns TRUE, the paper radios
    // are shown again from the application's size.
    pApp->m_bLandscapeChecked = pApp->CheckLandscapePrinter();
    if (pApp->m_bLandscapeChecked != TRUE) ShowPaper();
}

void CResultPrintDlg::OnHelp()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic("tavrinapp.chm::/tavrinapp00000052.htm");
}
