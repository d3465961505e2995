/*
 * Walks the model's tree once for the task and project UIDs, then fetches links, attachment counts
 * and project names in three batch calls.
 */
#include "printtaskfacts.h"

#include "actionmodel.h"

#include <QSet>

PrintTaskFacts PrintTaskFacts::readFor(ActionModel *model)
{
    PrintTaskFacts facts;
    // Without a model the lookups answer with empty values and 0.
    if (!model)
        return facts;
    QStringList uids;
    // A set, since tasks can share a project.
    QSet<QString> projects;
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        uids << index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
        projects.insert(index.sibling(index.row(), ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString());
    }
    facts._links = model->getContextRACIUIDListsForUIDs(uids);
    facts._attachments = model->getAttachmentCountsForUIDs(uids);
    facts._projectNames = model->getProjectNameForProjectUIDs(projects.values(), true);
    return facts;
}
