/*
 * Shows a short message in a frameless window that stays on top, and takes it away again after
 * ShownMs. The constructor sets up place, style and label; showToFade shows the window and starts
 * a one-shot timer that ends in fadeOut. Closing there also frees the object, so a caller must not
 * use a plain pointer to it after that.
 */
#include "aidesktopinfoviewer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

AIDesktopInfoViewer::AIDesktopInfoViewer(QWidget *parent, const QString &text)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , _label(new QLabel(text))
{
    setObjectName(QStringLiteral("AIDesktopInfoViewer"));
    setAttribute(Qt::WA_TranslucentBackground);
    // One window per message: it goes away once it has faded.
    setAttribute(Qt::WA_DeleteOnClose);

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->geometry().size() : QSize(Width, Height);
    // On a 1920 x 1080 screen this gives x = 1240 / 2.3 = 539 and y = 980 * 0.5 = 490; without a
    // screen both are 0.
    setGeometry(int((desktop.width() - Width) / 2.3), int((desktop.height() - Height) * 0.5), Width, Height);

    _label->setMinimumSize(Width, Height);
    _label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    // The layout makes this window the label's parent, so the label is freed with it.
    layout->addWidget(_label, 0, Qt::AlignCenter);
    layout->addStretch();
    setStyleSheet(QStringLiteral("QFrame { background:transparent; } QLabel { background: rgba(0,0,0,180); "
                                 "color: white; border-radius: 10px; border-color: white; border-width: 1px; "
                                 "border-style: inset; }"));
}

void AIDesktopInfoViewer::setLabelFont(const QFont &font)
{
    _label->setFont(font);
}

QString AIDesktopInfoViewer::text() const
{
    return _label->text();
}

void AIDesktopInfoViewer::showToFade(const QString &text)
{
    if (!text.isEmpty())
        _label->setText(text);
    show();
    QTimer::singleShot(ShownMs, this, &AIDesktopInfoViewer::fadeOut);
}

void AIDesktopInfoViewer::fadeOut()
{
    hide();
    close();
}
