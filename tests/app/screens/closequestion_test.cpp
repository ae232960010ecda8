// Closing the project or the program while form windows hold typed values
// they have not stored: each such window asks whether to store them, then the
// project asks whether to save itself.
#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <deque>
#include <optional>

#include "app/shell/filedialogs.h"
#include "app/shell/japaneseui.h"
#include "app/shell/windowcommands.h"
#include "data/dataconstruction.h"
#include "data/datacost.h"
#include "data/dataotherincome.h"
#include "data/dataoutline.h"
#include "data/datarentalbasic.h"
#include "data/datatax.h"
#include "fieldtable.h"
#include "file/filetax.h"
#include "option/optionbusiness.h"
#include "option/optionmanage.h"
#include "tax/taxcorporation.h"
#include "tax/taxmunicipal.h"
#include "tax/taxpersonal.h"

namespace {

using D = CTavrinProjectDoc;

constexpr const char* kStoreQuestion =
    "入力した内容が確定されていません。確定しますか？\n[はい] 確定してから閉じます。\n[いいえ] 確定せずに閉じます。\n"
    "[キャンセル] 何もせず元の画面に戻ります。";
constexpr const char* kSaveQuestion =
    "データが変更されています。保存しますか？\n[はい] 保存してから閉じます。\n[いいえ] 保存せずに閉じます。\n"
    "[キャンセル] 何もせず元の画面に戻ります。";
constexpr const char* kRatioRange = "0 から 100 までの数値を入力してください。";

// A value typed into window nWindow, left in its field with the focus.
struct TypedValue {
    UINT nWindow;
    FieldRow row;
};

const FieldRow kBusinessRatio = {.nID = 10002, .member = DocMember<&D::GetDataBasic, &tagDATABASIC::dBusinessRatio>,
                                 .pszMember = "dBusinessRatio", .pszValue = "80", .dStored = 80};
const FieldRow kLandRate = {.nID = 10000, .member = DocMember<&D::GetTaxMunicipal, &CTaxMunicipalClass::m_dLandRate>,
                            .pszMember = "m_dLandRate", .pszValue = "1.65", .dStored = 1.65};

// One window of each kind: the basic window, a page of a record-form window,
// the windows that keep their own copies, a tax-rate and an option window;
// then a check box, a radio and a list entry changed by mouse alone.
const TypedValue kTyped[] = {
    {20000, kBusinessRatio},
    {20001, {.nID = 1019, .member = DocMember<&D::GetDataOutline, &tagDATAOUTLINE::nConstructMonths>,
             .pszMember = "nConstructMonths", .pszValue = "15", .dStored = 15}},
    {20002, {.nID = 1019, .nTab = 0,
             .member = DocMember<&D::GetDataExpense, &CDataExpenseClass::m_aDepreciation, 0,
                                 &CDataDepreciationClass::m_strName>,
             .pszMember = "m_aDepreciation[0].m_strName", .pszValue = "本体工事"}},
    {20006, {.nID = 10037, .nTab = 4,
             .member = DocMember<&D::GetDataCost, &CDataCostClass::m_aCostItem, 4, &CDataCostItemClass::m_strOtherName>,
             .pszMember = "m_aCostItem[4].m_strOtherName", .pszValue = "植栽管理費"}},
    {20007, {.nID = 10031,
             .member = [](D& doc) -> CFieldRef { return &doc.GetDataRentalBasic(0)->nContractYears; },
             .pszMember = "nContractYears", .pszValue = "7", .dStored = 7}},
    {20008, {.nID = 10003,
             .member = [](D& doc) -> CFieldRef { return &doc.GetDataRentalType()->GetTerm(0)->m_strName; },
             .pszMember = "GetTerm(0)->m_strName", .pszValue = "角部屋タイプ"}},
    {20009, {.nID = 10031, .member = DocMember<&D::GetDataProRestOther, &tagDATAPRORESTOTHER::dMinimumCash>,
             .pszMember = "dMinimumCash", .pszValue = "1,500", .dStored = 1500}},
    {20200, kLandRate},
    {20211, {.nID = 10000, .nTab = 2,
             .member = DocMember<&D::GetTaxResidentCorporation, &CTaxResidentCorporationClass::m_dPrefecturalRate>,
             .pszMember = "m_dPrefecturalRate", .pszValue = "5.5", .dStored = 5.5}},
    {20212, {.nID = 10015,
             .member = DocMember<&D::GetTaxIncome, &CTaxIncomeClass::m_aStep, 0, &CTaxPersonalClass::m_dRate>,
             .pszMember = "m_aStep[0].m_dRate", .pszValue = "7.5", .dStored = 7.5}},
    {20303, {.nID = 10009,
             .member = DocMember<&D::GetOptionAdvance, &COptionAdvanceClass::m_aRate, 0, &tagADVANCERATE::dDepositRate>,
             .pszMember = "m_aRate[0].dDepositRate", .pszValue = "5.5", .dStored = 5.5}},
    {20004, {.nID = 1430, .nTab = 5, .input = Input::Check,
             .member = DocMember<&D::GetDataTax, &CDataTaxClass::m_objTaxBusiness, &tagDATATAXBUSINESS::nOutsideIncome>,
             .pszMember = "m_objTaxBusiness.nOutsideIncome", .pszValue = "0", .dStored = 1}},
    {20001, {.nID = 10015, .input = Input::Radio,
             .member = DocMember<&D::GetDataOutline, &tagDATAOUTLINE::nLeasedLandInput>,
             .pszMember = "nLeasedLandInput", .pszValue = "1", .dStored = 1}},
    {20306, {.nID = 10006, .input = Input::Combo,
             .member = DocMember<&D::GetOptionOtherManage, &COptionOtherManageClass::m_nYieldFormula>,
             .pszMember = "m_nYieldFormula", .pszValue = "2", .dStored = 2}},
};

enum class Closing { Project, Program, BasicCloseBox };

class CloseQuestionTest : public FieldTableTest {
protected:
    // A save goes to the scratch folder, never to the shipped sample; a file
    // choice is refused unless a test answers it.
    void SetUp() override
    {
        FieldTableTest::SetUp();
        ScratchFiles();
        m_previousDialog = SetFileDialogHandler([](const CFileDialogRequest&, CString&) { return FALSE; });
    }
    void TearDown() override
    {
        SetFileDialogHandler(m_previousDialog);
        FieldTableTest::TearDown();
    }
    void ScratchFiles()
    {
        m_pDoc->SetPathName(FromQString(m_dir.filePath(QStringLiteral("saved.prj"))));
        m_pDoc->GetDataBasic()->astrFileName[0] = FromQString(m_dir.filePath(QStringLiteral("saved.tax")));
    }
    // Keys typed into the focused edit; Japanese through the input method.
    static void Key(QLineEdit* pEdit, const QString& str)
    {
        for (const QChar c : str) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(pEdit, char(c.unicode()));
                continue;
            }
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(pEdit, &commit);
        }
    }
    // The row's control takes text by mouse clicks alone: a check box is
    // clicked, and again when it does not show text then; a radio is clicked
    // (or, to leave it unchecked, the checked one of its group); a list is
    // opened and its entry clicked.
    static void ClickInto(CFormWidget* pForm, const FieldRow& row, const CString& text)
    {
        QWidget* control = Must(pForm->GetDlgItem(row.nID), row.pszMember);
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QTest::mouseClick(combo, Qt::LeftButton);
            QAbstractItemView* list = combo->view();
            const QPoint entry = list->visualRect(combo->model()->index(std::atoi(text), 0)).center();
            // The opened list ignores a release until it has settled.
            EXPECT_TRUE(WaitFor([&] {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
                return !list->isVisible();
            })) << row.pszMember;
            return;
        }
        auto* button = Must(qobject_cast<QAbstractButton*>(control), row.pszMember);
        if (row.input == Input::Check) {
            QTest::mouseClick(button, Qt::LeftButton);
            if (button->isChecked() != (text == "1")) QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        if (text != row.pszValue) {
            for (QAbstractButton* other : button->parentWidget()->findChildren<QAbstractButton*>())
                if (other->autoExclusive() && other->isChecked()) button = other;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Opens window nWindow, shows the row's tab and types the row's value
    // (or clicks it in), the focus kept in its field; the window's caption.
    CString TypeInto(UINT nWindow, const FieldRow& row, const char* pszText = nullptr)
    {
        const CString text = pszText ? pszText : row.pszValue;
        Open(nWindow);
        ShowTab(row.nTab);
        CFormWidget* form = Must(FormOf(View(), row.nID, row.nTab >= 0), row.pszMember);
        if (row.input == Input::Edit) {
            auto* edit = Must(qobject_cast<QLineEdit*>(form->GetDlgItem(row.nID)), row.pszMember);
            edit->setFocus(Qt::TabFocusReason);
            Pump();
            EXPECT_EQ(QApplication::focusWidget(), edit) << row.pszMember;
            edit->selectAll();
            Key(edit, ToQString(text));
        } else {
            ClickInto(form, row, text);
        }
        Pump();
        EXPECT_EQ(Showing(form, row), text) << row.pszMember;
        return Caption();
    }
    // Closes the project or the program as the menu does, or the project by
    // the basic window's close box, the questions answered in turn; TRUE
    // when it closed. Each window is in front when it is asked about.
    bool Close(Closing how, std::deque<int> answers)
    {
        m_boxes.m_texts.clear();
        m_boxes.m_answers = std::move(answers);
        std::vector<CString> inFront;
        const MessageBoxHandler answer = SetMessageBoxHandler(nullptr);
        SetMessageBoxHandler([&](const CString& strText, const CString& strCaption, UINT nType) {
            const QWidget* active = m_frame.MDIGetActive();
            inFront.push_back(active ? FromQString(active->windowTitle()) : CString());
            return answer(strText, strCaption, nType);
        });
        bool bClosed = false;
        switch (how) {
        case Closing::Program: bClosed = m_frame.close(); break;
        case Closing::Project: Command(ID_FILE_CLOSE); break;
        case Closing::BasicCloseBox: m_pDoc->FindChildFrame(ID_DATA_BASIC)->parentWidget()->close(); break;
        }
        Pump();
        SetMessageBoxHandler(answer);
        if (how != Closing::Program) bClosed = !D::Documents().contains(m_pDoc);
        EXPECT_TRUE(m_boxes.m_answers.empty()) << "questions not asked";
        for (size_t i = 0; i < m_boxes.m_texts.size(); ++i) {
            if (EndsWith(m_boxes.m_texts[i], kStoreQuestion)) {
                EXPECT_EQ(m_boxes.m_texts[i], StoreQuestion(inFront[i])) << "asked about a window not in front";
            }
        }
        if (bClosed) m_pDoc = nullptr;
        return bClosed;
    }
    CString StoreQuestion(const CString& strCaption) const { return strCaption + "\n" + kStoreQuestion; }
    CString SaveQuestion() const { return m_pDoc->GetTitle() + "\n" + kSaveQuestion; }
    static bool EndsWith(const CString& str, const char* pszEnd) { return str.Right(CString(pszEnd).GetLength()) == pszEnd; }
    bool IsOpen(UINT nWindow) const { return m_pDoc && m_pDoc->FindChildFrame(nWindow); }

    FileDialogHandler m_previousDialog;
};

} // namespace

