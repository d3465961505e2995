/*
 * Runs an AIProjectInspector against a fresh SQLite master database that initTestCase() seeds with
 * three projects. The tests build their own windows, so the database rows are what they share.
 * They open the window for a task, then act through its methods, its filter or its list, and read
 * the result from properties of rootObject() or from signals caught by a spy. The model found
 * behind "projectModel" is compared with expected names or with a ProjectListModel built for the
 * same filter. After a test, cleanup() turns leftover scene warnings into a failure.
 */
#include "aiprojectinspector.h"
#include "projectlistmodel.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"
#include "testenvironment.h"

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
        // This comes before the first window is built, so that warnings raised while a form loads
        // are collected too.
        SceneWarnings::install();
        registerTaskViewSceneTypes();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0,
                                  ProjectListModel::ProjectPickerModelType);
        // Two names share "Gar", so a filter that lets too much through can be counted; the third
        // carries a quote for the bound-value row. A failed check here keeps the tests from
        // running at all.
        for (const char *name : {"Garden", "Garage", "O'Neil's office"})
            QVERIFY(!projects.appendProject(QString::fromUtf8(name)).isEmpty());
    }

    void cleanup()
    {
        QStringList warnings = SceneWarnings::take();
        // The offscreen platform cannot grab the keyboard for a shown
        // pop-over; nothing else may warn.
        warnings.removeAll(QStringLiteral("This plugin does not support grabbing the keyboard"));
        // A failure in cleanup() counts against the test that has just run, and the message lists
        // the warnings that remain.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

private:
    // Every row's name, through the whole tree.
    static QStringList namesIn(QAbstractItemModel *model, const QModelIndex &parent)
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // Depth first: a row's name is followed by the names below it, so comparing two of
            // these lists compares order as well as content. The recursion ends at a row without
            // children.
            names << index.data(ProjectListModel::NameRole).toString() << namesIn(model, index);
        }
        return names;
    }

    // Looks at top-level rows only, unlike namesIn(), and gives the first match, or an empty
    // string when no row has the name.
    static QString uidOf(QAbstractItemModel *model, const QString &name)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(ProjectListModel::NameRole).toString() == name)
                return index.data(ProjectListModel::UidRole).toString();
        }
        return QString();
    }

