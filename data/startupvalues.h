#pragma once

#include <QString>

// Values fixed once by main before any other code runs.
QString applicationDirectory();
void setApplicationDirectory(const QString &path);

// The interface font family; empty until chooseDefaultFontFamily has run.
QString defaultFontFamily();
void chooseDefaultFontFamily();
