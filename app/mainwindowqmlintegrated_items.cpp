// Task commands of the main controller: adding tasks, the text clipboard
// commands routed by focus, paste as task, duplicate, delete, convert to
// project, overdue tasks to today and tasks arriving from outside.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "dialogpresenter.h"
#include "reserveduids.h"
#include "xahelper.h"
#include "xasendmessage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

namespace {
constexpr int EndEditDelayMs = 10;

enum class TextCommand { Cut, Copy, Paste, SelectAll, Delete };

// A native editor with the focus takes the command; true when there was one.
bool applyToFocusedEditor(TextCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        switch (command) {
        case TextCommand::Cut: line->cut(); break;
        case TextCommand::Copy: line->copy(); break;
        case TextCommand::Paste: line->paste(); break;
        case TextCommand::SelectAll: line->selectAll(); break;
        case TextCommand::Delete: line->del(); break;
        }
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        switch (command) {
        case TextCommand::Cut: text->cut(); break;
        case TextCommand::Copy: text->copy(); break;
        case TextCommand::Paste: text->paste(); break;
        case TextCommand::SelectAll: text->selectAll(); break;
        case TextCommand::Delete: text->textCursor().deleteChar(); break;
        }
    }
    return focus != nullptr;
}

int firstHtmlBreak(const QString &html)
{
    for (const char *form : {"<br>", "<br />", "<br/>"}) {
        const int at = html.indexOf(QLatin1String(form));
        if (at > 0)
            return at;
    }
    return -1;
}
} // namespace

MainWindowQMLIntegrated::PastedTask MainWindowQMLIntegrated::pastedTaskFromMimeData(const QMimeData *data)
{
    PastedTask task;
    if (!data)
        return task;
    if (data->hasText()) {
        const QString text = data->text();
        const int lineFeed = text.indexOf(QLatin1Char('\n'));
        if (lineFeed <= 0) {
            task.title = text;
            return task;
        }
        task.title = text.left(lineFeed);
        // Plain text becomes a note in HTML: escaped first, so "<" and "&" stay text.
        task.note = text.toHtmlEscaped()
                        .replace(QLatin1Char('\n'), QLatin1String("<br>"))
                        .replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    } else if (data->hasHtml()) {
        const QString html = data->html();
        const int lineBreak = firstHtmlBreak(html);
        task.title = QTextDocumentFragment::fromHtml(lineBreak > 0 ? html.left(lineBreak) : html).toPlainText();
        if (lineBreak > 0)
            task.note = html;
    }
    return task;
}

void MainWindowQMLIntegrated::cut()
{
    if (!applyToFocusedEditor(TextCommand::Cut) && titleIsEdited())
        mapWidget()->cutSelectedText();
}

void MainWindowQMLIntegrated::copy()
{
    if (!applyToFocusedEditor(TextCommand::Copy) && titleIsEdited())
        mapWidget()->copySelectedText();
}

void MainWindowQMLIntegrated::paste()
{
    if (!applyToFocusedEditor(TextCommand::Paste) && titleIsEdited())
        mapWidget()->pasteText();
}

void MainWindowQMLIntegrated::selectAll()
{
    if (!applyToFocusedEditor(TextCommand::SelectAll) && _dock && mapWidget()->selectionCount() == 1) {
        if (mapWidget()->isEditing())
            mapWidget()->selectAllText();
        else
            mapWidget()->selectAll();
    }
    updateMenuEdit();
}

void MainWindowQMLIntegrated::deleteItem()
{
    applyToFocusedEditor(TextCommand::Delete);
    updateMenuEdit();
}

// Exactly one task selected, and its title open in the task view.
bool MainWindowQMLIntegrated::titleIsEdited() const
{
    return _dock && mapWidget()->selectionCount() == 1 && mapWidget()->isEditing();
}

