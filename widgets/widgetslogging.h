#pragma once

#include <QLoggingCategory>

// Traces of the dock, the pop-over windows and the desktop widgets.
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
