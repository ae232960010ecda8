// The runs of the window tables (fieldtable.h); the tables instantiate them
// per window family.
#include <algorithm>

#include "../fieldtable.h"

// Every row typed and stored: each member holds its value, nothing else of
// the project moved, and the reopened window shows every value again.
TEST_P(FieldTableTest, EveryFieldIsStoredAndShownAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const QByteArray before = Image();
    std::vector<Value> old;
    for (const FieldRow& row : Rows()) old.push_back(Member(row));

    ForEachPlace(true, [](CFormWidget* form, const FieldRow& row) { Enter(form, row, row.pszValue); });
    EXPECT_EQ(StoreWithOK(), std::vector<CString>{});
    for (const FieldRow& row : Rows()) EXPECT_EQ(Member(row), Expected(row)) << Name(row) << ": " << Text(Member(row));

    // With the old values put back the project is what it was (all read
    // first: two controls may show one member).
    std::vector<Value> stored;
    for (const FieldRow& row : Rows()) stored.push_back(Member(row));
    for (size_t i = 0; i < Rows().size(); ++i) Write(Rows()[i].member(*m_pDoc), old[i]);
    if (GetParam().pfnRederive) GetParam().pfnRederive(*m_pDoc);
    EXPECT_TRUE(Image() == before) << "a member no row names changed";
    for (size_t i = 0; i < Rows().size(); ++i) Write(Rows()[i].member(*m_pDoc), stored[i]);

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ForEachPlace(false, [](CFormWidget* form, const FieldRow& row) {
        EXPECT_EQ(CP932ToUtf8(Showing(form, row)), CP932ToUtf8(Shown(row))) << Name(row);
    });
}

// A tiny value typed into every number and stored: the reopened window shows
// it as "1e-300" or "5e-07", each edit entered and left still reads so, and
// OK on the unchanged window keeps every value exactly.
TEST_P(FieldTableTest, TinyValuesReadTheSameWhenLeft)
{
    // The numbers shown as typed: an area shown converted to the other unit keeps its value.
    const auto isNumber = [this](const FieldRow& row) {
        return row.input == Input::Edit && std::holds_alternative<double*>(row.member(*m_pDoc)) &&
               CommaStrToDouble(Shown(row)) == CommaStrToDouble(row.pszValue);
    };
    for (const char* pszTiny : {"1e-300", "5e-07"}) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ForEachPlace(true, [&](CFormWidget* form, const FieldRow& row) {
            Enter(form, row, isNumber(row) ? pszTiny : row.pszValue);
        });
        EXPECT_EQ(StoreWithOK(), std::vector<CString>{}) << pszTiny;
        const QByteArray stored = Image();

        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ForEachPlace(true, [&](CFormWidget* form, const FieldRow& row) {
            if (!isNumber(row)) return;
            EXPECT_EQ(CP932ToUtf8(Showing(form, row)), pszTiny) << Name(row) << " opened";
            Leave(form, row.nID);
            EXPECT_EQ(CP932ToUtf8(Showing(form, row)), pszTiny) << Name(row) << " left";
        });
        EXPECT_EQ(StoreWithOK(), std::vector<CString>{}) << pszTiny;
        EXPECT_TRUE(Image() == stored) << pszTiny << ": an unchanged OK changed a value";
    }
}

// Values typed and left, then キャンセル: the project keeps what it had and
// the window shows it again (but for what a dialog keeps for its next opening).
TEST_P(FieldTableTest, CancelDropsEveryTypedValue)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    std::vector<CString> shown;
    ForEachPlace(false, [&shown](CFormWidget* form, const FieldRow& row) { shown.push_back(Showing(form, row)); });
    const QByteArray before = Image();
    std::vector<Value> old;
    for (const FieldRow& row : Rows()) old.push_back(Member(row));

    ForEachPlace(!GetParam().bDialogsStoreAtOnce,
                 [](CFormWidget* form, const FieldRow& row) { Enter(form, row, row.pszValue); });
    ASSERT_NO_FATAL_FAILURE(Toolbar(ID_DATA_CANCEL));
    // What was stored at once stays; put back, the project is what it was.
    for (size_t i = 0; i < Rows().size(); ++i) {
        if (!Rows()[i].bAtOnce) continue;
        EXPECT_EQ(Member(Rows()[i]), Expected(Rows()[i])) << Name(Rows()[i]) << " not stored at once";
        Write(Rows()[i].member(*m_pDoc), old[i]);
    }
    EXPECT_TRUE(Image() == before) << "キャンセル stored something";

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    size_t i = 0;
    ForEachPlace(false, [&](CFormWidget* form, const FieldRow& row) {
        if (i < shown.size() && !row.bKept) {
            EXPECT_EQ(CP932ToUtf8(Showing(form, row)), CP932ToUtf8(shown[i])) << Name(row);
        }
        ++i;
    });
}

