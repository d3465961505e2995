#pragma once

#include <QObject>
#include <QString>

// The source of the library's context menu commands. The dock creates it and
// hands it to the task view; the main controller connects its signals.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);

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
};
