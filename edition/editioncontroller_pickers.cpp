// The sheets the task nodes open for a task.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "notewriter.h"
#include "richtextformat.h"

#include <QQuickItem>

namespace {
const QString ReviewField = QStringLiteral("review_dt");
} // namespace

QQuickItem *EditionController::showTask(const QString &uid)
{
    return m_taskList.bringOnShow(m_taskList.recordOfTask(uid));
}

void EditionController::openDialog(const QString &action, const QString &option, const QString &taskUID)
{
    closeDialog();
    m_sheetTaskUID = taskUID;
    callWindow("showDialog", {action, option});
}

void EditionController::closeDialog()
{
    auto *layer = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_")) : nullptr;
    if (layer && layer->isVisible())
        callWindow("hideDialog");
}

void EditionController::displayMoveToPickerAt(double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (userMayChange(uid) && showTask(uid))
        openDialog(QStringLiteral("MOVE"), taskCell(uid, ActionModel::ProjectUIDColumn), uid);
}

void EditionController::displayDatePickerAt(const QString &field, double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (field == ReviewField && userMayChange(uid) && showTask(uid))
        openDialog(QStringLiteral("NEXTREVIEW"), taskCell(uid, ActionModel::ReviewColumn), uid);
}

void EditionController::displayCommentPickerAt(double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    // A note may be read in a list the user may not change.
    if (!showTask(uid))
        return;
    // A sheet still open hands its note back first, to its own task.
    const QString note = NoteWriter::storedNote(m_taskList.model(), NoteWriter::Task, uid);
    openDialog(QStringLiteral("COMMENT"), RichTextFormat::withoutWritersFont(note), uid);
    m_sheetNoteAsOpened = note;
    // A note the user may not change is shown, and nothing typed is lost.
    auto *layer = m_window->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
    if (auto *editor = layer ? layer->property("currentContent").value<QObject *>() : nullptr)
        editor->setProperty("isEditable", mayChange(uid));
}

void EditionController::storeOpenNote(const QString &text)
{
    // Checked at the close: the task may have become protected meanwhile.
    if (!userMayChange(m_sheetTaskUID)) {
        qCWarning(lcEdition) << "The note of" << m_sheetTaskUID << "was not stored: the task may not be changed";
        return;
    }
    // Over the note the sheet opened: one changed elsewhere meanwhile is asked about.
    NoteWriter::writeOrAsk(m_taskList.model(), NoteWriter::Task, m_sheetTaskUID, text, m_sheetNoteAsOpened, false);
}