// Each kind of window counts a value typed and still in its field: はい stores
// it, which makes the project edited, so the save question follows.
TEST_F(CloseQuestionTest, EachWindowAsksForItsTypedValueAndYesStoresIt)
{
    for (const TypedValue& typed : kTyped) {
        SCOPED_TRACE(typed.row.pszMember);
        const Value before = Member(typed.row);
        const CString caption = TypeInto(typed.nWindow, typed.row);
        EXPECT_EQ(Member(typed.row), before) << "stored before the question";
        ASSERT_FALSE(Close(Closing::Project, {IDYES, IDCANCEL}));
        EXPECT_EQ(m_boxes.m_texts, (std::vector<CString>{StoreQuestion(caption), SaveQuestion()}));
        EXPECT_EQ(Member(typed.row), Expected(typed.row)) << Text(Member(typed.row));
        EXPECT_TRUE(IsOpen(typed.nWindow));
    }
    // The question as the user sees it.
    TypeInto(kTyped[0].nWindow, kTyped[0].row, "70");
    ASSERT_FALSE(Close(Closing::Project, {IDCANCEL}));
    ASSERT_EQ(m_boxes.m_texts.size(), 1u);
    EXPECT_EQ(m_boxes.m_types.back(), UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(m_boxes.m_texts.front(), "Tavrin V8", m_boxes.m_types.back());
    box->show();
    Pump();
    SaveArtifact(box->grab().toImage(), "close_store_question");
    Toolbar(ID_DATA_CANCEL);
    // Stored everywhere: only the project asks.
    ASSERT_TRUE(Close(Closing::Project, {IDNO}));
    EXPECT_EQ(m_boxes.m_texts.size(), 1u);
}

// Two windows with typed values, the front one asked first: いいえ drops, はい
// stores (the project then asks), キャンセル anywhere keeps everything open
// and gives the window asked its field's focus back. The basic window's close
// box closes the project the same way.
TEST_F(CloseQuestionTest, AnswersDecideWhatCloses)
{
    const struct {
        Closing how;
        std::deque<int> answers;
        bool bClosed;
        bool bProjectAsked;
    } cases[] = {
        {Closing::Project, {IDNO, IDNO}, true, false},
        {Closing::Project, {IDYES, IDNO, IDNO}, true, true},
        {Closing::Project, {IDNO, IDCANCEL}, false, false},
        {Closing::Project, {IDCANCEL}, false, false},
        {Closing::Program, {IDNO, IDNO}, true, false},
        {Closing::Program, {IDNO, IDYES, IDNO}, true, true},
        {Closing::Program, {IDYES, IDCANCEL}, false, false},
        {Closing::BasicCloseBox, {IDNO, IDNO}, true, false},
        // The stored tax rate edits the project: its question is cancelled.
        {Closing::BasicCloseBox, {IDYES, IDNO, IDCANCEL}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.how) << " " << c.answers.size());
        // Each case on the sample as it opens.
        delete m_pDoc;
        m_frame.show();
        OpenSample();
        ScratchFiles();
        const Value ratio = Member(kBusinessRatio);
        const CString basic = TypeInto(20000, kBusinessRatio);
        const CString taxRate = TypeInto(20200, kLandRate);
        const int nWindows = WindowCount();
        EXPECT_EQ(Close(c.how, c.answers), c.bClosed);
        // A stored basic window renames the project: the save question is known by its text.
        std::vector<CString> expected{StoreQuestion(taxRate), StoreQuestion(basic)};
        expected.resize(std::min(c.answers.size(), expected.size()));
        ASSERT_EQ(m_boxes.m_texts.size(), expected.size() + (c.bProjectAsked ? 1 : 0));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m_boxes.m_texts.begin()));
        if (c.bProjectAsked) {
            EXPECT_TRUE(EndsWith(m_boxes.m_texts.back(), kSaveQuestion));
        }
        if (c.bClosed) continue;
        EXPECT_EQ(WindowCount(), nWindows);
        EXPECT_TRUE(IsOpen(20000) && IsOpen(20200));
        // The window asked last has the focus back on its field.
        const bool bTaxRateAsked = expected.back() == StoreQuestion(taxRate);
        const auto* asked = dynamic_cast<CTavrinFormParentFrame*>(m_pDoc->FindChildFrame(bTaxRateAsked ? 20200 : 20000));
        EXPECT_EQ(Active(), asked);
        EXPECT_EQ(FocusedId(), bTaxRateAsked ? kLandRate.nID : kBusinessRatio.nID);
        EXPECT_TRUE(asked && asked->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(Member(kBusinessRatio), ratio);
        const CFormWidget* taxForm = dynamic_cast<CTavrinFormParentFrame*>(m_pDoc->FindChildFrame(20200))->GetActiveView();
        EXPECT_EQ(taxForm->GetDlgItemText(kLandRate.nID), "1.65") << "the typed value was kept";
    }
}

