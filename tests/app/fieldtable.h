// Table-driven checks of an entry window: each row names a control, the tab
// it is on (or the button that opens its dialog), the member of the project
// it edits, a value to type and, for numbers, the edges the field accepts and
// the message it gives one step outside. One run per window types every row,
// stores, checks every member and that nothing else of the project moved,
// reopens the window and reads the controls back, cancels typed values (and
// refused ones, checked first where the window says so), and tries the edges, texts at the byte limit of
// the project file, whole numbers beyond an int and tiny numbers left unchanged.
#pragma once

#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <span>
#include <string>
#include <variant>

#include "app/common/formfields.h"
#include "app/common/formpages.h"
#include "file/filedata.h"
#include "file/filetax.h"
#include "screentest.h"

enum class Input {
    Edit,   // text typed and the field left
    Combo,  // entry pszValue (an index) picked
    Check,  // pszValue "1" checks, "0" clears
    Radio,  // the radio button nID clicked
    Shown,  // nothing entered: a member the window derives from the rows above
            // (a mirrored bound); nID is the static that shows it, 0 for none
};

using MemberRef = CFieldRef (*)(CTavrinProjectDoc&);

// A member of one of the project's records: the document's getter, then a
// path of members and array indexes as for the form kit's binders.
template <auto Getter, auto... Steps>
CFieldRef DocMember(CTavrinProjectDoc& doc)
{
    return Path<Steps...>(*(doc.*Getter)(), 0);
}

struct FieldRow {
    UINT nID = 0;
    int nTab = -1;          // the tab that shows the control; -1 for the window's own controls
    UINT nDialogID = 0;     // non-zero: the button (on tab nTab) whose dialog holds the control
    Input input = Input::Edit;
    MemberRef member = nullptr;
    const char* pszMember = "";  // the member's name in failure messages
    const char* pszValue = "";   // what the user types or picks, as the control shows it again
    double dStored = 0;          // the member afterwards (numbers, choices, checks)
    const char* pszShown = nullptr;  // what the control shows when it is not pszValue
    // Numbers: accepted edges, and one step outside each with the message it gets.
    const char* pszLowest = nullptr;
    const char* pszHighest = nullptr;
    const char* pszBelow = nullptr;
    const char* pszAbove = nullptr;
    const char* pszRangeMessage = nullptr;
    const char* pszBelowMessage = nullptr;  // pszBelow's, when not pszRangeMessage
    bool bWhole = false;  // a whole number: beyond an int it gets the int range message
    int nMaxBytes = 0;    // texts: a byte limit tighter than what the project file keeps
    bool bKept = false;   // kept past the window's キャンセル (a dialog's remembered entry)
    // Stored in the project as soon as its page is left or its button clicked:
    // the window's キャンセル keeps it.
    bool bAtOnce = false;
};

struct WindowTable {
    const char* pszName;
    UINT nWindowID;
    std::span<const FieldRow> rows;
    // What the document derives from the rows' members (areas from the area
    // factor), rebuilt when the old values are put back.
    void (*pfnRederive)(CTavrinProjectDoc&) = nullptr;
    // The dialogs store into the project on their own OK, so the window's
    // キャンセル cannot drop what they took: the runs that expect nothing
    // stored leave them with their キャンセル instead.
    bool bDialogsStoreAtOnce = false;
};

inline std::ostream& operator<<(std::ostream& os, const WindowTable& t) { return os << t.pszName; }

constexpr const char* kIntRangeMessage = "-2147483648 から 2147483647 までの整数を入力してください。";
constexpr const char* kBeyondInt = "2147483648";
// Areas, unit prices, counts and periods are never negative.
constexpr const char* kNotNegative = "0 以上の数値を入力してください。";
constexpr const char* kNotNegativeWhole = "0 以上の整数を入力してください。";
constexpr const char* kCountRange = "0 から 2147483647 までの整数を入力してください。";
// Money amounts: never negative, nine digits at most.
constexpr const char* kAmountRange = "0 から 999999999 までの数値を入力してください。";

// A count, year or period: none is negative.
inline FieldRow Count(FieldRow row)
{
    row.pszLowest = "0";
    row.pszHighest = "2147483647";
    row.pszBelow = "-1";
    row.pszRangeMessage = kCountRange;
    row.pszBelowMessage = kNotNegativeWhole;
    row.bWhole = true;
    return row;
}

