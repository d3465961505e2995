/*
 * Shows one alert or question at a time in a QML scene embedded in a small window, with the texts
 * handed over as context properties. Both public show calls end in present() and differ in whether
 * an answer is asked. One flag, kept by setAsksAnswer(), records an open question. It is cleared
 * before the answer is emitted, so a question gives at most one questionAnswered signal, whether a
 * button or hiding the window ends it.
 */
#include "aialertviewer.h"

#include "widgetslogging.h"

#include <QHideEvent>
#include <QQmlError>
#include <QQmlContext>
#include <QQuickView>
#include <QVBoxLayout>

namespace {
const QUrl kSceneUrl(QStringLiteral("qrc:/QMLUI/AlertViewer.qml"));
const QSize kWindowSize(300, 140);
// Each alert starts here again: present() moves the window back even if the user dragged the last
// one away.
const QPoint kAlertPosition(200, 200);
const QString kTitleProperty = QStringLiteral("qtAlertTitle");
const QString kMessageProperty = QStringLiteral("qtAlertMessage");
const QString kAsksAnswerProperty = QStringLiteral("qtAlertAsksAnswer");
} // namespace

AIAlertViewer::AIAlertViewer(QWidget *parent, QObject *globalsHandler)
    : QWidget(parent)
    , _view(new QQuickView)
{
    // The names are set before the source is loaded, so the scene's bindings find them on their
    // first evaluation.
    QQmlContext *context = _view->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(kTitleProperty, tr("Alert"));
    context->setContextProperty(kMessageProperty, QString());
    context->setContextProperty(kAsksAnswerProperty, false);
    context->setContextProperty(QStringLiteral("QtWindow"), window());
    _view->setResizeMode(QQuickView::SizeRootObjectToView);
    resize(kWindowSize);

    QWidget *container = QWidget::createWindowContainer(_view, this);
    container->setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(container);

    _view->setSource(kSceneUrl);
    if (!_view->errors().isEmpty())
        qCDebug(lcWidgets) << "AlertViewer:" << _view->errors().constFirst().toString();

    setStyleSheet(QStringLiteral("background:transparent;"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
}

void AIAlertViewer::showAlertWithMessage(const QString &title, const QString &message)
{
    present(title, message, false);
}

void AIAlertViewer::showQuestionWithMessage(const QString &title, const QString &message)
{
    present(title, message, true);
}

void AIAlertViewer::present(const QString &title, const QString &message, bool asksAnswer)
{
    // The texts are not traced: a pairing code is among them.
    move(kAlertPosition);
    QQmlContext *context = _view->rootContext();
    context->setContextProperty(kTitleProperty, title);
    context->setContextProperty(kMessageProperty, message);
    setAsksAnswer(asksAnswer);
    show();
    raise();
}

void AIAlertViewer::setAsksAnswer(bool asksAnswer)
{
    // The member guards the C++ side and the property tells the scene, so both must change
    // together.
    _asksAnswer = asksAnswer;
    _view->rootContext()->setContextProperty(kAsksAnswerProperty, asksAnswer);
}

void AIAlertViewer::startMoveTrigger(int x, int y)
{
    _dragStart = QPoint(x, y);
}

void AIAlertViewer::moveTrigger(int x, int y)
{
    // The scene moves with the window, so the press point stays the reference.
    const QPoint offset = QPoint(x, y) - _dragStart;
    // With the press at (10, 10) and the pointer at (15, 12) the window moves by (5, 2), which
    // puts the pointer back over (10, 10) in the scene.
    if (!offset.isNull())
        move(pos() + offset);
}

void AIAlertViewer::answerQuestion(bool allowed)
{
    if (!_asksAnswer)
        return;
    // The flag must fall before hide(): hiding runs hideEvent() at once, which would otherwise
    // emit a refusal ahead of the real answer.
    setAsksAnswer(false);
    hide();
    emit questionAnswered(allowed);
}

void AIAlertViewer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closed by Escape, its close image or the window frame: not allowed.
    if (_asksAnswer && !event->spontaneous()) {
        setAsksAnswer(false);
        emit questionAnswered(false);
    }
}