// はい with a value the window's check refuses: its message, and nothing closes.
TEST_F(CloseQuestionTest, RefusedCheckKeepsEverythingOpen)
{
    for (const Closing how : {Closing::Project, Closing::Program}) {
        const Value ratio = Member(kBusinessRatio);
        const CString caption = TypeInto(20000, kBusinessRatio, "100.1");
        EXPECT_FALSE(Close(how, {IDYES}));
        EXPECT_EQ(m_boxes.m_texts, (std::vector<CString>{StoreQuestion(caption), kRatioRange}));
        EXPECT_EQ(Member(kBusinessRatio), ratio);
        EXPECT_TRUE(IsOpen(20000));
        EXPECT_TRUE(m_frame.isVisible());
    }
}

// The land rent of the construction period is checked by the window's store,
// not when it is left: a refused value gives no message there and is not
// stored; OK reports it and keeps the window. Typed again and left in its
// field, it is asked about when the project closes, and いいえ closes.
TEST_F(CloseQuestionTest, RefusedLandRentRatioIsReportedByTheStore)
{
    const FieldRow row = {.nID = 1019, .nTab = 1,
                          .member = DocMember<&D::GetDataBasic, &tagDATABASIC::nLandRentConstructRatio>,
                          .pszMember = "nLandRentConstructRatio", .pszValue = "101"};
    const Value ratio = Member(row);
    const CString caption = TypeInto(20006, row);
    m_boxes.m_texts.clear();
    QApplication::focusWidget()->clearFocus();
    Pump();
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{});
    EXPECT_EQ(Member(row), ratio);
    EXPECT_FALSE(m_pDoc->IsDataEdited(0));
    Toolbar(ID_DATA_SAVE);
    EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{"0 から 100 までの整数を入力してください。"});
    EXPECT_TRUE(IsOpen(20006));
    EXPECT_EQ(FocusedId(), row.nID);
    EXPECT_EQ(Member(row), ratio);

    TypeInto(20006, row);
    EXPECT_FALSE(Close(Closing::Project, {IDYES}));
    EXPECT_EQ(m_boxes.m_texts, (std::vector<CString>{StoreQuestion(caption), "0 から 100 までの整数を入力してください。"}));
    EXPECT_TRUE(Close(Closing::Project, {IDNO}));
}

