#include "../taskwrites/writesfixture.h"
#include "aiattachmentspreview.h"
#include "testenvironment.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
const QString OwnTask = QStringLiteral("T-OWNER");
const QString ReadOnlyTask = QStringLiteral("T-SHARED");
const QString Attachment = QStringLiteral("A-1");

// An attachment as the sync back end stores one received from a peer.
bool insertAttachment(const QString &uid, const QString &owner, const QString &link, const QByteArray &content)
{
    return exec(TestDatabase::master(),
                QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                               "values (?, ?, ?, 'FILE', ?)"),
                {uid, owner, link, content.toBase64()});
}

QString attachmentRow(const QString &uid)
{
    return stored(QStringLiteral("aiattachments"), uid, QStringLiteral("itemuid"));
}
} // namespace

class TestAIAttachmentsPreview : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(insertProject(TestDatabase::master(), QStringLiteral("P-A"), QStringLiteral("A")));
        QVERIFY(exec(TestDatabase::master(),
                     QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values ('P-SHARED', 'Shared', 'owner', '0', 'P')")));
        QVERIFY(insertTask(TestDatabase::master(), plainTask(OwnTask, QStringLiteral("P-A"))));
        QVERIFY(insertTask(TestDatabase::master(), plainTask(ReadOnlyTask, QStringLiteral("P-SHARED"))));
        m_model = projectView(QStringLiteral("P-A"));
    }

    void showsTheTask()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("file:///tmp/a.txt"), "a"));
        AIAttachmentsPreview preview;
        preview.setModel(m_model.get());
        QQmlContext *context = preview.view()->rootContext();
        preview.displayItemFromUID(OwnTask);
        QCOMPARE(context->contextProperty(QStringLiteral("qtInputTitle")).toString(), QStringLiteral("Task T-OWNER"));
        QCOMPARE(context->contextProperty(QStringLiteral("attachmentModel")).value<QList<QObject *>>().size(), 1);
        QCOMPARE(context->contextProperty(QStringLiteral("qtItemReadOnly")).toBool(), false);

        preview.displayItemFromUID(ReadOnlyTask);
        QCOMPARE(context->contextProperty(QStringLiteral("qtItemReadOnly")).toBool(), true);
        preview.displayItemFromUID(QString());
        QCOMPARE(context->contextProperty(QStringLiteral("qtInputTitle")).toString(), QStringLiteral("No item selected"));
        QVERIFY(context->contextProperty(QStringLiteral("attachmentModel")).value<QList<QObject *>>().isEmpty());
    }

    void removalOnlyWhereTheTaskMayChange_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("removed");
        QTest::newRow("own project") << OwnTask << true;
        QTest::newRow("read-only shared project") << ReadOnlyTask << false;
    }

    void removalOnlyWhereTheTaskMayChange()
    {
        QFETCH(QString, task);
        QFETCH(bool, removed);
        QVERIFY(insertAttachment(Attachment, task, QStringLiteral("file:///tmp/a.txt"), "a"));
        AIAttachmentsPreview preview;
        preview.setModel(m_model.get());
        preview.displayItemFromUID(task);
        QSignalSpy changed(&preview, &AIAttachmentsPreview::attachmentsChangedForUID);
        preview.removeAttachment(Attachment);
        QCOMPARE(attachmentRow(Attachment) == task, !removed);
        QCOMPARE(changed.size(), removed ? 1 : 0);
        if (removed)
            QCOMPARE(changed.constFirst().constFirst().toString(), task);
    }

    void webLocationPassesOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("https") << "https://example.org/page?a=1" << "https://example.org/page?a=1";
        QTest::newRow("http") << "http://example.org/" << "http://example.org/";
        QTest::newRow("script") << "javascript:alert(1)" << "about:blank";
        QTest::newRow("local file") << "file:///etc/passwd" << "about:blank";
    }

    void webLocationPassesOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        const QByteArray content = "<?xml version=\"1.0\"?><plist><dict><key>URL</key><string>" + address.toUtf8()
                                   + "</string></dict></plist>";
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("file:///tmp/page.webloc"), content));
        AIAttachmentsPreview preview;
        preview.setModel(m_model.get());
        QCOMPARE(preview.attachmentWeblocURLForUID(Attachment).toString(), shown);
    }

    void mailPreviewRunsNoScriptAndFetchesNothing()
    {
        const QByteArray mail = "From: ann@example.org\r\nSubject: Plan\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                                "<p>Meet at <b>9</b> &amp; bring 2 &lt; 3</p><script>alert(1)</script>"
                                "<img src=\"http://tracker.example/p.png\">\r\n";
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("file:///tmp/plan.eml"), mail));
        AIAttachmentsPreview preview;
        preview.setModel(m_model.get());
        const QString html = preview.attachmentHTMLPreviewForUID(Attachment).toString();
        QVERIFY2(html.contains(QStringLiteral("Meet at 9 &amp; bring 2 &lt; 3")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<script")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<img")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("tracker.example")), qPrintable(html));
    }

    void temporaryCopiesGoWithTheNextTask()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("file:///tmp/a.txt"), "a"));
        AIAttachmentsPreview preview;
        preview.setModel(m_model.get());
        const QString link = preview.attachmentTempFileForUID(Attachment).toString();
        const QString path = QUrl(link).toLocalFile();
        QVERIFY2(QFileInfo::exists(path), qPrintable(link));
        preview.displayItemFromUID(OwnTask);
        QVERIFY(!QFileInfo::exists(path));
    }

private:
    std::unique_ptr<ActionModel> m_model;
};

QUORVANE_TEST_MAIN(TestAIAttachmentsPreview)
#include "tst_aiattachmentspreview.moc"
