#pragma once

#include <QLoggingCategory>

// Traces of import, export and mail code; debug output is off unless
// QT_LOGGING_RULES enables it. Never a mail's content.
Q_DECLARE_LOGGING_CATEGORY(lcIo)
