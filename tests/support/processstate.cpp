/*
 * Installs a googletest listener that reads the process state at the start of every test suite and
 * every test, and compares it with a fresh read at the end. That state is the current folder,
 * umask, C and Qt locales, Qt and message box handlers, each environment variable, and any caller
 * probes. Every entry that differs adds a failure naming the test or suite. Changed variables are
 * set back, and the folder is re-entered through a descriptor held open since the start. Suite and
 * test snapshots are kept apart, so a suite's check spans all of its tests.
 */
#include "processstate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocale>
#include <QtGlobal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <gtest/gtest.h>
#include <set>

#include "platform/msgbox.h"

extern char** environ;

namespace {

using State = std::map<std::string, std::string>;
// Prefixes environment entries so that they cannot collide with the other state names; Check
// strips it with sizeof minus 1 because sizeof counts the terminating NUL, so "environment HOME"
// gives "HOME".
constexpr char kEnvironment[] = "environment ";

std::string CurrentFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // A folder that cannot be read still yields a comparable value instead of an exception.
    return error ? "unreadable: " + error.message() : folder.string();
}

std::string Umask()
{
    // The umask can only be read by setting it, so it is set to 0 and the old mask is put back at
    // once; a mask of 022 gives "022".
    const mode_t mask = ::umask(0);
    ::umask(mask);
    char text[8];
    std::snprintf(text, sizeof text, "%03o", unsigned(mask));
    return text;
}

std::string QtMessageHandlerAddress()
{
    // Read the same way: the handler is taken out, put back, and shown by its address.
    const QtMessageHandler handler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(handler);
    char text[24];
    std::snprintf(text, sizeof text, "%p", reinterpret_cast<void*>(handler));
    return text;
}

std::optional<std::string> Find(const State& state, const std::string& name)
{
    const auto part = state.find(name);
    // An absent name gives nullopt, so an unset variable differs from one set to an empty value.
    return part == state.end() ? std::nullopt : std::optional<std::string>(part->second);
}

std::string Shown(const std::optional<std::string>& value)
{
    return value ? "\"" + *value + "\"" : "unset";
}

// The state at the start of a test or a suite, and its current folder held open.
struct Snapshot {
    State state;
    // -1 means no folder is held yet.
    int nFolder = -1;
};

class ProcessStateGuard : public ::testing::EmptyTestEventListener {
public:
    explicit ProcessStateGuard(std::vector<StateProbe> probes) : m_probes(std::move(probes)) {}

    void OnTestSuiteStart(const ::testing::TestSuite&) override { Take(m_suite); }
    void OnTestStart(const ::testing::TestInfo&) override { Take(m_test); }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        Check(m_test, std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override { Check(m_suite, suite.name()); }

private:
    State Read() const
    {
        State state{{"current folder", CurrentFolder()},
                    {"umask", Umask()},
                    {"C locale", std::setlocale(LC_ALL, nullptr)},
                    {"Qt locale", QLocale().name().toStdString()},
                    {"Qt message handler", QtMessageHandlerAddress()},
                    {"message box handler", InstalledKind(SetMessageBoxHandler)}};
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const size_t equals = text.find('=');
            // The name ends at the first '=', so "A=b=c" gives "A" with value "b=c"; an entry
            // without '=' gets an empty value.
            state[kEnvironment + text.substr(0, equals)] = equals == std::string::npos ? "" : text.substr(equals + 1);
        }
        // A probe named like a built-in entry replaces that entry.
        for (const auto& [name, read] : m_probes) state[name] = read();
        return state;
    }
    void Take(Snapshot& snapshot) const
    {
        // The previous test's or suite's descriptor is closed before a new one replaces it.
        if (snapshot.nFolder >= 0) ::close(snapshot.nFolder);
        snapshot.nFolder = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        snapshot.state = Read();
    }
    // Fails for each part changed since the snapshot; puts back the folder and the environment.
    void Check(const Snapshot& snapshot, const std::string& strWho) const
    {
        const State& before = snapshot.state;
        const State after = Read();
        // The union of both sets of names catches variables that were added as well as those
        // removed.
        std::set<std::string> names;
        for (const State* state : {&before, &after})
            for (const auto& part : *state) names.insert(part.first);
        for (const std::string& name : names) {
            const std::optional<std::string> was = Find(before, name), now = Find(after, name);
            if (was == now) continue;
            ADD_FAILURE() << strWho << " left the " << name << " changed: it was " << Shown(was) << ", now "
                          << Shown(now);
            // Only environment entries can be put back; other changes are reported and left as
            // they are.
            if (!name.starts_with(kEnvironment)) continue;
            const std::string variable = name.substr(sizeof kEnvironment - 1);
            was ? ::setenv(variable.c_str(), was->c_str(), 1) : ::unsetenv(variable.c_str());
        }
        // fchdir works even if the folder's path has been removed. Aborting stops later tests from
        // running, and failing, in the wrong folder.
        if (::fchdir(snapshot.nFolder) != 0) {
            std::perror("the current folder cannot be restored after a test");
            std::abort();
        }
    }

    std::vector<StateProbe> m_probes;
    Snapshot m_suite;
    Snapshot m_test;
};

} // namespace

void GuardProcessState(std::vector<StateProbe> probes)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateGuard(std::move(probes)));
}
