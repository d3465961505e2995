/*
 * Shows native tool tips at points that callers give relative to a part of the scene. Each show
 * method adds that part's offset to x and y, and showToolTipAtScenePoint() maps the sum to the
 * screen. Header and bar tips leave the font alone, so they appear in whichever one was set last.
 */
#include "taskviewtooltips.h"

#include "pixelscale.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QToolTip>

namespace {
constexpr int ToolTipFontSize = 12;
constexpr int ToolTipGap = 10;
} // namespace

void TaskViewToolTips::showToolTipAtScenePoint(const QPoint &scenePoint, const QString &text, bool setFont)
{
    // Without a window there is no way to map the point to the screen, so no tip is shown.
    if (!_sceneRoot || !_sceneRoot->window())
        return;
    const QPoint global = _sceneRoot->window()->mapToGlobal(scenePoint);
    // The tool tip's font is the process's: it stays for later tips.
    if (setFont)
        QToolTip::setFont(regularFont(int(ToolTipFontSize * pixelScaleFactor())));
    QToolTip::showText(global, text);
}

void TaskViewToolTips::showToolTip(const QString &text, int x, int y)
{
    QQuickItem *inspector = sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    // The inspector's scene reports where its origin lies, and the sign is dropped. With an answer
    // of -300, a left inset of 200, x 5 and a gap of 10, the tip lands at 515.
    const int inspectorX = qAbs(callSceneInt(inspector, "mapItemX", {0}));
    const int inspectorY = qAbs(callSceneInt(inspector, "mapItemY", {0}));
    const int gap = int(ToolTipGap * pixelScaleFactor());
    showToolTipAtScenePoint(QPoint(inspectorX + leftMapInset() + x + gap, inspectorY + y), text, true);
}

void TaskViewToolTips::showProjectInspectorToolTip(int x, int y, const QString &text)
{
    const QQuickItem *inspector = sceneItem(QStringLiteral("mapExtPSInspector"));
    // Unlike showToolTip(), a missing inspector does not stop the tip; it is placed as if the
    // inspector began at 0.
    const int inspectorY = inspector ? int(inspector->y()) : 0;
    const int gap = int(ToolTipGap * pixelScaleFactor());
    showToolTipAtScenePoint(QPoint(leftMapInset() + x + gap, inspectorY + y), text, true);
}

void TaskViewToolTips::showHeaderToolTip(int x, int y, const QString &text)
{
    showToolTipAtScenePoint(QPoint(leftMapInset() + x, topBarBottom() + y), text, false);
}

void TaskViewToolTips::showBarToolTip(int x, int y, const QString &text)
{
    showToolTipAtScenePoint(QPoint(leftMapInset() + x, actionBarTop() + y), text, false);
}

void TaskViewToolTips::showSceneToolTip(int x, int y, const QString &text)
{
    showToolTipAtScenePoint(QPoint(x, y), text, true);
}

void TaskViewToolTips::hideToolTip()
{
    QToolTip::hideText();
}
