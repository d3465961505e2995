// The context and project lists of the scenes' own pickers. A picker keeps
// one context list and one project list while the user types into its
// filter; a list that is replaced goes with its successor's arrival, never
// before the scene has let go of it.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "contextmodel.h"
#include "projectlistmodel.h"
#include "taskviewlogging.h"
#include "typedname.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSqlDatabase>

namespace {
const char ContextModelProperty[] = "contextModel";
const char ProjectModelProperty[] = "projectModel";

QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(QStringLiteral("MASTER"));
}

// Hands the scene object its new list and lets the one it held before go,
// when this controller made it for that object.
void replaceSceneModel(QObject *picker, const char *property, QObject *model)
{
    QObject *previous = picker->property(property).value<QObject *>();
    picker->setProperty(property, QVariant::fromValue(model));
    if (previous && previous != model && previous->parent() == picker)
        previous->deleteLater();
}

// The owner of a picker's links (a task, or the shown project) belongs to a
// read-only shared project. Without an owner the list itself links nothing.
bool ownerIsReadOnly(ActionModel *model, const QString &owner, bool ownerIsTask)
{
    if (owner.isEmpty())
        return false;
    if (!model)
        return true;
    return ownerIsTask ? XAHelper::isTaskInReadOnlyProject(model, false, owner)
                       : XAHelper::isProjectReadOnly(model, false, owner);
}
} // namespace

void AIActionMapWidget::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                     const QString &filter, bool displayForTask)
{
    qCDebug(lcTaskView).noquote() << "context list asked for" << selector << "in role" << contextType;
    QObject *picker = sceneObject(selector);
    if (!picker)
        return;
    const QString owner = displayForTask ? currentUID() : currentProjectUID();
    const bool readOnly = ownerIsReadOnly(_model, owner, displayForTask);
    auto *shown = qobject_cast<ContextModel *>(picker->property(ContextModelProperty).value<QObject *>());
    if (shown && shown->QObject::parent() == picker && shown->showsLinksOf(owner, contextType, !displayForTask)) {
        shown->setReadOnly(readOnly);
        shown->setFilter(filter);
        return;
    }
    auto *model = new ContextModel(masterDatabase(), owner, contextType, picker, !displayForTask, filter);
    connect(model, &ContextModel::nameRefused, this, &TypedName::tellRefusal);
    model->setDarkCheckBoxes(true);
    model->setReadOnly(readOnly);
    if (_model)
        model->setCloudSyncController(_model->cloudSyncController());
    replaceSceneModel(picker, ContextModelProperty, model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                               const QString &text, bool displayForTask)
{
    resetContextModelForSelector(selector, contextType, text, displayForTask);
}

void AIActionMapWidget::resetProjectModelForSelector(const QString &selector, const QString &filter)
{
    QObject *picker = sceneObject(selector);
    if (!picker)
        return;
    // The picker keeps its list: a typed key filters it, an empty text (the
    // picker opening, or its text cleared) reads the projects again.
    auto *shown = qobject_cast<ProjectListModel *>(picker->property(ProjectModelProperty).value<QObject *>());
    if (shown && shown->QObject::parent() == picker) {
        if (filter.isEmpty())
            shown->rereadInPlace(filter);
        else
            shown->setSearchStringInPlace(filter);
        return;
    }
    auto *model = new ProjectListModel(masterDatabase(), currentProjectUID(), filter, 0, 0,
                                       ProjectListModel::ProjectPickerModelType, picker);
    connect(model, &ProjectListModel::nameRefused, this, &TypedName::tellRefusal);
    model->setCloudSyncController(_privateCloudSyncController);
    replaceSceneModel(picker, ProjectModelProperty, model);
}
