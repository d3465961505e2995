#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// One task as its row in aiitems stores it.
struct StoredTask
{
    QString uid;
    QString name;
    QString completed;
    QString deleted;
    QString superUID;
    QString projectUID;
    QString priority;
    // The AID type: 0 action, 1 information, 2 decision.
    QString aidType;
    // As stored: "yyyy-MM-dd HH:mm:ss +0000" in UTC, and minutes.
    QString reviewDate;
    QString duration;
    QString url;
    QString note;
    // The note is stored as rich text (delegatedto 1).
    bool noteIsHTML = false;
    // Bit 0 is the flag.
    QString flagged;
    // The colour marker, 0 (none) to 7, kept in the column "consulted".
    QString colorMarker;
    // The repeat rule's text; empty when the task does not repeat.
    QString repeatRule;
    // As stored, like the review date; empty when the task has none.
    QString startDate;
    QString dueDate;
    // 0 to 5; empty when never set.
    QString protectionLevel;

    bool exists() const { return !uid.isEmpty(); }
    bool isCompleted() const { return !completed.isEmpty(); }
    // Deleted tasks stay as rows, marked with deleted_flag 1.
    bool isDeleted() const { return deleted == QLatin1String("1"); }
};

// One entry of a task's progress log, as aiitemprogress stores it.
struct StoredProgress
{
    QString processedBy;
    QString results;
    int percent = 0;
};

// The program's database file or server database, read through a
// connection of its own, so that only what was written to it counts.
class StoredRows
{
public:
    ~StoredRows();

    bool open(const QString &databaseFile);
    // The database the program's connection reads: its file read-only, or
    // its server database.
    bool open(const QSqlDatabase &program);
    QString error() const { return m_error; }

    StoredTask task(const QString &uid) const;
    QList<StoredTask> tasksNamed(const QString &name) const;
    QList<StoredTask> tasksLinkedTo(const QString &url) const;
    // The project or list row of aiprojects with this uid; empty when none.
    QString projectName(const QString &uid) const;
    // A whole-number column of a project's row; -1 when there is no row.
    int projectNumber(const QString &uid, const QString &column) const;
    // A text column of a project's row; empty when null or without a row.
    QString projectText(const QString &uid, const QString &column) const;
    // The subjects of the contexts linked to a project in one role letter,
    // and not unlinked, by subject.
    QStringList projectPeople(const QString &projectUID, const QString &role) const;
    // The project a project is nested in; empty at the top level.
    QString projectParent(const QString &uid) const;
    // The uids of the projects of this name, oldest first.
    QStringList projectsNamed(const QString &name) const;
    // The context row of aicontexts with this uid; empty when none.
    QString contextName(const QString &uid) const;
    // A column of a context's row as text; empty for no value.
    QString contextText(const QString &uid, const QString &column) const;
    // The subjects of the contexts linked to a task or placeholder uid in
    // the plain role, and not unlinked, by subject.
    QStringList contextsOf(const QString &itemUID) const;
    // The names of a project's tasks in the manual order stored for it,
    // first to last, those without a stored position last.
    QStringList manualOrderOf(const QString &projectUID) const;
    // The uids of a task's attachments, in the order of their links.
    QStringList attachmentsOf(const QString &taskUID) const;
    // How many change-log rows name a row of this table.
    int changesLoggedOn(const QString &table) const;
    // When a sync partner last synced successfully, as aisync records it;
    // empty when the partner has no row.
    QString partnerLastSync(const QString &partner) const;
    // A task's progress log, oldest first.
    QList<StoredProgress> progressEntries(const QString &taskUID) const;

private:
    bool openConnection(QSqlDatabase db);
    QList<StoredTask> tasksWhere(const QString &column, const QString &value) const;
    // The first column of every row the statement reads, as text.
    QStringList firstColumn(const QString &sql, const QVariantList &values) const;

    QString m_connection;
    mutable QString m_error;
};
