/*
 * Picks where the status bar's lock states come from. On an X11 build whose display has the
 * keyboard extension, each lock is read from the indicator of the same name. Otherwise every lock
 * reports unknown. SystemKeyLocks tries the X11 display Qt is using and falls back to the source
 * that knows nothing.
 */
#include "app/shell/keylocks.h"

#include <QGuiApplication>
#include <array>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace {

class CNoKeyLocks : public CKeyLockSource {
public:
    LockState State(KeyLock) override { return LockState::Unknown; }
};

#if QT_CONFIG(xcb)
// The indicators by their names; one the keyboard does not name is unknown.
class CXkbKeyLocks : public CKeyLockSource {
public:
    explicit CXkbKeyLocks(Display* pDisplay) : m_pDisplay(pDisplay)
    {
        static const char* const kNames[] = {"Kana", "Caps Lock", "Num Lock", "Scroll Lock"};
        // The names follow the order of KeyLock, since State indexes m_atoms by the enum value;
        // passing True makes a name the server does not know come back as None rather than be
        // created.
        for (size_t i = 0; i < m_atoms.size(); ++i) m_atoms[i] = XInternAtom(m_pDisplay, kNames[i], True);
    }
    LockState State(KeyLock lock) override
    {
        const Atom atom = m_atoms[size_t(lock)];
        Bool bOn = False;
        // A keyboard without the named indicator, or a failed query, is unknown rather than off.
        if (atom == None || !XkbGetNamedIndicator(m_pDisplay, atom, nullptr, &bOn, nullptr, nullptr))
            return LockState::Unknown;
        return bOn ? LockState::On : LockState::Off;
    }

private:
    Display* m_pDisplay;
    std::array<Atom, 4> m_atoms{};
};
#endif

} // namespace

std::unique_ptr<CKeyLockSource> XkbKeyLocks(_XDisplay* pDisplay)
{
#if QT_CONFIG(xcb)
    // The version in the library's headers goes in, and XkbQueryExtension checks that the server's
    // extension can serve it.
    int nOpcode = 0, nEvent = 0, nError = 0, nMajor = XkbMajorVersion, nMinor = XkbMinorVersion;
    if (pDisplay && XkbQueryExtension(pDisplay, &nOpcode, &nEvent, &nError, &nMajor, &nMinor))
        return std::make_unique<CXkbKeyLocks>(pDisplay);
#else
    (void)pDisplay;
#endif
    return nullptr;
}

std::unique_ptr<CKeyLockSource> SystemKeyLocks()
{
#if QT_CONFIG(xcb)
    // The X11 interface is null when the program runs on another Qt platform, and so is the
    // display when there is no application yet.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (std::unique_ptr<CKeyLockSource> xkb = XkbKeyLocks(x11 ? x11->display() : nullptr)) return xkb;
#endif
    return std::make_unique<CNoKeyLocks>();
}