private slots:

    void formLoadsWithItsProjectList()
    {
        AIProjectInspector window;
        QVERIFY(window.hasForm());
        QCOMPARE(window.popOverSize(), QSize(250, 364));
        QVERIFY(window.rootObject()->findChild<QObject *>(QString::fromLatin1(AIProjectInspector::ProjectListName)));
        // A requested size of 4 is raised to 6, while 13 comes back unchanged.
        QCOMPARE(window.lightFont(4).pixelSize(), 6);
        QCOMPARE(window.lightFont(13).pixelSize(), 13);
    }

    void presetHandsTheTaskAndAFilteredModelToTheForm_data()
    {
        // "names" holds the seeded projects that must be shown for the filter, not the complete
        // list of rows.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no filter") << QString()
                                   << QStringList{QStringLiteral("Garage"), QStringLiteral("Garden"),
                                                  QStringLiteral("O'Neil's office")};
        // Pasted into an SQL text, the quote in "O'N" would end the string literal early; as a
        // bound value it matches the one name containing it.
        QTest::newRow("a quote is a bound value") << QStringLiteral("O'N") << QStringList{QStringLiteral("O'Neil's office")};
    }

    void presetHandsTheTaskAndAFilteredModelToTheForm()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        AIProjectInspector window;
        window.setSelectedTask(QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        QQuickItem *form = window.rootObject();
        QCOMPARE(form->property("itemUID").toString(), QStringLiteral("T-1"));
        QCOMPARE(form->property("itemProjectUID").toString(), QStringLiteral("P-OLD"));
        // The selector's name is not looked at.
        window.resetProjectModelForSelector(QStringLiteral("anything"), filter);
        auto *model = qobject_cast<QAbstractItemModel *>(form->property("projectModel").value<QObject *>());
        QVERIFY(model);
        // The list may hold rows besides the seeded ones, so the names are looked up in it instead
        // of comparing both lists whole.
        const QStringList shown = namesIn(model, QModelIndex());
        for (const QString &name : names)
            QVERIFY2(shown.contains(name), qPrintable(shown.join(QLatin1String(", "))));
        // The lookup above can't notice a row that should have been filtered out; this count does.
        // Without a filter both sides have 2 names with "Gar", with "O'N" both have 0.
        QCOMPARE(shown.filter(QStringLiteral("Gar")).size(), names.filter(QStringLiteral("Gar")).size());
    }

    // Typed keys filter the form's list in place: the same rows as a list
    // built for that text, and a project that stays keeps its row.
    void typedKeysFilterTheListInPlace()
    {
        AIProjectInspector window;
        window.setSelectedTask(QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        auto *model = qobject_cast<ProjectListModel *>(window.rootObject()->property("projectModel").value<QObject *>());
        QVERIFY(model);
        // A persistent index follows its row when others come and go, and turns invalid once the
        // row is removed or the model is reset. Being valid after the loop shows that neither
        // happened.
        const QPersistentModelIndex garden = model->indexForUID(uidOf(model, QStringLiteral("Garden")));
        QVERIFY(garden.isValid());
        // Each text matches "Garden", so its row has to survive every step. "den" drops "Garage",
        // and the empty text at the end brings it back.
        for (const QString &filter : {QStringLiteral("ga"), QStringLiteral("gar"), QStringLiteral("den"), QString()}) {
            window.resetProjectModelForSelector(QString(), filter);
            // The same pointer as before the filter: the rows changed inside the model, and the
            // form was not given another one.
            QCOMPARE(window.rootObject()->property("projectModel").value<QObject *>(), model);
            ProjectListModel fresh(TestDatabase::master(), QStringLiteral("T-1"), filter, 0, 0,
                                   ProjectListModel::ProjectPickerModelType);
            QCOMPARE(namesIn(model, QModelIndex()), namesIn(&fresh, QModelIndex()));
        }
        QVERIFY(garden.isValid());
        QCOMPARE(garden.data(ProjectListModel::NameRole).toString(), QStringLiteral("Garden"));
    }

    // The list creates projects from typed text and asks for its reload.
    void invalidatedListReloadsAndTellsTheOwner()
    {
        AIProjectInspector window;
        window.setSelectedTask(QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        QObject *before = window.rootObject()->property("projectModel").value<QObject *>();
        QSignalSpy reloads(&window, &AIProjectInspector::projectListNeedsReload);
        // Called by name through the meta-object; the result is false if the window has no
        // invokable method of that name.
        QVERIFY(QMetaObject::invokeMethod(&window, "setProjectModelInvalidated"));
        QCOMPARE(reloads.size(), 1);
        // Unlike filtering, a reload gives the form a different model. The old pointer is
        // compared, not dereferenced.
        QVERIFY(window.rootObject()->property("projectModel").value<QObject *>() != before);
    }

    // A project picked in the form's list is written, and the pick closes
    // the pop-over with its keyboard grab.
    void pickClosesThePopOver()
    {
        AIProjectInspector window;
        window.setSelectedTask(QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy writes(&window, &AIProjectInspector::dataChangeRequested);
        QObject *list = window.rootObject()->findChild<QObject *>(QString::fromLatin1(AIProjectInspector::ProjectListName));
        // Raises the list's own signal in place of a mouse pick, with the uid of the chosen
        // project as its argument.
        QVERIFY(QMetaObject::invokeMethod(list, "triggered", Q_ARG(QString, QStringLiteral("P-NEW"))));
        // No events are processed in between, so the window has to be hidden by the time the
        // signal returns.
        QVERIFY(!window.isVisible());
        QCOMPARE(writes.size(), 1);
        // For the task it was opened for, by uid.
        QCOMPARE(writes.first().at(0).toString(), QStringLiteral("T-1"));
        QCOMPARE(writes.first().at(3).toString(), QStringLiteral("P-NEW"));
    }

    void choicesLeaveAsSignals()
    {
        AIProjectInspector window;
        window.setSelectedTask(QStringLiteral("T-1"), QStringLiteral("P-OLD"));
        QSignalSpy moves(&window, &AIProjectInspector::moveAIItemToAIProjectRequested);
        QSignalSpy writes(&window, &AIProjectInspector::dataChangeRequested);
        window.moveAIItemToAIProject(QStringLiteral("T-1"), QStringLiteral("P-NEW"), QStringLiteral("P-OLD"));
        window.dataChangedByIndex(QStringLiteral("T-1"), QString(), QStringLiteral("aiprojects_uid"), QStringLiteral("P-NEW"));
        QCOMPARE(moves.size(), 1);
        // Comparing the whole argument list fixes its order too: task, new project, old project.
        QCOMPARE(moves.first(), (QList<QVariant>{QStringLiteral("T-1"), QStringLiteral("P-NEW"), QStringLiteral("P-OLD")}));
        QCOMPARE(writes.size(), 1);
        // Argument 2 names the column to write, and argument 3, read in pickClosesThePopOver(), is
        // its new value.
        QCOMPARE(writes.first().at(2).toString(), QStringLiteral("aiprojects_uid"));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QUORVANE_TEST_MAIN(TestProjectInspector)
#include "tst_projectinspector.moc"
