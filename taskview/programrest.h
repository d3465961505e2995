#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// Waits for the user and the program to rest: no input for a moment, and a
// moment the event loop was not held through. A turn that holds the loop (a
// frame of a long note, a long build) keeps the input given meanwhile
// waiting unseen behind it: the rest's timer then fires in the turn that
// takes that input, and the rest starts over instead.
class ProgramRest : public QObject
{
    Q_OBJECT

public:
    explicit ProgramRest(int restMs, QObject *parent = nullptr);

    // `then` runs once the program rests while `busy` (when given) does not
    // hold; it replaces a wait under way.
    void wait(std::function<void()> then, std::function<bool()> busy = {});
    bool isWaiting() const { return m_rest.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRest();
    void restEnded();
    void stopWatchingInput();

    std::function<void()> m_then;
    std::function<bool()> m_busy;
    QTimer m_rest;
    QElapsedTimer m_restBegan;
    // A rest timer this much later than its interval fired after a held turn.
    int m_heldMs = 0;
    bool m_watchesInput = false;
};
