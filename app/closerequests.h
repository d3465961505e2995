#pragma once

#include <QObject>
#include <QVariantMap>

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
// (a long layout) cannot keep the program from ending: script running in a
// watched engine is interrupted after InterruptScriptsAfterMs; a GUI thread
// that has still not begun the close after EndAfterMs is not waited for any
// longer, and the program ends with 0 after the settings kept for that end
// are written.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    static constexpr int InterruptScriptsAfterMs = 1000;
    static constexpr int EndAfterMs = 3000;

    // One object at a time; it answers the signals while it lives.
    explicit CloseRequests(QObject *parent = nullptr);
    ~CloseRequests() override;

    // Called on the GUI thread as it begins the close a request asked for;
    // false when the program is already ending without it.
    bool closeBegun();
    // Script of that engine is interrupted when a close waits for it. The
    // engine stays watched while this object lives.
    void watchEngine(QJSEngine *engine);
    // The settings an end without the GUI thread writes (the window's size).
    void keepSettingsForAnEnd(const QVariantMap &settings);

signals:
    void closeRequested(int signalNumber);

private:
    void watchSignals();
    void endWithoutTheGUIThread(std::unique_lock<std::mutex> &lock);

    std::thread m_watcher;
    std::mutex m_mutex;
    std::condition_variable m_closeBegun;
    bool m_begun = false;
    bool m_ending = false;
    std::vector<QJSEngine *> m_engines;
    QVariantMap m_settingsForAnEnd;
};
