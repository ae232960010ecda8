/*
 * Builds the import dialog: a list of projects, a line naming the index file read, and the OK,
 * file-select and help buttons down the right. exec runs OnInitDialog, which makes a fresh reader
 * and lists the index file of the fixed name in the current folder when it can be seen; the
 * file-select button reads another one. A failed read clears the list, disables OK and puts a
 * loaded message in place of the file name, after telling the reason unless the file is simply
 * missing. accept hands the chosen row to the reader, which the caller uses after OK.
 */
#include "app/shell/sximportdlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cerrno>

#include "app/shell/dialogbuttons.h"
#include "app/shell/filedialogs.h"
#include "app/shell/tavrinapp.h"
#include "file/filesx.h"
#include "platform/cfile.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/qtstring.h"

namespace {

const char kIndexFile[] = "TAVIDX.DAT";
// String resource shown in the file-name line whenever no index is listed.
constexpr UINT kIdsNoIndex = 13005;

} // namespace

CSXImportDlg::CSXImportDlg(QWidget* pParent)
    : QDialog(pParent), m_lbProjects(new QListWidget(this)), m_pFileName(new QLabel(this))
{
    setWindowTitle(ToQString("TavrinSXのファイルを開く"));
    m_lbProjects->setObjectName(QStringLiteral("1063"));
    m_lbProjects->setMinimumSize(360, 160);
    m_pFileName->setObjectName(QStringLiteral("1246"));
    auto* buttons = new CDialogButtons(this, "OK", 1021, [this] { OnHelp(); }, Qt::Vertical);
    buttons->AddButton("ﾌｧｲﾙ指定...", 1020, [this] { OnFileSelect(); });
    // The OK button is kept so that each read result can enable or disable it.
    m_pOK = buttons->m_pOK;

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(ToQString("Tavrin2000/SXのデータを読み込みます。"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(ToQString("読み込むファイル名："), this), 1, 0);
    grid->addWidget(m_pFileName, 1, 1);
    grid->addWidget(m_lbProjects, 2, 0, 1, 2);
    grid->addWidget(new QLabel(ToQString("  [ ﾌｧｲﾙ指定 ] ボタンで、Tavrin2000/SX のデータ用フォルダまたはフロッピーディスク内にある、\n"
                                         "「TAVIDX.DAT」ファイルを選択して下さい。\n"
                                         "　フロッピーディスクをご利用の場合は、データフロッピーディスクを事前に挿入して下さい。"),
                               this),
                    3, 0, 1, 2);
    grid->addWidget(buttons, 0, 2, 4, 1);
    grid->setColumnStretch(1, 1);
}

CSXImportDlg::~CSXImportDlg() = default;

void CSXImportDlg::OnInitDialog()
{
    // A new reader on each run drops any index read before.
    m_pFileSX = std::make_unique<CFileSXClass>();
    m_pFileSX->LeaveMessagesToCaller(); // ReportUnreadable names the file with its folder
    // An index that cannot be seen (none, or the folder cannot be searched)
    // is told by the file-name line alone.
    CFileStatus status;
    // GetStatus only tells whether the relative name can be seen from the current folder; what it
    // cannot see is left for the file-name line.
    if (CFile::GetStatus(kIndexFile, status))
        LoadIndex(kIndexFile);
    else
        ShowNoIndex();
}

int CSXImportDlg::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

BOOL CSXImportDlg::LoadIndex(const CString& strPath)
{
    // The list is cleared first, so a failed read leaves it empty.
    m_lbProjects->clear();
    if (!m_pFileSX->Read(strPath)) {
        ReportUnreadable();
        ShowNoIndex();
        return FALSE;
    }
    // Rows are added in the reader's index order, so a row number is also the index SetCurSel
    // takes.
    for (int i = 0; i < m_pFileSX->GetIndexArraySize(); ++i) m_lbProjects->addItem(ToQString(m_pFileSX->GetIndexArray(i)));
    m_pFileName->setText(ToQString(m_pFileSX->GetFileName()));
    m_pOK->setEnabled(true);
    return TRUE;
}

void CSXImportDlg::ShowNoIndex()
{
    m_pOK->setEnabled(false);
    CString strMessage;
    strMessage.LoadString(kIdsNoIndex);
    m_pFileName->setText(ToQString(strMessage));
}

void CSXImportDlg::ReportUnreadable()
{
    const CFileFailure failure = m_pFileSX->Failure();
    // A name the system cannot take is no missing file, whatever the error.
    const bool bMissing =
        (failure.nError == ENOENT || failure.nError == ENOTDIR) && CFile::HasSystemName(m_pFileSX->FailedPath());
    // No error code, or a missing file, shows no message box.
    if (failure.nError == 0 || bMissing) return;
    AfxMessageBox(m_pFileSX->FailureMessage(kFileReadFailed, m_pFileSX->FailedPath(), AbsoluteFileName(m_pFileSX->FailedPath())),
                  MB_OK | MB_ICONSTOP);
}

void CSXImportDlg::OnFileSelect()
{
    CString strPath;
    // A cancelled file dialog keeps the list as it is.
    if (RunFileDialog(SXIndexRequest(), strPath)) LoadIndex(strPath);
}

void CSXImportDlg::accept()
{
    // Without a chosen project there is nothing to convert.
    const QList<QListWidgetItem*> selected = m_lbProjects->selectedItems();
    if (selected.isEmpty()) return;
    // Only the first selected row is passed to the reader.
    m_pFileSX->SetCurSel(m_lbProjects->row(selected.first()));
    QDialog::accept();
}

void CSXImportDlg::OnHelp()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpContext(kHelpID);
}
