// Imports of outside data and the tutorial entries.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "xagoogletasksimportmanager.h"
#include "xaimportmanager.h"
#include "xatutorialmanager.h"

void MainWindowQMLIntegrated::importFromOSXReminders()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::importFromOSXReminders()";
}

void MainWindowQMLIntegrated::importFromOutlookTasks()
{
    // Outlook is reached through the shell support layer, which this platform lacks.
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::importFromOutlookTasks()";
}

void MainWindowQMLIntegrated::importFromGoogleTasks()
{
    if (!_dock)
        return;
    if (!_googleTasksImportManager) {
        _googleTasksImportManager = std::make_unique<XAGoogleTasksImportManager>();
        connect(_googleTasksImportManager.get(), &XAGoogleTasksImportManager::reloadAfterImport, this,
                &MainWindowQMLIntegrated::reloadAfterSync);
    }
    _googleTasksImportManager->setLibraryModel(_dock->mapWidget()->projectModel());
    _googleTasksImportManager->setTaskModel(_dock->actionModel());
    _googleTasksImportManager->startLogin(nullptr, false);
}

void MainWindowQMLIntegrated::import()
{
    if (_importManager)
        _importManager->startOmniFocusImport();
}

void MainWindowQMLIntegrated::importMindMap()
{
    if (_importManager)
        mindMapImported(_importManager->startMindMapImport());
}

void MainWindowQMLIntegrated::importMindManagerMap()
{
    if (_importManager)
        mindMapImported(_importManager->startMindManagerMapImport());
}

void MainWindowQMLIntegrated::mindMapImported(const QString &projectUID)
{
    // A cancelled import also shows the projects, as the user asked for them.
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    taskView->reloadProject(QString());
    taskView->selectLibraryTab(1);
    taskView->updateProjectCounterForUID(projectUID);
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::createTutorial(QWidget *parent)
{
    Q_UNUSED(parent)
    if (_tutorialManager)
        _tutorialManager->createTutorialIfMissing(0);
}

void MainWindowQMLIntegrated::showTutorial()
{
    if (_tutorialManager)
        _tutorialManager->openTutorialPage(false);
}
