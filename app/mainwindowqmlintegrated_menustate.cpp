// The enabled state of the editing and adding commands, kept in step with the
// focus, the clipboard, the selection, the undo history and read-only shares,
// and the answers a tool bar would ask for by item identifier.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "reserveduids.h"
#include "viewstyles.h"
#include "xahelper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

namespace {
const QString ViewAsPrefix = QStringLiteral("XATB-QtMainTBIdentifierViewAs");
const QString AIDFilterPrefix = QStringLiteral("XATB-QtMainTBIdentifierViewAIDFilter");

bool holdsPasteableText(const QMimeData *data)
{
    return data && (data->hasText() || data->hasUrls() || data->hasHtml());
}

// The enabled states that updateMenuEdit computes.
struct EditState
{
    bool undo = false;
    bool redo = false;
    bool cutCopy = false;
    bool paste = false;
    bool duplicate = false;
    bool remove = false;
    bool single = false;
    bool selectAllBlocked = false;
    bool add = true;
    bool pasteAsTask = false;
};
} // namespace

void MainWindowQMLIntegrated::updateMenuEdit()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuEdit()";
    if (!_menuActions[ActionUndo])
        return;
    EditState state;
    QWidget *focus = QApplication::focusWidget();
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    AIActionMapWidget *taskView = mapWidget();
    const QString libraryUID = taskView ? taskView->selectedLibraryUID() : QString();
    const bool onDashboard = libraryUID == ReservedUID::ProjectDashboard;

    bool readSelection = true;
    if (focus) {
        qCDebug(lcApp) << "GOT FOCUS ON:" << focus->metaObject()->className();
        if (auto *lineEdit = qobject_cast<QLineEdit *>(focus)) {
            state.undo = lineEdit->isUndoAvailable();
            state.redo = lineEdit->isRedoAvailable();
            state.cutCopy = state.remove = lineEdit->hasSelectedText();
            state.paste = holdsPasteableText(clipboard);
        } else if (auto *textEdit = qobject_cast<QTextEdit *>(focus)) {
            state.undo = state.redo = textEdit->document()->isUndoRedoEnabled();
            state.cutCopy = state.remove = textEdit->textCursor().hasSelection();
            state.paste = textEdit->canPaste();
        } else if (focus->inherits("AIActionTreeWidget") || focus->inherits("AIProjectTreeWidget")) {
            qCDebug(lcApp) << "Parsing ActionTree....";
        } else if (focus->inherits("AIActionMapWidget")) {
            qCDebug(lcApp) << "Parsing AIActionMapWidget....";
        } else {
            // Any other widget: the task selection does not apply.
            readSelection = false;
        }
    }

    if (readSelection && taskView) {
        if (clipboard && clipboard->hasUrls())
            state.paste = true;
        const QModelIndex current = taskView->currentIndex();
        const int selectedCount = taskView->selectedItemUIDs().size();
        if (current.isValid() || selectedCount > 0) {
            state.remove = true;
            state.duplicate = true;
            if (selectedCount == 1) {
                state.single = true;
                if (taskView->isEditing()) {
                    qCDebug(lcApp) << "ACTIONMAP IS EDITING";
                    state.undo = taskView->isUndoTextAvailable();
                    state.redo = taskView->isRedoTextAvailable();
                    state.cutCopy = state.remove = taskView->hasSelectedText();
                    state.paste = holdsPasteableText(clipboard);
                }
            } else {
                ActionModel *model = _dock->actionModel();
                state.selectAllBlocked = !model || model->rowCount(QModelIndex()) == 0;
            }
        }
        if (onDashboard) {
            state.duplicate = false;
            state.paste = false;
            state.single = true;
        }
    }

    state.pasteAsTask = clipboard && (clipboard->hasText() || clipboard->hasHtml());

    if (taskView && !libraryUID.isEmpty() && XAHelper::isProjectReadOnly(_dock->actionModel(), false, libraryUID)) {
        state.duplicate = state.paste = state.remove = state.single = state.pasteAsTask = state.add = false;
    }

    _menuActions[ActionUndo]->setEnabled(_history.undoCount() > 0 || state.undo);
    _menuActions[ActionRedo]->setEnabled(_history.redoCount() > 0 || state.redo);
    _menuActions[ActionCut]->setEnabled(state.cutCopy);
    _menuActions[ActionCopy]->setEnabled(state.cutCopy);
    _menuActions[ActionPaste]->setEnabled(state.paste);
    _menuActions[ActionPasteAsTask]->setEnabled(state.pasteAsTask);
    _menuActions[ActionDuplicate]->setEnabled(state.duplicate);
    _menuActions[ActionSelectAll]->setEnabled(!state.selectAllBlocked);
    _menuActions[ActionDelete]->setEnabled(state.remove);
    _menuActions[ActionDeselect]->setEnabled(state.remove);
    _menuActions[ActionAddAttachment]->setEnabled(state.single);
    _menuActions[ActionConvertToProject]->setEnabled(state.single);
    for (MenuAction adding : {ActionAddTask, ActionAddTaskAtSublevel, ActionAddTaskAtTopLevel,
                              ActionAddTaskAtCurrentLevel, ActionAddAction, ActionAddInformation, ActionAddDecision,
                              ActionAddSubItem, ActionDeleteItem})
        _menuActions[adding]->setEnabled(state.add);
    if (!onDashboard)
        _menuActions[ActionSendItemByEmail]->setEnabled(taskView && taskView->currentIndex().isValid());
}