// A money amount takes 0 to the largest amount, refused one step outside.
inline FieldRow Amount(FieldRow row)
{
    row.pszLowest = "0";
    row.pszHighest = "999,999,999";
    row.pszBelow = "-0.1";
    row.pszAbove = "999,999,999.1";
    row.pszRangeMessage = kAmountRange;
    return row;
}

class FieldTableTest : public ScreenTest, public ::testing::WithParamInterface<WindowTable> {
protected:
    using Value = std::variant<CString, double>;

    std::span<const FieldRow> Rows() const { return GetParam().rows; }
    static std::string Name(const FieldRow& row)
    {
        return std::to_string(row.nID) + " " + row.pszMember;
    }

    void OpenWindow()
    {
        Open(GetParam().nWindowID);
        ASSERT_NE(Active(), nullptr) << GetParam().pszName;
        ASSERT_EQ(Active()->m_nCommandID, int(GetParam().nWindowID));
    }
    CTavrinFormParentView* View() const { return Active() ? Active()->GetActiveView() : nullptr; }

    // Shows tab nTab of the window's tab control.
    void ShowTab(int nTab)
    {
        if (nTab < 0) return;
        CTavrinFormParentView* view = View();
        ASSERT_NE(view, nullptr);
        // The tab control has no meta-object of its own: findChild would take any widget.
        CPageTabCtrl* tab = nullptr;
        for (QWidget* child : view->findChildren<QWidget*>())
            if ((tab = dynamic_cast<CPageTabCtrl*>(child))) break;
        ASSERT_NE(tab, nullptr) << "no tab control";
        tab->TabBar()->setCurrentIndex(nTab);
        Pump();
        ASSERT_EQ(tab->GetCurSel(), nTab) << "the tab change was refused";
    }
    // The visible form (view, page or pane) of pRoot that holds control nID;
    // with bPage the pages go first (a pane may reuse an id of its view).
    static CFormWidget* FormOf(QWidget* pRoot, UINT nID, bool bPage = false)
    {
        auto* self = dynamic_cast<CFormWidget*>(pRoot);
        if (!bPage && self && self->GetDlgItem(nID) && pRoot->isVisible()) return self;
        // The forms have no meta-object of their own: findChildren<CFormWidget*> would take any widget.
        for (QWidget* child : pRoot->findChildren<QWidget*>()) {
            auto* form = dynamic_cast<CFormWidget*>(child);
            if (form && form != self && form->isVisible() && form->GetDlgItem(nID)) return form;
        }
        return self && self->GetDlgItem(nID) ? self : nullptr;
    }

    // The row's control takes its value (or pszText for an edit).
    static void Enter(CFormWidget* pForm, const FieldRow& row, const char* pszText)
    {
        switch (row.input) {
        case Input::Edit: Type(pForm, row.nID, pszText); break;
        case Input::Combo: Choose(pForm, row.nID, std::atoi(pszText)); break;
        case Input::Check: {
            auto* button = qobject_cast<QAbstractButton*>(pForm->GetDlgItem(row.nID));
            ASSERT_NE(button, nullptr) << row.nID;
            if (button->isChecked() != (std::atoi(pszText) != 0)) Click(pForm, row.nID);
            break;
        }
        case Input::Radio: Click(pForm, row.nID); break;
        case Input::Shown: break;
        }
    }
    // The user tabs into an edit and out of it again, typing nothing.
    static void Leave(CFormWidget* pForm, UINT nID)
    {
        QWidget* item = pForm->GetDlgItem(nID);
        ASSERT_NE(item, nullptr) << nID;
        item->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        item->clearFocus();
        QCoreApplication::processEvents();
    }
    static CString Shown(const FieldRow& row) { return row.pszShown ? row.pszShown : row.pszValue; }
    // What the row's control shows, in the terms of pszValue.
    static CString Showing(CFormWidget* pForm, const FieldRow& row)
    {
        switch (row.input) {
        case Input::Edit:
        case Input::Shown: return pForm->GetDlgItemText(row.nID);
        case Input::Combo: {
            CString str;
            str.Format("%d", pForm->GetCurSel(row.nID));
            return str;
        }
        case Input::Check: return pForm->IsDlgButtonChecked(row.nID) ? "1" : "0";
        case Input::Radio: return pForm->IsDlgButtonChecked(row.nID) ? row.pszValue : "(not checked)";
        }
        return CString();
    }

