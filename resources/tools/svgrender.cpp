// Build-time tool: renders one SVG drawing into images of given sizes, in its
// own colours or as a white silhouette. The format follows the output's
// extension (".png", ".ico").
// Usage: svgrender [--overlay <badge.svg>] <input.svg> <output> <size> <original|white>
//                  [<output> <size> <mode>]...
// A size is one number for a square, or "<width>x<height>". A badge is drawn
// over the input, in the same rectangle.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "svgrender: " << message << '\n';
    return 1;
}

// "24" is a square, "35x65" a rectangle; an empty size is a bad one.
QSize parseSize(const QString &text)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const int width = sides.constFirst().toInt(&widthOk);
    const int height = sides.constLast().toInt(&heightOk);
    if (sides.size() > 2 || !widthOk || !heightOk || width <= 0 || height <= 0)
        return QSize();
    return QSize(width, height);
}

QImage render(const QList<QSvgRenderer *> &layers, const QSize &size, bool white)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (QSvgRenderer *layer : layers)
        layer->render(&painter, QRectF(QPointF(0, 0), size));
    if (white) {
        // Keep the drawing's coverage, paint it white.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), Qt::white);
    }
    painter.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments();
    QString overlay;
    if (arguments.value(1) == QLatin1String("--overlay")) {
        overlay = arguments.value(2);
        arguments.erase(arguments.begin() + 1, arguments.begin() + 3);
    }
    if (arguments.size() < 5 || (arguments.size() - 2) % 3 != 0)
        return fail(QStringLiteral("usage: svgrender [--overlay <badge.svg>] <input.svg> <output> <size> <original|white> ..."));

    QSvgRenderer base(arguments.at(1));
    QSvgRenderer badge;
    QList<QSvgRenderer *> layers = {&base};
    if (!overlay.isEmpty()) {
        badge.load(overlay);
        layers << &badge;
    }
    for (const QSvgRenderer *layer : qAsConst(layers)) {
        if (!layer->isValid())
            return fail(QStringLiteral("not a valid SVG: ") + (layer == &base ? arguments.at(1) : overlay));
    }
    for (int i = 2; i + 2 < arguments.size(); i += 3) {
        const QString output = arguments.at(i);
        const QSize size = parseSize(arguments.at(i + 1));
        if (size.isEmpty())
            return fail(QStringLiteral("bad size: ") + arguments.at(i + 1));
        QImageWriter writer(output);
        if (!writer.write(render(layers, size, arguments.at(i + 2) == QLatin1String("white"))))
            return fail(output + QStringLiteral(": ") + writer.errorString());
    }
    return 0;
}
