// The open-task counters of the library entries, refreshed one row at a time
// after a task changed.
#include "aiactionmapwidget.h"

#include "reserveduids.h"
#include "taskviewlogging.h"

void AIActionMapWidget::updateProjectCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::updateProjectCounterForUID(QString uid)" << uid;
    if (uid.isEmpty())
        return;
    if (uid == ReservedUID::Inbox)
        updateInboxCounter();
    // Any entry of the library: a reserved list, a project or a context.
    _library.recount(uid);
}

void AIActionMapWidget::updateContextCounterForUID(const QString &uid)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::updateContextCounterForUID(QString uid)" << uid;
    if (!uid.isEmpty())
        _library.recountContext(uid);
}
