#pragma once

#include <QString>

// The passwords of the protection levels 0 to 5 and the universal password
// (99), kept in the preferences under "PWLevel" and the level. A password is
// stored salted and slow: "pbkdf2-sha256$<count>$<salt>$<key>" (salt and key
// in Base64), derived from its UTF-8 text. A 20-byte SHA-1 digest that an
// earlier version stored is still accepted, and replaced by the salted form
// at the first right entry. Every reader of these keys verifies through
// here; neither a password nor what is stored of it is ever traced.
namespace LevelPasswords {

QString key(int level);
bool hasPassword(int level);
// Compared in constant time; false when the level has no password. A right
// password for an old digest stores the level's password anew.
bool matches(int level, const QString &password);

constexpr int NoLevel = -1;
// The level a typed password unlocks: the first of 99, 5, 4, 3, 2, 1, 0
// whose password it is; NoLevel when it is none's, or empty. The levels are
// tried side by side on threads of their own; the caller waits for them.
int levelFor(const QString &password);
// An empty password removes the level's password. False when the settings
// file could not be written.
bool setPassword(int level, const QString &password);

// The iterations of a newly stored password: about a tenth of a second on a
// current desktop, for each level a typed password is tried against.
constexpr int Iterations = 50000;

} // namespace LevelPasswords
