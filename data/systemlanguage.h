#pragma once

#include <QLocale>

// The language the desktop shows its texts in: the first of the system's
// interface languages (on Linux the LANGUAGE list, else the messages locale).
// It can differ from the locale that formats numbers and dates.
QLocale::Language systemInterfaceLanguage();

// The language the desktop writes its dates in: on Linux that of LC_ALL,
// else LC_TIME, else LANG (the C locale's English without them), which the
// system locale's weekday and month names follow even where LANGUAGE asks
// for another.
QLocale::Language systemDateLanguage();
