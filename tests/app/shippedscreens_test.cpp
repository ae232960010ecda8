// Each project of the Data folder opened in the program: every entry window
// stored as it opened leaves the records and every figure of the
// calculation as they were.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/shell/filedialogs.h"
#include "app/shell/windowcommands.h"
#include "file/filedata.h"
#include "projectdoctest.h"
#include "screentest.h"
#include "tools/makedata/shippeddata.h"

namespace {

// The entry windows: data, tax rates, options.
std::vector<UINT> EntryWindows()
{
    std::vector<UINT> ids;
    for (UINT n = 0; n < CTavrinProjectDoc::kDataWindows; ++n) ids.push_back(20000 + n);
    for (UINT n = 0; n < CTavrinProjectDoc::kTaxWindows; ++n) ids.push_back(20200 + n);
    for (UINT n = 0; n < CTavrinProjectDoc::kOptionWindows; ++n) ids.push_back(20300 + n);
    return ids;
}

// A line of the export (code page 932) with a cell holding only a
// full-width space, as a text box left empty keeps it, read as the empty
// cell it shows.
std::string BlanksCleared(std::string line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string out;
    for (size_t nStart = 0;;) {
        const size_t nEnd = line.find('\t', nStart);
        const std::string cell = line.substr(nStart, nEnd - nStart);
        out += cell == "　" ? std::string() : cell;
        if (nEnd == std::string::npos) return out;
        out += '\t';
        nStart = nEnd + 1;
    }
}

// Success when both exports show the same; else the first line where they part.
::testing::AssertionResult SameLines(const QByteArray& before, const QByteArray& after)
{
    std::istringstream a(before.toStdString()), b(after.toStdString());
    std::string lineA, lineB;
    for (int n = 1;; ++n) {
        const bool bA = bool(std::getline(a, lineA)), bB = bool(std::getline(b, lineB));
        if (!bA && !bB) return ::testing::AssertionSuccess();
        if (!bA || !bB || BlanksCleared(lineA) != BlanksCleared(lineB))
            return ::testing::AssertionFailure() << "line " << n << ": \"" << CP932ToUtf8(lineA.c_str()) << "\" became \""
                                                 << CP932ToUtf8(lineB.c_str()) << "\"";
    }
}

// Success when both files hold the same bytes; else the first offset where they part.
::testing::AssertionResult SameBytes(const QByteArray& before, const QByteArray& after)
{
    if (before == after) return ::testing::AssertionSuccess();
    const auto parted = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    return ::testing::AssertionFailure() << before.size() << " bytes became " << after.size()
                                         << ", first differing at offset " << (parted.first - before.begin());
}

// A text as another tool writes it: its UTF-8 bytes, which are no code page 932.
void WriteInUtf8(CString& str)
{
    str = CString(CP932ToUtf8(str).c_str());
}
template <size_t N>
void WriteInUtf8(CString (&astr)[N])
{
    for (CString& str : astr) WriteInUtf8(str);
}

// Every name and comment of the project's records as UTF-8 bytes (the file
// names stay: they name files); the project's name is a Japanese one.
void WriteTextsInUtf8(CDataClassObject& data, COptionClassObject& options)
{
    data.m_pDataBasic->strProjectName = "賃貸計画（他社）";
    WriteInUtf8(data.m_pDataBasic->strProjectName);
    WriteInUtf8(data.m_pDataBasic->astrSubTitle);
    for (CDataCostItemClass& item : data.m_pDataCost->m_aCostItem) WriteInUtf8(item.m_strOtherName);
    for (CDataDepreciationClass& item : data.m_pDataExpense->m_aDepreciation) WriteInUtf8(item.m_strName);
    for (CDataExpenseMoneyClass& line : data.m_pDataExpenseOther->m_aExpenseMoney) {
        WriteInUtf8(line.m_strName);
        WriteInUtf8(line.m_strComment);
    }
    for (CDataLoanClass& loan : data.m_pDataSupply->m_aLoan) WriteInUtf8(loan.m_strBankName);
    WriteInUtf8(data.m_pDataRentalType->m_astrName);
    for (int i = 0; i < CDataRentalTypeClass::kTermCount; ++i)
        if (CDataRentalTermClass* term = data.m_pDataRentalType->GetTerm(i)) WriteInUtf8(term->m_strName);
    for (CDataRentalBasicClass* basic : data.m_apDataRentalBasic) WriteInUtf8(basic->m_strName);
    for (CDataOtherIncomeClass& income : data.m_pDataProRestOther->m_aOtherIncome) WriteInUtf8(income.m_strName);
    for (CDataRestOtherMoneyClass& money : data.m_pDataRestOther->m_aRestOtherMoney) WriteInUtf8(money.m_strName);
    WriteInUtf8(data.m_pDataRestOther->m_astrComment);
    WriteInUtf8(options.m_pOptionBusinessRate->m_astrExpenseName);
    WriteInUtf8(options.m_pOptionBusinessRate->m_astrAmortizeName);
    WriteInUtf8(options.m_pOptionAdvance->m_astrTypeName);
    WriteInUtf8(options.m_pOptionConsumptionCost->m_astrItemName);
    WriteInUtf8(options.m_pOptionConsumptionExpense->m_astrCostName);
    for (COptionConsumptionRentalClass& rental : options.m_pOptionConsumptionIncome->m_aRental)
        WriteInUtf8(rental.m_strTypeName);
    WriteInUtf8(options.m_pOptionConsumptionIncome->m_astrIncomeName);
    WriteInUtf8(options.m_pOptionConsumptionIncome->m_astrTypeName);
    WriteInUtf8(options.m_pOptionOtherManage->m_astrAmortizeName);
}

class ShippedScreens : public ScreenTest {
protected:
    // The shipped file in a document of its own, the basic-conditions window open.
    void OpenShipped(const ShippedProject& shipped)
    {
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
        Pump();
        m_app.m_nCalcYear = shipped.nYears;
        m_pDoc = new CTavrinProjectDoc;
        m_boxes.m_answers.push_back(IDNO);
        ASSERT_TRUE(m_pDoc->OnOpenDocument(ShippedFile(shipped.pszFileName)));
        m_frame.OpenBasicConditions(m_pDoc);
        Pump();
        m_boxes.m_texts.clear();
    }
    // The sample with its texts in UTF-8, saved and opened again as a file
    // another tool wrote.
    void OpenSampleInUtf8()
    {
        OpenShipped(ShippedProjects().front());
        if (HasFatalFailure()) return;
        WriteTextsInUtf8(m_pDoc->m_objDataClass, m_pDoc->m_objOptionClass);
        const CString strPath = FromQString(m_dir.filePath(QStringLiteral("utf8.prj")));
        CFileDataClass file;
        ASSERT_TRUE(file.WriteProject(CFileDataClass::kKindProject, strPath, &m_pDoc->m_objDataClass,
                                      &m_pDoc->m_objOptionClass));
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
        Pump();
        ASSERT_NO_FATAL_FAILURE(OpenProject(strPath));
        m_boxes.m_texts.clear();
        const CString strName = m_pDoc->m_objDataClass.m_pDataBasic->strProjectName;
        ASSERT_NE(strName, Utf8ToCP932(CP932ToUtf8(strName))) << "the name converts without loss";
    }
    // The project's records as the file writer sees them.
    QByteArray Records(const char* pszName)
    {
        const CString strPath = FromQString(m_dir.filePath(QString::fromLatin1(pszName)));
        CFileDataClass file;
        EXPECT_TRUE(file.WriteProject(CFileDataClass::kKindProject, strPath, &m_pDoc->m_objDataClass,
                                      &m_pDoc->m_objOptionClass));
        return FileBytes(ToQString(strPath));
    }
    // Calculates the project and exports every table.
    QByteArray Figures(const char* pszName)
    {
        Calculate();
        const CString strPath = FromQString(m_dir.filePath(QString::fromLatin1(pszName)));
        EXPECT_TRUE(m_pDoc->m_objCalc.SaveTextFile(strPath, "事務所", "令和7年3月1日", 0));
        return FileBytes(ToQString(strPath));
    }
    // Opens window nID and stores it untouched.
    void StoreUnchanged(UINT nID)
    {
        CTavrinFormParentFrame* frame = Open(nID);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->m_nCommandID, int(nID));
        Toolbar(ID_DATA_SAVE);
    }

