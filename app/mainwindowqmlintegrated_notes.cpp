// Note windows (one per item uid) and the in-window note editor, plus the
// relays to the task view's side panels. Every way of closing a note first
// writes the typed note back to its item.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "dialogpresenter.h"
#include "namedcalls.h"
#include "notepreview.h"
#include "notewriter.h"
#include "preferencestore.h"
#include "startup.h"
#include "xaglobalshandler.h"
#include "xahelper.h"

#include <QTimer>

namespace {
// Shows a note either in a separate window or in the editor inside the main window, as a
// preference decides at each call. Separate windows are kept in _commentInspectors by item id;
// closing one saves it, moves it to _closedCommentInspectors and deletes it shortly afterwards.
// The inner editor is a scene object found by name, and _inlineCommentAsOpened keeps the stored
// text it started from, so that a save can notice a change made elsewhere. Protected task notes
// are refused when opened and closed when the authorised level drops.
constexpr int CloseDelayMs = 100;
constexpr int UnloadDelayMs = 1;

// Separate windows are the default as long as nothing is stored.
bool editsNotesInWindow()
{
    return PreferenceStore::value(QStringLiteral("displayCommentEditorInplace"), false).toBool();
}
} // namespace

AICommentInspector *MainWindowQMLIntegrated::commentInspectorForUID(const QString &uid) const
{
    return _commentInspectors.value(uid);
}

// The protection check stands before both ways of showing a note, so neither the inner editor nor
// an already open window gets round it.
void MainWindowQMLIntegrated::showCommentInspector(const QString &uid, int itemType)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::showCommentInspector(QString uid, int itemType)" << uid
                   << itemType;
    if (_dock && isNoteHiddenAtLevel(uid, itemType, _dock->authenticationLevel())) {
        qCWarning(lcApp) << "The note of" << uid << "is protected above the authorised level";
        return;
    }
    if (editsNotesInWindow()) {
        loadAppCommentInspector(uid, itemType);
        return;
    }
    // An item has at most one window: a second request brings the open one to the front and does
    // not reload its text.
    if (AICommentInspector *open = _commentInspectors.value(uid)) {
        open->show();
        open->raise();
        return;
    }
    auto *inspector = new AICommentInspector(globalsHandler());
    connect(inspector, &AICommentInspector::closeRequested, this, &MainWindowQMLIntegrated::closeCommentInspector);
    connect(inspector, &AICommentInspector::projectCommentUpdated, this,
            qOverload<const QString &>(&MainWindowQMLIntegrated::projectDataChanged));
    connect(inspector, &AICommentInspector::contextCommentUpdated, this,
            &MainWindowQMLIntegrated::contextDataChanged);
    // The model goes in before the showFor calls, since the window reads its note by id through
    // it.
    inspector->setModel(_dock ? _dock->actionModel() : nullptr);
    switch (itemType) {
    case NoteWriter::Task:
        inspector->showForTask(uid, true);
        break;
    case NoteWriter::Project:
        inspector->showForProject(uid, true);
        break;
    case NoteWriter::Context:
        inspector->showForContext(uid, true);
        break;
    default:
        break;
    }
    _commentInspectors.insert(uid, inspector);
}

void MainWindowQMLIntegrated::showCommentInspectorForProject(const QString &uid)
{
    showCommentInspector(uid, NoteWriter::Project);
}

void MainWindowQMLIntegrated::showCommentInspectorForContext(const QString &uid)
{
    showCommentInspector(uid, NoteWriter::Context);
}

