#include "localzone.h"

#include "xahelper.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>

#include <sys/stat.h>

#include <climits>

namespace {
constexpr qint64 DayMSecs = 86400000;
constexpr qint64 HourMSecs = 3600000;
constexpr qint64 UnixEpochJulianDay = 2440588;
// Offsets lie within -12 h and +14 h; an earlier moment showing the same
// clock time lies at most two hours before (XAHelper::repeatOccurrenceAt).
constexpr qint64 NeighbourhoodBeforeMSecs = 16 * HourMSecs;
constexpr qint64 NeighbourhoodAfterMSecs = 14 * HourMSecs;
constexpr int ChangingDay = INT_MIN;
constexpr qint64 ZoneCheckIntervalMSecs = 1000;

qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Milliseconds of a local clock reading counted as if it were UTC.
qint64 wallMSecs(const QDate &date, const QTime &time)
{
    return (date.toJulianDay() - UnixEpochJulianDay) * DayMSecs + time.msecsSinceStartOfDay();
}

void splitWallMSecs(qint64 wall, QDate *date, QTime *time)
{
    const qint64 day = floorDiv(wall, DayMSecs);
    *date = QDate::fromJulianDay(day + UnixEpochJulianDay);
    *time = QTime::fromMSecsSinceStartOfDay(int(wall - day * DayMSecs));
}

// What identifies the zone the C library reads: TZ, and the file it falls back to.
struct ZoneIdentity
{
    QByteArray tz;
    bool tzSet = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;

    static ZoneIdentity current()
    {
        ZoneIdentity identity;
        identity.tzSet = qEnvironmentVariableIsSet("TZ");
        identity.tz = qgetenv("TZ");
        struct stat file;
        if (::stat("/etc/localtime", &file) == 0) {
            identity.device = file.st_dev;
            identity.inode = file.st_ino;
            identity.size = file.st_size;
            identity.modified = qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
        }
        return identity;
    }

    bool operator==(const ZoneIdentity &other) const
    {
        return tzSet == other.tzSet && tz == other.tz && device == other.device && inode == other.inode
            && size == other.size && modified == other.modified;
    }
};

struct Offsets
{
    // Seconds east of UTC of each UTC day (days since 1970), or ChangingDay.
    QHash<qint64, int> byDay;
    ZoneIdentity zone;
    QElapsedTimer sinceZoneCheck;

    void checkZone()
    {
        if (sinceZoneCheck.isValid() && sinceZoneCheck.elapsed() < ZoneCheckIntervalMSecs)
            return;
        sinceZoneCheck.start();
        const ZoneIdentity now = ZoneIdentity::current();
        if (!(now == zone)) {
            byDay.clear();
            zone = now;
        }
    }

    // The offset QDateTime applies at a UTC moment.
    static int probe(qint64 utcMSecs)
    {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime();
        return int((wallMSecs(local.date(), local.time()) - utcMSecs) / 1000);
    }

    int ofDay(qint64 day)
    {
        const auto known = byDay.constFind(day);
        if (known != byDay.constEnd())
            return *known;
        const int first = probe(day * DayMSecs);
        const int last = probe((day + 1) * DayMSecs - 1000);
        const int offset = first == last ? first : ChangingDay;
        byDay.insert(day, offset);
        return offset;
    }
};

thread_local Offsets offsets;
} // namespace

void LocalZone::clockTimeAt(qint64 utcMSecs, QDate *date, QTime *time)
{
    offsets.checkZone();
    const int offset = offsets.ofDay(floorDiv(utcMSecs, DayMSecs));
    if (offset == ChangingDay) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime();
        *date = local.date();
        *time = local.time();
        return;
    }
    splitWallMSecs(utcMSecs + qint64(offset) * 1000, date, time);
}

qint64 LocalZone::utcMSecsAt(const QDate &day, const QTime &clockTime)
{
    offsets.checkZone();
    const qint64 wall = wallMSecs(day, clockTime);
    // With one offset over every UTC day the answer could lie in, the clock
    // time exists once on that day.
    const qint64 firstDay = floorDiv(wall - NeighbourhoodBeforeMSecs, DayMSecs);
    const qint64 lastDay = floorDiv(wall + NeighbourhoodAfterMSecs, DayMSecs);
    const int offset = offsets.ofDay(firstDay);
    bool uniform = offset != ChangingDay;
    for (qint64 d = firstDay + 1; uniform && d <= lastDay; ++d)
        uniform = offsets.ofDay(d) == offset;
    if (uniform)
        return wall - qint64(offset) * 1000;
    return XAHelper::repeatOccurrenceAt(day, clockTime).toMSecsSinceEpoch();
}

void LocalZone::forget()
{
    offsets.byDay.clear();
    offsets.sinceZoneCheck.invalidate();
}
