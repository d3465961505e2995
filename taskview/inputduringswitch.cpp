/*
 * Keeps back mouse and key events while a list switch runs, by standing as an event filter on the
 * window, and sends them again afterwards. hold() puts the filter in place and starts a time
 * limit; eventFilter() copies what isForTheList() accepts into m_held. release(), called from
 * outside or by the limit, queues deliver(), which waits for the rows and then replays the copies
 * in order. m_window is set from hold() until the filter is taken off, so it also tells whether
 * input is being held.
 */
#include "inputduringswitch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Past this a switch lets the input go: a slow read never swallows a click.
constexpr int LongestHoldMs = 2000;
// How often the input held looks whether the rows in view are there.
constexpr int RowsLookMs = 5;

bool isClick(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}
} // namespace

InputDuringSwitch::InputDuringSwitch(std::function<QQuickItem *()> listArea, std::function<bool()> rowsPending,
                                     QObject *parent)
    : QObject(parent)
    , m_listArea(std::move(listArea))
    , m_rowsPending(std::move(rowsPending))
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(LongestHoldMs);
    connect(&m_limit, &QTimer::timeout, this, &InputDuringSwitch::release);
}

InputDuringSwitch::~InputDuringSwitch()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void InputDuringSwitch::hold(QQuickWindow *window)
{
    // A second hold on the same window keeps the filter and what is held, and starts the limit
    // afresh.
    if (!window)
        return;
    if (m_window != window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        m_window->installEventFilter(this);
    }
    m_limit.start();
}

void InputDuringSwitch::release()
{
    // Stopping the limit matters beyond the timeout: deliver() reads a running limit as a sign
    // that a new hold() has come since.
    m_limit.stop();
    if (!m_window)
        return;
    if (m_held.empty()) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
        return;
    }
    // The list shown has its rows in place once this turn is over at the
    // earliest; input that comes meanwhile waits behind that held.
    m_sinceRelease.start();
    QMetaObject::invokeMethod(this, &InputDuringSwitch::deliver, Qt::QueuedConnection);
}

void InputDuringSwitch::deliver()
{
    // A new switch began meanwhile: the input waits for that one.
    if (m_limit.isActive() || !m_window)
        return;
    // The wait has its own limit, counted from release(). If a switch runs into the 2000 ms limit
    // and its rows stay pending, the input can be held for about 4000 ms in all.
    if (m_rowsPending && m_rowsPending() && m_sinceRelease.elapsed() < LongestHoldMs) {
        QTimer::singleShot(RowsLookMs, this, &InputDuringSwitch::deliver);
        return;
    }
    // The filter comes off before the replay, or the events sent below would be caught and held
    // again.
    m_window->removeEventFilter(this);
    const QPointer<QQuickWindow> window = std::exchange(m_window, nullptr);
    // Emptied before sending, because a handler may start a new hold() that fills m_held while
    // this loop runs.
    std::vector<std::unique_ptr<QEvent>> held = std::exchange(m_held, {});
    m_pressHeld = false;
    for (const std::unique_ptr<QEvent> &event : held) {
        // A replayed event may close and destroy the window; the QPointer is then null and the
        // rest is dropped.
        if (!window)
            return;
        QCoreApplication::sendEvent(window, event.get());
    }
}

bool InputDuringSwitch::isForTheList(QEvent *event) const
{
    QQuickItem *area = m_listArea ? m_listArea() : nullptr;
    if (!area || !area->isVisible())
        return false;
    if (auto *mouse = dynamic_cast<QMouseEvent *>(event)) {
        if (m_pressHeld)
            return true;
        return isClick(event->type()) && area->contains(area->mapFromScene(mouse->localPos()));
    }
    QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
    return focus && (focus == area || area->isAncestorOf(focus));
}

bool InputDuringSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        if (!isForTheList(event))
            return false;
        // Qt's event lives only until the filter returns, so a copy is kept.
        m_held.push_back(std::make_unique<QMouseEvent>(*static_cast<QMouseEvent *>(event)));
        // buttons() on a release names those still down: with left and right pressed, releasing
        // left keeps m_pressHeld, releasing right clears it.
        if (isClick(event->type()))
            m_pressHeld = true;
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            m_pressHeld = false;
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!isForTheList(event))
            return false;
        m_held.push_back(std::make_unique<QKeyEvent>(*static_cast<QKeyEvent *>(event)));
        return true;
    default:
        return false;
    }
}
