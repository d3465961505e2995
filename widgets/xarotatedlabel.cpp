/*
 * Paints a label's text as a rotated white path in a fixed-size tab and reports a press on it. The
 * angle picks the anchor, and paintEvent centres the text there; QLabel's own painting is not
 * used.
 */
#include "xarotatedlabel.h"

#include "pixelscale.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int LabelWidth = 20;
constexpr int LabelHeight = 120;
constexpr int AnchorY = 60;
constexpr int AnchorXTopToBottom = 12;
constexpr int AnchorXBottomToTop = 8;
constexpr int LabelFontPixelSize = 14;
} // namespace

XARotatedLabel::XARotatedLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void XARotatedLabel::setAngle(int degrees)
{
    _angle = degrees;
    update();
}

// Just 270 uses x 8; other angles use 12. Both are scaled, like y 60.
QPoint XARotatedLabel::anchor() const
{
    return QPoint(scaledPixels(_angle == 270 ? AnchorXBottomToTop : AnchorXTopToBottom), scaledPixels(AnchorY));
}

QSize XARotatedLabel::sizeHint() const
{
    return QSize(scaledPixels(LabelWidth), scaledPixels(LabelHeight));
}

// Equal to the size hint, so layouts do not squeeze the tab.
QSize XARotatedLabel::minimumSizeHint() const
{
    return sizeHint();
}

void XARotatedLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit activated();
}

void XARotatedLabel::paintEvent(QPaintEvent *)
{
    QFont font(QStringLiteral("Open Sans"), 11, QFont::Normal);
    font.setPixelSize(scaledPixels(LabelFontPixelSize));
    font.setItalic(true);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);

    QPainterPath path;
    path.addText(QPointF(0, 0), font, text());
    // Relative to the baseline origin, where the path's text also starts.
    const QPointF centre = QFontMetrics(font).boundingRect(text()).center();

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Read from the last call back: the text's centre moves to the origin, is rotated there, and
    // ends up on the anchor.
    painter.translate(QPointF(anchor()) - centre);
    painter.translate(centre);
    painter.rotate(_angle);
    painter.translate(-centre);
    painter.fillPath(path, Qt::white);
}
