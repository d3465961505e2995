#pragma once

#include <QString>
#include <QStringList>

// Where OpenGL draws in software, Mesa compiles the drawing programs of each
// window's first frames, and the start waits for those frames: on an empty
// cache folder a first start took far longer than a returning one. When the
// program is built on a machine with an X server, a first start is made
// there and the programs its windows needed are kept beside the program
// (quorvane-driver-cache, installed in "driver-cache"). The driver reads
// them as read-only databases ahead of the user's own cache, which then
// takes only what the warmed one lacks; where the driver, its version, the
// processor or the number of processors the program may run on differ (the
// software renderer keys its cache on that number too, whatever threads it
// is told to draw with), nothing in it matches and the driver compiles as
// before.
namespace WarmedDriverCache {
// Mesa reads at most this many read-only databases.
constexpr int MostDatabases = 8;
// A database's header alone: one that holds no program.
constexpr qint64 EmptyDatabaseBytes = 16;

// Points the driver at the warmed databases of the program's folder, when
// there are any; before the first OpenGL context, with which the driver
// makes its screen and the screen's cache. Mesa reads the two variables at
// every use of its cache, so they stay set for the process (programs started
// from this one inherit them: a Mesa driver of theirs keeps a single-file
// cache of its own too). A choice of the user's about the driver's cache is
// left as it is. Whether the driver was pointed at them.
bool use(const QString &programFolder);

// The warmed database of that number (from 1) in a program's folder, without
// the suffixes of its two files ("quorvane" for "quorvane.foz" and
// "quorvane_idx.foz", then "quorvane-2" ...).
QString databaseBase(const QString &programFolder, int number = 1);
// Those of the folder with both their files, in their order.
QStringList databaseBases(const QString &programFolder);

// The processors this process may run on, as the driver counts them.
int processors();
// The warm-up keeps the number it ran on beside its databases (false when
// it could not); the number kept, 0 when there is none.
bool keepWarmedProcessors(const QString &programFolder);
int warmedProcessors(const QString &programFolder);

// The folder in which Mesa keeps its single-file caches, as Mesa chooses it
// from the environment.
QString singleFileCacheFolder();

// Mesa names a read-only database relative to the folder of one driver's
// cache, two levels below the cache folder, and lists them apart by commas;
// empty when one cannot be named so.
QString readOnlyDatabaseName(const QString &cacheFolder, const QString &databaseBase);
QString readOnlyDatabaseList(const QString &cacheFolder, const QStringList &databaseBases);
} // namespace WarmedDriverCache
