#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>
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

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows the texts: %1").arg(m_journey->screen().texts().join(QStringLiteral(", ")));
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
