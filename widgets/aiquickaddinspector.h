#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QQuickView>
#include <QString>

#include <memory>

class AICalendarInspector;
class AIContextInspector;
class ActionModel;
class QWidget;

// The small always-on-top window in which the user adds a task, or a list
// of tasks one per line, to a target project without opening it. The task
// being entered has no row yet: its contexts are linked to a placeholder uid
// until the dock copies them onto the new task. The main controller keeps
// two: the quick-add window proper and a pop-over with a handle.
class AIQuickAddInspector : public QQuickView
{
    Q_OBJECT

public:
    explicit AIQuickAddInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    ~AIQuickAddInspector() override;

    // Sets the project new tasks go to; shows the window when activate is
    // set, as a pop-over centred on x (when x is not 0) when asPopover is.
    void showForProject(const QString &projectuid, bool activate, int x, int y, bool asPopover);
    void setReturnFocusWidget(QWidget *widget);
    // The window keeps no settings; its geometry only goes to the trace.
    void writeSettings();

    QString projectUID() const { return _projectUID; }
    AICalendarInspector *datePopOver() const { return _datePopOver.get(); }
    AIContextInspector *contextPopOver() const { return _contextPopOver.get(); }

    Q_INVOKABLE QFont lightFont(int pixelSize) const;
    Q_INVOKABLE int rootObjectWidth() const;
    Q_INVOKABLE int pickerButtonRadius() const;

public slots:
    void setModel(ActionModel *model);
    void removeQuickAddTemps(bool reloadContextUI = true);
    void quickAddRequested(const QString &text);
    void quickAddTaskRequested(const QString &title, const QString &comment);
    void displayDatePickerAt(const QString &field, int x, int y);
    void displayContextPickerAt(const QString &contextType, int x, int y, bool attachedToPopover = false);
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject = false);
    void setItemCountForContextUIDChanged(const QString &contextUID);
    void reviewDataChanged();
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void show();
    void hide();
    void showToolTip(const QString &text, int x, int y);
    void hideToolTip();
    void closeAllPicker();
    void windowActivationChanged();

signals:
    void quickAddTask(const QString &projectuid, const QString &title, const QString &comment,
                      const QString &review_dts, const QString &start_dts, const QString &end_dts);
    void quickAddList(const QString &projectuid, const QString &text);
    void loadItemStarting();
    void itemTypeChanged();

private slots:
    void _show();

private:
    void createPropertiesView();
    void setContextValue(const char *name, const QVariant &value);
    void callForm(const char *function, const QVariantList &arguments = {});
    void setFormProperty(const char *name, const QVariant &value);

    QObject *_globalsHandler = nullptr;
    QString _projectUID;
    QPointer<ActionModel> _taskModel;
    bool _asPopover = false;
    bool _loading = false;
    QString _reviewDate;
    QString _startDate;
    QString _dueDate;
    QPoint _moveStartMouse;
    QPoint _moveStartWindow;
    QPointer<QWidget> _returnWidget;
    std::unique_ptr<AICalendarInspector> _datePopOver;
    std::unique_ptr<AIContextInspector> _contextPopOver;
};
