/*
 * Sends synthetic drag events to the window of one shared scene and checks the calls it logs,
 * whether the drop was accepted, and the scroll position. Data rows supply format lists, which
 * dragAndDrop puts into a QMimeData and delivers as enter, move and drop; dragOver ends with a
 * leave instead. Points are given in container coordinates and mapped to the window for each
 * event. Because the scene outlives the single test, init turns both drop properties on again and
 * empties the log and the warnings. It does not reset container height or contentY, so the
 * scrolling tests set these themselves.
 */
#include "containerscene.h"
#include "testenvironment.h"
#include "userbounds.h"

#include <QMimeData>
#include <QtTest>

namespace {
using Formats = QList<QPair<QString, QString>>;

// The order matters: outlook(count) takes formats from the front, so outlook(6) lacks just the
// last entry.
const QStringList OutlookFormats = {
    QStringLiteral("application/x-qt-windows-mime;value=\"RenPrivateSourceFolder\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"RenPrivateMessages\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"RenPrivateItem\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"FileGroupDescriptor\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"FileGroupDescriptorW\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"FileContents\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"Object Descriptor\"")};

// The count must lie between 0 and 7, the length of OutlookFormats. Each format gets the same
// payload "x", so the rows differ only in which formats are present.
Formats outlook(int count)
{
    Formats formats;
    for (int i = 0; i < count; ++i)
        formats << qMakePair(OutlookFormats.at(i), QStringLiteral("x"));
    return formats;
}
} // namespace

// Lets QVariant hold the type for addColumn and QFETCH. The alias is needed because the comma in
// the full template type would split it into two macro arguments.
Q_DECLARE_METATYPE(Formats)

