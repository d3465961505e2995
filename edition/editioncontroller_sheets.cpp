// What the sheets of the window's dialog layer hand back for the task they
// were opened for: the reminder's date, the project picked to move it to,
// the colour picked for a project.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "taskmoves.h"
#include "xahelper.h"

void EditionController::dateChanged(const QString &field, const QString &dts)
{
    qCDebug(lcEdition) << "dateChanged" << field << dts;
    if (field != QLatin1String("review_dt") || m_sheetTaskUID.isEmpty())
        return;
    const QDateTime review = XAHelper::dateTimeFromSQLString(dts);
    if (!dts.isEmpty() && !review.isValid()) {
        qCWarning(lcEdition) << "The review date" << dts << "names no moment: nothing was stored";
        return;
    }
    if (taskCell(m_sheetTaskUID, ActionModel::ReviewColumn) == dts)
        return;
    writeTaskCell(m_sheetTaskUID, ActionModel::ReviewColumn,
                  dts.isEmpty() ? QVariant(QVariant::String) : QVariant(review));
}

void EditionController::moveToProject(const QString &projectUID)
{
    ActionModel *model = m_taskList.model();
    const QString task = m_sheetTaskUID;
    qCDebug(lcEdition) << "moveToProject" << task << projectUID;
    if (!model || task.isEmpty())
        return;
    const QString oldProject = model->getProjectUIDForUID(task);
    // The library lists the built-in lists too; the move refuses all of them but the Inbox.
    if (!TaskMoves::moveTaskToProject(model, task, projectUID)) {
        qCInfo(lcEdition) << "The move of" << task << "to" << projectUID << "was refused";
        // A task, or a project joined read-only, that the user may not change says why.
        if (userMayChange(task))
            XAHelper::isProjectReadOnly(model, true, projectUID);
        return;
    }
    if (projectUID != oldProject)
        TaskMoves::moveSubtasksToProject(model, task, projectUID);
    closeDialog();
    m_sheetTaskUID.clear();
    // The list on show is read again: the task left it, or moved to its top level.
    m_taskList.showList(model->selectedProjectUID());
}

void EditionController::colorSelectionChanged(int hue)
{
    qCDebug(lcEdition) << "colorSelectionChanged" << hue;
    closeDialog();
}
