// The collection pickers from the program's resources under Qt Quick Test:
// real clicks on their segment rows and switches, over the images and the
// translations the program ships.
#include "quicktesthost.h"
#include "scenelanguage.h"

#include <QQmlContext>
#include <QQmlEngine>

class CollectionPickersSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("sceneLanguage"), &m_language);
    }

private:
    SceneLanguage m_language;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<CollectionPickersSetup>(argc, argv, "tst_collectionpickers", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_collectionpickers.moc"
