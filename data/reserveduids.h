#pragma once

#include <QLatin1String>
#include <QString>

// The uids of the built-in lists. The first three are rows of aiprojects; the
// others are never stored rows.
namespace ReservedUID {
inline constexpr QLatin1String Inbox("GLOBAL INBOX");
inline constexpr QLatin1String Deleted("GLOBAL DELETED");
inline constexpr QLatin1String Completed("GLOBAL COMPLETED");
inline constexpr QLatin1String Projects("INTERNAL PROJECTS");
inline constexpr QLatin1String Contexts("INTERNAL CONTEXTS");
inline constexpr QLatin1String Focus("INTERNAL FOCUS");
inline constexpr QLatin1String JoinedProjects("INTERNAL JOINED PROJECTS");
inline constexpr QLatin1String Archives("INTERNAL ARCHIVES");
inline constexpr QLatin1String SectionHeader("INTERNAL SECTION HEADER");
inline constexpr QLatin1String RecentlyCompleted("INTERNAL RECENTLY COMPLETED");
inline constexpr QLatin1String RepeatingTasks("INTERNAL REPEATING TASKS");
inline constexpr QLatin1String ProjectDashboard("INTERNAL PROJECT DASHBOARD");
inline constexpr QLatin1String ReviewToday("INTERNAL REVIEW TODAY");
inline constexpr QLatin1String ReviewTomorrow("INTERNAL REVIEW TOMORROW");
inline constexpr QLatin1String ReviewThisWeek("INTERNAL REVIEW THIS WEEK");
inline constexpr QLatin1String ReviewNextWeek("INTERNAL REVIEW NEXT WEEK");
inline constexpr QLatin1String ReviewOverdue("INTERNAL REVIEW OVERDUE");
inline constexpr QLatin1String ReviewSomeday("INTERNAL REVIEW SOMEDAY");
inline constexpr QLatin1String ReviewNextSteps("INTERNAL REVIEW NEXT STEPS");
inline constexpr QLatin1String ReviewDuration("INTERNAL REVIEW DURATION");
inline constexpr QLatin1String ReviewFlagged("INTERNAL REVIEW FLAGGED");
inline constexpr QLatin1String ReviewPriority("INTERNAL REVIEW PRIORITY");
inline constexpr QLatin1String ReviewRepeating("INTERNAL REVIEW REPEATING");
inline constexpr QLatin1String ReviewEverything("INTERNAL REVIEW EVERYTHING");
inline constexpr QLatin1String ReviewCompletedDaily("INTERNAL REVIEW COMPSTATS DAILY");
inline constexpr QLatin1String ReviewCompletedWeekly("INTERNAL REVIEW COMPSTATS WEEKLY");
// The calendar's row for events it could not read.
inline constexpr QLatin1String ReviewFailure("INTERNAL REVIEW FAILURE");
// The calendar's day rows after tomorrow: the prefix and the day number.
inline constexpr QLatin1String ReviewDayPrefix("INTERNAL REVIEW DAY ");
// The scope bar's entries for no scope and, of the contexts, for tasks without any context.
inline constexpr QLatin1String DisplayAll("INTERNAL DISPLAY ALL");
inline constexpr QLatin1String DisplayNoContext("INTERNAL DISPLAY NONE");

// Ids that older versions gave to the review lists, still found in stored
// links and settings.
inline constexpr QLatin1String LegacyReviewByDate("GLOBAL REVIEW BY DATE");
inline constexpr QLatin1String LegacyReviewByDuration("GLOBAL REVIEW BY DURATION");
inline constexpr QLatin1String LegacyProjectDashboard("GLOBAL PROJECT DASHBOARD");
inline constexpr QLatin1String LegacyReviewSomeday("GLOBAL REVIEW SOMEDAY");
inline constexpr QLatin1String LegacyReviewFlagged("GLOBAL REVIEW FLAGGED");
inline constexpr QLatin1String LegacyReviewAll("GLOBAL REVIEW ALL");
inline constexpr QLatin1String LegacyReviewRepeating("GLOBAL REVIEW REPEATING");

// Every stored built-in list starts with GlobalPrefix, every made-up list or
// row with InternalPrefix, every review list with ReviewPrefix.
inline constexpr QLatin1String GlobalPrefix("GLOBAL");
inline constexpr QLatin1String InternalPrefix("INTERNAL");
inline constexpr QLatin1String ReviewPrefix("INTERNAL REVIEW");
// The rows a task list makes up (section headers, recently completed).
inline constexpr QLatin1String MadeUpRowPrefix("INTERNAL ");

// A built-in list, stored or made up: never a user's project or context.
inline bool isReserved(const QString &uid)
{
    return uid.startsWith(InternalPrefix) || uid.startsWith(GlobalPrefix);
}

// A list that is no home for a new task: a made-up list names no project,
// and a task filed under the trash's or the completed list's id would show in
// no list yet go with the next emptying of the trash. What is added while
// such a list is shown goes into the Inbox.
inline bool takesNoNewTasks(const QString &listUID)
{
    return listUID.startsWith(InternalPrefix) || listUID == Deleted || listUID == Completed;
}

// Where a task added while listUID is shown is stored.
inline QString homeOfNewTasks(const QString &listUID)
{
    return takesNoNewTasks(listUID) ? QString(Inbox) : listUID;
}

// A row that a task list makes up rather than loads.
inline bool isMadeUpRow(const QString &uid)
{
    return uid.startsWith(MadeUpRowPrefix);
}
} // namespace ReservedUID
