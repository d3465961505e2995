#pragma once

#include <QLoggingCategory>

// Traces of start-up and the main controller; debug output is off unless
// QT_LOGGING_RULES enables it.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

// Scene code that traces without a category of its own writes to Qt's "qml"
// category: its debug lines are off too, unless QT_LOGGING_RULES enables
// them ("qml.debug=true"). Warnings of the scenes are still shown.
void quietUncategorizedSceneTraces();
