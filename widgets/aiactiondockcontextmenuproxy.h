#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class ActionModel;
class QAction;
class QItemSelectionModel;
class QMenu;

// Builds the task view's context menu and carries out what is picked in it:
// simple field changes are written here for every selected task, everything
// else leaves as a signal for the dock or the main controller.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);

    // A new menu without parent for the clicked index (invalid for empty
    // space); the caller shows and owns it.
    Q_INVOKABLE QMenu *createContextMenuForIndex(const QModelIndex &index, QItemSelectionModel *selectionModel);

    // Writes value into the named column of every selected task.
    void selectionSetFieldToValue(const QString &field, const QVariant &value, bool emitUpdateSignal = true);

signals:
    void setReviewDateForSelectionRequested(QDateTime nextReviewDate);
    void setDurationForSelectionRequested(QString durationString);
    void setProgressForSelectionRequested(int progresspercent);
    void updateItemDisplay(QModelIndex index);
    void editSelectedItemRequested();
    void delSelectedItemRequested();
    void showTaskInspectorRequested();
    void showCommentInspectorRequested(QString uid);
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void goToProjectRequested(QString uid);
    void convertItemToProjectRequested(QString uid);

public slots:
    void edit();
    void showTaskInspector();
    void showCommentInspector();
    void clickedReviewSegmentRescheduleToHourMenu(QAction *action);
    void clickedReviewSegmentRescheduleToDateMenu(QAction *action);
    void clickedReviewSegmentRescheduleToSomeday();
    void selectedItemMakePriorityLow();
    void selectedItemMakePriorityNormal();
    void selectedItemMakePriorityMedium();
    void selectedItemMakePriorityHigh();
    void selectedItemMakeAction();
    void selectedItemMakeInformation();
    void selectedItemMakeDecision();
    void selectedItemAIDChanged(int aid);
    void selectedItemToggleFlagging();
    void colorMarkerSelected(QAction *markerAction);
    void durationSelected(QAction *action);
    void progressSelected(QAction *action);
    void contextMenuAddAttachment();
    void contextMenuSaveAttachments();
    void contextMenuAddAction();
    void contextMenuAddInformation();
    void contextMenuAddDecision();
    void _contextMenuAddAction();
    void _contextMenuAddInformation();
    void _contextMenuAddDecision();
    void contextMenuDeleteSelectedItem();
    void gotoSelectedItemsProject();
    void convertSelectedItemToProject();

private:
    void addReviewMenu(QMenu *menu);
    void addHourMenu(QMenu *reviewMenu, const QString &title, const char *objectName, int dayOffset);
    void addPriorityMenu(QMenu *menu, const QModelIndex &clicked, bool exactlyOneSelected);
    void addTypeMenu(QMenu *menu, const QModelIndex &clicked, bool exactlyOneSelected);
    void addColorMenu(QMenu *menu, const QModelIndex &clicked);
    bool selectionHasAttachments() const;

    // The date-time of a review segment (0 today ... 6 one month), taken now.
    static QDateTime reviewDTSForSegment(int segment);

    // The latest menu's clicked task, found again by uid.
    QModelIndex clickedRow() const;
    // The selected rows less the tasks of read-only shared projects; one
    // warning tells the user when some were left out.
    QModelIndexList writableSelectedRows() const;
    void writeField(const QModelIndexList &rows, const QString &field, const QVariant &value, bool emitUpdateSignal);

    QPointer<ActionModel> _model;
    // The menu runs its own event loop and the list may reload meanwhile, so
    // the clicked task and the selection are kept by uid, never by row.
    QString _indexUID;
    QStringList _selectedUIDs;
};
