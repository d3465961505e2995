/*
 * Checks the drop target window from outside: stored settings go in, synthetic drag, drop, enter,
 * leave and click events are sent to it, and its geometry, child widgets and signals are compared.
 * The position is kept in the shared preference store, so a test writes it before building its
 * window and cleanup() removes it again. Tests that need the frames first expand the window,
 * mostly through enterWithDrag(), and only then read frame geometry. Collapsing is timed, so some
 * checks run at once and others wait with the event loop running. The last test covers the fading
 * info window, which ends its own life.
 */
#include "aidesktopinfoviewer.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "testenvironment.h"
#include "xadropframe.h"
#include "xadroptargetwindow.h"
#include "xarotatedlabel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
// Tests write this key through storePosition() and cleanup() removes it, so a side chosen in one
// test does not carry over into the next.
const QString PositionKey = QStringLiteral("dropFramePosition");
// Base of the wait in pointerComingBackKeepsItOpen(), which lets 3 * 50 = 150 ms pass before it
// checks that the window is still open.
constexpr int SlideOutMs = 50;
// The tests expect a drag to count as an Outlook item only when all of these formats are present.
// The order matters to mid(1) below, which leaves out the first one.
const QStringList OutlookFormats = {"RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                                    "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents",
                                    "Object Descriptor"};

// An invalid QVariant removes the key instead of storing an empty value, so "nothing stored" is a
// different case from a stored 0.
void storePosition(const QVariant &position)
{
    if (position.isValid())
        PreferenceStore::setValue(PositionKey, position);
    else
        PreferenceStore::remove(PositionKey);
}

// QRect::right() is the last column inside the rectangle, not the one after it. Callers therefore
// add 1 when they subtract a width from it.
int screenRight()
{
    return QGuiApplication::primaryScreen()->geometry().right();
}

// What a drag of these formats offers; "urls" stands for a link.
std::unique_ptr<QMimeData> mimeData(const QStringList &formats)
{
    auto data = std::make_unique<QMimeData>();
    for (const QString &format : formats) {
        // Links and text go through the typed setters, so they appear under the standard MIME
        // types that hasUrls() and hasText() look for. Other formats carry a single byte, as only
        // their names matter to the tests here.
        if (format == QLatin1String("urls"))
            data->setUrls({QUrl(QStringLiteral("https://example.org/page"))});
        else if (format == QLatin1String("text"))
            data->setText(QStringLiteral("Buy milk"));
        else
            data->setData(format, QByteArrayLiteral("x"));
    }
    // The caller owns the data and must keep it until its last event is handled, because drag and
    // drop events store only the bare pointer.
    return data;
}

// A drag entering the window, as the window system delivers it; answers
// whether the window took it, and as what.
struct DragAnswer
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Sends the event synchronously, so the answer can be read from the same event object as soon as
// sendEvent() returns. Also leaves the window expanded, which several tests use it for while
// ignoring the answer.
DragAnswer enterWithDrag(XADropTargetWindow &window, const QMimeData *data)
{
    // The point lies inside the collapsed 20 by 120 tab. Copy, move and link are all on offer, so
    // the action in the answer is the window's choice and not forced by the source.
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
    // Lays out the frames now. Otherwise their geometry could stay stale until the event loop
    // handles the layout request, and callers read it straight away.
    window.layout()->activate();
    return {event.isAccepted(), event.dropAction()};
}
} // namespace

class TestXADropTargetWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and after every data row, also when the row
    // failed.
    void cleanup() { PreferenceStore::remove(PositionKey); }

    void placedByTheStoredPosition_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("angle");
        // An invalid QVariant makes storePosition() remove the key. This row and the one with the
        // unknown value 7 expect the same as a stored 0: the left edge and an angle of 90.
        QTest::newRow("nothing stored: left") << QVariant() << true << false << 90;
        QTest::newRow("left") << QVariant(0) << true << false << 90;
        QTest::newRow("right") << QVariant(1) << true << true << 270;
        // The angle is not compared in this row, since the test returns before reaching the label.
        QTest::newRow("not shown") << QVariant(2) << false << false << 0;
        QTest::newRow("unknown value: left") << QVariant(7) << true << false << 90;
    }

    void placedByTheStoredPosition()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, shown);
        QFETCH(bool, right);
        QFETCH(int, angle);
        // Has to come before the window is built. A window that already exists is told of a new
        // position through reloadSettings(), as the next test does.
        storePosition(stored);
        XADropTargetWindow window;
        // The main window controller shows it a moment after start-up.
        QVERIFY(!window.isVisible());
        window.show();
        // With a stored 2 even an explicit show() must leave the window hidden.
        QCOMPARE(window.isVisible(), shown);
        if (!shown) {
            // There is no label at all in this state, so the test has to return before the checks
            // below dereference it.
            QVERIFY(!window.label());
            return;
        }
        // On a screen whose columns run from 0 to 1919, x is 1919 - 20 + 1 = 1900, and the tab
        // covers columns 1900 to 1919.
        const int x = right ? screenRight() - 20 + 1 : 0;
        QCOMPARE(window.geometry(), QRect(x, 40, 20, 120));
        QCOMPARE(window.label()->angle(), angle);
        QVERIFY(!window.inboxFrame()->isVisible());
        // Masking limits the comparison to these three flags, whatever others the window carries.
        QCOMPARE(window.windowFlags() & (Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }

    void switchingSidesLeavesNoOldChildren()
    {
        storePosition(0);
        XADropTargetWindow window;
        window.show();
        // A QPointer turns null when its object is destroyed. No event loop runs between
        // reloadSettings() and the checks, so the old children must be gone when that call
        // returns, and a deleteLater() would be too late.
        const QPointer<XARotatedLabel> oldLabel = window.label();
        const QPointer<XADropFrame> oldFrame = window.reviewTodayFrame();

        storePosition(1);
        window.reloadSettings();
        QVERIFY(!oldLabel);
        QVERIFY(!oldFrame);
        // findChildren() also returns hidden widgets, so anything left from the left-hand
        // arrangement would raise these counts.
        QCOMPARE(window.findChildren<XARotatedLabel *>().size(), 1);
        QCOMPARE(window.findChildren<XADropFrame *>().size(), 3);
        QCOMPARE(window.findChildren<QLayout *>().size(), 4);
        QCOMPARE(window.label()->angle(), 270);
        QCOMPARE(window.label()->anchor(), QPoint(8, 60));
        QCOMPARE(window.geometry(), QRect(screenRight() - 20 + 1, 40, 20, 120));

        // The expanded window keeps its right edge on the screen's.
        const auto data = mimeData({"urls"});
        enterWithDrag(window, data.get());
        // The window grows to the left: on the 1920 pixel screen x goes from 1900 to 1720, while
        // the last column stays 1919.
        QCOMPARE(window.geometry(), QRect(screenRight() - 200 + 1, 40, 200, 120));
        // The tab is on the inner side, left of the frames.
        QVERIFY(window.label()->geometry().right() < window.inboxFrame()->geometry().left());

        // Switching to "not shown" must delete the frames and not merely hide them, as the empty
        // child list below proves.
        storePosition(2);
        window.reloadSettings();
        QVERIFY(!window.isVisible());
        QVERIFY(window.findChildren<XADropFrame *>().isEmpty());
    }

    void acceptsWhatTheFramesTake_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("action");
        // All Outlook formats except "RenPrivateSourceFolder", to show that a nearly complete set
        // is refused when it comes alone.
        const QStringList withoutOne = OutlookFormats.mid(1);
        QTest::newRow("plain text") << QStringList{"text"} << false << int(Qt::IgnoreAction);
        QTest::newRow("a link") << QStringList{"urls"} << true << int(Qt::CopyAction);
        QTest::newRow("a link with its text") << QStringList{"urls", "text"} << true << int(Qt::CopyAction);
        QTest::newRow("a task") << QStringList{"vellomarin/aiitems_id"} << true << int(Qt::MoveAction);
        QTest::newRow("a project") << QStringList{"vellomarin/aiprojects_uid"} << true << int(Qt::MoveAction);
        QTest::newRow("a context") << QStringList{"vellomarin/aicontexts_uid"} << true << int(Qt::MoveAction);
        QTest::newRow("an Outlook item") << OutlookFormats << true << int(Qt::CopyAction);
        // The incomplete Outlook set does not spoil the link beside it: the drag is still taken,
        // as a copy.
        QTest::newRow("Outlook formats but one, with a link")
            << (withoutOne + QStringList{"urls"}) << true << int(Qt::CopyAction);
        QTest::newRow("Outlook formats but one") << withoutOne << false << int(Qt::IgnoreAction);
        // The task wins over the link, so the expected action is a move and not the copy a link
        // alone gets.
        QTest::newRow("a task with a link") << QStringList{"urls", "vellomarin/aiitems_id"} << true
                                            << int(Qt::MoveAction);
        QTest::newRow("something else") << QStringList{"application/x-other"} << false << int(Qt::IgnoreAction);
    }

    void acceptsWhatTheFramesTake()
    {
        QFETCH(QStringList, formats);
        QFETCH(bool, accepted);
        QFETCH(int, action);
        XADropTargetWindow window;
        window.show();
        const auto data = mimeData(formats);
        const DragAnswer answer = enterWithDrag(window, data.get());
        QCOMPARE(answer.accepted, accepted);
        QCOMPARE(int(answer.action), action);
        // Any drag opens the frames.
        QVERIFY(window.reviewTodayFrame()->isVisible());
        QCOMPARE(window.width(), 200);
    }

    void dropTargetFollowsTheHeight_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("target");
        QTest::newRow("Inbox frame") << "inbox middle" << QString(ReservedUID::Inbox);
        QTest::newRow("top edge of Review Today") << "today top" << QString(ReservedUID::ReviewToday);
        QTest::newRow("Review Today") << "today middle" << QString(ReservedUID::ReviewToday);
        QTest::newRow("last line of Review Today") << "today last" << QString(ReservedUID::ReviewToday);
        // The seam point is today.top() + today.height(). With a top of 40 and a height of 40,
        // bottom() is 79 and the seam is 80, which must already belong to Review Tomorrow.
        QTest::newRow("seam of the review frames") << "seam" << QString(ReservedUID::ReviewTomorrow);
        QTest::newRow("last line of Review Tomorrow") << "tomorrow last" << QString(ReservedUID::ReviewTomorrow);
        // Points on the tab lie outside the frames, so here the height alone decides which list
        // gets the drop.
        QTest::newRow("the tab beside the Inbox") << "tab top" << QString(ReservedUID::Inbox);
        QTest::newRow("the tab beside Review Tomorrow") << "tab bottom" << QString(ReservedUID::ReviewTomorrow);
    }

    void dropTargetFollowsTheHeight()
    {
        QFETCH(QString, where);
        QFETCH(QString, target);
        XADropTargetWindow window;
        window.show();
        const auto data = mimeData({"urls"});
        enterWithDrag(window, data.get());
        // Frame geometry is meaningful only after enterWithDrag() has expanded the window and
        // activated its layout. The rectangles serve as window coordinates for the drop.
        const QRect inbox = window.inboxFrame()->geometry();
        const QRect today = window.reviewTodayFrame()->geometry();
        const QRect tomorrow = window.reviewTomorrowFrame()->geometry();
        const int x = today.center().x();
        const QMap<QString, QPoint> points = {
            {"inbox middle", inbox.center()},
            {"today top", QPoint(x, today.top())},
            {"today middle", today.center()},
            {"today last", QPoint(x, today.bottom())},
            {"seam", QPoint(x, today.top() + today.height())},
            {"tomorrow last", QPoint(x, tomorrow.bottom())},
            {"tab top", QPoint(window.label()->geometry().center().x(), inbox.center().y())},
            {"tab bottom", QPoint(window.label()->geometry().center().x(), tomorrow.center().y())},
        };
        // The frames touch: the line below Review Today is Review Tomorrow's first.
        QCOMPARE(today.top() + today.height(), tomorrow.top());
        QVERIFY(!window.label()->geometry().intersects(today));

        QStringList targets;
        // The connection is direct, so the list is already filled when sendEvent() returns.
        connect(&window, &XADropTargetWindow::newItemDropped, this,
                [&targets](QDropEvent *, const QString &uid) { targets << uid; });
        // The drag entered at (5, 5) and no move event follows, so the target has to come from the
        // position of the drop itself.
        QDropEvent drop(points.value(where), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // Comparing the whole list also proves that one drop emits the signal exactly once.
        QCOMPARE(targets, QStringList{target});
        // The drop ends the expanded state a moment later.
        QTRY_COMPARE(window.width(), 20);
        QVERIFY(!window.reviewTodayFrame()->isVisible());
    }

    // A drop carrying these extra browser formats is expected to arrive as a newly built event
    // with its own data, position and actions, not as the event that was sent.
    void browserPageLinkIsHandedOnAsItsOwnDrop()
    {
        XADropTargetWindow window;
        window.show();
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.org/a"))});
        data.setData(QStringLiteral("application/x-zanderwick-public-url"), QByteArrayLiteral("https://example.org/a"));
        // The "ä" takes two bytes in UTF-8, so decoding the name with a one-byte encoding would
        // fail the text comparison below.
        data.setData(QStringLiteral("application/x-zanderwick-public-url-name"), QStringLiteral("Käse").toUtf8());
        data.setData(QStringLiteral("application/x-zanderwick-url-name-list"), QByteArrayLiteral("list"));
        enterWithDrag(window, &data);

        // The comparisons sit inside the slot and would be skipped silently if the signal never
        // came. The flag is set first, because a failing QCOMPARE returns from the lambda.
        bool handedOn = false;
        connect(&window, &XADropTargetWindow::newItemDropped, this, [&](QDropEvent *event, const QString &uid) {
            handedOn = true;
            QCOMPARE(uid, QString(ReservedUID::Inbox));
            QVERIFY(event->mimeData() != &data);
            QCOMPARE(event->pos(), QPoint(0, 0));
            // The original drop offers only a copy, while the event handed on offers only a link.
            QCOMPARE(event->possibleActions(), Qt::LinkAction);
            QCOMPARE(event->mimeData()->text(), QStringLiteral("Käse"));
            QCOMPARE(event->mimeData()->urls(), data.urls());
            QCOMPARE(event->mimeData()->data(QStringLiteral("application/x-zanderwick-url-name-list")),
                     QByteArrayLiteral("list"));
        });
        QDropEvent drop(window.inboxFrame()->geometry().center(), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        QVERIFY(handedOn);
    }

    void pointerComingBackKeepsItOpen()
    {
        XADropTargetWindow window;
        window.show();
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&window, &enter);
        QCOMPARE(window.width(), 200);
        // Leave and enter follow each other with no event loop in between, so a collapse scheduled
        // by the leave cannot have run before the pointer is back.
        QApplication::sendEvent(&window, &leave);
        QApplication::sendEvent(&window, &enter);
        // qWait() keeps the event loop running, so a collapse that was still pending would show up
        // as a width of 20.
        QTest::qWait(3 * SlideOutMs);
        QCOMPARE(window.width(), 200);
        QVERIFY(window.inboxFrame()->isVisible());

        QApplication::sendEvent(&window, &leave);
        // Leaving does not collapse the window on the spot: it is still 200 wide here and shrinks
        // only once the event loop runs.
        QCOMPARE(window.width(), 200);
        QTRY_COMPARE(window.width(), 20);
        QVERIFY(!window.inboxFrame()->isVisible());
    }

    void clicksOpenTheListAndBringTheAppToFront_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("list");
        // The empty list name means that a click on the label opens no list but still has to raise
        // the application.
        QTest::newRow("label") << "label" << QString();
        QTest::newRow("Inbox") << "inbox" << QString(ReservedUID::Inbox);
        QTest::newRow("Review Today") << "today" << QString(ReservedUID::ReviewToday);
        QTest::newRow("Review Tomorrow") << "tomorrow" << QString(ReservedUID::ReviewTomorrow);
    }

    void clicksOpenTheListAndBringTheAppToFront()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, list);
        XADropTargetWindow window;
        window.show();
        // The test never shows this window itself, so its being visible after the click is the
        // drop window's doing.
        QWindow application;
        window.setApplicationWindow(&application);
        QStringList opened;
        connect(&window, &XADropTargetWindow::goToProject, this, [&opened](const QString &uid) { opened << uid; });
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&window, &enter);
        // mouseClick() aims at the centre of the widget, so the frames need their final geometry
        // first.
        window.layout()->activate();

        const QMap<QString, QWidget *> widgets = {{"label", window.label()},
                                                  {"inbox", window.inboxFrame()},
                                                  {"today", window.reviewTodayFrame()},
                                                  {"tomorrow", window.reviewTomorrowFrame()}};
        QTest::mouseClick(widgets.value(clicked), Qt::LeftButton);
        QCOMPARE(opened, list.isEmpty() ? QStringList() : QStringList{list});
        QVERIFY(application.isVisible());
        // Collapsed at once.
        QCOMPARE(window.width(), 20);
    }

    void framesWorkBeforeTheMainWindowExists()
    {
        XADropTargetWindow window;
        window.show();
        QStringList opened;
        connect(&window, &XADropTargetWindow::goToProject, this, [&opened](const QString &uid) { opened << uid; });
        // setApplicationWindow() has not been called here, so the list must open without a window
        // to bring to front.
        window.activateReviewToday();
        QCOMPARE(opened, QStringList{QString(ReservedUID::ReviewToday)});
    }

    void infoWindowFadesAndGoesAway()
    {
        // Has no parent and is not deleted by the test: the viewer is expected to destroy itself,
        // and the QPointer shows when it has.
        QPointer<AIDesktopInfoViewer> info = new AIDesktopInfoViewer(nullptr, QStringLiteral("Info Panel"));
        QCOMPARE(info->size(), QSize(680, 100));
        // An empty text keeps the one given to the constructor. The second call replaces it while
        // the viewer is already showing.
        info->showToFade(QString());
        QVERIFY(info->isVisible());
        QCOMPARE(info->text(), QStringLiteral("Info Panel"));
        info->showToFade(QStringLiteral("URL added to Inbox"));
        QCOMPARE(info->text(), QStringLiteral("URL added to Inbox"));
        QTest::qWait(AIDesktopInfoViewer::ShownMs / 2);
        // The pointer is tested first, because a viewer that went away too early would otherwise
        // be dereferenced.
        QVERIFY(info && info->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!info, 3 * AIDesktopInfoViewer::ShownMs);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, after the
// complete class.
QUORVANE_TEST_MAIN(TestXADropTargetWindow)
#include "tst_xadroptargetwindow.moc"
