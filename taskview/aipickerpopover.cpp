/*
 * Runs the window side of a picker: it builds a translucent pop-up, loads a QML form into it and
 * feeds that form through context values, root properties and function calls. A subclass
 * constructor calls createPropertiesView first, since the form calls and show() need the root
 * object it loads. Direction and handle state live here and are copied to the form whenever a
 * setter changes them.
 */
#include "aipickerpopover.h"

#include "pixelscale.h"
#include "taskviewlogging.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

AIPickerPopOver::AIPickerPopOver(QObject *globalsHandler, QWindow *parent)
    : QQuickView(parent)
    , _globalsHandler(globalsHandler)
{
}

// Fractions are cut off, not rounded: a width of 250 at scale 1.25 is 312.5 and becomes 312.
QSize AIPickerPopOver::scaledSize(int width, int height)
{
    const double s = pixelScaleFactor();
    return QSize(int(width * s), int(height * s));
}

QSize AIPickerPopOver::contentSizeForPopOver() const
{
    return scaledSize(400, 255);
}

// The handle takes extra room along its own axis. At scale 1.5, content of 204 by 96 with the
// handle on top becomes 204 by 108, as 8 * 1.5 is 12. Any direction other than up or down,
// PopDirectionNone included, widens the window instead.
QSize AIPickerPopOver::popOverSize() const
{
    QSize size = contentSizeForPopOver();
    if (!_showHandle)
        return size;
    const int allowance = int(HandleDepth * pixelScaleFactor());
    if (_direction == PopDirectionUp || _direction == PopDirectionDown)
        size.rheight() += allowance;
    else
        size.rwidth() += allowance;
    return size;
}

QRect AIPickerPopOver::localRect() const
{
    return QRect(QPoint(0, 0), size());
}

void AIPickerPopOver::setPickerDirection(int direction)
{
    _direction = direction;
    setContextValue("qtPickerDirection", direction);
    qCDebug(lcTaskView) << "pop-over direction" << direction << "handle" << _showHandle;
    update();
}

void AIPickerPopOver::setShowHandle(bool show)
{
    _showHandle = show;
    setContextValue("qtPickerShowHandle", show);
    update();
}

bool AIPickerPopOver::hasForm() const
{
    return rootObject() != nullptr;
}

// Not called from the base constructor, because virtual calls made there would reach the base
// versions of initPropertiesForQML and contentSizeForPopOver instead of the subclass's.
void AIPickerPopOver::createPropertiesView(const QString &formFileName, bool takesFocus)
{
    Qt::WindowFlags flags = Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (!takesFocus)
        flags |= Qt::WindowDoesNotAcceptFocus;
    setFlags(flags);

    // The alpha channel has to be requested before the platform window is created; without it the
    // transparent background would be drawn opaque.
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setClearBeforeRendering(true);
    setColor(Qt::transparent);

    _showHandle = false;
    setResizeMode(QQuickView::SizeRootObjectToView);
    resize(popOverSize());

    initBaseContextProperties();
    initPropertiesForQML();

    const QUrl url(QStringLiteral("qrc:/QMLUI/") + formFileName);
    qCDebug(lcTaskView) << "loading pop-over form" << url;
    // A qrc form loads synchronously, so errors() and the root object are final once this returns.
    setSource(url);
    for (const QQmlError &error : errors())
        qCWarning(lcTaskView) << "pop-over form" << formFileName << "failed:" << error.toString();
}

void AIPickerPopOver::initBaseContextProperties()
{
    setContextValue("XAGlobalsHandler", QVariant::fromValue(_globalsHandler));
    setContextValue("QtHandler", QVariant::fromValue<QObject *>(this));
    setContextValue("qtWindowGotFocus", 0);
    setContextValue("qtPickerDirection", _direction);
    setContextValue("qtPickerShowHandle", _showHandle);
    setContextValue("qtPlatformID", QStringLiteral("WIN"));
}

void AIPickerPopOver::setContextValue(const char *name, const QVariant &value)
{
    rootContext()->setContextProperty(QString::fromLatin1(name), value);
}

// Functions written in QML take and return QVariant, and invokeMethod matches by signature, so the
// argument and the result are both passed as QVariant. At most one argument is supported; a longer
// list is logged and refused.
bool AIPickerPopOver::callForm(const char *function, const QVariantList &arguments)
{
    QQuickItem *form = rootObject();
    if (!form)
        return false;
    QVariant result;
    switch (arguments.size()) {
    case 0:
        return QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, result));
    case 1:
        return QMetaObject::invokeMethod(form, function, Q_RETURN_ARG(QVariant, result),
                                         Q_ARG(QVariant, arguments.at(0)));
    default:
        qCWarning(lcTaskView) << "pop-over form call with too many arguments" << function;
        return false;
    }
}

// A name the root object does not declare becomes a dynamic property, which QML bindings do not
// see.
void AIPickerPopOver::setFormProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *form = rootObject())
        form->setProperty(name, value);
}

void AIPickerPopOver::initPropertiesForQML()
{
}

void AIPickerPopOver::loadValues()
{
}

void AIPickerPopOver::setFocus()
{
}

// Hides QWindow::show, which is not virtual: a call through a QWindow pointer would skip the form
// check and the presetting.
void AIPickerPopOver::show()
{
    // A window whose form failed to load would be an invisible pop-up that
    // swallows the next click.
    if (!hasForm()) {
        qCWarning(lcTaskView) << "pop-over without a form is not shown" << source();
        return;
    }
    qCDebug(lcTaskView) << "pop-over show, direction" << _direction;
    // Through -1 so the form and the bubble see a change even for the same direction.
    setContextValue("qtPickerDirection", int(PopDirectionNone));
    setContextValue("qtPickerDirection", _direction);
    setContextValue("qtPickerShowHandle", _showHandle);
    loadValues();
    QQuickView::show();
    setContextValue("qtWindowGotFocus", QStringLiteral("1"));
}

void AIPickerPopOver::setPlacement(const PickerPlacement::Placement &placement)
{
    setPickerDirection(placement.direction);
    setGeometry(placement.geometry);
    qCDebug(lcTaskView) << "pop-over placed at" << placement.geometry << "direction" << placement.direction;
}
