#pragma once

#include <QPoint>
#include <QWidget>

class QQmlContext;
class QQuickItem;
class QQuickView;
class QUrl;

// A frameless tool window that holds one scene, whose controller it is: the
// scene reaches it as QtHandler and learns the platform look, the scale and
// whether the window is active from its context values. The scene moves the
// window through the two triggers; keys the frame gets go to the scene.
class SceneToolWindow : public QWidget
{
    Q_OBJECT

public:
    ~SceneToolWindow() override;

    QQuickView *view() const { return _view; }

public slots:
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);

protected:
    // The global scene object gives the scene the platform name it branches on.
    SceneToolWindow(QObject *globalsHandler, QWidget *parent);

    // After the window's own context values are set.
    void loadScene(const QUrl &source);
    QQmlContext *sceneContext() const;
    QQuickItem *sceneRoot() const;
    // The press point of the last start trigger, in the scene.
    QPoint dragStart() const { return _dragStart; }

    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void passKeyToScene(QKeyEvent *event);

    QQuickView *_view; // owned by its window container, a child of this window
    QPoint _dragStart;
};
