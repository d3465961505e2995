/*
 * Stands in for a printer page: a QPainter opened on the device gets the device's own engine,
 * which turns draw calls into entries in three public lists. The entries keep the order of
 * painting, and a test reads them directly or through the search helpers after painting. The
 * engine stores no painter state itself but asks the active painter for pen and clip at each call.
 * The lists grow until clear is called, so a device used for several pages needs it between them.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

// A page of 300 dots per inch that keeps what is painted on it instead of
// pixels: each text run with its place, font, pen and clip, each image with
// its target, each outline with its bounds and pen.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        // The y value is that of the baseline, not of the top edge; topOf converts it.
        QPointF baseline;
        QFont font;
        QColor pen;
        bool clipped = false;
        // Has a meaning only if clipped is true; without a clip the painter reports an empty
        // rectangle.
        QRectF clip;
    };
    struct Image
    {
        QRectF target;
        QImage image;
    };
    struct Shape
    {
        QRectF bounds;
        QColor pen;
        // True for entries from drawLines. The bounds of a level or upright line have no height or
        // no width.
        bool line = false;
    };

    // The default size is A4 at 300 dots per inch: 2480 * 25.4 / 300 is just under 210 mm, and
    // 3508 gives 297 mm.
    explicit RecordingPaintDevice(const QSize &size = QSize(2480, 3508))
        : m_size(size)
        , m_engine(std::make_unique<Engine>(this))
    {
    }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QVector<Text> texts;
    QVector<Image> images;
    QVector<Shape> shapes;

    void clear()
    {
        texts.clear();
        images.clear();
        shapes.clear();
    }
    QStringList textRuns() const
    {
        QStringList runs;
        for (const Text &text : texts)
            runs << text.text;
        return runs;
    }
    // The top of a run's line box: its baseline less the font's ascent.
    qreal topOf(const Text &text) const
    {
        // The metrics are taken for this device, so a font sized in points is measured at 300 dots
        // per inch and not at the screen's resolution. The cast is needed because QFontMetricsF
        // takes a non-const device.
        return text.baseline.y() - QFontMetricsF(text.font, const_cast<RecordingPaintDevice *>(this)).ascent();
    }
    // Returns the first match in painting order, or null. The pointer leads into texts, so it must
    // not be used after more text is painted or after clear.
    const Text *textStartingWith(const QString &start) const
    {
        for (const Text &text : texts) {
            if (text.text.startsWith(start))
                return &text;
        }
        return nullptr;
    }
    // The targets of the images equal to the resource.
    QVector<QRectF> placesOf(const QString &resource) const
    {
        // Images of different formats do not compare equal even with the same pixels, so both
        // sides are converted to one format first.
        const QImage wanted = QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVector<QRectF> places;
        for (const Image &image : images) {
            if (image.image.convertToFormat(QImage::Format_ARGB32_Premultiplied) == wanted)
                places << image.target;
        }
        return places;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // The cast cuts off the fraction, so a width of 2480 dots is reported as 209 mm.
            return int(m_size.width() * 25.4 / 300);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / 300);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Logical and physical resolution agree, so a 12 point font is 50 dots high: 12 / 72 *
            // 300.
            return 300;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPaintDevice *device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_device(device)
        {
        }
        // QPainter refuses to start on a device whose engine returns false here.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return QPaintEngine::User; }

        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            Text text;
            text.text = item.text();
            text.baseline = p;
            text.font = item.font();
            text.pen = painter()->pen().color();
            text.clipped = painter()->hasClipping();
            text.clip = painter()->clipBoundingRect();
            m_device->texts << text;
        }
        void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override
        {
            // Keeps the whole image even if only a part of it is drawn, as the source rectangle is
            // ignored. Pixmaps become images so that placesOf can compare them.
            m_device->images << Image{r, pm.toImage()};
        }
        void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
        {
            m_device->images << Image{r, image};
        }
        void drawPath(const QPainterPath &path) override { shape(path.boundingRect(), false); }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
        {
            shape(QPolygonF(QVector<QPointF>(points, points + count)).boundingRect(), false);
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                shape(QRectF(lines[i].p1(), lines[i].p2()).normalized(), true);
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                shape(rects[i], false);
        }

    private:
        void shape(const QRectF &bounds, bool line)
        {
            // Areas filled without a pen have no outline and are left out; lines are kept whatever
            // the pen.
            if (painter()->pen().style() == Qt::NoPen && !line)
                return;
            m_device->shapes << Shape{bounds, painter()->pen().color(), line};
        }
        RecordingPaintDevice *m_device;
    };

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
