#pragma once

#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "projectlistmodel.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>

// The library sidebar of the main window as the user sees it: its tabs and
// the rows of its list, found by the texts they show; and the projects a
// returning user kept there.
namespace LibraryScreen {

inline QQuickItem *library(QQuickWindow *window)
{
    return window ? descendantNamed(window->contentItem(), QStringLiteral("menu_content_")) : nullptr;
}

inline bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return true;
}

// A tab of the library's left tab bar: "focus", "project" or "context".
inline QQuickItem *tab(QQuickWindow *window, const char *name)
{
    QQuickItem *found = descendantNamed(library(window), QStringLiteral("menu_left_%1Tab_").arg(QLatin1String(name)));
    return found && isShown(found) ? found : nullptr;
}

// The title of a row of the library list, shown, by its text.
inline QQuickItem *libraryRow(QQuickWindow *window, const QString &title)
{
    QQuickItem *sidebar = library(window);
    if (!sidebar)
        return nullptr;
    for (QQuickItem *item : descendantItems(sidebar)) {
        if (item->objectName() == QLatin1String("menu_item_title_") && item->property("text").toString() == title
            && isShown(item))
            return item;
    }
    return nullptr;
}

// The row of a list of the focus tab (the Inbox, the review lists), shown, by its uid.
inline QQuickItem *focusRow(QQuickWindow *window, const QString &uid)
{
    QQuickItem *sidebar = library(window);
    if (!sidebar)
        return nullptr;
    for (QQuickItem *item : descendantItems(sidebar)) {
        if (item->property("itemUID").toString() == uid && item->property("showDragOverMarker").isValid()
            && isShown(item))
            return item;
    }
    return nullptr;
}

// The task counter a library row shows; 0 while it shows none.
inline int shownCount(QQuickItem *title)
{
    for (QQuickItem *row = title; row; row = row->parentItem()) {
        if (QQuickItem *counter = descendantNamed(row, QStringLiteral("menu_item_counter_frame_"))) {
            if (!isShown(counter))
                return 0;
            for (QQuickItem *label : descendantItems(counter)) {
                if (label->property("text").isValid())
                    return label->property("text").toInt();
            }
        }
    }
    return -1;
}

// A project kept from earlier work, in the library's project tree.
inline QString keptProject(MainWindowQMLIntegrated *program, const QString &name)
{
    ProjectListModel *projects = program->mapWidget()->projectModel();
    const QString uid = projects->appendRowAsChildReturningUID(QModelIndex(), name, QStringLiteral("P"), 0);
    projects->reloadProjects();
    return uid;
}

// A context kept from earlier work, in the library's context tree.
inline QString keptContext(MainWindowQMLIntegrated *program, const QString &name)
{
    ProjectListModel *contexts = program->mapWidget()->contextModel();
    const QString uid = contexts->appendContext(name);
    contexts->reloadContexts();
    return uid;
}

} // namespace LibraryScreen
