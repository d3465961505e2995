// The pop-over pickers' calls, which the task view's FieldPickers serve
// (fieldpickers.cpp, fieldpickeropeners.cpp); the values they report are
// written in aiactionmapwidget_pickervalues.cpp.
#include "aiactionmapwidget.h"

#include "fieldpickers.h"

// The rows, the shown list's state and the commands of this view that the pickers use.
class AIActionMapWidget::PickerRows final : public FieldPickersView
{
public:
    // Keeps a reference and owns nothing, so the view has to outlive this object. makePickers()
    // gives the object to the pickers, and the pickers to the view.
    explicit PickerRows(AIActionMapWidget &view)
        : m_view(view)
    {
    }

    // Being nested in the widget, this class may call its private members, while the pickers see
    // no more of the widget than the FieldPickersView interface.
    bool showsDashboard() const override { return m_view.showsDashboard(); }
    // Two different answers: this one is the flag the view has stored, while
    // shownProjectIsReadOnly() asks the model anew and also says true when there is none.
    bool listIsReadOnly() const override { return m_view._projectIsReadOnly; }
    bool shownProjectIsReadOnly() const override { return m_view.shownProjectIsReadOnly(); }
    int selectionCount() const override { return m_view.selectionCount(); }
    QString uidForIndex(const QModelIndex &index) const override { return m_view.uidForIndex(index); }
    QString fieldText(const QModelIndex &index, const char *fieldName) const override
    {
        return m_view.fieldText(index, fieldName);
    }
    QRect visualRect(QObject *node) const override { return m_view.visualRect(node); }
    QPoint mapToGlobal(const QPoint &point) const override { return m_view.mapToGlobal(point); }
    QQuickItem *nodeForUID(const QString &uid) const override { return m_view.nodeForUID(uid); }

    // Not const, unlike the questions above: making a computed occurrence editable stores it and
    // can give its row a new uid. A uid read before this call may therefore be out of date after
    // it.
    bool makeEditable(const QModelIndex &index) override { return m_view.makeEditable(index); }
    void endEdit(bool success) override { m_view.endEdit(success); }
    void saveCachedUpdate() override { m_view.saveCachedUpdate(); }
    void changeSelectionByIndex(const QString &type, const QString &uid, int modifiers,
                                const QString &review) override
    {
        m_view.changeSelectionByIndex(type, uid, modifiers, review);
    }
    // The row is named by its uid. An index kept while a pop-over is open could point to another
    // row once the list has changed.
    void dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field,
                            const QString &newValue) override
    {
        m_view.dataChangedByIndex(uid, itemType, field, newValue);
    }

private:
    AIActionMapWidget &m_view;
};

std::unique_ptr<FieldPickers> AIActionMapWidget::makePickers()
{
    // The pickers take ownership of the PickerRows object. The model is passed as a function, not
    // as a pointer, so a list set later is the one they find. The function captures this view, so
    // the pickers may not be used after it is gone.
    auto pickers = std::make_unique<FieldPickers>(std::make_unique<PickerRows>(*this), _scene, [this] { return model(); });
    // A plain pointer for the connections below; ownership stays with the unique_ptr. Returning
    // that moves the pointer and not the object, so the connections stay valid.
    FieldPickers *made = pickers.get();
    // The picked values from here to the progress go to slots that write to the current task, not
    // to a row named by the signal. Those slots still check the value where needed: a protection
    // level of 6 is ignored, and a repeat rule that is not whole is not stored.
    connect(made, &FieldPickers::aidPicked, this, &AIActionMapWidget::selectedItemAIDChanged);
    connect(made, &FieldPickers::priorityPicked, this, &AIActionMapWidget::selectedItemPriorityChanged);
    connect(made, &FieldPickers::protectionLevelPicked, this, &AIActionMapWidget::selectedItemProtectionLevelChanged);
    connect(made, &FieldPickers::repeatPicked, this, &AIActionMapWidget::repeatStringChanged);
    connect(made, &FieldPickers::durationPicked, this, &AIActionMapWidget::selectedItemDurationChanged);
    connect(made, &FieldPickers::progressPicked, this, &AIActionMapWidget::selectedItemProgressChanged);
    // A picked date goes to dateChanged(), not to one of the selectedItem slots used for the plain
    // number fields.
    connect(made, &FieldPickers::datePicked, this, &AIActionMapWidget::dateChanged);
    // This and the next two connections write no field of the task; they report that counts or
    // lists shown elsewhere are out of date.
    connect(made, &FieldPickers::contextCountChanged, this, &AIActionMapWidget::setItemCountForContextUIDChanged);
    connect(made, &FieldPickers::contextListNeedsReload, this, &AIActionMapWidget::setContextModelInvalidated);
    connect(made, &FieldPickers::projectListNeedsReload, this, &AIActionMapWidget::setProjectModelInvalidated);
    connect(made, &FieldPickers::moveToProjectRequested, this, &AIActionMapWidget::moveAIItemToAIProject);
    return pickers;
}

