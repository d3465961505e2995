#pragma once

#include <QByteArray>
#include <QString>

// The passwords of the protection levels 0 to 5 and the universal password
// (99), kept in the preferences under "PWLevel" and the level as the 20-byte
// SHA-1 digest of their UTF-8 text, the form every reader shares. Neither a
// password nor a digest is ever traced.
namespace LevelPasswords {

QString key(int level);
bool hasPassword(int level);
// Compared in constant time; false when the level has no password.
bool matches(int level, const QString &password);
bool matchesDigest(int level, const QByteArray &digest);

constexpr int NoLevel = -1;
// The level a typed password unlocks: the first of 99, 5, 4, 3, 2, 1, 0
// whose password it is; NoLevel when it is none's, or empty.
int levelFor(const QString &password);
// An empty password removes the level's password. False when the settings
// file could not be written.
bool setPassword(int level, const QString &password);

} // namespace LevelPasswords
