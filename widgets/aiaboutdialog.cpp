/*
 * Shows a QML scene in a fixed-size window that stays on top. createPropertiesView does the whole
 * set-up and loads the scene last. Call setHandler before it: the context takes the pointer held
 * at that moment, so a later handler reaches the scene only if initPropertiesForQML runs again.
 */
#include "aiaboutdialog.h"

#include "pixelscale.h"
#include "widgetslogging.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>

namespace {
const QUrl SceneUrl(QStringLiteral("qrc:/QMLUI/AIAboutDialog.qml"));
constexpr int Width = 500;
constexpr int Height = 285;
constexpr int AlphaBits = 8;
} // namespace

AIAboutDialog::AIAboutDialog(QWindow *parent, QObject *globalsHandler)
    : QQuickView(parent)
    , _globalsHandler(globalsHandler)
{
}

void AIAboutDialog::setHandler(QObject *handler)
{
    _handler = handler;
}

void AIAboutDialog::initPropertiesForQML()
{
    QQmlContext *context = rootContext();
    // QPointer clears itself, so a handler already destroyed is passed as null and not as a
    // dangling pointer.
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), _globalsHandler.data());
    context->setContextProperty(QStringLiteral("QtHandler"), _handler.data());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), pixelScaleFactor());
}

void AIAboutDialog::createPropertiesView()
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    qCDebug(lcWidgets) << "About window import paths" << engine()->importPathList();
    initPropertiesForQML();

    const double scale = pixelScaleFactor();
    const QSize size(int(Width * scale), int(Height * scale));
    resize(size);
    // Equal minimum and maximum stop resizing. At a scale of 1.5 both are 750 by 427, the half
    // pixel being cut off.
    setMinimumSize(size);
    setMaximumSize(size);

    setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(AlphaBits);
    setFormat(surface);
    setClearBeforeRendering(true);
    setColor(Qt::white);

    // Loaded after the context properties are set, so the scene's bindings find them at first
    // evaluation.
    setSource(SceneUrl);
    if (!errors().isEmpty())
        qCDebug(lcWidgets) << "AIAboutDialog:" << errors().constFirst().toString();
}

// The panel takes no typing: Escape closes the window, as it closes the
// program's other dialogs.
void AIAboutDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QQuickView::keyPressEvent(event);
}
