#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ProjectListModel;
class QAction;
class QMenu;

// The library's context menu: built for one row of a library model, by the
// row's kind, with entries that change the row in the model or ask the main
// controller through signals. The dock creates it and hands it to the task
// view; the main controller connects its signals.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);

    // The model the next menu acts on (not owned).
    Q_INVOKABLE void setModel(ProjectListModel *model);
    // A new menu without parent for the row of uid; the caller owns it.
    Q_INVOKABLE QMenu *createContextMenuForUID(const QString &uid);

public slots:
    void setSelectedFolderTypeToggleFlagging();
    void setSelectedFolderTypeProject();
    void setSelectedFolderTypeFolder();
    void setSelectedFolderTypeMeeting();
    void setSelectedFolderStatusGreen();
    void setSelectedFolderStatusYellow();
    void setSelectedFolderStatusRed();
    void setSelectedFolderStatusActive();
    void setSelectedFolderStatusOnHold();
    void setSelectedFolderStatusCancelled();
    void setSelectedFolderStatusCompleted();
    void exportSelectedFolder();
    void colorMarkerSelected(QAction *action);
    void showInspectorFromContextMenu();
    void shareOnCloudFromContextMenu();
    void delSelectedItemFromContextMenu();
    void emptyTrashFromContextMenu();
    void moveAllCompletedToTrashFromContextMenu();
    void editSelectedItem();
    void addProjectSelected();
    void addProjectFromTemplateSelected();
    void addContextSelected();

signals:
    void projectStatusChanged(QString uid);
    void reloadAfterImportRequested();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void showInspector();
    void shareOnCloud();
    void delSelectedItem();
    void editCurrentItem();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();

private:
    // The text in column of the menu's row; empty without a row.
    QString rowValue(int column) const;
    // Writes one column of the menu's row, then announces the row.
    void writeRowValue(int column, const QString &value);
    void addAddEntries(QMenu *menu);
    void addColorMarkerMenu(QMenu *menu);
    void addCheckable(QMenu *menu, const QString &text, bool checked, void (AIProjectDockContextMenuProxy::*slot)());

    QPointer<ProjectListModel> _model;
    QString _uid;
};