// Every form window opened, its first edit clicked and left as it is:
// closing asks nothing.
TEST_F(CloseQuestionTest, VisitedWindowsAskNothing)
{
    for (const WindowFamily family : {WindowFamily::Data, WindowFamily::Tax, WindowFamily::Option}) {
        for (const CWindowCommand& row : WindowCommands(family)) {
            Open(row.nID);
            const QList<QLineEdit*> edits = View()->findChildren<QLineEdit*>();
            const auto first = std::find_if(edits.begin(), edits.end(), [](QLineEdit* e) { return e->isVisible() && !e->isReadOnly(); });
            // A window of check boxes only is left unclicked.
            if (first != edits.end()) QTest::mouseClick(*first, Qt::LeftButton);
        }
    }
    ASSERT_EQ(WindowCount(), 11 + 14 + 7);
    EXPECT_TRUE(Close(Closing::Project, {}));
    for (const std::string& asked : m_boxes.m_shown) ADD_FAILURE() << "asked: " << asked.substr(0, asked.find('\n'));
}

// Each window given back the text it shows, or its choice clicked again: no
// value differs, nothing is asked.
TEST_F(CloseQuestionTest, ValuesTypedAsShownAskNothing)
{
    for (const TypedValue& typed : kTyped) {
        Open(typed.nWindow);
        ShowTab(typed.row.nTab);
        const CString shown = Showing(Must(FormOf(View(), typed.row.nID, typed.row.nTab >= 0), "form"), typed.row);
        TypeInto(typed.nWindow, typed.row, shown);
    }
    EXPECT_TRUE(Close(Closing::Project, {}));
    for (const std::string& asked : m_boxes.m_shown) ADD_FAILURE() << "asked: " << asked.substr(0, asked.find('\n'));
}

