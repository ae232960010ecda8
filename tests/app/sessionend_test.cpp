// The desktop ends its session with an edited project open: the save question
// decides whether the logout goes on, and nothing edited is dropped unasked.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qsessionmanager_p.h>
#include <qpa/qplatformsessionmanager.h>
#include <utility>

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

// The platform's half of the application's QSessionManager, put in place of
// the toolkit's while it lives: what the program asks of the session manager
// reaches the recorder as it would reach the desktop.
class RecordingPlatformSession : public QPlatformSessionManager {
public:
    explicit RecordingPlatformSession(FakeSessionManager& record)
        : QPlatformSessionManager(QString(), QString()), m_record(record),
          m_pManager(static_cast<QSessionManagerPrivate*>(
              QObjectPrivate::get(QGuiApplicationPrivate::instance()->session_manager))),
          m_pToolkit(std::exchange(m_pManager->platformSessionManager, this))
    {
    }
    ~RecordingPlatformSession() override { m_pManager->platformSessionManager = m_pToolkit; }
    bool allowsInteraction() override { return m_record.AllowsInteraction(); }
    void release() override { m_record.Release(); }
    void cancel() override { m_record.Cancel(); }

private:
    FakeSessionManager& m_record;
    QSessionManagerPrivate* m_pManager;
    QPlatformSessionManager* m_pToolkit;
};

struct SessionEndCase {
    const char* pszName;
    bool bInteraction;
    int nAnswer; // to the save question; 0: none asked
    std::vector<std::string> calls;
    bool bStillOpen;
    bool bSaved;
};

class SessionEndTest : public ProjectDocTest {
protected:
    // The worked example open with its name edited when endSession ends the
    // session on the recorder: the question asked, the calls on the session
    // manager, the project left open or closed, and what its file holds.
    void ExpectSessionEnd(const SessionEndCase& c, const std::function<void(FakeSessionManager&)>& endSession)
    {
        SCOPED_TRACE(c.pszName);
        const CString strEdited = "会期末の変更";
        CString question;
        question.LoadString(16001); // the edited project's save question
        const QString path = m_dir.filePath(QString::fromLatin1(c.pszName) + QStringLiteral(".PRJ"));
        ASSERT_TRUE(QFile::copy(ToQString(m_strPath), path));
        m_boxes.m_answers.clear();
        ExampleDoc* doc = OpenExample(FromQString(path));
        ASSERT_NE(doc, nullptr);
        const CString strOriginal = doc->GetDataBasic()->strProjectName;
        doc->GetDataBasic()->strProjectName = strEdited;
        doc->SetDataEdited(CTavrinProjectDoc::kBasicSheet);
        const CString strAsked = doc->GetTitle() + "\n" + question;
        m_boxes.m_texts.clear();
        m_boxes.m_answers = {c.nAnswer};

        FakeSessionManager session(c.bInteraction);
        endSession(session);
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
};

// The session ends with the worked example open and its name edited: キャンセル
// cancels the logout and keeps the project as it was, はい saves it and いいえ
// drops the edit, both letting the logout go on. A desktop that allows no
// questions gets none, and the project stays open with its edit.
TEST_F(SessionEndTest, TheSaveQuestionDecidesAndNothingEditedIsDroppedUnasked)
{
    const SessionEndCase cases[] = {
        {"cancel", true, IDCANCEL, {"allowsInteraction", "cancel"}, true, false},
        {"yes", true, IDYES, {"allowsInteraction", "release"}, false, true},
        {"no", true, IDNO, {"allowsInteraction", "release"}, false, false},
        {"no questions allowed", false, 0, {"allowsInteraction"}, true, false},
    };
    for (const auto& c : cases)
        ExpectSessionEnd(c, [this](FakeSessionManager& session) { m_frame.OnSessionEnd(session); });
}

// The logout as the desktop brings it: the toolkit's own commit-data request,
// started as the window system's plug-in starts it, and the application's
// QSessionManager. キャンセル cancels the logout through that manager and keeps
// the edit, はい saves it, and without leave to ask nothing is asked or cancelled.
TEST_F(SessionEndTest, TheToolkitsRequestReachesTheSaveQuestion)
{
    const SessionEndCase cases[] = {
        {"toolkit cancel", true, IDCANCEL, {"allowsInteraction", "cancel"}, true, false},
        {"toolkit yes", true, IDYES, {"allowsInteraction", "release"}, false, true},
        {"toolkit no questions allowed", false, 0, {"allowsInteraction"}, true, false},
    };
    for (const auto& c : cases) {
        ExpectSessionEnd(c, [](FakeSessionManager& session) {
            RecordingPlatformSession platform(session);
            platform.appCommitData();
        });
    }
}

} // namespace
