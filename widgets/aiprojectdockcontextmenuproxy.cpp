/*
 * Builds the context menu for one library row and carries out what the user picks in it.
 * createContextMenuForUID stores the row's uid and picks the entries by the row's kind. The type,
 * status and marker entries write a column of that row through writeRowValue, which then emits
 * projectStatusChanged; the other entries only emit a signal and leave the work to whoever is
 * connected. The slots look the row up again by the stored uid when they run, so building a menu
 * for another row redirects the entries of an earlier one.
 */
#include "aiprojectdockcontextmenuproxy.h"

#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskvalues.h"
#include "xahelper.h"

#include <QMenu>

namespace {
const QString ProjectKind = QStringLiteral("P");
const QString ContextKind = QStringLiteral("C");
const QString FocusKind = QStringLiteral("F");
const QString Flagged = QStringLiteral("1");
using TaskValues::ColorMarkerCount;
// The marker sits in the low four bits of the view settings number: a stored 0x25 has marker 5,
// and the 0x20 belongs to other settings.
constexpr int ColorMarkerBits = 0xf;

// Values of the category, status and runstatus columns as stored.
enum Category { CategoryProject = 0, CategoryFolder = 1, CategoryMeeting = 2 };
enum TrafficLight { Green = 0, Yellow = 1, Red = 2 };
enum Activity { Active = 0, OnHold = 1, Cancelled = 2, Completed = 3 };

// Tells built-in lists by the prefix of their uid; the menu offers no Properties entry for them.
bool isBuiltInList(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}
} // namespace

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

void AIProjectDockContextMenuProxy::setModel(ProjectListModel *model)
{
    _model = model;
}

// Finds the row by uid on each call instead of keeping an index, so changes to the model between
// building the menu and a click do no harm. Without a model or a row the text is empty, which
// toInt() turns into 0.
QString AIProjectDockContextMenuProxy::rowValue(int column) const
{
    if (!_model)
        return QString();
    const QModelIndex index = _model->indexForUID(_uid);
    return index.isValid() ? index.sibling(index.row(), column).data(Qt::EditRole).toString() : QString();
}

// The type, status, flag and marker changes all end here. Without a model it neither writes nor
// emits anything. The signal comes after setData, so a receiver that reads the model sees the
// state after the write.
void AIProjectDockContextMenuProxy::writeRowValue(int column, const QString &value)
{
    if (!_model)
        return;
    const QModelIndex index = _model->indexForUID(_uid);
    if (index.isValid())
        _model->setData(index.sibling(index.row(), column), value, Qt::EditRole);
    emit projectStatusChanged(_uid);
}

