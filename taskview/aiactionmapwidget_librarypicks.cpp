// Picks in the library sidebar, handed on to the main controller, and the
// changed counts it passes on.
#include "aiactionmapwidget.h"

#include "aiactionmapwidget_values.h"
#include "taskviewlogging.h"

namespace {
using MapWidgetValues::ProjectKind;
using MapWidgetValues::ContextKind;
} // namespace

void AIActionMapWidget::projectSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    qCDebug(lcTaskView) << "projectSelectionChanged" << uid << ignoreAutoHide;
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers();
    emit projectSelectionChanged(ProjectKind, uid);
}

void AIActionMapWidget::contextSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    qCDebug(lcTaskView) << "contextSelectionChanged" << uid << ignoreAutoHide;
    if (!ignoreAutoHide)
        triggerProjectDockAutoHide();
    hideContextMenu();
    closeAllPickers();
    emit projectSelectionChanged(ContextKind, uid);
}

void AIActionMapWidget::focusSelectionChanged(const QString &uid, bool ignoreAutoHide)
{
    // Focus entries are lists of the project kind.
    projectSelectionChanged(uid, ignoreAutoHide);
}

void AIActionMapWidget::setItemCountInListChanged(const QString &itemUID, const QString &listUID)
{
    emit itemCountInListChanged(itemUID, listUID);
}

// A context linked or unlinked in a pop-over picker: the library counts
// follow, and so do the pills of the project settings when they show.
void AIActionMapWidget::setItemCountForContextUIDChanged(const QString &uid)
{
    emit itemCountForContextUIDChanged(uid);
    loadRACIForProjectSettings(true);
}
