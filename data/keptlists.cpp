#include "keptlists.h"

#include "actionmodel.h"

#include <algorithm>

KeptLists::KeptLists(int capacity) : m_capacity(capacity) {}

KeptLists::~KeptLists()
{
    // No nested event loop reads a kept model: it is on show nowhere.
    for (const QPointer<ActionModel> &model : m_models)
        delete model.data();
}

void KeptLists::keep(ActionModel *model, const DataStamp &now)
{
    if (!model)
        return;
    if (m_capacity <= 0 || model->readStamp() != now) {
        model->deleteLater();
        return;
    }
    // A list kept again replaces its older copy; lists read before a write
    // since would never come back, and a long one holds much memory.
    const QString key = model->readKey();
    for (auto kept = m_models.begin(); kept != m_models.end();) {
        if (!*kept || (*kept)->readKey() == key || (*kept)->readStamp() != now) {
            if (*kept)
                (*kept)->deleteLater();
            kept = m_models.erase(kept);
        } else {
            ++kept;
        }
    }
    m_models.emplace_back(model);
    while (int(m_models.size()) > m_capacity) {
        if (m_models.front())
            m_models.front()->deleteLater();
        m_models.pop_front();
    }
}

ActionModel *KeptLists::take(const QString &key, const DataStamp &now)
{
    const auto found = std::find_if(m_models.begin(), m_models.end(), [&key](const QPointer<ActionModel> &kept) {
        return kept && kept->readKey() == key;
    });
    if (found == m_models.end())
        return nullptr;
    ActionModel *model = *found;
    m_models.erase(found);
    if (model->readStamp() == now)
        return model;
    model->deleteLater();
    return nullptr;
}

void KeptLists::clear()
{
    for (const QPointer<ActionModel> &model : m_models) {
        if (model)
            model->deleteLater();
    }
    m_models.clear();
}
