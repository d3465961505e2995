#include "stalewrites.h"

StaleWrites &StaleWrites::instance()
{
    static StaleWrites changes;
    return changes;
}

void StaleWrites::announce(const QString &name, GuardedWrite::Outcome outcome)
{
    emit instance().writeRefused(name, int(outcome));
}
