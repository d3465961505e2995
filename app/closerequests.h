#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <mutex>
#include <signal.h>
#include <thread>
#include <vector>

class QJSEngine;

// SIGTERM, SIGINT, SIGHUP and SIGQUIT (a logout, a shutdown, Ctrl+C or
// Ctrl+\ in a terminal, the terminal closed) reach the GUI thread as a
// request to close, so that the program ends through its orderly close
// instead of dying in the middle of its work. A further signal, while the
// close is under way, ends its waits at once: what can be written is
// written, and the close keeps the rest for the next start.
//
// A thread of its own hears the signals, so that a GUI thread busy for long
// cannot keep them from having an effect: a wait for another program's
// database lock ends at once, and script running in a watched engine is
// interrupted after InterruptScriptsAfterMs. A GUI thread busy otherwise (a
// long layout) runs the close once that turn ends. The close may write
// until WritesWithinMs after the request; a program still running
// EndWithinMs after it is not waited for: it ends with 0 after the settings
// kept for that end are written. A close begun after its time to write
// tries each write once, and has EndWithinMs from its beginning.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    static constexpr int InterruptScriptsAfterMs = 1000;
    static constexpr int WritesWithinMs = 3500;
    // Within the five seconds a session's end gives a program.
    static constexpr int EndWithinMs = 4500;

    // One object at a time; it answers the signals while it lives.
    explicit CloseRequests(QObject *parent = nullptr);
    ~CloseRequests() override;

    // Called on the GUI thread as it begins the close a request asked for;
    // false when the program is already ending without it.
    bool closeBegun();
    // Until when the close that began may write; a further signal makes it
    // now. Any thread may ask.
    QDeadlineTimer writeDeadline() const;
    // Script of that engine is interrupted when a close waits for it. The
    // engine stays watched while this object lives.
    void watchEngine(QJSEngine *engine);
    // The settings an end without the GUI thread writes (the window's size).
    void keepSettingsForAnEnd(const QVariantMap &settings);

signals:
    void closeRequested(int signalNumber);

private:
    using Clock = std::chrono::steady_clock;

    void watchSignals();
    void hear(int signalNumber);
    // What is due at this time: scripts interrupted, or an end without the GUI thread.
    void passTime();
    // Milliseconds until passTime has something to do; -1 for never.
    int msUntilDue() const;
    void interruptScripts();
    void endWithoutTheGUIThread(std::unique_lock<std::mutex> &lock, const char *why);

    std::vector<struct sigaction> m_handlersBefore;
    std::thread m_watcher;
    mutable std::mutex m_mutex;
    bool m_requested = false;
    Clock::time_point m_requestedAt;
    bool m_begun = false;
    bool m_scriptsInterrupted = false;
    Clock::time_point m_writesUntil;
    // Once the close began: when it is waited for no longer.
    Clock::time_point m_endBy;
    bool m_ending = false;
    std::vector<QJSEngine *> m_engines;
    QVariantMap m_settingsForAnEnd;
};