    // Walks a family's windows from its first with 次画面 alone.
    void WalkWithNext(WindowFamily family)
    {
        const CWindowCommand* row = &WindowCommands(family).front();
        Open(row->nID);
        for (; row; row = NextInFamily(*row)) {
            ASSERT_NE(Active(), nullptr);
            ASSERT_EQ(Active()->m_nCommandID, int(row->nID));
            Toolbar(ID_DATA_NEXT);
            EXPECT_FALSE(TakeEdited()) << "next page on " << row->nID;
        }
    }
    // Whether a window marked the project edited; the marks are cleared, so
    // that each window is judged on its own.
    bool TakeEdited()
    {
        const bool bEdited = m_pDoc->IsModified();
        for (int n = 0; n < CTavrinProjectDoc::kDataWindows; ++n) m_pDoc->SetDataEdited(n, FALSE);
        for (int n = 0; n < CTavrinProjectDoc::kTaxWindows; ++n) m_pDoc->SetTaxEdited(n, FALSE);
        for (int n = 0; n < CTavrinProjectDoc::kOptionWindows; ++n) m_pDoc->SetOptionEdited(n, FALSE);
        return bEdited;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ShippedScreens, EveryWindowStoredUnchangedKeepsEveryFigure)
{
    for (const ShippedProject& shipped : ShippedProjects()) {
        SCOPED_TRACE(CP932ToUtf8(shipped.pszFileName));
        OpenShipped(shipped);
        if (HasFatalFailure()) return;
        // A calculation stores the open basic-conditions window and writes
        // the automatic loan back: the records are taken after it.
        const QByteArray figures = Figures("before.txt");
        const QByteArray records = Records("before.prj");
        ASSERT_FALSE(figures.isEmpty());
        for (UINT nID : EntryWindows()) {
            SCOPED_TRACE(nID);
            StoreUnchanged(nID);
            EXPECT_TRUE(m_boxes.m_texts.empty());
            EXPECT_TRUE(SameBytes(records, Records("after.prj")));
        }
        EXPECT_TRUE(SameLines(figures, Figures("after.txt")));
    }
}

// The user looks at every window and changes nothing, once with OK and once
// with 次画面 alone: the project is left unchanged, so closing it asks nothing
// and offers no file dialog.
TEST_F(ShippedScreens, WindowsStoredUnchangedLeaveNothingToSave)
{
    const FileDialogHandler previous = SetFileDialogHandler([](const CFileDialogRequest& request, CString&) {
        ADD_FAILURE() << "file dialog: " << CP932ToUtf8(request.strFilter);
        return FALSE;
    });
    for (const ShippedProject& shipped : ShippedProjects()) {
        for (const bool bNext : {false, true}) {
            SCOPED_TRACE(CP932ToUtf8(shipped.pszFileName) + (bNext ? " next page" : " OK"));
            OpenShipped(shipped);
            if (HasFatalFailure()) break;
            if (bNext) {
                for (const WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option})
                    WalkWithNext(family);
            } else {
                for (UINT nID : EntryWindows()) {
                    StoreUnchanged(nID);
                    EXPECT_FALSE(TakeEdited()) << "OK on " << nID;
                }
            }
            m_boxes.m_texts.clear();
            Command(ID_FILE_CLOSE);
            EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty()) << "the project stayed open";
            for (const CString& asked : m_boxes.m_texts) ADD_FAILURE() << "asked: " << CP932ToUtf8(asked);
        }
    }
    SetFileDialogHandler(previous);
}

