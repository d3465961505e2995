#include "levelpasswords.h"

#include "preferencestore.h"

#include <QCryptographicHash>

namespace LevelPasswords {

namespace {
// Levels in the order their passwords are tried: the universal one first.
constexpr int LevelsByPrecedence[] = {99, 5, 4, 3, 2, 1, 0};

QByteArray digest(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
}

// Looks at every byte, so the time taken does not tell how much matched.
bool equalInConstantTime(const QByteArray &left, const QByteArray &right)
{
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}
} // namespace

QString key(int level)
{
    return QStringLiteral("PWLevel") + QString::number(level);
}

bool hasPassword(int level)
{
    return PreferenceStore::contains(key(level));
}

bool matches(int level, const QString &password)
{
    return matchesDigest(level, digest(password));
}

bool matchesDigest(int level, const QByteArray &passwordDigest)
{
    if (!hasPassword(level))
        return false;
    return equalInConstantTime(passwordDigest, PreferenceStore::value(key(level)).toByteArray());
}

int levelFor(const QString &password)
{
    if (password.isEmpty())
        return NoLevel;
    const QByteArray typed = digest(password);
    for (int level : LevelsByPrecedence) {
        if (matchesDigest(level, typed))
            return level;
    }
    return NoLevel;
}

bool setPassword(int level, const QString &password)
{
    if (password.isEmpty())
        return PreferenceStore::remove(key(level));
    return PreferenceStore::setValue(key(level), digest(password));
}

} // namespace LevelPasswords
