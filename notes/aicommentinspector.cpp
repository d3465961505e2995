#include "aicommentinspector.h"

#include "actionmodel.h"
#include "aicommentinspectorhandler.h"
#include "noteslogging.h"
#include "notepreview.h"
#include "notewriter.h"
#include "pixelscale.h"
#include "scenefonts.h"
#include "xahelper.h"

#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
constexpr int DefaultWidth = 500;
constexpr int DefaultHeight = 620;
constexpr int MinimumWidth = 425;
constexpr int MinimumHeight = 180;
const Qt::WindowFlags UnpinnedFlags = Qt::Tool | Qt::FramelessWindowHint;
const Qt::WindowFlags PinnedFlags = UnpinnedFlags | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint;
} // namespace

AICommentInspector::AICommentInspector(QObject *globalsHandler, QWindow *parent)
    : QQuickView(parent)
    , _commentHandler(std::make_unique<AICommentInspectorHandler>())
{
    createPropertiesView(globalsHandler);
    connect(this, &QWindow::activeChanged, this, &AICommentInspector::windowActivationChanged);
}

AICommentInspector::~AICommentInspector()
{
    _isLoading = true;
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    // The scene goes before the handler it calls.
    setSource(QUrl());
}

void AICommentInspector::createPropertiesView(QObject *globalsHandler)
{
    QScopedValueRollback<bool> loading(_isLoading, true);
    setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext *context = rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), this);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), this);
    context->setContextProperty(QStringLiteral("QtCommentHandler"), _commentHandler.get());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), pixelScaleFactor());
    setFlags(UnpinnedFlags);
    setClearBeforeRendering(true);
    setColor(Qt::transparent);
    setSource(QUrl(QStringLiteral("qrc:/QMLUI/AICommentInspector.qml")));
    if (!errors().isEmpty())
        qCWarning(lcNotes) << "The note window scene did not load:" << errors().constFirst().toString();
    if (QQuickItem *page = rootObject()) {
        _commentHandler->setEditorSceneObject(page);
        page->setProperty("displayInplace", false);
        // The page draws at the size the window takes on this screen.
        page->setProperty("pixelScaleFactor", pixelScaleFactor());
    }
}

QString AICommentInspector::itemComment() const
{
    takePendingEdit();
    return _comment;
}

bool AICommentInspector::hasCachedUpdate() const
{
    takePendingEdit();
    return _hasCachedUpdate;
}

void AICommentInspector::takePendingEdit() const
{
    // What is read is the whole note: a paste under way comes in whole first.
    _commentHandler->finishPaste();
    if (QQuickItem *page = rootObject())
        QMetaObject::invokeMethod(page, "reportPendingEdit");
}

void AICommentInspector::setModel(ActionModel *model)
{
    if (_model == model)
        return;
    // An edit typed under the previous model is kept for the new one.
    takePendingEdit();
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    _model = model;
    _commentHandler->setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &AICommentInspector::modelDataChanged,
                Qt::UniqueConnection);
}

void AICommentInspector::show()
{
    const double s = pixelScaleFactor();
    resize(int(DefaultWidth * s), int(DefaultHeight * s));
    QQuickView::show();
}

// Over the window the question stood on, where it was and as large.
void AICommentInspector::bringForward()
{
    QQuickView::show();
    raise();
    requestActivate();
}

void AICommentInspector::showForTask(const QString &uid, bool activate)
{
    load(uid, NoteWriter::Task, activate);
}

void AICommentInspector::showForProject(const QString &uid, bool activate)
{
    load(uid, NoteWriter::Project, activate);
}

void AICommentInspector::showForContext(const QString &uid, bool activate)
{
    load(uid, NoteWriter::Context, activate);
}

void AICommentInspector::load(const QString &uid, int itemType, bool activate)
{
    if (!_model)
        return;
    qCDebug(lcNotes) << "note window for" << itemType << uid;
    QScopedValueRollback<bool> loading(_isLoading, true);
    const QString title = NoteWriter::itemName(_model, itemType, uid);
    switch (itemType) {
    case NoteWriter::Task:
        _readOnly = XAHelper::isTaskInReadOnlyProject(_model, false, uid);
        break;
    case NoteWriter::Project:
        _readOnly = XAHelper::isProjectReadOnly(_model, false, uid);
        break;
    default:
        _readOnly = false;
        break;
    }
    _itemUID = uid;
    _itemType = itemType;
    _comment = _storedComment = NoteWriter::storedNote(_model, itemType, uid);
    _hasCachedUpdate = _writeFailed = false;
    setTitle(title);
    QQuickItem *page = rootObject();
    if (page) {
        page->setProperty("windowTitle", title);
        page->setProperty("itemIsReadOnly", _readOnly);
    }
    _commentHandler->loadComment(noteWithOwnPicturesOnly(_comment), uid, itemType);
    if (!activate || !page)
        return;
    show();
    raise();
    requestActivate();
    QMetaObject::invokeMethod(page, "activateInputFocus");
    if (_comment.isEmpty() && !_readOnly)
        QMetaObject::invokeMethod(page, "setupInputForEmptyComment");
}

void AICommentInspector::cachedCommentChanged(const QString &uid, const QString &newValue)
{
    Q_UNUSED(uid)
    if (_itemType == NoteWriter::Task)
        cacheEdit(newValue);
}

