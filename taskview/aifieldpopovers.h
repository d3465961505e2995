#pragma once

#include "aipickerpopover.h"

#include <QModelIndex>
#include <QString>

// The pop-overs with which the user sets one field of the current task. Each
// presets its form with the task's value and reports the user's choice with
// one signal, which the task view controller writes into the task.

// The AID type: Action, Information or Decision. Hides itself after a choice.
class AIAIDInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIAIDInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedAID(int type);

public slots:
    void aidSelected(int level);

signals:
    void aidSelectionChanged(int level);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    int _aidType = 0;
};

// The priority, 0 (low) to 3 (high). Hides itself after a choice.
class AIPriorityInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIPriorityInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedPriority(int priority);

public slots:
    void prioritySelected(int level);

signals:
    void prioritySelectionChanged(int priority);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    int _priority = 0;
};

// The protection level L0 to L5. Stays open after a choice and shows it.
class AIProtectionLevelInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIProtectionLevelInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedProtectionLevel(const QModelIndex &index, int level);

public slots:
    void protectionLevelSelected(int level);

signals:
    void protectionLevelChanged(int level);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    int _level = 0;
};

// The repeat rule. Reports every rule the user builds and stays open.
class AIRepeatInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIRepeatInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedRepeatString(const QModelIndex &index, const QString &repeatString);

public slots:
    void repeatStringUpdated(const QString &repeatString);

signals:
    void repeatStringChanged(const QString &repeatString);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    QString _repeatString = QStringLiteral("0");
};

// The duration in whole minutes, edited as days, hours and minutes.
class AIDurationInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIDurationInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedDurationInMinutes(const QModelIndex &index, const QString &uid, int minutes);

public slots:
    void durationAssignmentChanged(int days, int hours, int minutes);

signals:
    void durationChanged(int minutes);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    QString _uid;
    int _minutes = 0;
};

// The progress percentage. Its form keeps plain pixel sizes on every screen.
class AIProgressInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIProgressInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    void setSelectedProgress(const QModelIndex &index, const QString &uid, int progress);

public slots:
    void progressAssignmentChanged(int progress);

signals:
    void progressChanged(int progress);

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;

private:
    QString _uid;
    int _progress = 0;
};
