/*
 * Looks up a method by name, argument count and QVariant parameters in the target's meta-object,
 * then runs it at once and copies its answer out. A missing target ends the call silently, while a
 * missing method or a failed run is logged; all three give false and leave the caller's result
 * untouched. Signature-based connections get the same kind of warning when they fail.
 */
#include "namedcalls.h"

#include "wiringlogging.h"

#include <QMetaMethod>
#include <QObject>

#include <array>

namespace {
// QMetaMethod::invoke takes ten arguments at most; a longer list is treated like a function that
// was not found.
constexpr int MaxArguments = 10;

// The method of that name taking that many variants; invalid when there is none.
QMetaMethod sceneFunction(const QMetaObject *meta, const char *function, int argumentCount)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod candidate = meta->method(i);
        if (candidate.name() != function || candidate.parameterCount() != argumentCount)
            continue;
        bool takesVariants = true;
        for (int p = 0; p < argumentCount && takesVariants; ++p)
            takesVariants = candidate.parameterType(p) == QMetaType::QVariant;
        if (takesVariants)
            return candidate;
    }
    return QMetaMethod();
}
} // namespace

bool invokeSceneFunction(QObject *target, const char *function, const QVariantList &arguments, QVariant *result)
{
    if (!target)
        return false;
    const QMetaMethod method = arguments.size() <= MaxArguments
                                   ? sceneFunction(target->metaObject(), function, arguments.size())
                                   : QMetaMethod();
    if (!method.isValid()) {
        qCWarning(lcWiring).nospace().noquote()
            << "no scene function " << function << " taking " << arguments.size() << " variants on "
            << target->metaObject()->className() << ' ' << target->objectName();
        return false;
    }

    // Q_ARG keeps a pointer to the variant in arguments, which outlives the call; the slots left
    // default are unnamed and end the argument list.
    std::array<QGenericArgument, MaxArguments> generic;
    for (int i = 0; i < arguments.size(); ++i)
        generic[i] = Q_ARG(QVariant, arguments.at(i));
    QVariant returned;
    // A method returning nothing gets an empty return argument, as a QVariant one would make
    // invoke fail on the type mismatch; the caller's result then becomes an invalid QVariant.
    const QGenericReturnArgument returnArgument =
        method.returnType() == QMetaType::QVariant ? Q_RETURN_ARG(QVariant, returned) : QGenericReturnArgument();
    const bool invoked = method.invoke(target, Qt::DirectConnection, returnArgument, generic[0], generic[1],
                                       generic[2], generic[3], generic[4], generic[5], generic[6], generic[7],
                                       generic[8], generic[9]);
    if (!invoked)
        qCWarning(lcWiring) << "scene function did not run:" << target->metaObject()->className()
                            << method.methodSignature();
    else if (result)
        *result = returned;
    return invoked;
}

bool connectNamed(const QObject *sender, const char *signal, const QObject *receiver, const char *method)
{
    if (QObject::connect(sender, signal, receiver, method))
        return true;
    // SIGNAL() and SLOT() prefix the signature with a kind code.
    qCWarning(lcWiring) << "cannot connect" << (sender ? sender->metaObject()->className() : "no sender")
                        << signal + 1 << "to" << (receiver ? receiver->metaObject()->className() : "no receiver")
                        << method + 1;
    return false;
}
