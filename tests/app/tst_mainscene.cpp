#include "mainscene.h"
#include "testenvironment.h"

#include <QtTest>

// The developer's start option: which scene a command line chooses, and
// what is left of it for a running program to be handed.
class TestMainScene : public QObject
{
    Q_OBJECT

private slots:
    void option_data()
    {
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<bool>("edition");

        const QString link = QStringLiteral("quorvane:///add?name=Milk");
        QTest::newRow("edition") << QStringList{"--main-scene", "edition"} << true << "edition" << QStringList()
                                 << true;
        QTest::newRow("with an equals sign, before a link")
            << QStringList{"--main-scene=edition", link} << true << "edition" << QStringList{link} << true;
        QTest::newRow("after a link") << QStringList{link, "--main-scene", "edition"} << true << "edition"
                                      << QStringList{link} << true;
        QTest::newRow("unknown name") << QStringList{"--main-scene", "winrt"} << true << "winrt" << QStringList()
                                      << false;
        QTest::newRow("the name's case counts") << QStringList{"--main-scene", "Edition"} << true << "Edition"
                                                << QStringList() << false;
        QTest::newRow("no name") << QStringList{"--main-scene"} << true << "" << QStringList() << false;
        QTest::newRow("none") << QStringList{link} << false << "" << QStringList{link} << false;
        QTest::newRow("inside a link") << QStringList{"quorvane:///add?name=--main-scene edition"} << false << ""
                                       << QStringList{"quorvane:///add?name=--main-scene edition"} << false;
    }
    void option()
    {
        QFETCH(QStringList, parameters);
        QFETCH(bool, taken);
        QFETCH(QString, name);
        QFETCH(QStringList, rest);
        QFETCH(bool, edition);
        QString found;
        QCOMPARE(MainScene::takeOption(parameters, &found), taken);
        QCOMPARE(found, name);
        QCOMPARE(parameters, rest);
        QCOMPARE(MainScene::kindOf(found) == MainScene::Kind::Edition, edition);
        QCOMPARE(MainScene::names().contains(found), edition);
    }

    void scenesOfTheKinds()
    {
        QCOMPARE(MainScene::sceneURL(MainScene::Kind::Edition), QStringLiteral("qrc:///Zan/Zanwick/main.qml"));
        QCOMPARE(MainScene::sceneURL(MainScene::Kind::MainWindow), QStringLiteral("qrc:///QMLUI/mainWindows.qml"));
    }
};

QUORVANE_TEST_MAIN(TestMainScene)
#include "tst_mainscene.moc"
