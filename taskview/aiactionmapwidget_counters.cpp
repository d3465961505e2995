// The open-task counters of the library entries, refreshed one row at a time
// after a task changed.
#include "aiactionmapwidget.h"

#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

namespace {

// Recounts the row of uid when the library model holds one.
bool recountRow(ProjectListModel *library, const QString &uid)
{
    if (!library)
        return false;
    const QModelIndex index = library->indexForUID(uid);
    if (!index.isValid())
        return false;
    library->updateCountForIndex(index);
    return true;
}
} // namespace

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::updateProjectCounterForUID(QString uid)" << uid;
    if (uid.isEmpty())
        return;
    if (uid == ReservedUID::Inbox)
        updateInboxCounter();
    // Any entry of the library: a reserved list, a project or a context.
    for (ProjectListModel *library : {_focusModel, _projectModel, _contextModel}) {
        if (recountRow(library, uid))
            return;
    }
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::updateContextCounterForUID(QString uid)" << uid;
    if (!uid.isEmpty())
        recountRow(_contextModel, uid);
}
