#pragma once

#include <QPoint>
#include <QString>

class TaskViewSceneAccess;

// Native tool tips for the scenes' controls, placed by the part of the
// window they belong to.
class ToolTipPlacer
{
public:
    explicit ToolTipPlacer(const TaskViewSceneAccess &scene);

    // Beside the task inspector's point.
    void showToolTip(const QString &text, int x, int y) const;
    void showProjectInspectorToolTip(int x, int y, const QString &text) const;
    void showHeaderToolTip(int x, int y, const QString &text) const;
    void showBarToolTip(int x, int y, const QString &text) const;
    // At a point of the window's scene.
    void showSceneToolTip(int x, int y, const QString &text) const;
    static void hideToolTip();

private:
    void showToolTipAtScenePoint(const QPoint &scenePoint, const QString &text, bool setFont) const;

    const TaskViewSceneAccess &m_scene;
};
