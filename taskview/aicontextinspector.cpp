#include "aicontextinspector.h"

#include "actionmodel.h"
#include "contextmodel.h"
#include "pixelscale.h"
#include "taskviewlogging.h"

#include <QQuickItem>
#include <QSqlDatabase>

AIContextInspector::AIContextInspector(QObject *globalsHandler, QWindow *parent)
    : AITypingPopOver(globalsHandler, parent)
{
    createPropertiesView(QStringLiteral("AIContextPicker.qml"), false);
    setShowHandle(false);
}

AIContextInspector::~AIContextInspector() = default;

QSize AIContextInspector::contentSizeForPopOver() const
{
    return scaledSize(250, 364);
}

void AIContextInspector::initPropertiesForQML()
{
    setContextValue("contextModel", QString());
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtInputContext", QString());
    setContextValue("qtInputContextType", QString());
}

void AIContextInspector::setSelectedTaskForContextType(const QModelIndex &index, const QString &uid,
                                                       const QString &type)
{
    _forTask = true;
    _uid = uid;
    _contextType = type;
    _index = index;
    loadValues();
}

void AIContextInspector::setSelectedProjectForContextType(const QString &uid, const QString &type)
{
    _forTask = false;
    _uid = uid;
    _contextType = type;
    _index = QModelIndex();
    loadValues();
}

void AIContextInspector::setModel(ActionModel *model)
{
    _taskModel = model;
}

void AIContextInspector::loadValues()
{
    setContextValue("qtWindowGotFocus", 0);
    setContextValue("qtInputContext", QString());
    setContextValue("qtInputContextType", _contextType);
    QString filter;
    if (QQuickItem *form = rootObject()) {
        callForm("onPresetValuesCompleted");
        // The text left in the filter field still filters the list.
        filter = form->property("text").toString();
    }
    setContextModelNeedsRefreshWithType(_contextType, filter);
}

void AIContextInspector::setContextModelNeedsRefreshWithType(const QString &contextType, const QString &filter)
{
    auto model = std::make_unique<ContextModel>(QSqlDatabase::database(QStringLiteral("MASTER")), _uid, contextType,
                                                nullptr, !_forTask, filter);
    if (_taskModel)
        model->setCloudSyncController(_taskModel->cloudSyncController());
    setContextValue("contextModel", QVariant::fromValue<QObject *>(model.get()));
    _contextType = contextType;
    model->setNeedsRefresh();
    // The form has the new model now; the old one may go.
    _contextModel = std::move(model);
}

void AIContextInspector::setFocus()
{
    callForm("activateFocus");
}

void AIContextInspector::filterDisplayContentBy(const QString &text)
{
    setContextModelNeedsRefreshWithType(_contextType, text);
}

void AIContextInspector::contextAssignmentChanged(const QString &uid)
{
    if (_taskModel)
        _taskModel->reloadIndex(_index);
    emit itemCountForContextUIDChanged(uid);
}

void AIContextInspector::contextModelChanged()
{
    emit contextListNeedsReload();
}
