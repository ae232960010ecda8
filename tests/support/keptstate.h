// Process state a test changes, put back as it was when the keeping object
// goes: the current folder and environment variables.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The current folder, held open, so that going back does not depend on a path
// that may be gone by then (a scratch folder the test was in, removed with its
// fixture). The test fails when the folder cannot be kept or gone back to.
class KeptCurrentFolder {
public:
    KeptCurrentFolder() : m_fd(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0) ADD_FAILURE() << "the current folder cannot be kept: " << std::strerror(errno);
    }
    ~KeptCurrentFolder()
    {
        if (m_fd < 0) return;
        if (::fchdir(m_fd) != 0) ADD_FAILURE() << "the current folder cannot be restored: " << std::strerror(errno);
        ::close(m_fd);
    }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

private:
    int m_fd;
};

// Environment variables set for a test; each set or unset again as it was.
class KeptVariables {
public:
    KeptVariables() = default;
    ~KeptVariables()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            it->second ? ::setenv(it->first.c_str(), it->second->c_str(), 1) : ::unsetenv(it->first.c_str());
    }
    KeptVariables(const KeptVariables&) = delete;
    KeptVariables& operator=(const KeptVariables&) = delete;

    void Set(const char* pszName, const std::string& value)
    {
        const char* pszWas = std::getenv(pszName);
        m_saved.emplace_back(pszName, pszWas ? std::optional<std::string>(pszWas) : std::nullopt);
        ::setenv(pszName, value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
