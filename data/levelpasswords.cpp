#include "levelpasswords.h"

#include "logging.h"
#include "preferencestore.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QVector>

#include <future>
#include <vector>

namespace LevelPasswords {

namespace {
// Levels in the order their passwords are tried: the universal one first.
constexpr int LevelsByPrecedence[] = {99, 5, 4, 3, 2, 1, 0};

const QString Scheme = QStringLiteral("pbkdf2-sha256");
const QChar Separator = QLatin1Char('$');
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int LegacyDigestBytes = 20;
// A count beyond this in a stored text is not ours: it would hold the
// program for minutes on every entry.
constexpr int MaxIterations = 10000000;

QByteArray derivedKey(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              KeyBytes);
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

QString storedForm(const QString &password)
{
    QVector<quint32> words(SaltBytes / int(sizeof(quint32)));
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char *>(words.constData()), SaltBytes);
    return QStringList{Scheme, QString::number(Iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derivedKey(password, salt, Iterations).toBase64())}
        .join(Separator);
}

enum class Verdict { NoMatch, Match, MatchOfOldDigest };

// The stored value of a level against a typed password. Anything that is
// neither form never matches.
Verdict verify(const QVariant &stored, const QString &password)
{
    if (stored.type() == QVariant::ByteArray && stored.toByteArray().size() == LegacyDigestBytes) {
        const QByteArray typed = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
        return equalInConstantTime(typed, stored.toByteArray()) ? Verdict::MatchOfOldDigest : Verdict::NoMatch;
    }
    const QStringList parts = stored.toString().split(Separator);
    if (parts.size() != 4 || parts.at(0) != Scheme)
        return Verdict::NoMatch;
    bool counted = false;
    const int iterations = parts.at(1).toInt(&counted);
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(3).toLatin1());
    if (!counted || iterations < 1 || iterations > MaxIterations || salt.isEmpty() || key.size() != KeyBytes)
        return Verdict::NoMatch;
    return equalInConstantTime(derivedKey(password, salt, iterations), key) ? Verdict::Match : Verdict::NoMatch;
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

namespace {
// Whether the verdict lets the password in; a right password for an old
// digest is stored anew, salted.
bool letsIn(int level, const QString &password, Verdict verdict)
{
    if (verdict == Verdict::MatchOfOldDigest && !setPassword(level, password))
        qCWarning(lcData) << "the password of level" << level << "could not be stored in its salted form";
    return verdict != Verdict::NoMatch;
}
} // namespace

bool matches(int level, const QString &password)
{
    if (password.isEmpty() || !hasPassword(level))
        return false;
    return letsIn(level, password, verify(PreferenceStore::value(key(level)), password));
}

int levelFor(const QString &password)
{
    if (password.isEmpty())
        return NoLevel;
    // Each level's key is derived on a thread of its own: a typed password
    // waits for the slowest level, not for every level in turn on the
    // window's thread. The settings are read here, where they belong.
    struct Trial
    {
        int level;
        std::future<Verdict> verdict;
    };
    std::vector<Trial> trials;
    for (int level : LevelsByPrecedence) {
        if (hasPassword(level))
            trials.push_back({level, std::async(std::launch::async, verify, PreferenceStore::value(key(level)),
                                                password)});
    }
    int unlocked = NoLevel;
    for (Trial &trial : trials) {
        const Verdict verdict = trial.verdict.get();
        if (unlocked == NoLevel && letsIn(trial.level, password, verdict))
            unlocked = trial.level;
    }
    return unlocked;
}

bool setPassword(int level, const QString &password)
{
    if (password.isEmpty())
        return PreferenceStore::remove(key(level));
    return PreferenceStore::setValue(key(level), storedForm(password));
}

} // namespace LevelPasswords
