#pragma once

#include <QString>

// One way a scene, or a test double, reaches a member of a native object
// that it knows by name: a call with a number of arguments, a property read
// or write, or a handler of one of its signals.
struct MemberUse
{
    enum Kind { Call, Read, Write, Signal };

    Kind kind = Read;
    QString name;       // the name the object is known by ("QtHandler")
    QString member;
    int arguments = 0;  // for calls
    QString file;
    int line = 0;
    QString via;        // how an indirect use was found; empty when written directly

    // "QtHandler.lightFont(1 args)", "QtHandler.baseEmail", ...
    QString text() const
    {
        QString written = name + QLatin1Char('.') + member;
        switch (kind) {
        case Call:
            written += QStringLiteral("(%1 args)").arg(arguments);
            break;
        case Write:
            written += QStringLiteral(" = ...");
            break;
        case Signal:
            written += QStringLiteral(" (signal)");
            break;
        case Read:
            break;
        }
        return via.isEmpty() ? written : written + QStringLiteral(" [") + via + QLatin1Char(']');
    }

    QString place() const { return file + QLatin1Char(':') + QString::number(line); }

    bool operator==(const MemberUse &other) const
    {
        return kind == other.kind && name == other.name && member == other.member && arguments == other.arguments
            && file == other.file && line == other.line;
    }
};
