#pragma once

#include "mainscene.h"
#include "singleinstance.h"

#include <QStringList>

#include <functional>
#include <memory>

class CloseRequests;
class EditionController;
class EditionKeys;
class HandedOverLinks;
class MainWindowQMLIntegrated;
class MyDayWindow;
class ProgramRest;
class QQmlApplicationEngine;
class QQmlContext;
class QQuickView;
class QQuickWindow;
class QUrl;
class QWindow;
class SceneIncubation;
class TurnMeter;
class XAGlobalsHandler;
class XAMyDayHandler;

// Everything the program does before its event loop: one instance per user,
// library paths, identity, translators, globals, the splash, the database,
// scene types, launch counters and the main window scene. main runs it and
// then the event loop; tests run it in their own process to drive the
// program as it starts. Needs the application object; owns what it creates.
class ProgramStart
{
public:
    ProgramStart();
    ~ProgramStart();

    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // The command line's parameters, without the program's name. True when
    // the program runs; false when a running instance took the start over or
    // the database could not be opened, with exitCode() for the process.
    bool start(const QStringList &parameters);
    int exitCode() const { return m_exitCode; }
    // The platform name the scenes branch on, for a start that shows another
    // platform's scenes; set before start(). The desktop's when empty.
    void setPlatformName(const QString &name) { m_platformName = name; }
    // The main scene of the start, as "--main-scene NAME" on the command
    // line names it (which wins); set before start().
    void setMainScene(const QString &name);

    MainWindowQMLIntegrated *controller() const { return m_controller.get(); }
    // The edition's controller, while the edition is the main scene; else null.
    EditionController *editionController() const { return m_edition.get(); }
    MyDayWindow *myDayWindow() const { return m_myDayWindow.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    // The main scene's window (the main window's, or the edition's); null
    // until the start has made it.
    QQuickWindow *mainWindow() const;
    // How long the GUI thread's turns take, from the start on.
    TurnMeter *turnMeter() const { return m_turnMeter.get(); }

    // The program's name, organisation and plug-in folders; its settings are
    // found under these names.
    static void setApplicationIdentity();
    // The task view's nodes go before the scene they live in: called before
    // the engine that holds the main window scene is destroyed.
    static void releaseTaskViewNodes(MainWindowQMLIntegrated *controller);
    static void finishPendingBuilds(QObject *root);
    // What the main window scene reads from its engine's root context.
    static void setMainSceneContext(QQmlContext *context, const MainWindowQMLIntegrated &controller,
                                    XAGlobalsHandler *globals, qreal scale);

private:
    // True when another instance runs: it took the start's first argument
    // over (exit code 0), or the user was told why not (exit code 1).
    bool handOverToRunningInstance(const QStringList &parameters);
    static void tellWhyNothingWasDone(const QString &reason);
    // On the error channel and in a message box: the second start has no window of its own.
    static void tellTheSender(const QString &title, const QString &text);
    SingleInstance::Answer takeHandedOverMessage(const QString &message);
    // The link's task goes to the edition's Inbox while the edition runs, else the task view's.
    SingleInstance::Answer addHandedOverLink(const QString &message);
    void addKeptLinks();
    // During the start: ends its questions, and the start at its next step;
    // once the main window scene is loaded, the orderly close.
    void closeOnRequestOfTheSystem();
    // The orderly close of the program once its main scene is loaded.
    void endStartedProgram();
    // True, with exit code 0, when the system asked the start to end.
    bool endsOnRequest();
    // The main scene's engine, its documents read on the engine's loader
    // thread from now on, while the start goes on.
    void readMainSceneAhead();
    // Opens "MASTER", asking the user in front of the splash; false when the
    // program cannot go on.
    bool openDatabase(QWindow *splash);
    // The scene the option chose, from the names it takes; an unknown name
    // is warned of and the main window opens.
    void chooseMainScene(const QStringList &parameters);
    // Each false when a request to end came while its scene was being made.
    bool loadMainWindowScene(qreal scale);
    bool loadEditionScene(qreal scale);
    // The main scene of the engine made in slices, as m_mainSceneRoot (null
    // when it has errors, which are warned of); false when a request to end
    // came meanwhile. `created` takes the root before it completes.
    bool makeMainScene(const std::function<void(QObject *)> &created = {});
    // Once the start rests with its windows' first frames drawn.
    void stopFollowingFramesAtRest();
    // The My Day window, shown at once, with the handler linked to the controller.
    void createMyDayView();

    int m_exitCode = 0;
    QString m_platformName;
    QString m_mainSceneName;
    bool m_mainSceneAsked = false;
    MainScene::Kind m_mainScene = MainScene::Kind::MainWindow;
    bool m_started = false;
    bool m_closeRequested = false;
    // Handed-over links go to the task view once it takes them; till then to m_keptLinks.
    bool m_takesLinks = false;
    // Declared in the order of creation: the scenes go first, then what they use.
    std::unique_ptr<TurnMeter> m_turnMeter;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<HandedOverLinks> m_keptLinks;
    std::unique_ptr<XAGlobalsHandler> m_globals;
    std::unique_ptr<MainWindowQMLIntegrated> m_controller;
    std::unique_ptr<EditionController> m_edition;
    std::unique_ptr<EditionKeys> m_editionKeys;
    std::unique_ptr<ProgramRest> m_framesRest;
    std::unique_ptr<QQuickView> m_splash;
    std::unique_ptr<XAMyDayHandler> m_myDayHandler;
    std::unique_ptr<MyDayWindow> m_myDayWindow;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Goes before the engine it drives.
    std::unique_ptr<SceneIncubation> m_incubation;
    // The main scene, made by the start rather than loaded by the engine.
    std::unique_ptr<QObject> m_mainSceneRoot;
    std::unique_ptr<CloseRequests> m_closeRequests;
};
