#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// The list pickers of the container's bars and ribbon: the tab bar menu,
// the task style, order and filter, the automate and import commands, with
// the task order and filter they set. The choices go to the main
// controller as signals, which the task view controller passes on.
class BarListPickers : public QObject
{
    Q_OBJECT

public:
    // How many lines of their notes the rows show; 0 for the compact style.
    explicit BarListPickers(std::function<int()> notePreviewLines, QObject *parent = nullptr);

    // The order and the task kinds the list is read with, as the main controller loads it.
    int itemSortOrder() const;
    void setItemSortOrder(int order);
    int aidFilter() const;
    void setAIDFilter(int filter);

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

signals:
    void showActionsCompact();
    void showActionsExpanded();
    void taskSortOrderChanged(int sortorder);
    void aidFilterChanged(int filter);
    void convertItemToProjectRequested(QString uid);
    void automateMoveAllOverdueToToday();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void importFromOutlookButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();

private:
    std::function<int()> m_notePreviewLines;
    int m_itemSortOrder = 5;
    int m_aidFilter = 7;
};
