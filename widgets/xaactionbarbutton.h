#pragma once

#include <QPointer>
#include <QWidget>

class AIPickerPopOver;

// A button of an action bar that opens its pop-over picker below itself, or
// above when the picker would not fit on the screen.
class XAActionBarButton : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setPicker(AIPickerPopOver *picker);
    AIPickerPopOver *picker() const;

signals:
    void triggered();
    void triggered(XAActionBarButton *button);
    void closeAllPickers();
    void mouseEntered();
    void mouseLeft();

public slots:
    void showPicker();
    void closePicker();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPointer<AIPickerPopOver> _picker;
};