// Like the other forwarding methods below, this uses _pickers without testing it, so the result of
// makePickers() has to be in place before the first call. The window stays the pickers' property;
// callers must not delete it.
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

// The window to spare is passed as a bare address, since the pop-overs are of different classes.
void AIActionMapWidget::closeAllPickers(void *except)
{
    _pickers->closeAllPickers(except);
}

// Takes the same kind of exception as closeAllPickers(), so a picker can ask about the others
// without counting itself.
bool AIActionMapWidget::isAnyPickerVisible(void *except) const
{
    return _pickers->isAnyPickerVisible(except);
}

// The scene names a row by uid and review, while the pickers want an index. rowFromScene() makes
// the translation at each call, so the scene holds no index that could go stale; the text at the
// end names the calling method. The other task pickers below do the same.
void AIActionMapWidget::displayPriorityPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review)
{
    _pickers->displayPriorityPickerAt(x, y, item, rowFromScene({}, uid, review, "displayPriorityPickerAt"));
}

void AIActionMapWidget::displayAIDPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review)
{
    _pickers->displayAIDPickerAt(x, y, item, rowFromScene({}, uid, review, "displayAIDPickerAt"));
}

// Only the field, the position and the row are passed on. The uid and review end here, and the
// dates are read through the index.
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

// The role goes through unchanged; the pickers need it to tell a second press on the same button
// from a change of role.
void AIActionMapWidget::displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector, const QString &uid, const QString &review)
{
    _pickers->displayContextPickerAt(x, y, item, raciType, displayForInspector, rowFromScene({}, uid, review, "displayContextPickerAt"));
}

// The one uid has two uses: it finds the row here, and it is passed on so that the pickers can
// find the node to place the window at.
void AIActionMapWidget::displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector, const QString &review)
{
    _pickers->displayProtectionLevelPickerAt(x, y, itemUID, displayForInspector,
                                             rowFromScene({}, itemUID, review, "displayProtectionLevelPickerAt"));
}

// There is no inspector flag, as this picker opens for the task inspector only. The task's project
// is passed on as the scene gives it, not looked up from the row.
void AIActionMapWidget::displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID, const QString &review)
{
    _pickers->displayProjectPickerAt(x, y, itemUID, itemProjectUID, rowFromScene({}, itemUID, review, "displayProjectPickerAt"));
}

// A project is not a row of the list, so its uid is passed on directly and rowFromScene() is not
// involved. The same holds for the project dates below.
void AIActionMapWidget::displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector, const QString &projectUID)
{
    _pickers->displayProjectContextPickerAt(x, y, item, raciType, displayForInspector, projectUID);
}

void AIActionMapWidget::displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector, const QString &projectUID)
{
    _pickers->displayProjectDatePickerAt(field, x, y, item, displayForInspector, projectUID);
}
