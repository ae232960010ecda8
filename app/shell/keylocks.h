// The lock keys of the status bar's panes, as the window system reports them.
#pragma once

#include <memory>

enum class KeyLock { Kana, Caps, Num, Scroll };

// On, off, or unknown where the window system does not tell.
enum class LockState { Unknown, Off, On };

class CKeyLockSource {
public:
    virtual ~CKeyLockSource() = default;
    virtual LockState State(KeyLock lock) = 0;
};

// The keyboard extension's indicators on X11; every lock unknown elsewhere.
std::unique_ptr<CKeyLockSource> SystemKeyLocks();

// The keyboard extension's indicators of an X display the caller keeps open;
// none when the display has no such extension.
struct _XDisplay;
std::unique_ptr<CKeyLockSource> XkbKeyLocks(_XDisplay* pDisplay);
