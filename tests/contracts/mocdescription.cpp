/*
 * Runs moc on source files, reads the JSON it writes and keeps the members of each class as
 * MemberUse records under the class name. describe() fills the table, and the queries answer from
 * it, so it has to run first. Further calls add to the same table. sceneMembers() then joins a
 * class with its described bases by following the stored base names.
 */
#include "mocdescription.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// The line of the first mention of member after the class's declaration.
int lineOf(const QStringList &lines, const QString &className, const QString &member)
{
    const QRegularExpression declaration(QStringLiteral(R"(^\s*class\s+%1\b)").arg(className));
    const QRegularExpression mention(QStringLiteral(R"(\b%1\b)").arg(QRegularExpression::escape(member)));
    int i = 0;
    while (i < lines.size() && !declaration.match(lines.at(i)).hasMatch())
        ++i;
    // The search starts on the class's own line and runs to the end of the source. The result
    // counts from 1; if the member is not mentioned it is the class's line, and 0 if no
    // declaration was found.
    for (int j = i; j < lines.size(); ++j)
        if (mention.match(lines.at(j)).hasMatch())
            return j + 1;
    return i < lines.size() ? i + 1 : 0;
}
} // namespace

bool MocDescription::describe(const QString &moc, const QStringList &files, QStringList *errors)
{
    QTemporaryDir output;
    for (int n = 0; n < files.size(); ++n) {
        const QString &file = files.at(n);
        // Numbering the outputs keeps files of the same name from different directories apart.
        const QString cpp = output.filePath(QStringLiteral("moc_%1.cpp").arg(n));
        QProcess process;
        process.start(moc, {QStringLiteral("--output-json"), QStringLiteral("-o"), cpp, file});
        // waitForFinished() is also false when moc cannot be started or runs beyond 30 seconds.
        // The remaining files are still described, so one run collects the failures of them all.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            *errors << QStringLiteral("%1: moc failed: %2").arg(file, QString::fromLocal8Bit(process.readAllStandardError()));
            continue;
        }
        QFile json(cpp + QStringLiteral(".json"));
        QFile source(file);
        if (!json.open(QIODevice::ReadOnly) || !source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *errors << QStringLiteral("%1: no description from moc").arg(file);
            continue;
        }
        const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
        const QJsonArray classes = QJsonDocument::fromJson(json.readAll()).object().value(QLatin1String("classes")).toArray();
        for (const QJsonValue &value : classes) {
            const QJsonObject description = value.toObject();
            const QString className = description.value(QLatin1String("className")).toString();
            Class described;
            described.file = file;
            // Only the first base is followed, which is where moc requires the QObject side to be.
            // Without a base the name stays empty.
            described.base = description.value(QLatin1String("superClasses")).toArray().first().toObject()
                                 .value(QLatin1String("name")).toString();
            const auto add = [&](MemberUse::Kind kind, const QString &member, int arguments) {
                MemberUse use;
                use.kind = kind;
                use.name = className;
                use.member = member;
                use.arguments = arguments;
                use.file = file;
                use.line = lineOf(lines, className, member);
                described.members << use;
            };
            for (const char *group : {"methods", "slots"}) {
                for (const QJsonValue &method : description.value(QLatin1String(group)).toArray()) {
                    const QJsonObject m = method.toObject();
                    if (m.value(QLatin1String("access")).toString() != QLatin1String("private"))
                        add(MemberUse::Call, m.value(QLatin1String("name")).toString(),
                            m.value(QLatin1String("arguments")).toArray().size());
                }
            }
            for (const QJsonValue &signal : description.value(QLatin1String("signals")).toArray())
                add(MemberUse::Signal, signal.toObject().value(QLatin1String("name")).toString(), 0);
            for (const QJsonValue &property : description.value(QLatin1String("properties")).toArray()) {
                const QJsonObject p = property.toObject();
                const QString name = p.value(QLatin1String("name")).toString();
                add(MemberUse::Read, name, 0);
                // MEMBER makes a property assignable without a WRITE function, so either entry
                // counts as writable.
                if (p.contains(QLatin1String("write")) || p.contains(QLatin1String("member")))
                    add(MemberUse::Write, name, 0);
            }
            // The class name is the only key: a later class of the same name replaces the earlier
            // one.
            m_classes.insert(className, described);
        }
    }
    return errors->isEmpty();
}

QList<MemberUse> MocDescription::sceneMembers(const QString &className, const QStringList &checkedElsewhere) const
{
    QList<MemberUse> members;
    QStringList seen = checkedElsewhere;
    // The class asked for is walked even if it is listed as checked elsewhere. For Fake deriving
    // from Base, with both listed, the result holds Fake's members and stops before Base. Adding
    // each visited name to seen also ends a circle of base names.
    seen.removeAll(className);
    for (QString name = className; m_classes.contains(name) && !seen.contains(name); name = m_classes.value(name).base) {
        seen << name;
        members << m_classes.value(name).members;
    }
    return members;
}
