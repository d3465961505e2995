#pragma once

#include <QString>

// The program's entry in the desktop's launcher or dock: a count and a
// progress bar, announced on the session bus with the launcher-entry signal
// that docks and panels listen to. Without a session bus it stays quiet.
class LauncherEntry
{
public:
    static QString applicationUri();

    // A count of 0 hides the count.
    static void setCount(int count);
    // A progress of 0 hides the bar; otherwise 1 to 100.
    static void setProgress(int percent);

private:
    static void announce(const QVariantMap &properties);
};
