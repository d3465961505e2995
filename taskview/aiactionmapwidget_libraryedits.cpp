// Changes to the library itself: new projects and contexts, projects from
// templates, renames, deletions of whole trees, and projects saved as templates.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "aiactionmapwidget_values.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "libraryentryedits.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "templatemodel.h"
#include "xaimportfromtemplatemanager.h"
#include "xadbhelper.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

namespace {
using MapWidgetValues::ProjectKind;
using MapWidgetValues::ContextKind;
// Creates, renames, deletes and exports library entries by handing the change to the models,
// LibraryEntryEdits or DBHandler, and then brings the view in line with the result. A change that
// reports failure, by an empty uid or false, ends the method before any reload or new selection.
// Additions reload the library tree, and deletions move the selection to the inbox. Imports and
// the export work with template files, and their follow-up steps run from timers, after the
// calling handler has returned.
const QString TemplateSuffix = QStringLiteral(".qvt");
constexpr int FullReloadDelayMs = 50;
constexpr int ExportDelayMs = 1;
// Candidates "name_0" to "name_4999" are tried after the plain name.
constexpr int TemplateNameAttempts = 5000;

// A typed template name as a plain file name: it never names another folder.
QString templateFileBaseName(const QString &typed)
{
    // Separators are removed, not replaced: "a/b" becomes "ab". This comes before the trim and the
    // dot test, so that both see the final characters.
    QString name = typed;
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    name = name.trimmed();
    // Names made of dots alone are refused, since "." and ".." stand for folders: "../.." has
    // become "....", with 4 dots in 4 characters, and gives an empty result. "v1.2" has 1 dot in 4
    // and passes.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        return QString();
    return name;
}

// The first file name in folder that is not taken; empty when all are.
QString freeTemplatePath(const QDir &folder, const QString &baseName)
{
    // For "Plan" the order is Plan.qvt, Plan_0.qvt, Plan_1.qvt and so on. The name is only tested
    // here, not reserved; the file appears when the export writes it.
    const QString plain = folder.filePath(baseName + TemplateSuffix);
    if (!QFileInfo::exists(plain))
        return plain;
    for (int n = 0; n < TemplateNameAttempts; ++n) {
        const QString candidate = folder.filePath(baseName + QLatin1Char('_') + QString::number(n) + TemplateSuffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // The caller treats the empty path as a failed export and writes nothing.
    return QString();
}
} // namespace

void AIActionMapWidget::addProject(int category, bool createAsSubproject)
{
    qCDebug(lcTaskView) << "addProject" << category << createAsSubproject;
    if (!libraryModels().projects())
        return;
    // An invalid parent stands for the top level. It is replaced only when the Projects tab is
    // already open and a subproject was asked for; on another tab the selected uid belongs to a
    // different tree, so it is not used.
    QModelIndex parent;
    if (selectedLibraryTabIndex() == LibraryTab::Projects) {
        if (createAsSubproject)
            parent = libraryModels().projects()->indexForUID(selectedLibraryUID());
    } else {
        selectLibraryTab(LibraryTab::Projects);
    }
    const QString uid =
        LibraryEntryEdits::addProject(*libraryModels().projects(), _model, parent, LibraryEntryEdits::newEntryTitle(),
                                      category);
    if (uid.isEmpty())
        return;
    // The order matters: the tree is reloaded so that it has the new row, the row's list is then
    // picked, and only then does the title edit start on the current project. Passing true skips
    // the auto-hide, which could otherwise close the dock just as the title is to be edited in it.
    reloadProject(QString());
    projectSelectionChanged(uid, true);
    editCurrentProject();
}

// Adds an untitled project next to the selected one. Unlike addProject, it neither selects the new
// entry nor opens its title for editing.
void AIActionMapWidget::addProjectSibling()
{
    if (!libraryModels().projects())
        return;
    const QModelIndex sibling = libraryModels().projects()->indexForUID(selectedLibraryUID());
    if (libraryModels().projects()->appendRowAsSibling(sibling, tr("untitled"), ProjectKind, 0))
        reloadProject(QString());
}

// An empty uid means the project selected in the library. The shown list stays as it is; the
// caller gets the new uid, or an empty string if nothing was added.
QString AIActionMapWidget::addSubprojectForProject(const QString &uid, const QString &title)
{
    if (!libraryModels().projects())
        return QString();
    const QModelIndex parent = libraryModels().projects()->indexForUID(uid.isEmpty() ? selectedLibraryUID() : uid);
    const QString newUID = LibraryEntryEdits::addProject(*libraryModels().projects(), _model, parent, title, 0);
    if (!newUID.isEmpty())
        reloadProject(QString());
    return newUID;
}

void AIActionMapWidget::addContext(bool createAsSubcontext)
{
    qCDebug(lcTaskView) << "addContext" << createAsSubcontext;
    if (!libraryModels().contexts())
        return;
    // As in addProject, the selected uid serves as parent only if the Contexts tab was open
    // already; otherwise the context goes to the top level.
    QModelIndex parent;
    if (selectedLibraryTabIndex() == LibraryTab::Contexts) {
        if (createAsSubcontext)
            parent = libraryModels().contexts()->indexForUID(selectedLibraryUID());
    } else {
        selectLibraryTab(LibraryTab::Contexts);
    }
    const QString uid =
        libraryModels().contexts()->appendRowAsChildReturningUID(parent, tr("untitled"), ContextKind, 0);
    if (uid.isEmpty())
        return;
    reloadContext(QString());
    // The new context becomes the current list here, before the pick is announced, so the library
    // scene marks its row and editCurrentProject below finds it as current.
    setCurrentProjectUID(uid, ListKind::Context);
    contextSelectionChanged(uid, true);
    editCurrentProject();
}

void AIActionMapWidget::addFocus()
{
    reloadFocus(QString());
}

void AIActionMapWidget::addProjectFromTemplate()
{
    _addProjectFromTemplateOnMobile();
}

void AIActionMapWidget::_addProjectFromTemplateOnMobile()
{
    if (!_scene.mainSceneRoot())
        return;
    // The picker is searched for only after this call, which has the scene load it; if it is still
    // not found, nothing is shown.
    callScene(_scene.mainSceneRoot(), "loadTemplatePicker");
    auto *picker = _scene.mainSceneRoot()->findChild<QQuickItem *>(QStringLiteral("applicationTemplatePicker_"));
    if (!picker)
        return;
    // The picker keeps the catalogue while it shows it.
    picker->setProperty("templateModel", QVariant::fromValue<QObject *>(new TemplateModel(picker)));
    // Emptied first, so the folder is listed again even when the path is the same.
    picker->setProperty("userDefinedTemplatesFolder", QString());
    picker->setProperty("userDefinedTemplatesFolder", XADBHelper::getUDFTemplatePath());
    callScene(picker, "show");
}

void AIActionMapWidget::_addProjectFromTemplateOnDesktop()
{
    // Without a parent the dialog is a window of its own; it goes when done.
    auto *dialog = new XAImportFromTemplateManager;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is not modal: show() returns at once, and the chosen file comes later through the
    // signal connected below, which starts the import.
    dialog->show();
    dialog->loadTemplateList(XAImportFromTemplateManager::CurrentViewMode);
    connect(dialog, &XAImportFromTemplateManager::importProjectFromTemplateFileRequested, this,
            &AIActionMapWidget::importProjectFromTemplateFileRequested);
}

void AIActionMapWidget::importProjectFromIncludedTemplateRequested(const QString &templateName)
{
    if (templateName.isEmpty())
        return;
    DBHandler handler;
    // Working out the parent can switch the library to the Projects tab, so that may happen even
    // if the import then fails.
    if (handler.importProjectFromIncludedTemplateFile(_model, templateImportParentUID(), templateName)) {
        // The full reload waits 50 ms and runs from the event loop, after this handler and the
        // local DBHandler are gone. The timer is tied to this widget and does not fire once the
        // widget is destroyed.
        QTimer::singleShot(FullReloadDelayMs, this, &AIActionMapWidget::_requestFullReload);
        return;
    }
    DialogPresenter::current()->showMessage(tr("Add Project from included Template failed"),
                                            tr("There was an issue opening the template. Please check your "
                                               "installation or select a different template."),
                                            tr("Close"));
}

void AIActionMapWidget::importProjectFromTemplateFileRequested(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    DBHandler handler;
    // Same course as for an included template, but with a file path: success posts the reload and
    // returns, so the message below is reached only on failure.
    if (handler.importProjectFromTemplateFile(_model, templateImportParentUID(), fileName)) {
        QTimer::singleShot(FullReloadDelayMs, this, &AIActionMapWidget::_requestFullReload);
        return;
    }
    DialogPresenter::current()->showMessage(
        tr("Add Project from Template failed"),
        tr("The selected file does not seem to be a valid template. Please check your selection."), tr("Close"));
}

// More than a getter: if another tab is open, it switches to Projects and returns an empty uid,
// because the entry selected until then was no project to import under.
QString AIActionMapWidget::templateImportParentUID()
{
    if (selectedLibraryTabIndex() == LibraryTab::Projects)
        return selectedLibraryUID();
    selectLibraryTab(LibraryTab::Projects);
    return QString();
}

void AIActionMapWidget::updateProjectTitle(const QString &uid, const QString &title)
{
    renameLibraryEntry(libraryModels().projects(), uid, title);
}

void AIActionMapWidget::updateContextTitle(const QString &uid, const QString &title)
{
    renameLibraryEntry(libraryModels().contexts(), uid, title);
}

bool AIActionMapWidget::libraryEntryIsFixed(const QString &uid)
{
    return LibraryEntryEdits::isFixed(libraryModels().projects(), uid);
}

// Shared by projects and contexts. The library holding the entry is passed together with the
// projects model; for a project both are the same object. A missing library or a refused rename
// leaves the menu and the view untouched.
void AIActionMapWidget::renameLibraryEntry(ProjectListModel *library, const QString &uid, const QString &title)
{
    if (!library || !LibraryEntryEdits::rename(*library, libraryModels().projects(), uid, title))
        return;
    hideContextMenu();
    if (_model)
        reloadFromModel(_model, true);
}

void AIActionMapWidget::selectedLibraryStartEdit()
{
    callScene(libraryScene(), "startEdit");
}

void AIActionMapWidget::deleteProject(const QString &uid)
{
    if (libraryModels().projects() && LibraryEntryEdits::deleteProject(*libraryModels().projects(), uid))
        projectSelectionChanged(ReservedUID::Inbox, false);
}

// Does its own checks and trashes the tree directly, where deleteProject leaves both to
// LibraryEntryEdits.
void AIActionMapWidget::_deleteProject(const QString &uid)
{
    // The tests run from left to right, so trashProjectTree is reached only for an entry that is
    // not fixed. If it returns false, the shown list stays selected.
    if (!libraryModels().projects() || libraryEntryIsFixed(uid) || !libraryModels().projects()->trashProjectTree(uid))
        return;
    // The list shown may have been in the deleted tree, so the inbox is picked instead. Passing
    // false lets the dock hide itself as after a pick by hand.
    projectSelectionChanged(ReservedUID::Inbox, false);
}

void AIActionMapWidget::deleteContext(const QString &uid)
{
    ProjectListModel *contexts = libraryModels().contexts();
    // The task model is needed as well as the context model, so without a task model nothing is
    // deleted.
    if (contexts && _model && LibraryEntryEdits::deleteContext(*contexts, *_model, uid))
        projectSelectionChanged(ReservedUID::Inbox, false);
}

void AIActionMapWidget::_deleteContext(const QString &uid)
{
    ProjectListModel *contexts = libraryModels().contexts();
    if (!contexts || ReservedUID::isReserved(uid) || !contexts->trashContextTree(uid))
        return;
    projectSelectionChanged(ReservedUID::Inbox, false);
}

// The type of the open tab chooses the deletion. Reserved uids are stopped here for projects; for
// contexts the uid goes on unchecked to deleteContext. Any other tab type deletes nothing.
void AIActionMapWidget::deleteSelectedItemFromLibrary()
{
    const QString kind = selectedLibraryTabType();
    const QString uid = selectedLibraryUID();
    if (kind == ContextKind)
        deleteContext(uid);
    else if (kind == ProjectKind && !ReservedUID::isReserved(uid))
        deleteProject(uid);
}

void AIActionMapWidget::moveAllOverdueToToday()
{
    qCDebug(lcTaskView) << "moveAllOverdueToToday";
    if (!libraryModels().projects())
        return;
    libraryModels().projects()->moveAllOverdueToToday();
    const QString list = _model ? _model->selectedProjectUID() : QString();
    // These two lists ask for a reload of their items and are done; they are not picked anew.
    if (list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewToday) {
        emit itemListNeedsReload();
        return;
    }
    // Any other list is announced again, so the list shown reloads with the new dates.
    if (_currentListKind == ListKind::Context)
        contextSelectionChanged(_currentProjectUID, true);
    else
        projectSelectionChanged(_currentProjectUID, true);
}

void AIActionMapWidget::exportSelectedProject()
{
    // The export opens a dialog that waits for an answer, so it is started from the event loop and
    // the caller, such as a menu handler, can finish first.
    QTimer::singleShot(ExportDelayMs, this, &AIActionMapWidget::_exportSelectedProject);
}

void AIActionMapWidget::_exportSelectedProject()
{
    if (!_model)
        return;
    // The preset is the project name and the current time, with 14:30 written as 14-30, because a
    // colon is not allowed in a Windows file name.
    const QString preset = _model->getProjectNameForProjectUID(selectedLibraryUID(), false) + QLatin1Char(' ')
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"));
    QString typed;
    // Any answer but Confirm ends the export here, before the folder or a file is created.
    if (DialogPresenter::current()->execInput(tr("Save Template"), tr("Save Template"),
                                              tr("Enter the name of your new Project Template."), tr("Cancel"),
                                              tr("Save Template"), preset, &typed)
        != DialogPresenter::Confirm)
        return;
    const QDir folder(XADBHelper::getUDFTemplatePath());
    // Creates the template folder itself, with any missing parents; an existing folder is no
    // error.
    folder.mkpath(QStringLiteral("."));
    const QString baseName = templateFileBaseName(typed);
    // An empty path has two causes, an unusable name or no free one left. Both skip the export
    // below and lead to the failure message, which then shows the name as typed.
    const QString path = baseName.isEmpty() ? QString() : freeTemplatePath(folder, baseName);
    DBHandler handler;
    if (!path.isEmpty() && handler.exportProjectToTemplateFile(_model, selectedLibraryUID(), path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absolutePath()));
        return;
    }
    DialogPresenter::current()->showMessage(
        tr("Save as Template failed"),
        tr("The selected project could not be saved as template. Please check your selection. ")
            + (path.isEmpty() ? folder.filePath(typed + TemplateSuffix) : path),
        tr("Close"));
}
