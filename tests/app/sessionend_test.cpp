// The desktop ends its session with an edited project open: the save question
// decides whether the logout goes on, and nothing edited is dropped unasked.
#include "projectdoctest.h"

namespace {

// A session manager that records the calls the program makes on it.
class FakeSessionManager : public CSessionManager {
public:
    explicit FakeSessionManager(bool bInteraction) : m_bInteraction(bInteraction) {}
    bool AllowsInteraction() override
    {
        m_calls.push_back("allowsInteraction");
        return m_bInteraction;
    }
    void Release() override { m_calls.push_back("release"); }
    void Cancel() override { m_calls.push_back("cancel"); }

    bool m_bInteraction;
    std::vector<std::string> m_calls;
};

class SessionEndTest : public ProjectDocTest {};

// The session ends with the worked example open and its name edited: キャンセル
// cancels the logout and keeps the project as it was, はい saves it and いいえ
// drops the edit, both letting the logout go on. A desktop that allows no
// questions gets none, and the project stays open with its edit.
TEST_F(SessionEndTest, TheSaveQuestionDecidesAndNothingEditedIsDroppedUnasked)
{
    const CString strEdited = "会期末の変更";
    const struct {
        const char* pszName;
        bool bInteraction;
        int nAnswer; // to the save question; 0: none asked
        std::vector<std::string> calls;
        bool bStillOpen;
        bool bSaved;
    } cases[] = {
        {"cancel", true, IDCANCEL, {"allowsInteraction", "cancel"}, true, false},
        {"yes", true, IDYES, {"allowsInteraction", "release"}, false, true},
        {"no", true, IDNO, {"allowsInteraction", "release"}, false, false},
        {"no questions allowed", false, 0, {"allowsInteraction"}, true, false},
    };
    CString question;
    question.LoadString(16001); // the edited project's save question
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString path = m_dir.filePath(QString::fromLatin1(c.pszName) + QStringLiteral(".PRJ"));
        ASSERT_TRUE(QFile::copy(ToQString(m_strPath), path));
        ExampleDoc* doc = OpenExample(FromQString(path));
        ASSERT_NE(doc, nullptr);
        const CString strOriginal = doc->GetDataBasic()->strProjectName;
        doc->GetDataBasic()->strProjectName = strEdited;
        doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
        const CString strAsked = doc->GetTitle() + "\n" + question;
        m_boxes.m_texts.clear();
        m_boxes.m_answers = {c.nAnswer};

        FakeSessionManager session(c.bInteraction);
        m_frame.OnSessionEnd(session);
        Pump();

        EXPECT_EQ(session.m_calls, c.calls);
        EXPECT_EQ(m_boxes.m_texts, c.nAnswer ? std::vector<CString>{strAsked} : std::vector<CString>{});
        EXPECT_EQ(CTavrinProjectDoc::Documents().size(), c.bStillOpen ? 1 : 0);
        EXPECT_EQ(m_frame.MDIClient()->subWindowList().size(), c.bStillOpen ? 1 : 0);
        if (c.bStillOpen && CTavrinProjectDoc::Documents().contains(doc)) {
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(doc->GetDataBasic()->strProjectName, strEdited);
        }
        CProjectInMemory reread;
        CFileDataClass file;
        ASSERT_TRUE(file.ReadProject(FromQString(path), &reread.m_data, &reread.m_option));
        EXPECT_EQ(reread.m_data.m_pDataBasic->strProjectName, c.bSaved ? strEdited : strOriginal);
        while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
        Pump();
    }
}

} // namespace
