// The lock panes of the main frame on a real X server: each pane follows its
// own lock as the server's keyboard extension reports it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "app/shell/keylocks.h"
#include "app/shell/mainframe.h"
#include "app/shell/splashwnd.h"
#include "app/shell/tavrinapp.h"
#include "waitfor.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

// An X server of the test's own (Xvfb with the keyboard extension) on a
// display it picks free, reached by its abstract socket alone: a socket file
// would leave the /tmp/.X11-unix it makes; m_strDisplay is empty when none started.
class XServer {
public:
    XServer()
    {
        // Everything the child needs is made before the fork: between fork and
        // exec a process of several threads may only make system calls.
        const std::string program = InPath("Xvfb");
        int fds[2];
        if (program.empty() || ::pipe2(fds, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* const argv[] = {"Xvfb", "-displayfd", fd.c_str(),  "-nolisten", "tcp",  "-nolisten",
                                    "unix", "+extension", "XKEYBOARD", "-noreset",  nullptr};
        m_pid = ::fork();
        if (m_pid == 0) {
            // The server writes its display number to the pipe once it listens.
            const int nNull = ::open("/dev/null", O_WRONLY);
            if (::fcntl(fds[1], F_SETFD, 0) == 0 && nNull >= 0 && ::dup2(nNull, 2) >= 0)
                ::execv(program.c_str(), const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid > 0) m_strDisplay = ReadDisplay(fds[0]);
        ::close(fds[0]);
    }
    ~XServer()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    std::string m_strDisplay;

private:
    // The program's file in a folder of PATH; empty when there is none.
    static std::string InPath(const char* pszName)
    {
        const char* pszPath = std::getenv("PATH");
        std::stringstream folders(pszPath ? pszPath : "");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::string file = folder + "/" + pszName;
            if (!folder.empty() && ::access(file.c_str(), X_OK) == 0) return file;
        }
        return std::string();
    }
    // ":<number>" from the server, empty when it ends or says nothing in time.
    static std::string ReadDisplay(int fd)
    {
        std::string number;
        pollfd p{fd, POLLIN, 0};
        char c;
        while (::poll(&p, 1, 20000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') number += c;
        return number.empty() ? std::string() : ":" + number;
    }

    pid_t m_pid = -1;
};

// The modifier a lock key locks on the server; Scroll Lock, which the usual
// keymap binds to none, gets a free one.
unsigned LockModifier(Display* pDisplay, KeySym keysym)
{
    if (const unsigned mask = XkbKeysymToModifiers(pDisplay, keysym)) return mask;
    XModifierKeymap* map = XGetModifierMapping(pDisplay);
    unsigned mask = 0;
    for (int mod = Mod1MapIndex; mod <= Mod5MapIndex && !mask; ++mod) {
        bool bFree = true;
        for (int k = 0; k < map->max_keypermod; ++k)
            bFree = bFree && map->modifiermap[mod * map->max_keypermod + k] == 0;
        if (!bFree) continue;
        map = XInsertModifiermapEntry(map, XKeysymToKeycode(pDisplay, keysym), mod);
        if (XSetModifierMapping(pDisplay, map) == MappingSuccess) mask = 1u << mod;
    }
    XFreeModifiermap(map);
    return mask;
}

class KeyLockServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (m_server.m_strDisplay.empty()) GTEST_SKIP() << "no X server (Xvfb) could be started";
        m_pDisplay = XOpenDisplay(m_server.m_strDisplay.c_str());
        if (!m_pDisplay) GTEST_SKIP() << "the X server " << m_server.m_strDisplay << " could not be opened";
    }
    void TearDown() override
    {
        if (m_pDisplay) XCloseDisplay(m_pDisplay);
    }
    // Locks exactly the modifiers of mask.
    void LockOnly(unsigned mask)
    {
        XkbLockModifiers(m_pDisplay, XkbUseCoreKbd, 0xFF, mask);
        XSync(m_pDisplay, False);
    }

    XServer m_server;
    Display* m_pDisplay = nullptr;
};

} // namespace

// Each of Caps, Num and Scroll Lock locked alone, then all and none: the
// source reports that lock on and the others off, and the frame's panes show
// the locks that are on.
TEST_F(KeyLockServer, EachPaneReadsItsOwnLock)
{
    const struct {
        KeyLock lock;
        KeySym keysym;
        const char* pszPane;
    } locks[] = {
        {KeyLock::Caps, XK_Caps_Lock, "CAP"},
        {KeyLock::Num, XK_Num_Lock, "NUM"},
        {KeyLock::Scroll, XK_Scroll_Lock, "SCRL"},
    };
    unsigned masks[std::size(locks)];
    for (size_t i = 0; i < std::size(locks); ++i) {
        masks[i] = LockModifier(m_pDisplay, locks[i].keysym);
        ASSERT_NE(masks[i], 0u) << locks[i].pszPane;
    }
    std::unique_ptr<CKeyLockSource> source = XkbKeyLocks(m_pDisplay);
    ASSERT_NE(source, nullptr) << "the server has the keyboard extension";
    CKeyLockSource* pSource = source.get();

    CSplashWnd::EnableSplashScreen(FALSE);
    CTavrinApp app;
    CMainFrame frame;
    CSplashWnd::EnableSplashScreen(TRUE);
    frame.SetKeyLockSource(std::move(source));
    auto shown = [&frame] {
        QStringList panes;
        for (int i = int(KeyLock::Caps); i <= int(KeyLock::Scroll); ++i) panes << frame.m_apIndicator[i]->text();
        return panes.join(QLatin1Char('|')).toStdString();
    };
    const struct {
        unsigned nLocked; // bits of locks
        const char* pszShown;
    } steps[] = {{1, "CAP||"}, {2, "|NUM|"}, {4, "||SCRL"}, {7, "CAP|NUM|SCRL"}, {0, "||"}};
    for (const auto& step : steps) {
        unsigned mask = 0;
        for (size_t i = 0; i < std::size(locks); ++i)
            if (step.nLocked & (1u << i)) mask |= masks[i];
        LockOnly(mask);
        for (size_t i = 0; i < std::size(locks); ++i) {
            const LockState expected = step.nLocked & (1u << i) ? LockState::On : LockState::Off;
            EXPECT_EQ(int(pSource->State(locks[i].lock)), int(expected)) << locks[i].pszPane << " at " << step.pszShown;
        }
        EXPECT_TRUE(WaitFor([&] { return shown() == step.pszShown; })) << step.pszShown << " shows " << shown();
    }
}
