#pragma once

#include <QVariant>
#include <QVector>

// One row of a long read with each value as the text a list keeps of it: a
// stored text as it is, any other value as its text (a number in the form
// QVariant::toString gives it), none as "". The values of a column that are
// equal from row to row share one text where the reader can tell cheaply.
class SqlTextRow
{
public:
    int count() const { return m_texts.size(); }
    const QVariant &text(int column) const { return m_texts.at(column); }
    const QVector<QVariant> &texts() const { return m_texts; }
    // A reader that has every row it wants asks for no other: the statement
    // ends after this row.
    void stopReading() { m_stopped = true; }
    bool readingStopped() const { return m_stopped; }

    // The text of a value as a driver gives it.
    static QVariant textOf(const QVariant &value);

private:
    friend class SqlRunner;
    friend class SQLiteTextReader;
    QVector<QVariant> m_texts;
    bool m_stopped = false;
};