// The drop area of the task document: marker calls while a drag moves, edge
// scrolling, and the dispatch of each format set to its controller slot.
class TestContainerDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);
        m_container = m_scene->item("mapContainer");

        // The shared scene loads without a warning.
        SceneWarnings::verifyNone();
    }
    void init()
    {
        // Drops warnings left from earlier, so that cleanup blames a test only for its own.
        SceneWarnings::take();
        m_scene->root->setProperty("acceptDrop", true);
        m_scene->root->setProperty("isValidDropTarget", true);
        // Taken last, so that calls logged while the properties above change are dropped too.
        m_scene->log.take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase() { m_scene.reset(); }

    // The call column is the exact text of the expected log entry, and an empty one means that no
    // drop call may follow the marker calls.
    void dispatchByFormat_data()
    {
        QTest::addColumn<Formats>("formats");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("accepted");

        const auto f = [](const char *format, const char *data) {
            return qMakePair(QString::fromLatin1(format), QString::fromLatin1(data));
        };
        QTest::newRow("task") << Formats{f("vellomarin/aiitems_id", "T1"),
                                         f("vellomarin/drag/source/aiprojects_uid", "P1")}
                              << "dropItemOnMap(100, 150, null, \"T1\", \"P1\")" << true;
        // A task id wins over the multi-selection formats beside it. Without a source project the
        // last argument is an empty string.
        QTest::newRow("task with a multi-selection count")
            << Formats{f("vellomarin/aiitems_id", "T1"), f("xa-uidcount", "2"), f("xa-uid-0", "T1"), f("xa-uid-1", "T2")}
            << "dropItemOnMap(100, 150, null, \"T1\", \"\")" << true;
        QTest::newRow("context") << Formats{f("vellomarin/aicontexts_uid", "C1")}
                                 << "dropContextOnMap(100, 150, \"C1\")" << true;
        QTest::newRow("project") << Formats{f("vellomarin/aiprojects_uid", "P9")}
                                 << "dropProjectOnMap(100, 150, \"P9\")" << true;
        QTest::newRow("calendar entry") << Formats{f("vellomarin/aicalendar_entry_notes", "Meeting"),
                                                   f("application/x-zanderwick-url-name-list", "Agenda")}
                                        << "dropXACALOnMap(100, 150, \"Meeting\", \"Agenda\")" << true;
        QTest::newRow("outlook mail") << outlook(7) << "dropOutlookMailOnMap(100, 150)" << true;
        // With one Outlook format missing, the drop is no longer treated as a mail and the URL
        // decides. The line break after the URL reaches the call unchanged.
        QTest::newRow("six outlook formats and a url")
            << (outlook(6) << f("text/uri-list", "https://example.org/a\r\n"))
            << "dropURLOnMap(100, 150, \"https://example.org/a\r\n\", \"\", \"\", 0, \"\")" << true;
        QTest::newRow("several tasks")
            << Formats{f("xa-uidcount", "2"), f("xa-uid-0", "T1"), f("xa-uid-1", "T2")}
            << "dropMultiSelectionUIDsOnMap(100, 150, \"2\", [T1 T2])" << true;
        // The count is 3 but number 1 is absent: the gap is skipped without ending the list, and
        // the count is passed on as the text "3", not corrected to 2.
        QTest::newRow("several tasks with a gap")
            << Formats{f("xa-uidcount", "3"), f("xa-uid-0", "T1"), f("xa-uid-2", "T3")}
            << "dropMultiSelectionUIDsOnMap(100, 150, \"3\", [T1 T3])" << true;
        // The count text is handed on as it came, while the uid list stays empty although xa-uid-0
        // is present.
        QTest::newRow("count that is not a number")
            << Formats{f("xa-uidcount", "abc"), f("xa-uid-0", "T1")}
            << "dropMultiSelectionUIDsOnMap(100, 150, \"abc\", [])" << true;
        // When a name list is present, the last argument is the plain text "note" and the public
        // name is not used.
        QTest::newRow("named urls with text")
            << Formats{f("application/x-zanderwick-url-name-list", "Site"), f("text/uri-list", "https://example.org/\r\n"),
                       f("text/plain", "note"), f("application/x-zanderwick-public-url-name", "public")}
            << "dropURLOnMap(100, 150, \"https://example.org/\r\n\", \"Site\", \"\", 0, \"note\")" << true;
        // Without a name list the public name takes the last argument, ahead of the plain text.
        QTest::newRow("urls with a public name")
            << Formats{f("text/uri-list", "https://example.org/\r\n"), f("text/plain", "note"),
                       f("application/x-zanderwick-public-url-name", "public")}
            << "dropURLOnMap(100, 150, \"https://example.org/\r\n\", \"\", \"\", 0, \"public\")" << true;
        // The call takes count, content type and URLs, in that order, and the URL text stays
        // percent-encoded.
        QTest::newRow("promised files")
            << Formats{f("application/x-zanderwick-promised-file-urls", "a%20b"),
                       f("application/x-zanderwick-promised-file-url-count", "1"),
                       f("application/x-zanderwick-promised-file-content-type", "text/calendar")}
            << "dropPromisedFileOnMap(100, 150, \"1\", \"text/calendar\", \"a%20b\")" << true;
        // Text without a URL goes through the URL call too, with an empty URL and the text as last
        // argument.
        QTest::newRow("plain text") << Formats{f("text/plain", "Buy milk")}
                                    << "dropURLOnMap(100, 150, \"\", \"\", \"\", 0, \"Buy milk\")" << true;
        QTest::newRow("unrecognised") << Formats{f("application/x-unknown", "data")} << "" << false;
    }

    void dispatchByFormat()
    {
        QFETCH(Formats, formats);
        QFETCH(QString, call);
        QFETCH(bool, accepted);
        const bool wasAccepted = dragAndDrop(formats, QPoint(100, 150));
        const QStringList calls = m_scene->log.take();
        // Entering removes any marker before it sets up a new one, moving updates it, and dropping
        // removes it before the drop call is made. The whole list is compared, so an extra call or
        // another order fails as well.
        QStringList expected = {"removeDropTargetMarker()", "initDropTargetMarker(100, 150, null)",
                                "updateDropTargetMarker(100, 150, null)", "removeDropTargetMarker()"};
        if (!call.isEmpty())
            expected << call;
        QCOMPARE(calls, expected);
        QCOMPARE(wasAccepted, accepted);
    }

    void hugeCountReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("uids");
        QTest::newRow("a billion") << "1000000000" << "[T1]";
        // 400 nines exceed even the range of a double, so this covers a count that no numeric type
        // here can hold.
        QTest::newRow("digits beyond any integer") << QString(400, QLatin1Char('9')) << "[T1]";
        QTest::newRow("exponent") << "1e9" << "[T1]";
        // A count below zero gives an empty list, even though xa-uid-0 is there.
        QTest::newRow("negative") << "-5" << "[]";
    }

    void hugeCountReturnsAtOnce()
    {
        QFETCH(QString, count);
        QFETCH(QString, uids);
        // The time covers the whole drag, from filling the mime data to the return of the drop
        // event.
        ThreadClock work;
        work.start();
        dragAndDrop({qMakePair(QStringLiteral("xa-uidcount"), count), qMakePair(QStringLiteral("xa-uid-0"), QStringLiteral("T1"))},
                    QPoint(100, 150));
        QVERIFY2(work.msElapsed() < UserBounds::TurnWithRoomMs, qPrintable(QString::number(work.msElapsed())));
        const QStringList drops = m_scene->log.named(QStringLiteral("dropMultiSelectionUIDsOnMap"));
        m_scene->log.take();
        // Has to come before constFirst, which needs a list that is not empty; a failed QCOMPARE
        // leaves the function here.
        QCOMPARE(drops.size(), 1);
        // The loop stops at the formats the drag carries; the uid it holds still counts.
        QCOMPARE(drops.constFirst(), QStringLiteral("dropMultiSelectionUIDsOnMap(100, 150, \"%1\", %2)").arg(count, uids));
    }

    void switchedOffDropsOnlyRemoveTheMarker()
    {
        // Hidden area: no handler runs at all.
        m_scene->root->setProperty("isValidDropTarget", false);
        QCOMPARE(dragAndDrop({qMakePair(QStringLiteral("vellomarin/aiitems_id"), QStringLiteral("T1"))}, QPoint(100, 150)),
                 false);
        QCOMPARE(m_scene->log.take(), QStringList());
        // Turned on again so that the second half depends on acceptDrop alone.
        m_scene->root->setProperty("isValidDropTarget", true);
        // Drop mode off through the container's function.
        m_scene->call(m_container, "disableDropMode");
        QCOMPARE(m_scene->value("acceptDrop").toBool(), false);
        QCOMPARE(dragAndDrop({qMakePair(QStringLiteral("vellomarin/aiitems_id"), QStringLiteral("T1"))}, QPoint(100, 150)),
                 false);
        QCOMPARE(m_scene->log.take(), QStringList());
        m_scene->call(m_container, "enableDropMode");
        QCOMPARE(m_scene->value("acceptDrop").toBool(), true);
    }

    // The area shows only while the target is valid, so enableDropMode alone must not open it.
    // Once isValidDropTarget turns true, the area appears without another call.
    void enableDropModeKeepsAnInvalidTargetClosed()
    {
        m_scene->root->setProperty("isValidDropTarget", false);
        m_scene->call(m_container, "enableDropMode");
        // The drop area is reached by its id through the QML context of the container.
        QQmlContext *context = qmlContext(m_container);
        auto *area = qobject_cast<QQuickItem *>(context->contextProperty(QStringLiteral("mapDropArea")).value<QObject *>());
        QVERIFY(area);
        QCOMPARE(area->isVisible(), false);
        m_scene->root->setProperty("isValidDropTarget", true);
        QCOMPARE(area->isVisible(), true);
    }

    void markerUsesTheDropPointWithTheFilterBarShown()
    {
        QQuickItem *filterBar = m_scene->item("mapSideBarLeft");
        filterBar->setVisible(true);
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), "T1");
        // Enter and move use different points, which dragAndDrop cannot do; the marker and the
        // drop must follow the later one. The points are mapped after the bar is shown, so a
        // shifted layout is already included.
        enter(&data, QPoint(100, 150));
        move(&data, QPoint(120, 160));
        QDropEvent drop(windowPoint(QPoint(120, 160)), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &drop);
        // Hidden before the checks, since a failed QVERIFY returns at once and would leave the bar
        // showing for later tests.
        filterBar->setVisible(false);
        const QStringList calls = m_scene->log.take();
        QVERIFY(calls.contains(QStringLiteral("updateDropTargetMarker(120, 160, null)")));
        QVERIFY(calls.contains(QStringLiteral("dropItemOnMap(120, 160, null, \"T1\", \"\")")));
    }

    // No move is sent, so no update call appears between setting up the marker and removing it.
    void leavingRemovesTheMarker()
    {
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aicontexts_uid"), "C1");
        enter(&data, QPoint(100, 150));
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_scene->window, &leave);
        QCOMPARE(m_scene->log.take(), (QStringList{"removeDropTargetMarker()", "initDropTargetMarker(100, 150, null)",
                                                   "removeDropTargetMarker()"}));
    }

    void edgeScrolling_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pointerFromTop");
        QTest::addColumn<int>("expected");
        // The band is 20 pixels deep at scale 1.
        QTest::newRow("at the band's inner border") << 300 << 20 << 300;
        // The step equals the depth in the band: 20 - 19 = 1, so 300 becomes 299.
        QTest::newRow("one pixel into the band") << 300 << 19 << 299;
        QTest::newRow("at the upper edge") << 300 << 0 << 280;
        // The full step of 20 would give 5 - 20 = -15, which is held at 0.
        QTest::newRow("never above the start") << 5 << 0 << 0;
    }

    void edgeScrolling()
    {
        QFETCH(int, start);
        QFETCH(int, pointerFromTop);
        QFETCH(int, expected);
        QQuickItem *flickable = scrollSetUp(2000);
        flickable->setProperty("contentY", start);
        // The pointer is fixed in the document, so the scroll start is added: 300 + 19 = 319 lies
        // 19 pixels below the visible top.
        dragOver(QPoint(100, start + pointerFromTop));
        QCOMPARE(flickable->property("contentY").toInt(), expected);
    }

    void lowerBandStepGrowsTowardsTheEdge()
    {
        QQuickItem *flickable = scrollSetUp(1000);
        const int viewport = m_scene->item("mapScrollView")->property("viewportHeight").toInt();
        flickable->setProperty("contentY", 100);
        // The lower band starts 20 pixels above the view's bottom. A pointer 7 pixels into it
        // scrolls by 7, from 100 to 107.
        dragOver(QPoint(100, 100 + viewport - 20 + 7));
        QCOMPARE(flickable->property("contentY").toInt(), 107);
        // Back to the same start, so that the second step is measured alone: 15 pixels in gives
        // 115.
        flickable->setProperty("contentY", 100);
        dragOver(QPoint(100, 100 + viewport - 20 + 15));
        QCOMPARE(flickable->property("contentY").toInt(), 115);
        flickable->setProperty("contentY", 0);
    }

    void lowerBandStopsAtTheDocumentEnd_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("fromEnd");
        // Only 3 pixels are left, so the step is cut to 3 instead of the full depth.
        QTest::newRow("three pixels before the end") << 1000 << 3;
        QTest::newRow("at the end") << 1000 << 0;
        QTest::newRow("document lower than the view") << 300 << 0;
    }

    // A pointer at the very bottom of the view would scroll a whole band.
    void lowerBandStopsAtTheDocumentEnd()
    {
        QFETCH(int, document);
        QFETCH(int, fromEnd);
        QQuickItem *flickable = scrollSetUp(document);
        const int viewport = m_scene->item("mapScrollView")->property("viewportHeight").toInt();
        // The largest valid contentY. For example, content of 1000 in a view of 600 ends at 400;
        // content shorter than the view would give a negative value, so the end is 0.
        const int end = qMax(0, int(flickable->property("contentHeight").toDouble()) - viewport);
        flickable->setProperty("contentY", end - fromEnd);
        QObject *area = qmlContext(m_container)->contextProperty(QStringLiteral("mapDropArea")).value<QObject *>();
        // Called directly with a y position in the document, one pixel above the view's bottom, so
        // no drag events are involved.
        m_scene->call(area, "scrollAtEdges_", {end - fromEnd + viewport - 1});
        QCOMPARE(flickable->property("contentY").toInt(), end);
        flickable->setProperty("contentY", 0);
    }

