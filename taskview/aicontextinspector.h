#pragma once

#include "aitypingpopover.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class ActionModel;
class ContextModel;

// The context pop-over: links contexts to a task or a project in one role
// (plain contexts, or a People role letter). The user filters the list by
// typing, toggles a link by a click and creates a context with Return.
class AIContextInspector : public AITypingPopOver
{
    Q_OBJECT

public:
    explicit AIContextInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    ~AIContextInspector() override;

    void setSelectedTaskForContextType(const QModelIndex &index, const QString &uid, const QString &type);
    void setSelectedProjectForContextType(const QString &uid, const QString &type);
    void setModel(ActionModel *model);
    // The role shown; callers close the pop-over when the same role is asked again.
    QString contextType() const { return _contextType; }

public slots:
    void setFocus() override;
    void setContextModelNeedsRefreshWithType(const QString &contextType, const QString &filter = QString());
    void contextAssignmentChanged(const QString &uid);
    void filterDisplayContentBy(const QString &text);
    void contextModelChanged();

signals:
    void itemCountForContextUIDChanged(const QString &contextUID);
    void contextListNeedsReload();

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    bool _forTask = false;
    QString _uid;
    QString _contextType;
    QPointer<ActionModel> _taskModel;
    std::unique_ptr<ContextModel> _contextModel;
};
