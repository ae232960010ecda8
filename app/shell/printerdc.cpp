/*
 * Connects the application's printer settings to Qt printing. A paper table converts the program's
 * paper codes to Qt page sizes and back. A printer name, chosen once and then cached, is shared by
 * the setup dialog and every new job; an empty name means PDF output. A replaceable factory makes
 * each job's device context. CPrinterDC writes a PDF under a ".part" name and begins its painter
 * only at the first StartPage; EndDoc stamps the language and renames the file over the chosen
 * name, and it removes the part file on any failure.
 */
#include "app/shell/printerdc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "app/shell/filedialogs.h"
#include "app/shell/pdflanguage.h"
#include "platform/cfile.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/qtstring.h"

namespace {

// A PDF file is laid out like a sheet on a printer with 5 mm unprintable edges.
constexpr double kPdfMarginMm = 5;
// A PDF file is written under this suffix and takes its name when it is complete.
const char kPartSuffix[] = ".part";
// Language tag handed to AddPdfLanguage for every PDF job that ends complete.
const char kPdfLanguage[] = "ja";

// One row of the paper table; several codes may share one page size.
struct PaperPage {
    short nPaper;
    QPageSize::PageSizeId id;
};
// Row order matters for PaperOfPageSize: an A4 page maps back to DMPAPER_A4, not DMPAPER_A4SMALL,
// because the search stops at the first matching row.
constexpr PaperPage kPapers[] = {
    {DMPAPER_A4, QPageSize::A4},
    {DMPAPER_A4SMALL, QPageSize::A4},
    {DMPAPER_B4, QPageSize::JisB4},
    {DMPAPER_B4_ISO, QPageSize::B4},
};

// An empty optional means no printer has been chosen yet; an engaged but empty string means PDF
// output.
std::optional<QString>& ChosenPrinter()
{
    // Initialised on the first call and shared by CurrentPrinterName and SetCurrentPrinterName for
    // the rest of the run.
    static std::optional<QString> name;
    return name;
}

// The folder the last PDF file of this run went to.
QString& LastPdfFolder()
{
    // Stays empty until DefaultPrinterDC accepts a PDF path; PdfFolder skips it while it is empty.
    static QString folder;
    return folder;
}

// Any orientation other than DMORIENT_LANDSCAPE becomes portrait, and an unknown paper code
// becomes A4. The copy count is fixed at 1 because the page routines repeat their pages once per
// copy themselves.
void ApplyMode(QPrinter& printer, const CPrinterMode& mode)
{
    printer.setPageSize(PageSizeOfPaper(mode.dmPaperSize));
    printer.setPageOrientation(mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(1);
}

// A named printer is used only when no output file is given. Otherwise, or when the name is empty,
// output is PDF with 5 mm margins. With both empty, as in RunPrinterSetup, the format is PDF but
// no file name is set.
void SelectPrinter(QPrinter& printer, const QString& strPrinter, const QString& strOutputFile)
{
    if (strOutputFile.isEmpty() && !strPrinter.isEmpty()) {
        printer.setPrinterName(strPrinter);
        return;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    // For example, "report.pdf" is written as "report.pdf.part"; EndDoc renames it once the job is
    // complete.
    if (!strOutputFile.isEmpty()) printer.setOutputFileName(strOutputFile + kPartSuffix);
    printer.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
}

// Uses the application's printer mode, or a default mode when there is no application. A file
// dialog appears only when no printer is current. Returns null when the dialog is cancelled or the
// chosen name is refused.
std::unique_ptr<CDC> DefaultPrinterDC(const CString& strDocName)
{
    const CTavrinApp* pApp = GetTavrinApp();
    const CPrinterMode mode = pApp ? pApp->m_printerMode : CPrinterMode{};
    const QString printer = CurrentPrinterName();
    QString file;
    if (printer.isEmpty()) {
        const CFileDialogRequest request{FALSE, "pdf", strDocName + ".pdf",
                                         "PDFファイル （*.pdf）|*.pdf;*.PDF|すべてのファイル （*.*）|*.*||"};
        CString path;
        if (!RunFileDialog(request, path)) return nullptr;
        // A name the system cannot be given is refused as any save's: nothing is written.
        if (!CFile::HasSystemName(path)) {
            AfxMessageBox(FileErrorMessage(kFileWriteFailed, path, EILSEQ), MB_OK | MB_ICONSTOP);
            return nullptr;
        }
        file = ToQString(path);
        // Remembered so that PdfFolder can offer this folder to a project that has not been saved
        // yet.
        LastPdfFolder() = QFileInfo(file).absolutePath();
    }
    // Exactly one of printer and file is non-empty here, so CPrinterDC has a single target.
    return std::make_unique<CPrinterDC>(mode, printer, file);
}

PrinterDCFactory& Factory()
{
    static PrinterDCFactory factory = DefaultPrinterDC;
    return factory;
}

} // namespace

// A linear search of the table; any code it does not hold gives A4.
QPageSize PageSizeOfPaper(short nPaper)
{
    for (const PaperPage& p : kPapers)
        if (p.nPaper == nPaper) return QPageSize(p.id);
    return QPageSize(QPageSize::A4);
}

// A page size outside the table, such as Letter, gives 0; PageSizeOfPaper later turns that 0 back
// into A4.
short PaperOfPageSize(const QPageSize& size)
{
    for (const PaperPage& p : kPapers)
        if (p.id == size.id()) return p.nPaper;
    return 0;
}

// The first call takes the system's default printer, or the first available printer when no
// default is set, or empty (PDF) when there are none. Later calls return the cached name until
// SetCurrentPrinterName changes it.
QString CurrentPrinterName()
{
    std::optional<QString>& name = ChosenPrinter();
    if (!name) {
        name = QPrinterInfo::defaultPrinterName();
        if (name->isEmpty() && !QPrinterInfo::availablePrinterNames().isEmpty())
            name = QPrinterInfo::availablePrinterNames().first();
    }
    return *name;
}

// An empty name makes later jobs write PDF files.
void SetCurrentPrinterName(const QString& strName)
{
    ChosenPrinter() = strName;
}

// The candidates are tried in the order project folder, last PDF folder, documents folder; each
// must exist as a directory. The home folder is the final fallback.
QString PdfFolder(const CString& strProjectPath)
{
    const QString project = strProjectPath.IsEmpty() ? QString() : QFileInfo(ToQString(strProjectPath)).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& folder : {project, LastPdfFolder(), documents})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

// The dialog opens on the current printer, or on PDF when the name is empty, with the mode's paper
// and orientation. The mode is written back only when the dialog is accepted.
BOOL RunPrinterSetup(CPrinterMode& mode, QWidget* pParent)
{
    QPrinter printer;
    SelectPrinter(printer, CurrentPrinterName(), QString());
    ApplyMode(printer, mode);
    QPrintDialog dialog(&printer, pParent);
    // PrintToFile lets the user pick PDF output. Page ranges are turned off because the page
    // routines always print their whole lists.
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return FALSE;
    // PDF output is stored as an empty name, which later sends DefaultPrinterDC to the save
    // dialog.
    SetCurrentPrinterName(printer.outputFormat() == QPrinter::PdfFormat ? QString() : printer.printerName());
    mode.dmPaperSize = PaperOfPageSize(printer.pageLayout().pageSize());
    mode.dmOrientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return TRUE;
}

// CPrinterDevice is the first base, so m_printer and m_painter are constructed before CPainterDC
// receives the painter's address.
CPrinterDC::CPrinterDC(const CPrinterMode& mode, const QString& strPrinter, const QString& strOutputFile)
    : CPainterDC(&m_painter), m_strOutputFile(strOutputFile)
{
    SelectPrinter(m_printer, strPrinter, strOutputFile);
    // The journal entry uses the suffixed file name, so it is created only after SelectPrinter has
    // set that name.
    if (!strOutputFile.isEmpty())
        m_pPartNote = std::make_unique<CSaveJournalEntry>(QFile::encodeName(m_printer.outputFileName()).toStdString());
    ApplyMode(m_printer, mode);
    SetPrinting(TRUE);
}

// Only names the job and records that it has started; nothing is opened until the first StartPage.
int CPrinterDC::StartDoc(const CString& strDocName)
{
    // A printer's queue shows the job's name, a PDF file its title.
    m_printer.setDocName(ToQString(m_strOutputFile.isEmpty() || m_strTitle.IsEmpty() ? strDocName : m_strTitle));
    if (const CTavrinApp* pApp = GetTavrinApp())
        m_printer.setCreator(ToQString(CString(pApp->m_pszAppName) + " " + pApp->m_strVersion));
    m_bStarted = TRUE;
    return 1;
}

// The first call begins the painter, which opens the printer or the part file; later calls advance
// to a new page. Returns -1 before StartDoc or when the device refuses. The clip is reset to the
// full page in device pixels on every page.
int CPrinterDC::StartPage()
{
    if (!m_bStarted) return -1;
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_printer)) return -1;
    } else if (!m_printer.newPage()) {
        return -1;
    }
    SetDeviceClip(QRect(0, 0, m_printer.width(), m_printer.height()));
    ++m_nPages;
    return 1;
}

