/*
 * Runs the controller's mind map imports with a fake file chooser that hands out prepared paths. A
 * test that imports a file writes it into a temporary directory, queues its path and only then
 * starts the import, because the path must be waiting when the chooser is asked. Results are read
 * back from the master database and from the dock's current list. The fixture is started once, so
 * all tests share one controller.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "fakedialogs.h"
#include "mainwindowqmlintegrated.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

namespace {
// The cast is unchecked: it holds only while the current chooser is a FakeFileChooser.
FakeFileChooser *fileChooser()
{
    return static_cast<FakeFileChooser *>(FileChooser::current());
}

// A failed query gives -1, which matches neither the 0 nor the 1 the tests expect, so it cannot
// pass as "no project".
int projectsNamed(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiprojects where name=?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

class TestImportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
    }

    void mindMapImportShowsTheNewProject()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("garden.mm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<map version=\"1.0.1\"><node TEXT=\"Garden plan\"><node TEXT=\"Dig beds\"/>"
                   "<node TEXT=\"Sow beans\"/></node></map>");
        file.close();
        fileChooser()->paths.enqueue(path);

        // The ribbon's import button reaches the controller.
        emit m_controller->mapWidget()->importMindMapButtonPressed();

        // The project takes its name from the root node's text, "Garden plan", not from the file
        // name garden.mm.
        QCOMPARE(projectsNamed(QStringLiteral("Garden plan")), 1);
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select uid from aiprojects where name='Garden plan'")));
        QVERIFY(query.next());
        QCOMPARE(m_controller->dock()->currentListUID(), query.value(0).toString());
    }

    void cancelledImportStillShowsTheProjects()
    {
        // Starting away from the Inbox keeps the last comparison from passing merely because the
        // list never changed.
        m_controller->goToReviewFlagged();
        QVERIFY(m_controller->dock()->currentListUID() != QStringLiteral("GLOBAL INBOX"));
        const QStringList askedBefore = fileChooser()->captions;
        m_controller->importMindManagerMap();
        QCOMPARE(fileChooser()->captions.size(), askedBefore.size() + 1);
        // Nothing was imported; an unknown project falls back to the Inbox.
        QCOMPARE(m_controller->dock()->currentListUID(), QStringLiteral("GLOBAL INBOX"));
    }

    void fileOfAnotherTypeImportsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text is shaped like a mind map with a named root, so an import that ignored the .txt
        // ending would leave a project for the count to find.
        file.write("<map><node TEXT=\"Not a map\"/></map>");
        file.close();
        fileChooser()->paths.enqueue(path);
        m_controller->importMindMap();
        QCOMPARE(projectsNamed(QStringLiteral("Not a map")), 0);
    }

private:
    ControllerFixture m_fixture;
    Controller *m_controller = nullptr;
};

QUORVANE_TEST_MAIN(TestImportCommands)
#include "tst_importcommands.moc"
