#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QJSEngine;

// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C in a terminal) reach the
// GUI thread as a request to close, so that the program ends through its
// orderly close instead of dying in the middle of its work. A second such
// signal, while the close runs, ends the program at once as before.
//
// A thread of its own hears the signals, so that a GUI thread busy for long
// (a long layout) cannot keep the program from ending: a wait for another
// program's database lock ends at once; script running in a watched engine
// is interrupted after InterruptScriptsAfterMs; a GUI thread that has still
// not begun the close after EndAfterMs is not waited for any longer. The
// close itself may write until WritesWithinMs after the request; a program
// still running EndWithinMs after it is not waited for either. Not waited
// for, the program ends with 0 after the settings kept for that end are
// written.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    static constexpr int InterruptScriptsAfterMs = 1000;
    static constexpr int EndAfterMs = 3000;
    static constexpr int WritesWithinMs = 3500;
    // Within the five seconds a session's end gives a program.
    static constexpr int EndWithinMs = 4500;

    // One object at a time; it answers the signals while it lives.
    explicit CloseRequests(QObject *parent = nullptr);
    ~CloseRequests() override;

    // Called on the GUI thread as it begins the close a request asked for;
    // false when the program is already ending without it.
    bool closeBegun();
    // Until when the close that began may write.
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
    void endWithoutTheGUIThread(std::unique_lock<std::mutex> &lock, const char *why);

    std::thread m_watcher;
    mutable std::mutex m_mutex;
    std::condition_variable m_closeBegun;
    Clock::time_point m_requested;
    bool m_begun = false;
    bool m_ending = false;
    // The object goes: the program has ended its close.
    bool m_stopping = false;
    std::vector<QJSEngine *> m_engines;
    QVariantMap m_settingsForAnEnd;
};
