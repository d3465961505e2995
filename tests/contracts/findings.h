#pragma once

#include <QtTest>

// Fails the running test with every finding on a line of its own: a long
// list would be cut short in a single failure message.
inline void verifyNoFindings(const QStringList &findings, const QString &what)
{
    for (const QString &finding : findings)
        qWarning().noquote() << finding;
    if (!findings.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 %2, listed above").arg(findings.size()).arg(what)));
}
