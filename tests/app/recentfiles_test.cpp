// The recently used projects of the File menu: newest first, four at most,
// kept in the profile; an entry whose file is gone leaves the list.
#include <QMenu>
#include <QMenuBar>

#include "platform/profile.h"
#include "projectdoctest.h"

namespace {

// Gives the file names alone, without their folders, in list order, so the expectations hold
// whatever the scratch folder is and however a path was spelled.
std::vector<std::string> Names(const CRecentFileList& list)
{
    std::vector<std::string> names;
    // QFileInfo::fileName drops the folder, so "/p/../p/c.PRJ" is listed as "c.PRJ".
    for (int i = 0; i < list.GetSize(); ++i) names.push_back(QFileInfo(ToQString(list[i])).fileName().toStdString());
    return names;
}

using NameList = std::vector<std::string>;

TEST(RecentFileList, KeepsTheFourNewestFirstAndMovesAReusedFileUp)
{
    CRecentFileList list;
    // Five files go into a list of four: a, the oldest, falls off the end and e, the newest, is
    // first.
    for (const char* psz : {"/p/a.PRJ", "/p/b.PRJ", "/p/c.PRJ", "/p/d.PRJ", "/p/e.PRJ"}) list.Add(psz);
    EXPECT_EQ(Names(list), (NameList{"e.PRJ", "d.PRJ", "c.PRJ", "b.PRJ"}));
    // The same file spelled through ".." is recognised as c and moved to the top instead of being
    // added, so b is not pushed out. The entry takes the new spelling, as the menu text below
    // shows.
    list.Add("/p/../p/c.PRJ");
    EXPECT_EQ(Names(list), (NameList{"c.PRJ", "e.PRJ", "d.PRJ", "b.PRJ"}));
    // Index 1 is e, the entry just behind the moved c.
    list.Remove(1);
    EXPECT_EQ(Names(list), (NameList{"c.PRJ", "d.PRJ", "b.PRJ"}));
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /p/../p/c.PRJ"));
    // An ampersand in a path is doubled in the menu text so that Qt shows it rather than taking it
    // as a mnemonic; "&1" is the entry's own accelerator.
    list.Add("/p/R&D.PRJ");
    EXPECT_EQ(list.MenuText(0), QStringLiteral("&1 /p/R&&D.PRJ"));
}

TEST(RecentFileList, IsKeptInItsProfileSection)
{
    QTemporaryDir dir;
    const std::string ini = dir.filePath(QStringLiteral("t.ini")).toStdString();
    // A File4 key left from an earlier list: it does not come back when the file is read again, so
    // writing the list replaces the section's old entries.
    WritePrivateProfileString("Recent File List", "File4", "/old/x.PRJ", ini.c_str());
    CRecentFileList list;
    list.Add("/p/a.PRJ");
    list.Add("/p/駅前ビル.PRJ");
    CProfile profile;
    profile.Load(ini.c_str());
    list.WriteList(profile);
    ASSERT_TRUE(profile.Save(ini.c_str()));
    CRecentFileList read;
    // The stale entry shows that ReadList replaces the list rather than adding to it.
    read.Add("/p/stale.PRJ");
    CProfile reread;
    reread.Load(ini.c_str());
    read.ReadList(reread);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], "/p/駅前ビル.PRJ");
    EXPECT_EQ(read[1], "/p/a.PRJ");
}

// A path longer than the profile keeps is left out, as cut it would name
// another file; one with a line break is not written, as it would break the
// profile's lines.
TEST(RecentFileList, KeepsOnlyPathsAProfileLineHoldsWhole)
{
    // "/" and 497 characters make 498, the longest path kept whole. File2, at 499 characters, is
    // dropped on reading.
    const std::string longest = "/" + std::string(497, 'x');
    CProfile profile;
    profile.Parse("[Recent File List]\r\nFile1=" + longest + "\r\nFile2=/" + std::string(498, 'y') +
                  "\r\nFile3=/p/c.PRJ\r\n");
    CRecentFileList list;
    list.ReadList(profile);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0].str(), longest);
    EXPECT_EQ(list[1], "/p/c.PRJ");

    // A path whose line breaks would write a new [Office] section into the profile. It is left out
    // when written, so reading the profile back gives only the two earlier entries.
    list.Add("/p/x\n[Office]\nCalcYear=1.PRJ");
    list.WriteList(profile);
    EXPECT_EQ(profile.Text().find("[Office]"), std::string::npos) << profile.Text();
    CProfile reread;
    reread.Parse(profile.Text());
    CRecentFileList read;
    read.ReadList(reread);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0].str(), longest);
}

