#pragma once

#include "calendarbarobject.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

// One row of filter buttons: kind 0 the date ranges, kind 1 the duration
// ranges. The list owns its bars and is built once.
class CalendarBarList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<CalendarBarObject> list READ list NOTIFY listChanged)

public:
    enum Kind { DateRanges = 0, DurationRanges = 1 };

    explicit CalendarBarList(int kind = DateRanges, QObject *parent = nullptr);
    // The date ranges are built around now; tests pass a fixed moment.
    CalendarBarList(int kind, const QDateTime &now, QObject *parent = nullptr);

    QQmlListProperty<CalendarBarObject> list();
    const QList<CalendarBarObject *> &bars() const { return m_bars; }
    // Takes the values of the other list's bars when it has the same bars
    // (the same titles and actions, in order): false, changing nothing,
    // when it has others.
    bool takeValuesOf(const CalendarBarList &other);

signals:
    void listChanged();

private:
    void buildDateRanges(const QDateTime &now);
    void buildDurationRanges();
    void addBar(const QString &title, const QString &action, bool smallDisplaySize, int number,
                const QDateTime &start, const QDateTime &end, int duration, int durationEnd, bool marker);

    static void appendBar(QQmlListProperty<CalendarBarObject> *property, CalendarBarObject *bar);
    static int barCount(QQmlListProperty<CalendarBarObject> *property);
    static CalendarBarObject *barAt(QQmlListProperty<CalendarBarObject> *property, int index);
    static void clearBars(QQmlListProperty<CalendarBarObject> *property);

    QList<CalendarBarObject *> m_bars;
};
