#pragma once

#include <QDate>
#include <QTime>
#include <QtGlobal>

// Conversions between UTC and the local clock without a C-library zone
// lookup per conversion. With TZ unset the C library looks at /etc/localtime
// again on every conversion; here the offset of each UTC day is asked once,
// at its first and its last second, and a day whose two offsets agree
// converts with that offset alone. Days with a clock change, and clock times
// near one, convert through QDateTime as before, so every answer is the one
// QDateTime gives.
//
// Each thread keeps its own offsets. They are dropped when TZ or the file
// /etc/localtime changes (looked at no more than once a second), so a change
// of the system's zone is followed as before.
class LocalZone
{
public:
    // The local day and clock time of a UTC moment, as
    // QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime() shows them.
    static void clockTimeAt(qint64 utcMSecs, QDate *date, QTime *time);

    // The UTC moment of a clock time on a local day, as
    // XAHelper::repeatOccurrenceAt gives it: a clock time the day skips lands
    // after the change, one it shows twice is the first. Both must be valid.
    static qint64 utcMSecsAt(const QDate &day, const QTime &clockTime);

    // Forgets every offset learned by this thread.
    static void forget();
};
