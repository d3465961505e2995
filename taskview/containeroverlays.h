#pragma once

#include <QObject>
#include <QString>
#include <functional>

class TaskViewSceneAccess;

// The container's overlays: the first-run and help overlays, the settings
// overlays of the shown project, context or dashboard, the share on the
// cloud picker and the backstage.
class ContainerOverlays : public QObject
{
    Q_OBJECT

public:
    // What the overlays ask of the task view: the edit under way ended, kept
    // with `success` (the settings overlays open after it), and the open
    // pop-over pickers closed (as the settings overlays hide).
    struct Hooks
    {
        std::function<void(bool success)> endEdit;
        std::function<void()> closeOpenPickers;
    };

    ContainerOverlays(const TaskViewSceneAccess &scene, Hooks hooks, QObject *parent = nullptr);

    // The first-run and help overlays.
    void showStartHerePicker();
    void hideStartHerePicker();
    void disableFirstRun();
    void showHelpOverlay();
    void hideHelpOverlay();
    QString shortCutHelpText() const;

    // The settings overlays of the shown project, context or dashboard.
    void showLibraryInspector();
    void hideLibraryInspector();
    bool isLibraryInspectorVisible() const;
    void toggleLibraryInspector();
    void projectSettingsInpectorDidHide();
    void contextSettingsInpectorDidHide();
    void dashboardSettingsInpectorDidHide();

    // The backstage and the share on the cloud picker.
    void showBackstage(const QString &preselect = QString());
    void showBackstageSettingsPanel(const QString &preselect);
    void showShareOnCloudPicker();

signals:
    void deactivateFirstRun();

private:
    const TaskViewSceneAccess &m_scene;
    Hooks m_hooks;
};
