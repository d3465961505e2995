// The small shared components of the program's resources (the image
// switch, the hover tool tip, the scrollable view and the two-button row)
// under Qt Quick Test. The rows stand in a scene without a controller: they
// take their fonts from the global scene object.
#include "quicktesthost.h"

#include <QQmlContext>
#include <QQmlEngine>

class SmallComponentsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), nullptr);
    }
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<SmallComponentsSetup>(argc, argv, "tst_smallcomponents", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_smallcomponents.moc"
