#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// Everything a row scene takes at its creation: a scene made for one setup
// shows rows of that setup only.
struct RowSetup
{
    QString componentPath;
    int mapStyle = 0;
    int nodeStyle = 0;
    int colorMarkerStyle = 0;
    int notePreviewLines = 0;
    double pixelScale = 1;
    int fontRenderType = 0;
    QString notesFontName;
    int notesFontSize = 0;
    int notesFontFlag = 0;
    bool operator==(const RowSetup &other) const;
};

// The setup new row scenes take, and its generation, which the kind of every
// row scene carries. A setup met again (that of the lists before the
// dashboard's panels) takes its generation again: the records and spare
// scenes kept for it fit (a List change); a setup not met before leaves no
// use for them (a Look change).
class RowSetups
{
public:
    enum class Change { None, List, Look };

    Change adopt(const RowSetup &setup);
    const RowSetup &current() const { return m_current; }
    quint64 generation() const { return m_generation; }

private:
    RowSetup m_current;
    quint64 m_generation = 0;
    // The setups met last, with their generations (the latest last).
    QVector<QPair<RowSetup, quint64>> m_known;
    quint64 m_generationsMade = 0;
};
