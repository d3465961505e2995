#pragma once

#include <QString>

// The formats under which the program's own drags carry tasks, projects,
// contexts and calendar entries, for the drop targets that read them.
namespace DragFormats {
inline const QString TaskFormat = QStringLiteral("vellomarin/aiitems_id");
// With a dragged task: the project it comes from and the kind of list it was dragged from.
inline const QString TaskSourceProjectFormat = QStringLiteral("vellomarin/drag/source/aiprojects_uid");
inline const QString SourceTypeFormat = QStringLiteral("vellomarin/drag/source/type");
inline const QString ProjectFormat = QStringLiteral("vellomarin/aiprojects_uid");
inline const QString ContextFormat = QStringLiteral("vellomarin/aicontexts_uid");
inline const QString CalendarEntryFormat = QStringLiteral("vellomarin/aicalendar_entry_notes");
} // namespace DragFormats
