#pragma once

#include "../container/containerscene.h"
#include "aicloudinspectorhandlers.h"

#include <QQmlContext>

// The container's controller stand-in with the answers the bars' commands
// ask for: picker lists and marks, the library's lock level, the task view's
// style, and the dock and add commands, each call recorded.
class RecordingBarsController : public RecordingTaskController
{
    Q_OBJECT

public:
    explicit RecordingBarsController(CallLog *log)
        : RecordingTaskController(log)
        , m_log(log)
    {
    }

    Q_INVOKABLE QStringList tabBarMenuPickerList() const
    {
        return {QStringLiteral("TASKS"), QStringLiteral("LIBRARY"), QStringLiteral("SHARE"), QStringLiteral("VIEW"),
                QStringLiteral("HELP")};
    }
    Q_INVOKABLE QStringList taskStylePickerList() const { return {QStringLiteral("Compact"), QStringLiteral("Expanded")}; }
    // The lists the pickers hold from the start.
    Q_INVOKABLE QStringList sortTasksPickerList() const { return numbered(QStringLiteral("Sort"), 6); }
    Q_INVOKABLE QStringList taskFilterPickerList() const { return numbered(QStringLiteral("Filter"), 5); }
    Q_INVOKABLE QStringList automatePickerList() const { return numbered(QStringLiteral("Automate"), 4); }
    Q_INVOKABLE QStringList importPickerList() const { return numbered(QStringLiteral("Import"), 4); }
    Q_INVOKABLE QStringList sortProjectsPickerList() const { return numbered(QStringLiteral("Project order"), 6); }
    Q_INVOKABLE QStringList sortContextsPickerList() const { return numbered(QStringLiteral("Context order"), 4); }
    Q_INVOKABLE int taskStylePickerSelection() const { return 1; }
    Q_INVOKABLE int sortTasksPickerSelection() const { return 4; }
    Q_INVOKABLE int taskFilterPickerSelection() const { return 2; }
    Q_INVOKABLE int sortProjectsPickerSelection() const { return 5; }
    Q_INVOKABLE int sortContextsPickerSelection() const { return 3; }
    Q_INVOKABLE QStringList scopePickerList() { return {QStringLiteral("Scope %1").arg(++m_scopeFetches)}; }
    Q_INVOKABLE QStringList focusActionPickerList() const
    {
        return {QStringLiteral("Add Project"), QStringLiteral("Add Project from Template..."),
                QStringLiteral("Add Context")};
    }
    Q_INVOKABLE QStringList projectsActionPickerList() const
    {
        return {QStringLiteral("Add Project"), QStringLiteral("Add Subproject")};
    }
    Q_INVOKABLE QStringList contextsActionPickerList() const { return {QStringLiteral("Add Subcontext")}; }
    Q_INVOKABLE int libraryAuthenticationLevel() const { return 3; }
    Q_INVOKABLE QString shortCutHelpText() const { return QStringLiteral("<h2>Keyboard Shortcuts</h2>"); }
    Q_INVOKABLE int uiStyle() const { return 2; }
    Q_INVOKABLE void toggleProjectDockVisible() { m_log->add(QStringLiteral("toggleProjectDockVisible")); }
    Q_INVOKABLE void setProjectDockVisible(bool visible)
    {
        m_log->add(QStringLiteral("setProjectDockVisible"), {visible});
    }
    Q_INVOKABLE void showPreferences(int page) { m_log->add(QStringLiteral("showPreferences"), {page}); }
    Q_INVOKABLE void showCalendarPreferences() { m_log->add(QStringLiteral("showCalendarPreferences")); }
    Q_INVOKABLE void qmlAddTopLevelButtonPressed() { m_log->add(QStringLiteral("qmlAddTopLevelButtonPressed")); }
    Q_INVOKABLE void updateLayoutForProjectDockWidth(int width)
    {
        m_log->add(QStringLiteral("updateLayoutForProjectDockWidth"), {width});
    }
    Q_INVOKABLE void saveProjectDockWidth(int width) { m_log->add(QStringLiteral("saveProjectDockWidth"), {width}); }
    Q_INVOKABLE void saveCalendarDockWidth(int width) { m_log->add(QStringLiteral("saveCalendarDockWidth"), {width}); }
    // What the settings overlays ask of the controller when they open; their own business, not recorded.
    Q_INVOKABLE void reloadValuesForProjectSettingsInspector() {}
    Q_INVOKABLE void reloadValuesForContextSettingsInspector() {}
    Q_INVOKABLE void loadProjectDashboardMenuFromSettings() {}
    Q_INVOKABLE void projectSettingsInpectorDidHide() {}
    Q_INVOKABLE void contextSettingsInpectorDidHide() {}
    Q_INVOKABLE void dashboardSettingsInpectorDidHide() {}

private:
    static QStringList numbered(const QString &word, int count)
    {
        QStringList entries;
        for (int i = 1; i <= count; ++i)
            entries << QStringLiteral("%1 %2").arg(word).arg(i);
        return entries;
    }

    CallLog *m_log;
    int m_scopeFetches = 0;
};

// A container scene whose controller is the recorder above, over the real
// cloud handlers (they read the stored account and answer every request with
// a message); the scene goes before the objects it calls. The activity
// handler's answer to a refresh lands in the controller's log.
class RecordedBarsScene
{
public:
    explicit RecordedBarsScene(const ContainerOptions &options = {})
        : controller(&log)
        , scene(options)
    {
        QQmlContext *context = scene.engine.rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), &controller);
        // The pop-overs keep inside the root's width, which they ask it for.
        controller.sceneRoot = scene.root;
        context->setContextProperty(QStringLiteral("QtCloudLoginHandler"), &cloudLogin);
        context->setContextProperty(QStringLiteral("QtCloudActivityHandler"), &cloudActivity);
        context->setContextProperty(QStringLiteral("QtCloudShareHandler"), &cloudShare);
        QObject::connect(&cloudActivity, &AICloudActivityInspectorHandler::pickerShowPage, [this](const QString &page) {
            log.add(QStringLiteral("QtCloudActivityHandler.pickerShowPage"), {page});
        });
        log.take();
    }

    QQuickItem *item(const char *name) const { return scene.item(name); }

    CallLog log;
    RecordingBarsController controller;
    AICloudLoginInspectorHandler cloudLogin;
    AICloudActivityInspectorHandler cloudActivity;
    AICloudShareInspectorHandler cloudShare;
    ContainerScene scene;
};
