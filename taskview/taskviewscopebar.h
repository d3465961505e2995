#pragma once

#include "taskviewdocks.h"

#include <QStringList>

class ActionModel;

// The scope bar: the projects and contexts of the shown tasks as names to
// narrow the list to, the choice among them (which the list's next read
// takes), the search field and its searches, and the bar's state restored
// after each rebuild of the view. A layer of the task view controller: the
// scenes call these on it by name.
class TaskViewScopeBar : public TaskViewDocks
{
    Q_OBJECT

public:
    using TaskViewDocks::TaskViewDocks;

    // Projects (0) or contexts (1), and the chosen entry (0 for all).
    Q_INVOKABLE int currentFilterSelector() const;
    Q_INVOKABLE int currentFilterIndex() const;
    Q_INVOKABLE QString projectFilterUID(int index) const;
    Q_INVOKABLE QString contextFilterUID(int index) const;
    Q_INVOKABLE QString searchFieldText() const;

public slots:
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

protected:
    // The list the bar narrows; null for none.
    virtual ActionModel *shownList() const = 0;
    // The list is read again with the chosen entry and the searched text.
    virtual void reloadForScope() = 0;

private:
    void chooseScopeEntry(int selector, int index, const QStringList &uids);
    void reloadForScopeInNextTurn();

    int m_selector = 0;
    int m_index = 0;
    QStringList m_projectNames;
    QStringList m_contextNames;
    QStringList m_projectUIDs;
    QStringList m_contextUIDs;
};
