#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ActionModel;

// What a printed row shows beside its own columns: the task's context links,
// its number of attachments and its project's name. A print pass reads them
// for every task of the list at once, so no row waits for a statement of its
// own; the answers are those of the model's single-task queries.
class PrintTaskFacts
{
public:
    // Every task of the model's tree, subtasks included.
    static PrintTaskFacts readFor(ActionModel *model);

    QList<QStringList> contextLinks(const QString &uid) const { return _links.value(uid); }
    int attachmentCount(const QString &uid) const { return _attachments.value(uid); }
    QString projectName(const QString &projectUID) const { return _projectNames.value(projectUID); }

private:
    QHash<QString, QList<QStringList>> _links;
    QHash<QString, int> _attachments;
    QHash<QString, QString> _projectNames;
};
