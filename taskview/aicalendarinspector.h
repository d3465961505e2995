#pragma once

#include "aipickerpopover.h"

#include <QModelIndex>
#include <QString>

// The date pop-over: the next review, start and due dates of one task or
// project. Each date the user picks or clears leaves at once as dateChanged
// with its column's name; there is no confirm step.
class AICalendarInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AICalendarInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

    // The dates of a task (index invalid when it has no row yet) or of a
    // project, as stored texts or empty.
    void setSelectedDates(const QModelIndex &index, const QString &dts1, const QString &dts2, const QString &dts3,
                          bool forceReload);
    void setSelectedProjectDates(const QString &uid, const QString &dts1, const QString &dts2, const QString &dts3,
                                 bool forceReload);
    // The form's current tab; -1 without a form.
    int selectedTab() const;

public slots:
    void selectTab(int tab);
    void dateSelected(const QString &sqldts);
    void startDateSelected(const QString &sqldts);
    void dueDateSelected(const QString &sqldts);

signals:
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject);

protected:
    void initPropertiesForQML() override;

private:
    void presetForm(bool backToFirstTab);

    QString _reviewDate;
    QString _startDate;
    QString _dueDate;
    QString _projectUID;
    bool _forTask = false;
    // Known by its uid: the list may be read again while the pop-over is open.
    QString _taskUID;
};
