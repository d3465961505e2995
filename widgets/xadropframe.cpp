/*
 * Paints one clickable row with an icon at the left and a title beside it, and reports a press as
 * activated(). Sizes are kept unscaled and pass through scaledPixels() when used, so icon, text
 * and minimum size scale together.
 */
#include "xadropframe.h"

#include "pixelscale.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int MinimumWidth = 180;
constexpr int MinimumHeight = 21;
constexpr int IconSize = 22;
constexpr int IconLeft = 10;
// With an icon of 22, a raise of 13 puts its centre 2 above the middle: unscaled, in a row 40
// high, it spans 7 to 29.
constexpr int IconRaise = 13;
constexpr int TitleLeft = 40;
constexpr int FontPixelSize = 12;
const QColor Band(20, 20, 20, 200);
const QColor Outline(20, 20, 20, 50);
} // namespace

XADropFrame::XADropFrame(const QString &title, const QIcon &icon, QWidget *parent)
    : QWidget(parent)
    , _title(title)
    , _font(QStringLiteral("Open Sans Light"), 10)
    , _icon(icon)
{
    // Replaces the point size given to the font's constructor.
    _font.setPixelSize(scaledPixels(FontPixelSize));
}

QSize XADropFrame::minimumSizeHint() const
{
    return QSize(scaledPixels(MinimumWidth), scaledPixels(MinimumHeight));
}

void XADropFrame::mousePressEvent(QMouseEvent *event)
{
    // Sent on press, not on release, and for any mouse button.
    emit activated();
    event->accept();
}

void XADropFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Band);
    painter.setPen(QPen(Outline, 1));
    painter.drawRect(event->rect());

    const int side = scaledPixels(IconSize);
    painter.drawPixmap(scaledPixels(IconLeft), height() / 2 - scaledPixels(IconRaise),
                       _icon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off));

    painter.setFont(_font);
    const QRect area = rect().adjusted(scaledPixels(TitleLeft), 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // Measured with wrapping first, so that shadow and title share one rectangle and differ just
    // by the offset.
    const QRect titleRect = painter.fontMetrics().boundingRect(area, flags, _title);
    // A shadow one scaled pixel lower, then the title.
    painter.setPen(Qt::black);
    painter.drawText(titleRect.adjusted(0, scaledPixels(1), 0, 0), _title, QTextOption());
    painter.setPen(Qt::white);
    painter.drawText(titleRect, _title, QTextOption());
}
