// Permission checks as a user without privileges. A test process that runs
// as root takes the file-system identity of nobody for as long as the object
// lives (that identity alone: this thread's file access, nothing else), so
// the checks run unprivileged on a root CI machine too; a process of another
// user runs them as that user. What nobody must reach is made in a
// CNobodysFolder.
#pragma once

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tests/support/keptstate.h"
#include "tests/support/tempfile.h"

constexpr uid_t kNobody = 65534;

// A fresh folder of nobody's (when the process is root) where nobody can
// reach it; it goes after the identity is given back.
class CNobodysFolder : public CReachableFolder {
public:
    CNobodysFolder()
    {
        if (::geteuid() == 0 && ::chown(Path().c_str(), kNobody, kNobody) != 0)
            m_strFailure = "the folder cannot be given to nobody: " + std::string(std::strerror(errno));
    }

    // Why the folder could not be given to nobody; empty when it was.
    const std::string& Failure() const { return m_strFailure; }

private:
    std::string m_strFailure;
};

class CUnprivileged {
public:
    // The folder is the current folder while the object lives: the test works
    // there, never in the checkout or the folder it started in, which may be
    // closed to nobody. Fixtures are read and files prepared before.
    explicit CUnprivileged(const CNobodysFolder& folder) : m_strFailure(folder.Failure())
    {
        if (!m_strFailure.empty()) return;
        if (::chdir(folder.Path().c_str()) != 0) {
            m_strFailure = "the folder cannot be entered: " + std::string(std::strerror(errno));
            return;
        }
        if (::geteuid() == 0) {
            m_bSwitched = true;
            ::setfsgid(kNobody);
            ::setfsuid(kNobody);
            if (::setfsuid(uid_t(-1)) != int(kNobody) || ::setfsgid(gid_t(-1)) != int(kNobody)) {
                m_strFailure = "the file identity of nobody cannot be taken";
                return;
            }
        }
        CheckClosedFile();
    }
    // The identity first, then the current folder (m_folder).
    ~CUnprivileged()
    {
        if (!m_bSwitched) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    CUnprivileged(const CUnprivileged&) = delete;
    CUnprivileged& operator=(const CUnprivileged&) = delete;

    // Why the checks cannot run without privileges; empty when they can.
    const std::string& Failure() const { return m_strFailure; }
    // TRUE when the process is not root but opens files closed to it.
    bool PrivilegedUser() const { return m_bPrivilegedUser; }

private:
    // A file of mode 0 made in the current folder must not open.
    void CheckClosedFile()
    {
        const char szProbe[] = "closed-probe";
        const int fd = ::open(szProbe, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
        if (fd < 0) {
            m_strFailure = "the folder cannot be written: " + std::string(std::strerror(errno));
            return;
        }
        ::close(fd);
        const int reopened = ::open(szProbe, O_RDONLY | O_CLOEXEC);
        ::unlink(szProbe);
        if (reopened < 0) return;
        ::close(reopened);
        m_strFailure = "a file of mode 0 still opens for user " + std::to_string(m_bSwitched ? kNobody : ::geteuid());
        m_bPrivilegedUser = !m_bSwitched;
    }

    KeptCurrentFolder m_folder;
    std::string m_strFailure;
    bool m_bSwitched = false;
    bool m_bPrivilegedUser = false;
};

// Fails the test with the reason when the checks cannot run without
// privileges; a process of another user than root that opens files closed to
// it skips the test instead, saying so.
#define ASSERT_UNPRIVILEGED(user)                                                                   \
    if ((user).Failure().empty()) {                                                                 \
    } else if ((user).PrivilegedUser())                                                             \
        GTEST_SKIP() << "the checks need a user without privileges: " << (user).Failure();          \
    else                                                                                            \
        FAIL() << "the checks cannot run without privileges: " << (user).Failure()
