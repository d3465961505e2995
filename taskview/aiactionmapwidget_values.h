#pragma once

#include <QString>

// Values that several parts of the map widget hand to the scenes: the colour
// of a retired node, the library's projects tab and the kinds of library rows.
namespace MapWidgetValues {
inline constexpr int RetiredNodeColor = 6;
inline constexpr int ProjectsTab = 1;
inline const QString ProjectKind = QStringLiteral("P");
inline const QString ContextKind = QStringLiteral("C");
} // namespace MapWidgetValues