// The dock adds the task as a quick add does: a review list or a context
// files it into the Inbox, never under the list's own uid.
void MainWindowQMLIntegrated::pasteAsTask()
{
    if (!_dock || !_dock->actionModel())
        return;
    const PastedTask pasted = pastedTaskFromMimeData(QApplication::clipboard()->mimeData(QClipboard::Clipboard));
    const QString uid = _dock->addNewQuickTask(_dock->currentListUID(), tr("PASTED: ") + pasted.title, pasted.note);
    if (uid.isEmpty())
        return;
    // The add reloaded the list into a new model.
    const QModelIndex index = _dock->actionModel()->indexForUID(uid, QString());
    if (index.isValid())
        _dock->updateAndSelect(index, true);
    raise();
}

bool MainWindowQMLIntegrated::duplicate(bool autoEdit)
{
    AIActionMapWidget *taskView = _dock ? mapWidget() : nullptr;
    if (!taskView || taskView->selectionCount() != 1 || taskView->currentUID().isEmpty() || !taskView->model())
        return false;
    const QString uid = taskView->currentUID();
    const QModelIndex index = taskView->model()->indexForUID(uid, QString());
    const QString newUID = taskView->model()->appendRowAsSiblingUsingTemplate(-1, index, uid);
    if (newUID.isEmpty())
        return false;
    taskView->clearSelection();
    taskView->reloadAndFocusDocument();
    // The copy may sit far down the list: its row is brought on show.
    if (QQuickItem *node = taskView->showNodeForUID(newUID)) {
        taskView->focusItem(node);
        if (autoEdit)
            taskView->edit();
    }
    return true;
}

// The copy's title opens in the inspector instead of its node.
void MainWindowQMLIntegrated::duplicatePlain(bool autoEditInInspector)
{
    if (duplicate(false) && autoEditInInspector)
        mapWidget()->editInspectorTitle();
}

void MainWindowQMLIntegrated::delSelectedItem()
{
    if (_dock)
        mapWidget()->delSelectedItem();
}

void MainWindowQMLIntegrated::endEdit(bool success)
{
    qCDebug(lcApp) << "endEdit" << success;
    QTimer::singleShot(EndEditDelayMs, this, &MainWindowQMLIntegrated::_endEditSuccess);
}

void MainWindowQMLIntegrated::_endEditSuccess()
{
    if (_dock)
        mapWidget()->endEdit(true);
}