    // Runs act on the rows of one place (the window, a tab, or a dialog
    // opened there): act gets the form holding each control. A dialog is
    // ended with OK when bOK, and closed by cancel when it is still open.
    template <class Act>
    void AtPlace(int nTab, UINT nDialogID, bool bOK, Act act)
    {
        ASSERT_NO_FATAL_FAILURE(ShowTab(nTab));
        if (nDialogID == 0) {
            act([this, nTab](UINT nID) { return FormOf(View(), nID, nTab >= 0); });
            return;
        }
        CFormWidget* opener = FormOf(View(), nDialogID, nTab >= 0);
        ASSERT_NE(opener, nullptr) << "no button " << nDialogID;
        bool bShown = false;
        WhenModalShown([&](QWidget* modal) {
            bShown = true;
            auto* dlg = dynamic_cast<CFormDialog*>(modal);
            if (!dlg) {
                ADD_FAILURE() << "not a form dialog";
                modal->close();
                return;
            }
            act([dlg](UINT nID) { return dlg->GetDlgItem(nID) ? static_cast<CFormWidget*>(dlg) : nullptr; });
            if (bOK) dlg->OnOK();
            // A dialog that refused its OK (or one only read) is closed here.
            if (dlg->IsModalRunning()) dlg->EndDialog(IDCANCEL);
        });
        Click(opener, nDialogID);
        EXPECT_TRUE(bShown) << "button " << nDialogID << " opened no dialog";
    }
    // The rows of each place in table order, a place at a time.
    template <class Each>
    void ForEachPlace(bool bOK, Each each)
    {
        std::vector<std::pair<int, UINT>> places;
        for (const FieldRow& row : Rows())
            if (std::find(places.begin(), places.end(), std::pair{row.nTab, row.nDialogID}) == places.end())
                places.push_back({row.nTab, row.nDialogID});
        for (const auto& [nTab, nDialogID] : places) {
            AtPlace(nTab, nDialogID, bOK, [&](auto formOf) {
                for (const FieldRow& row : Rows()) {
                    if (row.nTab != nTab || row.nDialogID != nDialogID || row.nID == 0) continue;
                    CFormWidget* form = formOf(row.nID);
                    if (!form) {
                        ADD_FAILURE() << "no control for " << Name(row);
                        continue;
                    }
                    each(form, row);
                }
            });
        }
    }

    static Value Read(const CFieldRef& ref)
    {
        if (CString* const* p = std::get_if<CString*>(&ref)) return **p;
        if (double* const* p = std::get_if<double*>(&ref)) return **p;
        if (int* const* p = std::get_if<int*>(&ref)) return double(**p);
        return double(*std::get<long*>(ref));
    }
    static void Write(const CFieldRef& ref, const Value& value)
    {
        if (CString* const* p = std::get_if<CString*>(&ref)) **p = std::get<CString>(value);
        else if (double* const* p = std::get_if<double*>(&ref)) **p = std::get<double>(value);
        else if (int* const* p = std::get_if<int*>(&ref)) **p = int(std::get<double>(value));
        else *std::get<long*>(ref) = long(std::get<double>(value));
    }
    Value Member(const FieldRow& row) const { return Read(row.member(*m_pDoc)); }
    // The member after the row's control showed pszText (an edit) or took the row's value.
    Value Expected(const FieldRow& row, const char* pszText = nullptr) const
    {
        if (row.input != Input::Edit) return row.dStored;
        const CString str = pszText ? pszText : row.pszValue;
        if (std::holds_alternative<CString*>(row.member(*m_pDoc))) return str;
        return pszText ? CommaStrToDouble(str) : row.dStored;
    }
    static std::string Text(const Value& value)
    {
        if (const CString* p = std::get_if<CString>(&value)) return CP932ToUtf8(*p);
        return std::to_string(std::get<double>(value));
    }

