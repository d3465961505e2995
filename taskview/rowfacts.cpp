/*
 * Reads what rows need from the database in batches and keeps it in two hashes, one by task uid
 * and one by project uid. prepare fills both for the rows coming on show. The getters then answer
 * from them, and all but contexts fall back to the model for what is not held. A held value stays
 * as it was read until startBuild or a forget call drops it, so a change to a task or project
 * shows only after one of those.
 */
#include "rowfacts.h"

#include "actionmodel.h"
#include "rows/rowrecord.h"
#include "xahelper.h"

#include <QSet>

void RowFacts::startBuild()
{
    m_projects.clear();
    m_tasks.clear();
    m_buildDay = QDate::currentDate();
}

void RowFacts::prepare(ActionModel &model, const QVector<const RowRecord *> &records)
{
    QStringList uids;
    QStringList projects;
    for (const RowRecord *record : records) {
        // Repeats within one batch are not filtered here: a second insert only writes the same
        // values again.
        if (record->isTask() && !m_tasks.contains(record->uid))
            uids << record->uid;
        if (record->isTask() && !record->projectUID.isEmpty() && !m_projects.contains(record->projectUID)
            && !projects.contains(record->projectUID))
            projects << record->projectUID;
    }
    // What the rows show of their projects, for all of their projects at once.
    if (!projects.isEmpty()) {
        const QSet<QString> readOnly = XAHelper::readOnlyProjectsAmong(projects);
        const QHash<QString, ActionModel::ProjectLabel> labels = model.getProjectLabelsForProjectUIDs(projects, true);
        // Only projects that come back with a label are held; project() reads a missing one by
        // itself when it is first asked for.
        for (auto label = labels.cbegin(); label != labels.cend(); ++label)
            m_projects.insert(label.key(), {readOnly.contains(label.key()), label->name, label->category.toInt()});
    }
    // This comes after the projects, because after forgetProjects every task may still be held
    // while its project is not.
    if (uids.isEmpty())
        return;
    const QHash<QString, int> attachments = model.getAttachmentCountsForUIDs(uids);
    const QHash<QString, QString> created = model.getCreatedDatesForUIDs(uids);
    const QHash<QString, QList<QStringList>> contexts = model.getContextRACIUIDListsForUIDs(uids);
    // Each uid asked for gets an entry, with 0, an empty date and no contexts where the model
    // returned nothing, so the next prepare does not ask again.
    for (const QString &uid : qAsConst(uids))
        m_tasks.insert(uid, {attachments.value(uid), created.value(uid), contexts.value(uid)});
}

RowFacts::Project RowFacts::project(ActionModel &model, const QString &projectUID)
{
    const auto cached = m_projects.constFind(projectUID);
    if (cached != m_projects.constEnd())
        return *cached;
    Project facts;
    facts.readOnly = XAHelper::isProjectReadOnly(&model, false, projectUID);
    // A found or filtered task names its own project, not the search's title.
    facts.name = model.getOwnProjectNameForProjectUID(projectUID, true);
    // A category text that is no number, such as an empty one, gives 0.
    facts.category = model.getProjectCategoryForProjectUID(projectUID).toInt();
    m_projects.insert(projectUID, facts);
    return facts;
}

int RowFacts::attachmentCount(ActionModel &model, const QString &uid, bool prepared) const
{
    const auto facts = m_tasks.constFind(uid);
    // Without `prepared` the model is read even when a value is held, and the value read is not
    // stored.
    return prepared && facts != m_tasks.constEnd() ? facts->attachments : model.getAttachmentCountForUID(uid);
}

QString RowFacts::createdDate(ActionModel &model, const QString &uid, bool prepared) const
{
    const auto facts = m_tasks.constFind(uid);
    return prepared && facts != m_tasks.constEnd() ? facts->created : model.getCreatedDateForUID(uid);
}

// The pointer leads into the hash, so use it before the next prepare, forgetTask or startBuild. An
// empty list means the task was read and has no contexts.
const QList<QStringList> *RowFacts::contexts(const QString &uid) const
{
    const auto facts = m_tasks.constFind(uid);
    return facts != m_tasks.constEnd() ? &facts.value().contexts : nullptr;
}
