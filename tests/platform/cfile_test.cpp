/*
 * Tests CFile against the real file system in temporary paths. They cover writing, reading,
 * seeking and cutting; failures and the cause they report; sharing modes between two opens of one
 * file; the conversion of code page 932 names with backslashes to UTF-8 names with slashes; and
 * the stamp that tells a file apart from a changed one. Errors come as thrown CFileException
 * pointers, which each catcher must Delete. Every test removes the files it makes.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/cfile.h"
#include "tests/support/tempfile.h"

TEST(CFile, WriteReadSeekAndLength)
{
    const std::string path = TempPath("tav_cfile_rw.bin");
    {
        CFile f;
        // modeCreate with modeWrite makes the file or empties an existing one, so the length
        // afterwards is just the 11 bytes written.
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        f.Write("HELLO WORLD", 11);
        EXPECT_EQ(f.GetLength(), 11);
        f.Close();
    }
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    char buf[32] = {};
    // From offset 6, a read of up to 32 bytes gets the 5 bytes that are left, and the next read
    // gets 0 at the end of the file.
    f.Seek(6, CFile::begin);
    EXPECT_EQ(f.Read(buf, sizeof buf), 5u);
    EXPECT_STREQ(buf, "WORLD");
    EXPECT_EQ(f.Read(buf, sizeof buf), 0u);
    // A file opened for reading cannot be cut.
    try {
        f.SetLength(5);
        ADD_FAILURE() << "cut a file opened for reading";
    } catch (CFileException* e) {
        e->Delete();
    }
    f.Close();

    // Written over without emptying it first, then cut behind what was written.
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    EXPECT_EQ(f.GetLength(), 11);
    f.Write("BYE", 3);
    f.SetLength(f.GetPosition());
    f.Close();
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    std::fill(std::begin(buf), std::end(buf), 0);
    EXPECT_EQ(f.Read(buf, sizeof buf), 3u);
    EXPECT_STREQ(buf, "BYE");
    f.Close();
    std::remove(path.c_str());
}

TEST(CFile, MissingFileFailsWithCause)
{
    CFile f;
    CFileException e;
    // The parent folder does not exist; the cause is still reported through the optional exception
    // argument rather than thrown.
    EXPECT_FALSE(f.Open(TempPath("tav_no_such_dir/x.prj").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(TempPath("tav_no_such_file.prj").c_str(), status));
}

namespace {

// A file of four bytes at path.
void WriteFourBytes(const std::string& path)
{
    CFile f;
    // An ASSERT failure returns only from this void helper, so the caller goes on without the
    // file.
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    f.Write("DATA", 4);
}

} // namespace

TEST(CFile, ExclusiveOpenLocksOutOthersAndLeavesContent)
{
    const std::string path = TempPath("tav_cfile_lock.bin");
    WriteFourBytes(path);
    CFile first;
    ASSERT_TRUE(first.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
    CFile second;
    CFileException e;
    // A refused create must not truncate the file the first opener holds.
    EXPECT_FALSE(second.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    // The first opener still sees 4 bytes, which shows that the refused create truncated nothing.
    EXPECT_EQ(first.GetLength(), 4);
    first.Close();
    // Once the first opener has closed, an exclusive open succeeds.
    EXPECT_TRUE(second.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
    second.Close();
    std::remove(path.c_str());
}

// Several programs may read one project at once; none may write it meanwhile.
TEST(CFile, DenyWriteReadersShareTheFileAndKeepWritersOut)
{
    const std::string path = TempPath("tav_cfile_share.bin");
    WriteFourBytes(path);
    CFile first;
    CFile second;
    ASSERT_TRUE(first.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    // Two deny-write readers can hold the file at once, while an exclusive writer is refused until
    // both have closed.
    EXPECT_TRUE(second.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    CFile writer;
    CFileException e;
    EXPECT_FALSE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(first.GetLength(), 4);
    first.Close();
    second.Close();
    EXPECT_TRUE(writer.Open(path.c_str(), CFile::modeWrite | CFile::shareExclusive));
    writer.Close();
    std::remove(path.c_str());
}

TEST(CFile, WriteOnAClosedFileThrows)
{
    CFile f;
    try {
        // The file was never opened, so Write throws rather than returning a failure.
        f.Write("x", 1);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        e->Delete();
    }
}

// File names are code page 932 with "\" separators; the system sees UTF-8
// with "/". "表" has 0x5C as its trail byte and must survive.
TEST(CFile, NamesAreConvertedForTheSystem)
{
    const std::filesystem::path folder = TempPath("cfile_names");
    std::filesystem::create_directories(folder);
    // The name is built with a "\" separator and a code page 932 file name, and the check looks
    // for the UTF-8 name with "/" on disk.
    const CString name = CString(folder.string().c_str()) + "\\標準税率表.tax";
    CFile file;
    ASSERT_TRUE(file.Open(name, CFile::modeCreate | CFile::modeWrite));
    file.Write("x", 1);
    file.Close();
    const std::filesystem::path system = folder / std::filesystem::path(u8"標準税率表.tax");
    EXPECT_TRUE(std::filesystem::exists(system));
    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus(name, status));
    // Rename and Remove convert their names in the same way, so the file can be found under the
    // UTF-8 name.
    CFile::Rename(name, name + ".bak");
    EXPECT_TRUE(std::filesystem::exists(system.string() + ".bak"));
    CFile::Remove(name + ".bak");
    EXPECT_FALSE(std::filesystem::exists(system.string() + ".bak"));
    std::filesystem::remove_all(folder);
}

// A name with bytes that are no code page 932 character names no file of
// the system: every way to it fails with EILSEQ, and nothing is made.
TEST(CFile, NameWithoutASystemFormIsRefused)
{
    const std::filesystem::path folder = TempPath("cfile_foreign");
    std::filesystem::create_directories(folder);
    const CString name = CString(folder.string().c_str()) + "/Caf\xFF.prj";
    // A name with no system form converts to an empty string, while a name holding "表" has a
    // system form.
    EXPECT_TRUE(CFile::SystemFileName(name).empty());
    EXPECT_FALSE(CFile::HasSystemName(name));
    EXPECT_TRUE(CFile::HasSystemName(CString(folder.string().c_str()) + "/表.prj"));
    // A plain open and a create both fail alike, with EILSEQ and badPath.
    for (const UINT nFlags : {UINT(CFile::modeRead), UINT(CFile::modeCreate | CFile::modeWrite)}) {
        CFile file;
        CFileException e;
        EXPECT_FALSE(file.Open(name, nFlags, &e));
        EXPECT_EQ(e.m_lOsError, EILSEQ);
        EXPECT_EQ(e.m_cause, CFileException::badPath);
    }
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(name, status));
    CFileStamp stamp;
    EXPECT_FALSE(CFile::GetStamp(name, stamp));
    // Remove and Rename report the same error by throwing, and the folder staying empty shows that
    // nothing was created.
    for (const auto& act : {std::function<void()>([&] { CFile::Remove(name); }),
                            std::function<void()>([&] { CFile::Rename(name, name + ".bak"); })}) {
        try {
            act();
            ADD_FAILURE() << "no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_lOsError, EILSEQ);
            e->Delete();
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

// The stamp of a file tells another file under its name, another size and
// another modification time, to the nanosecond.
TEST(CFile, StampTellsEveryChangeOfTheFile)
{
    const std::string path = TempPath("tav_cfile_stamp.bin");
    WriteBytes(path, "DATA");
    CFileStamp first;
    ASSERT_TRUE(CFile::GetStamp(path.c_str(), first));
    CFileStamp again;
    ASSERT_TRUE(CFile::GetStamp(path.c_str(), again));
    EXPECT_TRUE(again == first);
    EXPECT_EQ(first.nSize, 4);

    // Flipping the lowest bit of the nanoseconds moves the modification time by one nanosecond,
    // which is enough to change the stamp while the inode stays the same.
    const timespec times[2] = {{first.nModifiedSeconds, first.nModifiedNanoseconds ^ 1},
                               {first.nModifiedSeconds, first.nModifiedNanoseconds ^ 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ASSERT_TRUE(CFile::GetStamp(path.c_str(), again));
    EXPECT_FALSE(again == first);
    EXPECT_EQ(again.nInode, first.nInode);

    // A new file with the same size and the same times is renamed over the path, so only its
    // identity differs, and the stamp still tells it apart.
    WriteBytes(path + ".new", "DATA");
    const timespec same[2] = {{first.nModifiedSeconds, first.nModifiedNanoseconds},
                              {first.nModifiedSeconds, first.nModifiedNanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (path + ".new").c_str(), same, 0), 0);
    std::filesystem::rename(path + ".new", path);
    ASSERT_TRUE(CFile::GetStamp(path.c_str(), again));
    EXPECT_EQ(again.nSize, first.nSize);
    EXPECT_EQ(again.nModifiedNanoseconds, first.nModifiedNanoseconds);
    EXPECT_FALSE(again == first);

    std::remove(path.c_str());
    // Once the file is removed, GetStamp fails.
    EXPECT_FALSE(CFile::GetStamp(path.c_str(), again));
}
