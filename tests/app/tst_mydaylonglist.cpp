#include "../taskmodel/taskfixture.h"
#include "actionmodel.h"
#include "reserveduids.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "turnmeter.h"
#include "userbounds.h"
#include "xamydayhandler.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {
constexpr int InboxTasks = 100000;
constexpr int LoadTimeoutMs = 120000;
// The rows a My Day window shows at once, with room.
constexpr int RowsOnShow = 30;

const QByteArray Scene = "import QtQuick 2.0\n"
                         "Item {\n"
                         "    Item {\n"
                         "        objectName: \"taskPanel_\"\n"
                         "        property int selectedTab: 0\n"
                         "        property var model: null\n"
                         "    }\n"
                         "}\n";

bool fillInbox(QSqlDatabase db)
{
    ScopedTransaction transaction(db);
    bool ok = true;
    for (int i = 0; i < InboxTasks && ok; ++i) {
        TaskFixture::Task task = TaskFixture::task("", "GLOBAL INBOX");
        task.uid = QStringLiteral("IN-%1").arg(i, 6, 10, QLatin1Char('0'));
        task.name = QStringLiteral("Inbox task %1").arg(i);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok && transaction.commit();
}
} // namespace

// My Day's Inbox tab over a file of 100,000 Inbox tasks: the list is read
// off the GUI thread and goes on show with its first rows, the others
// follow; the open subtasks are counted for the rows on show only. No turn
// of the GUI thread's event loop takes the time a user notices.
class TestMyDayLongList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fillInbox(TestDatabase::master()));
        QQmlComponent component(&m_engine);
        component.setData(Scene, QUrl(QStringLiteral("qrc:/MyDayLongList.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_handler.setRootObject(m_root.get());
    }

    void cleanupTestCase()
    {
        panel()->setProperty("model", QVariant());
        TestDatabase::closeMaster();
    }

    void theInboxTabShowsWithoutALongTurn()
    {
        panel()->setProperty("selectedTab", int(XAMyDayHandler::InboxTab));
        TurnMeter meter(TurnMeter::bestSource());
        const TurnMeter::Watch watch = meter.watch();
        QTimer::singleShot(0, &m_handler, &XAMyDayHandler::updateModelForMyDay);
        QVERIFY(QTest::qWaitFor([this] { return shownModel() != nullptr; }, LoadTimeoutMs));
        // The rows on show ask for their open subtasks as they come.
        const StatementCounter counts;
        QTimer::singleShot(0, this, [this] {
            ActionModel *model = shownModel();
            for (int row = 0; row < RowsOnShow && row < model->rowCount(); ++row)
                m_handler.hasOpenSubtasks(model->index(row, ActionModel::UIDColumn).data().toString());
        });
        QVERIFY(QTest::qWaitFor([this] { return !shownModel()->isLoading(); }, LoadTimeoutMs));
        QTest::qWait(100);
        const TurnMeter::Turn longest = watch.longestOwn();
        qInfo("longest turn %.1f ms (%.1f ms on the clock) over %d turns", longest.ownNs() / 1e6,
              watch.longest().wallNs / 1e6, watch.turns());

        QCOMPARE(shownModel(), m_handler.model());
        QCOMPARE(shownModel()->rowCount(), InboxTasks);
        QVERIFY2(counts.onApplicationThread() <= RowsOnShow, qPrintable(QString::number(counts.onApplicationThread())));
        QVERIFY2(longest.ownNs() / 1e6 < UserBounds::TurnWithRoomMs, qPrintable(QString::number(longest.ownNs() / 1e6)));
    }

private:
    QObject *panel() const { return m_root->findChild<QObject *>(QStringLiteral("taskPanel_")); }
    ActionModel *shownModel() const
    {
        return qobject_cast<ActionModel *>(panel()->property("model").value<QObject *>());
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    XAMyDayHandler m_handler;
};

QUORVANE_TEST_MAIN(TestMyDayLongList)
#include "tst_mydaylonglist.moc"