// In inner-editor mode the id is not used, as there is only one editor. Otherwise the window
// closes only once its text is saved; if the user chose the stored note, or unsaved text remains,
// it stays open and registered under its id.
void MainWindowQMLIntegrated::closeCommentInspector(const QString &uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::closeCommentInspector(QString uid)" << uid;
    if (editsNotesInWindow()) {
        // The typed note is kept: saving also unloads the editor.
        hideCommentInspector();
        return;
    }
    AICommentInspector *inspector = _commentInspectors.value(uid);
    if (!inspector)
        return;
    inspector->saveCachedUpdate();
    // The user asked to see the note as it is stored now: the window shows it.
    if (inspector->takeStoredNoteShown()) {
        inspector->bringForward();
        return;
    }
    if (inspector->hasCachedUpdate()) {
        // The database refused the note, or the user keeps editing it: the window stays with the text.
        inspector->show();
        inspector->raise();
        // The user has just chosen to go on editing, so a message about a failed save would be
        // wrong here.
        if (inspector->keptEditing())
            return;
        DialogPresenter::current()->showMessage(
            tr("The note could not be saved"),
            tr("Your text stays in the note window. Close the window again to retry."), tr("OK"));
        return;
    }
    // Taken out of the map at once, so that a request for the same note during the delay opens a
    // new window instead of raising the one about to be deleted.
    _commentInspectors.remove(uid);
    inspector->disconnect(this);
    _closedCommentInspectors.insert(uid, inspector);
    // This method is connected to the window's own closeRequested signal. Deleting the window
    // right here would destroy the sender while it is still emitting.
    QTimer::singleShot(CloseDelayMs, this, &MainWindowQMLIntegrated::_closeCommentInspector);
}

// Only task notes can be hidden. The level has to be exceeded: a task at level 2 is shown at 2 and
// hidden at 1. Without a model nothing counts as hidden.
bool MainWindowQMLIntegrated::isNoteHiddenAtLevel(const QString &uid, int itemType, int level) const
{
    ActionModel *model = _dock ? _dock->actionModel() : nullptr;
    return model && itemType == NoteWriter::Task && model->getProtectionLevelForUID(uid) > level;
}

// A lowered level closes the notes it no longer shows; each is written first.
void MainWindowQMLIntegrated::closeNotesAboveLevel(int level)
{
    // keys() returns a copy, which is needed because closeCommentInspector removes entries from
    // the map during the loop.
    for (const QString &uid : _commentInspectors.keys()) {
        AICommentInspector *inspector = _commentInspectors.value(uid);
        if (isNoteHiddenAtLevel(uid, inspector->itemType(), level))
            closeCommentInspector(uid);
    }
    QObject *editor = inlineCommentEditor();
    if (editor && isNoteHiddenAtLevel(editor->property("itemUID").toString(), editor->property("itemType").toInt(), level))
        hideCommentInspector();
}

void MainWindowQMLIntegrated::_closeCommentInspector()
{
    qDeleteAll(_closedCommentInspectors);
    _closedCommentInspectors.clear();
}

// Deletes the windows at once instead of after the delay, so it must not be called from a signal
// of one of them.
void MainWindowQMLIntegrated::closeAllCommentInspectors()
{
    for (auto it = _commentInspectors.cbegin(); it != _commentInspectors.cend(); ++it) {
        AICommentInspector *inspector = it.value();
        inspector->saveCachedUpdate();
        inspector->hide();
        inspector->disconnect(this);
        _closedCommentInspectors.insert(it.key(), inspector);
    }
    _commentInspectors.clear();
    _closeCommentInspector();
}

// Null when there is no scene, no loader of that name, or nothing loaded in it; callers have to
// check.
QObject *MainWindowQMLIntegrated::inlineCommentEditor() const
{
    QObject *loader =
        _rootObject ? _rootObject->findChild<QObject *>(QStringLiteral("applicationCommentInspector_")) : nullptr;
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

void MainWindowQMLIntegrated::loadAppCommentInspector(const QString &uid, int itemType)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::loadAppCommentInspector(QString uid, int itemType)" << uid
                   << itemType;
    _inlineCommentUID = uid;
    // The scene must load the editor first; until then inlineCommentEditor finds nothing to fill.
    invokeSceneFunction(_rootObject, "loadCommentInspector");
    ActionModel *model = _dock ? _dock->actionModel() : nullptr;
    const QString note = NoteWriter::storedNote(model, itemType, uid);
    // Keeps the note as stored, not the text with filtered pictures that the editor gets below.
    // saveInlineComment passes it on as the state the edit began from.
    _inlineCommentAsOpened = note;
    QObject *editor = inlineCommentEditor();
    if (!editor || !_commentHandler)
        return;
    _commentHandler->setEditorSceneObject(editor);
    _commentHandler->loadComment(noteWithOwnPicturesOnly(note), uid, itemType);
    // Tasks follow their project's state and projects their own; context notes stay editable.
    bool readOnly = false;
    if (itemType == NoteWriter::Task)
        readOnly = XAHelper::isTaskInReadOnlyProject(model, true, uid);
    else if (itemType == NoteWriter::Project)
        readOnly = XAHelper::isProjectReadOnly(model, true, uid);
    editor->setProperty("itemIsReadOnly", readOnly);
    invokeSceneFunction(editor, "activateInputFocus");
    if (note.isEmpty())
        invokeSceneFunction(editor, "setupInputForEmptyComment");
}

