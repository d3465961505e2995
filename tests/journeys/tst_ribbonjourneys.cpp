/*
 * Clicks through the ribbon's tabs and panel buttons in a running window and checks the outcome on
 * the screen, in the stored rows and in the project model. Each test starts its own journey, and
 * most go through runRibbonCommand with a tab and a button label; the narrow-window test reaches
 * its panel through the tab menu instead. A new task or project is found by title first and then
 * followed by its uid. The browser test changes PATH before the start and arms a timer before the
 * command, so that the dialog is answered while it is up.
 */
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "readablecolours.h"
#include "projectlistmodel.h"
#include "sceneitems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Narrow enough that the VIEW and HELP tabs give way to the menu tab.
const QSize NarrowWindow(480, 700);
} // namespace

// The ribbon's commands as a user reaches them: a tab, then a button of its
// panel; in a narrow window through the tab menu and the icon-only buttons.
class TestRibbonJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void addSubtaskAndDeleteFromTheTasksPanel()
    {
        const QString seeds = QStringLiteral("Order seeds");
        STEP(m_journey->start());
        THEN(runRibbonCommand(QStringLiteral("TASKS"), QStringLiteral("Add Subtask")));
        THEN(typeTitle(seeds));
        SEEN(m_journey->rows().tasksNamed(seeds).size() == 1);
        // Taken once exactly one row has the title, so that the deletion can be followed in that
        // same row.
        const QString uid = m_journey->rows().tasksNamed(seeds).value(0).uid;
        QVERIFY(!m_journey->rows().task(uid).isDeleted());

        STEP(m_journey->click(m_journey->screen().task(seeds).titleItem));
        THEN(runRibbonCommand(QStringLiteral("TASKS"), QStringLiteral("Delete")));
        // The row and the screen are checked separately, since either could change without the
        // other.
        SEEN(m_journey->rows().task(uid).isDeleted());
        SEEN(!m_journey->screen().task(seeds).isShown());
    }

    void addProjectFromTheLibraryPanel()
    {
        // Nothing is typed for the project, so this is the title the program gives it.
        const QString untitled = QStringLiteral("untitled");
        const QString soil = QStringLiteral("Test the soil");
        STEP(m_journey->start());
        THEN(runRibbonCommand(QStringLiteral("LIBRARY"), QStringLiteral("Add Project")));
        // The new project is stored, in the library and shown.
        SEEN(m_journey->screen().list().title == untitled);
        // Read only after the new title is shown; earlier, the uid would be that of the list shown
        // before.
        const QString uid = m_journey->screen().list().uid;
        QCOMPARE(m_journey->rows().projectName(uid), untitled);
        QVERIFY(m_journey->controller()->mapWidget()->projectModel()->indexForUID(uid).isValid());

        // Its first task, from the TASKS panel.
        THEN(runRibbonCommand(QStringLiteral("TASKS"), QStringLiteral("Add Subtask")));
        THEN(typeTitle(soil));
        SEEN(m_journey->rows().tasksNamed(soil).size() == 1);
        // No list is chosen between the two commands, so the matching uid shows that the task went
        // into the project just added.
        QCOMPARE(m_journey->rows().tasksNamed(soil).value(0).projectUID, uid);
    }

    void showTheMindMapFromTheViewPanel()
    {
        const QStringList titles = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
        STEP(m_journey->start());
        for (const QString &title : titles)
            THEN(addTaskWithButton(title));
        // Makes sure that the later Map style is a real change and not the state the journey began
        // in.
        SEEN(m_journey->screen().viewStyle() == ViewStyle::List);
        THEN(runRibbonCommand(QStringLiteral("VIEW"), QStringLiteral("Mind Map")));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::Map);
        SEEN(ribbonPanelButton(QStringLiteral("Mind Map"))->property("selected").toBool());
        // Checks the other button too, since two selected styles would otherwise go unnoticed.
        QVERIFY(!ribbonPanelButton(QStringLiteral("Task List"))->property("selected").toBool());
        m_journey->picture(QStringLiteral("journey-ribbon-mind-map"));

        THEN(runRibbonCommand(QStringLiteral("VIEW"), QStringLiteral("Task List")));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::List);
        SEEN(ribbonPanelButton(QStringLiteral("Task List"))->property("selected").toBool());
        // The tasks have to survive the way to the map and back.
        for (const QString &title : titles)
            SEEN(m_journey->screen().task(title).isShown());
    }

    // Escape closes what lies over the task list: the shortcut page and a
    // project's settings, as it closes pickers.
    void escapeClosesTheShortcutPageAndTheProjectSettings()
    {
        STEP(m_journey->start());
        THEN(runRibbonCommand(QStringLiteral("HELP"), QStringLiteral("Shortcuts")));
        SEEN(shown("helpOverlay_"));
        // The keys that move through a long list are on it.
        const QQuickItem *page = descendantNamed(m_journey->window()->contentItem(), QStringLiteral("helpOverlayText_"));
        QVERIFY(page);
        // The key also serves as the failure message, so a failed run names the entry that is
        // absent.
        for (const char *key : {"<b>Home</b>", "<b>End</b>", "<b>Page Up</b>", "<b>Page Down</b>"})
            QVERIFY2(page->property("text").toString().contains(QLatin1String(key)), key);
        m_journey->picture(QStringLiteral("journey-shortcut-page"));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!shown("helpOverlay_"));

        THEN(runRibbonCommand(QStringLiteral("LIBRARY"), QStringLiteral("Add Project")));
        // The next click lands on the title of whichever project is shown, so the new one has to
        // be on screen first.
        SEEN(m_journey->screen().list().title == QStringLiteral("untitled"));
        STEP(m_journey->click(descendantNamed(m_journey->window()->contentItem(),
                                              QStringLiteral("mapExtTopBarProjectTitlePickerMouseArea"))));
        SEEN(m_journey->controller()->mapWidget()->isLibraryInspectorVisible());
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!m_journey->controller()->mapWidget()->isLibraryInspectorVisible());
    }

    void narrowWindowReachesEveryCommand()
    {
        const QString title = QStringLiteral("Narrow days");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), NarrowWindow));
        // A window manager may delay or refuse a resize, so the width is confirmed before anything
        // that depends on the narrow layout.
        SEEN(m_journey->window()->width() == NarrowWindow.width());

        // The tabs that do not fit wait in the tab menu.
        SEEN(!ribbonTab(QStringLiteral("VIEW")) && !ribbonTab(QStringLiteral("HELP")));
        SEEN(menuTab());
        STEP(m_journey->click(menuTab()));
        // VIEW has just been seen to be absent from the tabs, so the text found now is the menu's
        // entry.
        SEEN(m_journey->screen().text(QStringLiteral("VIEW")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("VIEW"))));

        // Every button of the panel stays inside the window, some with icons only.
        SEEN(ribbonPanelButton(QStringLiteral("Calendar Sidebar")));
        // Shows that the narrow layout was really in force: if every button kept its label, the
        // width check below would prove little.
        bool someIconOnly = false;
        for (QQuickItem *button : m_journey->screen().itemsOfType("RibbonBarPanelButton")) {
            // The right edge in scene coordinates. A button at x 430 that is 40 wide ends at 470
            // and fits into 480; one at 450 ends at 490 and fails.
            const QPointF right = button->mapToScene(QPointF(button->width(), 0));
            QVERIFY2(right.x() <= m_journey->window()->width(), qPrintable(button->property("label").toString()));
            someIconOnly = someIconOnly || button->property("showIconOnly").toBool();
        }
        QVERIFY(someIconOnly);
        STEP(m_journey->click(ribbonPanelButton(QStringLiteral("Mind Map"))));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::Map);
        SEEN(m_journey->screen().task(title).isShown());
    }

    // The share pop-over hangs below the ribbon's Share button that asked for
    // it; the login pop-over stands on the action bar above its button.
    void cloudPopOversOpenAtTheirButtons()
    {
        STEP(m_journey->start());
        runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Share Project"));
        // A failed check inside a helper ends only that helper, so the test asks for the failure
        // itself and stops before using items that may not be there.
        if (QTest::currentTestFailed())
            return;
        QQuickItem *share = part("cloudSharePicker");
        SEEN(share && share->isVisible());
        SEEN(m_journey->screen().texts().join(QLatin1Char(' ')).contains(QStringLiteral("NOT LOGGED IN")));
        const QRectF shareButton = inWindow(ribbonPanelButton(QStringLiteral("Share Project")));
        const QRectF ribbon = inWindow(part("mapExtRibbonBar"));
        // One pixel of slack allows for rounding: a ribbon ending at 120 accepts a pop-over
        // starting at 120.6, but not one at 122.
        SEEN(qAbs(inWindow(share).top() - ribbon.bottom()) <= 1);
        QRectF sharePlace = inWindow(share);
        // The pop-over need not be centred on the button; the button's centre only has to lie
        // between its left and right edges.
        QVERIFY(sharePlace.left() <= shareButton.center().x() && shareButton.center().x() <= sharePlace.right());
        m_journey->picture(QStringLiteral("share-at-its-button"));

        // A click beside it closes it.
        STEP(m_journey->click(part("mapScrollView")));
        // The same item is asked again, as closing the pop-over hides it and leaves the pointer
        // usable.
        SEEN(!share->isVisible());
        QQuickItem *loginButton = part("privateCloudButton");
        STEP(m_journey->click(loginButton));
        QQuickItem *login = part("cloudLoginPicker");
        SEEN(login && login->isVisible());
        const QRectF loginPlace = inWindow(login);
        const QRectF button = inWindow(loginButton);
        // The reverse of the share pop-over: here the bottom edge has to meet the top of the
        // action bar.
        QVERIFY(qAbs(loginPlace.bottom() - inWindow(part("mapExtActionBar")).top()) <= 1);
        QVERIFY(loginPlace.left() <= button.center().x() && button.center().x() <= loginPlace.right());
        // Needs the whole rectangle inside the window, so a pop-over cut off at any edge fails.
        QVERIFY(QRectF(QPointF(), m_journey->window()->size()).contains(loginPlace));
    }

    // Online Templates on a desktop whose xdg-open finds no browser: the
    // program says so and gives the page's address.
    void onlineTemplatesWithoutABrowserSayWhy()
    {
        // Has to last until the file "asked" is read below, because the folder is removed with its
        // contents at the end of the scope.
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        // The script writes its first argument to a file "asked" beside itself and ends with 3.
        // The expansion cuts the last part off its own path: /tmp/x/xdg-open gives /tmp/x.
        QVERIFY(opener.open(QIODevice::WriteOnly)
                && opener.write("#!/bin/sh\necho \"$1\" > \"${0%/*}/asked\"\nexit 3\n") > 0);
        // Closing flushes the script, and Linux refuses to run a file that is still open for
        // writing.
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        STEP(m_journey->start());
        QTimer answer;
        QStringList answered;
        // Armed before the command, which may not return until the dialog is closed. The timer and
        // the list are locals that have to outlive the answer.
        answerDialog(answer, QStringLiteral("No Web Browser"), QStringLiteral("Close"), &answered);
        THEN(runRibbonCommand(QStringLiteral("LIBRARY"), QStringLiteral("Online Templates")));
        // Comparing the whole list means that a second answered dialog would fail here as well.
        SEEN(answered == QStringList{QStringLiteral("No Web Browser: Close")});
        qputenv("PATH", path);
        QFile asked(bin.filePath(QStringLiteral("asked")));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        // The echo in the script ends the address with a newline, which trimmed() removes;
        // otherwise endsWith() would not match.
        QVERIFY(QString::fromUtf8(asked.readAll()).trimmed().endsWith(QLatin1String("/templates.php")));
        QVERIFY(m_journey->allWell());
    }

    // Every text of the login pop-over stands out from its ground.
    void cloudLoginPopOverTextsStandOut()
    {
        STEP(m_journey->start());
        STEP(m_journey->click(part("privateCloudButton")));
        QQuickItem *login = part("cloudLoginPicker");
        // The picture grabbed next holds a single moment, so the pop-over has to have come to rest
        // as well as be visible.
        SEEN(login && login->isVisible() && settled(login));
        const QStringList unreadable = ReadableColours::unreadableTexts(m_journey->window()->grabWindow(), login);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private:
    // Scene coordinates let items with different parents be compared directly, both with each
    // other and with the window's size.
    static QRectF inWindow(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    QString report() const override
    {
        // Answers without reading the screen when there is no journey or window yet.
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const ShownScreen screen = m_journey->screen();
        return QStringLiteral("The screen shows list \"%1\" (%2) as %3 with texts: %4")
            .arg(screen.list().title, screen.list().uid, QLatin1String(viewStyleName(screen.viewStyle())),
                 screen.texts().join(QStringLiteral(", ")));
    }

    // An item that isn't found counts as not shown, so the negated call holds for a missing item
    // as well as a hidden one.
    bool shown(const char *name) const
    {
        QQuickItem *item = part(name);
        return item && item->isVisible();
    }

    // Recognizes the menu tab by its property instead of a label; null means that no tab button
    // has it set.
    QQuickItem *menuTab() const
    {
        for (QQuickItem *item : m_journey->screen().itemsOfType("RibbonBarTabButton")) {
            if (item->property("showMenuButton").toBool())
                return item;
        }
        return nullptr;
    }
};

JOURNEY_MAIN(TestRibbonJourneys)

#include "tst_ribbonjourneys.moc"
