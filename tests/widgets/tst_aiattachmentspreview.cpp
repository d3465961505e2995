/*
 * Drives a real preview window and its QML scene over a fresh database per test and checks the
 * tiles, signals and stored rows that result. A test inserts attachments first, then showTask()
 * builds the preview if there is none, picks the task, shows the window and draws it, because the
 * grid has its tiles only after a drawn frame. From there the helpers find scene items by name and
 * send mouse events to the view, and the checks read item properties, signal spies and tables. The
 * preview is built late so that a test can still change the platform name or the data beforehand.
 * Warnings gathered while a test runs make it fail in cleanup().
 */
#include "../taskwrites/writesfixture.h"
#include "aiattachmentspreview.h"
#include "attachmenttiles.h"
#include "dataobject.h"
#include "pixelscale.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>


using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// init() stores both projects and one task in each. The tests expect changes to go through in P-A
// and to be refused in P-SHARED.
const QString OwnProject = QStringLiteral("P-A");
const QString ReadOnlyProject = QStringLiteral("P-SHARED");
const QString OwnTask = QStringLiteral("T-OWNER");
const QString ReadOnlyTask = QStringLiteral("T-SHARED");
const QString Attachment = QStringLiteral("A-1");

// An attachment as the sync back end stores one received from a peer.
bool insertAttachment(const QString &uid, const QString &owner, const QString &link, const QString &type,
                      const QByteArray &content = QByteArray())
{
    // The payload is stored as base64 text, so the content "a" goes in as "YQ==". A test that
    // passes no content stores an attachment with a link but no data.
    return exec(TestDatabase::master(),
                QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                               "values (?, ?, ?, ?, ?)"),
                {uid, owner, link, type, content.toBase64()});
}

// For tests that need the stored bytes themselves, such as a mail or a web location, and not just
// a link.
bool insertFile(const QString &uid, const QString &owner, const QString &link, const QByteArray &content)
{
    return insertAttachment(uid, owner, link, QStringLiteral("FILE"), content);
}

// Gives the owning task's uid, or "<no row>" once the attachment is gone, so one comparison checks
// both that the row exists and whose it is.
QString attachmentRow(const QString &uid)
{
    return stored(QStringLiteral("aiattachments"), uid, QStringLiteral("itemuid"));
}

// An attachment of every kind the task tree model names, in link order.
struct Kind
{
    // The fields are plain ASCII literals, which lets the table be a constant; the test wraps them
    // in QLatin1String where it needs a Qt string.
    const char *uid;
    const char *link;
    const char *type;
    const char *name;
    const char *icon;
};
// Row i is compared with tile i, so a new row must go where its link sorts, with capitals before
// small letters: "PictureMemo" and "VoiceMemo" come before "http:", and "http:" before "https".
// FILE rows differ by extension (.eml is Mail, .jpg is Image), URL rows by scheme. The test's text
// "9 attachments" must change along with the number of rows.
const Kind EveryKind[] = {
    {"K-OTHER-FILE", "/home/ann/Documents/plan.pdf", "FILE", "File", "770-paperclip20px"},
    {"K-MAIL-FILE", "/home/ann/Mail/offer.eml", "FILE", "Mail", "730-envelope20px"},
    {"K-IMAGE-FILE", "/home/ann/Pictures/site.jpg", "FILE", "Image", "1191-file-type-image"},
    {"K-PICTURE", "PictureMemo 2024-03-01", "PictureMemo", "Image", "1191-file-type-image"},
    {"K-VOICE", "VoiceMemo 2024-03-01", "VoiceMemo", "Audio", "1194-file-type-sound-recording"},
    {"K-HTTP", "http://example.org/page", "URL", "Web Link", "1195-file-type-html"},
    {"K-HTTPS", "https://example.org/secure", "URL", "SSL Link", "1195-file-type-html"},
    {"K-ICAL", "ical://calendar/event-7", "URL", "iCal Link", "1195-file-type-html"},
    {"K-MESSAGE", "message:<1234@example.org>", "URL", "Mail Link", "1195-file-type-html"},
};

// "@2x" pictures come on screens above 148 DPI.
QString iconPath(const char *picture)
{
    // At 96 DPI this is false and the plain picture is expected; at 192 DPI it is true and the
    // "@2x" one is.
    const bool dense = QGuiApplication::primaryScreen()->logicalDotsPerInch() > 148;
    return QStringLiteral("qrc:/QMLUI/Map/pics/%1%2.png")
        .arg(QLatin1String(picture), dense ? QStringLiteral("@2x") : QString());
}
} // namespace

