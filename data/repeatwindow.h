#pragma once

#include "xahelper.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

// Places the occurrences of repeat rules in one review window. It finds the
// same occurrences, one after the other, as repeatsInTimespan called again
// past each find, but converts between local time and UTC only where a value
// needs it: the window's limits once, each stored text once, through
// LocalZone rather than a C-library lookup per conversion.
class RepeatWindow
{
public:
    RepeatWindow(const QDateTime &from, const QDateTime &till);

    // Whether the rule of a task with these stored start and end texts
    // repeats in the window; its occurrences, as stored texts, in order.
    bool occurrences(const QString &startText, const QString &endText, const QString &repeat,
                     QStringList *found);

private:
    struct Moment
    {
        QDate localDate;
        QTime localTime;
        qint64 utcMSecs = 0;
        bool isValid() const { return localDate.isValid(); }
    };
    Moment momentOf(const QString &stored);
    static Moment momentAt(qint64 utcMSecs);
    // The moment of the first search, standing in for a missing start.
    Moment now();
    QString storedTextAt(const QDate &day, const QTime &clockTime);

    QDateTime m_from;
    QDateTime m_till;
    qint64 m_fromMSecs = 0;
    qint64 m_tillMSecs = 0;
    QDateTime m_tillLocal;
    Moment m_now;
    // Many tasks share start texts and clock times.
    QHash<QString, Moment> m_moments;
    QHash<QPair<qint64, int>, QString> m_storedTexts;
};
