#include "closerequests.h"

#include "applogging.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const int HandledSignals[] = {SIGTERM, SIGINT};

// The handler writes the signal's number into one end of a socket pair; the
// event loop reads it from the other. Nothing else is safe in a handler.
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
    m_notifier = new QSocketNotifier(s_signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CloseRequests::readSignal);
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
    delete m_notifier;
    ::close(s_signalSockets[0]);
    ::close(s_signalSockets[1]);
    s_signalSockets[0] = s_signalSockets[1] = -1;
}

void CloseRequests::readSignal()
{
    unsigned char number = 0;
    if (::read(s_signalSockets[1], &number, sizeof(number)) != sizeof(number))
        return;
    qCInfo(lcApp) << "Close requested by signal" << number;
    emit closeRequested(number);
}
