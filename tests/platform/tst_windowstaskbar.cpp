/*
 * Runs the taskbar object in a real X11 session and checks what leaves it: the pixels of the
 * badge, the launcher signals, the window's state and the reaction to global keys. The signals go
 * over a private session bus, whose address must be in the environment before the program first
 * connects, so it is set up ahead of all cases. One listener and one window serve the cases that
 * need them, which is why old signals are cleared before a new step. Held key pairs are known to a
 * service shared by all taskbar objects, so the hotkey cases use different keys.
 */
#include "globalhotkeyservice.h"
#include "hotkeycodes.h"
#include "launcherentry.h"
#include "windowstaskbar.h"
#include "xinput.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWindow>

namespace {

// A column holds text when one of its pixels inside the badge's border is
// lighter than the red ground (even the light weight's thin strokes are).
QPair<int, int> textColumns(const QImage &badge)
{
    // Both stay -1 if no column holds text.
    int first = -1;
    int last = -1;
    // Leaves out the outermost columns and looks at rows 7 to 21 only: for a badge 32 pixels wide,
    // columns 1 to 30.
    for (int x = 1; x < badge.width() - 1; ++x) {
        for (int y = 7; y < 22; ++y) {
            const QColor colour = badge.pixelColor(x, y);
            // The ground's green is below 40, as the digit case checks, so 90 lies clear of it and
            // still catches blended edges.
            if (colour.green() > 90) {
                if (first < 0)
                    first = x;
                last = x;
                // One light pixel settles the column. As the columns run from left to right,
                // "last" ends at the rightmost one with text.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// Records the launcher-entry signals on a session bus of the test's own.
class LauncherListener : public QObject
{
    Q_OBJECT

public:
    // In order of arrival. nextUpdate() takes them from the front.
    QList<QVariantMap> updates;

public slots:
    void update(const QString &uri, const QVariantMap &properties)
    {
        // Signals of other applications on the bus are dropped here.
        if (uri == LauncherEntry::applicationUri())
            updates.append(properties);
    }
};

class tst_WindowsTaskBar : public QObject
{
    Q_OBJECT

private:
    // Started first and ended last; its lifetime spans all cases.
    QProcess m_bus;
    LauncherListener m_listener;
    QWindow m_window;

    // The next announcement that carries the property; earlier ones of
    // other properties may still be on their way.
    QVariantMap nextUpdate(const QString &property)
    {
        QVariantMap found;
        const bool arrived = QTest::qWaitFor(
            [&] {
                while (!m_listener.updates.isEmpty() && found.isEmpty()) {
                    const QVariantMap update = m_listener.updates.takeFirst();
                    if (update.contains(property))
                        found = update;
                }
                return !found.isEmpty();
            },
            5000);
        return arrived ? found : QVariantMap();
    }

private slots:
    void initTestCase()
    {
        // Without forking the daemon stays this test's child and can be terminated later. It
        // prints its address as a line on standard output, which is read below.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForReadyRead(5000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // The program's own connection reads the address on first use.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A second connection with its own name, apart from the one the program uses, so the
        // signals really travel over the bus.
        QDBusConnection listener = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("listener"));
        QVERIFY(listener.isConnected());
        // Empty service and path accept the signal from any sender and object; the listener then
        // sorts by the application's address.
        QVERIFY(listener.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                 QStringLiteral("Update"), &m_listener, SLOT(update(QString, QVariantMap))));
        m_window.resize(200, 100);
        m_window.show();
        // The cases use the window's id and state on the X server, so it has to be shown first.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
        m_bus.terminate();
        m_bus.waitForFinished(3000);
    }

    // The bounds are for the leftmost column with text, the upper bound first. More digits start
    // further left: one digit between 11 and 16, three between 4 and 11, five at 1 or 2, where the
    // border cuts them.
    void numberBadgeShowsEveryDigit_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("leftmostAtMost");
        QTest::addColumn<int>("leftmostAtLeast");
        QTest::newRow("one digit, centred") << 7 << 16 << 11;
        QTest::newRow("three digits") << 100 << 11 << 4;
        QTest::newRow("five digits, cut by the border") << 12345 << 2 << 1;
    }

    void numberBadgeShowsEveryDigit()
    {
        QFETCH(int, number);
        QFETCH(int, leftmostAtMost);
        QFETCH(int, leftmostAtLeast);
        const QImage badge = WindowsTaskBar::createBadge(number).toImage();
        QCOMPARE(badge.size(), QSize(32, 32));
        // Above and below the badge's band nothing is drawn.
        QCOMPARE(badge.pixelColor(16, 2).alpha(), 0);
        QCOMPARE(badge.pixelColor(16, 28).alpha(), 0);
        // The band is red below the text.
        const QColor red = badge.pixelColor(16, 22);
        // Green below 40 also confirms the threshold by which textColumns() tells text from
        // ground.
        QVERIFY2(red.red() > 180 && red.green() < 40 && red.blue() < 40, qPrintable(red.name()));
        const QPair<int, int> columns = textColumns(badge);
        QVERIFY2(columns.first >= leftmostAtLeast && columns.first <= leftmostAtMost,
                 qPrintable(QString::number(columns.first)));
        // The text is centred: as far from the right as from the left.
        QVERIFY2(qAbs((columns.first - 0) - (31 - columns.second)) <= 3,
                 qPrintable(QStringLiteral("%1..%2").arg(columns.first).arg(columns.second)));
    }

    void heavyDigitsBelowAHundred()
    {
        // Blue above 200 counts only nearly white pixels, so thin, blended strokes add little. If
        // the single digit had 30 such pixels and the three together 60, then 30 * 3 = 90 > 60
        // would pass; in equal weight both sides would be about the same.
        auto whitePixels = [](const QImage &image) {
            int count = 0;
            for (int y = 7; y < 22; ++y)
                for (int x = 1; x < 31; ++x)
                    count += image.pixelColor(x, y).blue() > 200 ? 1 : 0;
            return count;
        };
        // "1" in the heavy weight against the light "1" of 111, a third of it.
        QVERIFY(whitePixels(WindowsTaskBar::createBadge(1).toImage()) * 3
                > whitePixels(WindowsTaskBar::createBadge(111).toImage()));
    }

    void badgeReachesTheLauncherAndGoesAway()
    {
        WindowsTaskBar taskBar;
        taskBar.setBadge(5);
        QVERIFY(taskBar.overlay().isNull()); // no window yet: nothing to address
        taskBar.setWindow(&m_window);
        // Drops what giving the window may have announced, so that the next "count" comes from
        // setBadge(7).
        m_listener.updates.clear();

        taskBar.setBadge(7);
        QVERIFY(!taskBar.overlay().isNull());
        const QVariantMap update = nextUpdate(QStringLiteral("count"));
        QCOMPARE(update.value(QStringLiteral("count")).toLongLong(), 7);
        QCOMPARE(update.value(QStringLiteral("count-visible")).toBool(), true);

        // Zero means no badge: the overlay goes, and the launcher is told to hide the count.
        taskBar.setBadge(0);
        QVERIFY(taskBar.overlay().isNull());
        QCOMPARE(nextUpdate(QStringLiteral("count")).value(QStringLiteral("count-visible")).toBool(), false);

        taskBar.setBadge(QStringLiteral("Sync"));
        // A text badge is drawn in the style's icon size, unlike the number badge with its fixed
        // 32 pixels.
        QCOMPARE(taskBar.overlay().size(),
                 QSize(1, 1) * qApp->style()->pixelMetric(QStyle::PM_ListViewIconSize));
        // The launcher can show only a number, so a text leaves the count hidden while the overlay
        // carries it.
        QCOMPARE(nextUpdate(QStringLiteral("count")).value(QStringLiteral("count-visible")).toBool(), false);
        taskBar.setBadge(QString());
        QVERIFY(taskBar.overlay().isNull());
    }

    void progressIsClampedAndZeroRemovesIt_data()
    {
        // The value set, the value kept after clamping to 0 to 100, and whether the launcher shows
        // the bar.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("visible");
        QTest::newRow("above the top") << 150 << 100 << true;
        QTest::newRow("halfway") << 50 << 50 << true;
        QTest::newRow("below zero") << -5 << 0 << false;
        QTest::newRow("zero") << 0 << 0 << false;
    }

    void progressIsClampedAndZeroRemovesIt()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(bool, visible);
        WindowsTaskBar taskBar;
        taskBar.setWindow(&m_window);
        m_listener.updates.clear();
        taskBar.setProgress(value);
        QCOMPARE(taskBar.progress(), shown);
        const QVariantMap update = nextUpdate(QStringLiteral("progress"));
        // The launcher takes a fraction: 150 is clamped to 100 and sent as 1.0, and 50 is sent as
        // 0.5.
        QCOMPARE(update.value(QStringLiteral("progress")).toDouble(), shown / 100.0);
        QCOMPARE(update.value(QStringLiteral("progress-visible")).toBool(), visible);
    }

    void flashAsksForAttention()
    {
        WindowsTaskBar taskBar;
        taskBar.setWindow(&m_window);
        // Asks the X server through xprop, so the answer is the window's real state and not what
        // Qt believes.
        auto wmState = [this] {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(m_window.winId()),
                                                  QStringLiteral("_NET_WM_STATE")});
            xprop.waitForFinished(5000);
            return QString::fromLatin1(xprop.readAllStandardOutput());
        };
        // Only a window behind another one asks for attention.
        QWindow front;
        front.resize(100, 100);
        front.show();
        front.requestActivate();
        // The shared window is behind only once the other one is active, which takes a window
        // manager.
        QVERIFY(QTest::qWaitForWindowActive(&front));
        taskBar.flash(false);
        // A state set by mistake would arrive with a delay, so it gets a moment to show up before
        // its absence counts.
        QTest::qWait(100);
        QVERIFY(!wmState().contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")));
        taskBar.flash(true);
        // The state is set asynchronously; xprop is run again until it appears or 5 seconds are
        // over.
        QTRY_VERIFY_WITH_TIMEOUT(wmState().contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")), 5000);
    }

    void keysBecomeVirtualKeysAndFlags_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("identifier");
        // The flags are Alt 1, Ctrl 2, Shift 4 and Meta 8, so Ctrl+Shift is 6. The identifier is
        // the key XOR the flags: 0x41 ^ 6 = 0x47.
        QTest::newRow("Ctrl+Shift+A") << "Ctrl+Shift+A" << 0x41 << 6 << 0x47;
        QTest::newRow("all four with Space") << "Meta+Alt+Ctrl+Shift+Space" << 0x20 << 15 << (0x20 ^ 15);
        QTest::newRow("Alt+F24") << "Alt+F24" << 0x87 << 1 << (0x87 ^ 1);
        QTest::newRow("Meta+9") << "Meta+9" << 0x39 << 8 << (0x39 ^ 8);
        QTest::newRow("Ctrl+/") << "Ctrl+/" << 0x6F << 2 << (0x6F ^ 2);
        QTest::newRow("Ctrl+PgDown") << "Ctrl+PgDown" << 0x22 << 2 << (0x22 ^ 2);
        // A key with no virtual key gives 0, which leaves the flags alone as the identifier: 0 ^ 2
        // = 2.
        QTest::newRow("a key without one") << "Ctrl+F35" << 0 << 2 << 2;
    }

