/*
 * Defines the sync logging category; debug messages are off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcSync, "quorvane.sync", QtInfoMsg)
