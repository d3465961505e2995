#include "scenetoolwindow.h"

#include "pixelscale.h"
#include "widgetslogging.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QVBoxLayout>

namespace {
QString focusFlag(bool active)
{
    return active ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

SceneToolWindow::SceneToolWindow(QObject *globalsHandler, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , _view(new QQuickView)
{
    QQmlContext *context = _view->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), pixelScaleFactor());
    context->setContextProperty(QStringLiteral("qtWindowGotFocus"), focusFlag(false));
    context->setContextProperty(QStringLiteral("qtPlatformID"), QStringLiteral("WIN"));
    _view->setResizeMode(QQuickView::SizeRootObjectToView);

    QWidget *container = QWidget::createWindowContainer(_view, this);
    // The scene takes the keyboard whenever the window has it. The window
    // system hands it to the frame (a click into the window does), which
    // holds no widget to take it; and coming from a tool window's frame, the
    // scene gets it as a pop-up would, which leaves its items without it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (!focused || !_view->isVisible())
            return;
        if (focused == windowHandle())
            _view->requestActivate();
        else if (focused == _view)
            _view->contentItem()->forceActiveFocus();
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(container);
}

SceneToolWindow::~SceneToolWindow() = default;

void SceneToolWindow::loadScene(const QUrl &source)
{
    _view->setSource(source);
    if (!_view->errors().isEmpty())
        qCDebug(lcWidgets) << metaObject()->className() << _view->errors().constFirst().toString();
}

QQmlContext *SceneToolWindow::sceneContext() const
{
    return _view->rootContext();
}

QQuickItem *SceneToolWindow::sceneRoot() const
{
    return _view->rootObject();
}

void SceneToolWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        sceneContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), focusFlag(isActiveWindow()));
    QWidget::changeEvent(event);
}

// The scene's request for the keyboard can lose against the window manager
// handing it to the frame, which keeps it then. Its window not having the
// keyboard, no item of the scene has it either: keys the frame gets go to
// the scene's top item, where the scene handles its keys.
void SceneToolWindow::keyPressEvent(QKeyEvent *event)
{
    passKeyToScene(event);
}

void SceneToolWindow::keyReleaseEvent(QKeyEvent *event)
{
    passKeyToScene(event);
}

void SceneToolWindow::passKeyToScene(QKeyEvent *event)
{
    if (QQuickItem *root = sceneRoot())
        QCoreApplication::sendEvent(root, event);
    else
        event->ignore();
}

void SceneToolWindow::startMoveTrigger(int x, int y)
{
    _dragStart = QPoint(x, y);
}

void SceneToolWindow::moveTrigger(int x, int y)
{
    const QPoint delta = QPoint(x, y) - _dragStart;
    if (!delta.isNull())
        move(pos() + delta);
}