// A tax-rate window's store edits the project. Closing it or the program
// (はい), or saving it, first writes the rates to a tax-rate file the user names, then the project
// naming that file, so that reopened it uses them; a cancelled file dialog
// saves and closes nothing.
TEST_F(CloseQuestionTest, StoredTaxRatesGoWhereTheReopenedProjectFindsThem)
{
    const QString project = m_dir.filePath(QStringLiteral("saved.prj"));
    const CString taxes = FromQString(m_dir.filePath(QStringLiteral("mytax.TAX")));
    const CString standard = m_app.m_strTaxFileName;
    BOOL bChosen = FALSE;
    const FileDialogHandler previous = SetFileDialogHandler([&](const CFileDialogRequest& request, CString& strPath) {
        EXPECT_EQ(request.strFilter, SaveTaxRequest().strFilter) << "not the tax-rate file dialog";
        strPath = taxes;
        return bChosen;
    });
    // Closed with the project or the program, or saved.
    const std::optional<Closing> ways[] = {Closing::Project, Closing::Program, std::nullopt};
    for (const std::optional<Closing>& how : ways) {
        SCOPED_TRACE(!how ? "saved" : how == Closing::Project ? "project closed" : "program closed");
        // Saving a table makes it the program's default as well.
        m_app.m_strTaxFileName = standard;
        if (!m_pDoc) {
            OpenSample();
            ScratchFiles();
        }
        QFile::remove(project);
        QFile::remove(ToQString(taxes));
        // The project names the table it was opened with.
        m_pDoc->GetDataBasic()->astrFileName[0] = standard;
        TypeInto(20200, kLandRate, "1.5");
        Toolbar(ID_DATA_SAVE);
        EXPECT_FALSE(IsOpen(20200));
        ASSERT_TRUE(m_pDoc->IsModified());
        const CString question = SaveQuestion();
        const auto save = [&] {
            if (how) return Close(*how, {IDYES});
            m_boxes.m_texts.clear();
            Command(ID_FILE_SAVE);
            return false;
        };
        bChosen = FALSE;
        EXPECT_FALSE(save());
        EXPECT_TRUE(IsOpen(20000));
        EXPECT_TRUE(m_pDoc->IsModified());
        EXPECT_FALSE(QFile::exists(project)) << "saved though the file dialog was cancelled";
        bChosen = TRUE;
        const bool bClosed = save();
        EXPECT_EQ(m_boxes.m_texts, how ? std::vector<CString>{question} : std::vector<CString>{});
        if (!how) {
            EXPECT_FALSE(m_pDoc->IsModified());
            EXPECT_TRUE(Close(Closing::Project, {}));
            EXPECT_TRUE(m_boxes.m_texts.empty());
        } else {
            EXPECT_TRUE(bClosed);
        }
        ASSERT_EQ(m_pDoc, nullptr);
        m_frame.show();
        m_pDoc = new CTavrinProjectDoc;
        m_boxes.m_answers = {IDNO};
        ASSERT_TRUE(m_pDoc->OnOpenDocument(FromQString(project)));
        m_frame.OpenBasicConditions(m_pDoc);
        Pump();
        EXPECT_EQ(m_pDoc->GetTaxMunicipal()->m_dLandRate, 1.5);
        Open(20004);
        EXPECT_EQ(Must(FormOf(View(), 1019), "tax-rate file")->GetDlgItemText(1019), taxes);
        EXPECT_TRUE(Close(Closing::Project, {}));
    }
    SetFileDialogHandler(previous);
}

