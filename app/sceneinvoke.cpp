/*
 * Looks a method up in the target's meta-object by name and number of arguments, then calls it at
 * once in the caller's thread.
 */
#include "sceneinvoke.h"

#include <QMetaMethod>
#include <QObject>

#include <array>

bool invokeSceneFunction(QObject *target, const char *function, const QVariantList &arguments, QVariant *result)
{
    constexpr int MaxArguments = 10;
    if (!target || arguments.size() > MaxArguments)
        return false;
    const QMetaObject *meta = target->metaObject();
    QMetaMethod method;
    // The indexes begin with the topmost base class, so of two methods with the same name and
    // argument count the inherited one is taken.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (candidate.name() == function && candidate.parameterCount() == arguments.size()) {
            method = candidate;
            break;
        }
    }
    if (!method.isValid())
        return false;

    std::array<QGenericArgument, MaxArguments> generic;
    // Q_ARG keeps only the address of the value, which lives in the caller's list until the call
    // is over; slots left empty end the argument list.
    for (int i = 0; i < arguments.size(); ++i)
        generic[i] = Q_ARG(QVariant, arguments.at(i));
    QVariant returned;
    // invoke() fails when the return type asked for differs from the method's, so only a QVariant
    // is asked for; otherwise the result is set to an invalid QVariant.
    const QGenericReturnArgument returnArgument =
        method.returnType() == QMetaType::QVariant ? Q_RETURN_ARG(QVariant, returned) : QGenericReturnArgument();
    const bool invoked = method.invoke(target, Qt::DirectConnection, returnArgument, generic[0], generic[1],
                                       generic[2], generic[3], generic[4], generic[5], generic[6], generic[7],
                                       generic[8], generic[9]);
    if (invoked && result)
        *result = returned;
    return invoked;
}