// The attachment preview window with its real scene over a real task tree
// model and SQLite file: what it lists, and what its tiles, its count row
// and its title bar do and call. Run at 96 and at 192 DPI.
class TestAIAttachmentsPreview : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so that the take() calls in init() and cleanup() have
    // a collector to read from.
    void initTestCase()
    {
        SceneWarnings::install();
    }

    // Qt Test runs this before each test function and again before each data row, so no row sees
    // attachments or log entries of the one before.
    void init()
    {
        // m_globals outlives the single test, and some tests set "ios" or "osx" on it; without
        // this line the next test would inherit that.
        m_globals.setPlatformName(QStringLiteral("windows"));
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(insertProject(TestDatabase::master(), OwnProject, QStringLiteral("A")));
        // Written out in SQL because this project needs its own values for informonprogress and
        // publish_flag, which the insertProject() call above does not take.
        QVERIFY(exec(TestDatabase::master(),
                     QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values (?, 'Shared', 'owner', '0', 'P')"),
                     {ReadOnlyProject}));
        QVERIFY(insertTask(TestDatabase::master(), plainTask(OwnTask, OwnProject)));
        QVERIFY(insertTask(TestDatabase::master(), plainTask(ReadOnlyTask, ReadOnlyProject)));
        // Made after the projects and tasks are stored. It replaces the model of the previous
        // test, whose preview cleanup() has already destroyed, so no preview is left pointing at
        // the old one.
        m_model = projectView(OwnProject);
        // Throws away what the setup itself reported; cleanup() then judges just the warnings that
        // come after this point.
        SceneWarnings::take();
    }

    // Runs after failed tests too, so the window is gone before the next init() in any case.
    void cleanup()
    {
        // The window goes before the warnings are read, so a warning raised while the scene is
        // torn down also fails the test.
        m_preview.reset();
        // Raising a window is the window system's, which the offscreen one lacks.
        QStringList warnings = SceneWarnings::take();
        // Removes exact matches of this one text; a message that differs in any character still
        // counts as a failure.
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void gridListsEveryKindWithItsNameAndIcon()
    {
        for (const Kind &kind : EveryKind)
            QVERIFY(insertAttachment(QLatin1String(kind.uid), OwnTask, QLatin1String(kind.link), QLatin1String(kind.type)));
        // The attachments have to be stored by now, since the list is filled when the task is
        // shown.
        showTask(OwnTask);
        QCOMPARE(grid()->property("count").toInt(), int(std::size(EveryKind)));
        // The number is spelled out, so this also notices a row added to or dropped from
        // EveryKind.
        QCOMPARE(part("topBarAttachmentCount")->property("text").toString(), QStringLiteral("9 attachments"));
        QCOMPARE(part("labelWindowTitle")->property("text").toString(), QStringLiteral("Task T-OWNER"));
        for (int i = 0; i < int(std::size(EveryKind)); ++i) {
            const Kind &kind = EveryKind[i];
            // tileAt() scrolls the row into view first, as nine tiles need not fit the window and
            // a grid makes tiles only around what it shows.
            QQuickItem *tile = tileAt(i);
            QVERIFY2(tile, kind.uid);
            // The name tells the kind, not the link: both K-IMAGE-FILE and K-PICTURE are expected
            // to read "Image".
            QCOMPARE(tilePart(tile, "attachmentName")->property("text").toString(), QLatin1String(kind.name));
            QQuickItem *icon = tilePart(tile, "attachmentIcon");
            QCOMPARE(icon->property("source").toUrl(), QUrl(iconPath(kind.icon)));
            // 1 is Image.Ready: the picture is among the resources.
            QTRY_COMPARE(icon->property("status").toInt(), 1);
        }
    }

    // The count is put before a fixed word, so a single attachment reads "1 attachments". The row
    // "one" pins that wording down.
    void countRowHasNoSingular_data()
    {
        QTest::addColumn<int>("attachments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << 0 << "0 attachments";
        QTest::newRow("one") << 1 << "1 attachments";
        QTest::newRow("three") << 3 << "3 attachments";
    }

    void countRowHasNoSingular()
    {
        QFETCH(int, attachments);
        QFETCH(QString, shown);
        for (int i = 0; i < attachments; ++i)
            QVERIFY(insertAttachment(QStringLiteral("A-%1").arg(i), OwnTask, QStringLiteral("https://example.org/%1").arg(i),
                                     QStringLiteral("URL")));
        showTask(OwnTask);
        // Counting the tiles as well shows that the text agrees with what the grid holds, down to
        // an empty grid for the row "none".
        QCOMPARE(tiles().size(), attachments);
        QCOMPARE(part("topBarAttachmentCount")->property("text").toString(), shown);
    }

    // Starts from a task with one tile, so that an empty uid has to clear a filled list and title
    // and not merely leave a new window blank.
    void noTaskShowsNoItemSelected()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        QCOMPARE(tiles().size(), 1);
        m_preview->hide();
        // makePreview() returns early here, so the same window and scene are shown again, now
        // without a task.
        showTask(QString());
        QCOMPARE(part("labelWindowTitle")->property("text").toString(), QStringLiteral("No item selected"));
        QCOMPARE(tiles().size(), 0);
        QCOMPARE(part("topBarAttachmentCount")->property("text").toString(), QStringLiteral("0 attachments"));
    }

    void tileShortensItsLink_data()
    {
        // The rows are kept with the tile helpers. They must come with the columns "link" and
        // "shown", which the test below fetches by name.
        AttachmentTiles::addShortLinkRows();
    }

    void tileShortensItsLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        QVERIFY(insertAttachment(Attachment, OwnTask, link, QStringLiteral("URL")));
        showTask(OwnTask);
        QCOMPARE(tilePart(tileAt(0), "urlSegment")->property("text").toString(), shown);
    }

    void toolTipShowsTheWholeLinkAndFollowsIt()
    {
        const QString link = QStringLiteral("https://example.org/plans/q3.pdf");
        QVERIFY(insertAttachment(Attachment, OwnTask, link, QStringLiteral("URL")));
        showTask(OwnTask);
        QQuickItem *tile = tileAt(0);
        QQuickItem *toolTip = tilePart(tile, "urlToolTip");
        // Checked before the pointer moves, as otherwise a tool tip that is shown all the time
        // would pass the next check.
        QVERIFY(!toolTip->isVisible());
        hover(tile);
        QTRY_VERIFY(toolTip->isVisible());
        QCOMPARE(tilePart(tile, "urlToolTipText")->property("text").toString(), link);

        // A changed link shows in the tool tip; the link line keeps its text.
        shownAttachments().constFirst()->setProperty("url", QStringLiteral("https://example.com/other"));
        QCOMPARE(tilePart(tile, "urlToolTipText")->property("text").toString(), QStringLiteral("https://example.com/other"));
        QCOMPARE(tilePart(tile, "urlSegment")->property("text").toString(), QStringLiteral("example.org"));

        // Takes the pointer off the tile; the tool tip may need some event processing to go, hence
        // the waiting check.
        hover(part("topBarAttachmentCount"));
        QTRY_VERIFY(!toolTip->isVisible());
    }

    void clickMakesATileCurrent()
    {
        QVERIFY(insertAttachment(QStringLiteral("A-1"), OwnTask, QStringLiteral("https://example.org/1"), QStringLiteral("URL")));
        QVERIFY(insertAttachment(QStringLiteral("A-2"), OwnTask, QStringLiteral("https://example.org/2"), QStringLiteral("URL")));
        showTask(OwnTask);
        // Both pointers are kept through the clicks below: a change of selection alters the tiles
        // but must not rebuild them.
        QQuickItem *first = tileAt(0);
        QQuickItem *second = tileAt(1);
        // A list just shown has no tile current: no buttons, both separators.
        QCOMPARE(grid()->property("currentIndex").toInt(), -1);
        QVERIFY(!tilePart(first, "openButton")->isVisible());
        QVERIFY(tilePart(first, "attachmentSeparatorLine")->isVisible());

        // Clicks on the name, a part of the tile that is visible whether the tile is current or
        // not. The buttons cannot serve for this, as they are hidden until the tile is selected.
        click(tilePart(first, "attachmentName"));
        QCOMPARE(grid()->property("currentIndex").toInt(), 0);
        QVERIFY(tilePart(first, "openButton")->isVisible());
        QVERIFY(tilePart(first, "deleteButton")->isVisible());
        QVERIFY(!tilePart(first, "attachmentSeparatorLine")->isVisible());
        QCOMPARE(tilePart(first, "attachmentName")->property("color").value<QColor>(), QColor(Qt::white));

        // Selecting the second tile has to undo all that the first click did to the first one:
        // buttons, separator and text colour.
        click(tilePart(second, "attachmentName"));
        QVERIFY(!tilePart(first, "openButton")->isVisible());
        QVERIFY(tilePart(first, "attachmentSeparatorLine")->isVisible());
        QCOMPARE(tilePart(first, "attachmentName")->property("color").value<QColor>(), QColor(Qt::black));
        QVERIFY(tilePart(second, "openButton")->isVisible());
    }

    // The values are names of scene items, looked up with part() in the test.
    void clickBesideTheTilesClearsTheSelection_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("count row") << "topBarContainer";
        QTest::newRow("below the tiles") << "attachmentGrid";
    }

    void clickBesideTheTilesClearsTheSelection()
    {
        QFETCH(QString, where);
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        click(tilePart(tileAt(0), "attachmentName"));
        QCOMPARE(grid()->property("currentIndex").toInt(), 0);
        QQuickItem *area = part(qPrintable(where));
        // Left of the count's text, or near the grid's bottom edge, below the one tile.
        click(area, QPointF(area->width() / 2, area->height() - 4));
        QCOMPARE(grid()->property("currentIndex").toInt(), -1);
    }

    // Shows the same task twice: the selection is dropped on each display, even if the uid has not
    // changed.
    void newListOpensWithNoTileSelected()
    {
        for (int i = 0; i < 3; ++i)
            QVERIFY(insertAttachment(QStringLiteral("A-%1").arg(i), OwnTask, QStringLiteral("https://example.org/%1").arg(i),
                                     QStringLiteral("URL")));
        showTask(OwnTask);
        // Set directly, without a click, because just the reset matters here; 2 is the last of the
        // three tiles.
        grid()->setProperty("currentIndex", 2);
        m_preview->displayItemFromUID(OwnTask);
        QCOMPARE(grid()->property("currentIndex").toInt(), -1);
    }

    void deleteAsksBeforeTheAttachmentGoes()
    {
        QVERIFY(insertAttachment(QStringLiteral("A-1"), OwnTask, QStringLiteral("https://example.org/1"), QStringLiteral("URL")));
        QVERIFY(insertAttachment(QStringLiteral("A-2"), OwnTask, QStringLiteral("https://example.org/2"), QStringLiteral("URL")));
        showTask(OwnTask);
        // Drops whatever the log holds so far, so the checks below can ask for exactly no entry
        // and then exactly one.
        clearChangeLog();
        // Attached after the window is shown, so signals sent while the list was being filled are
        // not counted.
        QSignalSpy changed(m_preview.get(), &AIAttachmentsPreview::attachmentsChangedForUID);
        QQuickItem *tile = tileAt(1);
        // The tile must be current first, as Delete is visible on the current tile alone and
        // click() fails on a hidden item.
        click(tilePart(tile, "attachmentName"));

        // Delete asks; Cancel keeps the attachment and offers Delete again.
        click(tilePart(tile, "deleteButton"));
        QCOMPARE(attachmentRow(QStringLiteral("A-2")), OwnTask);
        QCOMPARE(changed.size(), 0);
        // Asking swaps the buttons: Confirm and Cancel appear, and both Delete and Open are hidden
        // until the question is answered.
        QVERIFY(tilePart(tile, "confirmDeleteButton")->isVisible());
        QVERIFY(tilePart(tile, "confirmCancelButton")->isVisible());
        QVERIFY(!tilePart(tile, "deleteButton")->isVisible());
        QVERIFY(!tilePart(tile, "openButton")->isVisible());
        click(tilePart(tile, "confirmCancelButton"));
        QVERIFY(!tilePart(tile, "confirmDeleteButton")->isVisible());
        QVERIFY(tilePart(tile, "deleteButton")->isVisible());
        QCOMPARE(attachmentRow(QStringLiteral("A-2")), OwnTask);
        QCOMPARE(changed.size(), 0);
        // Neither asking nor cancelling may leave a log entry, since an entry would stand for a
        // change that did not happen.
        QCOMPARE(countRows(QStringLiteral("select count(*) from aisynclog")), 0);

        // Confirmed: the row goes, once, with its change logged, and the grid follows.
        click(tilePart(tile, "deleteButton"));
        // The tile pointer is not used after this click: the list is built anew and the tile may
        // be destroyed with it.
        click(tilePart(tile, "confirmDeleteButton"));
        QCOMPARE(attachmentRow(QStringLiteral("A-2")), QStringLiteral("<no row>"));
        QCOMPARE(attachmentRow(QStringLiteral("A-1")), OwnTask);
        // Joins type, table and uid into one string per entry, so a single comparison covers the
        // content and the number of entries.
        QCOMPARE(column(QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog")),
                 QStringList{QStringLiteral("DELETE aiattachments A-2")});
        QCOMPARE(changed.size(), 1);
        // The signal carries the uid of the task that owned the attachment, not the uid of the
        // attachment.
        QCOMPARE(changed.constFirst().constFirst().toString(), OwnTask);
        QTRY_COMPARE(tiles().size(), 1);
        QCOMPARE(part("topBarAttachmentCount")->property("text").toString(), QStringLiteral("1 attachments"));
        QCOMPARE(grid()->property("currentIndex").toInt(), -1);
    }

    // An open question does not survive a change of selection: after going to the second tile and
    // back, the first offers Delete again, so a later click cannot confirm a question asked
    // earlier.
    void confirmationEndsWithTheSelection()
    {
        QVERIFY(insertAttachment(QStringLiteral("A-1"), OwnTask, QStringLiteral("https://example.org/1"), QStringLiteral("URL")));
        QVERIFY(insertAttachment(QStringLiteral("A-2"), OwnTask, QStringLiteral("https://example.org/2"), QStringLiteral("URL")));
        showTask(OwnTask);
        QQuickItem *first = tileAt(0);
        click(tilePart(first, "attachmentName"));
        click(tilePart(first, "deleteButton"));
        click(tilePart(tileAt(1), "attachmentName"));
        click(tilePart(first, "attachmentName"));
        QVERIFY(tilePart(first, "deleteButton")->isVisible());
        QVERIFY(!tilePart(first, "confirmDeleteButton")->isVisible());
        QCOMPARE(attachmentRow(QStringLiteral("A-1")), OwnTask);
    }

    void readOnlyTaskOffersOpenOnly()
    {
        QVERIFY(insertAttachment(Attachment, ReadOnlyTask, QStringLiteral("https://example.org/theirs"), QStringLiteral("URL")));
        showTask(ReadOnlyTask);
        QQuickItem *tile = tileAt(0);
        click(tilePart(tile, "attachmentName"));
        QQuickItem *open = tilePart(tile, "openButton");
        QVERIFY(open->isVisible());
        QVERIFY(!tilePart(tile, "deleteButton")->isVisible());
        // Open takes the corner Delete leaves free.
        QCOMPARE(open->mapToItem(tile, QPointF(open->width(), 0)).x(), tile->width() - scaledPixels(1));
        // Saving copies leaves the task as it is, so this button stays even where Delete is
        // missing.
        QVERIFY(part("topBarAttachmentSaveAll")->isVisible());
    }

    void removalOnlyWhereTheTaskMayChange_data()
    {
        // The task the attachment belongs to, and the one the window shows.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("removed");
        QTest::newRow("own project") << OwnTask << OwnTask << true;
        QTest::newRow("read-only shared project") << ReadOnlyTask << ReadOnlyTask << false;
        // The case that separates the two uids: the window shows a task that may change, yet the
        // removal is refused because the attachment's own task is read-only.
        QTest::newRow("read-only task's attachment, own task shown") << ReadOnlyTask << OwnTask << false;
    }

    // Calls removeAttachment() directly, without showing the window, so the refusal is tested in
    // the method itself and not through a hidden Delete button.
    void removalOnlyWhereTheTaskMayChange()
    {
        QFETCH(QString, task);
        QFETCH(QString, shown);
        QFETCH(bool, removed);
        QVERIFY(insertFile(Attachment, task, QStringLiteral("file:///tmp/a.txt"), "a"));
        makePreview();
        m_preview->displayItemFromUID(shown);
        clearChangeLog();
        QSignalSpy changed(m_preview.get(), &AIAttachmentsPreview::attachmentsChangedForUID);
        m_preview->removeAttachment(Attachment);
        // After a removal attachmentRow() gives "<no row>", which differs from the task, so the
        // left side is false just when the row is gone.
        QCOMPARE(attachmentRow(Attachment) == task, !removed);
        // A refused removal must be silent as well: no log entry and no signal.
        QCOMPARE(countRows(QStringLiteral("select count(*) from aisynclog")), removed ? 1 : 0);
        QCOMPARE(changed.size(), removed ? 1 : 0);
        if (removed)
            QCOMPARE(changed.constFirst().constFirst().toString(), task);
    }

    // The caption follows the platform, while the signal is expected to be the same for all three
    // ways.
    void openHandsTheAttachmentOn_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Open button") << false << "windows" << "Open";
        QTest::newRow("double click") << true << "windows" << "Open";
        QTest::newRow("Share button on iOS") << false << "ios" << "Share";
    }

    void openHandsTheAttachmentOn()
    {
        QFETCH(bool, doubleClick);
        QFETCH(QString, platform);
        QFETCH(QString, caption);
        // Has to come before showTask(), which builds the preview and loads the scene.
        m_globals.setPlatformName(platform);
        QVERIFY(insertAttachment(QStringLiteral("A-1"), OwnTask, QStringLiteral("https://example.org/1"), QStringLiteral("URL")));
        QVERIFY(insertAttachment(QStringLiteral("A-2"), OwnTask, QStringLiteral("https://example.org/2"), QStringLiteral("URL")));
        showTask(OwnTask);
        QSignalSpy opened(m_preview.get(), &AIAttachmentsPreview::openViewerForAttachment);
        QQuickItem *tile = tileAt(1);
        if (doubleClick) {
            // Aims 2 pixels inside the name's top-left corner, sent to the view itself as click()
            // sends single clicks only.
            QTest::mouseDClick(m_preview->view(), Qt::LeftButton, Qt::NoModifier,
                               tilePart(tile, "attachmentName")->mapToScene(QPointF(2, 2)).toPoint());
            // Its first click selects it.
            QCOMPARE(grid()->property("currentIndex").toInt(), 1);
        } else {
            click(tilePart(tile, "attachmentName"));
            // Takes the button's first descendant for its caption, so an item placed ahead of the
            // text inside the button would break this line.
            QCOMPARE(descendantItems(tilePart(tile, "openButton")).constFirst()->property("text").toString(), caption);
            click(tilePart(tile, "openButton"));
        }
        // Exactly one signal, also for the double click, whose first click must select and not
        // open.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), QStringLiteral("A-2"));
        // Opening stores nothing.
        QCOMPARE(attachmentRow(QStringLiteral("A-2")), OwnTask);
    }

    // The window merely sends a request; the saving is up to whoever is connected to the signal.
    void saveAllAsksForTheAttachments()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        QSignalSpy asked(m_preview.get(), &AIAttachmentsPreview::saveAllAttachmentsRequested);
        click(part("topBarAttachmentSaveAll"));
        QCOMPARE(asked.size(), 1);
    }

    void saveAllIsHiddenOnlyOnIos_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shown");
        QTest::newRow("windows") << "windows" << true;
        QTest::newRow("osx") << "osx" << true;
        QTest::newRow("android") << "android" << true;
        QTest::newRow("ios") << "ios" << false;
    }

    // No attachment is stored here, so the button's visibility is checked on an empty list and
    // depends on the platform name alone.
    void saveAllIsHiddenOnlyOnIos()
    {
        QFETCH(QString, platform);
        QFETCH(bool, shown);
        m_globals.setPlatformName(platform);
        showTask(OwnTask);
        QCOMPARE(part("topBarAttachmentSaveAll")->isVisible(), shown);
    }

    // What the window gives its scene: the Windows look, scaled as the screen is.
    void windowLookAtTheScreensScale()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        // Sizes in the scene are given for a scale of 1 and multiplied by this: a tile is 312 by
        // 64 at 1 and 624 by 128 at 2.
        const double s = pixelScaleFactor();
        QCOMPARE(root()->property("pixelScaleFactor").toDouble(), s);
        QCOMPARE(root()->property("platformID").toString(), QStringLiteral("WIN"));
        QCOMPARE(grid()->property("cellWidth").toDouble(), 312 * s);
        QCOMPARE(grid()->property("cellHeight").toDouble(), 64 * s);
        // Font sizes are cut to whole numbers, not rounded: at a scale of 1.25, 11 becomes 13.75
        // and then 13.
        QCOMPARE(tileAt(0)->property("baseFontSize").toInt(), int(11 * s));
        // Chosen by the scale factor, from 2 upwards, whereas iconPath() goes by a DPI above 148.
        QCOMPARE(part("bottombarResizeImage")->property("source").toUrl(),
                 QUrl(s >= 2 ? QStringLiteral("qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px@2x.png")
                             : QStringLiteral("qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px.png")));
        QTRY_COMPARE(part("bottombarResizeImage")->property("status").toInt(), 1);
        // The window holds one column of tiles and keeps its width.
        QCOMPARE(m_preview->width(), scaledPixels(320));
        // At least one tile wide and less than two, which is 312 up to but not including 624 at a
        // scale of 1. A second column would break tileAt(), which takes the index for the row.
        QVERIFY(grid()->width() >= grid()->property("cellWidth").toDouble());
        QVERIFY(grid()->width() < 2 * grid()->property("cellWidth").toDouble());
    }

    void titleBarLooks_data()
    {
        QTest::addColumn<QString>("platformID");
        QTest::addColumn<QRectF>("closeButton");
        QTest::addColumn<qreal>("closeRadius");
        QTest::addColumn<QColor>("closeColour");
        QTest::addColumn<QColor>("closeHoverColour");
        // backgroundRadius, border and inset are compared as they stand, at any scale. The close
        // button's place, size and radius, the cell width and the font size are multiplied by the
        // scale first.
        QTest::addColumn<qreal>("backgroundRadius");
        QTest::addColumn<int>("border");
        QTest::addColumn<qreal>("inset");
        QTest::addColumn<qreal>("cellWidth");
        QTest::addColumn<int>("baseFontSize");
        // The close button's place in units of the scale, its right edge
        // measured from the window's: 4 to the right edge on "WIN".
        QTest::newRow("WIN") << "WIN" << QRectF(-40, 1, 36, 18) << 0.0 << QColor(Qt::transparent) << QColor("#d7e2f3")
                             << 0.0 << 1 << 1.0 << 312.0 << 11;
        // The button is 12 by 12 with a radius of 6, which makes it a circle. Its x is positive,
        // so it is measured from the left edge.
        QTest::newRow("MAC") << "MAC" << QRectF(5, 4, 12, 12) << 6.0 << QColor("#dddddd") << QColor("#ef5c54") << 6.0
                             << 0 << 0.0 << 316.0 << 12;
    }

    void titleBarLooks()
    {
        QFETCH(QString, platformID);
        QFETCH(QRectF, closeButton);
        QFETCH(qreal, closeRadius);
        QFETCH(QColor, closeColour);
        QFETCH(QColor, closeHoverColour);
        QFETCH(qreal, backgroundRadius);
        QFETCH(int, border);
        QFETCH(qreal, inset);
        QFETCH(qreal, cellWidth);
        QFETCH(int, baseFontSize);
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        makePreview();
        // Overrides the value the window gave its scene. It is set before the window is shown, and
        // it stays because showTask() finds the preview already made and does not build another.
        m_preview->view()->rootContext()->setContextProperty(QStringLiteral("qtPlatformID"), platformID);
        showTask(OwnTask);
        const double s = pixelScaleFactor();
        QQuickItem *close = part("titlebarCloseFrame");
        // A negative x counts from the right edge: in a view 320 wide at a scale of 1, -40 gives
        // 280, and with its width of 36 the button ends at 316, 4 short of the edge.
        const qreal left = closeButton.x() < 0 ? m_preview->view()->width() + closeButton.x() * s : closeButton.x() * s;
        QCOMPARE(close->mapToScene(QPointF(0, 0)), QPointF(left, closeButton.y() * s));
        QCOMPARE(close->size(), closeButton.size() * s);
        QCOMPARE(close->property("radius").toReal(), closeRadius * s);
        QCOMPARE(close->property("color").value<QColor>(), closeColour);
        QQuickItem *background = part("background");
        QCOMPARE(background->property("radius").toReal(), backgroundRadius);
        QCOMPARE(part("titlebarBackgroundTop")->property("radius").toReal(), backgroundRadius);
        // The border is a grouped property, so it is read as an object of its own, which then has
        // the width.
        QCOMPARE(background->property("border").value<QObject *>()->property("width").toInt(), border);
        QCOMPARE(part("attachmentBrowserRect")->mapToScene(QPointF(0, 0)).x(), inset);
        QCOMPARE(grid()->property("cellWidth").toDouble(), cellWidth * s);
        QCOMPARE(tileAt(0)->property("baseFontSize").toInt(), int(baseFontSize * s));

        // Comes last, as the pointer changes the colour that was compared at rest above.
        hover(close);
        QTRY_COMPARE(close->property("color").value<QColor>(), closeHoverColour);
    }

    // These looks follow the platform name in m_globals, whereas titleBarLooks() varies the
    // scene's qtPlatformID.
    void closeMarkFollowsTheSystem_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shownAtRest");
        QTest::addColumn<QColor>("restColour");
        QTest::newRow("windows") << "windows" << true << QColor("#777777");
        QTest::newRow("another system") << "osx" << false << QColor(Qt::black);
    }

    void closeMarkFollowsTheSystem()
    {
        QFETCH(QString, platform);
        QFETCH(bool, shownAtRest);
        QFETCH(QColor, restColour);
        m_globals.setPlatformName(platform);
        showTask(OwnTask);
        QQuickItem *mark = part("titlebarCloseMark");
        QCOMPARE(mark->isVisible(), shownAtRest);
        QCOMPARE(mark->property("color").value<QColor>(), restColour);
        QQuickItem *close = part("titlebarCloseFrame");
        // The pointer goes onto the button's frame and not onto the mark, which is hidden at rest
        // on "osx".
        hover(close);
        QTRY_VERIFY(mark->isVisible());
        QCOMPARE(mark->property("color").value<QColor>(), QColor(Qt::black));
    }

    void focusLightsTheTitleBar()
    {
        showTask(OwnTask);
        QObject *frame = part("background")->property("border").value<QObject *>();
        m_preview->activateWindow();
        // The scene holds the focus as the text "1" or "0", not as a bool. Activation arrives
        // through the window system, so both changes are waited for.
        QTRY_COMPARE(root()->property("windowGotFocus").toString(), QStringLiteral("1"));
        QCOMPARE(frame->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(part("titlebarBackgroundTop")->property("color").value<QColor>(), QColor(Qt::white));

        // Another top-level window that takes the activation away; being local, it closes when the
        // test ends.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(root()->property("windowGotFocus").toString(), QStringLiteral("0"));
        QCOMPARE(frame->property("color").value<QColor>(), QColor("#333333"));
        QCOMPARE(part("titlebarBackgroundTop")->property("color").value<QColor>(), QColor(Qt::transparent));
    }

    void hidingResetsTheScene()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        click(tilePart(tileAt(0), "attachmentName"));
        QCOMPARE(grid()->property("currentIndex").toInt(), 0);
        // Gives the property a value to lose, so that finding it empty after hide() shows a reset.
        root()->setProperty("urlString", QStringLiteral("https://example.org"));
        m_preview->hide();
        QVERIFY(!m_preview->isVisible());
        // Read after hide() through the same root item: hiding empties the scene's state but keeps
        // the scene loaded.
        QCOMPARE(grid()->property("currentIndex").toInt(), -1);
        QCOMPARE(root()->property("urlString").toString(), QString());
    }

    // The window manager can leave the keyboard with the frame rather than
    // the scene: the space bar hides the window from there too.
    void spaceBarOnTheFrameHidesTheWindow()
    {
        QVERIFY(insertAttachment(Attachment, OwnTask, QStringLiteral("https://example.org"), QStringLiteral("URL")));
        showTask(OwnTask);
        // The scene lets go of the keyboard as another window takes it.
        QWindow other;
        other.show();
        other.requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
        // Sent to the widget and not to its view, so the key does not pass through the scene.
        QTest::keyClick(m_preview.get(), Qt::Key_Space);
        QVERIFY(!m_preview->isVisible());
    }

    // An address with a scheme other than http or https is expected to come back as "about:blank",
    // not as an empty string.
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
        // A minimal property list with its one URL key. The address is put in unescaped, so a row
        // containing "&" or "<" would make the XML malformed.
        const QByteArray content = "<?xml version=\"1.0\"?><plist><dict><key>URL</key><string>" + address.toUtf8()
                                   + "</string></dict></plist>";
        QVERIFY(insertFile(Attachment, OwnTask, QStringLiteral("file:///tmp/page.webloc"), content));
        makePreview();
        QCOMPARE(m_preview->attachmentWeblocURLForUID(Attachment).toString(), shown);
    }

    void mailPreviewRunsNoScriptAndFetchesNothing()
    {
        // The empty line after the headers ends them; what follows is the HTML body. It mixes
        // formatting, escaped characters, a script and a remote picture, so that each check below
        // has something to find.
        const QByteArray mail = "From: ann@example.org\r\nSubject: Plan\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                                "<p>Meet at <b>9</b> &amp; bring 2 &lt; 3</p><script>alert(1)</script>"
                                "<img src=\"http://tracker.example/p.png\">\r\n";
        QVERIFY(insertFile(Attachment, OwnTask, QStringLiteral("file:///tmp/plan.eml"), mail));
        makePreview();
        const QString html = m_preview->attachmentHTMLPreviewForUID(Attachment).toString();
        // The bold tags are gone but their text remains, and "&" and "<" are still escaped, so "2
        // < 3" is shown as text and cannot begin a tag.
        QVERIFY2(html.contains(QStringLiteral("Meet at 9 &amp; bring 2 &lt; 3")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<script")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("<img")), qPrintable(html));
        // Searches the whole output for the host, so the picture's address may not survive in any
        // other form either, such as plain text.
        QVERIFY2(!html.contains(QStringLiteral("tracker.example")), qPrintable(html));
    }

    void temporaryCopiesGoWithTheNextTask()
    {
        QVERIFY(insertFile(Attachment, OwnTask, QStringLiteral("file:///tmp/a.txt"), "a"));
        makePreview();
        const QString link = m_preview->attachmentTempFileForUID(Attachment).toString();
        // The method hands out a URL, which has to be turned into a path before the file can be
        // looked up.
        const QString path = QUrl(link).toLocalFile();
        QVERIFY2(QFileInfo::exists(path), qPrintable(link));
        // The copy is gone as soon as this call returns, so a link obtained earlier must not be
        // used after another task is displayed.
        m_preview->displayItemFromUID(OwnTask);
        QVERIFY(!QFileInfo::exists(path));
    }

private:
    // Creates the window on first use and otherwise keeps the one there is, so a test may call it,
    // adjust the preview and then call showTask().
    void makePreview()
    {
        if (m_preview)
            return;
        // The preview receives plain pointers to the globals and the model; both stay owned by
        // this class and must outlive it.
        m_preview = std::make_unique<AIAttachmentsPreview>(&m_globals);
        m_preview->setModel(m_model.get());
    }

    // The window shown for that task, drawn.
    void showTask(const QString &uid)
    {
        // The task is set before the window is shown, so the first frame already has its list. A
        // failing QVERIFY in this helper leaves the helper alone: the failure is recorded, but the
        // calling test goes on.
        makePreview();
        m_preview->setCurrentTaskUID(uid);
        m_preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_preview->view()));
        // The view has no root item if the scene failed to load, and the helpers below all start
        // from it.
        QVERIFY(root());
        settle();
    }

    // The scene laid out and drawn as it stands: the grid made its tiles.
    void settle() const { m_preview->view()->grabWindow(); }

    QQuickItem *root() const { return m_preview->view()->rootObject(); }
    QQuickItem *part(const char *name) const { return descendantNamed(root(), QString::fromLatin1(name)); }
    QQuickItem *grid() const { return part("attachmentGrid"); }

    // Searches inside one tile, because the same names occur in every tile and a search from the
    // root could find another tile's part.
    static QQuickItem *tilePart(QQuickItem *tile, const char *name)
    {
        return descendantNamed(tile, QString::fromLatin1(name));
    }

    QList<QQuickItem *> tiles() const { return AttachmentTiles::of(grid()); }

    // The tile of that row of the one column, scrolled into view.
    QQuickItem *tileAt(int index) const
    {
        // Contain scrolls no further than needed, so a tile already in full view stays where it
        // is.
        QMetaObject::invokeMethod(grid(), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* Contain */));
        // Drawn again after the scrolling, so that a tile which has just come into view exists and
        // has its place.
        settle();
        // With one column the index is also the row: at a cell height of 64, index 2 starts at
        // 128.
        const qreal top = index * grid()->property("cellHeight").toReal();
        for (QQuickItem *tile : tiles()) {
            // qFuzzyCompare() cannot compare with 0, and the first tile lies at 0, so both sides
            // are moved up by 1.
            if (qFuzzyCompare(tile->y() + 1, top + 1))
                return tile;
        }
        return nullptr;
    }

    // Gives the objects behind the tiles, so a test can change one and see what the scene picks
    // up. If the property held another type, value() would return an empty list.
    QList<QObject *> shownAttachments() const
    {
        return m_preview->view()->rootContext()->contextProperty(QStringLiteral("attachmentModel")).value<QList<QObject *>>();
    }

    // The pointer onto the item's middle, from the window's bottom-left
    // corner: a move to where the pointer already is would not count.
    void hover(QQuickItem *item)
    {
        QTest::mouseMove(m_preview->view(), QPoint(1, m_preview->view()->height() - 1));
        QTest::mouseMove(m_preview->view(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The point is in the item's own coordinates. The default of -1 stands for the middle; x alone
    // is tested, so a point given on purpose needs an x of 0 or more.
    void click(QQuickItem *item, QPointF at = QPointF(-1, -1))
    {
        // A hidden item fails here; without this check the click would land on whatever is shown
        // at that place.
        QVERIFY(item && item->isVisible());
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(m_preview->view(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
    }

    // The order matters: members are destroyed from the last to the first, so the preview goes
    // before the model and the globals it points to.
    XAGlobalsHandler m_globals;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AIAttachmentsPreview> m_preview;
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
QUORVANE_TEST_MAIN(TestAIAttachmentsPreview)
#include "tst_aiattachmentspreview.moc"
