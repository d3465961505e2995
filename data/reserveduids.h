#pragma once

#include <QLatin1String>

// The uids of the built-in lists. The first three are rows of aiprojects; the
// others are never stored rows.
namespace ReservedUID {
inline const QLatin1String Inbox("GLOBAL INBOX");
inline const QLatin1String Deleted("GLOBAL DELETED");
inline const QLatin1String Completed("GLOBAL COMPLETED");
inline const QLatin1String Projects("INTERNAL PROJECTS");
inline const QLatin1String Contexts("INTERNAL CONTEXTS");
inline const QLatin1String SectionHeader("INTERNAL SECTION HEADER");
inline const QLatin1String RecentlyCompleted("INTERNAL RECENTLY COMPLETED");
inline const QLatin1String ProjectDashboard("INTERNAL PROJECT DASHBOARD");
inline const QLatin1String ReviewToday("INTERNAL REVIEW TODAY");
inline const QLatin1String ReviewTomorrow("INTERNAL REVIEW TOMORROW");
inline const QLatin1String ReviewThisWeek("INTERNAL REVIEW THIS WEEK");
inline const QLatin1String ReviewNextWeek("INTERNAL REVIEW NEXT WEEK");
inline const QLatin1String ReviewOverdue("INTERNAL REVIEW OVERDUE");
inline const QLatin1String ReviewSomeday("INTERNAL REVIEW SOMEDAY");
inline const QLatin1String ReviewNextSteps("INTERNAL REVIEW NEXT STEPS");
inline const QLatin1String ReviewDuration("INTERNAL REVIEW DURATION");
inline const QLatin1String ReviewFlagged("INTERNAL REVIEW FLAGGED");
inline const QLatin1String ReviewPriority("INTERNAL REVIEW PRIORITY");
inline const QLatin1String ReviewRepeating("INTERNAL REVIEW REPEATING");
inline const QLatin1String ReviewEverything("INTERNAL REVIEW EVERYTHING");
// The scope bar's entries for no scope and for tasks without a context.
inline const QLatin1String DisplayAll("INTERNAL DISPLAY ALL");
inline const QLatin1String DisplayNone("INTERNAL DISPLAY NONE");
} // namespace ReservedUID
