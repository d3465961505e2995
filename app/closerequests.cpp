#include "closerequests.h"

#include "applogging.h"
#include "preferencestore.h"
#include "sqlitebusywait.h"

#include <QJSEngine>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
// Not signals' numbers: tell the watching thread to stop, or that the close began.
constexpr unsigned char StopWatching = 0;
constexpr unsigned char CloseBegun = 255;

// The handler writes the signal's number into one end of a socket pair; the
// watching thread reads it from the other. Nothing else is safe in a handler.
int s_signalSockets[2] = {-1, -1};

void passSignalOn(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // Never blocks: a full socket already holds a request.
    const ssize_t written = ::write(s_signalSockets[0], &number, sizeof(number));
    Q_UNUSED(written)
    errno = savedErrno;
}

void tellTheWatcher(unsigned char what)
{
    const ssize_t written = ::write(s_signalSockets[0], &what, sizeof(what));
    Q_UNUSED(written)
}
} // namespace

CloseRequests::CloseRequests(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_signalSockets) != 0) {
        qCWarning(lcApp) << "No close on SIGTERM: no socket pair";
        return;
    }
    ::fcntl(s_signalSockets[0], F_SETFL, ::fcntl(s_signalSockets[0], F_GETFL) | O_NONBLOCK);
    m_watcher = std::thread([this] { watchSignals(); });
    for (const int signalNumber : HandledSignals) {
        struct sigaction action = {};
        action.sa_handler = passSignalOn;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        struct sigaction before = {};
        sigaction(signalNumber, &action, &before);
        m_handlersBefore.push_back(before);
    }
}

CloseRequests::~CloseRequests()
{
    // Those of the process before (a test's own) take over again.
    for (std::size_t i = 0; i < m_handlersBefore.size(); ++i)
        sigaction(HandledSignals[i], &m_handlersBefore[i], nullptr);
    if (s_signalSockets[0] < 0)
        return;
    const unsigned char stop = StopWatching;
    if (::write(s_signalSockets[0], &stop, sizeof(stop)) == sizeof(stop) && m_watcher.joinable())
        m_watcher.join();
    else if (m_watcher.joinable())
        m_watcher.detach();
    ::close(s_signalSockets[0]);
    ::close(s_signalSockets[1]);
    s_signalSockets[0] = s_signalSockets[1] = -1;
}

bool CloseRequests::closeBegun()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ending)
            return false;
        m_begun = true;
        const auto now = Clock::now();
        // Begun after its time to write (a long turn of the window before
        // it), each write is tried once, and the close has its whole time.
        const bool late = now >= m_requestedAt + std::chrono::milliseconds(WritesWithinMs);
        m_writesUntil = std::max(m_writesUntil, now);
        m_endBy = (late ? now : m_requestedAt) + std::chrono::milliseconds(EndWithinMs);
        // The close runs scene code of its own, and waits for a lock as long as it may write.
        for (QJSEngine *engine : m_engines)
            engine->setInterrupted(false);
        SqliteBusyWait::endWaitsBy(m_writesUntil);
    }
    if (s_signalSockets[0] >= 0)
        tellTheWatcher(CloseBegun);
    return true;
}

QDeadlineTimer CloseRequests::writeDeadline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto left = m_writesUntil - Clock::now();
    return QDeadlineTimer(std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
}

void CloseRequests::watchEngine(QJSEngine *engine)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_engines.push_back(engine);
}

void CloseRequests::keepSettingsForAnEnd(const QVariantMap &settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settingsForAnEnd = settings;
}

void CloseRequests::watchSignals()
{
    for (;;) {
        pollfd socket = {s_signalSockets[1], POLLIN, 0};
        const int ready = ::poll(&socket, 1, msUntilDue());
        if (ready < 0 && errno != EINTR)
            return;
        if (ready > 0) {
            unsigned char number = StopWatching;
            if (::read(s_signalSockets[1], &number, sizeof(number)) != sizeof(number) || number == StopWatching)
                return;
            if (number != CloseBegun)
                hear(number);
        }
        passTime();
    }
}

void CloseRequests::hear(int signalNumber)
{
    const auto now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    // A GUI thread waiting for another program's lock turns to the close.
    SqliteBusyWait::endWaitsBy(now);
    if (m_requested) {
        // Asked again: the close waits for nothing any more.
        m_writesUntil = std::min(m_writesUntil, now);
        if (!m_begun)
            interruptScripts();
        qCInfo(lcApp) << "Signal" << signalNumber << "during the close: its waits end now";
        return;
    }
    m_requested = true;
    m_requestedAt = now;
    m_writesUntil = now + std::chrono::milliseconds(WritesWithinMs);
    QMetaObject::invokeMethod(
        this, [this, signalNumber] {
            qCInfo(lcApp) << "Close requested by signal" << signalNumber;
            emit closeRequested(signalNumber);
        },
        Qt::QueuedConnection);
}

int CloseRequests::msUntilDue() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_requested || (!m_begun && m_scriptsInterrupted))
        return -1;
    const auto due = m_begun ? m_endBy : m_requestedAt + std::chrono::milliseconds(InterruptScriptsAfterMs);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
    // Rounded up, so that the time is past when poll returns.
    return int(std::max<qint64>(0, left + 1));
}

void CloseRequests::passTime()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_requested)
        return;
    const auto now = Clock::now();
    if (!m_begun && now >= m_requestedAt + std::chrono::milliseconds(InterruptScriptsAfterMs))
        interruptScripts();
    if (m_begun && now >= m_endBy)
        endWithoutTheGUIThread(lock, "The orderly close did not end in time");
}

void CloseRequests::interruptScripts()
{
    if (m_scriptsInterrupted)
        return;
    m_scriptsInterrupted = true;
    for (QJSEngine *engine : m_engines)
        engine->setInterrupted(true);
}

void CloseRequests::endWithoutTheGUIThread(std::unique_lock<std::mutex> &lock, const char *why)
{
    m_ending = true;
    const QVariantMap settings = m_settingsForAnEnd;
    lock.unlock();
    qCWarning(lcApp).noquote() << QString::fromLatin1(why) + QStringLiteral("; ending without the orderly close");
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        PreferenceStore::setValue(it.key(), it.value());
    ::_exit(0);
}
