#pragma once

#include <QCoreApplication>
#include <QString>

// What may be stored in a context's address and place columns: text no
// longer than the column holds, and coordinates as decimals in range. A
// coordinate may be typed with "." or ",", and is stored with "." and at
// most two decimals; an empty entry is no value.
class ContextFieldValues
{
    Q_DECLARE_TR_FUNCTIONS(ContextFieldValues)

public:
    struct Checked
    {
        bool accepted = false;
        QString value;   // what to store, when accepted
        QString problem; // what to tell the user, when not
    };

    static Checked check(const QString &column, const QString &typed);
    // How many characters the column holds; 0 for no text limit.
    static int maximumLength(const QString &column);
};
