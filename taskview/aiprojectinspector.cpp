/*
 * Offers the projects a task can move to, in a list that typing narrows. setSelectedTask stores
 * the uids, and loadValues hands them to the form with a newly built ProjectListModel; typed keys
 * then filter that same model. A pick leaves as a signal, so the change to the task is up to the
 * receivers.
 */
#include "aiprojectinspector.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "projectlistmodel.h"
#include "scenefonts.h"
#include "taskviewlogging.h"
#include "typedname.h"

#include <QQuickItem>
#include <QSqlDatabase>

// Compared with objectName by findChild, so the list in the form must carry exactly this name.
const char *const AIProjectInspector::ProjectListName = "aiProjectPickerSelection_";

AIProjectInspector::AIProjectInspector(QObject *globalsHandler, QWindow *parent)
    : AITypingPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIProjectPicker.qml"), false);
    setShowHandle(false);
}

AIProjectInspector::~AIProjectInspector() = default;

QSize AIProjectInspector::contentSizeForPopOver() const
{
    return scaledSize(250, 364);
}

void AIProjectInspector::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
}

QObject *AIProjectInspector::keyTarget() const
{
    QQuickItem *form = rootObject();
    return form ? form->findChild<QObject *>(QString::fromLatin1(ProjectListName)) : nullptr;
}

// The pop-over stays open while the list may be read again: it keeps the
// task's uid, never its row.
void AIProjectInspector::setSelectedTask(const QString &uid, const QString &projectUID)
{
    _uid = uid;
    _projectUID = projectUID;
    loadValues();
}

// Reaches the project list only when that is next built, so set it before setSelectedTask if the
// list needs the sync controller.
void AIProjectInspector::setModel(ActionModel *model)
{
    _taskModel = model;
}

QString AIProjectInspector::filterText() const
{
    QQuickItem *form = rootObject();
    return form ? form->property("text").toString() : QString();
}

// Also runs at each show(), so the list is built again every time, filtered by whatever text the
// form still holds.
void AIProjectInspector::loadValues()
{
    setContextValue("qtWindowGotFocus", 0);
    if (rootObject()) {
        setFormProperty("itemProjectUID", _projectUID);
        setFormProperty("itemUID", _uid);
    }
    setProjectModelNeedsRefresh(filterText());
}

void AIProjectInspector::setProjectModelNeedsRefresh(const QString &filter)
{
    // The connection must have been added under this name beforehand; otherwise Qt returns an
    // invalid one.
    auto model = std::make_unique<ProjectListModel>(QSqlDatabase::database(QStringLiteral("MASTER")), _uid, filter,
                                                    0, 0, ProjectListModel::ProjectPickerModelType);
    // The connection goes away with the model it belongs to, so each new model is connected again.
    connect(model.get(), &ProjectListModel::nameRefused, this, &TypedName::tellRefusal);
    if (_taskModel)
        model->setCloudSyncController(_taskModel->cloudSyncController());
    // The form gets the new model before the assignment below destroys the old one. In the other
    // order its list would point to a destroyed model in between.
    setFormProperty("projectModel", QVariant::fromValue<QObject *>(model.get()));
    _projectModel = std::move(model);
}

void AIProjectInspector::resetProjectModelForSelector(const QString &, const QString &filter)
{
    // Each typed key: the list of this preset is filtered in place, so the
    // key costs one reading of the matching uids and the form keeps its model.
    if (!_projectModel) {
        setProjectModelNeedsRefresh(filter);
        return;
    }
    _projectModel->setSearchStringInPlace(filter);
}

void AIProjectInspector::projectModelChanged()
{
    emit projectListNeedsReload();
}

// Rebuilds before it signals, so a directly connected receiver already finds the new model;
// projectModelChanged only signals.
void AIProjectInspector::setProjectModelInvalidated()
{
    setProjectModelNeedsRefresh(filterText());
    emit projectListNeedsReload();
}

void AIProjectInspector::setFocus()
{
    // The form's project list owns the search field.
    if (QObject *list = keyTarget()) {
        QVariant result;
        QMetaObject::invokeMethod(list, "activateFocus", Q_RETURN_ARG(QVariant, result));
    }
}

QFont AIProjectInspector::lightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

// Leaves _projectUID as preset, so the form shows the new project only after another
// setSelectedTask.
void AIProjectInspector::moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                                               const QString &oldprojectuid)
{
    emit moveAIItemToAIProjectRequested(itemUID, dropprojectuid, oldprojectuid);
}

void AIProjectInspector::dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field,
                                            const QString &newValue)
{
    // An empty uid names no item, so the change is dropped without a signal.
    if (!uid.isEmpty())
        emit dataChangeRequested(uid, itemType, field, newValue);
}

void AIProjectInspector::closeAllPickers(QObject *)
{
    // The pop-over is the only picker it holds: a pick closes it.
    hide();
}

// Has nothing to finish, since each change is signalled at once and no pending edit is kept here.
void AIProjectInspector::endEdit(bool)
{
}
