#include "app/shell/filedialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <optional>
#include <unistd.h>

#include "app/common/numbertext.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/qtstring.h"

namespace {

// The name with "/" for "\\", as the system takes it (CFile::SystemFileName).
QString SlashedName(const CString& strName)
{
    return ToQString(strName).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Whether code page 932 can write the current folder's full name.
bool IsCurrentFolderNamed()
{
    return CurrentFolderName().Left(1) == "/";
}

// The current folder's name as the toolkit writes it, ending in "/"; empty
// when that name is no text.
QString TextCurrentFolder()
{
    const QByteArray folder = QByteArray::fromStdString(CurrentFolder());
    const QString name = QFile::decodeName(folder);
    return !folder.isEmpty() && QFile::encodeName(name) == folder ? name : QString();
}

// The current folder as the toolkit's dialog is given it, while an object of
// this type lives: by its name where that is text; else through a descriptor
// held open on it, with the root folder current meanwhile, since the toolkit
// looks up typed names in the current folder by its name.
class ToolkitFolder {
public:
    ToolkitFolder() : m_name(TextCurrentFolder())
    {
        if (!m_name.isEmpty()) return;
        m_kept.emplace();
        if (m_kept->Descriptor() < 0 || ::chdir("/") != 0) return;
        m_name = QStringLiteral("/proc/self/fd/%1/").arg(m_kept->Descriptor());
    }
    const QString& Name() const { return m_name; }

private:
    QString m_name;
    std::optional<CurrentFolderKeeper> m_kept;
};

// A file the toolkit's dialog chose in the folder it was given, as the
// program names it: one in a current folder whose name code page 932 cannot
// write by its name relative to that folder.
CString ChosenFileName(const QString& path, const QString& folder)
{
    const bool bRelative = !IsCurrentFolderNamed() && !folder.isEmpty() && path.startsWith(folder);
    return FromQFileName(bRelative ? path.mid(folder.size()) : path);
}

// A relative name is a file of the current folder; where code page 932
// cannot write that folder's name (the program's own, entered by its bytes),
// the system cannot be given the file's name either.
bool HasNamedFolder(const CString& strPath)
{
    return QDir::isAbsolutePath(SlashedName(strPath)) || IsCurrentFolderNamed();
}

// "text|pattern|text|pattern||" as the Qt dialog's filter lines; the toolkit
// shows the pattern after the text, so a pattern the text ends with in
// brackets is dropped from the text.
QString QtFilter(const CString& strFilter)
{
    static const QRegularExpression patternAtEnd(QStringLiteral("\\s*[（(][^（()）]*\\*[^（()）]*[)）]\\s*$"));
    const QStringList parts = ToQString(strFilter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList lines;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        lines << QString(parts[i]).remove(patternAtEnd) + QStringLiteral(" (") +
                     QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return lines.join(QStringLiteral(";;"));
}

BOOL ShowQtFileDialog(const CFileDialogRequest& request, CString& strPath)
{
    const QString filter = QtFilter(request.strFilter);
    // The caller has made the folder of its file the current one: start there,
    // not in the folder the toolkit visited last.
    QString folder, path;
    {
        const ToolkitFolder current;
        folder = current.Name();
        path = request.bOpen ? QFileDialog::getOpenFileName(nullptr, QString(), folder, filter)
                             : QFileDialog::getSaveFileName(
                                   nullptr, QString(), QDir(folder).filePath(ToQString(request.strFileName)), filter);
    }
    if (path.isEmpty()) return FALSE;
    const QString ext = ToQString(request.strDefExt).section(QLatin1Char('|'), 0, 0).remove(QStringLiteral("*."));
    if (QFileInfo(path).suffix().isEmpty() && !ext.isEmpty()) path += QLatin1Char('.') + ext;
    strPath = ChosenFileName(path, folder);
    return TRUE;
}

FileDialogHandler& Handler()
{
    static FileDialogHandler handler = ShowQtFileDialog;
    return handler;
}

} // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler)
{
    FileDialogHandler old = Handler();
    Handler() = handler ? std::move(handler) : FileDialogHandler(ShowQtFileDialog);
    return old;
}

BOOL RunFileDialog(const CFileDialogRequest& request, CString& strPath)
{
    if (!Handler()(request, strPath)) return FALSE;
    if (HasNamedFolder(strPath)) return TRUE;
    // Refused as any name the system cannot be given: nothing is read or written.
    AfxMessageBox(FileErrorMessage(request.bOpen ? kFileReadFailed : kFileWriteFailed, AbsoluteFileName(strPath), EILSEQ),
                  MB_OK | MB_ICONSTOP);
    return FALSE;
}

CString AbsoluteFileName(const CString& strName)
{
    const QString name = SlashedName(strName);
    if (strName.IsEmpty() || QDir::isAbsolutePath(name)) return strName;
    // A folder whose name is no text is named as the program's files are.
    const QString folder = TextCurrentFolder();
    const QString path = QDir::cleanPath((folder.isEmpty() ? ToQString(CurrentFolderName()) : folder) + name);
    return FromQFileName(QDir::isAbsolutePath(path) ? path : QStringLiteral("./") + path);
}

CFileDialogRequest OpenProjectRequest()
{
    return {TRUE, "*.PRJ", "",
            "プロジェクトファイル （*.PRJ）|*.PRJ|テンプレートファイル （*.ETD）|*.ETD|すべてのファイル （*.*）|*.*||"};
}

CFileDialogRequest SaveProjectRequest(const CString& strTitle)
{
    return {FALSE, "PRJ|ETD||", MakeSafeFileName(strTitle),
            "Tavrin プロジェクトファイル （*.PRJ）|*.PRJ|Tavrin テンプレートファイル （*.ETD）|*.ETD||"};
}

CFileDialogRequest LoadTaxRequest()
{
    return {TRUE, "*.TAX", "", "Tavrin 税率ファイル （*.TAX）|*.TAX|すべてのファイル （*.*）|*.*||"};
}

CFileDialogRequest SaveTaxRequest()
{
    return {FALSE, "*.TAX", "", "Tavrin 税率ファイル （*.TAX）|*.TAX||"};
}

CFileDialogRequest SXIndexRequest()
{
    return {TRUE, "*.DAT", "", "Tavrin2000/SX データファイル（*.DAT）|*.DAT|すべてのファイル(*.*)|*.*||"};
}
