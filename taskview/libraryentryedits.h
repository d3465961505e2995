#pragma once

#include <QCoreApplication>
#include <QString>

class ActionModel;
class ProjectListModel;
class QModelIndex;

    // The user's edits of a library entry that every library view offers: a new
    // title, and the deletion of a project or context with its sub-entries. A
    // built-in list and a project joined read-only are the owner's and are left
    // as they are.
class LibraryEntryEdits
{
    // The task view's library asked these questions first; its translations hold.
    Q_DECLARE_TR_FUNCTIONS(AIActionMapWidget)

public:
    // A new project below parent (the top level when invalid) with the
    // list's default view settings, which tasks stores when given; the
    // caller reads the tree again. Its uid; empty when nothing was stored.
    static QString addProject(ProjectListModel &projects, ActionModel *tasks, const QModelIndex &parent,
                              const QString &title, int category);
    // The title a new entry starts with.
    static QString newEntryTitle() { return tr("untitled"); }
    // Whether the entry is a built-in list or a project joined as a team member.
    static bool isFixed(ProjectListModel *projects, const QString &uid);
    // Stores the title as typed, cleaned (see TypedName); a blank title is a
    // cancelled rename and keeps the old one. False when nothing was stored.
    static bool rename(ProjectListModel &library, ProjectListModel *projects, const QString &uid, const QString &title);
    // Asks first when the project still holds tasks or sub-projects, then moves
    // it with its sub-projects and their tasks to the trash. False when nothing
    // was deleted.
    static bool deleteProject(ProjectListModel &projects, const QString &uid);
    // The same for a context and its sub-contexts; tasks finds the tasks the
    // context is assigned to.
    static bool deleteContext(ProjectListModel &contexts, ActionModel &tasks, const QString &uid);

private:
    static bool confirmed(const QString &title, const QString &question, const QString &consequence,
                          const QString &confirm);
};
