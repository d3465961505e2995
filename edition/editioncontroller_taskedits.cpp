// Writes the task nodes ask for: a new title, completion, the flag, a pill's
// assignment taken away. Each runs the task view's checks on the task's
// stored row first and goes through the list's ActionModel, which logs the
// change with it; the node shows the result when the model hands it back.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "clock.h"
#include "editionlogging.h"
#include "namedcalls.h"
#include "typedname.h"

#include <QQuickItem>

namespace {
const QString TitleField = QStringLiteral("name");
const QString CommentField = QStringLiteral("comment");
} // namespace

QModelIndex EditionController::taskIndex(const QString &uid) const
{
    const ActionModel *model = m_taskList.model();
    if (!model || uid.isEmpty())
        return QModelIndex();
    // A row below a folded one has no record: the model finds it.
    const int record = m_taskList.recordOfTask(uid);
    return record >= 0 ? m_taskList.records().at(record).index : model->indexForUID(uid, QString());
}

QString EditionController::taskCell(const QString &uid, int column) const
{
    const QModelIndex index = taskIndex(uid);
    return index.isValid() ? index.sibling(index.row(), column).data(Qt::EditRole).toString() : QString();
}

bool EditionController::mayChange(const QString &uid) const
{
    return m_taskList.model() && AIActionMapWidget::taskAllowsChanges(m_taskList.model(), uid);
}

bool EditionController::writeTaskCell(const QString &uid, int column, const QVariant &value)
{
    const QModelIndex index = taskIndex(uid);
    if (!index.isValid() || !mayChange(uid))
        return false;
    if (m_taskList.model()->setData(index.sibling(index.row(), column), value))
        return true;
    qCWarning(lcEdition) << "The change of" << ActionModel::fieldNameForColumn(column) << "of" << uid
                         << "was not stored";
    return false;
}

void EditionController::dataChanged(const QString &type, const QString &uid, const QString &field,
                                    const QString &value)
{
    // The note sheet names neither the kind nor the task: the one it was opened for.
    if (field == CommentField && type.isEmpty() && uid.isEmpty()) {
        storeOpenNote(value);
        return;
    }
    if (field != TitleField || !type.isEmpty()) {
        // A note may belong to a protected task: its length, never its text.
        qCDebug(lcEdition) << "dataChanged" << type << uid << field << value.size() << "characters";
        return;
    }
    const QString stored = taskCell(uid, ActionModel::NameColumn);
    const QString title = TypedName::take(value, TypedName::Use::Rename);
    // The node holds the title as saved before the write: a node that ends
    // its edit while the write is told (another row was picked meanwhile)
    // has nothing left to send.
    if (!title.isEmpty())
        invokeSceneFunction(m_taskList.nodeOf(m_taskList.recordOfTask(uid)), "setTitle", {title});
    const bool kept = !title.isEmpty() && writeTaskCell(uid, ActionModel::NameColumn, title);
    // The node shows the stored title: the new one, or the old one again.
    if (!kept)
        invokeSceneFunction(m_taskList.nodeOf(m_taskList.recordOfTask(uid)), "setTitle", {stored});
}

void EditionController::toggleCompletedForItem(const QString &uid)
{
    const bool completed = !taskCell(uid, ActionModel::CompletedColumn).isEmpty();
    writeTaskCell(uid, ActionModel::CompletedColumn,
                  completed ? QVariant(QVariant::Date) : QVariant(Clock::current()->now()));
}

void EditionController::setFlaggedForItem(const QString &uid, int value)
{
    constexpr int FlaggedAndBurning = 3;
    if (value < 0 || value > FlaggedAndBurning)
        return;
    writeTaskCell(uid, ActionModel::FlaggedColumn, value);
}

void EditionController::removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                     const QString &itemUID)
{
    if (!mayChange(itemUID))
        return;
    m_taskList.model()->removeContextForTypeFromUID(pillUID, itemUID, pillType);
    m_taskList.refreshPills(itemUID);
}
