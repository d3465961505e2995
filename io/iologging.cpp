/*
 * Defines the logging category, which by default passes messages from info upwards.
 */
#include "iologging.h"

Q_LOGGING_CATEGORY(lcIo, "quorvane.io", QtInfoMsg)
