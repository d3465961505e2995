/*
 * Carries the values of one filter button as notifying properties, so that QML can bind to each of
 * them on its own. CalendarBarList makes its bars with all values given; a bar made empty is
 * filled through the setters. In the rows that list builds, date bars leave the minutes at 0 and
 * duration bars leave start and end null.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One button of the filter sidebar: a date range or a duration range.
class CalendarBarObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(bool smallDisplaySize READ smallDisplaySize WRITE setSmallDisplaySize NOTIFY smallDisplaySizeChanged)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QDateTime start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QDateTime end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(int durationEnd READ durationEnd WRITE setDurationEnd NOTIFY durationEndChanged)
    Q_PROPERTY(bool marker READ marker WRITE setMarker NOTIFY markerChanged)

public:
    // Emits no signals; the parent, when given, deletes the bar.
    CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                      const QDateTime &start, const QDateTime &end, int duration, int durationEnd, bool marker,
                      QObject *parent = nullptr);
    explicit CalendarBarObject(QObject *parent = nullptr);

    QString title() const { return m_title; }
    // An untranslated key such as MONTH or MIN, the same in every language. Several bars of a row
    // may share it.
    QString action() const { return m_action; }
    bool smallDisplaySize() const { return m_smallDisplaySize; }
    // The figure that goes with the title, such as the day of the month or a count of hours; 0
    // where there is none.
    int number() const { return m_number; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    // Inclusive bounds in minutes, from duration to durationEnd; Open has 0 for both.
    int duration() const { return m_duration; }
    int durationEnd() const { return m_durationEnd; }
    bool marker() const { return m_marker; }

    void setTitle(const QString &title);
    void setAction(const QString &action);
    void setSmallDisplaySize(bool smallDisplaySize);
    void setNumber(int number);
    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
    void setDuration(int duration);
    void setDurationEnd(int durationEnd);
    void setMarker(bool marker);

signals:
    // The signals carry no value: a receiver reads the property, which already holds the new one.
    void titleChanged();
    void actionChanged();
    void smallDisplaySizeChanged();
    void numberChanged();
    void startChanged();
    void endChanged();
    void durationChanged();
    void durationEndChanged();
    void markerChanged();

private:
    QString m_title;
    QString m_action;
    // The initialisers serve the constructor that takes only a parent: without them the plain bool
    // and int members would start undefined.
    bool m_smallDisplaySize = false;
    int m_number = 0;
    QDateTime m_start;
    QDateTime m_end;
    int m_duration = 0;
    int m_durationEnd = 0;
    bool m_marker = false;
};