private:
    // The result depends on the current scroll position and layout, so map right before sending an
    // event and do not keep the point.
    QPoint windowPoint(const QPoint &containerPoint) const
    {
        return m_container->mapToScene(containerPoint).toPoint();
    }

    // The event only borrows the data, which must outlive the call. sendEvent delivers
    // synchronously, so the event can live on the stack and the log can be read on return.
    void enter(QMimeData *data, const QPoint &point)
    {
        QDragEnterEvent enter(windowPoint(point), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &enter);
    }

    // Callers send an enter with the same data first.
    void move(QMimeData *data, const QPoint &point)
    {
        QDragMoveEvent move(windowPoint(point), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_scene->window, &move);
    }

    // Enters, moves and drops at one container point; answers whether the drop was accepted.
    bool dragAndDrop(const Formats &formats, const QPoint &point)
    {
        QMimeData data;
        for (const auto &format : formats)
            data.setData(format.first, format.second.toUtf8());
        enter(&data, point);
        move(&data, point);
        QDropEvent drop(windowPoint(point), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that a true result can only come from the handling of the event.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(m_scene->window, &drop);
        return drop.isAccepted();
    }

    // A drag that enters and moves at one point of the visible document, then leaves.
    void dragOver(const QPoint &point)
    {
        QMimeData data;
        data.setData(QStringLiteral("vellomarin/aiitems_id"), "T1");
        enter(&data, point);
        move(&data, point);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_scene->window, &leave);
        // Taking the calls also empties the log for the next drag of the same test.
        m_lastCalls = m_scene->log.take();
        // Proves that the drag reached the drop area, so an unchanged contentY is a real result. A
        // failure here leaves only this helper; the caller runs on, but the test still counts as
        // failed.
        QVERIFY(m_lastCalls.contains(QStringLiteral("updateDropTargetMarker(%1, %2, null)").arg(point.x()).arg(point.y())));
    }

    QQuickItem *scrollSetUp(int documentHeight)
    {
        // The container is set 22 pixels lower than the document height asked for: 2000 gives
        // 1978.
        m_container->setHeight(documentHeight - 22);
        return m_scene->item("mapScrollView")->property("flickableItem").value<QQuickItem *>();
    }

    std::unique_ptr<ContainerScene> m_scene;
    // Points into the scene and is looked up once, so it must not be used after cleanupTestCase
    // resets m_scene.
    QQuickItem *m_container = nullptr;
    QStringList m_lastCalls;
};


// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QUORVANE_TEST_MAIN(TestContainerDrops)
#include "tst_containerdrops.moc"
