/*
 * Places tool tips by the same offsets as TaskViewToolTips, but as a separate object that reads
 * the geometry from a TaskViewSceneAccess it is given. The show methods build a scene point from
 * an item's place plus x and y, and showToolTipAtScenePoint() maps it to the screen. The placer
 * keeps no state of its own, so the methods can be called in any order.
 */
#include "tooltipplacer.h"

#include "pixelscale.h"
#include "scenefonts.h"
#include "taskviewsceneaccess.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QToolTip>

namespace {
constexpr int ToolTipFontSize = 12;
constexpr int ToolTipGap = 10;
} // namespace

// Only a reference is kept, so the scene access object must outlive the placer.
ToolTipPlacer::ToolTipPlacer(const TaskViewSceneAccess &scene)
    : m_scene(scene)
{
}

void ToolTipPlacer::showToolTipAtScenePoint(const QPoint &scenePoint, const QString &text, bool setFont) const
{
    const QQuickItem *root = m_scene.sceneRoot();
    // The root is asked for on each call, so a scene that is unbound or not yet in a window just
    // shows no tip.
    if (!root || !root->window())
        return;
    const QPoint global = root->window()->mapToGlobal(scenePoint);
    // The tool tip's font is the process's: it stays for later tips.
    if (setFont)
        QToolTip::setFont(SceneFonts::semiLight(int(ToolTipFontSize * pixelScaleFactor())));
    // Qt hides the current tip when the text is empty.
    QToolTip::showText(global, text);
}

void ToolTipPlacer::showToolTip(const QString &text, int x, int y) const
{
    QQuickItem *inspector = m_scene.sceneItem(QStringLiteral("mapExtInspector"));
    if (!inspector)
        return;
    const int inspectorX = qAbs(TaskViewSceneAccess::callSceneInt(inspector, "mapItemX", {0}));
    const int inspectorY = qAbs(TaskViewSceneAccess::callSceneInt(inspector, "mapItemY", {0}));
    // Scaled like the font size, so the distance looks the same on each screen: 10 becomes 15 at
    // pixel scale 1.5.
    const int gap = int(ToolTipGap * pixelScaleFactor());
    showToolTipAtScenePoint(QPoint(inspectorX + m_scene.leftMapInset() + x + gap, inspectorY + y), text, true);
}

void ToolTipPlacer::showProjectInspectorToolTip(int x, int y, const QString &text) const
{
    const QQuickItem *inspector = m_scene.sceneItem(QStringLiteral("mapExtPSInspector"));
    // Only the inspector's y is used; the horizontal place comes from the map's left inset. A
    // missing inspector counts as 0.
    const int inspectorY = inspector ? int(inspector->y()) : 0;
    const int gap = int(ToolTipGap * pixelScaleFactor());
    showToolTipAtScenePoint(QPoint(m_scene.leftMapInset() + x + gap, inspectorY + y), text, true);
}

void ToolTipPlacer::showHeaderToolTip(int x, int y, const QString &text) const
{
    showToolTipAtScenePoint(QPoint(m_scene.leftMapInset() + x, m_scene.topBarBottom() + y), text, false);
}

void ToolTipPlacer::showBarToolTip(int x, int y, const QString &text) const
{
    showToolTipAtScenePoint(QPoint(m_scene.leftMapInset() + x, m_scene.actionBarTop() + y), text, false);
}

void ToolTipPlacer::showSceneToolTip(int x, int y, const QString &text) const
{
    showToolTipAtScenePoint(QPoint(x, y), text, true);
}

void ToolTipPlacer::hideToolTip()
{
    QToolTip::hideText();
}
