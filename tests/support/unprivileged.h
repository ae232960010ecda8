// Permission checks as a user without privileges. A test process that runs
// as root takes the file-system identity of nobody for as long as the object
// lives (that identity alone: this thread's file access, nothing else), so
// the checks run unprivileged on a root CI machine too. What nobody must
// reach is made in a CNobodysFolder.
#pragma once

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/keptstate.h"
#include "tests/support/tempfile.h"

constexpr uid_t kNobody = 65534;

// A fresh folder of nobody's (when the process is root) where nobody can
// reach it; it goes after the identity is given back.
class CNobodysFolder : public CReachableFolder {
public:
    CNobodysFolder() : m_bOwned(::geteuid() != 0 || ::chown(Path().c_str(), kNobody, kNobody) == 0) {}

    // FALSE when the folder could not be given to nobody.
    bool Owned() const { return m_bOwned; }

private:
    bool m_bOwned;
};

class CUnprivileged {
public:
    // The folder is the current folder while the object lives: the test works
    // there, never in the checkout or the folder it started in, which may be
    // closed to nobody. Fixtures are read and files prepared before.
    explicit CUnprivileged(const CNobodysFolder& folder)
    {
        const bool bRoot = ::geteuid() == 0;
        if (!folder.Owned() || ::chdir(folder.Path().c_str()) != 0) return;
        if (!bRoot) {
            m_bActive = true;
            return;
        }
        m_bSwitched = true;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        m_bActive = ::setfsuid(uid_t(-1)) == int(kNobody);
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

    // FALSE when the process is root and cannot give up its file privileges.
    bool Active() const { return m_bActive; }

private:
    KeptCurrentFolder m_folder;
    bool m_bActive = false;
    bool m_bSwitched = false;
};

#define SKIP_UNLESS_UNPRIVILEGED(user) \
    if (!(user).Active()) GTEST_SKIP() << "runs as root and cannot take the file identity of nobody"
