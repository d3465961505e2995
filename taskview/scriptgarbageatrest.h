#pragma once

#include "programrest.h"

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <functional>

// The scene engine collects its script garbage in one piece of a few dozen
// milliseconds, when an allocation finds its heap full: left to itself, in
// whatever turn that is, most often the turn of a list switch that binds the
// new list's rows. After work that leaves garbage (a switch, the start's
// preloads), once it is done (the rows shown, the list read) and the program
// rests, the garbage is collected in a turn of its own; the next switch then
// starts on a heap with room for its own. The memory the collection frees
// goes back to the system, off the GUI thread, so that a long session does
// not keep the pages of every list it has shown.
class ScriptGarbageAtRest : public QObject
{
    Q_OBJECT

public:
    explicit ScriptGarbageAtRest(QObject *parent = nullptr);

    // Work was done in the engine's scenes: its garbage is collected once
    // `busy` (rows to bind, a list to read) no longer holds and the program
    // rests.
    void afterWork(QJSEngine *engine, std::function<bool()> busy);
    bool isWaiting() const { return m_rest.isWaiting(); }

private:
    QPointer<QJSEngine> m_engine;
    ProgramRest m_rest;
};