void MainWindowQMLIntegrated::convertItemToProject(const QString &uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::convertItemToProject(QString uid) " << uid;
    const QString target = uid.isEmpty() && _dock ? mapWidget()->currentUID() : uid;
    const QString title = tr("Convert to Project");
    if (target.isEmpty()) {
        DialogPresenter::current()->execDialog(
            title, tr("Convert Tasks to Project"),
            tr("You need to select the top level task that has to be converted to a project.\n\nAll subtasks "
               "will be moved to the new project automatically."),
            QString(), QString(), tr("Close"), QString());
        return;
    }
    ActionModel *model = _dock ? _dock->actionModel() : nullptr;
    // A task of a read-only share is refused before the question, which would promise the change.
    if (!model || XAHelper::isTaskInReadOnlyProject(model, true, target))
        return;
    const bool withSubtasks = model->hasSubtasks(target);
    const int answer = DialogPresenter::current()->execDialog(
        title, withSubtasks ? tr("Convert Task with Subtasks to Project") : tr("Convert Task to Project"),
        withSubtasks ? tr("This action will convert the selected task into a new project and move all subtasks "
                          "(including completed and deleted) to the new Project. This action cannot be undone.")
                     : tr("This action will convert the selected task into a new project. This action cannot be "
                          "undone."),
        QString(), QString(), tr("Cancel"), tr("Convert to Project"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    if (answer == DialogPresenter::Confirm)
        _convertItemToProject(target);
}

void MainWindowQMLIntegrated::_convertItemToProject(const QString &uid)
{
    ActionModel *model = _dock ? _dock->actionModel() : nullptr;
    // The task is looked up by uid now: the list may have been reloaded during the question.
    if (!model || XAHelper::isTaskInReadOnlyProject(model, false, uid))
        return;
    const QString projectUID = model->convertUIDToProject(uid);
    if (projectUID.isEmpty())
        return;
    reloadLibraryWithViewOptions(true, false);
    mapWidget()->selectLibraryTab(1);
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::addURLToDatabase(const QUrl &url)
{
    if (_dock && !url.toString().isEmpty())
        _dock->addNewItem(url, url.toString());
}

void MainWindowQMLIntegrated::addNewItemAsDefault(int addAtLevel)
{
    if (_dock)
        _dock->addNewItem(-1, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAsAction(int addAtLevel)
{
    if (_dock)
        _dock->addNewItem(0, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAsInformation(int addAtLevel)
{
    if (_dock)
        _dock->addNewItem(1, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAsDecision(int addAtLevel)
{
    if (_dock)
        _dock->addNewItem(2, addAtLevel, true);
}

void MainWindowQMLIntegrated::addNewItemAtSublevelAsDefault()
{
    addNewItemAsDefault(0);
}

void MainWindowQMLIntegrated::addNewItemAtCurrentLevelAsDefault()
{
    addNewItemAsDefault(1);
}

void MainWindowQMLIntegrated::addNewItemAtTopLevelAsDefault()
{
    addNewItemAsDefault(2);
}

void MainWindowQMLIntegrated::deselectItem()
{
    if (_dock)
        _dock->deselectAll();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::findItem()
{
    if (mapWidget())
        mapWidget()->focusSearchField();
}

void MainWindowQMLIntegrated::startInlineEditForSelection()
{
    if (_dock)
        _dock->editCurrentSelection();
}

void MainWindowQMLIntegrated::sendCurrentItemByEmail()
{
    const QModelIndex current = _dock ? _dock->currentIndex() : QModelIndex();
    if (current.isValid())
        XASendMessage::sendItemByEmail(current);
}

void MainWindowQMLIntegrated::moveAllOverdueToToday()
{
    const QString title = tr("Move all Overdue items to Today");
    const int answer = DialogPresenter::current()->execDialog(
        title, title,
        tr("Do you really want to reschedule the next review of all overdue items for today? This action cannot be "
           "undone."),
        QString(), QString(), tr("Cancel"), tr("Move to Today"));
    qCDebug(lcApp) << "DIALOG RETURN VALUE: " << answer;
    if (answer != DialogPresenter::Confirm || !_dock)
        return;
    mapWidget()->moveAllOverdueToToday();
    emit requestUpdateAppBadgeOnUIThread();
}

void MainWindowQMLIntegrated::addItemRequestedByOSService(const QString &title, const QString &note,
                                                          const QString &targetUID, int option)
{
    if (!_dock)
        return;
    mapWidget()->selectLibraryTab(0);
    goToUID(ReservedUID::Inbox, QString(), false);
    _dock->addItemByOSService(title, note, targetUID, option, false);
}

void MainWindowQMLIntegrated::addDroppedFileRequestedByOSService(const QString &title, const QString &filepath,
                                                                 const QString &targetUID, int option)
{
    if (!_dock)
        return;
    mapWidget()->selectLibraryTab(0);
    goToUID(ReservedUID::Inbox, QString(), false);
    _dock->addItemByOSService(title, filepath, targetUID, option, true);
}

void MainWindowQMLIntegrated::stackTraceForItem(QWidget *parent)
{
    if (!parent)
        return;
    for (QObject *child : parent->findChildren<QObject *>())
        qCDebug(lcApp) << child->metaObject()->className() << child->objectName();
}

void MainWindowQMLIntegrated::clipboardContentChanged(QClipboard::Mode clipboardMode)
{
    qCDebug(lcApp) << "clipboardContentChanged" << clipboardMode;
    updateMenuEdit();
}