class RecentFilesTest : public ProjectDocTest {
protected:
    void SetUp() override
    {
        ProjectDocTest::SetUp();
        m_app.m_strTaxFileName = ShippedFile("標準税率.tax");
        // The profile goes to the scratch folder, so SaveProfile and LoadProfile never touch a
        // real one.
        m_app.m_strIniPath = Path("tavrin.ini");
    }
    CString Copy(const char* pszName) const
    {
        // Copies the example that ProjectDocTest::SetUp wrote, so each name is a separate project
        // file.
        QFile::copy(ToQString(m_strPath), ToQString(Path(pszName)));
        return Path(pszName);
    }
    CTavrinProjectDoc* Open(const CString& strPath)
    {
        // Queues IDNO for the message box that opening shows, as OpenExample does.
        m_boxes.m_answers.push_back(IDNO);
        return m_app.OpenDocumentFile(strPath);
    }
    // The texts of the File menu's recent-file items on the screen.
    QStringList MenuEntries()
    {
        // Brings the menu items up to date before their visibility and texts are read.
        m_frame.UpdateCommandUI();
        QStringList texts;
        for (QAction* menu : m_frame.menuBar()->actions()) {
            if (!menu->isVisible() || !menu->menu()) continue;
            for (QAction* item : menu->menu()->actions())
                if (item->isVisible() && item->text().startsWith(QLatin1Char('&')) && item->text().at(1).isDigit())
                    texts << item->text();
        }
        return texts;
    }
};

TEST_F(RecentFilesTest, OpenedAndSavedProjectsAreListedNewestFirst)
{
    // Of the five projects opened, only the newest four stay listed.
    for (const char* psz : {"a.PRJ", "b.PRJ", "c.PRJ", "d.PRJ", "e.PRJ"}) ASSERT_NE(Open(Copy(psz)), nullptr) << psz;
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"e.PRJ", "d.PRJ", "c.PRJ", "b.PRJ"}));
    EXPECT_EQ(MenuEntries(), (QStringList{QStringLiteral("&1 ") + ToQString(Path("e.PRJ")),
                                          QStringLiteral("&2 ") + ToQString(Path("d.PRJ")),
                                          QStringLiteral("&3 ") + ToQString(Path("c.PRJ")),
                                          QStringLiteral("&4 ") + ToQString(Path("b.PRJ"))}));

    // An open project chosen again moves up; a project saved under a new name comes first.
    CTavrinProjectDoc* c = Open(Path("c.PRJ"));
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"c.PRJ", "e.PRJ", "d.PRJ", "b.PRJ"}));
    // The scripted file dialog returns this path for Save As.
    m_strDialogPath = Path("f.PRJ");
    ASSERT_TRUE(c->OnFileSaveAs());
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"f.PRJ", "c.PRJ", "e.PRJ", "d.PRJ"}));

    // The list outlives the program in the profile.
    m_app.SaveProfile();
    // Clearing the list first shows that LoadProfile fills it from the profile alone.
    m_app.m_recentFileList = CRecentFileList();
    m_app.LoadProfile();
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"f.PRJ", "c.PRJ", "e.PRJ", "d.PRJ"}));
}

TEST_F(RecentFilesTest, AnEntryOfARemovedFileLeavesTheList)
{
    for (const char* psz : {"a.PRJ", "b.PRJ", "c.PRJ"}) ASSERT_NE(Open(Copy(psz)), nullptr) << psz;
    while (!CTavrinProjectDoc::Documents().isEmpty()) delete CTavrinProjectDoc::Documents().first();
    // Lets the closed documents' windows finish being deleted before the menu command runs.
    Pump();
    ASSERT_TRUE(QFile::remove(ToQString(Path("b.PRJ"))));
    m_boxes.m_shown.clear();
    // The second entry of the list c, b, a is b.PRJ, whose file is gone. One box is shown, nothing
    // opens and the entry leaves, so no third entry is left to enable.
    m_frame.OnMainCommand(ID_FILE_MRU_FILE1 + 1);
    Pump();
    EXPECT_EQ(m_boxes.m_shown.size(), 1u);
    EXPECT_TRUE(CTavrinProjectDoc::Documents().isEmpty());
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"c.PRJ", "a.PRJ"}));
    EXPECT_EQ(MenuEntries().size(), 2);
    EXPECT_FALSE(m_frame.QueryCommand(ID_FILE_MRU_FILE1 + 2).m_bEnabled);

    // An entry that opens is the last project and comes first.
    m_boxes.m_answers.push_back(IDNO);
    // After b left, the second entry is a.PRJ.
    m_frame.OnMainCommand(ID_FILE_MRU_FILE1 + 1);
    Pump();
    ASSERT_EQ(CTavrinProjectDoc::Documents().size(), 1);
    EXPECT_EQ(m_app.m_strDataFileName, Path("a.PRJ"));
    EXPECT_EQ(Names(m_app.m_recentFileList), (NameList{"a.PRJ", "c.PRJ"}));
}

} // namespace
