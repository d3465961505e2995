#pragma once

#include "fakedialogs.h"
#include "taskviewscene.h"

#include <QItemSelectionModel>
#include <QPointer>

#include <algorithm>

// Shows a list in the task view as the user edits it, and finds its rows.
namespace TaskViewActions {

inline ActionModel *showList(TaskViewScene &scene, const ViewCase &view)
{
    scene.controller.setCurrentProjectUID(view.uid, view.loadflag);
    scene.controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);
    scene.controller.setReadOnly(false);
    ActionModel *model = scene.load(view);
    scene.controller.setModel(model);
    return model;
}

// The list read anew into a model of its own, as the dock reloads it; the
// model read before goes, and every index into it with it.
inline ActionModel *readListAgain(TaskViewScene &scene, const ViewCase &view)
{
    const ActionModel *previous = scene.controller.model();
    ActionModel *model = showList(scene, view);
    auto &models = scene.models;
    models.erase(std::remove_if(models.begin(), models.end(),
                                [previous](const std::unique_ptr<ActionModel> &each) { return each.get() == previous; }),
                 models.end());
    return model;
}

inline QModelIndex rowOf(const TaskViewScene &scene, const QString &uid)
{
    return scene.controller.model()->indexForUID(uid, QString());
}

// What a row's scene names its row by in a call: its task's uid, and its
// review date, which tells a repeating task's occurrences apart.
inline QString uidOf(const QModelIndex &row)
{
    return row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
}
inline QString reviewOf(const QModelIndex &row)
{
    return row.sibling(row.row(), ActionModel::ReviewColumn).data(Qt::EditRole).toString();
}

// The uids of the selected rows, sorted.
inline QStringList selectedUIDs(const TaskViewScene &scene)
{
    QStringList uids = scene.controller.selectedItemUIDs();
    uids.sort();
    return uids;
}

// The uids of the nodes that show themselves selected, sorted.
inline QStringList markedNodes(const TaskViewScene &scene)
{
    QStringList uids;
    for (const QQuickItem *node : scene.controller.nodeList()) {
        if (node->property("isSelected").toBool())
            uids << node->property("itemUID").toString();
    }
    uids.sort();
    return uids;
}

// Reloads the model before it answers, as a sync pass during an open question would.
class ReloadingDialogPresenter : public FakeDialogPresenter
{
public:
    QPointer<ActionModel> model;

    int execDialog(const QString &title, const QString &heading, const QString &text, const QString &fourth,
                   const QString &info, const QString &cancel, const QString &confirm) override
    {
        if (model)
            model->reloadItems();
        return FakeDialogPresenter::execDialog(title, heading, text, fourth, info, cancel, confirm);
    }
};

} // namespace TaskViewActions
