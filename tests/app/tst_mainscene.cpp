/*
 * Checks the start option in three steps: taking it out of the parameters, turning its name into a
 * kind of scene, and looking up what belongs to that kind. The first table follows a command line
 * as far as the kind, the second goes from the kind to the scene's address, its controller and its
 * parts. Two further tests hold the list of names to a fixed order and to the manual page.
 */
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
        QTest::addColumn<int>("kind");

        const QString link = QStringLiteral("quorvane:///add?name=Milk");
        // Kinds travel through the tables as int and are cast back where MainScene needs them.
        const int mainWindow = int(MainScene::Kind::MainWindow);
        QTest::newRow("edition") << QStringList{"--main-scene", "edition"} << true << "edition" << QStringList()
                                 << int(MainScene::Kind::Edition);
        QTest::newRow("generic") << QStringList{"--main-scene", "generic"} << true << "generic" << QStringList()
                                 << int(MainScene::Kind::Generic);
        QTest::newRow("winrt") << QStringList{"--main-scene=winrt"} << true << "winrt" << QStringList()
                               << int(MainScene::Kind::WindowsRuntime);
        // The option is found behind other parameters too: of the three entries, the option and
        // its value go and the link stays.
        QTest::newRow("osx, after a link") << QStringList{link, "--main-scene", "osx"} << true << "osx"
                                           << QStringList{link} << int(MainScene::Kind::MacOS);
        QTest::newRow("with an equals sign, before a link")
            << QStringList{"--main-scene=edition", link} << true << "edition" << QStringList{link}
            << int(MainScene::Kind::Edition);
        // An unknown name is still taken out of the list, and the choice falls back to the main
        // window.
        QTest::newRow("unknown name") << QStringList{"--main-scene", "ios"} << true << "ios" << QStringList()
                                      << mainWindow;
        // This is the file name of the osx scene's document, yet only the short name "osx" chooses
        // that scene.
        QTest::newRow("a document's name") << QStringList{"--main-scene", "mainOSX.qml"} << true << "mainOSX.qml"
                                           << QStringList() << mainWindow;
        QTest::newRow("a document's address")
            << QStringList{"--main-scene", "qrc:///QMLUI/main.qml"} << true << "qrc:///QMLUI/main.qml"
            << QStringList() << mainWindow;
        QTest::newRow("the name's case counts") << QStringList{"--main-scene", "Edition"} << true << "Edition"
                                                << QStringList() << mainWindow;
        // An option without a value is still taken, leaving an empty name and the main window.
        QTest::newRow("no name") << QStringList{"--main-scene"} << true << "" << QStringList() << mainWindow;
        QTest::newRow("none") << QStringList{link} << false << "" << QStringList{link} << mainWindow;
        // The option must begin a parameter of its own. Here its text sits inside the link, so the
        // link stays whole and nothing is taken.
        QTest::newRow("inside a link") << QStringList{"quorvane:///add?name=--main-scene edition"} << false << ""
                                       << QStringList{"quorvane:///add?name=--main-scene edition"} << mainWindow;
    }
    void option()
    {
        QFETCH(QStringList, parameters);
        QFETCH(bool, taken);
        QFETCH(QString, name);
        QFETCH(QStringList, rest);
        QFETCH(int, kind);
        QString found;
        // takeOption shortens the list it is given, which is why the same variable is compared
        // with the rest below. Where no option is taken, a null string and an empty one compare
        // equal, so either fits the name column.
        QCOMPARE(MainScene::takeOption(parameters, &found), taken);
        QCOMPARE(found, name);
        QCOMPARE(parameters, rest);
        QCOMPARE(int(MainScene::kindOf(found)), kind);
        // The main window is the fallback and has no name of its own: a name is in the list
        // exactly when it leads to another kind.
        QCOMPARE(MainScene::names().contains(found), kind != int(MainScene::Kind::MainWindow));
    }

    void scenesOfTheKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainController");
        QTest::addColumn<QStringList>("parts");
        // The task view's container, which the main window scenes load once made.
        const QStringList container{"qrc:/QMLUI/Map/MapExtContainer.qml"};
        QTest::newRow("main window") << int(MainScene::Kind::MainWindow) << "qrc:///QMLUI/mainWindows.qml" << true
                                     << container;
        // The edition is the one kind here that the main controller does not drive, and it has no
        // parts to load.
        QTest::newRow("edition") << int(MainScene::Kind::Edition) << "qrc:///Zan/Zanwick/main.qml" << false
                                 << QStringList();
        QTest::newRow("generic") << int(MainScene::Kind::Generic) << "qrc:///QMLUI/main.qml" << true << container;
        QTest::newRow("winrt") << int(MainScene::Kind::WindowsRuntime) << "qrc:///QMLUI/mainWindowsRT.qml" << true
                               << container;
        QTest::newRow("osx") << int(MainScene::Kind::MacOS) << "qrc:///QMLUI/mainOSX.qml" << true << container;
    }
    void scenesOfTheKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(bool, mainController);
        QFETCH(QStringList, parts);
        QCOMPARE(MainScene::sceneURL(MainScene::Kind(kind)), url);
        QCOMPARE(MainScene::drivenByMainController(MainScene::Kind(kind)), mainController);
        QCOMPARE(MainScene::partURLs(MainScene::Kind(kind)), parts);
    }

    // The edition's name comes first: its benchmark starts it by that place.
    void namesInTheirOrder()
    {
        // The comparison covers order and length as well, so a new scene name has to be added here
        // too.
        QCOMPARE(MainScene::names(), QStringList({"edition", "generic", "winrt", "osx"}));
    }

    // The manual page names every scene the option takes, each in bold on a line of its own.
    void theManualPageNamesEveryScene()
    {
        // The macro must expand to a string literal, as QStringLiteral puts a prefix on it. Text
        // mode turns CRLF line ends into plain line feeds, so the split below leaves no stray
        // characters.
        QFile page(QStringLiteral(MANUAL_PAGE_SOURCE));
        QVERIFY2(page.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(page.fileName()));
        const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
        // The match is on the whole line: for "osx" the page needs exactly ".B osx", and a
        // trailing space or a further word would fail.
        for (const QString &name : MainScene::names())
            QVERIFY2(lines.contains(QStringLiteral(".B ") + name), qPrintable(name));
    }
};

QUORVANE_TEST_MAIN(TestMainScene)
#include "tst_mainscene.moc"
