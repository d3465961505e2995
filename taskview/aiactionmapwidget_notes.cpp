// Notes reported keystroke by keystroke by the inspectors: checked here and
// held by PendingNotes until the next commit point.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "xahelper.h"

// Holds the typed text of a task's note without writing it to the model. Nothing is held while a
// document loads or where the task can't be changed.
void AIActionMapWidget::cachedCommentChangedByIndex(const QModelIndex &index, const QString &newValue)
{
    if (_documentIsLoading || !index.isValid() || _projectIsReadOnly || !makeEditable(index))
        return;
    if (fieldText(index, "comment") == newValue)
        return;
    const QString uid = fieldText(index, "uid");
    // A held note of another task is written first, so that moving on to the next task doesn't
    // lose it.
    if (_pendingNotes.holdsTaskNoteOtherThan(uid))
        saveCachedUpdate();
    _pendingNotes.holdTaskNote(uid, newValue);
}

void AIActionMapWidget::cachedProjectCommentChanged(const QString &projectuid, const QString &newValue)
{
    // With list kind 1 the uid belongs to a context, though it arrives as a project's.
    cacheListComment(projectuid, newValue, _currentListKind == 1);
}

void AIActionMapWidget::cachedContextCommentChanged(const QString &contextuid, const QString &newValue)
{
    cacheListComment(contextuid, newValue, true);
}

// Shared by projects and contexts; the project's own read-only check is skipped for contexts.
void AIActionMapWidget::cacheListComment(const QString &uid, const QString &newValue, bool isContext)
{
    if (_documentIsLoading || _projectIsReadOnly || !_model
        || (!isContext && XAHelper::isProjectReadOnly(_model, false, uid)))
        return;
    const QString stored =
        isContext ? _model->getContextCommentForContextUID(uid) : _model->getProjectCommentForProjectUID(uid);
    if (stored == newValue)
        return;
    if (_pendingNotes.holdsListNoteOtherThan(uid, isContext))
        saveCachedUpdate();
    _pendingNotes.holdListNote(uid, newValue, isContext);
}

void AIActionMapWidget::saveCachedUpdate()
{
    // While a document loads, the held notes are kept, not dropped, and wait for a later call.
    if (_pendingNotes.isEmpty() || _documentIsLoading || !_model)
        return;
    _pendingNotes.write(*_model);
}
