#pragma once

#include <QLocale>

// The language the desktop shows its texts in: the first of the system's
// interface languages (on Linux the LANGUAGE list, else the messages locale).
// It can differ from the locale that formats numbers and dates.
QLocale::Language systemInterfaceLanguage();
