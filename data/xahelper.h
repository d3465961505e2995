#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QModelIndex>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

class ActionModel;
struct SelectionReads;
class QPainter;

// Shared helpers without state: stored date-time texts, uids, durations,
// repeat rules, display fonts, colour markers, names and icons. Later parts of
// the program add their helpers here.
class XAHelper
{
    Q_DECLARE_TR_FUNCTIONS(XAHelper)

public:
    // Display fonts. The role fonts take the configured size (callers pass -1).
    static QFont topLevelFontWithSize(int size);
    static QFont sectionHeaderFontWithSize(int size);
    static QFont taskGroupFontWithSize(int size);
    static QFont singleTaskFontWithSize(int size);
    static QFont fallbackFontWithSize(int size);
    static QString topLevelFontName();
    static QString sectionHeaderFontName();
    static QString taskGroupFontName();
    static QString singleTaskFontName();
    static int topLevelFontSize();
    static int sectionHeaderFontSize();
    static int taskGroupFontSize();
    static int singleTaskFontSize();
    static QString taskNotesFontName();
    static int taskNotesFontSize();
    static int taskNotesFontFlag();
    static QFont taskNotesFont();
    static QString mapTitleFontName();
    static int mapTitleFontSize();
    static QFont mapTitleFont();
    static void setTopLevelFont(const QString &family, bool bold, bool italic, int size);
    static void setSectionHeaderFont(const QString &family, int weight, bool bold, bool italic, int size);
    static void setTaskGroupFont(const QString &family, bool bold, bool italic, int size);
    static void setSingleTaskFont(const QString &family, bool bold, bool italic, int size);
    static void setTaskNotesFont(const QString &family, bool bold, bool italic, int size);
    static void setMapTitleFont(const QString &family, int weight, bool italic, int size);
    static QFont calendarEntryFont(bool small, int sizeSelection, bool light);
    static QString defaultFontFamily();

    // Colour markers, names, icons and text utilities.
    static QString colorMarkerName(int value);
    static QString colorMarkerColorCode(int value);
    static QIcon colorMarkerIcon(const QString &color, bool selected);
    static int viewSettingsWithColorMarker(int marker, int viewsettings);
    static int viewSettingsWithViewOptions(int options, int viewsettings);
    static QString protectionLevelName(int level);
    static QString monthName(const QDate &date);
    static QString weekdayName(const QDate &date);
    static QString shortWeekdayName(const QDate &date);
    static QString iconPathForNode(const QString &uid, const QString &type, const QString &kind,
                                   const QString &flagged, bool small, bool white);
    static QSize paintContextToken(QPainter *painter, const QFont &font, const QRect &rect,
                                   const QString &roleLetter, const QString &text,
                                   bool highlighted, bool selected, int scale);
    static QSize contextTokenSize(const QFont &font, const QRect &rect, const QString &roleLetter,
                                  const QString &text, int scale);
    static QString escapeHTML(const QString &text);
    static QString decodeURLEscapes(const QString &text);
    static QString firstLinesOfText(const QString &text, int n);
    static int levelOfIndex(const QModelIndex &index);
    static QIcon windowIcon();
    // The model's database is "MASTER"; the flag is read there.
    static bool isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid);
    // The projects among uids that isProjectReadOnly answers true for, read at once and without a warning.
    static QSet<QString> readOnlyProjectsAmong(const QStringList &uids);
    // The same test for the stored project of a task.
    static bool isTaskInReadOnlyProject(ActionModel *model, bool displayWarningDialog, const QString &taskUID);

    // Stored date-time text "yyyy-MM-dd HH:mm:ss +0000" and uids.
    static QString createUID(const QString &suffix);
    static QString sqlStringFromDateTime(const QDateTime &dateTime);
    static QString currentSQLDateTime();
    static QDateTime dateTimeFromSQLString(const QString &stored);
    // The same moment in UTC, for comparisons that need no local clock.
    static QDateTime utcDateTimeFromSQLString(const QString &stored);
    // The local day and clock time of a stored text, without a C-library
    // zone lookup per call (LocalZone); false for an unreadable text.
    static bool localDateAndTimeFromSQLString(const QString &stored, QDate *date, QTime *time);
    static QString localDateTimeStringFromSQLString(const QString &stored);
    static QString localeStringFromSQLString(const QString &stored, bool timeOnly = false, bool dateOnly = false);
    static QString localeDateStringFromSQLString(const QString &stored);
    static int dateStateForSQLDates(const QString &first, const QString &second);
    static QString getLocaleTimeZoneOffset();
    static QString convertLocaleDateToSQLNotation(const QString &localeDate);
    static QString convertLocaleTimeToSQLNotation(const QString &localeTime);
    static QString convertLocaleDateTimeToSQLNotation(const QString &localeDateTime);

    // Durations and repeat rules.
    static int durationMinutesFromText(const QString &text);
    static int durationDaysPart(const QString &text);
    static int durationHoursPart(const QString &text);
    static int durationMinutesPart(const QString &text);
    static QString durationTextFromMinutes(int minutes);
    static QString durationText(const QString &duration, bool compact);
    static QString repeatPatternText(const QString &repeat);
    static QString ordinalText(int index);
    static QString monthNameForIndex(int index);
    static QString weekdayNameForIndex(int index);
    // Shorter rule texts never repeat.
    static constexpr int MinimumRepeatRuleLength = 3;
    static bool repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &repeat,
                                  const QDateTime &from, const QDateTime &till,
                                  QDateTime *nextRepeatFoundAt, bool excludeFromDate);
    // The search of repeatsInTimespan on local calendar days, with its limits
    // already worked out: the rule's first day and clock time, the lowest day
    // that may match, the local moment the walk must not pass and the
    // window's last day (invalid for an open window).
    struct RepeatSearch
    {
        QDate firstDay;
        QTime clockTime;
        QDate lowerDay;
        QDate upperDay;
        QTime upperTime;
        QDate tillDay;
        bool excludeFromDate = false;
    };
    // The day of the first occurrence the search finds, or an invalid date.
    static QDate repeatDayInTimespan(const QString &repeat, const RepeatSearch &search);
    // The clock time of a rule's occurrences: the start's, or the day's
    // beginning for a task without a start (the search itself begins now), so
    // that one occurrence has one stored time all day long.
    static QTime occurrenceClockTime(const QDateTime &start);
    // The local moment of an occurrence on a day at the rule's clock time.
    static QDateTime repeatOccurrenceAt(const QDate &day, const QTime &clockTime, Qt::TimeSpec spec = Qt::LocalTime);

    // Moves of tasks on a task view, written through the view's model. The
    // segment is an ActionModel::DroppedOnNodeSegment value (-1: no row hit).
    // A move into (or out of) a read-only shared project is refused. The
    // caller's reads of the tasks, when it made them (covering every task of
    // the list), spare the move reading them again.
    static bool moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                   ActionModel *actionmodel, const SelectionReads *reads = nullptr);
    static QStringList moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                            ActionModel *actionmodel, bool resetInformOnProgress);
};
