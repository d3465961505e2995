#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "fakedialogs.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "readablecolours.h"
#include "quorvaneversion.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "storedrows.h"
#include "unavailablesecretstore.h"
#include "xadbhelper.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPrintDialog>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

namespace {
const QString SettingsSection = QStringLiteral("Settings");
const QString NetworkSection = QStringLiteral("Network");
const QString CalendarAccessKey = QStringLiteral("calsidebarScopeSelection");
const int PanelWidth = 320;
// Longer than every slide of the backstage's sections and panels.
const int SlideMs = 400;
// How often a journey looks for a form that waits for its answer.
constexpr int AnswerPollMs = 200;
const QString SendRating = QStringLiteral("Send Rating");

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return process.waitForFinished(30000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

bool isOfType(const QQuickItem *item, const char *type)
{
    return QByteArray(item->metaObject()->className()).startsWith(type);
}
} // namespace

// The backstage as a user reaches it: the library's settings button opens it
// at the window's right edge; its column drills down to a section and a
// panel and back; About rates the program; a click outside closes it.
class BackstageJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void librarySettingsButtonOpensTheBackstageAtTheRightEdge()
    {
        const QString title = QStringLiteral("Water the ferns");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(openFromTheLibrary(SettingsSection));

        // A white panel along the right edge, over the task view.
        QQuickItem *panel = backstagePart("ribbonBackstageBackground");
        const QPointF topLeft = panel->mapToScene(QPointF(0, 0));
        QCOMPARE(panel->width(), qMin<qreal>(PanelWidth, m_journey->window()->width()));
        QCOMPARE(topLeft.x() + panel->width(), qreal(m_journey->window()->width()));
        QCOMPARE(panel->height(), backstage()->height());
        for (const QString &entry : {QStringLiteral("About"), QStringLiteral("Print"), SettingsSection})
            QVERIFY2(button(entry), qPrintable(entry));
        QVERIFY(!button(QStringLiteral("Exit")));
        m_journey->picture(QStringLiteral("backstage-open"));

        // A click outside the panel, over the task's title, closes the
        // backstage and reaches nothing behind it.
        QQuickItem *taskTitle = m_journey->screen().task(title).titleItem;
        const QPointF onTitle(taskTitle->height() / 2, taskTitle->height() / 2);
        QVERIFY(taskTitle->mapToScene(onTitle).x() < topLeft.x());
        ON_WINDOW(m_journey->input().click(taskTitle->mapToGlobal(onTitle).toPoint()));
        SEEN(!isShown(backstage()));
        QTest::qWait(SlideMs);
        QVERIFY(m_journey->allWell());
        QVERIFY(!m_journey->screen().focusedTextField());
        QCOMPARE(m_journey->rows().task(uid).name, title);
        QVERIFY(m_journey->screen().task(title).isShown());
    }

    void settingsNetworkAndBack()
    {
        STEP(m_journey->start());
        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(SettingsSection));
        SEEN(shownSection() == backstagePart("ribbonBackstageSettingsMenu_"));
        THEN(choose(NetworkSection));
        SEEN(shownPanel() && isOfType(shownPanel(), "SettingsPanelNetwork"));
        m_journey->picture(QStringLiteral("backstage-network"));

        // The panel's back returns to the settings column, whose back
        // returns to the backstage's own list; the backstage stays open.
        THEN(choose(NetworkSection));
        SEEN(!shownPanel() && button(NetworkSection));
        QCOMPARE(backstagePart("ribbonBackstageSettingsMenu_")->property("selectedButton").toInt(), 0);
        STEP(m_journey->click(button(SettingsSection)));
        SEEN(!shownSection() && button(QStringLiteral("About")));
        QTest::qWait(SlideMs);
        QVERIFY(isShown(backstage()));
        QCOMPARE(backstage()->property("selectedButton").toInt(), 0);

