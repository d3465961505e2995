#pragma once

#include "datastamp.h"

#include <QPointer>
#include <QString>
#include <deque>

class ActionModel;

// The lists shown last, kept whole for a return to them: a list asked for
// again has its rows at once, as long as nothing was written since they were
// read and they were not changed in the model since.
class KeptLists
{
public:
    explicit KeptLists(int capacity);
    ~KeptLists();
    KeptLists(const KeptLists &) = delete;
    KeptLists &operator=(const KeptLists &) = delete;

    // Keeps a model read whole from the data as it is `now` and unchanged
    // since (one that is not goes at once); the list kept longest goes when
    // there is no room, and those out of date go with it. Kept models go in
    // the event loop, as a model let go does.
    void keep(ActionModel *model, const DataStamp &now);
    // The kept model of that key whose rows are still those of the data as
    // it is `now`, taken out of the kept ones; null when there is none. A
    // kept model of that key that is out of date goes.
    ActionModel *take(const QString &key, const DataStamp &now);
    void clear();
    int size() const { return int(m_models.size()); }

private:
    int m_capacity;
    std::deque<QPointer<ActionModel>> m_models;
};
