// Notes reported keystroke by keystroke by the inspectors: held here and
// written at the next commit point. The waiting note is kept by uid, so a
// model reload in between does not lose it or send it to another row.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "taskviewlogging.h"
#include "xahelper.h"

namespace {
int column(const char *fieldName)
{
    return ActionModel::columnForFieldName(QString::fromLatin1(fieldName));
}
} // namespace

void AIActionMapWidget::cachedCommentChangedByIndex(const QModelIndex &index, const QString &newValue)
{
    if (_documentIsLoading || !index.isValid() || _projectIsReadOnly || !makeEditable(index))
        return;
    if (fieldText(index, "comment") == newValue)
        return;
    const QString uid = fieldText(index, "uid");
    // A note still waiting for another task is written first.
    if (_cachedCommentPending && _cachedCommentUID != uid)
        saveCachedUpdate();
    _cachedCommentUID = uid;
    _cachedComment = newValue;
    _cachedCommentPending = true;
}

void AIActionMapWidget::cachedProjectCommentChanged(const QString &projectuid, const QString &newValue)
{
    cacheListComment(projectuid, newValue, _currentListKind == 1);
}

void AIActionMapWidget::cachedContextCommentChanged(const QString &contextuid, const QString &newValue)
{
    cacheListComment(contextuid, newValue, true);
}

// The kind is fixed when the note is cached: the list shown may change before the commit.
void AIActionMapWidget::cacheListComment(const QString &uid, const QString &newValue, bool isContext)
{
    if (_documentIsLoading || _projectIsReadOnly || !_model
        || (!isContext && XAHelper::isProjectReadOnly(_model, false, uid)))
        return;
    const QString stored =
        isContext ? _model->getContextCommentForContextUID(uid) : _model->getProjectCommentForProjectUID(uid);
    if (stored == newValue)
        return;
    if (_cachedListCommentPending && (_cachedListCommentUID != uid || _cachedListCommentIsContext != isContext))
        saveCachedUpdate();
    _cachedListCommentUID = uid;
    _cachedListComment = newValue;
    _cachedListCommentIsContext = isContext;
    _cachedListCommentPending = true;
}

void AIActionMapWidget::saveCachedUpdate()
{
    if ((!_cachedCommentPending && !_cachedListCommentPending) || _documentIsLoading || !_model)
        return;
    if (_cachedCommentPending)
        saveCachedTaskComment();
    if (_cachedListCommentPending) {
        _cachedListCommentPending = false;
        if (_cachedListCommentIsContext)
            _model->setContextCommentForContextUID(_cachedListCommentUID, _cachedListComment);
        else
            _model->setProjectCommentForProjectUID(_cachedListCommentUID, _cachedListComment);
    }
}

void AIActionMapWidget::saveCachedTaskComment()
{
    _cachedCommentPending = false;
    const QModelIndex row = _model->indexForUID(_cachedCommentUID, QString());
    const QString stored = row.isValid() ? row.sibling(row.row(), column("comment")).data(Qt::EditRole).toString()
                                         : _model->getCommentForUID(_cachedCommentUID);
    if (stored != _cachedComment)
        writeTaskNote(_cachedCommentUID, _cachedComment);
}

// "delegatedto" 1 marks the note as HTML, as every writer of a task note does.
// The row is looked up now: the model may have been reloaded since the note was typed.
void AIActionMapWidget::writeTaskNote(const QString &uid, const QString &note)
{
    const QPersistentModelIndex row = _model->indexForUID(uid, QString());
    if (!row.isValid()) {
        // The task is not in the list shown (any more).
        _model->setValueForUID(uid, QStringLiteral("comment"), note);
        _model->setValueForUID(uid, QStringLiteral("delegatedto"), QStringLiteral("1"));
        return;
    }
    _model->setData(row.sibling(row.row(), column("comment")), note);
    if (row.isValid())
        _model->setData(row.sibling(row.row(), column("delegatedto")), QStringLiteral("1"));
}
