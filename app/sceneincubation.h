#pragma once

#include <QList>
#include <QQmlError>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;

// A scene made over many turns of the GUI thread instead of in one: its
// documents are read on the engine's loader thread and its objects are
// created a few milliseconds a turn, so that the windows already shown and
// the system's requests are answered meanwhile. Once the scene is made, its
// window drives the engine's later incubations (the asynchronous loaders),
// as it does for a scene the engine loads itself.
class SceneIncubation
{
public:
    // What one turn gives to the scene's objects: as much as a window gives
    // its incubations in a frame.
    static constexpr int SliceMs = 5;

    SceneIncubation(QQmlEngine *engine, const QUrl &url);
    ~SceneIncubation();

    SceneIncubation(const SceneIncubation &) = delete;
    SceneIncubation &operator=(const SceneIncubation &) = delete;

    // Runs the event loop until the scene is made, as long as goesOn() holds;
    // its root object, which the caller owns. Null when the scene has errors
    // (errors() names them) or when the start stopped waiting for it.
    std::unique_ptr<QObject> make(const std::function<bool()> &goesOn);
    QList<QQmlError> errors() const { return m_errors; }

private:
    // Incubates in slices while there is something to incubate.
    class SliceController : public QQmlIncubationController
    {
    public:
        SliceController();

    protected:
        void incubatingObjectCountChanged(int count) override;

    private:
        QTimer m_slices;
    };

    void handEngineToWindow(QObject *root);

    QQmlEngine *m_engine;
    QUrl m_url;
    SliceController m_controller;
    std::unique_ptr<QQmlComponent> m_component;
    QQmlIncubator m_incubator{QQmlIncubator::Asynchronous};
    QList<QQmlError> m_errors;
};
