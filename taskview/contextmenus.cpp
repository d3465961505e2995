/*
 * Holds at most one QMenu, with the point it opens at, and has the dock's two proxies build new
 * ones by calling their methods by name. A menu built here is only returned; hold() takes it over
 * and lets go of the one before, and runAt() then shows it.
 */
#include "contextmenus.h"

#include "projectlistmodel.h"
#include "wiringlogging.h"

#include <QItemSelectionModel>
#include <QMenu>

QMenu *ContextMenus::menu() const
{
    return m_menu;
}

void ContextMenus::hold(QMenu *menu, const QPoint &position)
{
    hold(menu);
    m_position = position;
}

void ContextMenus::hold(QMenu *menu)
{
    hide();
    m_menu = menu;
}

void ContextMenus::runAt(const QPoint &globalPos)
{
    if (m_menu)
        m_menu->exec(globalPos);
}

void ContextMenus::hide()
{
    if (!m_menu)
        return;
    m_menu->hide();
    // hide() can be reached while runAt() is still inside this menu's exec(), so the deletion
    // waits for the event loop.
    m_menu->deleteLater();
    m_menu = nullptr;
}

QMenu *ContextMenus::createForIndex(const QModelIndex &target, QItemSelectionModel *selection) const
{
    QMenu *menu = nullptr;
    if (m_proxy
        && !QMetaObject::invokeMethod(m_proxy, "createContextMenuForIndex", Qt::DirectConnection,
                                      Q_RETURN_ARG(QMenu *, menu), Q_ARG(QModelIndex, target),
                                      Q_ARG(QItemSelectionModel *, selection)))
        qCWarning(lcWiring) << "no createContextMenuForIndex(QModelIndex,QItemSelectionModel*) on"
                            << m_proxy->metaObject()->className();
    return menu;
}

QMenu *ContextMenus::createForLibrary(ProjectListModel *library, const QString &uid) const
{
    if (!m_libraryProxy)
        return nullptr;
    QMenu *menu = nullptr;
    // The library is set first, so the proxy has it when the uid arrives.
    QMetaObject::invokeMethod(m_libraryProxy, "setModel", Qt::DirectConnection, Q_ARG(ProjectListModel *, library));
    QMetaObject::invokeMethod(m_libraryProxy, "createContextMenuForUID", Qt::DirectConnection,
                              Q_RETURN_ARG(QMenu *, menu), Q_ARG(QString, uid));
    return menu;
}