        // Its own back button closes it.
        STEP(m_journey->click(backstagePart("ribbonBackstageBackButton")));
        SEEN(!isShown(backstage()));
    }

    void rateThisAppShowsTheRatingDialog()
    {
        // The rating goes to a service on this machine that is not there.
        PreferenceStore::setValue(QStringLiteral("ratingServiceHost"), QStringLiteral("127.0.0.1:9"));
        PreferenceStore::setValue(QStringLiteral("ratingServiceUseSSL"), false);
        STEP(m_journey->start());
        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(QStringLiteral("About")));

        // The rating form waits for its answer: the backstage has closed and
        // four stars are preset. The user sends the rating.
        bool closedBeforeTheForm = false;
        int presetRating = 0;
        bool sent = false;
        // The fifth star is not chosen: it still shows where to click.
        double unchosenStarRatio = 0;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *form = m_journey->windowShowing(SendRating);
            if (!form)
                return;
            for (QQuickItem *formButton : ShownScreen(form).itemsOfType("XADialogButton")) {
                if (formButton->property("text").toString() != SendRating)
                    continue;
                answer.stop();
                closedBeforeTheForm = !isShown(backstage());
                presetRating = ratingForm()->property("currentRating").toInt();
                unchosenStarRatio = ReadableColours::symbolRatio(
                    form->grabWindow(), descendantNamed(form->contentItem(), QStringLiteral("star4")));
                m_journey->screenPicture(QStringLiteral("backstage-rating"));
                sent = m_journey->input().click(
                    formButton->mapToGlobal(QPointF(formButton->width() / 2, formButton->height() / 2)).toPoint());
            }
        });
        answer.start();
        STEP(m_journey->click(button(QStringLiteral("Rate this App"))));
        SEEN(sent);
        SEEN(!m_journey->windowShowing(SendRating));
        QVERIFY(closedBeforeTheForm);
        QCOMPARE(presetRating, 4);
        QVERIFY2(unchosenStarRatio >= ColourContrast::LeastForSymbols, qPrintable(QString::number(unchosenStarRatio)));
        QVERIFY(!isShown(backstage()));
        // The offer to rate this version is gone for good.
        SEEN(PreferenceStore::value(QStringLiteral("rateMeDisabled"), false).toBool());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("lastRatedVersion")),
                 ProductIdentity::shortVersionString());
    }

    void clickOnAFreeSpotOfThePanelClosesIt()
    {
        STEP(m_journey->start());
        THEN(openFromTheLibrary(SettingsSection));
        // Below the column's last entry nothing takes the click but the panel.
        QQuickItem *panel = backstagePart("ribbonBackstageBackground");
        const QPoint freeSpot = panel->mapToGlobal(QPointF(panel->width() / 2, panel->height() * 3 / 4)).toPoint();
        ON_WINDOW(m_journey->input().click(freeSpot));
        SEEN(!isShown(backstage()));
        QVERIFY(m_journey->allWell());
    }

    void settingsAskedForDuringStartUpOpenOnTheirPanel()
    {
        PreferenceStore::setValue(CalendarAccessKey, 1);
        STEP(m_journey->start());
        // Before the backstage's background load has ended, as the cloud
        // login's options button asks.
        m_journey->controller()->mapWidget()->showBackstageSettingsPanel(QStringLiteral("NETWORK"));
        SEEN(shownPanel() && isOfType(shownPanel(), "SettingsPanelNetwork"));
        QCOMPARE(shownSection(), backstagePart("ribbonBackstageSettingsMenu_"));

        // A calendar change made elsewhere reaches the Integration panel's
        // calendar row while the backstage is open, although another panel shows.
        QQuickItem *integration = integrationPanel();
        PreferenceStore::setValue(CalendarAccessKey, 0);
        m_journey->controller()->mapWidget()->reloadBackstageSettingsForCalendar();
        QCOMPARE(calendarRowSegment(), 0);
        PreferenceStore::setValue(CalendarAccessKey, 1);
        m_journey->controller()->mapWidget()->reloadBackstageSettingsForCalendar();
        QCOMPARE(calendarRowSegment(), 1);

        // Never while it is closed. The click outside that closes it does
        // not reach the add button beneath.
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(!isShown(backstage()));
        QVERIFY(!m_journey->screen().focusedTextField());
        PreferenceStore::setValue(CalendarAccessKey, 0);
        m_journey->controller()->mapWidget()->reloadBackstageSettingsForCalendar();
        QCOMPARE(calendarRowSegment(), 1);
        QTest::qWait(SlideMs);

        // Opened again, the column shows no panel; Integration reads the
        // store as it comes into view: "Enabled" is the chosen segment.
        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(SettingsSection));
        THEN(choose(QStringLiteral("Integration")));
        SEEN(shownPanel() == integration);
        SEEN(calendarRowSegment() == 0);
        SEEN(m_journey->screen().text(QStringLiteral("Outlook Calendar")));
    }

    // A manual proxy set on the Network page: a port no proxy can have is
    // refused with a message and stores nothing, the proxy in force stays;
    // a good port puts the proxy in force at once.
    void networkPageRefusesABadProxyPort()
    {
        STEP(m_journey->start());
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        THEN(openTheSettingsPage(NetworkSection));
        QQuickItem *mode = rowOfType("SettingsOptionNetworkProxySelector");
        STEP(m_journey->click(segmentOf(mode, 2)));
        SEEN(PreferenceStore::intValue(QStringLiteral("networkUseSystemProxy")) == 2);
        QQuickItem *address = textFieldOf("SettingsOptionNetworkProxyConfigIPAddress");
        SEEN(isShown(address));
        STEP(m_journey->click(address));
        THEN(m_journey->type(QStringLiteral("127.0.0.1")));
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress"))
             == QLatin1String("127.0.0.1"));

        QQuickItem *port = textFieldOf("SettingsOptionNetworkProxyConfigIPPort");
        STEP(m_journey->click(port));
        THEN(m_journey->type(QStringLiteral("70000")));
        THEN(m_journey->press(QStringLiteral("Return")));
        const QString refusal = QStringLiteral("The port must be a number from 1 to 65535.");
        SEEN(m_journey->screen().texts().contains(refusal));
        m_journey->picture(QStringLiteral("backstage-network-bad-port"));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("networkManualProxyConnectionPort")));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        STEP(m_journey->click(port));
        THEN(m_journey->press(QStringLiteral("ctrl+a")));
        THEN(m_journey->type(QStringLiteral("3128")));
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")) == QLatin1String("3128"));
        SEEN(!m_journey->screen().texts().contains(refusal));
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(proxy.port(), quint16(3128));
        QVERIFY(!QNetworkProxyFactory::usesSystemConfiguration());
        QVERIFY(m_journey->allWell());
    }

    // The Network page's segments: each caption stands out from its segment,
    // the chosen one as the others.
    void networkPageSegmentsStandOut()
    {
        STEP(m_journey->start());
        THEN(openTheSettingsPage(NetworkSection));
        QQuickItem *mode = rowOfType("SettingsOptionNetworkProxySelector");
        SEEN(mode && isShown(segmentOf(mode, 0)) && JourneyTest::settled(mode));
        const QStringList unreadable = ReadableColours::unreadableTexts(m_journey->window()->grabWindow(), mode);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    // The Network page walked with the keyboard after one click on its
    // proxy choice: Right chooses the manual proxy, Tab and Shift+Tab move
    // through every control in the order they stand, the focused selector
    // wears a frame, Space on the login selector asks for a login, and each
    // field keeps what was typed into it.
    void networkPageTabWalksEveryControl()
    {
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 1);
        STEP(m_journey->start());
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), QSize(1200, 900)));
        SEEN(m_journey->window()->height() == 900);
        THEN(openTheSettingsPage(NetworkSection));
        QQuickItem *mode = rowOfType("SettingsOptionNetworkProxySelector");
        SEEN(mode && isShown(segmentOf(mode, 1)) && JourneyTest::settled(mode));
        const auto focusIn = [this](const QQuickItem *item) {
            const QQuickItem *focused = m_journey->window()->activeFocusItem();
            return item && focused && (focused == item || item->isAncestorOf(focused));
        };
        const auto framed = [](QQuickItem *row) {
            return row && isShown(descendantNamed(row, QStringLiteral("keyboardFocusMark")));
        };
        STEP(m_journey->click(segmentOf(mode, 1)));
        SEEN(focusIn(mode) && framed(mode));
        THEN(m_journey->press(QStringLiteral("Right")));
        SEEN(PreferenceStore::intValue(QStringLiteral("networkUseSystemProxy")) == 2);
        QQuickItem *type = rowOfType("SettingsOptionNetworkProxyConfigType");
        QQuickItem *address = textFieldOf("SettingsOptionNetworkProxyConfigIPAddress");
        QQuickItem *port = textFieldOf("SettingsOptionNetworkProxyConfigIPPort");
        QQuickItem *login = rowOfType("SettingsOptionNetworkProxyConfigLoginSelector");
        SEEN(isShown(address) && isShown(login));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(type) && framed(type) && !framed(mode));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(address));
        THEN(m_journey->type(QStringLiteral("127.0.0.1")));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(port));
        THEN(m_journey->type(QStringLiteral("3128")));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(login) && framed(login));
        m_journey->picture(QStringLiteral("backstage-network-tab"));
        THEN(m_journey->press(QStringLiteral("space")));
        SEEN(PreferenceStore::intValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication")) == 1);
        QQuickItem *user = textFieldOf("SettingsOptionNetworkProxyConfigLoginUser");
        QQuickItem *password = textFieldOf("SettingsOptionNetworkProxyConfigLoginPassword");
        SEEN(isShown(user) && isShown(password));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(user));
        THEN(m_journey->type(QStringLiteral("walker")));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(password));
        THEN(m_journey->press(QStringLiteral("shift+Tab")));
        SEEN(focusIn(user));
        THEN(m_journey->press(QStringLiteral("shift+Tab")));
        SEEN(focusIn(login));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress"))
             == QLatin1String("127.0.0.1"));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")) == QLatin1String("3128"));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionUser")) == QLatin1String("walker"));
        QVERIFY(m_journey->allWell());
    }

    // The Network page reached with the keyboard alone once the library's
    // gear has opened the backstage: its column has the keyboard, Tab and
    // Return walk it and the Settings column to the page, whose first
    // control has the keyboard without a click; what is typed there is
    // stored, and Escape closes the backstage with the keys back on the
    // task list.
    void networkPageOpensAndTakesTypingFromTheKeyboard()
    {
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 1);
        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        STEP(m_journey->click(m_journey->screen().task(title).titleItem));
        THEN(openFromTheLibrary(SettingsSection));
        const auto keyboardOn = [this](const QString &entry) {
            QQuickItem *shown = button(entry);
            return shown && m_journey->window()->activeFocusItem() == shown->parentItem()
                   && isShown(descendantNamed(shown, QStringLiteral("keyboardFocusMark")));
        };
        SEEN(keyboardOn(QStringLiteral("About")));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(keyboardOn(QStringLiteral("Print")));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(keyboardOn(SettingsSection));
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(shownSection() == backstagePart("ribbonBackstageSettingsMenu_") && settled());
        SEEN(keyboardOn(QStringLiteral("General")));
        for (const char *entry : {"Library", "Task List", "Integration", "Review", "Storage", "Network"}) {
            THEN(m_journey->press(QStringLiteral("Tab")));
            SEEN(keyboardOn(QString::fromLatin1(entry)));
        }
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(shownPanel() && isOfType(shownPanel(), "SettingsPanelNetwork") && settled());

        const auto focusIn = [this](const QQuickItem *item) {
            const QQuickItem *focused = m_journey->window()->activeFocusItem();
            return item && focused && (focused == item || item->isAncestorOf(focused));
        };
        QQuickItem *mode = rowOfType("SettingsOptionNetworkProxySelector");
        SEEN(focusIn(mode) && isShown(descendantNamed(mode, QStringLiteral("keyboardFocusMark"))));
        m_journey->picture(QStringLiteral("backstage-network-keys"));
        THEN(m_journey->press(QStringLiteral("Right")));
        SEEN(PreferenceStore::intValue(QStringLiteral("networkUseSystemProxy")) == 2);
        QQuickItem *type = rowOfType("SettingsOptionNetworkProxyConfigType");
        QQuickItem *address = textFieldOf("SettingsOptionNetworkProxyConfigIPAddress");
        SEEN(isShown(address));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(type));
        THEN(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusIn(address));
        THEN(m_journey->type(QStringLiteral("10.0.0.8")));
        THEN(m_journey->press(QStringLiteral("shift+Tab")));
        SEEN(focusIn(type));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress"))
             == QLatin1String("10.0.0.8"));

        // Delete reaches the task selected before the backstage opened.
        THEN(m_journey->press(QStringLiteral("Escape")));
        SEEN(!isShown(backstage()));
        SEEN(!focusIn(backstage()));
        THEN(m_journey->press(QStringLiteral("Delete")));
        SEEN(m_journey->rows().task(uid).isDeleted());
        QVERIFY(m_journey->allWell());
    }

    // A proxy password typed on the Network page where no secret service
    // runs: the message says so and that the password is used until the
    // program ends; the field keeps it, the proxy in force has it, and the
    // settings file never gets it.
    void networkPageHoldsAProxyPasswordForThisRunWithoutASecretService()
    {
        Journey::markReturningUser();
        for (const auto &setting : {std::make_pair("networkUseSystemProxy", QVariant(2)),
                                    std::make_pair("networkManualProxyConnectionAddress", QVariant("127.0.0.1")),
                                    std::make_pair("networkManualProxyConnectionPort", QVariant("3128")),
                                    std::make_pair("networkManualProxyConnectionNeedsAuthentication", QVariant(1)),
                                    std::make_pair("networkManualProxyConnectionUser", QVariant("alice"))})
            PreferenceStore::setValue(QString::fromLatin1(setting.first), setting.second);
        UnavailableSecretStore noService;
        STEP(m_journey->start());
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), QSize(1200, 900)));
        SEEN(m_journey->window()->height() == 900);
        THEN(openTheSettingsPage(NetworkSection));
        QQuickItem *password = textFieldOf("SettingsOptionNetworkProxyConfigLoginPassword");
        SEEN(isShown(password));
        const QString reason = QStringLiteral("No secret service (such as GNOME Keyring or KWallet) is running to keep "
                                              "the proxy password. It is used until Quorvane ends, and has to be "
                                              "entered again after the next start.");
        QTimer answer;
        QStringList answered;
        answerDialog(answer, reason, QStringLiteral("Close"), &answered);
        // The window is tall enough to show the field: the panel's rows take the wheel.
        SEEN(password->mapRectToScene(QRectF(0, 0, password->width(), password->height())).bottom()
             <= m_journey->window()->height());
        STEP(m_journey->click(password));
        THEN(m_journey->type(QStringLiteral("Geh31m!")));
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(answered == QStringList{reason + QStringLiteral(": Close")});
        // The field shows that a password is set, and the proxy uses it.
        SEEN(password->property("text").toString() == QLatin1String("********"));
        SEEN(QNetworkProxy::applicationProxy().password() == QLatin1String("Geh31m!"));
        QCOMPARE(QNetworkProxy::applicationProxy().user(), QStringLiteral("alice"));
        QSettings().sync();
        QFile settings(QSettings().fileName());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("Geh31m"));
    }

    // Storage: Create... makes a new empty database and shows it, with a
    // note still being typed written to the old one first; Select... brings
    // the old one back with its tasks; Backup Now writes a copy and shows
    // its time.
    void storagePageCreatesSelectsAndBacksUp()
    {
        const QString title = QStringLiteral("Water the ferns");
        const QString note = QStringLiteral("<p>Use the rain barrel</p>");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString backups = folder.filePath(QStringLiteral("backups"));
        FakeFileChooser chooser;
        STEP(m_journey->start());
        QVERIFY(QDir().mkpath(backups));
        PreferenceStore::setValue(QStringLiteral("prefBackupPath"), backups);
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QString oldPath = XADBHelper::pathForActiveDatabaseFile(false);
        // A note typed into the inspector and not yet committed.
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        taskView->cachedCommentChangedByIndex(taskView->model()->indexForUID(uid, QString()), note);

        THEN(openTheSettingsPage(QStringLiteral("Storage")));
        SEEN(locationLine() == oldPath);
        const QString newPath = folder.filePath(QStringLiteral("second list #2.qvd"));
        chooser.paths << newPath;
        STEP(m_journey->click(descendantNamed(shownPanel(), QStringLiteral("createDatabaseButton"))));
        SEEN(locationLine() == newPath);
        QVERIFY(QFileInfo::exists(newPath));
        SEEN(!m_journey->screen().task(title).isShown());
        QCOMPARE(m_journey->rows().task(uid).note, note);
        StoredRows created;
        QVERIFY(created.open(newPath));
        QVERIFY(created.tasksNamed(title).isEmpty());
        m_journey->picture(QStringLiteral("backstage-storage-created"));

        chooser.paths << oldPath;
        STEP(m_journey->click(descendantNamed(shownPanel(), QStringLiteral("selectDatabaseButton"))));
        SEEN(locationLine() == oldPath);
        SEEN(m_journey->screen().task(title).isShown());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), oldPath);

        QVERIFY(m_journey->screen().texts().contains(QStringLiteral("Last Backup: Never")));
        STEP(m_journey->click(descendantNamed(shownPanel(), QStringLiteral("backupNowButton"))));
        SEEN(QDir(backups).entryList(QDir::Files).size() == 1);
        const QString lastBackup = PreferenceStore::stringValue(QStringLiteral("lastBackup"));
        QVERIFY(!lastBackup.isEmpty());
        SEEN(m_journey->screen().texts().contains(QStringLiteral("Last Backup: ") + lastBackup));
        // The whole line inside the backstage, neither side cut off.
        const QQuickItem *line = m_journey->screen().text(QStringLiteral("Last Backup: ") + lastBackup);
        QVERIFY2(line->property("contentWidth").toReal() <= line->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(line->property("contentWidth").toReal()).arg(line->width())));
        m_journey->picture(QStringLiteral("backstage-storage-backed-up"));
        StoredRows copy;
        QVERIFY(copy.open(QDir(backups).filePath(QDir(backups).entryList(QDir::Files).constFirst())));
        QCOMPARE(copy.tasksNamed(title).size(), 1);
        QCOMPARE(chooser.captions, (QStringList{"Create Quorvane Database", "Open Quorvane Database"}));
        QVERIFY(m_journey->allWell());
    }

    // Security: a universal password set on the page opens a task of the
    // highest protection level through the authorisation pop-over.
    void securityPageSetsAUniversalPasswordThatUnlocksProtectedTasks()
    {
        const QString password = QStringLiteral("key-of-all-9");
        const QString secret = QStringLiteral("Sign the merger");
        STEP(m_journey->start());
        {
            QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
            query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, priority, delegatedto, "
                                         "protectionlevel) values ('LEVEL5-1', ?, ?, 0, '0', '5')"));
            query.addBindValue(secret);
            query.addBindValue(QString(ReservedUID::Inbox));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        STEP(m_journey->restart());
        QVERIFY(!m_journey->screen().task(secret).isShown());

        THEN(openTheSettingsPage(QStringLiteral("Security")));
        QQuickItem *setOrChange = descendantNamed(shownPanel(), QStringLiteral("settingsButton1"));
        SEEN(setOrChange->property("segmentTitle").toString() == QLatin1String("Set Password"));
        STEP(m_journey->click(setOrChange));
        QList<QQuickItem *> fields;
        for (QQuickItem *item : descendantItems(shownPanel())) {
            if (isOfType(item, "SettingsOptionSecurityEnterPassword") && isShown(item))
                fields << descendantNamed(item, QStringLiteral("itemTitleInput"));
        }
        QCOMPARE(fields.size(), 2);
        for (QQuickItem *field : fields) {
            STEP(m_journey->click(field));
            THEN(m_journey->type(password));
            THEN(m_journey->press(QStringLiteral("Return")));
        }
        STEP(m_journey->click(descendantNamed(shownPanel(), QStringLiteral("savePasswordButton"))));
        SEEN(m_journey->screen().texts().contains(QStringLiteral("Password updated.")));
        SEEN(setOrChange->property("segmentTitle").toString() == QLatin1String("Change Password"));
        m_journey->picture(QStringLiteral("backstage-security-set"));
        QVERIFY(PreferenceStore::stringValue(QStringLiteral("PWLevel99")).startsWith(QLatin1String("pbkdf2-sha256$")));

        // Out of the backstage, the password opens the level-5 task.
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(!isShown(backstage()));
        THEN(runRibbonCommand(QStringLiteral("VIEW"), QStringLiteral("Authorize")));
        QQuickItem *passwordField =
            descendantNamed(m_journey->window()->contentItem(), QStringLiteral("inputPasswordTextField"));
        SEEN(isShown(passwordField));
        STEP(m_journey->click(passwordField));
        THEN(m_journey->type(password));
        THEN(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().task(secret).isShown());
        QVERIFY(m_journey->log().linesWith(password).isEmpty());
        QVERIFY(m_journey->allWell());
    }

    // The Task List page's note preview: the list with previews shows the
    // chosen number of note lines as soon as the segment is clicked.
    void taskListPageChangesTheNotePreviewLines()
    {
        const QString title = QStringLiteral("Plan the trip");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        // A note written earlier, longer than any preview.
        QString note = QStringLiteral("<p>Book the train</p>");
        for (int line = 0; line < 40; ++line)
            note += QStringLiteral("<p>Pack the tent, buy a map, charge the lamp and tell the neighbours</p>");
        QVERIFY(m_journey->controller()->mapWidget()->model()->setCommentForUID(uid, note));
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionTaskListWithPreview));
        SEEN(notePreviewLines(title) == 2);

        THEN(openTheSettingsPage(QStringLiteral("Task List")));
        QQuickItem *row = rowOfType("SettingsOptionTasklistNotePreviewLines");
        QVERIFY(row);
        QCOMPARE(highlightedSegments(row), QList<int>{0});
        STEP(m_journey->click(segmentOf(row, 2)));
        SEEN(PreferenceStore::intValue(QStringLiteral("displayTaskNumberOfPreviewLinesSelection"), -1) == 3);
        SEEN(highlightedSegments(row) == QList<int>{2});
        // The list behind the backstage already shows four lines.
        SEEN(notePreviewLines(title) == 4);
        m_journey->picture(QStringLiteral("backstage-note-preview"));
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(!isShown(backstage()));
        SEEN(notePreviewLines(title) == 4);
        QVERIFY(m_journey->allWell());
    }

    // A choice on the General page is stored at once and shown again by the
    // page after the program was ended and started anew.
    void generalPageChoiceHoldsAfterARestart()
    {
        const QString key = QStringLiteral("appIconBadge");
        STEP(m_journey->start());
        THEN(openTheSettingsPage(QStringLiteral("General")));
        QQuickItem *row = rowOfType("SettingsOptionAppIconBadge");
        QVERIFY(row);
        QCOMPARE(highlightedSegments(row), QList<int>{1});
        QVERIFY(!PreferenceStore::contains(key));
        STEP(m_journey->click(segmentOf(row, 2)));
        SEEN(highlightedSegments(row) == QList<int>{2});
        QCOMPARE(PreferenceStore::intValue(key, -1), 2);

        STEP(m_journey->restart());
        THEN(openTheSettingsPage(QStringLiteral("General")));
        row = rowOfType("SettingsOptionAppIconBadge");
        SEEN(highlightedSegments(row) == QList<int>{2});
        QVERIFY(m_journey->screen().text(QStringLiteral("Overdue")));
        QCOMPARE(PreferenceStore::intValue(key, -1), 2);
    }

    // PRINT ▸ To Printer ▸ Print Now: the shown list as a task list, through
    // the system's print dialog into a PDF file, subtasks indented and the
    // notes below their titles.
    void printNowPrintsTheShownListToAPdf()
    {
        const QString fence = QStringLiteral("Paint the fence");
        const QString brushes = QStringLiteral("Buy brushes");
        const QString lawn = QStringLiteral("Mow the lawn");
        STEP(m_journey->start());
        THEN(addTaskWithButton(lawn));
        THEN(addAndSelect(fence));
        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        THEN(typeTitle(brushes));
        const QString fenceUID = m_journey->rows().tasksNamed(fence).value(0).uid;
        SEEN(m_journey->rows().tasksNamed(brushes).value(0).superUID == fenceUID);
        // Notes kept from earlier work.
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        QVERIFY(model->setCommentForUID(fenceUID, QStringLiteral("two coats of white")));
        QVERIFY(model->setCommentForUID(m_journey->rows().tasksNamed(brushes).value(0).uid,
                                        QStringLiteral("one wide and one narrow")));

        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(QStringLiteral("Print")));
        THEN(choose(QStringLiteral("To Printer")));
        SEEN(shownPanel() && isOfType(shownPanel(), "PrintPanelToPrinter"));
        QQuickItem *listType = rowOfType("ToPrinterOptionListTypeSelector");
        STEP(m_journey->click(segmentOf(listType, 1)));
        SEEN(isShown(rowOfType("ToPrinterOptionNoteSize")));
        m_journey->picture(QStringLiteral("backstage-print"));

        // The print dialog waits in a loop of its own: the file is named
        // there and printed.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("garden.pdf"));
        bool answered = false;
        QString dialogTitle;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
                return;
            QLineEdit *file = nullptr;
            for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
                if (field->isVisible() && field->isEnabled() && field->text().endsWith(QLatin1String(".pdf")))
                    file = field;
            }
            if (!file)
                return;
            answer.stop();
            dialogTitle = dialog->windowTitle();
            m_journey->screenPicture(QStringLiteral("backstage-print-dialog"));
            answered = m_journey->input().click(file->mapToGlobal(file->rect().center()))
                       && m_journey->input().key(QStringLiteral("ctrl+a")) && m_journey->input().type(pdf)
                       && m_journey->input().key(QStringLiteral("Return"));
        });
        answer.start();
        QQuickItem *printNow = descendantNamed(shownPanel(), QStringLiteral("printNowButton"));
        STEP(m_journey->click(printNow));
        SEEN(answered);
        QCOMPARE(dialogTitle, QStringLiteral("Print Document"));
        SEEN(!QApplication::activeModalWidget() && QFileInfo(pdf).size() > 0);

        const QString text = pdfText(pdf);
        const auto columnOf = [&text](const QString &words) {
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                if (line.contains(words))
                    return line.indexOf(words);
            }
            return -1;
        };
        for (const QString &printed : {fence, brushes, lawn, QStringLiteral("two coats of white"),
                                       QStringLiteral("one wide and one narrow")})
            QVERIFY2(columnOf(printed) >= 0, qPrintable(printed + QStringLiteral(" not in:\n") + text));
        QVERIFY2(text.indexOf(QStringLiteral("two coats of white")) > text.indexOf(fence), qPrintable(text));
        QVERIFY2(columnOf(brushes) > columnOf(fence), qPrintable(text));
        QCOMPARE(columnOf(lawn), columnOf(fence));
        // The panel stays, and printing stored nothing.
        QVERIFY(shownPanel() && isOfType(shownPanel(), "PrintPanelToPrinter"));
        QCOMPARE(m_journey->rows().tasksNamed(fence).size(), 1);
        QVERIFY(m_journey->allWell());
    }

    // About this App names the program and its version on the band.
    void aboutPageShowsTheVersion()
    {
        STEP(m_journey->start());
        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(QStringLiteral("About")));
        THEN(choose(QStringLiteral("About this App")));
        SEEN(shownPanel() && isOfType(shownPanel(), "InfoPanelAbout"));
        SEEN(m_journey->screen().text(ProductIdentity::fullVersionString()));
        // The version of the project, as the package and its AppStream data give it.
        QVERIFY2(ProductIdentity::fullVersionString().endsWith(QStringLiteral(" " QUORVANE_VERSION)),
                 qPrintable(ProductIdentity::fullVersionString()));
        QVERIFY(m_journey->screen().text(ProductIdentity::fullProductLabel()));
        QVERIFY(m_journey->screen().text(QStringLiteral("Zanderwick Ltd")));
        QVERIFY(m_journey->screen().text(QStringLiteral("About this Device")));
        QVERIFY(m_journey->screen().text(QStringLiteral("Screen Density  for scale factor 1")));
        m_journey->picture(QStringLiteral("backstage-about"));
        // Its title bar leads back to the About list.
        THEN(choose(QStringLiteral("About this App")));
        SEEN(!shownPanel() && button(QStringLiteral("Rate this App")));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows the texts: %1").arg(m_journey->screen().texts().join(QStringLiteral(", ")));
    }

    // Opens the backstage's settings page with this title.
    void openTheSettingsPage(const QString &page)
    {
        THEN(openFromTheLibrary(SettingsSection));
        THEN(choose(SettingsSection));
        THEN(choose(page));
        SEEN(shownPanel());
    }

    // The shown panel's option row of this type.
    QQuickItem *rowOfType(const char *type) const
    {
        for (QQuickItem *item : descendantItems(shownPanel())) {
            if (isOfType(item, type))
                return item;
        }
        return nullptr;
    }

    static QQuickItem *segmentOf(QQuickItem *row, int k)
    {
        return descendantNamed(row->property("picker").value<QQuickItem *>(), QStringLiteral("segment%1").arg(k));
    }

    // The path the Storage page shows for the database in use.
    QString locationLine() const
    {
        QQuickItem *row = rowOfType("SettingsOptionStorageDatabaseLocation");
        return row ? descendantNamed(row, QStringLiteral("settingsLabelTitle"))->property("text").toString() : QString();
    }

    // The text field of the shown panel's row of this type.
    QQuickItem *textFieldOf(const char *type) const
    {
        QQuickItem *row = rowOfType(type);
        return row ? descendantNamed(row, QStringLiteral("itemTitleInput")) : nullptr;
    }

    // The segments of a row's selector drawn in the chosen colour.
    static QList<int> highlightedSegments(QQuickItem *row)
    {
        QList<int> found;
        for (int k = 0; k < 8; ++k) {
            QQuickItem *segment = row ? segmentOf(row, k) : nullptr;
            if (segment && segment->property("color").value<QColor>() == QColor(QStringLiteral("#1f6fbf")))
                found << k;
        }
        return found;
    }

    // The lines of note the task's row shows below its title; 0 with none.
    int notePreviewLines(const QString &title) const
    {
        const ShownTask task = m_journey->screen().task(title);
        const QString firstLine = QStringLiteral("Book the train");
        for (QQuickItem *item : descendantItems(task.node)) {
            if (isShown(item) && item->property("maximumLineCount").isValid()
                && item->property("text").toString().startsWith(firstLine))
                return item->property("lineCount").toInt();
        }
        return 0;
    }

    QQuickItem *backstage() const
    {
        return descendantNamed(m_journey->window()->contentItem(), QStringLiteral("mapExtRibbonBackstage"));
    }

    QQuickItem *backstagePart(const char *name) const
    {
        return descendantNamed(backstage(), QString::fromLatin1(name));
    }

    // The section the backstage shows over its column, null while it shows its column.
    QQuickItem *shownSection() const
    {
        for (const char *name : {"ribbonBackstageAreaInfoMenu_", "ribbonBackstageAreaPrintMenu_",
                                 "ribbonBackstageSettingsMenu_"}) {
            QQuickItem *section = backstagePart(name);
            if (isShown(section))
                return section;
        }
        return nullptr;
    }

    // The panel the shown section shows over its column.
    QQuickItem *shownPanel() const
    {
        QQuickItem *section = shownSection();
        for (QQuickItem *item : section ? descendantItems(section) : QList<QQuickItem *>()) {
            if (item->objectName() == QLatin1String("settingsMenuGeneral") && isShown(item))
                return item;
        }
        return nullptr;
    }

    // The shown section and panel have ended their slide to the panel's left edge.
    bool settled() const
    {
        const qreal left = backstagePart("ribbonBackstageBackground")->mapToScene(QPointF(0, 0)).x();
        for (QQuickItem *front : {shownSection(), shownPanel()}) {
            if (front && !qFuzzyCompare(front->mapToScene(QPointF(0, 0)).x(), left))
                return false;
        }
        return true;
    }

    // A click on a button in front; the page it opens or leaves ends its slide.
    void choose(const QString &entry)
    {
        SEEN(button(entry));
        STEP(m_journey->click(button(entry)));
        SEEN(settled());
    }

    // The segment the Integration panel's calendar preview row shows as chosen.
    int calendarRowSegment() const
    {
        for (QQuickItem *item : descendantItems(integrationPanel())) {
            if (isOfType(item, "SettingsOptionIntegratonCalPreviewEnabled"))
                return item->property("picker").value<QQuickItem *>()->property("segmentSelected").toInt();
        }
        return -1;
    }

    QQuickItem *integrationPanel() const
    {
        for (QQuickItem *item : descendantItems(backstagePart("ribbonBackstageSettingsMenu_"))) {
            if (isOfType(item, "SettingsPanelIntegration"))
                return item;
        }
        return nullptr;
    }

    // A button the user sees in front: of the shown panel, else of the shown
    // section, else of the backstage's own column. Titles take no clicks.
    QQuickItem *button(const QString &text) const
    {
        QQuickItem *front = shownPanel();
        if (!front)
            front = shownSection();
        if (!front)
            front = backstage();
        if (!isShown(front))
            return nullptr;
        for (QQuickItem *item : descendantItems(front)) {
            if (isOfType(item, "RibbonBarBackstageButton") && item->property("text").toString() == text
                && !item->property("titleButton").toBool() && isShown(item))
                return item;
        }
        return nullptr;
    }

    // The rating form of the main window's scene; it shows in a window of its own.
    QObject *ratingForm() const
    {
        return m_journey->window()->findChild<QObject *>(QStringLiteral("ratingInputDialog_"));
    }

    // Opens the backstage with the library's settings button; the column
    // shows this entry.
    void openFromTheLibrary(const QString &shownEntry)
    {
        QQuickItem *settingsButton = descendantNamed(m_journey->window()->contentItem(), QStringLiteral("settings_button_"));
        SEEN(isShown(settingsButton));
        STEP(m_journey->click(settingsButton));
        SEEN(isShown(backstage()));
        SEEN(button(shownEntry));
    }
};

JOURNEY_MAIN(BackstageJourneys)

#include "tst_backstagejourneys.moc"