// Nothing needs flushing here; the call only reports whether the painter is still active.
int CPrinterDC::EndPage()
{
    return m_painter.isActive() ? 1 : -1;
}

// A job with no pages succeeds and writes nothing. A painter that is inactive after pages were
// started means a failure.
int CPrinterDC::EndDoc()
{
    m_bStarted = FALSE;
    if (!m_painter.isActive()) return m_nPages == 0 ? 1 : -1;
    if (!m_painter.end()) {
        RemovePartFile();
        return -1;
    }
    if (m_strOutputFile.isEmpty()) return 1;
    // The file gets its language, then replaces a file of that name in one step.
    const QByteArray part = QFile::encodeName(m_printer.outputFileName());
    // When adding the language fails, the rename is never tried, so an existing file of the target
    // name stays untouched.
    if (AddPdfLanguage(m_printer.outputFileName(), kPdfLanguage) &&
        std::rename(part.constData(), QFile::encodeName(m_strOutputFile).constData()) == 0)
        return 1;
    RemovePartFile();
    return -1;
}

// Only PDF jobs have a part file; a printer job removes nothing.
void CPrinterDC::RemovePartFile()
{
    if (!m_strOutputFile.isEmpty()) QFile::remove(m_printer.outputFileName());
}

// Always returns 1; the printer job is cancelled before the painter ends, and any part file is
// removed.
int CPrinterDC::AbortDoc()
{
    m_bStarted = FALSE;
    if (m_painter.isActive()) {
        m_printer.abort();
        m_painter.end();
    }
    RemovePartFile();
    return 1;
}

