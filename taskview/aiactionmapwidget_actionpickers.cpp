// The add and delete menus of the library's tabs and the clearing of manual
// task orders.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "projectlistmodel.h"
#include "taskviewlogging.h"

namespace {
// The library's selected entry is one of the user's own rows of that model.
bool isRealEntry(const QString &uid, const ProjectListModel *library)
{
    // The tests run from cheap to costly: empty and reserved uids are refused first, and a null
    // library gives false before it could be dereferenced. A uid that passes them still needs a
    // valid index in the model given, so the projects menu and the contexts menu each ask about
    // their own model.
    return !uid.isEmpty() && !uid.startsWith(QLatin1String("GLOBAL")) && !uid.startsWith(QLatin1String("INTERNAL"))
        && library && library->indexForUID(uid).isValid();
}
} // namespace

QStringList AIActionMapWidget::focusActionPickerList() const
{
    // The scene reports a choice by position, not by text, so this order has to match the cases in
    // focusActionPickerSelectionChanged.
    return {tr("Add Project"), tr("Add Project from Template..."), tr("Add Context")};
}

QStringList AIActionMapWidget::projectsActionPickerList() const
{
    // "Add Subproject" at 1 moves the template entry to 2 and "Add Context" to 3; in the focus
    // list those two are 1 and 2, so the switches can't be shared.
    QStringList entries = {tr("Add Project"), tr("Add Subproject"), tr("Add Project from Template..."),
                           tr("Add Context")};
    // The optional entries go at the end, which keeps the fixed ones at 0 to 3. With a real
    // project selected, saving as a template is 4 and deleting is 5.
    if (isRealEntry(selectedLibraryUID(), libraryModels().projects()))
        entries << tr("Save as Template...") << tr("Delete Project");
    return entries;
}

QStringList AIActionMapWidget::contextsActionPickerList() const
{
    QStringList entries = {tr("Add Project"), tr("Add Project from Template..."), tr("Add Subcontext")};
    // The entry for deletion becomes index 3 here, after three fixed entries.
    if (isRealEntry(selectedLibraryUID(), libraryModels().contexts()))
        entries << tr("Delete Context");
    return entries;
}

int AIActionMapWidget::focusActionPickerListSize() const
{
    return focusActionPickerList().size();
}

int AIActionMapWidget::projectsActionPickerListSize() const
{
    // Counted from a freshly built list, so the size follows the selection: 4 entries, or 6 with a
    // real project.
    return projectsActionPickerList().size();
}

int AIActionMapWidget::contextsActionPickerListSize() const
{
    return contextsActionPickerList().size();
}

int AIActionMapWidget::focusActionPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    switch (index) {
    case 0: addProject(0, false); break;
    case 1: _addProjectFromTemplateOnMobile(); break;
    case 2: addContext(false); break;
    // An index outside 0 to 2, such as -1, does nothing, and the result is 0 in either case.
    default: break;
    }
    return 0;
}

int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    // The scene offers the last two entries only while a real project is selected.
    switch (index) {
    case 0: addProject(0, false); break;
    case 1: addProject(0, true); break;
    case 2: _addProjectFromTemplateOnMobile(); break;
    case 3: addContext(false); break;
    case 4: exportSelectedProject(); break;
    case 5: deleteSelectedItemFromLibrary(); break;
    default: break;
    }
    return 0;
}

int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)
{
    qCDebug(lcTaskView) << Q_FUNC_INFO << index;
    switch (index) {
    case 0: addProject(0, false); break;
    case 1: _addProjectFromTemplateOnMobile(); break;
    // True here and false in the other two menus, because this entry reads "Add Subcontext".
    case 2: addContext(true); break;
    case 3: deleteSelectedItemFromLibrary(); break;
    default: break;
    }
    return 0;
}

void AIActionMapWidget::clearSortingForAll()
{
    if (!_model)
        return;
    // The orders leave the model first; a reload before that would still read the old ones.
    _model->removeAllManualSorting();
    reloadAfterDrag();
}

void AIActionMapWidget::clearSortingForCurrentProject()
{
    if (!_model)
        return;
    _model->removeManualSortingForProjectUID(_currentProjectUID);
    reloadAfterDrag();
}
