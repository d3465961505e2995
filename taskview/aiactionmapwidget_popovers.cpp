// The pop-over pickers of a task's fields: made on first use, opened beside
// the row that asked, closed together, and the values they report written
// into the current task.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "pixelscale.h"
#include "repeatruletext.h"
#include "reserveduids.h"
#include "taskviewlogging.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The row pickers' anchor below the row's top, in unscaled pixels; opened
// above, they keep the same distance, so they end at the row's top.
constexpr int RowPickerAnchorY = 14;
// The priority button stands a little right of the point the row passes.
constexpr int PriorityAnchorShift = 3;
constexpr int MinProtectionLevel = 0;
constexpr int MaxProtectionLevel = 5;

// Makes the window on first use, pointed and connected to the controller slot
// that writes what it reports.
template<class Window, class Signal, class Slot>
Window *popOverWindow(std::unique_ptr<Window> &window, AIActionMapWidget *controller, QObject *globals,
                      Signal reported, Slot write, int direction = AIPickerPopOver::PopDirectionDown)
{
    if (!window) {
        window = std::make_unique<Window>(globals);
        window->setPickerDirection(direction);
        QObject::connect(window.get(), reported, controller, write);
    }
    return window.get();
}
} // namespace

AIAIDInspector *AIActionMapWidget::aidPickerWindow()
{
    return popOverWindow(_aidPickerWindow, this, globalsHandlerObject(), &AIAIDInspector::aidSelectionChanged,
                         &AIActionMapWidget::selectedItemAIDChanged, AIPickerPopOver::PopDirectionUp);
}

AIPriorityInspector *AIActionMapWidget::priorityPickerWindow()
{
    return popOverWindow(_priorityPickerWindow, this, globalsHandlerObject(),
                         &AIPriorityInspector::prioritySelectionChanged,
                         &AIActionMapWidget::selectedItemPriorityChanged, AIPickerPopOver::PopDirectionUp);
}

AIProtectionLevelInspector *AIActionMapWidget::protectionLevelPickerWindow()
{
    return popOverWindow(_protectionLevelPickerWindow, this, globalsHandlerObject(),
                         &AIProtectionLevelInspector::protectionLevelChanged,
                         &AIActionMapWidget::selectedItemProtectionLevelChanged, AIPickerPopOver::PopDirectionUp);
}

AIRepeatInspector *AIActionMapWidget::repeatPickerWindow()
{
    return popOverWindow(_repeatPickerWindow, this, globalsHandlerObject(), &AIRepeatInspector::repeatStringChanged,
                         &AIActionMapWidget::repeatStringChanged);
}

AIDurationInspector *AIActionMapWidget::durationPickerWindow()
{
    return popOverWindow(_durationPickerWindow, this, globalsHandlerObject(), &AIDurationInspector::durationChanged,
                         &AIActionMapWidget::selectedItemDurationChanged);
}

AIProgressInspector *AIActionMapWidget::progressPickerWindow()
{
    return popOverWindow(_progressPickerWindow, this, globalsHandlerObject(), &AIProgressInspector::progressChanged,
                         &AIActionMapWidget::selectedItemProgressChanged);
}

// The windows made so far, in the order they are closed and asked.
QList<AIPickerPopOver *> AIActionMapWidget::pickerWindows() const
{
    QList<AIPickerPopOver *> windows;
    for (AIPickerPopOver *window : std::initializer_list<AIPickerPopOver *>{
             _aidPickerWindow.get(), _contextPickerWindow.get(), _projectPickerWindow.get(), _repeatPickerWindow.get(),
             _calendarPickerWindow.get(), _priorityPickerWindow.get(), _protectionLevelPickerWindow.get(),
             _durationPickerWindow.get(), _progressPickerWindow.get()}) {
        if (window)
            windows << window;
    }
    return windows;
}

// The typing pop-overs hide through their own hide, which lets the keyboard go.
void AIActionMapWidget::hidePicker(AIPickerPopOver *window)
{
    if (window == _contextPickerWindow.get())
        _contextPickerWindow->hide();
    else if (window == _projectPickerWindow.get())
        _projectPickerWindow->hide();
    else
        window->hide();
}

