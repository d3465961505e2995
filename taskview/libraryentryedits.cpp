/*
 * Creates, renames and deletes library entries through the list models passed in, keeping no state
 * of its own. Renaming and deleting first refuse fixed entries and return false with nothing
 * changed. The two deletions then look for tasks and sub-entries, ask through confirmed() when
 * they find some, and hand the whole tree to the model's trash call.
 */
#include "libraryentryedits.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "typedname.h"

// True only for the confirm button; every other result of the dialog counts as a cancel. The fixed
// sentence is joined straight to the question, so a question must end with a space.
bool LibraryEntryEdits::confirmed(const QString &title, const QString &question, const QString &consequence,
                                  const QString &confirm)
{
    const QString text = question + tr("This action cannot be undone.") + QStringLiteral("\n\n") + consequence;
    return DialogPresenter::current()->execDialog(title, title, text, QString(), QString(), tr("Cancel"), confirm)
           == DialogPresenter::Confirm;
}

namespace {
// New projects show the list's default view settings above the colour marker bits.
constexpr int NewProjectViewSettings = 165;
} // namespace

// Without tasks the project is still created, but its view settings are not written. A failed
// insert gives an empty uid, and the settings are skipped then too.
QString LibraryEntryEdits::addProject(ProjectListModel &projects, ActionModel *tasks, const QModelIndex &parent,
                                      const QString &title, int category)
{
    const QString uid = projects.appendRowAsChildReturningUID(parent, title, QStringLiteral("P"), category);
    if (!uid.isEmpty() && tasks)
        tasks->setProjectViewSettingsHighBitsForProjectUID(uid, NewProjectViewSettings);
    return uid;
}

bool LibraryEntryEdits::isFixed(ProjectListModel *projects, const QString &uid)
{
    // With no project model only the reserved uids count as fixed, since joined projects can't be
    // looked up.
    return ReservedUID::isReserved(uid) || (projects && projects->projectIsJoinedAsTeamMember(uid));
}

// The entry is written through library, while projects serves only the check for joined projects;
// the two may be different models.
bool LibraryEntryEdits::rename(ProjectListModel &library, ProjectListModel *projects, const QString &uid,
                               const QString &title)
{
    if (isFixed(projects, uid)) {
        qCDebug(lcTaskView) << "rename refused" << uid;
        return false;
    }
    const QString name = TypedName::take(title, TypedName::Use::Rename);
    const QModelIndex index = library.indexForUID(uid);
    // The title is written through column 0 of the entry's row, whichever column the index found
    // has. An empty name or an unknown uid stops before the write.
    return !name.isEmpty() && index.isValid() && library.setData(index.sibling(index.row(), 0), name, Qt::EditRole);
}

bool LibraryEntryEdits::deleteProject(ProjectListModel &projects, const QString &uid)
{
    if (isFixed(&projects, uid)) {
        qCDebug(lcTaskView) << "deleteProject refused" << uid;
        return false;
    }
    // Both facts are read before asking, as they choose the wording: tasks and a sub-project give
    // the text naming both, a sub-project alone the first one. An empty project goes to the trash
    // without a question.
    const bool hasTasks = !projects.getUndeletedTasksForProjectUID(uid).isEmpty();
    const bool hasSubprojects = !projects.getSubprojectUIDListForProjectUID(uid).isEmpty();
    if (hasTasks || hasSubprojects) {
        QString consequence;
        if (hasSubprojects && !hasTasks)
            consequence = tr("This Project contains Sub-Projects that will also be deleted.");
        else if (hasSubprojects)
            consequence = tr("This Project still has items and Sub-Projects. All items in this project and all "
                             "Sub-Projects will also be deleted.");
        else
            consequence = tr("This Project still has items. All items in this project will also be deleted.");
        if (!confirmed(tr("Delete Project"), tr("Do you really want to permanently delete the selected Project? "),
                       consequence, tr("Delete Project")))
            return false;
    }
    return projects.trashProjectTree(uid);
}

bool LibraryEntryEdits::deleteContext(ProjectListModel &contexts, ActionModel &tasks, const QString &uid)
{
    // Only reserved uids are refused here; joining as a team member is a matter of projects, so
    // isFixed() is not asked.
    if (ReservedUID::isReserved(uid)) {
        qCDebug(lcTaskView) << "deleteContext refused" << uid;
        return false;
    }
    // Assigned tasks come from the action model and sub-contexts from the context model, so both
    // are needed to choose the question.
    const bool hasTasks = !tasks.getTasksUIDListForContextUID(uid).isEmpty();
    const bool hasSubcontexts = !contexts.getSubcontextUIDListForContextUID(uid).isEmpty();
    if (hasTasks || hasSubcontexts) {
        QString consequence;
        if (hasSubcontexts && !hasTasks)
            consequence = tr("This Context contains Sub-Contexts that will also be deleted.");
        else if (hasSubcontexts)
            consequence = tr("This Context is still assigned to Items and has Sub-Contexts. The context assignments "
                             "will be removed and Sub-Contexts deleted. The items can still be accessed through "
                             "their Project.");
        else
            consequence = tr("This Context is still assigned to Items. The context assignments will also be "
                             "removed. The items can still be accessed through their Project.");
        if (!confirmed(tr("Delete Context"), tr("Do you really want to permanently delete the selected Context? "),
                       consequence, tr("Delete Context")))
            return false;
    }
    return contexts.trashContextTree(uid);
}
