#pragma once

#include <QList>
#include <QMetaObject>
#include <QQmlError>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

// A scene made over many turns of the GUI thread instead of in one: its
// documents are read on the engine's loader thread and its objects are
// created a few milliseconds a turn, so that the windows already shown and
// the system's requests are answered meanwhile. Until its window is first
// shown, the turns also make the parts the scene loads itself (its
// asynchronous loaders), one slice after the other; from then on the
// window's frames drive the engine's incubations, as they do for a scene
// the engine loads itself.
class SceneIncubation
{
public:
    // What one turn gives to the scene's objects: as much as a window gives
    // its incubations in a frame.
    static constexpr int SliceMs = 5;

    // The parts are documents the scene loads later: they are read ahead
    // with the scene.
    SceneIncubation(QQmlEngine *engine, const QUrl &url, const QList<QUrl> &parts = {});
    ~SceneIncubation();

    SceneIncubation(const SceneIncubation &) = delete;
    SceneIncubation &operator=(const SceneIncubation &) = delete;

    // Starts reading the documents on the engine's loader thread, while the
    // GUI thread goes on with other work; make() starts it when nobody did.
    // The scene's types are registered before. The loader thread has the
    // GUI thread set up each plug-in the documents import: while that
    // thread is busy, the reading waits.
    void startReading();
    // Runs the event loop until the scene is made, as long as goesOn() holds;
    // its root object, which the caller owns. Null when the scene has errors
    // (errors() names them) or when the start stopped waiting for it. Once
    // created, before its properties are set and it completes (a window the
    // scene shows is not shown yet), the root is handed to `created`.
    std::unique_ptr<QObject> make(const std::function<bool()> &goesOn,
                                  const std::function<void(QObject *)> &created = {});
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

    class RootIncubator : public QQmlIncubator
    {
    public:
        RootIncubator()
            : QQmlIncubator(QQmlIncubator::Asynchronous)
        {
        }
        std::function<void(QObject *)> created;

    protected:
        void setInitialState(QObject *root) override;
    };

    bool reading() const;
    // The engine's controller was this one's: it goes with a scene not made.
    void releaseController();
    void handEngineToWindowOnceShown(QObject *root);
    void handEngineToWindow(QObject *root);

    QQmlEngine *m_engine;
    QUrl m_url;
    QList<QUrl> m_parts;
    SliceController m_controller;
    std::unique_ptr<QQmlComponent> m_component;
    // Held until the window is shown, so that the engine keeps them read.
    std::vector<std::unique_ptr<QQmlComponent>> m_partsRead;
    RootIncubator m_incubator;
    QList<QQmlError> m_errors;
    QMetaObject::Connection m_shown;
};
