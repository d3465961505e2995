/*
 * Declares the formatting helper whose invokable methods can be called from QML. They are const
 * and return plain text or a number, so a bad key shows up as an empty text and a log line, not as
 * an error.
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTime>

// The user's locale conventions and the stored date-time conversions for
// scenes. Format keys: 1/2 long/short date, 3-9 translated patterns, 14/15
// long/short time, 18/19 long/short date and time.
class LocaleHelper : public QObject
{
    Q_OBJECT

public:
    explicit LocaleHelper(QObject *parent = nullptr);

    Q_INVOKABLE QString pickerDateByDaysFromNow(int days) const;
    Q_INVOKABLE QString pickerDate(const QDate &date) const;
    Q_INVOKABLE QString localDate(const QDate &date, int key) const;
    Q_INVOKABLE QString localTime(const QTime &time, int key) const;
    Q_INVOKABLE QString localDateTime(const QDateTime &dateTime, int key) const;
    Q_INVOKABLE QString currentDate(int key) const;
    Q_INVOKABLE QString currentTime(int key) const;
    Q_INVOKABLE QString currentDateTime(int key) const;
    Q_INVOKABLE QString numericDateOrder() const;
    Q_INVOKABLE int firstDayOfWeek() const;
    Q_INVOKABLE QString decimalPoint() const;
    Q_INVOKABLE QString sqlDateToLocaleAdjustedDate(const QString &stored) const;
    Q_INVOKABLE QString sqlDateToLocaleDate(const QString &stored, bool timeOnly = false) const;

private:
    QString formatForKey(int key) const;
    QString checkedFormat(int key, int firstKey, int lastKey, const char *warning) const;

    // Default-constructed, so it takes the default locale in force when the helper is built; a
    // later QLocale::setDefault does not replace it.
    QLocale m_locale;
};
