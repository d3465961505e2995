#pragma once

#include "librarymodels.h"

#include <QObject>
#include <QString>
#include <functional>

class DockFrame;
class PanelLooks;
class TaskViewSceneAccess;

// The library side bar: its models (LibraryModels) with their reloads and
// counts, the tab shown and the entry selected there, the protection level
// the library is unlocked to, its look, its sections opened and closed, its
// sort orders and its hiding after a pick.
class LibrarySideBar : public QObject
{
    Q_OBJECT

public:
    // The models are children of `modelOwner`, as the scenes' models are; the
    // dock frame hides the library after a pick, the panel looks follow its
    // style, and the open pop-over pickers close before the password is asked.
    LibrarySideBar(const TaskViewSceneAccess &scene, DockFrame &docks, const PanelLooks &looks,
                   std::function<void()> closeOpenPickers, QObject &modelOwner, QObject *parent = nullptr);

    // The library's models, with the reads and counts a start holds back.
    LibraryModels &libraryModels() { return m_models; }
    const LibraryModels &libraryModels() const { return m_models; }
    // "C" while the contexts' tab shows, else "P".
    QString selectedLibraryTabType() const;
    QString selectedLibraryUID() const;
    // The sort orders the settings keep, before the models read their rows.
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);

    // Tabs and models.
    int selectedLibraryTabIndex() const;
    void selectLibraryTab(int tab);
    void reloadFocus(const QString &uid);
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadCalendar();
    void reloadLibrary();
    // The open-task counters of the entries, one entry at a time.
    void updateProjectCounterForUID(const QString &uid);
    void updateContextCounterForUID(const QString &uid);
    void updateInboxCounter();

    // The protection level: the typed password unlocks the highest level
    // whose stored digest it matches; the dock sets the level and hands it
    // back here for the models.
    int libraryAuthenticationLevel() const;
    // A problem to show, or empty when the password matched a level.
    QString authorizeButtonPressed(const QString &password);
    void deauthorizeButtonPressed();
    void setLibraryAuthenticationLevel(int level);
    void _setLibraryAuthenticationLevel();
    // The authorisation dialog, after the pickers have closed.
    void qmlAuthorizeButtonPressed();
    void _qmlAuthorizeButtonPressed();

    // Look and sections.
    void triggerProjectDockAutoHide();
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int size);
    void setGlobalEventStoreDisplayEnabled(bool enabled);
    void expandLibrarySection(const QString &uid);
    void collapseLibrarySection(const QString &uid);
    void libraryExpandAll();
    void libraryCollapseAll();
    void libraryExpandActive();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();

    // The sort pickers of the projects' and contexts' tabs.
    QStringList sortProjectsPickerList() const;
    int sortProjectsPickerSelection() const;
    void sortProjectsPickerSelectionChanged(int index);
    QStringList sortContextsPickerList() const;
    int sortContextsPickerSelection() const;
    void sortContextsPickerSelectionChanged(int index);

signals:
    // The dock asks for the password (the call of the same name takes it).
    void authorizeButtonPressed();
    void authenticationLevelChanged(int level);
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);

private:
    void showInboxCount(const QString &count);

    const TaskViewSceneAccess &m_scene;
    DockFrame &m_docks;
    const PanelLooks &m_looks;
    std::function<void()> m_closeOpenPickers;
    LibraryModels m_models;
    int m_authenticationLevel = 0;
};
