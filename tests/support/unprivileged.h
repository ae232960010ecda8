// Permission checks as a user without privileges. A test process that runs
// as root takes the file-system identity of nobody for as long as the object
// lives (that identity alone: this thread's file access, nothing else), so
// the checks run unprivileged on a root CI machine too.
#pragma once

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

class CUnprivileged {
public:
    static constexpr uid_t kNobody = 65534;

    // The folder is given to nobody first, so the tests can work in it.
    explicit CUnprivileged(const std::string& strFolder)
    {
        if (::geteuid() != 0) {
            m_bActive = true;
            return;
        }
        if (::chown(strFolder.c_str(), kNobody, kNobody) != 0) return;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        m_bActive = m_bSwitched = ::setfsuid(uid_t(-1)) == int(kNobody);
    }
    ~CUnprivileged()
    {
        if (!m_bSwitched) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    CUnprivileged(const CUnprivileged&) = delete;
    CUnprivileged& operator=(const CUnprivileged&) = delete;

    // FALSE when the process is root and cannot give up its file privileges.
    bool Active() const { return m_bActive; }

private:
    bool m_bActive = false;
    bool m_bSwitched = false;
};

#define SKIP_UNLESS_UNPRIVILEGED(user) \
    if (!(user).Active()) GTEST_SKIP() << "runs as root and cannot take the file identity of nobody"