QMenu *AIProjectDockContextMenuProxy::createContextMenuForUID(const QString &uid)
{
    auto *menu = new QMenu;
    // Must come before the first rowValue call, which reads the row of _uid and not the argument.
    _uid = uid;
    // A uid without a row gets a kind that matches no branch below, so its menu starts with just
    // the add entries.
    const QString kind = _model && _model->indexForUID(uid).isValid() ? rowValue(ProjectListModel::TypeColumn)
                                                                      : QStringLiteral("n/a");
    if (kind == ContextKind) {
        menu->addAction(tr("Rename"), this, &AIProjectDockContextMenuProxy::editSelectedItem);
        menu->addSeparator();
        addColorMarkerMenu(menu);
        menu->addSeparator();
        addAddEntries(menu);
        menu->addSeparator();
        menu->addAction(tr("&Delete Context"), this, &AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu);
    } else if (kind == ProjectKind) {
        menu->addAction(tr("Rename"), this, &AIProjectDockContextMenuProxy::editSelectedItem);
        menu->addSeparator();
        addAddEntries(menu);
        menu->addSeparator();

        QMenu *type = menu->addMenu(tr("Folder Type"));
        const int category = rowValue(ProjectListModel::CategoryColumn).toInt();
        addCheckable(type, tr("Flagged"), rowValue(ProjectListModel::FlaggedColumn) == Flagged,
                     &AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging);
        type->addSeparator();
        // Project is the fallback: an empty or unknown category checks it, so one of the three
        // types is checked whatever is stored. A stored 1 checks Folder alone, a stored 7 checks
        // Project.
        addCheckable(type, tr("Project"), category != CategoryFolder && category != CategoryMeeting,
                     &AIProjectDockContextMenuProxy::setSelectedFolderTypeProject);
        addCheckable(type, tr("Folder"), category == CategoryFolder,
                     &AIProjectDockContextMenuProxy::setSelectedFolderTypeFolder);
        addCheckable(type, tr("Meeting"), category == CategoryMeeting,
                     &AIProjectDockContextMenuProxy::setSelectedFolderTypeMeeting);

        QMenu *status = menu->addMenu(tr("Status"));
        // The light and the activity are two separate columns, so a project can be Red and On Hold
        // at the same time. Green and Active are the fallbacks for empty or unknown values.
        const int light = rowValue(ProjectListModel::StatusColumn).toInt();
        const int activity = rowValue(ProjectListModel::RunStatusColumn).toInt();
        addCheckable(status, tr("Red"), light == Red, &AIProjectDockContextMenuProxy::setSelectedFolderStatusRed);
        addCheckable(status, tr("Yellow"), light == Yellow,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusYellow);
        addCheckable(status, tr("Green"), light != Red && light != Yellow,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusGreen);
        status->addSeparator();
        addCheckable(status, tr("Active"), activity != OnHold && activity != Cancelled && activity != Completed,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusActive);
        addCheckable(status, tr("On Hold"), activity == OnHold,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusOnHold);
        addCheckable(status, tr("Cancelled"), activity == Cancelled,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusCancelled);
        addCheckable(status, tr("Completed"), activity == Completed,
                     &AIProjectDockContextMenuProxy::setSelectedFolderStatusCompleted);

        addColorMarkerMenu(menu);
        menu->addSeparator();
        menu->addAction(tr("&Delete Project"), this, &AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu);
    } else if (kind == FocusKind) {
        addAddEntries(menu);
        menu->addSeparator();
        // Within the focus lists only these two uids get an extra entry; for the others the menu
        // ends after the add entries and the separator.
        if (uid == ReservedUID::Completed)
            menu->addAction(tr("&Move all Completed to Trash"), this,
                            &AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu);
        else if (uid == ReservedUID::Deleted)
            menu->addAction(tr("&Empty Trash"), this, &AIProjectDockContextMenuProxy::emptyTrashFromContextMenu);
    } else {
        addAddEntries(menu);
    }
    // An empty uid means the menu was opened without a row, so there is nothing to show properties
    // of.
    if (!uid.isEmpty() && !isBuiltInList(uid)) {
        menu->addSeparator();
        menu->addAction(tr("Properties..."), this, &AIProjectDockContextMenuProxy::showInspectorFromContextMenu);
    }
    return menu;
}

void AIProjectDockContextMenuProxy::addAddEntries(QMenu *menu)
{
    menu->addAction(tr("Add Project"), this, &AIProjectDockContextMenuProxy::addProjectSelected);
    menu->addAction(tr("Add Project from Template..."), this,
                    &AIProjectDockContextMenuProxy::addProjectFromTemplateSelected);
    menu->addAction(tr("Add Context"), this, &AIProjectDockContextMenuProxy::addContextSelected);
}

void AIProjectDockContextMenuProxy::addColorMarkerMenu(QMenu *menu)
{
    QMenu *markers = menu->addMenu(tr("Color Marker"));
    // Only the marker bits are compared, as the rest of the number would keep a marked row from
    // matching its marker. An empty column gives 0, the first marker.
    const int current = rowValue(ProjectListModel::ViewSettingsColumn).toInt() & ColorMarkerBits;
    for (int marker = 0; marker < ColorMarkerCount; ++marker) {
        QAction *action = markers->addAction(
            XAHelper::colorMarkerIcon(XAHelper::colorMarkerColorCode(marker), marker == current),
            XAHelper::colorMarkerName(marker));
        // Some platforms hide icons in menus by default, and here the icon carries the colour and
        // the mark of the current choice.
        action->setIconVisibleInMenu(true);
    }
    // One connection serves the whole submenu. The actions carry no marker number, so
    // colorMarkerSelected finds it from the action's text; both places must take that text from
    // XAHelper::colorMarkerName.
    connect(markers, &QMenu::triggered, this, &AIProjectDockContextMenuProxy::colorMarkerSelected);
}

