#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>

// One row of the expanded drop target: an icon and a title on a dark band;
// a click on it reports activated().
class XADropFrame : public QWidget
{
    Q_OBJECT

public:
    XADropFrame(const QString &title, const QIcon &icon, QWidget *parent = nullptr);

    QString title() const { return _title; }
    QSize minimumSizeHint() const override;

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString _title;
    QFont _font;
    QIcon _icon;
};
