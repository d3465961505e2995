#pragma once

#include "colourcontrast.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

// A table of texts and symbols of a live scene with the grounds they are
// drawn on, measured by WCAG 2's ratio.
namespace ContrastPairs {
// A colour of the live scene: a property of an item found by its path of
// object names (each searched below the one before; ".." is the parent).
// A ground that only some styles show counts only where it is on show; a
// ground its item fades (by the property named) counts as faded.
struct Shade
{
    enum Presence { Always, WhereShown };

    const char *path;
    const char *property;
    Presence presence = Always;
    const char *opacity = nullptr;
};

// A text or a symbol and what it is drawn on, top first; what shows through
// a translucent ground is the next one, and below the last the window.
struct Pair
{
    const char *what;
    Shade colour;
    // The property of the colour's item that fades it (its opacity), or none.
    const char *opacity;
    std::vector<Shade> grounds;
    double least;
    // A state of the colour's item (a bool property) that the pair is in.
    const char *state = nullptr;
};

// The platforms' looks a scene draws; each has colours of its own.
constexpr const char *Platforms[] = {"windows", "winrt", "osx", "ios", "android", "linux"};

constexpr double Text = ColourContrast::LeastForText;
constexpr double Symbol = ColourContrast::LeastForSymbols;

// Every pair measured below root, over the window's colour, one printed line
// each under the name of the style; the lines of the pairs under their bound
// in unreadable. A colour or ground the scene lacks fails the measure: its
// message is returned, and empty when all were found.
QString measureAll(QQuickItem *root, const QColor &window, const std::vector<Pair> &pairs, const QString &style,
                   QStringList *unreadable);
} // namespace ContrastPairs
