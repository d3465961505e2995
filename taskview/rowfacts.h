#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class ActionModel;
struct RowRecord;

// What the rows on show need of the database beyond the model's columns,
// read for the rows coming on show at once and kept until the next build of
// the list: each task's attachment count, creation date and contexts, and
// each project's read-only state, name and category.
class RowFacts
{
public:
    struct Project
    {
        bool readOnly = false;
        QString name;
        // 0 for a plain project (and the Inbox, which has none).
        int category = 0;
    };

    // A new build of the list reads everything again; today is its day.
    void startBuild();
    QDate buildDay() const { return m_buildDay; }
    // The task's values are read again when its row next shows.
    void forgetTask(const QString &uid) { m_tasks.remove(uid); }
    void forgetProjects() { m_projects.clear(); }
    // Reads what the records' rows need and is not held yet.
    void prepare(ActionModel &model, const QVector<const RowRecord *> &records);
    // Read once per project until the next build.
    Project project(ActionModel &model, const QString &projectUID);
    // What prepare read when `prepared` (a row is being bound), else read now.
    int attachmentCount(ActionModel &model, const QString &uid, bool prepared) const;
    QString createdDate(ActionModel &model, const QString &uid, bool prepared) const;
    // Each entry: context uid, role letter, context name; null when prepare read none.
    const QList<QStringList> *contexts(const QString &uid) const;

private:
    struct Task
    {
        int attachments = 0;
        QString created;
        QList<QStringList> contexts;
    };
    QHash<QString, Task> m_tasks;
    QHash<QString, Project> m_projects;
    QDate m_buildDay;
};
