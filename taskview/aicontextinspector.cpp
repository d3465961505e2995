#include "aicontextinspector.h"

#include "actionmodel.h"
#include "contextmodel.h"
#include "pixelscale.h"
#include "taskviewlogging.h"
#include "typedname.h"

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

// The pop-over stays open while the list may be read again: it keeps the
// task's uid, never its row.
void AIContextInspector::setSelectedTaskForContextType(const QModelIndex &, const QString &uid, const QString &type)
{
    _forTask = true;
    _uid = uid;
    _contextType = type;
    loadValues();
}

void AIContextInspector::setSelectedProjectForContextType(const QString &uid, const QString &type)
{
    _forTask = false;
    _uid = uid;
    _contextType = type;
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

// The list of the same owner and role is filtered in place, so each typed
// key costs one reading of the contexts and the view keeps the rows that
// stay; another owner or role gets a model of its own.
void AIContextInspector::setContextModelNeedsRefreshWithType(const QString &contextType, const QString &filter)
{
    _contextType = contextType;
    if (_contextModel && _contextModel->showsLinksOf(_uid, contextType, !_forTask)) {
        _contextModel->setFilter(filter);
    } else {
        auto model = std::make_unique<ContextModel>(QSqlDatabase::database(QStringLiteral("MASTER")), _uid,
                                                    contextType, nullptr, !_forTask, filter);
        connect(model.get(), &ContextModel::nameRefused, this, &TypedName::tellRefusal);
        setContextValue("contextModel", QVariant::fromValue<QObject *>(model.get()));
        model->setNeedsRefresh();
        // The form has the new model now; the old one may go.
        _contextModel = std::move(model);
    }
    if (_taskModel)
        _contextModel->setCloudSyncController(_taskModel->cloudSyncController());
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
    const QModelIndex task = _taskModel && _forTask ? _taskModel->indexForUID(_uid, QString()) : QModelIndex();
    if (task.isValid())
        _taskModel->reloadIndex(task);
    emit itemCountForContextUIDChanged(uid);
}

void AIContextInspector::contextModelChanged()
{
    emit contextListNeedsReload();
}
