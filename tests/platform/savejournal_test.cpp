// Temporaries of saves a killed program left behind go at the next start,
// wherever they were; those of a running program, or held locked, stay.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/savejournal.h"
#include "tests/support/keptstate.h"
#include "tests/support/tempfile.h"

namespace {

size_t NoteCount(const std::string& folder)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A process that notes the temporaries and writes them, then ends at once
// (as a kill would end it), or first waits for the other end of its pipe to close.
pid_t SaveAndDie(const std::vector<std::string>& temps, const int* pWaitPipe = nullptr)
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int nWaitFd = pWaitPipe ? pWaitPipe[0] : -1;
    if (pWaitPipe) ::close(pWaitPipe[1]);
    std::vector<CSaveJournalEntry*> notes;
    for (const std::string& temp : temps) {
        notes.push_back(new CSaveJournalEntry(temp));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) ::close(fd);
    }
    char c;
    if (nWaitFd >= 0) while (::read(nWaitFd, &c, 1) > 0) {}
    ::_exit(0);
}

} // namespace

TEST(SaveJournal, StaleTemporariesGoAtTheNextStart)
{
    const std::string journal = TempPath("tav_journal");
    SetSaveJournalFolder(journal);
    const std::string stale = TempPath("tav_killed.prj.~tav");
    const std::string locked = TempPath("tav_locked.tax.~tav");
    const std::string running = TempPath("tav_running.pdf.part");

    int waiting[2];
    ASSERT_EQ(::pipe(waiting), 0);
    const pid_t alive = SaveAndDie({running}, waiting);
    ::close(waiting[0]);
    const pid_t dead = SaveAndDie({stale, locked});
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    // The running one has noted and written its temporary once the dead one's
    // notes are counted with it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((NoteCount(journal) < 3 || !std::filesystem::exists(running)) && std::chrono::steady_clock::now() < deadline)
        ::sched_yield();
    ASSERT_EQ(NoteCount(journal), 3u);
    const int lock = ::open(locked.c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    RemoveStaleTemporaries();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(locked)) << "a file some save holds locked";
    EXPECT_TRUE(std::filesystem::exists(running)) << "the temporary of a running program";
    EXPECT_EQ(NoteCount(journal), 1u);

    ::close(lock);
    ::close(waiting[1]);
    ASSERT_EQ(::waitpid(alive, nullptr, 0), alive);
    RemoveStaleTemporaries();
    EXPECT_FALSE(std::filesystem::exists(running));
    EXPECT_EQ(NoteCount(journal), 0u);
    SetSaveJournalFolder(std::string());
}

// A note lives as long as its entry and names the temporary.
TEST(SaveJournal, EntryNotesTheTemporaryWhileItLives)
{
    const std::string journal = TempPath("tav_journal_entry");
    SetSaveJournalFolder(journal);
    {
        const CSaveJournalEntry note("/somewhere/a.prj.~tav");
        ASSERT_EQ(NoteCount(journal), 1u);
        EXPECT_EQ(ReadBytes(std::filesystem::directory_iterator(journal)->path().string()), "/somewhere/a.prj.~tav");
    }
    EXPECT_EQ(NoteCount(journal), 0u);
    SetSaveJournalFolder(std::string());
}

// A note written by hand, or by anything but a save, names no temporary of
// ours: it goes, and the file it names stays, even when it is not locked.
TEST(SaveJournal, NoteNamingAnythingButATemporaryGoesAlone)
{
    const std::string journal = TempPath("tav_journal_forged");
    SetSaveJournalFolder(journal);
    const KeptCurrentFolder start;
    std::filesystem::current_path(ProcessTempFolder());
    const std::string project = TempPath("tav_real.prj");
    const struct {
        std::string strNamed; // what the note names
        std::string strFile;  // the file that must stay
    } forged[] = {
        {project, project},
        {project + ".bak", project + ".bak"},
        {project + ".~tav.prj", project + ".~tav.prj"},
        {TempPath(".~tav"), TempPath(".~tav")},
        {TempPath("..part"), TempPath("..part")},
        {"tav_real.prj.~tav", TempPath("tav_real.prj.~tav")},
        {project + std::string(1, '\0') + ".~tav", project},
    };
    for (size_t i = 0; i < std::size(forged); ++i) {
        WriteBytes(forged[i].strFile, "kept");
        WriteBytes(journal + "/forged-" + std::to_string(i), forged[i].strNamed);
    }
    RemoveStaleTemporaries();
    EXPECT_EQ(NoteCount(journal), 0u);
    for (const auto& c : forged) EXPECT_EQ(ReadBytes(c.strFile), "kept") << c.strFile;
    SetSaveJournalFolder(std::string());
}

// A temporary noted by a relative name goes from where it was written, even
// when the next start runs in another folder.
TEST(SaveJournal, RelativeNameIsNotedAbsolute)
{
    const std::string journal = TempPath("tav_journal_relative");
    SetSaveJournalFolder(journal);
    const KeptCurrentFolder start;
    std::filesystem::create_directories(TempPath("saved_here"));
    std::filesystem::create_directories(TempPath("started_here"));
    std::filesystem::current_path(TempPath("saved_here"));
    const pid_t dead = SaveAndDie({"a.prj.~tav"});
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    std::filesystem::current_path(TempPath("started_here"));
    WriteBytes("a.prj.~tav", "not the noted one");
    RemoveStaleTemporaries();
    EXPECT_FALSE(std::filesystem::exists(TempPath("saved_here/a.prj.~tav")));
    EXPECT_TRUE(std::filesystem::exists(TempPath("started_here/a.prj.~tav")));
    SetSaveJournalFolder(std::string());
}
