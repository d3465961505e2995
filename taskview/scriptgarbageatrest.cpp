#include "scriptgarbageatrest.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// How long the program rests before the collection: the frames that show
// the last rows come first, and a key pressed right after the switch is
// answered before it.
constexpr int RestMs = 100;
// A rest timer this much later than its interval fired after a turn that
// held the event loop.
constexpr int HeldMs = RestMs / 2;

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

ScriptGarbageAtRest::ScriptGarbageAtRest(QObject *parent)
    : QObject(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, &ScriptGarbageAtRest::restEnded);
}

void ScriptGarbageAtRest::afterWork(QJSEngine *engine, std::function<bool()> busy)
{
    m_engine = engine;
    m_busy = std::move(busy);
    startRest();
    // Input is watched only while a collection waits.
    if (!m_watchesInput && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_watchesInput = true;
    }
}

bool ScriptGarbageAtRest::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        startRest();
    return QObject::eventFilter(watched, event);
}

void ScriptGarbageAtRest::startRest()
{
    m_rest.start();
    m_restBegan.start();
}

void ScriptGarbageAtRest::restEnded()
{
    const bool held = m_restBegan.elapsed() > RestMs + HeldMs;
    if (held || (m_busy && m_busy())) {
        startRest();
        return;
    }
    stopWatchingInput();
    if (m_engine)
        m_engine->collectGarbage();
}

void ScriptGarbageAtRest::stopWatchingInput()
{
    if (m_watchesInput && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_watchesInput = false;
}