    // A text edited by the user in the row's edit.
    bool IsText(const FieldRow& row) const
    {
        return row.input == Input::Edit && std::holds_alternative<CString*>(row.member(*m_pDoc));
    }
    // The project saved and opened again as the user does.
    void SaveAndReopen()
    {
        const CString path(m_dir.filePath(QStringLiteral("reopened.prj")).toLocal8Bit().constData());
        ASSERT_TRUE(m_pDoc->OnSaveDocument(path));
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
        Pump();
        ASSERT_NO_FATAL_FAILURE(OpenProject(path));
    }
    // The bytes each text row may take, by row: what the project file keeps
    // of its member (a longer text saved and read back), or the tighter
    // limit the row names.
    void TextLimits(std::vector<int>& limits)
    {
        for (const FieldRow& row : Rows())
            if (IsText(row)) Write(row.member(*m_pDoc), CString(std::string(300, 'W').c_str()));
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
        for (const FieldRow& row : Rows()) {
            int nBytes = IsText(row) ? std::get<CString>(Member(row)).GetLength() : 0;
            if (IsText(row) && row.nMaxBytes > 0) {
                EXPECT_LE(row.nMaxBytes, nBytes) << Name(row) << ": more than the file keeps";
                nBytes = row.nMaxBytes;
            }
            limits.push_back(nBytes);
        }
    }
    // A text of nBytes bytes: full-width characters (a half-width one last
    // when nBytes is odd), or half-width letters and kana.
    static CString TextOfBytes(int nBytes, bool bFullWidth)
    {
        static const char* const apszFull[] = {"漢", "字", "ア", "ー", "１"};
        static const char* const apszHalf[] = {"A", "z", "7", "ｱ", "ﾝ"};
        // A pointer, not a choice between the arrays, which GCC 12 unoptimised
        // with the sanitizers indexes out of the arrays.
        const char* const* apsz = bFullWidth ? apszFull : apszHalf;
        CString str;
        while (str.GetLength() + (bFullWidth ? 2 : 1) <= nBytes)
            str += apsz[str.GetLength() % 5];
        if (str.GetLength() < nBytes) str += "A";
        return str;
    }

    // How the user puts text into an edit: typed, pasted, or committed by the input method.
    enum class Way { Typed, Pasted, Committed };
    static void Put(QLineEdit* pEdit, Way way, const CString& str)
    {
        const QString text = ToQString(str);
        switch (way) {
        case Way::Typed:
            for (const QChar ch : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(pEdit, &press);
            }
            break;
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(text);
            pEdit->paste();
            break;
        case Way::Committed: {
            QInputMethodEvent composing(text, {});
            QApplication::sendEvent(pEdit, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(pEdit, &commit);
            break;
        }
        }
    }

    // Every record of the project and its tax-rate table as the files hold them.
    QByteArray Image()
    {
        const QString project = m_dir.filePath(QStringLiteral("image.prj"));
        const QString tax = m_dir.filePath(QStringLiteral("image.tax"));
        CFileDataClass data;
        CFileTaxClass taxes;
        EXPECT_TRUE(data.WriteProject(CFileDataClass::kKindProject, CString(project.toLocal8Bit().constData()),
                                      &m_pDoc->m_objDataClass, &m_pDoc->m_objOptionClass));
        EXPECT_TRUE(taxes.WriteTax(CString(tax.toLocal8Bit().constData()), &m_pDoc->m_objTaxClass));
        QFile a(project);
        QFile b(tax);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return {};
        return a.readAll() + b.readAll();
    }
    // OK on the window's toolbar: the messages it gave.
    std::vector<CString> StoreWithOK()
    {
        m_boxes.m_texts.clear();
        EXPECT_NO_FATAL_FAILURE(Toolbar(ID_DATA_SAVE));
        return m_boxes.m_texts;
    }

    // The row's control takes pszText and its dialog, then its window, OK:
    // the messages the first refusing one gave.
    std::vector<CString> Try(const FieldRow& row, const char* pszText)
    {
        m_boxes.m_texts.clear();
        AtPlace(row.nTab, row.nDialogID, true, [&](auto formOf) {
            if (CFormWidget* form = formOf(row.nID)) Enter(form, row, pszText);
            else ADD_FAILURE() << "no control for " << Name(row);
        });
        if (!m_boxes.m_texts.empty()) return m_boxes.m_texts;
        return StoreWithOK();
    }

    QTemporaryDir m_dir;
};
