#pragma once

#include <QCoreApplication>
#include <QString>

// A name the user typed or pasted into a title editor or an add field,
// cleaned as every name is (see ItemName). A name that cannot be stored is
// refused with a word to the user, as the program's other refusals are; a
// blank new title of an entry that has one is a cancel that keeps the old
// title, and says nothing.
class TypedName
{
    Q_DECLARE_TR_FUNCTIONS(TypedName)

public:
    enum class Use { NewEntry, Rename };

    // The name to store; empty when there is none.
    static QString take(const QString &typed, Use use);
    // The user is told why a typed name was refused (see ItemName::refusalText).
    static void tellRefusal(const QString &reason);
};
