#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list of uses that may stay unresolved for now, one line each:
//   Class::member/argcount  CODE  short reason
// where CODE names the open issue that builds the missing end. "#" starts a
// comment line. Every line must be needed: the owner reports the lines that
// nothing took (stale lines).
class PendingList
{
public:
    struct Line
    {
        int number = 0;
        QString key;
        QString code;
        QString reason;
        bool taken = false;
    };

    // Reads the file; malformed and repeated lines are reported in errors.
    bool load(const QString &fileName, QStringList *errors);

    // Marks the line of the key as needed; false when there is none.
    bool take(const QString &key);

    const QList<Line> &lines() const { return m_lines; }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QList<Line> m_lines;
};