    void keysBecomeVirtualKeysAndFlags()
    {
        QFETCH(QString, sequence);
        QFETCH(int, virtualKey);
        QFETCH(int, flags);
        QFETCH(int, identifier);
        // The first element of a sequence holds key and modifiers in one number; the mask
        // separates them.
        const int combination = QKeySequence(sequence)[0];
        const int key = combination & ~HotkeyCodes::QtModifierMask;
        QCOMPARE(HotkeyCodes::virtualKey(key), virtualKey);
        QCOMPARE(HotkeyCodes::modifierFlags(combination & HotkeyCodes::QtModifierMask), flags);
        // Fed with the expected values and not the computed ones, so it is tested independently of
        // the two conversions.
        QCOMPARE(HotkeyCodes::identifier(virtualKey, flags), identifier);
    }

    void aHeldPairFailsASecondTime()
    {
        WindowsTaskBar first;
        WindowsTaskBar second;
        QVERIFY(first.registerGlobalShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F7"))));
        // 0x76 is F7, and 6 is Ctrl with Shift. The service is shared, which is why the second
        // object finds the pair taken.
        QVERIFY(GlobalHotkeyService::instance()->isHeld(0x76, 6));
        // Must be announced before the call. The case also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "WindowsTaskBar Global Shortcut failed to register: \"Ctrl+Shift+F7\"");
        QVERIFY(!second.registerGlobalShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F7"))));
        // The first holder goes on working.
        first.setEnabled();
        QSignalSpy activated(&first, &WindowsTaskBar::activated);
        // Hands over a pair as if its key had been pressed, without the X server.
        WindowsTaskBar::deliver(0x76, 6);
        QCOMPARE(activated.count(), 1);
    }

    void theRealKeyPressOpensAndTheOldKeyNoLonger()
    {
        WindowsTaskBar taskBar;
        taskBar.setEnabled();
        QSignalSpy activated(&taskBar, &WindowsTaskBar::activated);
        QVERIFY(taskBar.registerGlobalShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y"))));
        XInput input;
        // Goes through the server and the real key grab, unlike deliver(), so the signal comes
        // later and has to be waited for.
        QVERIFY(input.key(QStringLiteral("ctrl+shift+y")));
        QTRY_COMPARE(activated.count(), 1);

        // An object holds one shortcut at a time. Registering the next releases the old pair, as
        // the check below confirms for Ctrl+Shift+Y.
        QVERIFY(taskBar.registerGlobalShortcut(QKeySequence(QStringLiteral("Alt+Shift+Y"))));
        QVERIFY(!GlobalHotkeyService::instance()->isHeld(0x59, 6));
        // The released pair is tried both ways, directly and as a key press; neither may count.
        WindowsTaskBar::deliver(0x59, 6);
        QVERIFY(input.key(QStringLiteral("ctrl+shift+y")));
        QVERIFY(input.key(QStringLiteral("alt+shift+y")));
        QTRY_COMPARE(activated.count(), 2);
        // Leaves time for a late signal of the old key. The total must stay 2: one for each
        // shortcut while it was held.
        QTest::qWait(200);
        QCOMPARE(activated.count(), 2);
    }

    void disabledEmitsNothing()
    {
        WindowsTaskBar taskBar;
        QVERIFY(taskBar.registerGlobalShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F8"))));
        QSignalSpy activated(&taskBar, &WindowsTaskBar::activated);
        // The pair is held, but holding and being enabled are separate, and only both together let
        // the signal out.
        WindowsTaskBar::deliver(0x77, 6);
        QCOMPARE(activated.count(), 0); // not yet enabled
        taskBar.setEnabled();
        taskBar.setDisabled();
        WindowsTaskBar::deliver(0x77, 6);
        QCOMPARE(activated.count(), 0);
        // Disabling kept the registration, so enabling again is enough and the key need not be
        // registered anew.
        taskBar.setEnabled();
        WindowsTaskBar::deliver(0x77, 6);
        QCOMPARE(activated.count(), 1);
        // A pair nobody holds is ignored.
        WindowsTaskBar::deliver(0x78, 6);
        QCOMPARE(activated.count(), 1);
    }
};

// Needs a full application and a display, for the style, the windows and the key presses.
QTEST_MAIN(tst_WindowsTaskBar)
#include "tst_windowstaskbar.moc"
