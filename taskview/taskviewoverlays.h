#pragma once

#include "taskviewlibrary.h"

#include <QString>
#include <QStringList>

// The container's overlays: the list pickers of its bars and ribbon (the tab
// bar menu, the task style, order and filter, the automate and import
// commands) with the task order and filter they set, the first-run, help and
// settings overlays, the share on the cloud picker and the backstage. A
// layer of the task view controller: the scenes call these on it by name.
class TaskViewOverlays : public TaskViewLibrary
{
    Q_OBJECT

public:
    using TaskViewLibrary::TaskViewLibrary;

    // The order and the task kinds the list is read with, as the main controller loads it.
    int itemSortOrder() const;
    void setItemSortOrder(int order);
    int aidFilter() const;
    void setAIDFilter(int filter);

public slots:
    // The list pickers.
    QStringList tabBarMenuPickerList() const;
    QStringList taskStylePickerList() const;
    int taskStylePickerSelection() const;
    void taskStylePickerSelectionChanged(int index);
    QStringList sortTasksPickerList() const;
    int sortTasksPickerSelection() const;
    void sortTasksPickerSelectionChanged(int index);
    QStringList taskFilterPickerList() const;
    int taskFilterPickerSelection() const;
    void taskFilterPickerSelectionChanged(int index);
    QStringList automatePickerList() const;
    int automatePickerSelection() const;
    void automatePickerSelectionChanged(int index);
    QStringList importPickerList() const;
    void importPickerSelectionChanged(int index, const QString &label);

    // The first-run and help overlays.
    void showStartHerePicker();
    void hideStartHerePicker();
    void disableFirstRun();
    void showHelpOverlay();
    void hideHelpOverlay();
    QString shortCutHelpText() const;

    // The settings overlays of the shown project, context or dashboard.
    void showLibraryInspector();
    void hideLibraryInspector();
    bool isLibraryInspectorVisible() const;
    void toggleLibraryInspector();
    void projectSettingsInpectorDidHide();
    void contextSettingsInpectorDidHide();
    void dashboardSettingsInpectorDidHide();

    // The backstage and the share on the cloud picker.
    void showBackstage(const QString &preselect = QString());
    void showBackstageSettingsPanel(const QString &preselect);
    void showShareOnCloudPicker();

protected:
    // How many lines of their notes the rows show; 0 for the compact style.
    virtual int notePreviewLines() const = 0;
    // Ends the edit under way, kept with `success`; the settings overlays open after it.
    virtual void endEdit(bool success) = 0;

private:
    int m_itemSortOrder = 5;
    int m_aidFilter = 7;
};
