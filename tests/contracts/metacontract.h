#pragma once

#include "memberuse.h"

#include <QMetaObject>
#include <QString>

// Whether a real class answers a use the way the QML engine would reach it:
// calls need a non-private method, slot or signal with exactly that many
// parameters (moc emits one method per default-argument count), reads any
// member of the name, writes a writable property, handlers a signal.
namespace MetaContract {

bool answers(const QMetaObject &meta, const MemberUse &use);

// Why the class does not answer, for the failure message.
QString shortfall(const QMetaObject &meta, const MemberUse &use);

// The pending-list form of a use on the class: "Class::member/2" for calls,
// "/read", "/write" and "/signal" for the others.
QString key(const QMetaObject &meta, const MemberUse &use);
QString key(const QString &className, const MemberUse &use);

// A key read back into the class name and a use; false when malformed.
bool parseKey(const QString &key, QString *className, MemberUse *use);

} // namespace MetaContract
