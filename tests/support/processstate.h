// A guard on what a test leaves changed in the process: the current folder,
// the environment, the umask, the locales and the installed message handlers
// are read before each test and each test suite and compared after it. A test
// that leaves one changed fails by name, and the current folder and the
// environment are put back so that later tests do not fail in its place.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// More state to guard: a name and how to read it as text.
using StateProbe = std::pair<std::string, std::function<std::string()>>;

// Installs the guard; called by the tests' main functions after InitGoogleTest.
void GuardProcessState(std::vector<StateProbe> probes = {});

// The kind of function a handler setter has installed, read by taking it out
// and putting it back (the setters install their default for an empty one).
template <class Handler>
std::string InstalledKind(Handler (*pfnSet)(Handler))
{
    Handler handler = pfnSet(nullptr);
    std::string kind = handler ? handler.target_type().name() : "none";
    pfnSet(std::move(handler));
    return kind;
}
