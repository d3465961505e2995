#include "googletasksmapping.h"

#include "actionmodel.h"
#include "dbhandler.h"
#include "googleservice.h"
#include "itemname.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "windowslogging.h"
#include "xahelper.h"

#include <QDateTime>
#include <QHash>
#include <QTextDocument>
#include <QUrl>

namespace {
// "2016-10-03T00:00:00.000Z": the date and at least the hour.
constexpr int ShortestDue = 19;

// A list's or task's title, cleaned like every name from outside; false for
// one beyond the bound (Google's own bound is far lower), which is skipped.
bool cleanTitle(const QString &title, QString *name)
{
    const ItemName cleaned = ItemName::clean(title);
    if (cleaned.verdict() == ItemName::Verdict::TooLong) {
        qCWarning(lcWindows) << "Google entry skipped: its title is longer than" << ItemName::MaxLength << "characters";
        return false;
    }
    *name = cleaned.text();
    return true;
}
} // namespace

GoogleTasksMapping::GoogleTasksMapping(ProjectListModel *projects, ActionModel *tasks)
    : m_projects(projects)
    , m_tasks(tasks)
{
}

QString GoogleTasksMapping::endDateFromDue(const QString &due)
{
    if (due.size() < ShortestDue)
        return QString();
    return XAHelper::convertLocaleDateTimeToSQLNotation(due.mid(0, 4) + QLatin1Char('-') + due.mid(5, 2)
                                                        + QLatin1Char('-') + due.mid(8, 2));
}

QString GoogleTasksMapping::listIdFromSelfLink(const QString &selfLink)
{
    const QString prefix = GoogleService::apiAddress() + QStringLiteral("/tasks/v1/lists/");
    if (!selfLink.startsWith(prefix))
        return QString();
    const QString encoded = selfLink.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
    return QUrl::fromPercentEncoding(encoded.toLatin1());
}

QString GoogleTasksMapping::completedDateFromGoogle(const QString &completed)
{
    const QDateTime when = QDateTime::fromString(completed, Qt::ISODateWithMs);
    return when.isValid() ? XAHelper::sqlStringFromDateTime(when) : XAHelper::currentSQLDateTime();
}

bool GoogleTasksMapping::write(const QVector<GoogleTaskList> &lists)
{
    m_topProjectUID.clear();
    m_listProjectUIDs.clear();
    m_tasksAdded = 0;
    ScopedTransaction transaction(DBHandler::masterDatabase());
    if (!transaction.isActive())
        return false;
    m_topProjectUID = m_projects->appendRowAsChildReturningUID(m_projects->indexForUID(ReservedUID::Projects),
                                                               tr("Google Tasks Import"), QStringLiteral("P"), 0);
    const QModelIndex root = m_projects->indexForUID(m_topProjectUID);
    if (m_topProjectUID.isEmpty() || !root.isValid())
        return false;
    for (const GoogleTaskList &list : lists) {
        QString title;
        if (!cleanTitle(list.title, &title))
            continue;
        const QString uid =
            m_projects->appendRowAsChildReturningUID(m_projects->indexForUID(m_topProjectUID), title,
                                                     QStringLiteral("P"), 0);
        if (uid.isEmpty() || !writeTasks(uid, list.tasks, list.id))
            return false;
        m_listProjectUIDs << uid;
    }
    if (!transaction.commit())
        return false;
    for (const QString &uid : qAsConst(m_listProjectUIDs)) {
        const QModelIndex index = m_projects->indexForUID(uid);
        if (index.isValid())
            m_projects->updateCountForIndex(index);
    }
    return true;
}

bool GoogleTasksMapping::writeTasks(const QString &projectUID, const QVector<GoogleTask> &tasks,
                                    const QString &listId)
{
    // Google task id to the uid of the task made for it.
    QHash<QString, QString> made;
    for (const GoogleTask &task : tasks) {
        if (listIdFromSelfLink(task.selfLink) != listId) {
            qCDebug(lcWindows) << "Google task outside its list skipped";
            continue;
        }
        QString title;
        if (!cleanTitle(task.title, &title))
            continue;
        // Notes are plain text; the task's note is rich text.
        const QString note = task.notes.isEmpty() ? QString() : Qt::convertFromPlainText(task.notes);
        const QString uid =
            m_tasks->appendRowToCollection(projectUID, title, QString(), QString(), QString(),
                                           endDateFromDue(task.due), note, made.value(task.parent));
        if (uid.isEmpty())
            return false;
        if (task.status == QLatin1String("completed")
            && !m_tasks->storeValueForUID(uid, QStringLiteral("completed_dt"),
                                          completedDateFromGoogle(task.completed)))
            return false;
        made.insert(task.id, uid);
        ++m_tasksAdded;
    }
    return true;
}