// The places (window and tab) whose キャンセル checks the input first, as
// their store does; every other window cancels unchecked.
struct CancelCheck {
    UINT nWindowID;
    int nTab;
};
constexpr CancelCheck kCancelChecksFirst[] = {
    // 課税標準額: the pane shown. The price-fall pane checks no condition
    // it hides, and the sample's fall is not considered.
    {20202, 0},
    {20202, 1},
    {20206, -1},  // 消費税
    {20209, -1},  // 不動産取得税
};

// A value its field refuses in every number of one place (the window or a
// tab; not its dialogs, which cancel on their own), then キャンセル. A place
// that checks first shows one prompt and keeps the window open with the
// refused texts in place; any other gives no message and closes the window
// (the project's own window stays open). Either way the project keeps what
// it had.
TEST_P(FieldTableTest, CancelChecksOnlyWhereTheWindowSaysSo)
{
    // One step outside its range, else a letter: no number field takes it.
    const auto refused = [this](const FieldRow& row) -> const char* {
        if (row.input != Input::Edit || row.nDialogID) return nullptr;
        if (row.pszAbove) return row.pszAbove;
        if (row.pszBelow) return row.pszBelow;
        if (row.bWhole) return kBeyondInt;
        return std::holds_alternative<CString*>(row.member(*m_pDoc)) ? nullptr : "x";
    };
    std::vector<int> tabs;
    for (const FieldRow& row : Rows())
        if (refused(row) && std::find(tabs.begin(), tabs.end(), row.nTab) == tabs.end()) tabs.push_back(row.nTab);
    for (const int nTab : tabs) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        const QByteArray before = Image();
        m_boxes.m_texts.clear();
        std::vector<std::pair<const FieldRow*, CString>> typed;
        AtPlace(nTab, 0, false, [&](auto formOf) {
            for (const FieldRow& row : Rows()) {
                if (row.nTab != nTab || !refused(row)) continue;
                if (CFormWidget* form = formOf(row.nID)) {
                    Enter(form, row, refused(row));
                    typed.push_back({&row, Showing(form, row)});
                } else {
                    ADD_FAILURE() << "no control for " << Name(row);
                }
            }
        });
        ASSERT_NO_FATAL_FAILURE(Toolbar(ID_DATA_CANCEL));
        EXPECT_TRUE(Image() == before) << "tab " << nTab << ": a refused value was stored";
        const bool bOpen = m_pDoc->FindChildFrame(GetParam().nWindowID) != nullptr;
        const bool bChecks = std::ranges::any_of(kCancelChecksFirst, [&](const CancelCheck& place) {
            return place.nWindowID == GetParam().nWindowID && place.nTab == nTab;
        });
        if (!bChecks) {
            EXPECT_EQ(m_boxes.m_texts, std::vector<CString>{}) << "tab " << nTab;
            EXPECT_EQ(bOpen, GetParam().nWindowID == ID_DATA_BASIC) << "tab " << nTab;
            continue;
        }
        EXPECT_EQ(m_boxes.m_texts.size(), 1u) << "tab " << nTab << ": the first refusal's prompt";
        ASSERT_TRUE(bOpen) << "tab " << nTab << ": closed though its input was refused";
        AtPlace(nTab, 0, false, [&](auto formOf) {
            for (const auto& [row, text] : typed) {
                if (CFormWidget* form = formOf(row->nID)) {
                    EXPECT_EQ(CP932ToUtf8(Showing(form, *row)), CP932ToUtf8(text)) << Name(*row) << " reloaded";
                }
            }
        });
        // The close box leaves what the window holds unwritten.
        Active()->DestroyWindow();
        Pump();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Image() == before) << "tab " << nTab << ": the close box stored a refused value";
    }
}

