/*
 * Shows the project model in a real ListView and compares the text of every delegate with the
 * expected rows. The database and the collapsed model are set up first, then a small QML scene is
 * written to a temporary folder and loaded with the model as a context property. The delegates
 * read the model by role name, so a role that QML cannot resolve shows up in the texts or in the
 * collected warnings.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "testenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSettings>

using namespace LibraryFixture;

// The library sidebar binds a ListView to the project selection model and
// reads its rows through the role names.
class TestLibraryView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeMaster(); }
    void listViewShowsTopLevelProjectsThenBuiltInRows();
};

void TestLibraryView::listViewShowsTopLevelProjectsThenBuiltInRows()
{
    QSettings().clear();
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addProject("pa", "Alpha") && addProject("pa1", "Alpha One", "pa") && addProject("pb", "Beta"));
    QVERIFY(addTask({"t1", "pa"}));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    // Hides Alpha One, which would otherwise stand as a row of its own below Alpha.
    model.collapseAllProjects();

    QTemporaryDir folder;
    QFile scene(folder.filePath("Library.qml"));
    QVERIFY(scene.open(QIODevice::WriteOnly));
    // Five rows of 20 fit well within the height of 600, so the list creates a delegate for each
    // of them. A row outside the view might have none.
    scene.write("import QtQuick 2.15\n"
                "ListView {\n"
                "    id: libraryList_\n"
                "    objectName: \"libraryList_\"\n"
                "    width: 300; height: 600\n"
                "    model: projectSelectionModel\n"
                "    delegate: Text {\n"
                "        height: 20\n"
                "        text: name + \"|\" + level + \"|\" + uid + \"|\" + count + \"|\" + modeltype + \"|\" + isOpened\n"
                "    }\n"
                "}\n");
    // Closing writes out the buffered text before the engine reads the file.
    scene.close();

    // Offscreen runs have no OpenGL: the software scene graph draws the view.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The scene graph backend has to be chosen before the first Quick window exists, so the view
    // comes after it.
    QQuickView view;
    QStringList warnings;
    connect(view.engine(), &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings << error.toString();
    });
    // Set before the source is loaded, since the scene looks the name up while it is being
    // created. The model is declared before the view and so outlives it.
    view.rootContext()->setContextProperty("projectSelectionModel", &model);
    view.setSource(QUrl::fromLocalFile(scene.fileName()));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QQuickItem *list = view.rootObject();
    // Makes the list lay out its delegates now instead of at the next frame, so itemAtIndex can
    // find them.
    QVERIFY(QMetaObject::invokeMethod(list, "forceLayout"));

    QStringList texts;
    for (int row = 0; row < list->property("count").toInt(); ++row) {
        QQuickItem *item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row)));
        QVERIFY(item);
        texts << item->property("text").toString();
    }
    // Each text is name, level, uid, count, type and open state. Alpha counts 1 for its task t1,
    // and Beta has none.
    QCOMPARE(texts, QStringList({"Alpha|0|pa|1|P|false", "Beta|0|pb|0|P|false",
                                 "ARCHIVES|-2|INTERNAL ARCHIVES|-1|P|false", "COMPLETED|0|GLOBAL COMPLETED|0|P|false",
                                 "TRASH|0|GLOBAL DELETED|0|P|false"}));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QUORVANE_TEST_MAIN(TestLibraryView)
#include "tst_libraryview.moc"
