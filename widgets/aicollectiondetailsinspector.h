#pragma once

#include "scenetoolwindow.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class ActionModel;
class ContextModel;

// The tool window of a library entry's details: a project's type, status,
// dates, defaults for new tasks and people, or a context's contact and
// place; a shared project or an internal object shows its title only. The
// entry's stored values go to the scene as its qt… context values; each
// value the user picks or types comes back at once and is stored through
// the task tree model, with the checks of the library's own editors.
class AICollectionDetailsInspector : public SceneToolWindow
{
    Q_OBJECT

public:
    explicit AICollectionDetailsInspector(QObject *globalsHandler, QWidget *parent = nullptr);
    ~AICollectionDetailsInspector() override;

    void setModel(ActionModel *model);
    // The kind is "P" for a project, "C" for a context, "S" for a shared
    // project; anything else is an internal object.
    void displayItem(const QString &uid, const QString &kind);
    QString shownUID() const { return _uid; }

public slots:
    void ReviewDataChangedForField(const QString &key, const QVariant &value);
    void setContextModelNeedsRefreshWithType(const QString &contextType);
    void CloseButtonClicked();
    void reviewDataChanged();
    void hide();
    void openUrl(const QString &url);

private slots:
    void publishPeopleAfterLinking();

private:
    void publishValues();
    void publishProjectValues();
    void publishContextValues();
    void publishText(const char *name, const QString &value);
    void publishPeople();
    bool projectAllowsChanges() const;
    bool writeProjectField(const QString &key, const QVariant &value);
    bool writeContextField(const QString &key, const QString &value);
    // The stored values again, so that the scene shows them after a refusal.
    void showStoredValues();
    void callScene(const char *function, const QVariant &argument = QVariant());

    QPointer<ActionModel> _model;
    QString _uid;
    QString _kind;
    std::unique_ptr<ContextModel> _contextModel;
    QString _refusal;
};
