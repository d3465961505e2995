#include "aicommentinspector.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QtTest>

namespace {
QString storedComment(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select comment from aiitems where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}
} // namespace

// The note window's write of a typed note on a real SQLite file.
class TestNoteWindowWrites : public QObject
{
    Q_OBJECT

private slots:
    void aRefusedWriteStaysPendingUntilItSucceeds()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        writeTwice();
        TestDatabase::closeMaster();
    }

private:
    void writeTwice()
    {
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, QStringLiteral("P-W"), QStringLiteral("Writes")));
        TaskFixture::Task task = TaskFixture::task("T-W", "P-W");
        task.comment = QStringLiteral("stored");
        QVERIFY(TaskFixture::insertTask(db, task));
        ViewCase view;
        view.uid = QStringLiteral("P-W");
        const auto model = view.build(db);
        AICommentInspector window;
        window.setModel(model.get());
        window.showForTask(QStringLiteral("T-W"), false);
        window.cachedCommentChanged(QStringLiteral("T-W"), QStringLiteral("<p>typed</p>"));

        // The database refuses every change of the task.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("create trigger refuse before update on aiitems "
                                                     "begin select raise(abort, 'refused'); end")));
        window.saveCachedUpdate();
        QVERIFY(window.hasCachedUpdate());
        QCOMPARE(storedComment(QStringLiteral("T-W")), QStringLiteral("stored"));

        QVERIFY(TaskFixture::exec(db, QStringLiteral("drop trigger refuse")));
        window.saveCachedUpdate();
        QVERIFY(!window.hasCachedUpdate());
        QCOMPARE(storedComment(QStringLiteral("T-W")), QStringLiteral("<p>typed</p>"));
    }
};

QUORVANE_TEST_MAIN(TestNoteWindowWrites)
#include "tst_notewindowwrites.moc"
