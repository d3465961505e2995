#pragma once

#include <QString>

// Task values that several parts of the dock write: the columns of the
// duration and the review date, the highest priority and the number of
// colour markers ("None" to "Magenta").
namespace TaskValues {
inline const QString DurationField = QStringLiteral("duration");
inline const QString ReviewField = QStringLiteral("review_dt");
inline constexpr int HighPriority = 3;
inline constexpr int ColorMarkerCount = 8;
} // namespace TaskValues
