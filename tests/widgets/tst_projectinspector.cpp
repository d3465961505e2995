#include "aiprojectinspector.h"
#include "projectlistmodel.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

// The project pop-over over a real database file. Its project list picker
// is not built yet: the form hosts its interface.
class TestProjectInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SceneWarnings::install();
        registerTaskViewSceneTypes();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0,
                                  ProjectListModel::ProjectPickerModelType);
        for (const char *name : {"Garden", "Garage", "O'Neil's office"})
            QVERIFY(!projects.appendProject(QString::fromUtf8(name)).isEmpty());
    }

    void cleanup() { SceneWarnings::verifyNone(); }

private:
    // Every row's name, through the whole tree.
    static QStringList namesIn(QAbstractItemModel *model, const QModelIndex &parent)
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            names << index.data(ProjectListModel::NameRole).toString() << namesIn(model, index);
        }
        return names;
    }

private slots:

    void formLoadsWithItsProjectList()
    {
        AIProjectInspector window;
        QVERIFY(window.hasForm());
        QCOMPARE(window.popOverSize(), QSize(250, 364));
        QVERIFY(window.rootObject()->findChild<QObject *>(QString::fromLatin1(AIProjectInspector::ProjectListName)));
        QCOMPARE(window.lightFont(4).pixelSize(), 6);
        QCOMPARE(window.lightFont(13).pixelSize(), 13);
    }

    void presetHandsTheTaskAndAFilteredModelToTheForm_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no filter") << QString()
                                   << QStringList{QStringLiteral("Garage"), QStringLiteral("Garden"),
                                                  QStringLiteral("O'Neil's office")};
        QTest::newRow("a quote is a bound value") << QStringLiteral("O'N") << QStringList{QStringLiteral("O'Neil's office")};
    }

    void presetHandsTheTaskAndAFilteredModelToTheForm()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        AIProjectInspector window;
        window.setSelectedTask(QModelIndex(), QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        QQuickItem *form = window.rootObject();
        QCOMPARE(form->property("itemUID").toString(), QStringLiteral("T-1"));
        QCOMPARE(form->property("itemProjectUID").toString(), QStringLiteral("P-OLD"));
        // The selector's name is not looked at.
        window.resetProjectModelForSelector(QStringLiteral("anything"), filter);
        auto *model = qobject_cast<QAbstractItemModel *>(form->property("projectModel").value<QObject *>());
        QVERIFY(model);
        const QStringList shown = namesIn(model, QModelIndex());
        for (const QString &name : names)
            QVERIFY2(shown.contains(name), qPrintable(shown.join(QLatin1String(", "))));
        QCOMPARE(shown.filter(QStringLiteral("Gar")).size(), names.filter(QStringLiteral("Gar")).size());
    }

    // The list creates projects from typed text and asks for its reload.
    void invalidatedListReloadsAndTellsTheOwner()
    {
        AIProjectInspector window;
        window.setSelectedTask(QModelIndex(), QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        QObject *before = window.rootObject()->property("projectModel").value<QObject *>();
        QSignalSpy reloads(&window, &AIProjectInspector::projectListNeedsReload);
        QVERIFY(QMetaObject::invokeMethod(&window, "setProjectModelInvalidated"));
        QCOMPARE(reloads.size(), 1);
        QVERIFY(window.rootObject()->property("projectModel").value<QObject *>() != before);
    }

    void choicesLeaveAsSignals()
    {
        AIProjectInspector window;
        QSignalSpy moves(&window, &AIProjectInspector::moveAIItemToAIProjectRequested);
        QSignalSpy writes(&window, &AIProjectInspector::dataChangeByIndexRequested);
        window.moveAIItemToAIProject(QStringLiteral("T-1"), QStringLiteral("P-NEW"), QStringLiteral("P-OLD"));
        window.dataChangedByIndex(QModelIndex(), QString(), QStringLiteral("aiprojects_uid"), QStringLiteral("P-NEW"));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first(), (QList<QVariant>{QStringLiteral("T-1"), QStringLiteral("P-NEW"), QStringLiteral("P-OLD")}));
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().at(2).toString(), QStringLiteral("aiprojects_uid"));
    }
};

QTEST_MAIN(TestProjectInspector)
#include "tst_projectinspector.moc"