void MainWindowQMLIntegrated::updateMenuProject()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuProject()";
}

void MainWindowQMLIntegrated::updateMenuView()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateMenuView()";
}

void MainWindowQMLIntegrated::updateStatusbar()
{
    // No status bar is built, so there are no buttons to enable.
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit)
{
    qCDebug(lcApp) << "itemSelectionChanged" << qmi << singleSelection << startEdit;
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi, bool singleSelection)
{
    itemSelectionChanged(qmi, singleSelection, false);
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QModelIndex &qmi)
{
    itemSelectionChanged(qmi, true, false);
}

void MainWindowQMLIntegrated::itemSelectionChanged(const QString &itemuid, bool singleSelection)
{
    qCDebug(lcApp) << "itemSelectionChanged" << itemuid << singleSelection;
    updateMenuEdit();
}

QVariant MainWindowQMLIntegrated::validateToolbarItemEnabled(const QVariant &identifier)
{
    const QString id = identifier.toString();
    const AIActionMapWidget *taskView = mapWidget();
    const bool onDashboard = taskView && taskView->selectedLibraryUID() == ReservedUID::ProjectDashboard;
    if (id == QLatin1String("QtMainTBIdentifierChangePerspective"))
        return true;
    if (id == QLatin1String("QtMainTBIdentifierAddAction"))
        return !onDashboard && _menuActions[ActionAddAction]->isEnabled();
    if (id == QLatin1String("QtMainTBIdentifierEditInline") || id == QLatin1String("QtMainTBIdentifierDeleteItem"))
        return _menuActions[ActionConvertToProject]->isEnabled();
    if (id == QLatin1String("QtMainTBIdentifierViewAs") || id == QLatin1String("QtMainTBIdentifierViewAIDFilter")
        || id.startsWith(ViewAsPrefix) || id.startsWith(AIDFilterPrefix))
        return !onDashboard;
    return true;
}

QVariant MainWindowQMLIntegrated::validateToolbarItemSelected(const QVariant &identifier)
{
    const QString id = identifier.toString();
    // The toolbar's two segments: any view style without or with note previews.
    const auto anyViewStyleChecked = [this](bool withPreview) {
        for (const ViewStyleRow &style : ViewStyles::rows()) {
            const QAction *action = viewStyleAction(style, withPreview);
            if (action && action->isChecked())
                return true;
        }
        return false;
    };
    if (id == ViewAsPrefix + QLatin1String("-0"))
        return anyViewStyleChecked(false);
    if (id == ViewAsPrefix + QLatin1String("-1"))
        return anyViewStyleChecked(true);
    if (id.startsWith(AIDFilterPrefix)) {
        const AIActionMapWidget *taskView = mapWidget();
        const int filter = taskView ? taskView->aidFilter() : 7;
        const QString segment = id.mid(AIDFilterPrefix.size());
        if (segment == QLatin1String("-0"))
            return filter == 0 || filter == 7;
        if (segment == QLatin1String("-1"))
            return filter == 8;
        if (segment == QLatin1String("-2"))
            return filter == 1;
        if (segment == QLatin1String("-3"))
            return filter == 2;
        if (segment == QLatin1String("-4"))
            return filter == 4;
    }
    return QVariant();
}

QVariant MainWindowQMLIntegrated::validateToolbarItemToggleState(const QVariant &identifier)
{
    const QString id = identifier.toString();
    const AIActionMapWidget *taskView = mapWidget();
    if (id == QLatin1String("QtMainTBIdentifierToggleRibbonUI"))
        return taskView && taskView->qmlRibbonUIVisible() ? 3 : 0;
    if (id == QLatin1String("QtMainTBIdentifierChangePerspective"))
        return taskView && taskView->qmlPerspectiveButtonState() != 0 ? 0 : 3;
    if (id == QLatin1String("QtMainTBIdentifierAlignedSpacer"))
        return 400;
    if (id == QLatin1String("QtMainTBIdentifierViewAs"))
        return taskView && taskView->notePreviewLines() != 0 ? 1 : 0;
    if (id == QLatin1String("QtMainTBIdentifierViewAIDFilter")) {
        const std::pair<MenuAction, int> states[] = {{ActionAIDFilterOff, 0}, {ActionAIDFilterIntelligent, 1},
                                                     {ActionAIDFilterActions, 2}, {ActionAIDFilterInformation, 3},
                                                     {ActionAIDFilterDecisions, 4}};
        for (const auto &state : states) {
            if (_menuActions[state.first]->isChecked())
                return state.second;
        }
    }
    return 0;
}

QMenu *MainWindowQMLIntegrated::validateToolbarItemMenu(const QVariant &identifier)
{
    // No tool bar is built: neither the task menu nor the sort and share menus exist.
    Q_UNUSED(identifier)
    return nullptr;
}
