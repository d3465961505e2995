#pragma once

#include <QLoggingCategory>

// Traces of the edition's controller; debug output is off unless QT_LOGGING_RULES enables it.
Q_DECLARE_LOGGING_CATEGORY(lcEdition)
