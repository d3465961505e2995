#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "attachmenttiles.h"
#include "filedialoganswer.h"
#include "journeytest.h"
#include "sceneitems.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

namespace {
const QString StoredAttachmentsConnection = QStringLiteral("attachment journeys");

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// What the program hands to the desktop to open: recorded, nothing launched.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    DesktopOpener()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopOpener() override
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }

private:
    static QStringList schemes() { return {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")}; }
};
} // namespace

// A task's attachments from the list in the task inspector: open one, save
// them all into a folder, delete one. Each journey stores its attachments
// first and starts the program again, as a user comes back to them.
class AttachmentJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void openAnAttachmentFromTheList()
    {
        DesktopOpener desktop;
        const QString title = QStringLiteral("Pay the invoice");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        QTemporaryDir folder;
        const QString invoice = folder.filePath(QStringLiteral("invoice.txt"));
        QVERIFY(writeFile(invoice, "Invoice 42\n"));
        // Kept from earlier work: a stored file and a web link.
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(invoice).toString(), uid, false));
        QVERIFY(model->addAttachmentToUID(QStringLiteral("https://example.org/invoices/42"), uid, true));
        STEP(m_journey->restart());
        THEN(selectAndOpenTheList(title, 2));

        // The first tile, the stored file, is current: Open writes a copy and hands it over.
        QList<QQuickItem *> shown = tiles();
        QCOMPARE(tileLinks(), (QStringList{QUrl::fromLocalFile(invoice).toString(), QStringLiteral("example.org")}));
        SEEN(tilePart(shown.at(0), "openButton")->isVisible());
        STEP(m_journey->click(tilePart(shown.at(0), "openButton")));
        SEEN(desktop.urls.size() == 1);
        const QUrl copy = desktop.urls.constFirst();
        QVERIFY2(copy.isLocalFile(), qPrintable(copy.toString()));
        QVERIFY(copy.toLocalFile() != invoice);
        QCOMPARE(fileContent(copy.toLocalFile()), QByteArray("Invoice 42\n"));

        // A click makes the web link current; a double-click opens it.
        STEP(m_journey->click(tilePart(shown.at(1), "attachmentName")));
        SEEN(tilePart(shown.at(1), "openButton")->isVisible() && !tilePart(shown.at(0), "openButton")->isVisible());
        m_journey->picture(QStringLiteral("journey-attachment-list"));
        STEP(m_journey->doubleClick(tilePart(shown.at(1), "attachmentName")));
        SEEN(desktop.urls.size() == 2);
        QCOMPARE(desktop.urls.at(1), QUrl(QStringLiteral("https://example.org/invoices/42")));
        // Opening stores nothing.
        QCOMPARE(m_journey->rows().attachmentsOf(uid).size(), 2);
    }

    void saveAllAttachmentsOfATask()
    {
        DesktopOpener desktop;
        const QString title = QStringLiteral("File the tax return");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        QTemporaryDir files;
        const QString receipt = files.filePath(QStringLiteral("receipt.txt"));
        QVERIFY(writeFile(receipt, "Receipt\n"));
        QVERIFY(m_journey->controller()->mapWidget()->model()->addAttachmentToUID(
            QUrl::fromLocalFile(receipt).toString(), uid, false));
        // Received from a sync peer: names that climb out of a folder or name another one.
        QVERIFY(storeReceivedFile(QStringLiteral("ATT-CLIMB"), uid, QStringLiteral("../../climbed.txt"), "Climbed\n"));
        QVERIFY(storeReceivedFile(QStringLiteral("ATT-ABS"), uid, QStringLiteral("/etc/absolute.txt"), "Absolute\n"));
        STEP(m_journey->restart());
        THEN(selectAndOpenTheList(title, 3));
        SEEN(inspectorPart("saveAllStrip")->isVisible());

        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("saved"));
        QVERIFY(QDir().mkpath(target));
        // The folder dialog waits in a loop of its own: the folder is typed there.
        FileDialogAnswer answer(m_journey->input(), target);
        STEP(m_journey->click(inspectorPart("saveAllStrip")));
        SEEN(answer.answered() || !answer.problem().isEmpty());
        QVERIFY2(answer.answered(), qPrintable(answer.problem()));
        SEEN(QDir(target).entryList(QDir::Files).size() == 3);

        QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name),
                 (QStringList{"absolute.txt", "climbed.txt", "receipt.txt"}));
        QCOMPARE(fileContent(target + QStringLiteral("/receipt.txt")), QByteArray("Receipt\n"));
        QCOMPARE(fileContent(target + QStringLiteral("/climbed.txt")), QByteArray("Climbed\n"));
        QCOMPARE(fileContent(target + QStringLiteral("/absolute.txt")), QByteArray("Absolute\n"));
        // Nothing beside the chosen folder, nothing at the absolute place.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"saved"});
        QVERIFY(!QFile::exists(QStringLiteral("/etc/absolute.txt")));
        // The folder is shown in the desktop's file manager.
        SEEN(desktop.urls == QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    void deleteAnAttachmentFromTheList()
    {
        const QString title = QStringLiteral("Send the slides");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        QVERIFY(model->addAttachmentToUID(QStringLiteral("https://example.org/draft"), uid, true));
        QVERIFY(model->addAttachmentToUID(QStringLiteral("https://example.org/final"), uid, true));
        STEP(m_journey->restart());
        THEN(selectAndOpenTheList(title, 2));
        const QStringList before = m_journey->rows().attachmentsOf(uid);
        const int changesBefore = m_journey->rows().changesLoggedOn(QStringLiteral("aiattachments"));

        // The second tile: a click shows its Delete, a click on Delete removes it.
        QQuickItem *second = tiles().at(1);
        SEEN(!tilePart(second, "deleteButton")->isVisible());
        STEP(m_journey->click(tilePart(second, "attachmentName")));
        SEEN(tilePart(second, "deleteButton")->isVisible());
        STEP(m_journey->click(tilePart(second, "deleteButton")));
        SEEN(m_journey->rows().attachmentsOf(uid) == QStringList{before.at(0)});
        SEEN(tiles().size() == 1);
        SEEN(inspectorLabel("extInspectorAttachmentsLabel") == QLatin1String("1 Attachment"));
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiattachments")), changesBefore + 1);

        // The one left is current again; its Delete empties the list.
        SEEN(tilePart(tiles().at(0), "deleteButton")->isVisible());
        STEP(m_journey->click(tilePart(tiles().at(0), "deleteButton")));
        SEEN(m_journey->rows().attachmentsOf(uid).isEmpty());
        SEEN(tiles().isEmpty());
        SEEN(inspectorPart("noSelectionLabel")->isVisible());
        QVERIFY(!inspectorPart("saveAllStrip")->isVisible());
        SEEN(inspectorLabel("extInspectorAttachmentsLabel") == QLatin1String("Attachment"));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2; the attachment list shows %3")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 tileLinks().join(QStringLiteral(", ")));
    }

    // The tiles of the attachment list, top to bottom.
    QList<QQuickItem *> tiles() const { return AttachmentTiles::of(inspectorPart("attachmentGrid")); }

    static QQuickItem *tilePart(QQuickItem *tile, const char *name)
    {
        return descendantNamed(tile, QString::fromLatin1(name));
    }

    // The link line of each tile as shown.
    QStringList tileLinks() const
    {
        QStringList links;
        for (QQuickItem *tile : tiles())
            links << tilePart(tile, "urlSegment")->property("text").toString();
        return links;
    }

    // The task selected alone and shown in the inspector, its attachment list open.
    void selectAndOpenTheList(const QString &title, int attachments)
    {
        STEP(m_journey->click(m_journey->screen().task(title).titleItem));
        SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
        SEEN(inspector() && inspector()->isVisible() && inspector()->property("itemTitle").toString() == title);
        SEEN(inspector()->property("itemAttachmentCount").toInt() == attachments);
        STEP(m_journey->click(inspectorPart("extInspectorAttachmentPicker")));
        SEEN(tiles().size() == attachments);
        // The first tile is current.
        SEEN(tilePart(tiles().at(0), "openButton")->isVisible());
    }

    QSqlDatabase storedAttachments() const
    {
        QSqlDatabase db = QSqlDatabase::contains(StoredAttachmentsConnection)
                              ? QSqlDatabase::database(StoredAttachmentsConnection)
                              : QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                            StoredAttachmentsConnection);
        if (!db.isOpen())
            db.open();
        return db;
    }

    // A file attachment as a sync peer stores it, name and content as sent.
    bool storeReceivedFile(const QString &attachmentUID, const QString &taskUID, const QString &name,
                           const QByteArray &content)
    {
        QSqlQuery query(storedAttachments());
        query.prepare(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                     "values (?, ?, ?, 'FILE', ?)"));
        query.addBindValue(attachmentUID);
        query.addBindValue(taskUID);
        query.addBindValue(name);
        query.addBindValue(content.toBase64());
        return query.exec();
    }
};

JOURNEY_MAIN(AttachmentJourneys)

#include "tst_attachmentjourneys.moc"
