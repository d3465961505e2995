#pragma once

#include <QWidget>

class QLabel;

// A translucent rounded message in the middle of the screen that hides and
// deletes itself shortly after it is shown.
class AIDesktopInfoViewer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ShownMs = 1400;

    explicit AIDesktopInfoViewer(QWidget *parent = nullptr, const QString &text = QString());

    void setLabelFont(const QFont &font);
    QString text() const;
    // An empty text keeps the one shown before.
    void showToFade(const QString &text);

public slots:
    void fadeOut();

private:
    static constexpr int Width = 680;
    static constexpr int Height = 100;

    QLabel *_label;
};
