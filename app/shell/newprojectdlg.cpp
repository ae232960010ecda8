/*
 * Offers the template files (*.ETD) of a folder, by default the program's Data folder, as icons
 * from which a new project is chosen. Each exec fills the visible icon list and a hidden list of
 * file names together, so a row of one is the same template in the other. accept reads the chosen
 * row's file name from the hidden list, and GetPathName joins it to the folder.
 */
#include "app/shell/newprojectdlg.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/numbertext.h"
#include "app/shell/dialogbuttons.h"
#include "app/shell/tavrinapp.h"
#include "platform/cfile.h"
#include "platform/programfolder.h"
#include "platform/qtstring.h"

namespace {

const char kTemplatePattern[] = "*.ETD";
const char kHelpPath[] = "tavrinapp.chm::/tavrinapp00000011.htm";
constexpr int kCellMargin = 16;

// The application object's program directory, or the platform's program folder when there is no
// application object; "Data" is appended to it as it stands, with no separator added here.
CString DataFolder()
{
    const CTavrinApp* pApp = GetTavrinApp();
    return (pApp ? pApp->m_strProgramDir : ProgramFolderName()) + "Data";
}

} // namespace

// An empty folder argument falls back to DataFolder(). The constructor only builds the controls;
// the lists are filled by OnInitDialog.
CNewProjectDlg::CNewProjectDlg(QWidget* pParent, const CString& strFolder)
    : QDialog(pParent), m_lbFiles(new QListWidget(this)), m_lcTemplates(new QListWidget(this)),
      m_strFolder(strFolder.IsEmpty() ? DataFolder() : strFolder)
{
    setWindowTitle(ToQString("新規作成"));
    m_lbFiles->setObjectName(QStringLiteral("10002"));
    m_lbFiles->hide();
    m_lcTemplates->setObjectName(QStringLiteral("10000"));
    m_lcTemplates->setViewMode(QListView::IconMode);
    m_lcTemplates->setIconSize(QSize(32, 32));
    m_lcTemplates->setResizeMode(QListView::Adjust);
    m_lcTemplates->setMovement(QListView::Static);
    m_lcTemplates->setWordWrap(true);
    m_lcTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lcTemplates->setMinimumSize(360, 180);
    connect(m_lcTemplates, &QListWidget::itemDoubleClicked, this, &CNewProjectDlg::accept);

    auto* group = new QGroupBox(ToQString("登録されているテンプレート"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_lcTemplates);
    auto* buttons = new CDialogButtons(this, "OK", 10001, [this] { OnHelp(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ToQString("新規に作成するプロジェクトのテンプレートをクリックで選択し、[ＯＫ]を押して下さい。"), this));
    layout->addWidget(group);
    layout->addWidget(m_lbFiles);
    layout->addWidget(buttons);
}

BOOL CNewProjectDlg::OnInitDialog()
{
    // Both lists are cleared first, so showing the dialog again does not list the templates twice.
    m_lbFiles->clear();
    m_lcTemplates->clear();
    // Only plain files that match the pattern are listed, sorted by name, so the icons follow the
    // file names' order.
    const QStringList files =
        QDir(ToQString(m_strFolder)).entryList({QString::fromLatin1(kTemplatePattern)}, QDir::Files, QDir::Name);
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    // Each label gets a cell as wide as the widest, so no two labels overlap.
    int nWidest = 0;
    for (const QString& file : files) {
        // A template whose name the system could not be given is not offered.
        const CString strFile = FromQFileName(file);
        if (!CFile::HasSystemName(m_strFolder + "/" + strFile)) continue;
        // The raw name goes into the hidden list and its label into the icon list in the same
        // step, which keeps their rows aligned; accept depends on that.
        m_lbFiles->addItem(file);
        const QString label = ToQString(MakeSafeFileName(strFile));
        nWidest = std::max(nWidest, m_lcTemplates->fontMetrics().horizontalAdvance(label));
        m_lcTemplates->addItem(new QListWidgetItem(icon, label));
    }
    // For example, a widest label of 100 px gives cells 116 px wide (100 plus the 16 px margin),
    // and a font height of 15 gives cells 32 + 30 + 16 = 78 px high, which leaves room for two
    // lines of label.
    const int nCell = std::max(nWidest, m_lcTemplates->iconSize().width()) + kCellMargin;
    m_lcTemplates->setGridSize(QSize(nCell, m_lcTemplates->iconSize().height() + 2 * m_lcTemplates->fontMetrics().height() + kCellMargin));
    // With no template the grid is still sized, but no row is selected, so OK does nothing.
    if (m_lbFiles->count() == 0) return FALSE;
    // The first template is chosen already: OK takes it at once.
    m_lcTemplates->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    return TRUE;
}

int CNewProjectDlg::exec()
{
    // The lists are rebuilt on every show, so templates added to the folder in the meantime
    // appear.
    OnInitDialog();
    return QDialog::exec();
}

void CNewProjectDlg::accept()
{
    const int nItem = m_lcTemplates->currentRow();
    // OK with no current row, or with the current row deselected, leaves the dialog open and
    // m_strFileName unchanged.
    if (nItem < 0 || !m_lcTemplates->item(nItem)->isSelected()) return;
    // The name comes from the hidden list and not from the label, because the label is
    // MakeSafeFileName's form of the name.
    m_strFileName = FromQFileName(m_lbFiles->item(nItem)->text());
    QDialog::accept();
}

void CNewProjectDlg::OnHelp()
{
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->ShowHelpTopic(kHelpPath);
}

CString CNewProjectDlg::GetPathName() const
{
    return m_strFolder + "/" + m_strFileName;
}
