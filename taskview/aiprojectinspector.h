#pragma once

#include "aitypingpopover.h"

#include <QFont>
#include <QPointer>
#include <QString>

#include <memory>

class ActionModel;
class ProjectListModel;

// The project pop-over: moves a task to another project, chosen from a list
// the user filters by typing.
class AIProjectInspector : public AITypingPopOver
{
    Q_OBJECT

public:
    // The object name of the form's project list, which takes the keys.
    static const char *const ProjectListName;

    explicit AIProjectInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    ~AIProjectInspector() override;

    void setSelectedTask(const QString &uid, const QString &projectUID);
    void setModel(ActionModel *model);

    Q_INVOKABLE QFont lightFont(int pixelSize) const;
    Q_INVOKABLE void moveAIItemToAIProject(const QString &itemUID, const QString &dropprojectuid,
                                           const QString &oldprojectuid);
    // The form's pick for the task it names by its uid, as the task view's
    // scenes name theirs: the owner finds the task in the list shown then.
    Q_INVOKABLE void dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field,
                                        const QString &newValue);
    // The form calls these around a choice; the choice closes the pop-over.
    Q_INVOKABLE void closeAllPickers(QObject *except = nullptr);
    Q_INVOKABLE void endEdit(bool success);

public slots:
    void setFocus() override;
    void setProjectModelNeedsRefresh(const QString &filter = QString());
    void resetProjectModelForSelector(const QString &selector, const QString &filter);
    void projectModelChanged();
    // After the list created a project from the typed text: the list shows
    // it, and the owner reloads its own project lists.
    void setProjectModelInvalidated();

signals:
    void projectListNeedsReload();
    void moveAIItemToAIProjectRequested(const QString &itemUID, const QString &dropprojectuid,
                                        const QString &oldprojectuid);
    void dataChangeRequested(const QString &uid, const QString &itemType, const QString &field,
                             const QString &newValue);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;
    QObject *keyTarget() const override;

private:
    QString filterText() const;

    QString _uid;
    QString _projectUID;
    QPointer<ActionModel> _taskModel;
    std::unique_ptr<ProjectListModel> _projectModel;
};
