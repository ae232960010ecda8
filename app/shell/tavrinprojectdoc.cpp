/*
 * Implements one open project document: a registry of the live documents, the creation and freeing
 * of its record sets, the reading and writing of project and tax-rate files, and the running of
 * the calculation. Each window has an edited flag, and a stamp of the project file is kept so that
 * a save can warn when the file changed on the disk. Form windows are asked to store their screens
 * in window order before anything is saved or calculated. The engine runs step by step under a
 * progress dialog, writing into a copy of the result object that replaces the shown one only when
 * the run succeeds. The constructor must run InitData before CreateData, and the destructor closes
 * the windows before DeleteData frees the records they show.
 */
#include "app/shell/tavrinprojectdoc.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "app/common/numbertext.h"
#include "app/shell/calcprogressdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/filedialogs.h"
#include "app/shell/mainframe.h"
#include "app/shell/newprojectdlg.h"
#include "app/shell/tavrinapp.h"
#include "app/shell/tavrinformparentframe.h"
#include "app/shell/windowcommands.h"
#include "file/filedata.h"
#include "file/filesx.h"
#include "file/filetax.h"
#include "platform/fileerror.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/resource.h"
#include "platform/qtstring.h"
#include "result/pages/tavresult.h"

namespace {

// A function-local static, built on first use. The constructor appends to it and the destructor
// removes from it, so it holds the live documents in order of creation.
QList<CTavrinProjectDoc*>& OpenDocuments()
{
    static QList<CTavrinProjectDoc*> documents;
    return documents;
}

// Position in the window order, back to front; frames outside a window area last.
int StackingIndex(const QWidget* pFrame)
{
    // A frame sits inside a QMdiSubWindow. StackingOrder lists the subwindows back to front, so
    // index 0 is the bottom one, and INT_MAX sorts frames without an area after all others.
    auto* sub = qobject_cast<QMdiSubWindow*>(pFrame->parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area ? int(area->subWindowList(QMdiArea::StackingOrder).indexOf(sub)) : INT_MAX;
}

// Resource ids of message texts. Calculation step n shows the progress text kIdsFirstProgress + n.
constexpr UINT kIdsTaxFileFailed = 13006;
constexpr UINT kIdsNewProjectEdited = 16000;
constexpr UINT kIdsProjectEdited = 16001;
constexpr UINT kIdsAskCalculate = 16002;
constexpr UINT kIdsNoContractYears = 10022;
constexpr UINT kIdsFirstProgress = 7000;
constexpr UINT kIdrProjectType = 129;
// Texts added to the tax-file failure message: the first goes before the name of the replacement
// file, the second is used when no table could be loaded.
const char kTaxFileInstead[] = "代わりに次の税率ファイルを使います。";
const char kNoTaxFile[] = "使える税率ファイルがないため、収支計算はできません。";
// Shown after the file's path by ConfirmOverwrite; only "yes" lets the save go on.
const char kChangedOnDisk[] = "このファイルは、開いた後または保存した後に、ほかのプログラムやほかのユーザーによって"
                              "変更されています。上書き保存しますか？\n"
                              "[はい] ほかで変更された内容は失われます。\n[いいえ] 保存しません。";

// The outline's areas in the order they are converted, from tsubo and from square metres.
using AreaConvert = void (CDataOutlineClass::*)(double);
// Both tables and the adValue array in ConvertAreaUnits use the same index order. An area's slot
// must match in all three.
constexpr int kAreaCount = 7;
constexpr AreaConvert kTuboToHeibei[kAreaCount] = {
    &CDataOutlineClass::TotalLandTuboToHeibei,    &CDataOutlineClass::LeasedLandTuboToHeibei,
    &CDataOutlineClass::BuyLandTuboToHeibei,      &CDataOutlineClass::DemolishBuildTuboToHeibei,
    &CDataOutlineClass::PlanBuildTuboToHeibei,    &CDataOutlineClass::UseBuildTuboToHeibei,
    &CDataOutlineClass::HouseTuboToHeibei};
constexpr AreaConvert kHeibeiToTubo[kAreaCount] = {
    &CDataOutlineClass::TotalLandHeibeiToTubo,    &CDataOutlineClass::LeasedLandHeibeiToTubo,
    &CDataOutlineClass::BuyLandHeibeiToTubo,      &CDataOutlineClass::DemolishBuildHeibeiToTubo,
    &CDataOutlineClass::PlanBuildHeibeiToTubo,    &CDataOutlineClass::UseBuildHeibeiToTubo,
    &CDataOutlineClass::HouseHeibeiToTubo};

// Null while there is no application object.
CMainFrame* MainWindow()
{
    CTavrinApp* pApp = GetTavrinApp();
    return pApp ? pApp->m_pMainWnd : nullptr;
}

// Selects an item-box tab and entry once the current command has returned.
void PostItemBoxSelect(int nTab, int nItem)
{
    CMainFrame* pMain = MainWindow();
    // A delay of 0 runs the lambda once control is back in the event loop. With pMain as the
    // context object, Qt drops the call if the main window is destroyed first.
    if (pMain) QTimer::singleShot(0, pMain, [pMain, nTab, nItem] { pMain->OnItemBoxSelect(nTab, nItem); });
}

// Whether one of a family's edited flags is set.
template <size_t n>
bool AnySet(const BOOL (&abFlags)[n])
{
    // A template, so that one helper serves the three flag arrays of different sizes.
    return std::find(std::begin(abFlags), std::end(abFlags), TRUE) != std::end(abFlags);
}

// Which tax-rate file failed and why, and the one used instead (none when empty).
CString TaxFileFailedMessage(const CString& strPath, const CFileFailure& failure, const CString& strUsed)
{
    // Built from the resource's format text, the path as given and its absolute form.
    const CString strFailed = failure.Message(LoadText(kIdsTaxFileFailed), strPath, AbsoluteFileName(strPath));
    // Example: with strUsed empty the text is the failure, a newline and kNoTaxFile. Otherwise it
    // is the failure, kTaxFileInstead and, on its own line, the absolute path of the file used.
    return strFailed + "\n" +
           (strUsed.IsEmpty() ? CString(kNoTaxFile) : kTaxFileInstead + ("\n" + AbsoluteFileName(strUsed)));
}

// The state of a file on the disk; none when it cannot be looked at.
std::optional<CFileStamp> FileStamp(const CString& strPath)
{
    CFileStamp stamp;
    // When the stamp cannot be read, the document keeps none, and ConfirmOverwrite then saves
    // without asking.
    if (!CFile::GetStamp(strPath, stamp)) return std::nullopt;
    return stamp;
}

// The wait cursor while an object of this type lives.
struct WaitCursor {
    // The override cursor is set for the object's lifetime. Copying is deleted so that each set is
    // restored exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// InitData resets the members and takes the application's settings, and then CreateData allocates
// the records. The document is registered last, once it is complete.
CTavrinProjectDoc::CTavrinProjectDoc()
{
    InitData();
    CreateData();
    OpenDocuments().append(this);
}

CTavrinProjectDoc::~CTavrinProjectDoc()
{
    // The windows go first, so none still shows records while DeleteData frees them.
    CloseFrames();
    DeleteData();
    OpenDocuments().removeOne(this);
    // Posted rather than called, so the main window reacts after this destructor has finished.
    if (CTavrinApp* pApp = GetTavrinApp(); pApp && pApp->m_pMainWnd)
        pApp->m_pMainWnd->PostCommand(ID_DOCUMENT_CLOSED);
}

void CTavrinProjectDoc::InitData()
{
    m_objDataClass.InitData();
    m_objTaxClass.InitData();
    m_objOptionClass.InitData();
    m_objCalc.InitData();
    // DeleteData deletes the result object before calling here, so only the pointer is reset.
    m_pResultClass = nullptr;
    m_nOpenMode = 0;
    std::fill(std::begin(m_abDataModified), std::end(m_abDataModified), FALSE);
    std::fill(std::begin(m_abTaxModified), std::end(m_abTaxModified), FALSE);
    std::fill(std::begin(m_abOptionModified), std::end(m_abOptionModified), FALSE);
    m_strFileExt.Empty();
    m_nCalcResult = 0;
    m_nStartYear = 0;
    // The year window 0..10 covers the eleven year entries that CreateData numbers.
    m_nEndYear = 10;
    // Without an application object, the calculation year, decimals and office name fall back to
    // zero or empty.
    const CTavrinApp* pApp = GetTavrinApp();
    m_nCalcYear = pApp ? pApp->m_nCalcYear : 0;
    m_objDecimal = pApp ? pApp->m_objDecimal : tagSETDECIMAL{};
    m_strOfficeName = pApp ? pApp->m_strOfficeName : CString();
    InitPrintData();
}

BOOL CTavrinProjectDoc::CreateData()
{
    m_objDataClass.CreateData();
    m_objTaxClass.CreateData();
    m_objOptionClass.CreateData();
    // With nothrow, a failed allocation returns FALSE instead of throwing. The records made above
    // stay until DeleteData frees them.
    m_pResultClass = new (std::nothrow) CTavResultClass;
    if (!m_pResultClass) return FALSE;
    // The result's year table starts as 0, 1, ..., 10, one entry for each year of the window
    // m_nStartYear..m_nEndYear.
    for (int i = 0; i < 11; ++i) m_pResultClass->m_anYear[i] = i;
    return CreatePrintHeaders();
}

void CTavrinProjectDoc::DeleteData()
{
    // The engine is freed before the records that LinkEngine pointed it at.
    m_objCalc.DestroyData();
    m_objDataClass.DestroyData();
    m_objTaxClass.DestroyData();
    m_objOptionClass.DestroyData();
    delete m_pResultClass;
    DeletePrintHeaders();
    // Resetting afterwards nulls m_pResultClass and clears every flag, so a second DeleteData
    // deletes nothing twice.
    InitData();
}

void CTavrinProjectDoc::SetDataBasic(const CDataBasicClass& record)
{
    // Assigned only when the record exists, that is after CreateData; before that the call does
    // nothing.
    if (CDataBasicClass* basic = GetDataBasic()) *basic = record;
}

void CTavrinProjectDoc::SetOptionAdvance(const COptionAdvanceClass& record)
{
    if (COptionAdvanceClass* advance = GetOptionAdvance()) *advance = record;
}

void CTavrinProjectDoc::SetOptionOtherManage(const COptionOtherManageClass& record)
{
    if (COptionOtherManageClass* manage = GetOptionOtherManage()) *manage = record;
}

CDataRentalBasicClass* CTavrinProjectDoc::GetDataRentalBasic(int nIndex) const
{
    // Any index outside the categories gives null instead of reading past the array.
    if (nIndex < 0 || nIndex >= CDataClassObject::kRentalCategories) return nullptr;
    return m_objDataClass.m_apDataRentalBasic[nIndex];
}

const QList<CTavrinProjectDoc*>& CTavrinProjectDoc::Documents()
{
    return OpenDocuments();
}

CTavrinProjectDoc* CTavrinProjectDoc::FromFrame(const QWidget* pFrame)
{
    // A linear search over all documents for the frame given to AddFrame.
    for (CTavrinProjectDoc* pDoc : OpenDocuments())
        if (pDoc->m_frames.contains(pFrame)) return pDoc;
    return nullptr;
}

void CTavrinProjectDoc::SetProjectTitle(const CString& strName)
{
    // Only a new project (mode 1) takes the project name. An opened project keeps its file name as
    // title.
    if (m_nOpenMode == 1) SetTitle(strName);
}

void CTavrinProjectDoc::AddFrame(QWidget* pFrame)
{
    m_frames.append(pFrame);
}

void CTavrinProjectDoc::RemoveFrame(QWidget* pFrame)
{
    m_frames.removeAll(pFrame);
}

void CTavrinProjectDoc::ActivateFirstFrame()
{
    // QPointer reads null once a window is destroyed, so the first window still alive is the one
    // activated.
    for (const QPointer<QWidget>& frame : m_frames) {
        if (!frame) continue;
        ActivateChildWindow(frame);
        return;
    }
}

BOOL CTavrinProjectDoc::SaveOpenForms()
{
    // Every row is wanted, including a null row for a frame with no entry in the window table.
    return SaveForms([](const CWindowCommand*) { return true; });
}

BOOL CTavrinProjectDoc::SaveOpenForms(WindowFamily family)
{
    // A null row never matches, so frames without a table entry are left out.
    return SaveForms([family](const CWindowCommand* row) { return row && row->family == family; });
}

QList<CTavrinFormParentFrame*> CTavrinProjectDoc::OpenForms(const std::function<bool(const CWindowCommand*)>& wanted) const
{
    QList<CTavrinFormParentFrame*> forms;
    for (const QPointer<QWidget>& frame : m_frames) {
        // The dynamic_cast leaves out windows that are not form frames, and destroyed ones, whose
        // data() is null.
        auto* form = dynamic_cast<CTavrinFormParentFrame*>(frame.data());
        if (form && wanted(FindWindowCommand(UINT(form->m_nCommandID)))) forms.append(form);
    }
    // Bottom window first. stable_sort keeps the registration order among equal indexes, such as
    // frames outside an area, which all have INT_MAX.
    std::stable_sort(forms.begin(), forms.end(), [](auto* a, auto* b) { return StackingIndex(a) < StackingIndex(b); });
    return forms;
}

BOOL CTavrinProjectDoc::SaveForms(const std::function<bool(const CWindowCommand*)>& wanted)
{
    for (CTavrinFormParentFrame* form : OpenForms(wanted)) {
        // Stops at the first refusal. Windows before it have already stored their screens and stay
        // stored.
        if (!form->SaveData()) {
            form->ActivateFrame();
            return FALSE;
        }
    }
    return TRUE;
}

void CTavrinProjectDoc::UpdateDependentData()
{
    const CDataBasicClass* basic = GetDataBasic();
    const CDataOutlineClass* outline = GetDataOutline();
    const CDataExpenseOtherClass* other = m_objDataClass.m_pDataExpenseOther;
    CDataSupplyClass* supply = m_objDataClass.m_pDataSupply;
    // Without any one of these records, nothing changes.
    if (!basic || !outline || !other || !supply || !m_objDataClass.m_pDataRestOther) return;
    const CDataExpenseMoneyClass& land = other->m_aExpenseMoney[0];
    // Method 1 means an amount per unit of bought land. For example, 100000 × 50 gives 5000000.
    // Any other method means the amount is the total.
    const double dLand = land.nInputMethod == 1 ? land.dAmount * outline->aLand[0].dBuyLand : land.dAmount;
    // Only tax method 0, a positive land cost and CheckIncome() == 1 together set the land loan.
    // Otherwise only the flag is cleared, and loan 5's amount is left as it was.
    if (basic->nTaxMethod == 0 && dLand > 0 && m_objDataClass.m_pDataRestOther->CheckIncome() == 1) {
        supply->m_nLandPurchaseLoan = 1;
        supply->m_aLoan[5].dAmount = dLand;
    } else {
        supply->m_nLandPurchaseLoan = 0;
    }
}

BOOL CTavrinProjectDoc::IsModified() const
{
    // TRUE when any window of any family is edited.
    return AnySet(m_abDataModified) || AnySet(m_abTaxModified) || AnySet(m_abOptionModified);
}

BOOL CTavrinProjectDoc::OnOpenDocument(const CString& strPath)
{
    // Taken before the read, so that a change while it reads counts as one.
    const std::optional<CFileStamp> stamp = FileStamp(strPath);
    {
        WaitCursor wait;
        if (!ReadProjectFile(strPath)) return FALSE;
    }
    // The open mode, the path and the stamp are set only after a successful read.
    m_nOpenMode = 2;
    m_strPathName = strPath;
    m_fileStamp = stamp;
    // The title is the file name without its folder.
    SetTitle(FromQString(QFileInfo(ToQString(strPath)).fileName()));
    OfferCalculation();
    return TRUE;
}

void CTavrinProjectDoc::OfferCalculation()
{
    // Posted, so the selection runs after the open command returns.
    PostItemBoxSelect(ITEMBOX_DATA, 0);
    const CTavrinApp* pApp = GetTavrinApp();
    const BOOL bCommandLine = pApp && pApp->m_bOpeningCommandLine;
    // Without a table the start does not calculate: the table's message has
    // said that the calculation cannot run.
    if (bCommandLine && !IsUsableTaxTable(m_objTaxClass)) return;
    // Any answer other than "yes" skips the calculation.
    if (!bCommandLine && AfxMessageBox(kIdsAskCalculate, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Posted, so the calculation starts only after the open has finished.
    if (pApp && pApp->m_pMainWnd) pApp->m_pMainWnd->PostCommand(ID_DATA_CALCULATE);
}

BOOL CTavrinProjectDoc::OnNewDocument()
{
    // A cancelled dialog leaves the document to be discarded.
    CNewProjectDlg dlg(MainWindow());
    if (dlg.exec() != QDialog::Accepted) return FALSE;
    {
        WaitCursor wait;
        // The chosen template is read like a project file.
        if (!ReadProjectFile(dlg.GetPathName())) return FALSE;
    }
    // Mode 1 makes the next save go through Save As.
    m_nOpenMode = 1;
    // The framework's title of a new document: the document name and a number.
    static int nNewCount = 0;
    CString strName = LoadText(kIdrProjectType);
    if (const int nEnd = strName.Find('\n'); nEnd >= 0) strName = strName.Left(nEnd);
    CString strCount;
    strCount.Format("%d", ++nNewCount);
    SetTitle(strName + strCount);
    PostItemBoxSelect(ITEMBOX_DATA, 0);
    return TRUE;
}

BOOL CTavrinProjectDoc::ImportLegacy(CFileSXClass& reader)
{
    // The default table is loaded first, because the reader fills only the data and option
    // records.
    ReadTaxFile(CString());
    reader.SetDataClassObject(&m_objDataClass);
    reader.SetOptionClassObject(&m_objOptionClass);
    if (!reader.ConvertToClass(-1)) {
        AfxMessageBox(reader.FailureMessage(kFileReadFailed, reader.m_strDataPath, AbsoluteFileName(reader.m_strDataPath)),
                      MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    CDataBasicClass* basic = GetDataBasic();
    // The same default table name that ReadProjectFile gives.
    if (basic->astrFileName[0].IsEmpty()) basic->astrFileName[0] = DefaultTaxFileName();
    SetTitle(basic->strProjectName);
    ConvertAreaUnits();
    m_nOpenMode = 1;
    // One flag is enough for IsModified to report the project edited.
    m_abDataModified[kBasicSheet] = TRUE;
    return TRUE;
}

BOOL CTavrinProjectDoc::ReadProjectFile(const CString& strPath)
{
    CFileDataClass file;
    // The reader shows no message of its own; the text is built and shown here.
    file.LeaveMessagesToCaller();
    if (!file.ReadProject(strPath, &m_objDataClass, &m_objOptionClass)) {
        AfxMessageBox(file.FailureMessage(kFileReadFailed, strPath), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // A non-empty ShortenedMessage is shown as information, and the read still counts as
    // successful.
    if (const CString strShortened = file.ShortenedMessage(strPath); !strShortened.IsEmpty())
        AfxMessageBox(strShortened, MB_OK | MB_ICONINFORMATION);
    CDataBasicClass* basic = GetDataBasic();
    if (basic->astrFileName[0].IsEmpty()) basic->astrFileName[0] = DefaultTaxFileName();
    // The result is ignored: the project opens even with no table, and RunCalculation then refuses
    // to run through IsUsableTaxTable.
    ReadTaxFile(basic->astrFileName[0]);
    // Runs after the table is loaded, because the conversion takes the table's factor.
    return ConvertAreaUnits();
}

CString CTavrinProjectDoc::DefaultTaxFileName()
{
    const CTavrinApp* pApp = GetTavrinApp();
    return pApp ? pApp->m_strTaxFileName : CString();
}

CString CTavrinProjectDoc::ShippedTaxFileName()
{
    return ProgramFolderName() + "Data/標準税率.tax";
}

BOOL CTavrinProjectDoc::ReadTaxFile(CString strPath)
{
    // An empty path means the application's default table.
    if (strPath.IsEmpty()) strPath = DefaultTaxFileName();
    CFileFailure failure;
    if (LoadTaxFile(strPath, &failure)) return TRUE;
    // Never calculated on another table without a word, nor on no table.
    CString strUsed;
    // The default table is tried, then the shipped one, skipping any equal to the path that
    // failed. Example: when strPath is the default, only the shipped table is tried.
    for (const CString& strOther : {DefaultTaxFileName(), ShippedTaxFileName()}) {
        // No failure is collected here, so the message gives the reason only for the first file.
        if (strOther == strPath || !LoadTaxFile(strOther)) continue;
        strUsed = strOther;
        break;
    }
    AfxMessageBox(TaxFileFailedMessage(strPath, failure, strUsed), MB_OK);
    // The message is shown in both cases. TRUE only when a replacement was loaded.
    return !strUsed.IsEmpty();
}

BOOL CTavrinProjectDoc::LoadTaxFile(const CString& strPath, CFileFailure* pFailure)
{
    CFileTaxClass file;
    file.LeaveMessagesToCaller();
    const BOOL bRead = file.ReadTax(strPath, &m_objTaxClass);
    // Copied even on success, so the caller's failure object always reflects this read.
    if (pFailure) *pFailure = file.Failure();
    return bRead;
}

BOOL CTavrinProjectDoc::WriteTaxFile(CString strPath, CFileFailure* pFailure)
{
    if (strPath.IsEmpty()) strPath = DefaultTaxFileName();
    CFileTaxClass file;
    // Messages are not left to the caller here, so the writer may report by itself. bReported then
    // keeps TransferTaxFile from repeating it.
    const BOOL bWritten = file.WriteTax(strPath, &m_objTaxClass);
    if (pFailure) *pFailure = file.Failure();
    return bWritten;
}

BOOL CTavrinProjectDoc::ConvertAreaUnits()
{
    CDataOutlineClass* o = GetDataOutline();
    if (!o) return TRUE;
    const CTaxBusinessPlaceClass* place = m_objTaxClass.m_pTaxBusinessPlace;
    // With no business-place record or a zero factor, 1.0 is used.
    const double dFactor = place ? place->m_dSquareMeterPerTsubo : 0.0;
    o->m_dSquareMeterPerTsubo = dFactor != 0.0 ? dFactor : 1.0;
    // A share of a reference area, or -1.0: convert the stored value.
    auto share = [](int nInput, double dRatio, double dOf) { return nInput == 1 ? dRatio * 0.01 * dOf : -1.0; };
    // Unit 0 is tsubo and is converted to square metres. Any other unit counts as square metres.
    const int u = o->nAreaUnit == 0 ? 0 : 1;
    const double dLand = o->aLand[u].dTotalLand;
    const double dPlan = o->aBuilding[u].dPlanBuild;
    // Example: house input 1, ratio 40 and a planned building of 200 give 80.
    const double dHouse = o->nHouseInput == 1 ? o->dHouseRatio * 0.01 * dPlan : o->aHouse[u].dHouse;
    // A slot of -1.0 makes the converter use its stored value. Slots 0, 3 and 4 always do.
    const double adValue[kAreaCount] = {-1.0,
                                        share(o->nLeasedLandInput, o->dLeasedLandRatio, dLand),
                                        share(o->nBuyLandInput, o->dBuyLandRatio, dLand),
                                        -1.0,
                                        -1.0,
                                        share(o->nUseBuildInput, o->dUseBuildRatio, dPlan),
                                        dHouse};
    const AreaConvert* convert = u == 0 ? kTuboToHeibei : kHeibeiToTubo;
    // Example: u 0, leased-land input 1, ratio 30 and total land 500 pass 150 to
    // LeasedLandTuboToHeibei.
    for (int i = 0; i < kAreaCount; ++i) (o->*convert[i])(adValue[i]);
    return TRUE;
}

BOOL CTavrinProjectDoc::OnSaveDocument(const CString& strPath)
{
    // Only the extension "ETD", as set by OnFileSaveAs, writes a template.
    const short nKind = m_strFileExt == "ETD" ? CFileDataClass::kKindTemplate : CFileDataClass::kKindProject;
    CFileDataClass file;
    if (!file.WriteProject(nKind, strPath, &m_objDataClass, &m_objOptionClass)) {
        AfxMessageBox(file.FailureMessage(kFileWriteFailed, strPath), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // The tax flags stay set. The table is cleared only when written to its own file, through
    // UseTaxFile.
    std::fill(std::begin(m_abDataModified), std::end(m_abDataModified), FALSE);
    std::fill(std::begin(m_abOptionModified), std::end(m_abOptionModified), FALSE);
    return TRUE;
}

BOOL CTavrinProjectDoc::SaveStoredTaxRates()
{
    // The table is a file of its own, often shared: the user names where it goes.
    return !AnySet(m_abTaxModified) || SaveTaxTable();
}

BOOL CTavrinProjectDoc::OnFileSave()
{
    // The forms store their screens first, so the file holds the values typed into open windows. A
    // refusal stops the save.
    return SaveOpenForms() && SaveCurrent();
}

BOOL CTavrinProjectDoc::SaveCurrent()
{
    // A new project, or one with no path, goes to Save As.
    if (m_nOpenMode == 1 || m_strPathName.IsEmpty()) return OnFileSaveAs();
    // The order matters: the overwrite question first, then the tax rates so the project names
    // their file, then the project itself.
    if (!ConfirmOverwrite() || !SaveStoredTaxRates() || !OnSaveDocument(m_strPathName)) return FALSE;
    // Refreshed after the project's own write, so the next save does not take that write for a
    // change made elsewhere.
    m_fileStamp = FileStamp(m_strPathName);
    return TRUE;
}

BOOL CTavrinProjectDoc::ConfirmOverwrite() const
{
    CFileStamp now;
    // A file removed meanwhile is written anew.
    if (!m_fileStamp || !CFile::GetStamp(m_strPathName, now) || now == *m_fileStamp) return TRUE;
    return AfxMessageBox(m_strPathName + "\n" + kChangedOnDisk, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

BOOL CTavrinProjectDoc::OnFileSaveAs()
{
    // Stored rates go first, so that the project is written naming their file.
    if (!SaveOpenForms() || !SaveStoredTaxRates()) return FALSE;
    CString strPath;
    // Folder 1 is the last project's folder, and the current title is suggested.
    if (!ChooseFile(1, SaveProjectRequest(GetTitle()), strPath)) return FALSE;
    CTavrinApp* pApp = GetTavrinApp();
    const QFileInfo info(ToQString(strPath));
    // OnSaveDocument reads this extension to choose template or project.
    m_strFileExt = FromQString(info.suffix());
    if (pApp) pApp->m_strDataFileName = strPath;
    if (!OnSaveDocument(strPath)) return FALSE;
    // Only a new project takes the file name as its title.
    if (m_nOpenMode == 1) SetTitle(FromQString(info.fileName()));
    m_nOpenMode = 2;
    m_strPathName = strPath;
    m_fileStamp = FileStamp(strPath);
    if (pApp) pApp->AddToRecentFileList(strPath);
    return TRUE;
}

BOOL CTavrinProjectDoc::ChooseFile(int nFolder, const CFileDialogRequest& request, CString& strPath)
{
    CTavrinApp* pApp = GetTavrinApp();
    // The folder is changed around the dialog and restored whatever the user chose.
    if (pApp) pApp->ChangeToDataFolder(nFolder);
    const BOOL bChosen = RunFileDialog(request, strPath);
    if (pApp) pApp->RestoreFolder();
    return bChosen;
}

void CTavrinProjectDoc::OnTaxFileLoad()
{
    // Adapts LoadTaxFile to the transfer signature. The table is left as it was if the load fails.
    const auto load = [this](const CString& strPath, CFileFailure& failure) { return LoadTaxFile(strPath, &failure); };
    if (TransferTaxFile(LoadTaxRequest(), load, kFileReadFailed)) {
        // Tax windows are closed rather than left showing the old table, and the data sheet
        // showing the table's file reloads.
        CloseTaxFrames();
        ReloadDataWindow(kTaxesSheet);
    }
}

void CTavrinProjectDoc::OnTaxFileSave()
{
    // The result is not needed: any failure has already been shown.
    SaveTaxTable();
}

BOOL CTavrinProjectDoc::SaveTaxTable()
{
    const auto save = [this](const CString& strPath, CFileFailure& failure) { return WriteTaxFile(strPath, &failure); };
    if (!TransferTaxFile(SaveTaxRequest(), save, kFileWriteFailed))
        return FALSE;
    if (CTavrinFormParentView* view = DataWindowView(kTaxesSheet)) view->ReloadTaxFileName();
    return TRUE;
}

BOOL CTavrinProjectDoc::TransferTaxFile(const CFileDialogRequest& request,
                                        const std::function<BOOL(const CString&, CFileFailure& failure)>& transfer,
                                        const char* pszFailed)
{
    CString strPath;
    // Folder 0 is the tax-rate file's folder.
    if (!ChooseFile(0, request, strPath)) return FALSE;
    CFileFailure failure;
    if (!transfer(strPath, failure)) {
        if (!failure.bReported) AfxMessageBox(failure.Message(pszFailed, strPath), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // On success the file becomes both the application's default and the project's table.
    UseTaxFile(strPath);
    return TRUE;
}

void CTavrinProjectDoc::UseTaxFile(const CString& strPath)
{
    // Later empty paths in ReadTaxFile and WriteTaxFile resolve to this file.
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->m_strTaxFileName = strPath;
    std::fill(std::begin(m_abTaxModified), std::end(m_abTaxModified), FALSE);
    CDataBasicClass* basic = GetDataBasic();
    // Only a different path marks the basic sheet edited.
    if (basic && basic->astrFileName[0] != strPath) {
        // The project now names another table: closing it asks to save that.
        basic->astrFileName[0] = strPath;
        m_abDataModified[kBasicSheet] = TRUE;
    }
}

CTavrinFormParentView* CTavrinProjectDoc::DataWindowView(int nSheet) const
{
    // The data-family row whose edited slot is nSheet.
    const CWindowCommand* row = FindEditedSlotWindow(WindowFamily::Data, nSheet);
    // FindChildFrame returns the newest window of the command. A window that is not a form gives
    // null.
    auto* form = row ? dynamic_cast<CTavrinFormParentFrame*>(FindChildFrame(row->nID)) : nullptr;
    return form ? form->GetActiveView() : nullptr;
}

void CTavrinProjectDoc::ReloadDataWindow(int nSheet)
{
    if (CTavrinFormParentView* view = DataWindowView(nSheet)) view->ReloadData();
}

void CTavrinProjectDoc::CloseTaxFrames()
{
    // The loop runs over a copy, so windows leaving m_frames while they are destroyed do not
    // disturb it.
    const QList<QPointer<QWidget>> frames = m_frames;
    for (const QPointer<QWidget>& frame : frames) {
        const CWindowCommand* row = FindWindowCommand(FrameCommandID(frame.data()));
        if (row && row->family == WindowFamily::Tax) static_cast<CTavrinFormParentFrame*>(frame.data())->DestroyWindow();
    }
}

BOOL CTavrinProjectDoc::AskToStoreOpenForms()
{
    QList<CTavrinFormParentFrame*> forms = OpenForms([](const CWindowCommand*) { return true; });
    // OpenForms returns back to front, so reversing lets the front window ask first.
    std::reverse(forms.begin(), forms.end());
    // all_of stops at the first refusal; the windows behind it are not asked.
    return std::all_of(forms.begin(), forms.end(), [](CTavrinFormParentFrame* form) { return form->AskToStoreInput(); });
}

BOOL CTavrinProjectDoc::SaveModified()
{
    // The settings are written whenever a project closes, not only at the program's exit.
    if (CTavrinApp* pApp = GetTavrinApp()) pApp->SaveProfile();
    // The forms store first, so what they store counts in IsModified.
    if (!AskToStoreOpenForms()) return FALSE;
    // Mode 0 has nothing loaded, so there is nothing to save.
    if (!IsModified() || m_nOpenMode == 0) return TRUE;
    // A new project and an opened one get different question texts.
    const UINT nQuestion = m_nOpenMode == 1 ? kIdsNewProjectEdited : kIdsProjectEdited;
    switch (AfxMessageBox(GetTitle() + "\n" + LoadText(nQuestion), MB_YESNOCANCEL)) {
    case IDNO: return TRUE;
    // SaveCurrent may turn to Save As, and cancelling there keeps the project open.
    case IDYES: return SaveCurrent();
    default: return FALSE;
    }
}

void CTavrinProjectDoc::OnCloseDocument()
{
    // Closing is ignored while a calculation runs.
    if (IsCalculating()) return;
    const CTavrinApp* pApp = GetTavrinApp();
    const BOOL bClosingAll = pApp && pApp->m_pMainWnd && pApp->m_pMainWnd->m_bClosing;
    if (!bClosingAll && !SaveModified()) return;
    CloseFrames();
    // Deleting is the last step, and no member is touched after it.
    if (m_bAutoDelete) delete this;
}

BOOL CTavrinProjectDoc::OnCmdMsg(UINT nID, CCmdUI* pCmdUI)
{
    // Print commands are tried first.
    if (OnPrintCmdMsg(nID, pCmdUI)) return TRUE;
    switch (nID) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
    case ID_FILE_CLOSE:
    case ID_TAX_FILE_LOAD:
    case ID_TAX_FILE_SAVE:
    case ID_DATA_CALCULATE:
    case ID_REVERSE_CALC:
    case ID_YEAR_SETTING:
    case ID_BUSINESS_SETTING: break;
    default: return OnWindowCommand(nID, pCmdUI);
    }
    // A non-null pCmdUI is an update query: only the enabled state is set, and nothing runs.
    if (pCmdUI) {
        pCmdUI->Enable(!IsCalculating());
        return TRUE;
    }
    // A command that arrives during a run does nothing but still counts as handled.
    if (IsCalculating()) return TRUE;
    switch (nID) {
    case ID_FILE_SAVE: OnFileSave(); break;
    case ID_FILE_SAVE_AS: OnFileSaveAs(); break;
    case ID_FILE_CLOSE: OnCloseDocument(); break;
    case ID_TAX_FILE_LOAD: OnTaxFileLoad(); break;
    case ID_TAX_FILE_SAVE: OnTaxFileSave(); break;
    case ID_REVERSE_CALC: OnReverseCalc(); break;
    case ID_YEAR_SETTING: OnYearSetting(); break;
    case ID_BUSINESS_SETTING: OnBusinessSetting(); break;
    // Of the listed ids, only ID_DATA_CALCULATE reaches this branch.
    default: OnCalcStart(); break;
    }
    return TRUE;
}

BOOL CTavrinProjectDoc::CheckContractPeriods()
{
    const CDataRentalTypeClass* type = GetDataRentalType();
    if (!type) return TRUE;
    for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i) {
        const CDataRentalTermClass* term = type->GetTerm(i);
        // A category outside 0-7 (a damaged file) counts as none.
        const CDataRentalBasicClass* basic = term ? GetDataRentalBasic(term->m_nCategory) : nullptr;
        if (!basic) continue;
        const double adAmount[] = {term->m_dRent,    term->m_dCommonFee, term->m_dKeyMoney,
                                   term->m_dDeposit, term->m_dSecurity,  term->m_dRenewalFee};
        // A term is in use when any one of its six amounts is nonzero.
        const BOOL bInUse = std::any_of(std::begin(adAmount), std::end(adAmount), [](double d) { return d != 0.0; });
        if (bInUse && basic->nContractYears < 1) {
            AfxMessageBox(basic->m_strName + LoadText(kIdsNoContractYears), MB_OK);
            // The rental-basics window opens at the category at fault. Only the first such term is
            // reported.
            if (CTavrinFormParentView* view = OpenFormView(ID_DATA_RENTAL_BASIC))
                view->PostViewMessage(WM_SELECT_RENTAL_CATEGORY, WPARAM(term->m_nCategory));
            return FALSE;
        }
    }
    return TRUE;
}

void CTavrinProjectDoc::LinkEngine()
{
    // The engine gets pointers into this document's records, while the decimals and the
    // calculation year are copied.
    m_objCalc.m_pDataClass = &m_objDataClass;
    m_objCalc.m_pOptionClass = &m_objOptionClass;
    m_objCalc.m_pTaxClass = &m_objTaxClass;
    m_objCalc.m_pResultClass = m_pResultClass;
    m_objCalc.m_objDecimal = m_objDecimal;
    m_objCalc.m_objCalcYear.nCalcYear = m_nCalcYear;
}

BOOL CTavrinProjectDoc::RunCalcStep(int nStep)
{
    // Nonzero means the step succeeded.
    return m_objCalc.Calc(nStep);
}

int CTavrinProjectDoc::RunCalculation(BOOL& bCancelled)
{
    bCancelled = FALSE;
    // No table was read or entered: every tax file failed.
    if (!IsUsableTaxTable(m_objTaxClass)) {
        // OnCalcStart shows this id; the progress dialog never appears.
        m_objCalc.m_nMessageID = int(kIdsTaxFileFailed);
        return 0;
    }
    const CTavrinApp* pApp = GetTavrinApp();
    CCalcProgressDlg dlg(pApp ? pApp->m_pMainWnd : nullptr);
    // A non-null pointer makes IsCalculating TRUE, which blocks commands and closing during the
    // run.
    m_pProgressDlg = &dlg;
    // The run fills reports of its own, which replace the shown ones only when
    // it ends well: a cancelled or failed run leaves the last reports whole.
    std::unique_ptr<CTavResultClass> pResult(m_pResultClass ? new (std::nothrow) CTavResultClass(*m_pResultClass)
                                                            : nullptr);
    // Runs on every return. Declared after dlg, it ends before the dialog does, and it points the
    // engine back at the shown result so the engine never keeps the copy.
    struct Finish {
        CTavrinProjectDoc& doc;
        ~Finish()
        {
            doc.m_pProgressDlg = nullptr;
            doc.m_objCalc.m_pResultClass = doc.m_pResultClass;
        }
    } finish{*this};
    dlg.show();
    LinkEngine();
    // This has to follow LinkEngine, which sets the shown result, so the run writes into the copy.
    m_objCalc.m_pResultClass = pResult.get();
    m_objCalc.SetComs();
    WaitCursor wait;
    int nResult = 0;
    // Example: step 3 shows text kIdsFirstProgress + 3 with progress 9.
    for (int nStep = 0; nStep <= CTavCalcClass::kLastStep; ++nStep) {
        // A cancel clicked while the step before ran arrives here: this step does not start.
        dlg.SetProgress(kIdsFirstProgress + nStep, 3 * nStep);
        // A zero result from a step stops the loop, and nResult keeps that zero.
        if (dlg.m_bCancel || !(nResult = RunCalcStep(nStep))) break;
    }
    bCancelled = dlg.m_bCancel;
    // After a cancel or failure, unique_ptr frees the copy and the shown reports stay whole.
    if (bCancelled || !nResult) return 0;
    // On success the old result is freed and the copy becomes the shown one.
    delete m_pResultClass;
    m_pResultClass = pResult.release();
    return nResult;
}

void CTavrinProjectDoc::OnCalcStart()
{
    // A window that refuses its values stops the calculation in front, with its message.
    if (IsCalculating() || !SaveOpenForms() || !CheckContractPeriods() || !CheckTaxRates()) return;
    BOOL bCancelled = FALSE;
    m_nCalcResult = RunCalculation(bCancelled);
    // A cancelled run shows no message.
    if (bCancelled) return;
    if (m_nCalcResult)
        ShowResults();
    else
        AfxMessageBox(UINT(m_objCalc.m_nMessageID), MB_OK);
}

void CTavrinProjectDoc::ShowResults()
{
    // RefreshResultFrames returns FALSE when no result window is open.
    if (!RefreshResultFrames()) PostItemBoxSelect(ITEMBOX_REPORT, 0);
}

void CTavrinProjectDoc::CloseFrames()
{
    // The loop runs over a copy, and destroyed windows read null and are skipped.
    const QList<QPointer<QWidget>> frames = m_frames;
    for (const QPointer<QWidget>& frame : frames) {
        if (!frame) continue;
        // Form frames close through their own DestroyWindow; other windows go through
        // DestroyChildWindow.
        if (auto* form = dynamic_cast<CTavrinFormParentFrame*>(frame.data()))
            form->DestroyWindow();
        else
            DestroyChildWindow(frame);
    }
    // Cleared, so the destructor's later CloseFrames finds nothing to close.
    m_frames.clear();
}