// Answers GDI-style queries from QPrinter's measures: resolutions and sizes in device pixels,
// physical sizes in millimetres, and 0 for any other index.
int CPrinterDC::GetDeviceCaps(int nIndex) const
{
    switch (nIndex) {
    case LOGPIXELSX: return m_printer.logicalDpiX();
    case LOGPIXELSY: return m_printer.logicalDpiY();
    case HORZRES: return m_printer.width();
    case VERTRES: return m_printer.height();
    case HORZSIZE: return m_printer.widthMM();
    case VERTSIZE: return m_printer.heightMM();
    default: return 0;
    }
}

// An empty factory restores DefaultPrinterDC. The previous factory is returned so that a caller
// can put it back.
PrinterDCFactory SetPrinterDCFactory(PrinterDCFactory factory)
{
    PrinterDCFactory previous = std::move(Factory());
    Factory() = factory ? std::move(factory) : PrinterDCFactory(DefaultPrinterDC);
    return previous;
}

std::unique_ptr<CDC> CreatePrinterDC(const CString& strDocName, const CString& strProjectPath)
{
    // A PDF file is asked for in its folder, as any file dialog in the folder of its file.
    const CurrentFolderKeeper kept;
    // PdfFolder always yields an existing folder or the home path, so the dialog's starting folder
    // can be set.
    QDir::setCurrent(PdfFolder(strProjectPath));
    return Factory()(strDocName);
}
