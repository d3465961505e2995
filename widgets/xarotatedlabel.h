#pragma once

#include <QLabel>
#include <QPoint>

// The collapsed drop target's tab: its text painted a quarter turn rotated,
// centred on an anchor point that depends on the angle.
class XARotatedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit XARotatedLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // 90 reads top to bottom, 270 bottom to top.
    void setAngle(int degrees);
    int angle() const { return _angle; }
    QPoint anchor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int _angle = 90;
};
