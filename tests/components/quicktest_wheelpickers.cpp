// The duration and time wheel pickers and the duration panel that holds one,
// from the program's resources under Qt Quick Test: real clicks, drags and
// flicks, and the clock the tests move for the no-past mode.
#include "quicktesthost.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

// What the screen shows of an item, read as the platform shows the window
// (the test's own image grab stays empty under the software renderer).
class ScreenPixels : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QColor pixel(QQuickItem *item, qreal x, qreal y) const
    {
        QQuickWindow *window = item->window();
        const QPointF point = item->mapToScene(QPointF(x, y));
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        return image.pixelColor(point.toPoint());
    }
};

class WheelPickersSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("screenPixels"), &m_pixels);
    }

private:
    ScreenPixels m_pixels;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<WheelPickersSetup>(argc, argv, "tst_wheelpickers", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_wheelpickers.moc"
