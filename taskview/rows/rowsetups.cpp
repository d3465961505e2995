/*
 * Numbers setups by generation and reports what adopting one changes: adopting A, B, A yields
 * generations 1, 2, 1 and changes Look, Look, List.
 */
#include "rowsetups.h"

#include <QtGlobal>

namespace {
// The setups whose generation is kept for a return to them.
constexpr int KnownSetups = 8;
} // namespace

bool RowSetup::operator==(const RowSetup &other) const
{
    return componentPath == other.componentPath && mapStyle == other.mapStyle && nodeStyle == other.nodeStyle
           && colorMarkerStyle == other.colorMarkerStyle && notePreviewLines == other.notePreviewLines
           && qFuzzyCompare(pixelScale, other.pixelScale) && fontRenderType == other.fontRenderType
           && notesFontName == other.notesFontName && notesFontSize == other.notesFontSize
           && notesFontFlag == other.notesFontFlag;
}

RowSetups::Change RowSetups::adopt(const RowSetup &setup)
{
    // Generation 0 means nothing was adopted yet, so a first setup equal to the default one still
    // gets a number.
    if (m_generation != 0 && setup == m_current)
        return Change::None;
    int known = -1;
    for (int entry = 0; entry < m_known.size(); ++entry) {
        if (m_known.at(entry).first == setup)
            known = entry;
    }
    const Change change = m_generation != 0 && known >= 0 ? Change::List : Change::Look;
    m_current = setup;
    if (known >= 0) {
        m_generation = m_known.takeAt(known).second;
    } else {
        // A generation is never given to another setup.
        m_generation = ++m_generationsMade;
    }
    // A setup met again moves to the end, so the one adopted longest ago is dropped first; it
    // would return as a Look change.
    m_known.append({setup, m_generation});
    while (m_known.size() > KnownSetups)
        m_known.removeFirst();
    return change;
}