void AIActionMapWidget::closeAllPickers(void *except)
{
    if (except)
        endEdit(true);
    saveCachedUpdate();
    for (AIPickerPopOver *window : pickerWindows()) {
        if (window != except && window->isVisible())
            hidePicker(window);
    }
    // The scene root is the container itself; its last step hides the backstage.
    callScene(_sceneRoot, "hideAllPicker");
}

bool AIActionMapWidget::isAnyPickerVisible(void *except) const
{
    for (AIPickerPopOver *window : pickerWindows()) {
        if (window != except && window->isVisible())
            return true;
    }
    return false;
}

bool AIActionMapWidget::rowPickerRefused(const QModelIndex &index)
{
    return !_model || _model->selectedProjectUID() == ReservedUID::ProjectDashboard || _projectIsReadOnly
           || !makeEditable(index);
}

// The AID and priority pickers open centred below the clicked row's field,
// or above the row where the screen's free area ends first; a second click
// on the field closes the open one.
void AIActionMapWidget::openRowPicker(AIPickerPopOver *window, int x, QQuickItem *item, const QModelIndex &index,
                                      const std::function<void()> &preset)
{
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), index, 0);
    closeAllPickers(window);
    if (window->isVisible()) {
        window->hide();
        return;
    }
    const double s = pixelScaleFactor();
    const QRect row = visualRect(item);
    const QPoint scenePoint(leftMapInset() + row.x() + x, topMapInset() + row.y() + int(RowPickerAnchorY * s));
    preset();
    placePicker(window, mapToGlobal(scenePoint), int(RowPickerAnchorY * s));
    window->show();
}

void AIActionMapWidget::displayAIDPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index)
{
    Q_UNUSED(y)
    if (rowPickerRefused(index))
        return;
    AIAIDInspector *window = aidPickerWindow();
    openRowPicker(window, x, item, index, [this, window, index] {
        window->setSelectedAID(fieldText(index, "task_type").toInt());
    });
}

void AIActionMapWidget::displayPriorityPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index)
{
    Q_UNUSED(y)
    if (rowPickerRefused(index))
        return;
    AIPriorityInspector *window = priorityPickerWindow();
    openRowPicker(window, x + PriorityAnchorShift, item, index, [this, window, index] {
        window->setSelectedPriority(fieldText(index, "priority").toInt());
    });
}

// A picked value goes to the current task only, and only when the user may
// change it (a stored copy of a repeat occurrence is made first).
void AIActionMapWidget::writeFieldOfCurrentTask(const QString &field, const QVariant &value)
{
    setTaskField(editableCurrentUID(), field, value);
}

void AIActionMapWidget::selectedItemAIDChanged(int aid)
{
    writeFieldOfCurrentTask(QStringLiteral("task_type"), aid);
}

void AIActionMapWidget::selectedItemPriorityChanged(int priority)
{
    writeFieldOfCurrentTask(QStringLiteral("priority"), priority);
}

void AIActionMapWidget::selectedItemDurationChanged(int minutes)
{
    writeFieldOfCurrentTask(QStringLiteral("duration"), minutes);
}

void AIActionMapWidget::selectedItemProgressChanged(int progress)
{
    writeFieldOfCurrentTask(QStringLiteral("progresspercent"), progress);
}

// A level outside L0 to L5 would hide the task from every level but the
// universal one: it is ignored.
void AIActionMapWidget::selectedItemProtectionLevelChanged(int level)
{
    if (level < MinProtectionLevel || level > MaxProtectionLevel)
        return;
    writeFieldOfCurrentTask(QStringLiteral("protectionlevel"), level);
}

// Only whole rules are stored: the pickers also hand over rules whose day is
// not chosen yet, which the repeat logic would read wrongly.
void AIActionMapWidget::repeatStringChanged(const QString &repeatString)
{
    if (_documentIsLoading)
        return;
    if (!RepeatRuleText::isStorable(repeatString)) {
        qCDebug(lcTaskView) << "repeat rule not stored, it is not whole:" << repeatString;
        return;
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !makeEditable(index))
        return;
    const QModelIndex cell = index.sibling(index.row(), ActionModel::columnForFieldName(QStringLiteral("repeat")));
    if (cell.data(Qt::EditRole).toString() == repeatString)
        return;
    _model->setData(cell, repeatString.isEmpty() ? QVariant(QString()) : QVariant(repeatString), Qt::EditRole);
    reloadNode(index);
}