// A project whose names another tool wrote in UTF-8 (bytes that are no code
// page 932): every window looked at and left with OK, once with 次画面 alone,
// and once clicked into and left open, leaves the records' bytes as they
// were read, so the project is not edited and closing it asks nothing.
TEST_F(ShippedScreens, WindowsLeftUnchangedKeepTextsOfOtherCodes)
{
    const FileDialogHandler previous = SetFileDialogHandler([](const CFileDialogRequest& request, CString&) {
        ADD_FAILURE() << "file dialog: " << CP932ToUtf8(request.strFilter);
        return FALSE;
    });
    enum class Leave { OK, Next, Open };
    for (const Leave leave : {Leave::OK, Leave::Next, Leave::Open}) {
        SCOPED_TRACE(leave == Leave::OK ? "OK" : leave == Leave::Next ? "next page" : "left open");
        ASSERT_NO_FATAL_FAILURE(OpenSampleInUtf8());
        const QByteArray records = Records("before.prj");
        for (const WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option}) {
            for (const CWindowCommand* row = &WindowCommands(family).front(); row; row = NextInFamily(*row)) {
                if (leave != Leave::Next || row == &WindowCommands(family).front()) Open(row->nID);
                ASSERT_NE(Active(), nullptr);
                ASSERT_EQ(Active()->m_nCommandID, int(row->nID));
                if (leave == Leave::Open) {
                    // The first edit clicked, as the user looks at it; a
                    // window of check boxes only is left unclicked.
                    for (QLineEdit* edit : Active()->GetActiveView()->findChildren<QLineEdit*>()) {
                        if (!edit->isVisible() || edit->isReadOnly()) continue;
                        QTest::mouseClick(edit, Qt::LeftButton);
                        break;
                    }
                    continue;
                }
                const QByteArray before = Records("window.prj");
                Toolbar(leave == Leave::Next ? ID_DATA_NEXT : ID_DATA_SAVE);
                EXPECT_TRUE(SameBytes(before, Records("after.prj"))) << row->nID;
            }
        }
        EXPECT_TRUE(SameBytes(records, Records("after.prj")));
        EXPECT_FALSE(m_pDoc->IsModified());
        m_boxes.m_texts.clear();
        Command(ID_FILE_CLOSE);
        EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty()) << "the project stayed open";
        for (const CString& asked : m_boxes.m_texts) ADD_FAILURE() << "asked: " << CP932ToUtf8(asked);
    }
    SetFileDialogHandler(previous);
}
