#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "shownmodel.h"

class AIAIDInspector;
class AICalendarInspector;
class AIContextInspector;
class AIDurationInspector;
class AIPickerPopOver;
class AIPriorityInspector;
class AIProgressInspector;
class AIProjectInspector;
class AIProtectionLevelInspector;
class AIRepeatInspector;
class QQuickItem;
class QRect;
class TaskViewSceneAccess;

// What the pickers ask of the task view whose rows and lists they edit:
// where a row is on the screen, what the shown list lets them change, and
// the commands that make a row editable, selected and stored.
class FieldPickersView
{
public:
    virtual ~FieldPickersView() = default;

    // The dashboard is on show: its rows take no picker.
    virtual bool showsDashboard() const = 0;
    // The list on show takes no changes (a read-only share, say).
    virtual bool listIsReadOnly() const = 0;
    // The shown project is read-only, as its settings' pickers see it.
    virtual bool shownProjectIsReadOnly() const = 0;
    virtual int selectionCount() const = 0;
    // A row's uid and field text, when the row belongs to a list on show; empty otherwise.
    virtual QString uidForIndex(const QModelIndex &index) const = 0;
    virtual QString fieldText(const QModelIndex &index, const char *fieldName) const = 0;
    // A node's place in the map, and a point of the scene on the screen.
    virtual QRect visualRect(QObject *node) const = 0;
    virtual QPoint mapToGlobal(const QPoint &point) const = 0;
    virtual QQuickItem *nodeForUID(const QString &uid) const = 0;

    // A computed repeat occurrence is stored as a task of its own; false when the row may not change.
    virtual bool makeEditable(const QModelIndex &index) = 0;
    virtual void endEdit(bool success) = 0;
    // The note typed and not yet stored is stored now.
    virtual void saveCachedUpdate() = 0;
    virtual void changeSelectionByIndex(const QString &type, const QString &uid, int modifiers,
                                        const QString &review) = 0;
    // A field written by a picker for the task with that uid in the list on show.
    virtual void dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field,
                                    const QString &newValue) = 0;
};

// The pop-over pickers of a task's fields and of the shown project's dates
// and people: each window is made on first use and then kept; an opener
// closes the other pickers, toggles its own window, refuses what may not be
// edited, presets the window and places it beside the button that asked.
// What the windows report goes on as its signals to the task view's slots,
// which write it. The task view owns it and keeps the calls the scenes make.
class FieldPickers : public QObject
{
    Q_OBJECT

public:
    FieldPickers(std::unique_ptr<FieldPickersView> view, TaskViewSceneAccess &scene, ShownModel shownList);
    ~FieldPickers() override;

    AIAIDInspector *aidPickerWindow();
    AIPriorityInspector *priorityPickerWindow();
    AIProtectionLevelInspector *protectionLevelPickerWindow();
    AIRepeatInspector *repeatPickerWindow();
    AIDurationInspector *durationPickerWindow();
    AIProgressInspector *progressPickerWindow();
    AICalendarInspector *calendarPickerWindow();
    AIContextInspector *contextPickerWindow();
    AIProjectInspector *projectPickerWindow();

    void closeAllPickers(void *except);
    bool isAnyPickerVisible(void *except) const;
    // The row pickers (fieldpickers.cpp).
    void displayPriorityPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index);
    void displayAIDPickerAt(int x, int y, QQuickItem *item, const QModelIndex &index);
    // The other openers (fieldpickeropeners.cpp).
    void displayDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector,
                             const QModelIndex &index);
    void displayDurationPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QModelIndex &index);
    void displayProgressPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QModelIndex &index);
    void displayRepeatPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QModelIndex &index);
    void displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector,
                                const QModelIndex &index);
    void displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector,
                                        const QModelIndex &index);
    void displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID,
                                const QModelIndex &index);
    void displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                       bool displayForInspector, const QString &projectUID);
    void displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector,
                                    const QString &projectUID);

signals:
    // What the windows report.
    void aidPicked(int aid);
    void priorityPicked(int priority);
    void protectionLevelPicked(int level);
    void repeatPicked(const QString &repeatString);
    void durationPicked(int minutes);
    void progressPicked(int progress);
    void datePicked(const QString &field, const QString &sqldts, bool updateProject);
    void contextCountChanged(const QString &contextUID);
    void contextListNeedsReload();
    void projectListNeedsReload();
    void moveToProjectRequested(const QString &itemUID, const QString &projectUID, const QString &oldProjectUID);

private:
    QList<AIPickerPopOver *> pickerWindows() const;
    void hidePicker(AIPickerPopOver *window);
    // Where a picker opens for a button of the task inspector, of a task node
    // or inspector, or of a project node or the project settings; no anchor
    // when the inspector asked for is missing.
    std::optional<QPoint> inspectorPickerAnchor(int x, int y) const;
    std::optional<QPoint> taskPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const;
    std::optional<QPoint> projectPickerAnchor(int x, int y, QQuickItem *item, bool forInspector) const;
    void placePicker(AIPickerPopOver *window, const QPoint &anchor, int gapWhenAbove);
    std::optional<QPoint> openingTaskPicker(AIPickerPopOver *window, int x, int y, QQuickItem *item, bool forInspector,
                                            const QModelIndex &index);
    // True when the open context picker was closed for good: asked again for its role.
    bool toggleContextPicker(AIContextInspector *window, const QString &raciType);
    bool rowPickerRefused(const QModelIndex &index);
    // Selects the row, closes the other pickers, then opens the window below
    // the row's field or closes it when it is open.
    void openRowPicker(AIPickerPopOver *window, int x, QQuickItem *item, const QModelIndex &index,
                       const std::function<void()> &preset);

    std::unique_ptr<FieldPickersView> m_view;
    TaskViewSceneAccess &m_scene;
    ShownModel m_shownList;
    std::unique_ptr<AIAIDInspector> m_aidWindow;
    std::unique_ptr<AIPriorityInspector> m_priorityWindow;
    std::unique_ptr<AIProtectionLevelInspector> m_protectionLevelWindow;
    std::unique_ptr<AIRepeatInspector> m_repeatWindow;
    std::unique_ptr<AIDurationInspector> m_durationWindow;
    std::unique_ptr<AIProgressInspector> m_progressWindow;
    std::unique_ptr<AICalendarInspector> m_calendarWindow;
    std::unique_ptr<AIContextInspector> m_contextWindow;
    std::unique_ptr<AIProjectInspector> m_projectWindow;
};