void AICommentInspector::cachedProjectCommentChanged(const QString &uid, const QString &newValue)
{
    Q_UNUSED(uid)
    if (_itemType == NoteWriter::Project)
        cacheEdit(newValue);
}

void AICommentInspector::cachedContextCommentChanged(const QString &uid, const QString &newValue)
{
    Q_UNUSED(uid)
    if (_itemType == NoteWriter::Context)
        cacheEdit(newValue);
}

// The note of a read-only item is never cached: its editor is read-only too.
void AICommentInspector::cacheEdit(const QString &newValue)
{
    if (_isLoading || _readOnly || !_model)
        return;
    _comment = newValue;
    // Against the note as loaded or last written: a keystroke runs no query.
    _hasCachedUpdate = newValue != _storedComment;
}

void AICommentInspector::saveCachedUpdate()
{
    takePendingEdit();
    if (!_hasCachedUpdate || _isLoading || !_model)
        return;
    _showsStoredNote = false;
    NoteWriter::ChangedNoteChoice choice = NoteWriter::KeepEditing;
    NoteWriter::WriteResult result;
    {
        // The window does not reload its own write; a question about a note
        // changed elsewhere takes the focus from it, which would save again.
        QScopedValueRollback<bool> writing(_isLoading, true);
        result = NoteWriter::writeOrAsk(_model, _itemType, _itemUID, _comment, _storedComment, true, &choice);
    }
    if (result == NoteWriter::ChangedElsewhere && choice == NoteWriter::ShowStoredNote) {
        _hasCachedUpdate = _writeFailed = _keptEditing = false;
        _showsStoredNote = true;
        load(_itemUID, _itemType, false);
        // The list's row shows the stored note too, with its mark.
        if (_itemType == NoteWriter::Task)
            _model->reloadItemWithUID(_itemUID, false);
        return;
    }
    _keptEditing = result == NoteWriter::ChangedElsewhere;
    // A refused write stays pending and is tried again at the next deactivation.
    _hasCachedUpdate = _writeFailed = result == NoteWriter::Failed || result == NoteWriter::ChangedElsewhere;
    if (_writeFailed)
        return;
    _storedComment = _comment;
    if (result != NoteWriter::Written)
        return;
    if (_itemType == NoteWriter::Project)
        emit projectCommentUpdated(_itemUID);
    else if (_itemType == NoteWriter::Context)
        emit contextCommentUpdated(_itemUID);
}

// A change of the task elsewhere renews the title and the read-only state;
// the note is reloaded only while nothing typed waits to be written.
void AICommentInspector::modelDataChanged(const QModelIndex &from, const QModelIndex &to)
{
    Q_UNUSED(to)
    if (_isLoading || !_model || _itemType != NoteWriter::Task)
        return;
    // The changed row's own uid: a bulk change of many rows costs no search.
    if (from.sibling(from.row(), ActionModel::UIDColumn).data().toString() != _itemUID)
        return;
    if (!hasCachedUpdate()) {
        showForTask(_itemUID, false);
        return;
    }
    const QString title = _model->getNameForUID(_itemUID);
    setTitle(title);
    _readOnly = XAHelper::isTaskInReadOnlyProject(_model, false, _itemUID);
    if (QQuickItem *page = rootObject()) {
        page->setProperty("windowTitle", title);
        page->setProperty("itemIsReadOnly", _readOnly);
    }
}

void AICommentInspector::windowActivationChanged()
{
    if (QQuickItem *page = rootObject())
        page->setProperty("windowGotFocus", isActive());
    if (!isActive())
        saveCachedUpdate();
}

bool AICommentInspector::event(QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // Asked here about a note changed elsewhere: the stored note the user
        // chose to see stays on show.
        saveCachedUpdate();
        if (takeStoredNoteShown()) {
            event->ignore();
            bringForward();
            return true;
        }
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
    _triggerStart = QPoint(x, y);
}

// The pressed area moves with the window, so the offset is the pointer's
// travel since the press.
void AICommentInspector::moveTrigger(int x, int y)
{
    const QPoint travel = QPoint(x, y) - _triggerStart;
    if (!travel.isNull())
        setPosition(position() + travel);
}

void AICommentInspector::startResizeTrigger(int x, int y)
{
    _triggerStart = QPoint(x, y);
}

// The handle moves with the window's corner: the travel since the press is
// the growth, down to the smallest size.
void AICommentInspector::resizeTrigger(int x, int y)
{
    const QPoint travel = QPoint(x, y) - _triggerStart;
    if (travel.isNull())
        return;
    const double s = pixelScaleFactor();
    resize(qMax(width() + travel.x(), int(MinimumWidth * s)), qMax(height() + travel.y(), int(MinimumHeight * s)));
}

void AICommentInspector::setWindowFlagsAndShow(Qt::WindowFlags flags, bool pinned)
{
    setFlags(flags);
    _windowPinned = pinned;
    show();
}

void AICommentInspector::pinWindow()
{
    setWindowFlagsAndShow(PinnedFlags, true);
}

void AICommentInspector::unpinWindow()
{
    setWindowFlagsAndShow(UnpinnedFlags, false);
}

QFont AICommentInspector::lightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

int AICommentInspector::rootObjectWidth() const
{
    QQuickItem *page = rootObject();
    return page ? page->property("width").toInt() : 0;
}

void AICommentInspector::hideCommentInspector()
{
    saveCachedUpdate();
    if (takeStoredNoteShown()) {
        bringForward();
        return;
    }
    hide();
    emit closeRequested(_itemUID);
}
