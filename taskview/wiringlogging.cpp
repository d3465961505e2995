/*
 * Defines the wiring log category, which by default passes warnings and above.
 */
#include "wiringlogging.h"

Q_LOGGING_CATEGORY(lcWiring, "quorvane.wiring", QtWarningMsg)
