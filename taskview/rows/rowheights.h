#pragma once

#include <QHash>

// The heights of rows by what decides them. A row scene sizes itself from
// the list's setup (style, note preview lines, fonts, pixel scale: a new
// setup starts a new cache) and from its own kind and whether it shows a
// note preview; the title is clipped to its line and the pills keep to
// theirs, so neither the title's text nor the width changes a row's height,
// except on a selected row, which may take lines for its pills. Rows not
// measured yet take the height measured last for their kind of row, or the
// estimate before any was measured.
class RowHeights
{
public:
    struct Key
    {
        bool header = false;
        bool notePreview = false;
        // A selected row's height stands for no other row's.
        bool selected = false;
    };

    // Forgets every measured height; `estimate` stands for them until rows are measured.
    void reset(int estimate);
    int estimate() const { return m_estimate; }
    int height(const Key &key) const;
    bool isMeasured(const Key &key) const;
    // Remembers a measured height; true when it differs from what the key gave before.
    bool remember(const Key &key, int height);

private:
    static int slot(const Key &key)
    {
        return (key.selected ? 4 : 0) + (key.header ? 2 : 0) + (key.notePreview ? 1 : 0);
    }

    int m_estimate = 0;
    QHash<int, int> m_measured;
};