void AIProjectDockContextMenuProxy::addCheckable(QMenu *menu, const QString &text, bool checked,
                                                     void (AIProjectDockContextMenuProxy::*slot)())
{
    QAction *action = menu->addAction(text, this, slot);
    action->setCheckable(true);
    // addAction connects the slot to triggered, which setChecked does not emit, so setting the
    // initial check mark writes nothing to the model.
    action->setChecked(checked);
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging()
{
    // Without this check a missing row would read as not flagged, and the code below would go on
    // to write "1".
    if (!_model || !_model->indexForUID(_uid).isValid())
        return;
    const bool flagged = rowValue(ProjectListModel::FlaggedColumn) == Flagged;
    writeRowValue(ProjectListModel::FlaggedColumn, flagged ? QStringLiteral("0") : Flagged);
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeProject()
{
    // The type and status slots write a fixed value and don't read the old one, so picking an
    // entry that is already checked stores the same number again. Folder, for example, stores "1"
    // in the category column.
    writeRowValue(ProjectListModel::CategoryColumn, QString::number(CategoryProject));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeFolder()
{
    writeRowValue(ProjectListModel::CategoryColumn, QString::number(CategoryFolder));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeMeeting()
{
    writeRowValue(ProjectListModel::CategoryColumn, QString::number(CategoryMeeting));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusGreen()
{
    writeRowValue(ProjectListModel::StatusColumn, QString::number(Green));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusYellow()
{
    writeRowValue(ProjectListModel::StatusColumn, QString::number(Yellow));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusRed()
{
    writeRowValue(ProjectListModel::StatusColumn, QString::number(Red));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusActive()
{
    // Writes the activity column only; the traffic light keeps its value.
    writeRowValue(ProjectListModel::RunStatusColumn, QString::number(Active));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusOnHold()
{
    writeRowValue(ProjectListModel::RunStatusColumn, QString::number(OnHold));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCancelled()
{
    writeRowValue(ProjectListModel::RunStatusColumn, QString::number(Cancelled));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCompleted()
{
    writeRowValue(ProjectListModel::RunStatusColumn, QString::number(Completed));
}

void AIProjectDockContextMenuProxy::colorMarkerSelected(QAction *action)
{
    if (!action || !_model || !_model->indexForUID(_uid).isValid())
        return;
    // The entry's name picks the marker; any other text is "None".
    int marker = 0;
    // Starts at 1 because marker 0 is the result when no name matches. The loop runs to the end,
    // so names must differ for the right marker to be found.
    for (int candidate = 1; candidate < ColorMarkerCount; ++candidate) {
        if (action->text() == XAHelper::colorMarkerName(candidate))
            marker = candidate;
    }
    // The marker shares its column with other settings, so the stored number is read afresh and
    // handed over together with the new marker.
    const int viewsettings = rowValue(ProjectListModel::ViewSettingsColumn).toInt();
    writeRowValue(ProjectListModel::ViewSettingsColumn,
                  QString::number(XAHelper::viewSettingsWithColorMarker(marker, viewsettings)));
}

void AIProjectDockContextMenuProxy::exportSelectedFolder()
{
    emit exportSelectedProject();
}

void AIProjectDockContextMenuProxy::showInspectorFromContextMenu()
{
    emit showInspector();
}

void AIProjectDockContextMenuProxy::shareOnCloudFromContextMenu()
{
    emit shareOnCloud();
}

void AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu()
{
    // Like the other request signals, this one carries no uid; the receiver has to know which item
    // is selected.
    emit delSelectedItem();
}

void AIProjectDockContextMenuProxy::emptyTrashFromContextMenu()
{
    emit emptyTrash();
}

void AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu()
{
    emit moveAllCompletedToTrash();
}

void AIProjectDockContextMenuProxy::editSelectedItem()
{
    emit editCurrentItem();
}

void AIProjectDockContextMenuProxy::addProjectSelected()
{
    emit addProject();
}

void AIProjectDockContextMenuProxy::addProjectFromTemplateSelected()
{
    emit addProjectFromTemplate();
}

void AIProjectDockContextMenuProxy::addContextSelected()
{
    emit addContext();
}
