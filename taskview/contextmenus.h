#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>

class ProjectListModel;
class QItemSelectionModel;
class QMenu;

// The task view's context menus: the one menu waiting, shown, or kept after
// it closed, where it opens, and the dock's proxies that build it for the
// rows of the list and of the library.
class ContextMenus
{
public:
    // The dock's menu proxy answers createContextMenuForIndex(QModelIndex,
    // QItemSelectionModel*), its library menu proxy setModel(ProjectListModel*)
    // and createContextMenuForUID(QString), with a QMenu* the caller owns.
    void setProxy(QObject *proxy) { m_proxy = proxy; }
    void setLibraryProxy(QObject *proxy) { m_libraryProxy = proxy; }
    QMenu *menu() const;
    QPoint position() const { return m_position; }
    // The menu to show at a point of the window; the one before goes.
    void hold(QMenu *menu, const QPoint &position);
    void hold(QMenu *menu);
    // The menu runs its own event loop; the model may be reloaded meanwhile,
    // so the proxy's actions carry uids, never rows.
    void runAt(const QPoint &globalPos);
    void hide();
    QMenu *createForIndex(const QModelIndex &target, QItemSelectionModel *selection) const;
    // Null without a library proxy.
    QMenu *createForLibrary(ProjectListModel *library, const QString &uid) const;

private:
    QPointer<QMenu> m_menu;
    QPoint m_position;
    QPointer<QObject> m_proxy;
    QPointer<QObject> m_libraryProxy;
};
