#pragma once

#include <QObject>
#include <QString>

class ActionModel;

// The quick-add window. Only the members the main controller uses exist so far.
class AIQuickAddInspector : public QObject
{
    Q_OBJECT

public:
    explicit AIQuickAddInspector(QObject *parent = nullptr);

    void setModel(ActionModel *model);
    // Sets the project new tasks go to; shows the window only when asked.
    void showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover);

public slots:
    void hide();
    void closeAllPicker();

private:
    ActionModel *_model = nullptr;
    QString _projectUID;
};
