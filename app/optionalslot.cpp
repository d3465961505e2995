/*
 * Finds a method by signature at run time and calls it before returning.
 */
#include "optionalslot.h"

#include <QMetaMethod>
#include <QObject>

bool invokeIfPresent(QObject *target, const char *signature, QGenericArgument a0, QGenericArgument a1,
                     QGenericArgument a2)
{
    if (!target)
        return false;
    // The lookup compares text exactly, so spacing must be normalized first.
    const int index = target->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        return false;
    return target->metaObject()->method(index).invoke(target, Qt::DirectConnection, a0, a1, a2);
}
