// Waiting for something a test caused to happen, on a machine that may be
// busy: events are processed until it has happened, up to a generous ceiling.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/common/formdialog.h"

constexpr int kWaitCeilingMs = 60000;

// Lets what was posted arrive (commands, deferred deletes, zero timers) without sleeping.
inline void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// True as soon as done() holds; false when the ceiling passed first.
template <class Done>
bool WaitFor(Done done, int nCeilingMs = kWaitCeilingMs)
{
    const QDeadlineTimer deadline(nCeilingMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

// Closes a modal window as its cancel would.
inline void CloseModal(QWidget* pModal)
{
    if (auto* form = dynamic_cast<CFormDialog*>(pModal))
        form->EndDialog(IDCANCEL);
    else if (auto* dialog = qobject_cast<QDialog*>(pModal))
        dialog->reject();
    else
        pModal->close();
}

// Whether a modal window is still running (not ended or closed).
inline bool StillOpen(QWidget* pModal)
{
    if (auto* form = dynamic_cast<CFormDialog*>(pModal)) return form->IsModalRunning();
    return pModal->isVisible() && QApplication::activeModalWidget() == pModal;
}

// Runs act on the next modal window once it is on the screen. A window still
// open after act (its action did not take) is closed and the test fails, so
// no test waits on a dialog for good; with bRetry act runs again first, every
// few milliseconds up to the ceiling (for a dialog that ignores an action
// until it has settled). A window that never came before the ceiling is left
// to the test's own checks.
inline void WhenModalShown(std::function<void(QWidget*)> act, bool bRetry = false,
                           QDeadlineTimer ceiling = QDeadlineTimer(kWaitCeilingMs))
{
    QTimer::singleShot(10, [act, bRetry, ceiling] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (!ceiling.hasExpired()) WhenModalShown(act, bRetry, ceiling);
            return;
        }
        const QPointer<QWidget> shown(modal);
        act(modal);
        if (!shown || !StillOpen(shown)) return;
        if (bRetry && !ceiling.hasExpired()) {
            WhenModalShown(act, bRetry, ceiling);
            return;
        }
        ADD_FAILURE() << "the dialog stayed open after the test's action: closed";
        CloseModal(shown);
    });
}
