#pragma once

#include <QElapsedTimer>
#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

// The scene engine collects its script garbage in one piece of a few dozen
// milliseconds, when an allocation finds its heap full: left to itself, in
// whatever turn that is, most often the turn of a list switch that binds the
// new list's rows. After work that leaves garbage (a switch, the start's
// preloads), once it is done (the rows shown, the list read) and the user
// has given no input for a moment, the garbage is collected in a turn of its
// own; the next switch then starts on a heap with room for its own. A rest
// the event loop was held through (a frame of a long note, a long turn) is
// no rest: input given meanwhile waits behind it, unseen, and would come in
// the collection's turn.
class ScriptGarbageAtRest : public QObject
{
    Q_OBJECT

public:
    explicit ScriptGarbageAtRest(QObject *parent = nullptr);

    // Work was done in the engine's scenes: its garbage is collected once
    // `busy` (rows to bind, a list to read) no longer holds and the program
    // rests.
    void afterWork(QJSEngine *engine, std::function<bool()> busy);
    bool isWaiting() const { return m_rest.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRest();
    void restEnded();
    void stopWatchingInput();

    QPointer<QJSEngine> m_engine;
    std::function<bool()> m_busy;
    QTimer m_rest;
    QElapsedTimer m_restBegan;
    bool m_watchesInput = false;
};
