// Navigation asked for by the pills of the rows: the context, the project or
// the review of a date is shown a moment later, after the click has returned.
#include "aiactionmapwidget.h"

#include "taskviewlogging.h"
#include "xahelper.h"

#include <QTimer>

namespace {
constexpr int NavigationDelayMs = 50;
} // namespace

void AIActionMapWidget::goToContext(const QString &uid)
{
    _goToContextUID = uid;
    QTimer::singleShot(NavigationDelayMs, this, &AIActionMapWidget::_goToContext);
}

void AIActionMapWidget::_goToContext()
{
    emit goToContextRequested(_goToContextUID);
}

void AIActionMapWidget::goToProject(const QString &uid)
{
    _goToProjectUID = uid;
    QTimer::singleShot(NavigationDelayMs, this, &AIActionMapWidget::_goToProject);
}

void AIActionMapWidget::_goToProject()
{
    emit goToProjectRequested(_goToProjectUID);
}

void AIActionMapWidget::goToReviewNextStepsForDate(const QString &sqldate)
{
    // The text comes from stored (possibly synced) rows: only a readable date goes on.
    if (!XAHelper::dateTimeFromSQLString(sqldate).isValid()) {
        qCDebug(lcTaskView) << "goToReviewNextStepsForDate: unreadable date ignored";
        return;
    }
    _goToReviewDate = sqldate;
    QTimer::singleShot(NavigationDelayMs, this, &AIActionMapWidget::_goToReviewNextStepsForDate);
}

void AIActionMapWidget::_goToReviewNextStepsForDate()
{
    emit goToReviewNextStepsForDateRequested(_goToReviewDate);
}
