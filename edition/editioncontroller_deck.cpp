// What the deck asks of the controller: the list the task map shows, the
// titles and deletions of library entries, the panels of the settings.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "libraryentryedits.h"
#include "projectlistmodel.h"
#include "reserveduids.h"

namespace {
// The panels the settings and the deck's account button open.
const QStringList SettingsActions = {QStringLiteral("BACKGROUND"), QStringLiteral("SKARNEL2LOGIN"),
                                     QStringLiteral("HOWITWORKS"), QStringLiteral("ABOUT")};
} // namespace

void EditionController::projectSelectionChanged(const QString &uid)
{
    qCDebug(lcEdition) << "projectSelectionChanged" << uid;
    if (uid.isEmpty())
        return;
    // A list the task map has no way of reading, such as an internal list
    // of another edition, shows empty: it is read like a project of that
    // uid, which holds no task.
    m_taskList.showList(uid);
    showListTitle();
}

void EditionController::showListTitle()
{
    const ActionModel *list = m_taskList.model();
    if (!list)
        return;
    const QString uid = list->selectedProjectUID();
    const int modelType = ReservedUID::isReserved(uid) ? ProjectListModel::FocusModelType
                                                       : ProjectListModel::ProjectModelType;
    callWindow("setTitle", {m_taskList.model()->getProjectNameForProjectUID(uid, true), uid, modelType});
}

void EditionController::updateProjectTitle(const QString &uid, const QString &title)
{
    if (m_projectModel && LibraryEntryEdits::rename(*m_projectModel, m_projectModel.get(), uid, title)
        && m_taskList.model() && m_taskList.model()->selectedProjectUID() == uid)
        showListTitle();
}

void EditionController::updateContextTitle(const QString &uid, const QString &title)
{
    if (m_contextModel)
        LibraryEntryEdits::rename(*m_contextModel, m_projectModel.get(), uid, title);
}

void EditionController::deleteProject(const QString &uid)
{
    if (m_projectModel && LibraryEntryEdits::deleteProject(*m_projectModel, uid))
        showInboxInstead(uid);
}

void EditionController::deleteContext(const QString &uid)
{
    if (m_contextModel && m_taskList.model()
        && LibraryEntryEdits::deleteContext(*m_contextModel, *m_taskList.model(), uid))
        showInboxInstead(uid);
}

void EditionController::showInboxInstead(const QString &deletedUID)
{
    // The list on show went with the entry, or with the project it belonged to.
    const ActionModel *list = m_taskList.model();
    const QString shown = list ? list->selectedProjectUID() : QString();
    if (shown == deletedUID || (!ReservedUID::isReserved(shown) && !m_taskList.model()->projectExists(shown)))
        projectSelectionChanged(ReservedUID::Inbox);
}

void EditionController::addFocus()
{
    qCDebug(lcEdition) << "addFocus";
    // The focus lists are built in: only the shared projects among them change.
    if (m_focusModel)
        m_focusModel->reloadSharedProjects();
}

void EditionController::addProject()
{
    qCDebug(lcEdition) << "addProject";
    if (!m_projectModel)
        return;
    const QString uid = LibraryEntryEdits::addProject(*m_projectModel, m_taskList.model(), QModelIndex(),
                                                      LibraryEntryEdits::newEntryTitle(), 0);
    if (uid.isEmpty())
        return;
    m_projectModel->reloadProjects();
    // The deck shows its project tab with the new row current and its title open.
    callWindow("selectProjectByIndex", {m_projectModel->indexForUID(uid).row(), uid});
    if (!m_taskList.model() || m_taskList.model()->selectedProjectUID() != uid)
        projectSelectionChanged(uid);
}

void EditionController::addContext()
{
    qCDebug(lcEdition) << "addContext";
    if (!m_contextModel)
        return;
    const QString uid = m_contextModel->appendRowAsChildReturningUID(QModelIndex(), LibraryEntryEdits::newEntryTitle(),
                                                                     QStringLiteral("C"), 0);
    if (uid.isEmpty())
        return;
    m_contextModel->reloadContexts();
    callWindow("selectContextByIndex", {m_contextModel->indexForUID(uid).row(), uid});
}

bool EditionController::featureCheckDebugMode() const
{
    return false;
}

void EditionController::settingsActionSelected(const QString &actionId)
{
    qCDebug(lcEdition) << "settingsActionSelected" << actionId;
    if (!SettingsActions.contains(actionId))
        return;
    // The menu closes as its entry's panel opens.
    callWindow("hideSettings");
    openDialog(actionId, QString());
}
