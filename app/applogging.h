#pragma once

#include <QLoggingCategory>

// Traces of start-up and the main controller; debug output is off unless
// QT_LOGGING_RULES enables it.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
