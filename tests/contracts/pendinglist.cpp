/*
 * Reads the list of tolerated uses into memory and marks the entries that are asked for. load()
 * replaces what was held before, and take() then sets the flag by which unused entries can be
 * told.
 */
#include "pendinglist.h"

#include "metacontract.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

bool PendingList::load(const QString &fileName, QStringList *errors)
{
    m_fileName = fileName;
    m_lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *errors << QStringLiteral("%1: cannot be read").arg(fileName);
        return false;
    }
    static const QRegularExpression form(QStringLiteral(R"(^(\S+)\s+([A-Z]+\d+)\s+(\S.*)$)"));
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        ++number;
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = form.match(text);
        QString className;
        MemberUse use;
        const QString where = QStringLiteral("%1:%2: ").arg(fileName).arg(number);
        if (!match.hasMatch() || !MetaContract::parseKey(match.captured(1), &className, &use)) {
            *errors << where + QStringLiteral("not of the form \"Class::member/argcount  CODE  reason\": ") + text;
            continue;
        }
        // The first line with a key is kept and a repeat only reported, so take() has one line to
        // mark per key.
        const auto same = std::find_if(m_lines.cbegin(), m_lines.cend(),
                                       [&match](const Line &line) { return line.key == match.captured(1); });
        if (same != m_lines.cend()) {
            *errors << where + QStringLiteral("repeats line %1").arg(same->number);
            continue;
        }
        m_lines << Line{number, match.captured(1), match.captured(2), match.captured(3), false};
    }
    // Only an unreadable file gives false. Malformed lines leave the result true, so the caller
    // must look at errors too.
    return true;
}

bool PendingList::take(const QString &key)
{
    for (Line &line : m_lines) {
        if (line.key == key) {
            // Taking a key again succeeds as well, so several uses can share one line.
            line.taken = true;
            return true;
        }
    }
    return false;
}
