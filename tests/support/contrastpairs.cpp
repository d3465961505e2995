/*
 * Walks a list of colour pairs over a loaded scene, working out for each the colour and ground as
 * drawn and comparing their contrast with the least the pair allows. find resolves an item, read
 * takes a colour property from it, measure stacks the layers, and measureAll prints and collects
 * the results.
 */
#include "contrastpairs.h"

#include "sceneitems.h"

#include <QQuickItem>

#include <cstdio>

namespace ContrastPairs {
namespace {
// Each step goes to a named descendant or, for "..", to the parent: "a/../b" looks for b below a's
// parent. A step that finds nothing ends in null.
QQuickItem *find(QQuickItem *root, const char *path)
{
    QQuickItem *item = root;
    for (const QString &name : QString::fromLatin1(path).split(QLatin1Char('/'))) {
        item = name == QLatin1String("..") ? item->parentItem() : descendantNamed(item, name);
        if (!item)
            return nullptr;
    }
    return item;
}

QColor read(QQuickItem *root, const Shade &shade, QString *failure)
{
    QQuickItem *item = find(root, shade.path);
    const QVariant value = item ? item->property(shade.property) : QVariant();
    if (!value.canConvert<QColor>())
        *failure = QStringLiteral("no colour %1 of %2").arg(QLatin1String(shade.property), QLatin1String(shade.path));
    return value.value<QColor>();
}

// The colour as the window shows it and the ground below it, each
// translucent layer laid over what lies under it.
QString measure(QQuickItem *root, const QColor &window, const Pair &pair, QColor *colour, QColor *ground)
{
    QString failure;
    QQuickItem *item = find(root, pair.colour.path);
    // Switched on before any colour is read, so that ground and colour both show the state.
    if (pair.state && item)
        item->setProperty(pair.state, true);
    QColor below = window;
    // The grounds are listed from the top down, so the walk runs backwards and starts on the
    // window colour.
    for (auto layer = pair.grounds.crbegin(); layer != pair.grounds.crend(); ++layer) {
        const QQuickItem *layerItem = find(root, layer->path);
        if (layer->presence == Shade::WhereShown && layerItem && !layerItem->isVisible())
            continue;
        const QColor shade = read(root, *layer, &failure);
        // The layer's opacity property multiplies the colour's own alpha: 0.5 and 0.5 let a
        // quarter of the shade through.
        const double fade = layer->opacity && layerItem ? layerItem->property(layer->opacity).toDouble() : 1;
        below = ColourContrast::over(shade, shade.alphaF() * fade, below);
    }
    const QColor top = read(root, pair.colour, &failure);
    double alpha = top.alphaF();
    if (pair.opacity && item)
        alpha *= item->property(pair.opacity).toDouble();
    *colour = ColourContrast::over(top, alpha, below);
    *ground = below;
    if (pair.state && item)
        item->setProperty(pair.state, false);
    return failure;
}
} // namespace

QString measureAll(QQuickItem *root, const QColor &window, const std::vector<Pair> &pairs, const QString &style,
                   QStringList *unreadable)
{
    for (const Pair &pair : pairs) {
        QColor colour;
        QColor ground;
        const QString failure = measure(root, window, pair, &colour, &ground);
        // An unreadable colour ends the whole run with its text, while a low ratio is noted and
        // the next pair follows.
        if (!failure.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(pair.what), failure);
        const double ratio = ColourContrast::ratio(colour, ground);
        const QString line = QStringLiteral("%1, %2: %3 on %4, %5 : 1")
                                 .arg(style, QLatin1String(pair.what), colour.name(), ground.name())
                                 .arg(ratio, 0, 'f', 2);
        std::printf("%s\n", qPrintable(line));
        if (ratio < pair.least)
            *unreadable << line;
    }
    return QString();
}
} // namespace ContrastPairs
