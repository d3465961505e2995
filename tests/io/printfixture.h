/*
 * Fills a fresh SQLite database with one project and its rows, then loads that project into an
 * ActionModel in which a test can look up rows by name. openWithProject has to run first, because
 * the other helpers write to the database it opens and their tasks name its project. The writing
 * helpers pass on whether their statements succeeded, so a test can stop at the first failure.
 */
#pragma once

#include "../taskmodel/taskfixture.h"
#include "actionmodel.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// A project list on a real SQLite "MASTER" for the print tests: tasks with
// their notes, contexts, attachments and subtasks, written with bound values.
namespace PrintFixture {

// The project row, each inserted task and the loaded model use this same uid; a task stored under
// another one would not belong to the list.
const QString Project = QStringLiteral("P-PRINT");

inline bool exec(const QString &sql, const QVariantList &values = {})
{
    return TaskFixture::exec(TestDatabase::master(), sql, values);
}

inline bool openWithProject(const QString &name = QStringLiteral("Garden"))
{
    // The insert runs only if the database could be opened.
    return TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        && exec(QStringLiteral("insert into aiprojects (uid, name, type) values (?, ?, 'P')"), {Project, name});
}

struct Task
{
    QString uid;
    QString name;
    QString parent;
    QString comment;
    int delegatedto = 0;
    int priority = 0;
    int flagged = 0;
    QString completed;
    QString review;
    QString type;
};

// Binds an empty string as a null of type string, so the column holds NULL and not an empty text.
// A task without a parent thus gets a null super_uid.
inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

inline bool insert(const Task &task)
{
    // The creation time is fixed, so it does not vary from run to run. delegatedto is bound as
    // text, while priority and flagged are bound as numbers.
    return exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid, comment, delegatedto, "
                               "priority, flagged, completed_dt, review_dt, type, created_dt) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '2026-01-05 10:00:00 +0000')"),
                {task.uid, Project, task.name, textOrNull(task.parent), textOrNull(task.comment),
                 QString::number(task.delegatedto), task.priority, task.flagged, textOrNull(task.completed),
                 textOrNull(task.review), textOrNull(task.type)});
}

// The link's uid joins both uids, so task T1 and context C1 give T1-C1. If the context already
// exists, its stored name stays and the name passed here has no effect.
inline bool link(const QString &task, const QString &context, const QString &name, const QString &role = QString())
{
    // One row per context, however many tasks link it.
    return exec(QStringLiteral("insert into aicontexts (uid, subject, type) select ?, ?, '0' "
                               "where not exists (select 1 from aicontexts where uid = ?)"),
                {context, name, context})
        && exec(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                               "values (?, ?, ?, ?, 0)"),
                {task + QLatin1Char('-') + context, task, context, textOrNull(role)});
}

inline bool attach(const QString &task)
{
    return exec(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                               "values (?, ?, 'https://example.org/plan', 'URL')"),
                {task + QStringLiteral("-ATT"), task});
}

// The project's list as the task view loads it, subtasks below their tasks.
inline std::unique_ptr<ActionModel> projectList()
{
    // The caller owns the model. It reads from the master database, so the rows should be written
    // before this call.
    return std::make_unique<ActionModel>(TestDatabase::master(), Project, ActionModel::LoadByProjectUID, QString(),
                                         QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1,
                                         0, true);
}

inline QModelIndex rowNamed(ActionModel *model, const QString &name)
{
    // Compares the edit value and returns the first match, so tasks to be looked up need distinct
    // names. Without a match the index is invalid.
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        if (index.data(Qt::EditRole).toString() == name)
            return index;
    }
    return QModelIndex();
}

} // namespace PrintFixture
