#pragma once

#include <QObject>

// Tells the services that follow the stored tasks (the reminders) that a task
// was written: every logged change of aiitems is announced here, whoever
// made it. Announcements come within the write; a listener that reads the
// tasks again waits for the event loop, so that the write has committed.
class TaskChanges : public QObject
{
    Q_OBJECT

public:
    static TaskChanges &instance();
    static void announce();

signals:
    void tasksChanged();

private:
    TaskChanges() = default;
};
