#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class ActionModel;
class BackgroundReader;
class QSqlDatabase;
class TaskViewSceneAccess;

// The scope bar: the projects and contexts of the shown tasks as names to
// narrow the list to, the choice among them (which the list's next read
// takes), the search field and its searches, and the bar's state restored
// after each rebuild of the view. The contexts of the shown tasks are read
// on a worker of the bar's own: the scene gets them when the read is in.
class ScopeBar : public QObject
{
    Q_OBJECT

public:
    // The list the bar narrows (null for none), and its read again with the
    // chosen entry and the searched text.
    ScopeBar(const TaskViewSceneAccess &scene, std::function<ActionModel *()> shownList,
             std::function<void()> reloadForScope, QObject *parent = nullptr);
    ~ScopeBar() override;

    // Projects (0) or contexts (1), and the chosen entry (0 for all).
    int currentFilterSelector() const;
    int currentFilterIndex() const;
    QString projectFilterUID(int index) const;
    QString contextFilterUID(int index) const;
    QString searchFieldText() const;

    void initScopeBar();
    void reloadScopeBarAfterChanges(bool projectsChanged = true, bool contextsChanged = true);
    QStringList currentViewProjectNameList();
    // The contexts' names as they stand now: all of them where the database
    // cannot be read on a worker, else "All" and "None" while the read of the
    // others runs, whose answer goes to the scene. A later ask (or the
    // projects' names) supersedes a read still running.
    QStringList currentViewContextNameList();
    bool isReadingContexts() const { return m_contextRead != 0; }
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
    void takeContextNames(const QStringList &uids, const QHash<QString, QString> &names);
    BackgroundReader *readerFor(const QSqlDatabase &db);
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
    std::unique_ptr<BackgroundReader> m_reader;
    QString m_readerConnection;
    // The contexts' read whose answer is awaited (0 for none), and the last one asked.
    quint64 m_contextRead = 0;
    quint64 m_contextReads = 0;
    // The context a rebuild of the bar shows chosen once the names are in.
    QString m_contextToRestore;
};
