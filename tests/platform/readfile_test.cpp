// The check before reading and the bounded reader: only plain files within
// the limit are read, nothing waits on a pipe; the profile and CFile keep to it.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "platform/cfile.h"
#include "platform/profile.h"
#include "platform/readfile.h"
#include "tests/support/tempfile.h"

namespace {

// A listening socket's file at path, closed with the object.
struct SocketFile {
    // The address is zero-filled and at most its size less one characters are copied, so sun_path
    // stays terminated; binding is what makes the socket's file appear at path, and bBound is true
    // only when both the socket and the bind succeeded.
    explicit SocketFile(const std::string& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        bBound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~SocketFile()
    {
        if (fd >= 0) ::close(fd);
    }
    int fd;
    bool bBound = false;
};

} // namespace

TEST(ReadFile, OnlyPlainFilesWithinTheLimitAreRead)
{
    const std::string plain = TempPath("tav_read_plain.bin");
    WriteBytes(plain, "0123456789");
    const std::string pipe = TempPath("tav_read_pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = TempPath("tav_read_folder");
    std::filesystem::create_directory(folder);
    const std::string socket = TempPath("tav_read_socket");
    const SocketFile listening(socket);
    ASSERT_TRUE(listening.bBound);
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9. A path below a
    // plain file counts as missing, and a character device, like a pipe or socket, as special.
    const struct {
        std::string path;
        long long nMax;
        FileRefusal eRefusal;
    } cases[] = {
        {plain, 10, FileRefusal::none},          {plain, 9, FileRefusal::tooLarge},
        {pipe, 100, FileRefusal::special},       {folder, 100, FileRefusal::folder},
        {socket, 100, FileRefusal::special},     {"/dev/zero", 100, FileRefusal::special},
        {TempPath("tav_read_none"), 100, FileRefusal::missing},
        {plain + "/below", 100, FileRefusal::missing},
    };
    for (const auto& c : cases) {
        // Prefilled so that a refusal must leave the buffer empty and a success must replace, not
        // append to, what was there.
        std::vector<BYTE> bytes{1, 2, 3};
        EXPECT_EQ(CheckFileToRead(c.path, c.nMax), c.eRefusal) << c.path << " " << c.nMax;
        // The check and the reader must give the same refusal for every case.
        EXPECT_EQ(ReadWholeFile(c.path, c.nMax, bytes), c.eRefusal) << c.path << " " << c.nMax;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.eRefusal == FileRefusal::none ? "0123456789" : "")
            << c.path;
    }
    // Opened for reading, CFile takes plain files only, and waits on no pipe.
    for (const std::string& path : {pipe, folder, socket}) {
        CFile file;
        CFileException error;
        // No writer ever opens the pipe, so an open that blocked on it would hang the test here; a
        // failure must also set a cause.
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite, &error)) << path;
        EXPECT_NE(error.m_cause, CFileException::none) << path;
    }
    CFile file;
    ASSERT_TRUE(file.Open(plain.c_str(), CFile::modeRead));
    char buf[16] = {};
    // Read returns the ten bytes the file holds, fewer than the sixteen asked for.
    EXPECT_EQ(file.Read(buf, sizeof buf), 10u);
}

TEST(ReadFile, MessageNamesTheFileAndWhy)
{
    // Each message is three lines: a common heading, the path exactly as given (here with
    // backslashes and non-ASCII characters), then a reason particular to the refusal.
    EXPECT_EQ(RefusalMessage(FileRefusal::folder, "C:\\データ\\a.prj"),
              CString("ファイルを読み込めませんでした。\nC:\\データ\\a.prj\nフォルダです。ファイルを指定してください。"));
    EXPECT_EQ(RefusalMessage(FileRefusal::special, "p"),
              CString("ファイルを読み込めませんでした。\np\n通常のファイルではありません（パイプ、デバイスなど）。"));
    EXPECT_EQ(RefusalMessage(FileRefusal::tooLarge, "p"), CString("ファイルを読み込めませんでした。\np\nファイルが大きすぎます。"));
}

// A profile that is a pipe, or too large, reads as empty and is not written over.
TEST(ReadFile, ProfileThatIsNoPlainFileIsNeitherReadNorReplaced)
{
    const std::string pipe = TempPath("tav_profile_pipe.ini");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = TempPath("tav_profile_large.ini");
    // The semicolons alone reach kMaxProfileBytes, so the section header pushes the file past the
    // limit.
    const std::string largeText = "[Office]\r\nCalcYear=20\r\n" + std::string(size_t(kMaxProfileBytes), ';');
    WriteBytes(large, largeText);
    for (const std::string& path : {pipe, large}) {
        char buf[16];
        // An unread profile behaves as if the key were absent, so the default 50 comes back.
        EXPECT_EQ(GetPrivateProfileInt("Office", "CalcYear", 50, path.c_str()), 50u) << path;
        // With a null key name the call lists the section's keys; zero means nothing was listed.
        EXPECT_EQ(GetPrivateProfileString("Office", nullptr, "", buf, sizeof buf, path.c_str()), 0u) << path;
        EXPECT_FALSE(WritePrivateProfileString("Office", "CalcYear", "30", path.c_str())) << path;
    }
    struct stat st;
    // The pipe must still be a FIFO and the large file unchanged byte for byte, so the refused
    // write replaced neither.
    ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(ReadBytes(large), largeText);
}
