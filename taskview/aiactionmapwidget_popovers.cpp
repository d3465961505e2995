// The pop-over pickers' calls, which the task view's FieldPickers serve
// (fieldpickers.cpp, fieldpickeropeners.cpp); the values they report are
// written in aiactionmapwidget_pickervalues.cpp.
#include "aiactionmapwidget.h"

#include "fieldpickers.h"

AIAIDInspector *AIActionMapWidget::aidPickerWindow()
{
    return _pickers->aidPickerWindow();
}

AIPriorityInspector *AIActionMapWidget::priorityPickerWindow()
{
    return _pickers->priorityPickerWindow();
}

AIProtectionLevelInspector *AIActionMapWidget::protectionLevelPickerWindow()
{
    return _pickers->protectionLevelPickerWindow();
}

AIRepeatInspector *AIActionMapWidget::repeatPickerWindow()
{
    return _pickers->repeatPickerWindow();
}

AIDurationInspector *AIActionMapWidget::durationPickerWindow()
{
    return _pickers->durationPickerWindow();
}

AIProgressInspector *AIActionMapWidget::progressPickerWindow()
{
    return _pickers->progressPickerWindow();
}

AICalendarInspector *AIActionMapWidget::calendarPickerWindow()
{
    return _pickers->calendarPickerWindow();
}

AIContextInspector *AIActionMapWidget::contextPickerWindow()
{
    return _pickers->contextPickerWindow();
}

AIProjectInspector *AIActionMapWidget::projectPickerWindow()
{
    return _pickers->projectPickerWindow();
}

void AIActionMapWidget::closeAllPickers(void *except)
{
    _pickers->closeAllPickers(except);
}

bool AIActionMapWidget::isAnyPickerVisible(void *except) const
{
    return _pickers->isAnyPickerVisible(except);
}

void AIActionMapWidget::displayPriorityPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review)
{
    _pickers->displayPriorityPickerAt(x, y, item, rowFromScene({}, uid, review, "displayPriorityPickerAt"));
}

void AIActionMapWidget::displayAIDPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review)
{
    _pickers->displayAIDPickerAt(x, y, item, rowFromScene({}, uid, review, "displayAIDPickerAt"));
}

void AIActionMapWidget::displayDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayDatePickerAt(field, x, y, item, displayForInspector, rowFromScene({}, uid, review, "displayDatePickerAt"));
}

void AIActionMapWidget::displayDurationPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayDurationPickerAt(x, y, item, displayForInspector, rowFromScene({}, uid, review, "displayDurationPickerAt"));
}

void AIActionMapWidget::displayProgressPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayProgressPickerAt(x, y, item, displayForInspector, rowFromScene({}, uid, review, "displayProgressPickerAt"));
}

void AIActionMapWidget::displayRepeatPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayRepeatPickerAt(x, y, item, displayForInspector, rowFromScene({}, uid, review, "displayRepeatPickerAt"));
}

void AIActionMapWidget::displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayContextPickerAt(x, y, item, raciType, displayForInspector, rowFromScene({}, uid, review, "displayContextPickerAt"));
}

void AIActionMapWidget::displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector, const QString &review)
{
    _pickers->displayProtectionLevelPickerAt(x, y, itemUID, displayForInspector,
                                             rowFromScene({}, itemUID, review, "displayProtectionLevelPickerAt"));
}

void AIActionMapWidget::displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID, const QString &review)
{
    _pickers->displayProjectPickerAt(x, y, itemUID, itemProjectUID, rowFromScene({}, itemUID, review, "displayProjectPickerAt"));
}

void AIActionMapWidget::displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector, const QString &projectUID)
{
    _pickers->displayProjectContextPickerAt(x, y, item, raciType, displayForInspector, projectUID);
}

void AIActionMapWidget::displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector, const QString &projectUID)
{
    _pickers->displayProjectDatePickerAt(field, x, y, item, displayForInspector, projectUID);
}