// Returns false only when the note was changed elsewhere, which tells hideCommentInspector to
// leave the editor loaded. Without an editor or dock, or with a read-only note, nothing is written
// and the result is true.
bool MainWindowQMLIntegrated::saveInlineComment()
{
    QObject *editor = inlineCommentEditor();
    if (!editor || !_dock)
        return true;
    // What is written is the whole note: a paste under way comes in whole first.
    if (_commentHandler)
        _commentHandler->finishPaste();
    const int itemType = editor->property("itemType").toInt();
    const QString uid = editor->property("itemUID").toString();
    if (editor->property("itemIsReadOnly").toBool())
        return true;
    ActionModel *model = _dock->actionModel();
    const QString text = editor->property("itemComment").toString();
    NoteWriter::ChangedNoteChoice choice = NoteWriter::KeepEditing;
    const NoteWriter::WriteResult result =
        NoteWriter::writeOrAsk(model, itemType, uid, text, _inlineCommentAsOpened, true, &choice);
    if (result == NoteWriter::ChangedElsewhere) {
        // The editor is filled again with the stored note, and false keeps it on screen for the
        // user to read.
        if (choice == NoteWriter::ShowStoredNote)
            loadAppCommentInspector(uid, itemType);
        return false;
    }
    if (result == NoteWriter::Failed)
        return true;
    // The saved text becomes the new starting point; with the old one, the next save would take
    // this very write for a change made elsewhere.
    _inlineCommentAsOpened = text;
    // The settings inspectors need new values only after a real write, not when the text was the
    // same as before.
    if (result != NoteWriter::Written)
        return true;
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (itemType == NoteWriter::Project)
        taskView->reloadValuesForProjectSettingsInspector();
    else if (itemType == NoteWriter::Context)
        taskView->reloadValuesForContextSettingsInspector();
    return true;
}

void MainWindowQMLIntegrated::hideCommentInspector()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::hideCommentInspector()";
    // A note changed elsewhere that the user keeps editing stays in the editor.
    if (!saveInlineComment())
        return;
    QTimer::singleShot(UnloadDelayMs, this, &MainWindowQMLIntegrated::unloadAppCommentInspector);
}

void MainWindowQMLIntegrated::unloadAppCommentInspector()
{
    invokeSceneFunction(_rootObject, "unloadCommentInspector");
}

void MainWindowQMLIntegrated::closeInputPicker()
{
    if (_quickAddInspector)
        _quickAddInspector->closeAllPicker();
    if (_dock) {
        _dock->closeAllPicker();
        _dock->mapWidget()->hideContextMenu();
    }
}

void MainWindowQMLIntegrated::showActionDetailsWindow(bool startEdit)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::showActionDetailsWindow(bool startEdit)" << startEdit;
    if (_dock)
        _dock->mapWidget()->showTaskInspector();
}

void MainWindowQMLIntegrated::toggleActionDetailsWindow()
{
    if (_dock)
        _dock->mapWidget()->toggleTaskInspector();
}

void MainWindowQMLIntegrated::showCollectionDetailsEditor()
{
    if (_dock)
        _dock->mapWidget()->showLibraryInspector();
}

void MainWindowQMLIntegrated::toggleCollectionDetailsEditor()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::toggleCollectionDetailsEditor()";
}
