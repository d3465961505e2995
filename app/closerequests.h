#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C in a terminal) reach the
// event loop as a request to close, so that the program ends through its
// orderly close instead of dying in the middle of its work. A second such
// signal, while the close runs, ends the program at once as before.
class CloseRequests : public QObject
{
    Q_OBJECT

public:
    // One object at a time; it answers the signals while it lives.
    explicit CloseRequests(QObject *parent = nullptr);
    ~CloseRequests() override;

signals:
    void closeRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
