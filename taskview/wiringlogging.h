#pragma once

#include <QLoggingCategory>

// Calls and connections made by name, between scenes and controllers, that
// find nothing to reach: a missing function, slot or signal. Every message of
// this category is a fault, in every build; the tests fail on any.
Q_DECLARE_LOGGING_CATEGORY(lcWiring)
