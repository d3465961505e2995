/*
 * Runs a callback once a single-shot timer has run its full length without input. A wait arms the
 * timer and filters the application's events; input restarts the timer, and its timeout either
 * begins another full rest or ends the watch and calls back.
 */
#include "programrest.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace {
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
} // namespace

ProgramRest::ProgramRest(int restMs, QObject *parent)
    : QObject(parent)
    , m_heldMs(restMs / 2)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &ProgramRest::restEnded);
}

void ProgramRest::wait(std::function<void()> then, std::function<bool()> busy)
{
    m_then = std::move(then);
    m_busy = std::move(busy);
    startRest();
    // Input is watched only while a wait is under way.
    if (!m_watchesInput && QCoreApplication::instance()) {
        // Installed on the application object, the filter sees input for every object in its
        // thread.
        QCoreApplication::instance()->installEventFilter(this);
        m_watchesInput = true;
    }
}

bool ProgramRest::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        startRest();
    return QObject::eventFilter(watched, event);
}

void ProgramRest::startRest()
{
    m_rest.start();
    m_restBegan.start();
}

void ProgramRest::restEnded()
{
    // With a rest of 400 ms the slack is 200: a timeout after 590 ms counts as rest, one after 650
    // ms starts over.
    const bool held = m_restBegan.elapsed() > m_rest.interval() + m_heldMs;
    if (held || (m_busy && m_busy())) {
        startRest();
        return;
    }
    // The filter and the busy check go before the callback runs; cleared after it, they would be
    // lost to a wait begun inside it.
    stopWatchingInput();
    m_busy = nullptr;
    // Taken first: `then` may wait again.
    const std::function<void()> then = std::exchange(m_then, nullptr);
    if (then)
        then();
}

void ProgramRest::stopWatchingInput()
{
    if (m_watchesInput && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_watchesInput = false;
}
