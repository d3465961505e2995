#include "aicommentinspector.h"

#include "actionmodel.h"
#include "noteslogging.h"
#include "notewriter.h"
#include "xahelper.h"

#include <QEvent>

AICommentInspector::AICommentInspector(QWindow *parent)
    : QQuickView(parent)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
}

void AICommentInspector::setModel(ActionModel *model)
{
    _model = model;
}

void AICommentInspector::showForTask(const QString &uid, bool show)
{
    if (!_model)
        return;
    const bool readOnly = XAHelper::isTaskInReadOnlyProject(_model, false, uid);
    load(uid, NoteWriter::Task, _model->getNameForUID(uid), readOnly, show);
}

void AICommentInspector::showForProject(const QString &uid, bool show)
{
    if (!_model)
        return;
    load(uid, NoteWriter::Project, _model->getProjectNameForProjectUID(uid, false),
         XAHelper::isProjectReadOnly(_model, false, uid), show);
}

void AICommentInspector::showForContext(const QString &uid, bool show)
{
    if (!_model)
        return;
    load(uid, NoteWriter::Context, _model->getContextNameForContextUID(uid), false, show);
}

void AICommentInspector::load(const QString &uid, int itemType, const QString &title, bool readOnly, bool show)
{
    qCDebug(lcNotes) << "note window for" << itemType << uid;
    _itemUID = uid;
    _itemType = itemType;
    _readOnly = readOnly;
    _comment = NoteWriter::storedNote(_model, itemType, uid);
    _hasCachedUpdate = _writeFailed = false;
    setTitle(title);
    if (show) {
        QQuickView::show();
        raise();
        requestActivate();
    }
}

void AICommentInspector::cachedCommentChanged(const QString &newValue)
{
    if (_readOnly)
        return;
    _comment = newValue;
    _hasCachedUpdate = true;
}

void AICommentInspector::saveCachedUpdate()
{
    if (!_hasCachedUpdate || !_model)
        return;
    const NoteWriter::WriteResult result = NoteWriter::writeIfChanged(_model, _itemType, _itemUID, _comment);
    // A refused write stays pending and is tried again at the next deactivation.
    _hasCachedUpdate = _writeFailed = result == NoteWriter::Failed;
    if (result != NoteWriter::Written)
        return;
    if (_itemType == NoteWriter::Project)
        emit projectCommentUpdated(_itemUID);
    else if (_itemType == NoteWriter::Context)
        emit contextCommentUpdated(_itemUID);
}

bool AICommentInspector::event(QEvent *event)
{
    if (event->type() == QEvent::Close) {
        emit closeRequested(_itemUID);
        // A note the database refused keeps its window open.
        if (_writeFailed) {
            event->ignore();
            return true;
        }
    }
    return QQuickView::event(event);
}

void AICommentInspector::startMoveTrigger(int x, int y)
{
    _moveStart = QPoint(x, y);
}

// The pressed area moves with the window, so the offset is the pointer's
// travel since the last step.
void AICommentInspector::moveTrigger(int x, int y)
{
    const QPoint travel = QPoint(x, y) - _moveStart;
    if (!travel.isNull())
        setPosition(position() + travel);
}

void AICommentInspector::hideCommentInspector()
{
    saveCachedUpdate();
    hide();
    emit closeRequested(_itemUID);
}
