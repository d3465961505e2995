/*
 * Defines the logging category, whose debug output is off by default.
 */
#include "widgetslogging.h"

Q_LOGGING_CATEGORY(lcWidgets, "quorvane.widgets", QtInfoMsg)
