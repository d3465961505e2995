// Imports of outside data and the tutorial entries.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "actionmodel.h"
#include "applogging.h"
#include "dialogpresenter.h"
#include "outlookstore.h"
#include "reserveduids.h"
#include "xahelper.h"
#include "xawinsupport.h"
#include "xagoogletasksimportmanager.h"
#include "xaimportmanager.h"
#include "xatutorialmanager.h"

#include <QTextDocument>

void MainWindowQMLIntegrated::importFromOSXReminders()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::importFromOSXReminders()";
}

void MainWindowQMLIntegrated::importFromOutlookTasks()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::importFromOutlookTasks()";
    if (!_winSupport || !_dock)
        return;
    DialogPresenter *dialogs = DialogPresenter::current();
    // Asked for by the user: a missing Outlook is said, not passed over.
    if (!OutlookStore::current()->isAvailable()) {
        dialogs->showMessage(tr("Import Outlook Tasks"),
                             tr("Outlook is not available on this computer, so there are no Outlook tasks to import."),
                             tr("OK"));
        return;
    }
    const int answer = dialogs->execDialog(
        tr("Import Outlook Tasks"), tr("Import Outlook Tasks"),
        tr("Click 'Import Default' to import from the Outlook default tasks folder. If you created your own task "
           "folders, click 'Select Folder' and switch to Outlook to select your top level task folder. All "
           "subfolders are automatically imported."),
        QString(), tr("Select Folder"), tr("Cancel"), tr("Import Default"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    if (answer == DialogPresenter::Cancel)
        return;
    const QList<QStringList> folders = _winSupport->outlookTasksStoreList(answer == DialogPresenter::Info);
    qCDebug(lcApp) << "STORES: " << folders.size();
    if (folders.isEmpty())
        return;

    AIActionMapWidget *taskView = _dock->mapWidget();
    const QString top = taskView->addSubprojectForProject(ReservedUID::Projects, tr("Outlook Tasks Import"));
    if (top.isEmpty())
        return;
    for (const QStringList &folder : folders) {
        qCDebug(lcApp) << "FOUND STORE: " << folder.value(0) << folder.value(1);
        const QString project = taskView->addSubprojectForProject(top, folder.value(0));
        if (project.isEmpty())
            continue;
        const std::vector<std::unique_ptr<CalendarItem>> tasks = owned(_winSupport->outlookTaskListFromFolderId(folder.value(1)));
        qCDebug(lcApp) << "REMINDERS: " << tasks.size();
        for (const std::unique_ptr<CalendarItem> &task : tasks)
            importOutlookTask(*task, project);
        taskView->updateProjectCounterForUID(project);
    }
    taskView->updateProjectCounterForUID(top);
    projectSelectionChanged(QStringLiteral("P"), top, QString());
}

std::vector<std::unique_ptr<CalendarItem>> MainWindowQMLIntegrated::owned(const QList<CalendarItem *> &items)
{
    std::vector<std::unique_ptr<CalendarItem>> list;
    for (CalendarItem *item : items)
        list.emplace_back(item);
    return list;
}

void MainWindowQMLIntegrated::importOutlookTask(const CalendarItem &task, const QString &project)
{
    ActionModel *model = _dock->actionModel();
    const QString subject = task.data(0).toString();
    const QString start = task.data(8).toString();
    const QString due = task.data(9).toString();
    qCDebug(lcApp) << "TASK: " << subject << task.data(1).toString() << due << start << task.data(10).toString();
    // Outlook's body is plain text; the task's note is rich text.
    const QString body = task.data(4).toString();
    const QString note = body.isEmpty() ? QString() : Qt::convertFromPlainText(body);
    const QString uid = model->appendRowToCollection(project, subject, task.data(6).toString(), QString(), QString(),
                                                     due, note, QString());
    if (!uid.isEmpty() && task.data(7).toString() == QLatin1String("1"))
        model->completeItem(uid, start.isEmpty() ? XAHelper::currentSQLDateTime() : start);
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
