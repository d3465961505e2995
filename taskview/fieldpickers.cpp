// The pop-over pickers' windows: made on first use, opened beside the row
// that asked and closed together.
#include "fieldpickers.h"

#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The row pickers' anchor below the row's top, in unscaled pixels; opened
// above, they keep the same distance, so they end at the row's top.
constexpr int RowPickerAnchorY = 14;
// The priority button stands a little right of the point the row passes.
constexpr int PriorityAnchorShift = 3;

// Makes the window on first use, pointed, its report passed on as the pickers' signal.
template<class Window, class Signal, class Picked>
Window *popOverWindow(std::unique_ptr<Window> &window, FieldPickers *pickers, QObject *globals, Signal reported,
                      Picked picked, int direction = AIPickerPopOver::PopDirectionDown)
{
    if (!window) {
        window = std::make_unique<Window>(globals);
        window->setPickerDirection(direction);
        QObject::connect(window.get(), reported, pickers, picked);
    }
    return window.get();
}
} // namespace

FieldPickers::FieldPickers(std::unique_ptr<FieldPickersView> view, TaskViewSceneAccess &scene, ShownModel shownList)
    : m_view(std::move(view))
    , m_scene(scene)
    , m_shownList(std::move(shownList))
{
}

FieldPickers::~FieldPickers() = default;

AIAIDInspector *FieldPickers::aidPickerWindow()
{
    return popOverWindow(m_aidWindow, this, m_scene.globalsHandlerObject(), &AIAIDInspector::aidSelectionChanged,
                         &FieldPickers::aidPicked, AIPickerPopOver::PopDirectionUp);
}

AIPriorityInspector *FieldPickers::priorityPickerWindow()
{
    return popOverWindow(m_priorityWindow, this, m_scene.globalsHandlerObject(),
                         &AIPriorityInspector::prioritySelectionChanged,
                         &FieldPickers::priorityPicked, AIPickerPopOver::PopDirectionUp);
}

AIProtectionLevelInspector *FieldPickers::protectionLevelPickerWindow()
{
    return popOverWindow(m_protectionLevelWindow, this, m_scene.globalsHandlerObject(),
                         &AIProtectionLevelInspector::protectionLevelChanged,
                         &FieldPickers::protectionLevelPicked, AIPickerPopOver::PopDirectionUp);
}

AIRepeatInspector *FieldPickers::repeatPickerWindow()
{
    return popOverWindow(m_repeatWindow, this, m_scene.globalsHandlerObject(), &AIRepeatInspector::repeatStringChanged,
                         &FieldPickers::repeatPicked);
}

AIDurationInspector *FieldPickers::durationPickerWindow()
{
    return popOverWindow(m_durationWindow, this, m_scene.globalsHandlerObject(), &AIDurationInspector::durationChanged,
                         &FieldPickers::durationPicked);
}

AIProgressInspector *FieldPickers::progressPickerWindow()
{
    return popOverWindow(m_progressWindow, this, m_scene.globalsHandlerObject(), &AIProgressInspector::progressChanged,
                         &FieldPickers::progressPicked);
}

// The windows made so far, in the order they are closed and asked.
QList<AIPickerPopOver *> FieldPickers::pickerWindows() const
{
    QList<AIPickerPopOver *> windows;
    for (AIPickerPopOver *window : std::initializer_list<AIPickerPopOver *>{
             m_aidWindow.get(), m_contextWindow.get(), m_projectWindow.get(), m_repeatWindow.get(),
             m_calendarWindow.get(), m_priorityWindow.get(), m_protectionLevelWindow.get(),
             m_durationWindow.get(), m_progressWindow.get()}) {
        if (window)
            windows << window;
    }
    return windows;
}

// The typing pop-overs hide through their own hide, which lets the keyboard go.
void FieldPickers::hidePicker(AIPickerPopOver *window)
{
    if (window == m_contextWindow.get())
        m_contextWindow->hide();
    else if (window == m_projectWindow.get())
        m_projectWindow->hide();
    else
        window->hide();
}

void FieldPickers::closeAllPickers(void *except)
{
    if (except)
        m_view->endEdit(true);
    m_view->saveCachedUpdate();
    for (AIPickerPopOver *window : pickerWindows()) {
        if (window != except && window->isVisible())
            hidePicker(window);
    }
    // The scene root is the container itself; its last step hides the backstage.
    TaskViewSceneAccess::callScene(m_scene.sceneRoot(), "hideAllPicker");
}

bool FieldPickers::isAnyPickerVisible(void *except) const
{
    for (AIPickerPopOver *window : pickerWindows()) {
        if (window != except && window->isVisible())
            return true;
    }
    return false;
}

bool FieldPickers::rowPickerRefused(const QModelIndex &index)
{
    return !m_shownList() || m_shownList()->selectedProjectUID() == ReservedUID::ProjectDashboard || m_view->listIsReadOnly()
           || !m_view->makeEditable(index);
}

// The AID and priority pickers open centred below the clicked row's field,
// or above the row where the screen's free area ends first; a second click
// on the field closes the open one.
void FieldPickers::openRowPicker(AIPickerPopOver *window, int x, QQuickItem *item, const QModelIndex &index,
                                      const std::function<void()> &preset)
{
    if (m_view->selectionCount() != 1)
        m_view->changeSelectionByIndex(QString(), m_view->uidForIndex(index), 0, m_view->fieldText(index, "review_dt"));
    closeAllPickers(window);
    if (window->isVisible()) {
        window->hide();
        return;
    }
    const double s = pixelScaleFactor();
    const QRect row = m_view->visualRect(item);
    const QPoint scenePoint(m_scene.leftMapInset() + row.x() + x, m_scene.topMapInset() + row.y() + int(RowPickerAnchorY * s));
    preset();
    placePicker(window, m_view->mapToGlobal(scenePoint), int(RowPickerAnchorY * s));
    window->show();
}

void FieldPickers::displayAIDPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index)
{
    Q_UNUSED(y)
    if (rowPickerRefused(index))
        return;
    AIAIDInspector *window = aidPickerWindow();
    openRowPicker(window, x, item, index, [this, window, index] {
        window->setSelectedAID(m_view->fieldText(index, "task_type").toInt());
    });
}

void FieldPickers::displayPriorityPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index)
{
    Q_UNUSED(y)
    if (rowPickerRefused(index))
        return;
    AIPriorityInspector *window = priorityPickerWindow();
    openRowPicker(window, x + PriorityAnchorShift, item, index, [this, window, index] {
        window->setSelectedPriority(m_view->fieldText(index, "priority").toInt());
    });
}
