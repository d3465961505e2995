#pragma once

#include "memberuse.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The meta-object of the classes of a source file as moc describes it (its
// JSON output), for classes that cannot be linked into one program: test
// doubles declared inside other tests' sources.
class MocDescription
{
public:
    // Runs moc on each file; false with the reasons in errors when one fails.
    bool describe(const QString &moc, const QStringList &files, QStringList *errors);

    bool contains(const QString &className) const { return m_classes.contains(className); }
    QString fileOf(const QString &className) const { return m_classes.value(className).file; }

    // What a scene could reach on the class, its described base classes
    // included: calls of its public methods, slots and signals (one use per
    // parameter count), handlers of its signals, reads and writes of its
    // properties. Each use's member and, as best known, line are set. The
    // walk up the base classes stops before any class in checkedElsewhere.
    QList<MemberUse> sceneMembers(const QString &className, const QStringList &checkedElsewhere = {}) const;

private:
    struct Class
    {
        QString file;
        QString base;
        QList<MemberUse> members;
    };

    QHash<QString, Class> m_classes;
};