// The lowest and the highest value of every number are stored; one step
// outside, and a whole number beyond an int, get the field's message and
// the window stays.
TEST_P(FieldTableTest, EdgesAreTakenAndOneStepOutsideRefused)
{
    for (const bool bHighest : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ForEachPlace(true, [bHighest](CFormWidget* form, const FieldRow& row) {
            const char* psz = bHighest ? row.pszHighest : row.pszLowest;
            if (psz) Enter(form, row, psz);
        });
        EXPECT_EQ(StoreWithOK(), std::vector<CString>{}) << (bHighest ? "highest" : "lowest");
        for (const FieldRow& row : Rows()) {
            const char* psz = bHighest ? row.pszHighest : row.pszLowest;
            if (psz) {
                EXPECT_EQ(Member(row), Expected(row, psz)) << Name(row) << " " << psz;
            }
        }
    }

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    const QByteArray before = Image();
    std::vector<Value> old;
    for (const FieldRow& row : Rows()) old.push_back(Member(row));
    for (const FieldRow& row : Rows()) {
        std::vector<std::pair<const char*, const char*>> outside;
        if (row.pszBelow) outside.push_back({row.pszBelow, row.pszBelowMessage ? row.pszBelowMessage : row.pszRangeMessage});
        if (row.pszAbove) outside.push_back({row.pszAbove, row.pszRangeMessage});
        if (row.bWhole) outside.push_back({kBeyondInt, row.pszRangeMessage ? row.pszRangeMessage : kIntRangeMessage});
        for (const auto& [pszText, pszMessage] : outside) {
            EXPECT_EQ(Try(row, pszText), std::vector<CString>{pszMessage}) << Name(row) << " " << pszText;
            ASSERT_TRUE(Active() && Active()->m_nCommandID == int(GetParam().nWindowID))
                << Name(row) << " " << pszText << " closed the window";
            // The field back to a value it takes (a dialog that stores at once dropped it already).
            if (row.nDialogID && GetParam().bDialogsStoreAtOnce) continue;
            AtPlace(row.nTab, row.nDialogID, true, [&](auto formOf) {
                if (CFormWidget* form = formOf(row.nID)) Enter(form, row, row.pszValue);
            });
        }
    }
    m_boxes.m_texts.clear();
    ASSERT_NO_FATAL_FAILURE(Toolbar(ID_DATA_CANCEL));
    // The values put back into fields that store at once are stored again.
    for (size_t i = 0; i < Rows().size(); ++i)
        if (Rows()[i].bAtOnce) Write(Rows()[i].member(*m_pDoc), old[i]);
    EXPECT_TRUE(Image() == before) << "a refused value was stored";
}

// Every text takes what the project file keeps of it (or the tighter limit
// its row names), in full-width and in half-width characters: stored, saved
// and reopened it comes back whole. One byte more can be neither typed,
// pasted nor committed by the input method: the edit keeps what it had.
TEST_P(FieldTableTest, TextsHoldWhatTheFileKeeps)
{
    if (std::none_of(Rows().begin(), Rows().end(), [this](const FieldRow& row) { return IsText(row); })) return;
    std::vector<int> limits;
    ASSERT_NO_FATAL_FAILURE(TextLimits(limits));
    const auto limit = [&](const FieldRow& row) { return limits[size_t(&row - Rows().data())]; };
    for (const bool bFullWidth : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ForEachPlace(true, [&](CFormWidget* form, const FieldRow& row) {
            if (IsText(row)) Enter(form, row, TextOfBytes(limit(row), bFullWidth));
        });
        EXPECT_EQ(StoreWithOK(), std::vector<CString>{});
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
        for (const FieldRow& row : Rows()) {
            if (!IsText(row)) continue;
            EXPECT_EQ(Text(Member(row)), Text(TextOfBytes(limit(row), bFullWidth)))
                << Name(row) << (bFullWidth ? " in full-width" : " in half-width") << ", limit " << limit(row);
        }
    }

    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ForEachPlace(false, [&](CFormWidget* form, const FieldRow& row) {
        if (!IsText(row)) return;
        auto* edit = qobject_cast<QLineEdit*>(form->GetDlgItem(row.nID));
        if (auto* combo = qobject_cast<QComboBox*>(form->GetDlgItem(row.nID))) edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << Name(row);
        edit->setFocus();
        // At the limit a half-width character does not fit; a byte below it,
        // a full-width one. (No text a category box lists starts with these:
        // the box would complete them.)
        const std::pair<CString, const char*> full[] = {{TextOfBytes(limit(row), true), "A"},
                                                       {CString('x', limit(row) - 1), "漢"}};
        for (const Way way : {Way::Typed, Way::Pasted, Way::Committed}) {
            for (const auto& [before, pszMore] : full) {
                edit->setText(ToQString(before));
                edit->end(false);
                ASSERT_EQ(FromQString(edit->text()), before) << Name(row);
                Put(edit, way, pszMore);
                EXPECT_EQ(CP932ToUtf8(FromQString(edit->text())), CP932ToUtf8(before))
                    << Name(row) << ": " << pszMore << " taken, way " << int(way);
            }
        }
    });
    ASSERT_NO_FATAL_FAILURE(Toolbar(ID_DATA_CANCEL));
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FieldTableTest);
