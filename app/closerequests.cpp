#include "closerequests.h"

#include "applogging.h"
#include "preferencestore.h"
#include "sqlitebusywait.h"

#include <QJSEngine>
#include <QMetaObject>

#include <chrono>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int HandledSignals[] = {SIGTERM, SIGINT};
// Not a signal's number: tells the watching thread to stop.
constexpr unsigned char StopWatching = 0;

// The handler writes the signal's number into one end of a socket pair; the
// watching thread reads it from the other. Nothing else is safe in a handler.
int s_signalSockets[2] = {-1, -1};

void passSignalOn(int signalNumber)
{
    // Once asked, a second signal takes its default course.
    std::signal(signalNumber, SIG_DFL);
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    const ssize_t written = ::write(s_signalSockets[0], &number, sizeof(number));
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
    m_watcher = std::thread([this] { watchSignals(); });
    for (const int signalNumber : HandledSignals) {
        struct sigaction action = {};
        action.sa_handler = passSignalOn;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
}

CloseRequests::~CloseRequests()
{
    for (const int signalNumber : HandledSignals)
        std::signal(signalNumber, SIG_DFL);
    if (s_signalSockets[0] < 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_closeBegun.notify_all();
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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ending)
        return false;
    m_begun = true;
    // The close runs scene code of its own, and waits for a lock as long as it may write.
    for (QJSEngine *engine : m_engines)
        engine->setInterrupted(false);
    SqliteBusyWait::endWaitsBy(m_requested + std::chrono::milliseconds(WritesWithinMs));
    m_closeBegun.notify_all();
    return true;
}

QDeadlineTimer CloseRequests::writeDeadline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto left = m_requested + std::chrono::milliseconds(WritesWithinMs) - Clock::now();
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
        unsigned char number = StopWatching;
        if (::read(s_signalSockets[1], &number, sizeof(number)) != sizeof(number) || number == StopWatching)
            return;
        const auto requested = Clock::now();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_begun = false;
            m_requested = requested;
        }
        // A GUI thread waiting for another program's lock turns to the close.
        SqliteBusyWait::endWaitsBy(requested);
        QMetaObject::invokeMethod(
            this, [this, number] {
                qCInfo(lcApp) << "Close requested by signal" << number;
                emit closeRequested(number);
            },
            Qt::QueuedConnection);
        const auto begun = [this] { return m_begun || m_stopping; };
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_closeBegun.wait_until(lock, requested + std::chrono::milliseconds(InterruptScriptsAfterMs), begun)) {
            for (QJSEngine *engine : m_engines)
                engine->setInterrupted(true);
            if (!m_closeBegun.wait_until(lock, requested + std::chrono::milliseconds(EndAfterMs), begun))
                endWithoutTheGUIThread(lock, "The window did not answer the request to close in time");
        }
        if (!m_closeBegun.wait_until(lock, requested + std::chrono::milliseconds(EndWithinMs),
                                     [this] { return m_stopping; }))
            endWithoutTheGUIThread(lock, "The orderly close did not end in time");
        if (m_stopping)
            return;
    }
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
