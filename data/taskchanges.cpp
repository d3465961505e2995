/*
 * Sends one signal through a single shared object, built on first use.
 */
#include "taskchanges.h"

TaskChanges &TaskChanges::instance()
{
    static TaskChanges changes;
    return changes;
}

void TaskChanges::announce()
{
    emit instance().tasksChanged();
}
