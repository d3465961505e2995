/*
 * Keeps one height per combination of a key's three flags, eight at most, and gives the estimate
 * for combinations not yet measured.
 */
#include "rowheights.h"

void RowHeights::reset(int estimate)
{
    m_estimate = estimate;
    m_measured.clear();
}

int RowHeights::height(const Key &key) const
{
    return m_measured.value(slot(key), m_estimate);
}

bool RowHeights::isMeasured(const Key &key) const
{
    return m_measured.contains(slot(key));
}

bool RowHeights::remember(const Key &key, int height)
{
    // Read before the insert; a first measurement equal to the estimate returns false.
    const int before = this->height(key);
    m_measured.insert(slot(key), height);
    return before != height;
}
