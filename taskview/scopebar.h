#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class ActionModel;
class TaskViewSceneAccess;

// The scope bar: the projects and contexts of the shown tasks as names to
// narrow the list to, the choice among them (which the list's next read
// takes), the search field and its searches, and the bar's state restored
// after each rebuild of the view.
class ScopeBar : public QObject
{
    Q_OBJECT

public:
    // The list the bar narrows (null for none), and its read again with the
    // chosen entry and the searched text.
    ScopeBar(const TaskViewSceneAccess &scene, std::function<ActionModel *()> shownList,
             std::function<void()> reloadForScope, QObject *parent = nullptr);

    // Projects (0) or contexts (1), and the chosen entry (0 for all).
    int currentFilterSelector() const;
    int currentFilterIndex() const;
    QString projectFilterUID(int index) const;
    QString contextFilterUID(int index) const;
    QString searchFieldText() const;

    void initScopeBar();
    void reloadScopeBarAfterChanges(bool projectsChanged = true, bool contextsChanged = true);
    QStringList currentViewProjectNameList();
    QStringList currentViewContextNameList();
    QStringList scopePickerList() const;
    void filterProjectByNameList(int index);
    void filterContextByNameList(int index);
    void scopeSelectionChanged(int index);
    void scopePickerSelectionChanged(int index);
    void setCurrentFilterSelector(int index);
    void setCurrentScopeFilter(int selector, int index);
    void setSearchText(const QString &text);
    // The search field's text changed or was emptied: the list is read again with it.
    void startSearch();
    void resetSearch();

private:
    void chooseScopeEntry(int selector, int index, const QStringList &uids);
    void reloadForScopeInNextTurn();
    // The field says when the searched list, read whole, holds no task.
    void showSearchOutcome();

    const TaskViewSceneAccess &m_scene;
    std::function<ActionModel *()> m_shownList;
    std::function<void()> m_reloadForScope;
    int m_selector = 0;
    int m_index = 0;
    QStringList m_projectNames;
    QStringList m_contextNames;
    QStringList m_projectUIDs;
    QStringList m_contextUIDs;
    QMetaObject::Connection m_listRead;
};
