/*
 * Defines the lcData log category, with debug messages off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcData, "quorvane.data", QtInfoMsg)
