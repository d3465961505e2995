#include "aistarthereinspector.h"

#include "pixelscale.h"
#include "taskviewlogging.h"

#include <QQuickItem>

namespace {
// The card's frame places itself at its pointer for the pointer directions
// it knows; this one only reserves room while a pointer shows, and the
// window's card shows none.
constexpr int FrameDirectionInPlace = 3;
} // namespace

AIStartHereInspector::AIStartHereInspector(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
    // Set before the card's first layout, so that its frame never looks
    // for a pointer to stand at.
    setInitialProperties({{QStringLiteral("direction"), FrameDirectionInPlace},
                          {QStringLiteral("showHandle"), false},
                          {QStringLiteral("pixelScaleFactor"), pixelScaleFactor()}});
    createPropertiesView(QStringLiteral("AIStartHere.qml"), true);
    setShowHandle(false);
}

void AIStartHereInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
}

void AIStartHereInspector::loadValues()
{
    callForm("onPresetValuesCompleted");
}

QSize AIStartHereInspector::contentSizeForPopOver() const
{
    return scaledSize(250, 180);
}

void AIStartHereInspector::moreOptionsButtonPressed()
{
    qCDebug(lcTaskView) << "void AIStartHereInspector::moreOptionsButtonPressed()";
    hide();
    emit showMoreOptions();
}

void AIStartHereInspector::setFocus()
{
    qCDebug(lcTaskView) << "void AIStartHereInspector::setFocus()";
    requestActivate();
}
