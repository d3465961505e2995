// Another program's window for the journeys: shown at the place given, it
// drags what its arguments name when the mouse is pressed in it, then ends.
//   journey_dragsource <x> <y> text <the text>
//   journey_dragsource <x> <y> url <the link>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
constexpr int Side = 120;
constexpr int DataServedMs = 1500;

class DragSourceWindow : public QWidget
{
public:
    DragSourceWindow(const QString &kind, const QString &value)
        : m_kind(kind)
        , m_value(value)
    {
        // Placed exactly and kept above the program's window.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                       | Qt::WindowStaysOnTopHint);
        setFixedSize(Side, Side);
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *data = new QMimeData;
        if (m_kind == QLatin1String("url"))
            data->setUrls({QUrl(m_value)});
        else
            data->setText(m_value);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        // The program that took the drop may still be reading the data.
        QTimer::singleShot(DataServedMs, qApp, &QCoreApplication::quit);
    }

    void showEvent(QShowEvent *) override
    {
        // The journey waits for this line before it presses.
        QTimer::singleShot(100, [] { QTextStream(stdout) << "ready" << Qt::endl; });
    }

private:
    QString m_kind;
    QString m_value;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5)
        return 2;
    DragSourceWindow window(arguments.at(3), arguments.at(4));
    window.setWindowTitle(QStringLiteral("Drag source"));
    window.move(arguments.at(1).toInt(), arguments.at(2).toInt());
    window.show();
    return application.exec();
}
