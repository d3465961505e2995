#include "windowslogging.h"

Q_LOGGING_CATEGORY(lcWindows, "quorvane.windows", QtInfoMsg)
