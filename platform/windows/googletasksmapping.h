#pragma once

#include "googletasksfetch.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class ActionModel;
class ProjectListModel;

// Writes what was read from Google into the library, in one transaction: a
// new top project below the internal projects, one project per task list
// below it and one task per Google task, nested below its parent when the
// parent came first. A write that fails leaves nothing of the import.
class GoogleTasksMapping
{
    Q_DECLARE_TR_FUNCTIONS(XAGoogleTasksImportManager)

public:
    GoogleTasksMapping(ProjectListModel *projects, ActionModel *tasks);

    // True when every row was stored.
    bool write(const QVector<GoogleTaskList> &lists);

    QString topProjectUID() const { return m_topProjectUID; }
    // The projects made for the lists, in the lists' order.
    QStringList listProjectUIDs() const { return m_listProjectUIDs; }
    // The tasks the last write stored; it counts only when the write succeeded.
    int tasksAdded() const { return m_tasksAdded; }

    // A due date's day at midnight with the local offset; empty for a text
    // too short to hold a date.
    static QString endDateFromDue(const QString &due);
    // The list id a task's own address names, or the empty text when the
    // address lies outside the Tasks API's lists.
    static QString listIdFromSelfLink(const QString &selfLink);
    static QString completedDateFromGoogle(const QString &completed);

private:
    bool writeTasks(const QString &projectUID, const QVector<GoogleTask> &tasks, const QString &listId);

    ProjectListModel *m_projects;
    ActionModel *m_tasks;
    QString m_topProjectUID;
    QStringList m_listProjectUIDs;
    int m_tasksAdded = 0;
};
