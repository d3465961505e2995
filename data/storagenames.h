#pragma once

#include <QString>

// Names that several parts of the data layer spell alike: the tables their
// statements are built around, the schema version's key in the config table
// and the preference that names the database.
namespace StorageNames {
inline const QString Tasks = QStringLiteral("aiitems");
inline const QString Projects = QStringLiteral("aiprojects");
inline const QString Contexts = QStringLiteral("aicontexts");
inline const QString VersionKey = QStringLiteral("database.tables.version");
inline const QString DatabaseNameKey = QStringLiteral("prefDBDatabaseName");
} // namespace StorageNames
