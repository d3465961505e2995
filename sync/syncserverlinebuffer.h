#pragma once

#include <QByteArray>
#include <QString>

// The data of a sync peer, taken line by line. Each byte is searched and
// copied a bounded number of times, however the data is cut into reads and
// however long its lines are.
class SyncServerLineBuffer
{
public:
    void append(const QByteArray &bytes);
    // The next complete line, without its line break and a carriage return
    // before it, decoded as UTF-8.
    bool takeLine(QString *line);
    // The data after the last complete line, taken as a line when it is
    // exactly text.
    bool takeRestIf(const QByteArray &text, QString *line);
    // Bytes not yet taken.
    int size() const { return _data.size() - _offset; }
    void clear();

private:
    QByteArray _data;
    int _offset = 0;  // start of the data not yet taken
    int _scanned = 0; // the data before this holds no line break after _offset
};
