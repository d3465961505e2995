#pragma once

#include <QWidget>

class QAction;

// A bar of filter segments; the context menu of its segments picks one.
class XAScopeBar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    int selectedFilterSegment() const { return _selectedFilterSegment; }

signals:
    void selectionChanged();
    void filterChanged();

public slots:
    // Without repainting.
    void setSelectedFilterSegment(int segment) { _selectedFilterSegment = segment; }
    // The action's data is the segment.
    void filterSelectedFromContextMenu(QAction *menuAction);

private:
    int _selectedFilterSegment = 0;
};
