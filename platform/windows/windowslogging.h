#pragma once

#include <QLoggingCategory>

// Traces of the Windows-service layer; debug output is off by default.
Q_DECLARE_LOGGING_CATEGORY(lcWindows)
