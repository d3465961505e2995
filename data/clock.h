#pragma once

#include <QDateTime>

// The current local time for the timed services (reminders, the day break,
// My Day's review times) and the task menu's review dates. Tests install a
// clock they move by hand.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    static Clock *current();
    // Takes no ownership; nullptr restores the system clock.
    static void install(Clock *clock);
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The system's time moved by a fixed span: it runs on, so a timer armed from
// it comes when the clock says.
class ShiftedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_shift); }
    // From now on the clock reads moment at this instant.
    void setNow(const QDateTime &moment) { m_shift = QDateTime::currentDateTime().msecsTo(moment); }

private:
    qint64 m_shift = 0;
};

// A clock that stands still until it is set.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime &start) : m_now(start) {}

    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }
    void advanceMSecs(qint64 msecs) { m_now = m_now.addMSecs(msecs); }

private:
    QDateTime m_now;
};
