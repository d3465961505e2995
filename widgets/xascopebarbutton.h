#pragma once

#include <QWidget>

// A button of the scope bar: a click triggers it.
class XAScopeBarButton : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void triggered();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
