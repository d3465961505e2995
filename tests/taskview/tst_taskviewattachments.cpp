#include "dataobject.h"
#include "fakedialogs.h"
#include "openedurls.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QDesktopServices>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// A1 with a file and a link, A2 and A3 without, and R1 in a shared project
// this member may only read, with an attachment of its own.
bool buildAttachmentFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    auto task = [](const char *uid, const char *project = "P-ATT") { return TaskFixture::task(uid, project); };
    bool ok = insertProject(db, QStringLiteral("P-ATT"), QStringLiteral("Attachments"))
        && insertContext(db, QStringLiteral("C-ATT"), QStringLiteral("Desk"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"));
    for (const Task &t : {task("A1"), task("A2"), task("A3"), task("R1", "P-RO")})
        ok = ok && insertTask(db, t);
    const QString insert = QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                          "values (?, ?, ?, ?, ?)");
    return ok && linkContext(db, QStringLiteral("R1"), QStringLiteral("C-ATT"))
        && exec(db, insert, {"ATT-FILE", "A1", "file:///tmp/report.pdf", "FILE", QByteArray("PDF").toBase64()})
        && exec(db, insert, {"ATT-LINK", "A1", "https://example.org/page", "URL", TaskFixture::nullText()})
        && exec(db, insert, {"ATT-RO", "R1", "https://example.org/ro", "URL", TaskFixture::nullText()});
}

int attachmentRows(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiattachments where uid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// A dialog presenter that answers every question with one code.
class AnsweringPresenter : public FakeDialogPresenter
{
public:
    explicit AnsweringPresenter(int answer)
        : m_answer(answer)
    {
    }
    int execDialog(const QString &title, const QString &, const QString &, const QString &, const QString &,
                   const QString &, const QString &) override
    {
        askedTitles << title;
        return m_answer;
    }

private:
    int m_answer;
};

ViewCase attachmentProject()
{
    return TaskViewFixture::project(QStringLiteral("P-ATT"));
}

// The read-only shared project's task shown in a list that itself is not
// read-only: the context it is linked to.
ViewCase contextWithReadOnlyTask()
{
    ViewCase view;
    view.uid = QStringLiteral("C-ATT");
    view.loadflag = 1;
    view.sortOrder = 4;
    return view;
}
} // namespace

class TestTaskViewAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildAttachmentFixture)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void attachmentListOfATask()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, attachmentProject());
        const QList<QObject *> attachments = taskView.attachmentModel(QStringLiteral("A1"));
        QStringList uids;
        for (QObject *attachment : attachments) {
            QVERIFY(!attachment->parent());
            uids << attachment->property("uid").toString();
        }
        qDeleteAll(attachments);
        uids.sort();
        QCOMPARE(uids, (QStringList{"ATT-FILE", "ATT-LINK"}));
        QVERIFY(taskView.attachmentModel(QString()).isEmpty());
        QVERIFY(taskView.attachmentModel(QStringLiteral("A2")).isEmpty());
    }

    void noModelNoAttachments()
    {
        QVERIFY(m_scene->controller.attachmentModel(QStringLiteral("A1")).isEmpty());
    }

    void removalReportsTheCurrentTask()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, attachmentProject());
        taskView.changeSelectionByIndex(QString(), QStringLiteral("A2"), 0);
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                                 "values ('ATT-GONE', 'A1', 'https://example.org/gone', 'URL')")));
        QSignalSpy changed(&taskView, &AIActionMapWidget::attachmentsChangedForUID);
        taskView.removeAttachment(QStringLiteral("ATT-GONE"));
        QCOMPARE(attachmentRows(QStringLiteral("ATT-GONE")), 0);
        QCOMPARE(changed.count(), 1);
        // The current task, not the owner of the attachment.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("A2"));
        QCOMPARE(SyncRows::changeLog(), QStringList{"DELETE aiattachments ATT-GONE"});

        // An attachment that names no row still reports.
        taskView.removeAttachment(QStringLiteral("ATT-NONE"));
        QCOMPARE(changed.count(), 2);
    }

    void readOnlyShareKeepsItsAttachments()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, contextWithReadOnlyTask());
        QVERIFY(rowOf(*m_scene, QStringLiteral("R1")).isValid());
        QSignalSpy changed(&taskView, &AIActionMapWidget::attachmentsChangedForUID);
        QSignalSpy requested(&taskView, &AIActionMapWidget::addAttachmentToItemRequested);
        taskView.removeAttachment(QStringLiteral("ATT-RO"));
        taskView.addAttachmentToItem(QStringLiteral("R1"));
        QCOMPARE(attachmentRows(QStringLiteral("ATT-RO")), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(requested.count(), 0);
        QVERIFY(SyncRows::changeLog().isEmpty());
    }

    void addingSelectsTheTask_data()
    {
        QTest::addColumn<QStringList>("selectedBefore");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("selectedAfter");
        QTest::addColumn<int>("requests");
        QTest::newRow("empty uid") << QStringList{"A1"} << "" << QStringList{"A1"} << 0;
        QTest::newRow("three selected") << QStringList{"A1", "A2", "A3"} << "A2" << QStringList{"A2"} << 1;
        QTest::newRow("one other selected") << QStringList{"A1"} << "A3" << QStringList{"A1"} << 1;
        QTest::newRow("none selected") << QStringList() << "A3" << QStringList{"A3"} << 1;
    }

    void addingSelectsTheTask()
    {
        QFETCH(QStringList, selectedBefore);
        QFETCH(QString, uid);
        QFETCH(QStringList, selectedAfter);
        QFETCH(int, requests);
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, attachmentProject());
        for (const QString &each : selectedBefore)
            taskView.selectionModel()->select(rowOf(*m_scene, each),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QSignalSpy requested(&taskView, &AIActionMapWidget::addAttachmentToItemRequested);
        taskView.addAttachmentToItem(uid);
        QCOMPARE(selectedUIDs(*m_scene), selectedAfter);
        QCOMPARE(requested.count(), requests);
        if (requests)
            QCOMPARE(requested.at(0).at(0).toString(), uid);
    }

    void addingToTheCurrentTaskNeedsOneSelected()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, attachmentProject());
        QSignalSpy requested(&taskView, &AIActionMapWidget::addAttachmentToItemRequested);
        taskView.changeSelectionByIndex(QString(), QStringLiteral("A1"), 0);
        taskView.selectionModel()->select(rowOf(*m_scene, QStringLiteral("A2")),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        taskView.addAttachmentToCurrentItem();
        QCOMPARE(requested.count(), 0);

        taskView.changeSelectionByIndex(QString(), QStringLiteral("A1"), 0);
        taskView.addAttachmentToCurrentItem();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("A1"));
    }

    void goingToAttachmentsSelects()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        showList(*m_scene, attachmentProject());
        QSignalSpy requested(&taskView, &AIActionMapWidget::goToAttachmentForItemRequested);
        taskView.goToAttachmentForItem(QStringLiteral("A3"));
        QCOMPARE(selectedUIDs(*m_scene), QStringList{"A3"});
        QCOMPARE(requested.count(), 1);
        taskView.goToAttachmentForItem(QString());
        QCOMPARE(requested.count(), 1);
    }

    void relaysToTheMainController()
    {
        AIActionMapWidget &taskView = m_scene->controller;
        QSignalSpy viewer(&taskView, &AIActionMapWidget::openViewerForAttachment);
        QSignalSpy saveAll(&taskView, &AIActionMapWidget::saveAllAttachmentsRequested);
        taskView.openExternalViewerForAttachment(QStringLiteral("ATT-FILE"));
        taskView.saveAllAttachments();
        QCOMPARE(viewer.count(), 1);
        QCOMPARE(viewer.at(0).at(0).toString(), QStringLiteral("ATT-FILE"));
        QCOMPARE(saveAll.count(), 1);
        QCOMPARE(taskView.addAttachmentActionPickerList(), (QStringList{"Photo Library", "Camera"}));
        QCOMPARE(taskView.addAttachmentActionPickerSelection(1, QStringLiteral("A1")), 0);
        QCOMPARE(attachmentRows(QStringLiteral("ATT-FILE")), 1);
    }

    void openingLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web page") << "https://example.org/a b" << int(DialogPresenter::Cancel) << false << true;
        QTest::newRow("mail") << "mailto:anna@example.org" << int(DialogPresenter::Cancel) << false << true;
        QTest::newRow("local file refused") << "file:///usr/bin/env" << int(DialogPresenter::Cancel) << true << false;
        QTest::newRow("local file confirmed") << "file:///tmp/a.txt" << int(DialogPresenter::Confirm) << true << true;
        QTest::newRow("unknown scheme") << "smb://server/share" << int(DialogPresenter::Cancel) << true << false;
    }

    void openingLinks()
    {
        QFETCH(QString, url);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        AnsweringPresenter dialogs(answer);
        OpenedUrls desktop;
        m_scene->controller.openUrl(url);
        QCOMPARE(!dialogs.askedTitles.isEmpty(), asked);
        QCOMPARE(desktop.urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(desktop.urls.constFirst(), QUrl(url, QUrl::TolerantMode));
    }

private:
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewAttachments)
#include "tst_taskviewattachments.moc"
