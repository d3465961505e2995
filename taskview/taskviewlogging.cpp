/*
 * Defines the task view's log category; debug traces stay off by default.
 */
#include "taskviewlogging.h"

Q_LOGGING_CATEGORY(lcTaskView, "quorvane.taskview", QtInfoMsg)
