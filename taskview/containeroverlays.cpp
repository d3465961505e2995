#include "containeroverlays.h"

#include "preferencestore.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

#include <QFile>
#include <QQuickItem>

ContainerOverlays::ContainerOverlays(const TaskViewSceneAccess &scene, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
    , m_hooks(std::move(hooks))
{
}

void ContainerOverlays::showStartHerePicker()
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "showFirstRunOverlay");
}

void ContainerOverlays::hideStartHerePicker()
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "hideFirstRunOverlay");
}

void ContainerOverlays::disableFirstRun()
{
    PreferenceStore::setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
    emit deactivateFirstRun();
}

void ContainerOverlays::showHelpOverlay()
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "loadHelpOverlay");
}

void ContainerOverlays::hideHelpOverlay()
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "unloadHelpOverlay");
}

QString ContainerOverlays::shortCutHelpText() const
{
    // The translations name the file of their language.
    QFile file(QStringLiteral(":/QMLUI/Help/") + tr("shortcutswin.html"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void ContainerOverlays::projectSettingsInpectorDidHide()
{
    m_hooks.closeOpenPickers();
}

void ContainerOverlays::contextSettingsInpectorDidHide()
{
    m_hooks.closeOpenPickers();
}

void ContainerOverlays::dashboardSettingsInpectorDidHide()
{
    m_hooks.closeOpenPickers();
}

void ContainerOverlays::showLibraryInspector()
{
    m_hooks.endEdit(true);
    QObject *topBar = m_scene.sceneObject(QStringLiteral("mapExtTopBar"));
    if (!topBar)
        return;
    const struct
    {
        const char *flag;
        const char *function;
    } kinds[] = {{"projectActionEnabled", "showProjectSettingsOverlay"},
                 {"contextActionEnabled", "showContextSettingsOverlay"},
                 {"dashboardActionEnabled", "showDashboardSettingsOverlay"}};
    for (const auto &kind : kinds)
        if (topBar->property(kind.flag).toBool())
            TaskViewSceneAccess::callScene(m_scene.sceneRoot(), kind.function);
}

bool ContainerOverlays::isLibraryInspectorVisible() const
{
    QQuickItem *root = m_scene.sceneRoot();
    return root && TaskViewSceneAccess::callScene(root, "isSettingsOverlayVisible").toBool();
}

void ContainerOverlays::hideLibraryInspector()
{
    if (m_scene.sceneRoot() && m_scene.sceneItem(QStringLiteral("mapExtTopBar")))
        TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "hideSettingsOverlays");
}

void ContainerOverlays::toggleLibraryInspector()
{
    if (isLibraryInspectorVisible())
        hideLibraryInspector();
    else
        showLibraryInspector();
}

void ContainerOverlays::showBackstage(const QString &preselect)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << preselect;
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "showRibbonBackstage");
}

void ContainerOverlays::showBackstageSettingsPanel(const QString &preselect)
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "showRibbonBackstageSettings", {preselect});
}

void ContainerOverlays::showShareOnCloudPicker()
{
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "showShareOnCloudPicker");
}