// Writing the tax-rate table to the file the project names keeps the stored
// rates: closing asks nothing more.
TEST_F(CloseQuestionTest, SavedTaxTableLeavesNothingToAsk)
{
    TypeInto(20200, kLandRate);
    Toolbar(ID_DATA_SAVE);
    ASSERT_TRUE(m_pDoc->IsModified());
    const CString strTable = m_pDoc->GetDataBasic()->astrFileName[0];
    const FileDialogHandler previous = SetFileDialogHandler([&](const CFileDialogRequest&, CString& strPath) {
        strPath = strTable;
        return TRUE;
    });
    m_pDoc->OnTaxFileSave();
    SetFileDialogHandler(previous);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_TRUE(Close(Closing::Project, {}));
    EXPECT_TRUE(m_boxes.m_texts.empty());
}

// A window's own close box is its cancel: no question, the value dropped.
TEST_F(CloseQuestionTest, CloseBoxStillCancelsSilently)
{
    const Value rate = Member(kLandRate);
    TypeInto(20200, kLandRate);
    m_frame.MDIClient()->currentSubWindow()->close();
    Pump();
    EXPECT_FALSE(IsOpen(20200));
    EXPECT_TRUE(m_boxes.m_texts.empty());
    EXPECT_EQ(Member(kLandRate), rate);
    EXPECT_TRUE(Close(Closing::Project, {}));
    EXPECT_TRUE(m_boxes.m_texts.empty());
}
