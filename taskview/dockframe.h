#pragma once

#include <QObject>

class TaskViewSceneAccess;

// The frame of the container: whether the library and calendar docks are
// asked for and on screen, their widths (stored unscaled in the settings),
// the ribbon's perspective button, which shows both docks or neither, and
// whether the ribbon shows and is expanded.
class DockFrame : public QObject
{
    Q_OBJECT

public:
    explicit DockFrame(const TaskViewSceneAccess &scene, QObject *parent = nullptr);

    bool calendarDockIsVisible() const;
    bool projectDockIsVisible() const;
    // Whether the dock is on screen: asked for, and not given way for the
    // task list in a narrow window.
    bool calendarDockIsShown() const;
    bool projectDockIsShown() const;
    int getProjectDockWidthFromSettings() const;
    int getCalendarDockWidthFromSettings() const;
    int qmlPerspectiveButtonState() const;
    bool qmlRibbonUIVisible() const;

    void setCalendarDockVisible(bool visible);
    void setProjectDockVisible(bool visible);
    void toggleProjectDockVisible(bool forceVisible = false);
    void toggleCalendarDockVisible(bool forceVisible = false);
    void loadProjectDockWidth(int width);
    void loadCalendarDockWidth(int width);
    void saveProjectDockWidth(int width);
    void updateLayoutForProjectDockWidth(int width);
    void saveCalendarDockWidth(int width);
    void qmlPerspectiveButtonPressed(int perspective);
    // -1 derives the perspective from the sidebars shown.
    void updateQMLPerspectiveButtonState(int perspective = -1);
    // The scene's call when a dock gave way for the task list or came back.
    void sidePanelRoomChanged();
    // The ribbon's state lives in the container's properties; the settings keep it across starts.
    void initRibbonUIFromSettings();
    void setQMLRibbonUIVisible(bool visible);
    void setQMLRibbonUIShowExpanded(bool expanded = true);
    bool qmlRibbonUIExpanded() const;

signals:
    void projectDockResized();
    // A dock went off or came back on screen (calendarDockIsShown, projectDockIsShown).
    void sidePanelsShownChanged();

private:
    const TaskViewSceneAccess &m_scene;
    // Asked for, while there is no scene to ask.
    bool m_calendarDockVisible = true;
    bool m_projectDockVisible = true;
};
