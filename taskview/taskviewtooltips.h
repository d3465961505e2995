#pragma once

#include "taskviewscenemetrics.h"

#include <QPoint>
#include <QString>

// Native tool tips for the scenes' controls, placed by the part of the
// window they belong to. A layer of the task view controller: the scenes
// call these on it by name.
class TaskViewToolTips : public TaskViewSceneMetrics
{
    Q_OBJECT

public:
    using TaskViewSceneMetrics::TaskViewSceneMetrics;

public slots:
    // Beside the task inspector's point.
    void showToolTip(const QString &text, int x, int y);
    void showProjectInspectorToolTip(int x, int y, const QString &text);
    void showHeaderToolTip(int x, int y, const QString &text);
    void showBarToolTip(int x, int y, const QString &text);
    // At a point of the window's scene.
    void showSceneToolTip(int x, int y, const QString &text);
    void hideToolTip();

private:
    void showToolTipAtScenePoint(const QPoint &scenePoint, const QString &text, bool setFont);
};
