/*
 * Checks one member use against a class's meta-object and turns uses into text keys and back. The
 * verdict and the wording of a refusal rest on the same two lookups, one for parameter counts and
 * one for properties. shortfall() expects a use that answers() has already refused, because it
 * explains the refusal without testing it again. The text made by key() is the form parseKey()
 * splits up.
 */
#include "metacontract.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
// The parameter counts of the methods of that name the engine can call.
QList<int> parameterCounts(const QMetaObject &meta, const QString &member, bool signalsOnly = false)
{
    QList<int> counts;
    const QByteArray name = member.toLatin1();
    // Counting from 0 takes in the inherited methods too, so a use may be answered by a base
    // class.
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.name() != name || method.access() == QMetaMethod::Private)
            continue;
        if (signalsOnly && method.methodType() != QMetaMethod::Signal)
            continue;
        if (!counts.contains(method.parameterCount()))
            counts << method.parameterCount();
    }
    // Sorted so that the message reads upwards: f(int a, int b = 0) has the counts 2 and 1 and is
    // shown as "1 or 2".
    std::sort(counts.begin(), counts.end());
    return counts;
}

QMetaProperty property(const QMetaObject &meta, const QString &member)
{
    // An unknown name gives index -1 and so an invalid property, for which isValid() and
    // isWritable() are both false. Callers need no check of their own.
    return meta.property(meta.indexOfProperty(member.toLatin1().constData()));
}

QString countsText(const QList<int> &counts)
{
    QStringList texts;
    for (int count : counts)
        texts << QString::number(count);
    return texts.join(QStringLiteral(" or "));
}
} // namespace

namespace MetaContract {

bool answers(const QMetaObject &meta, const MemberUse &use)
{
    switch (use.kind) {
    case MemberUse::Call:
        return parameterCounts(meta, use.member).contains(use.arguments);
    case MemberUse::Read:
        // A method's name without a call is a legal read in QML, as it yields the function itself,
        // so a method answers as well as a property.
        return property(meta, use.member).isValid() || !parameterCounts(meta, use.member).isEmpty();
    case MemberUse::Write:
        return property(meta, use.member).isWritable();
    case MemberUse::Signal:
        return !parameterCounts(meta, use.member, true).isEmpty();
    }
    return false;
}

QString shortfall(const QMetaObject &meta, const MemberUse &use)
{
    const QString className = QString::fromLatin1(meta.className());
    const QList<int> counts = parameterCounts(meta, use.member);
    const QMetaProperty found = property(meta, use.member);
    switch (use.kind) {
    case MemberUse::Call:
        // The count is not compared here: after a refusal, any count found is known to differ from
        // the one used.
        if (!counts.isEmpty())
            return QStringLiteral("%1::%2 takes %3 args").arg(className, use.member, countsText(counts));
        if (found.isValid())
            return QStringLiteral("%1::%2 is a property, not invokable").arg(className, use.member);
        break;
    case MemberUse::Write:
        if (found.isValid())
            return QStringLiteral("%1::%2 is a read-only property").arg(className, use.member);
        if (!counts.isEmpty())
            return QStringLiteral("%1::%2 is a method, not a property").arg(className, use.member);
        break;
    case MemberUse::Signal:
        if (!counts.isEmpty() || found.isValid())
            return QStringLiteral("%1::%2 is no signal").arg(className, use.member);
        return QStringLiteral("%1 has no such signal").arg(className);
    case MemberUse::Read:
        break;
    }
    return QStringLiteral("%1 has no such invokable/property").arg(className);
}

QString key(const QString &className, const MemberUse &use)
{
    // Name, file, line and via stay out of the key, so the same use in several scenes shares one
    // key. A call of member "go" with 2 arguments on class "Foo" becomes "Foo::go/2".
    QString suffix;
    switch (use.kind) {
    case MemberUse::Call:
        suffix = QString::number(use.arguments);
        break;
    case MemberUse::Read:
        suffix = QStringLiteral("read");
        break;
    case MemberUse::Write:
        suffix = QStringLiteral("write");
        break;
    case MemberUse::Signal:
        suffix = QStringLiteral("signal");
        break;
    }
    return className + QStringLiteral("::") + use.member + QLatin1Char('/') + suffix;
}

QString key(const QMetaObject &meta, const MemberUse &use)
{
    return key(QString::fromLatin1(meta.className()), use);
}

bool parseKey(const QString &text, QString *className, MemberUse *use)
{
    static const QRegularExpression form(QStringLiteral(R"(^([\w.]+)::([\w$]+)/(\d+|read|write|signal)$)"));
    const QRegularExpressionMatch match = form.match(text);
    // Both outputs are still untouched at this point, so a malformed key leaves the caller's
    // values as they were.
    if (!match.hasMatch())
        return false;
    *className = match.captured(1);
    use->member = match.captured(2);
    const QString suffix = match.captured(3);
    if (suffix == QLatin1String("read")) {
        use->kind = MemberUse::Read;
    } else if (suffix == QLatin1String("write")) {
        use->kind = MemberUse::Write;
    } else if (suffix == QLatin1String("signal")) {
        use->kind = MemberUse::Signal;
    } else {
        use->kind = MemberUse::Call;
        use->arguments = suffix.toInt();
    }
    return true;
}

} // namespace MetaContract
