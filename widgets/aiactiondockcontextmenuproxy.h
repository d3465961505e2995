#pragma once

#include <QModelIndex>
#include <QObject>

class AIActionMapWidget;
class QItemSelectionModel;
class QMenu;

// Builds the task view's context menu. Its actions carry the uids of the
// target and the selection as they were when the menu was built: the menu
// runs its own event loop, during which the list may be reloaded.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    AIActionDockContextMenuProxy(AIActionMapWidget *taskView, QObject *parent);

    // The caller owns the menu. A read-only shared list gets an empty menu.
    Q_INVOKABLE QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                 QItemSelectionModel *selectionModel);

signals:
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void goToProjectRequested(QString projectUID);
    void convertItemToProjectRequested(QString uid);

private:
    AIActionMapWidget *_taskView;
};
