#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aiattachmentspreview.h"
#include "attachmenttiles.h"
#include "journeytest.h"
#include "pixelscale.h"
#include "sceneitems.h"
#include "startup.h"
#include "xaglobalshandler.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {
// Where the preview first shows: room on every side to move it.
const QPoint PreviewPlace(400, 150);
} // namespace

// The attachment preview window over the program's own task tree model and
// database file, worked with real input only. The program has no control
// that opens this window: each journey opens it for the task the user
// selected, as such a control would, and the user takes it from there.
class AttachmentPreviewJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The window goes before the program does.
    void cleanup()
    {
        m_preview.reset();
        JourneyTest::cleanup();
    }

    void previewATasksAttachments()
    {
        const QString title = QStringLiteral("Pay the invoice");
        QTemporaryDir folder;
        THEN(storeTaskWithAttachments(title, folder));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openPreview(title));
        QSignalSpy saveAll(m_preview.get(), &AIAttachmentsPreview::saveAllAttachmentsRequested);
        QSignalSpy opened(m_preview.get(), &AIAttachmentsPreview::openViewerForAttachment);

        // The task's name over its tiles: the stored file and the web link.
        SEEN(part("labelWindowTitle")->property("text").toString() == title);
        SEEN(tileNames() == (QStringList{QStringLiteral("File"), QStringLiteral("SSL Link")}));
        QCOMPARE(tileLinks(), (QStringList{QUrl::fromLocalFile(folder.filePath(QStringLiteral("invoice.txt"))).toString(),
                                           QStringLiteral("example.org")}));
        SEEN(part("topBarAttachmentCount")->property("text").toString() == QLatin1String("2 attachments"));
        m_journey->screenPicture(QStringLiteral("journey-attachment-preview"));

        STEP(m_journey->click(part("topBarAttachmentSaveAll")));
        SEEN(saveAll.size() == 1);

        // The web link made current shows Open and Delete; Open hands it on.
        QQuickItem *link = tiles().at(1);
        STEP(m_journey->click(tilePart(link, "attachmentName")));
        SEEN(tilePart(link, "openButton")->isVisible() && tilePart(link, "deleteButton")->isVisible());
        m_journey->screenPicture(QStringLiteral("journey-attachment-preview-current"));
        STEP(m_journey->click(tilePart(link, "openButton")));
        SEEN(opened.size() == 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), m_journey->rows().attachmentsOf(uid).at(1));

        // The close button hides the window, with no tile left current.
        STEP(m_journey->click(part("titlebarCloseFrame")));
        SEEN(!previewShown());
        QCOMPARE(part("attachmentGrid")->property("currentIndex").toInt(), -1);
        QCOMPARE(m_journey->rows().attachmentsOf(uid).size(), 2);
        QCOMPARE(saveAll.size(), 1);
    }

    void moveAndResizeThePreview()
    {
        const QString title = QStringLiteral("File the tax return");
        QTemporaryDir folder;
        THEN(storeTaskWithAttachments(title, folder));
        THEN(openPreview(title));
        const QRect start = shownGeometry();
        QVERIFY(start.isValid());

        // The title strip and the bottom strip move the window as far as the pointer goes.
        const QPoint strip = part("titlebarDragArea")->mapToGlobal(QPointF(60, 8)).toPoint();
        ON_WINDOW(m_journey->input().drag(strip, strip + QPoint(150, 90)));
        SEEN(shownGeometry() == start.translated(150, 90));
        const QPoint bottom = part("bottombarDragArea")->mapToGlobal(QPointF(60, 8)).toPoint();
        ON_WINDOW(m_journey->input().drag(bottom, bottom + QPoint(-100, 60)));
        SEEN(shownGeometry() == start.translated(50, 150));

        // Right and middle presses on the strip move nothing.
        const QRect moved = shownGeometry();
        const QPoint again = part("titlebarDragArea")->mapToGlobal(QPointF(60, 8)).toPoint();
        ON_WINDOW(m_journey->input().drag(again, again + QPoint(120, 70), XInput::Button::Right));
        ON_WINDOW(m_journey->input().drag(again, again + QPoint(120, 70), XInput::Button::Middle));
        QTest::qWait(300);
        QCOMPARE(shownGeometry(), moved);

        // The grip changes the height alone, and never below the least height.
        const QPoint grip = gripPoint();
        ON_WINDOW(m_journey->input().drag(grip, grip + QPoint(40, 120)));
        SEEN(shownGeometry() == QRect(moved.topLeft(), QSize(moved.width(), moved.height() + 120)));
        m_journey->screenPicture(QStringLiteral("journey-attachment-preview-taller"));
        const QPoint lower = gripPoint();
        ON_WINDOW(m_journey->input().drag(lower, QPoint(lower.x() - 60, moved.top())));
        SEEN(shownGeometry() == QRect(moved.topLeft(), QSize(moved.width(), scaledPixels(128))));
        m_journey->screenPicture(QStringLiteral("journey-attachment-preview-least"));
        // The bottom strip and its grip still show in full.
        QVERIFY(part("bottombarResizeArea")->isVisible());
    }

    void deleteAnAttachmentInThePreview()
    {
        const QString title = QStringLiteral("Send the slides");
        QTemporaryDir folder;
        THEN(storeTaskWithAttachments(title, folder));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QStringList before = m_journey->rows().attachmentsOf(uid);
        const int changesBefore = m_journey->rows().changesLoggedOn(QStringLiteral("aiattachments"));
        THEN(openPreview(title));
        QSignalSpy changed(m_preview.get(), &AIAttachmentsPreview::attachmentsChangedForUID);

        // Delete asks first; Cancel keeps the attachment.
        QQuickItem *link = tiles().at(1);
        STEP(m_journey->click(tilePart(link, "attachmentName")));
        SEEN(tilePart(link, "deleteButton")->isVisible());
        STEP(m_journey->click(tilePart(link, "deleteButton")));
        SEEN(tilePart(link, "confirmDeleteButton")->isVisible() && tilePart(link, "confirmCancelButton")->isVisible());
        m_journey->screenPicture(QStringLiteral("journey-attachment-preview-confirm"));
        STEP(m_journey->click(tilePart(link, "confirmCancelButton")));
        SEEN(tilePart(link, "deleteButton")->isVisible());
        QCOMPARE(m_journey->rows().attachmentsOf(uid), before);
        QCOMPARE(changed.size(), 0);

        // Confirmed, it goes from the screen and from the stored rows.
        STEP(m_journey->click(tilePart(link, "deleteButton")));
        SEEN(tilePart(link, "confirmDeleteButton")->isVisible());
        STEP(m_journey->click(tilePart(link, "confirmDeleteButton")));
        SEEN(m_journey->rows().attachmentsOf(uid) == QStringList{before.at(0)});
        SEEN(tiles().size() == 1);
        SEEN(part("topBarAttachmentCount")->property("text").toString() == QLatin1String("1 attachments"));
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiattachments")), changesBefore + 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constFirst().constFirst().toString(), uid);
    }

    void hideThePreviewWithTheSpaceBar()
    {
        const QString title = QStringLiteral("Book the venue");
        QTemporaryDir folder;
        THEN(storeTaskWithAttachments(title, folder));
        THEN(openPreview(title));
        // Active, the window draws its border black.
        SEEN(part("xaWindowTitleBar")->property("windowGotFocus").toString() == QLatin1String("1"));
        QCOMPARE(part("background")->property("border").value<QObject *>()->property("color").value<QColor>(),
                 QColor(Qt::black));
        STEP(m_journey->click(tilePart(tiles().at(0), "attachmentName")));
        SEEN(part("attachmentGrid")->property("currentIndex").toInt() == 0);
        STEP(m_journey->press(QStringLiteral("space")));
        SEEN(!previewShown());
        QCOMPARE(part("attachmentGrid")->property("currentIndex").toInt(), -1);

        // Shown again, the space bar hides it again.
        m_preview->show();
        SEEN(previewShown() && m_preview->isActiveWindow());
        STEP(m_journey->press(QStringLiteral("space")));
        SEEN(!previewShown());
        // The main window is the user's again.
        SEEN(m_journey->window()->isActive());
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The preview %1 at %2 showing tiles %3")
            .arg(m_preview && m_preview->isVisible() ? QStringLiteral("shows") : QStringLiteral("is hidden"),
                 m_preview ? QStringLiteral("%1,%2 %3x%4")
                                 .arg(m_preview->x())
                                 .arg(m_preview->y())
                                 .arg(m_preview->width())
                                 .arg(m_preview->height())
                           : QString(),
                 tileNames().join(QStringLiteral(", ")));
    }

    // A task with a stored file and a web link, kept from earlier work: the
    // program started again over them.
    void storeTaskWithAttachments(const QString &title, const QTemporaryDir &folder)
    {
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QString invoice = folder.filePath(QStringLiteral("invoice.txt"));
        QFile file(invoice);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("Invoice 42\n") > 0);
        file.close();
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(invoice).toString(), uid, false));
        QVERIFY(model->addAttachmentToUID(QStringLiteral("https://example.org/invoices/42"), uid, true));
        STEP(m_journey->restart());
    }

    // The task selected by a click, its attachments shown in the preview
    // window over the program's model, the window active.
    void openPreview(const QString &title)
    {
        THEN(selectTask(title));
        m_preview = std::make_unique<AIAttachmentsPreview>(globalsHandler());
        m_preview->setModel(m_journey->controller()->mapWidget()->model());
        m_preview->setCurrentTaskUID(m_journey->rows().tasksNamed(title).value(0).uid);
        m_preview->move(PreviewPlace);
        m_preview->show();
        SEEN(previewShown() && shownGeometry().topLeft() == PreviewPlace);
        SEEN(m_preview->isActiveWindow());
        SEEN(!tiles().isEmpty());
    }

    bool previewShown() const
    {
        return m_preview && m_preview->isVisible() && m_preview->view()->isExposed();
    }

    // The window's place as the X server has it.
    QRect shownGeometry() { return m_journey->input().geometryOf(m_preview->winId()); }

    QPoint gripPoint() const
    {
        QQuickItem *grip = part("bottombarResizeArea");
        return grip->mapToGlobal(QPointF(grip->width() / 2, grip->height() / 2)).toPoint();
    }

    QQuickItem *part(const char *name) const
    {
        return m_preview ? descendantNamed(m_preview->view()->rootObject(), QString::fromLatin1(name)) : nullptr;
    }

    static QQuickItem *tilePart(QQuickItem *tile, const char *name)
    {
        return descendantNamed(tile, QString::fromLatin1(name));
    }

    QList<QQuickItem *> tiles() const { return AttachmentTiles::of(part("attachmentGrid")); }

    QStringList tileTexts(const char *name) const
    {
        QStringList texts;
        for (QQuickItem *tile : tiles())
            texts << tilePart(tile, name)->property("text").toString();
        return texts;
    }

    QStringList tileNames() const { return tileTexts("attachmentName"); }
    QStringList tileLinks() const { return tileTexts("urlSegment"); }

    // Made for each journey.
    std::unique_ptr<AIAttachmentsPreview> m_preview;

};

JOURNEY_MAIN(AttachmentPreviewJourneys)

#include "tst_attachmentpreviewjourneys.moc"
