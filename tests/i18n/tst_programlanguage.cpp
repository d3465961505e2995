/*
 * Runs the program in German or French and compares what it shows with the wording expected in
 * that language. initTestCase() settles the language, provokes one start that fails on its
 * database and keeps the dialog titles from it, then starts the instance that the later tests
 * share. Each expected text comes as a German and French pair from which expected() picks one. Qt
 * Test runs the slots in declaration order, and some of them resize the shared window or switch
 * its view, so a new test should set up the state it needs.
 */
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicloudinspectorhandlers.h"
#include "mainwindowqmlintegrated.h"
#include "preferencesdialog.h"
#include "preferencestore.h"
#include "wifipage.h"
#include "programstart.h"
#include "startup.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "xaimportmanager.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// Upper limit for each of the two waits in initTestCase(); they end as soon as their condition
// holds.
constexpr int StartTimeoutMs = 20000;
// Any number but the two database kinds: the database cannot be opened.
constexpr int UnknownDatabaseKind = 7;
// The main window on a first start on a 1600 by 1000 screen: inset by 120 and 100.
const QSize FirstStartWindow(1480, 880);
const QString DatabaseKindKey = QStringLiteral("prefDBDatabaseSelection");

// What this run asks for: the program's own setting when the test is given
// one ("2" German, "3" French), else the desktop's language.
QString requestedLanguage()
{
    // The setting wins over LANGUAGE. A value other than "2" or "3" gives an empty string, which
    // initTestCase() rejects.
    const QByteArray setting = qgetenv("QUORVANE_TEST_APP_LANGUAGE");
    if (!setting.isEmpty())
        return setting == "2" ? QStringLiteral("de") : setting == "3" ? QStringLiteral("fr") : QString();
    // Keeps the language and cuts the rest: "de_DE.UTF-8" becomes "de", "fr:en" becomes "fr".
    return QString::fromLocal8Bit(qgetenv("LANGUAGE")).left(2);
}
} // namespace

// The program started as a German or French desktop starts it (CMakeLists.txt
// runs this test once per language and way of choosing it): its commands,
// dialogs, messages and shortcut help all speak that language.
class TestProgramLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_language = requestedLanguage();
        // A failure in initTestCase() makes Qt Test skip the remaining tests, so they can rely on
        // one of these two codes.
        QVERIFY2(m_language == QLatin1String("de") || m_language == QLatin1String("fr"),
                 "run with LANGUAGE=de or fr, or QUORVANE_TEST_APP_LANGUAGE=2 or 3");
        const QByteArray setting = qgetenv("QUORVANE_TEST_APP_LANGUAGE");
        // Stored ahead of both starts, so that the failing one runs under the same setting as the
        // real one.
        if (!setting.isEmpty())
            PreferenceStore::setValue(QStringLiteral("appLanguage"), setting.toInt());

        // A failed QVERIFY inside the helper returns from the helper alone. Without the check that
        // follows, the setup would carry on with the unusable database kind still stored.
        startWithoutDatabase();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_program.start({}));
        // Window and model are awaited separately, because later tests use both without checking
        // them for null.
        QTRY_VERIFY_WITH_TIMEOUT(m_program.mainWindow() && m_program.mainWindow()->isVisible(), StartTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_program.controller()->mapWidget()->model(), StartTimeoutMs);
    }

    void activeLanguage()
    {
        QCOMPARE(activeLanguageCode(), m_language);
    }

    void failureDialogs()
    {
        // Comparing whole lists also fixes the number of dialogs: one question and one message, so
        // a second dialog of either sort fails here.
        QCOMPARE(m_failedQuestions, QStringList{expected(QStringLiteral("Datenbank nicht erreichbar"),
                                                         QStringLiteral("Base de données inaccessible"))});
        QCOMPARE(m_failedMessages, QStringList{expected(QStringLiteral("Datenbankverbindung fehlgeschlagen"),
                                                        QStringLiteral("Échec de la connexion à la base de données"))});
    }

    void commands_data()
    {
        // The command travels as a plain int, a type Qt Test can store in a column as it is;
        // commands() casts it back to MenuAction. An empty shortcut means that the row does not
        // check one. The ampersands are part of the compared text, so a moved mnemonic fails too.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("shortcut");
        using C = MainWindowQMLIntegrated;
        QTest::newRow("quit") << int(C::ActionQuit) << "&Beenden" << "&Quitter" << "Ctrl+Q";
        QTest::newRow("add project") << int(C::ActionAddProject) << "&Projekt hinzufügen" << "Ajouter un &projet"
                                     << "Ctrl+Shift+M";
        QTest::newRow("inbox") << int(C::ActionGoInbox) << "&Eingang" << "&Boîte de réception" << "Ctrl+1";
        QTest::newRow("trash") << int(C::ActionGoTrash) << "Papier&korb" << "C&orbeille" << "Ctrl+8";
        QTest::newRow("shortcut help") << int(C::ActionKeyboardShortcuts) << "&Tastenkürzel"
                                       << "&Raccourcis clavier" << "";
        QTest::newRow("task inspector") << int(C::ActionTaskInspector) << "&Aufgabeninspektor"
                                        << "&Inspecteur de tâche" << "";
    }

    // Titles speak the language; shortcuts keep the keys the help lists.
    void commands()
    {
        QFETCH(int, command);
        QFETCH(QString, german);
        QFETCH(QString, french);
        QFETCH(QString, shortcut);
        const QAction *action = m_program.controller()->menuAction(MainWindowQMLIntegrated::MenuAction(command));
        QVERIFY(action);
        QCOMPARE(action->text(), expected(german, french));
        // PortableText spells keys the same in every language, "Ctrl+Q", where the native form may
        // be translated to "Strg+Q". One column therefore serves both runs.
        if (!shortcut.isEmpty())
            QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    }

    void statusTips()
    {
        const QAction *action = m_program.controller()->menuAction(MainWindowQMLIntegrated::ActionGoTrash);
        QCOMPARE(action->statusTip(), expected(QStringLiteral("Papierkorb im Quorvane-Fenster anzeigen"),
                                               QStringLiteral("Afficher la corbeille dans la fenêtre Quorvane")));
    }

    void shortcutHelp()
    {
        const QString help = m_program.controller()->mapWidget()->shortCutHelpText();
        const QString heading = expected(QStringLiteral("Tastenkürzel"), QStringLiteral("Raccourcis clavier"));
        // A failure prints the first 80 characters of the help, enough to show the heading that
        // came instead.
        QVERIFY2(help.startsWith(QStringLiteral("<h2>%1</h2>").arg(heading)), qPrintable(help.left(80)));
        // The key name may appear untranslated or in German, so either spelling is accepted.
        QVERIFY(help.contains(QLatin1String("Ctrl+1")) || help.contains(QLatin1String("Strg+1")));
    }

    // One message from each part of the program.
    void sceneTexts()
    {
        const QString inspector = expected(QStringLiteral("Aufgabendetails-Inspektor"),
                                           QStringLiteral("Inspecteur des détails de la tâche"));
        QVERIFY2(showsText(m_program.mainWindow()->contentItem(), inspector), qPrintable(inspector));
    }

    // Texts of the side rail and the ribbon a new user reads first, as shown.
    void firstScreenTexts_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");
        QTest::newRow("side rail contexts") << "Kontexte" << "Contextes";
        QTest::newRow("side rail projects") << "Projekte" << "Projets";
        QTest::newRow("add subtask") << "Unteraufgabe" << "Sous-tâche";
        QTest::newRow("add attachment") << "Anhang" << "Pièce jointe";
        QTest::newRow("sort") << "Sortieren" << "Tri automatique";
        QTest::newRow("filter") << "Filter" << "Filtre";
        QTest::newRow("automate") << "Automatisieren" << "Automatiser";
    }

    void firstScreenTexts()
    {
        QFETCH(QString, german);
        QFETCH(QString, french);
        const QString text = expected(german, french);
        QVERIFY2(showsText(m_program.mainWindow()->contentItem(), text), qPrintable(text));
    }

    void dataTexts()
    {
        // This index counts from zero, so 2 is March; QLocale in localeNames() counts from one and
        // takes 3 for the same month.
        QCOMPARE(XAHelper::monthNameForIndex(2), expected(QStringLiteral("März"), QStringLiteral("mars")));
    }

    // The weekday and month names the scenes and dates take from the locale
    // (My Day's weekday, long dates) speak the program's language even where
    // the desktop writes its dates in another (CMakeLists.txt runs it so).
    void localeNames()
    {
        // A default-constructed QLocale is the application's default locale, the one that code
        // without an explicit locale formats with.
        const QLocale locale;
        QCOMPARE(locale.dayName(Qt::Tuesday), expected(QStringLiteral("Dienstag"), QStringLiteral("mardi")));
        QCOMPARE(locale.monthName(3), expected(QStringLiteral("März"), QStringLiteral("mars")));
    }

    void widgetTexts()
    {
        PreferencesDialog preferences;
        QCOMPARE(preferences.windowTitle(), expected(QStringLiteral("Optionen"), QStringLiteral("Options")));
        WiFiPage wifi;
        QCOMPARE(wifi.statusText(), expected(QStringLiteral("WLAN-Sync-Server nicht aktiv."),
                                             QStringLiteral("Serveur de synchronisation Wi-Fi inactif.")));
    }

    void syncTexts()
    {
        // An account host that refuses the connection: the login has no reply.
        PreferenceStore::setValue(QStringLiteral("cloudAccountHost"), QStringLiteral("127.0.0.1:1"));
        AICloudLoginInspectorHandler login;
        // The spy has to be connected before the button press, or an early signal would be missed.
        // The wait below gives the refused connection five seconds to be reported.
        QSignalSpy message(&login, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        login.loginButtonPressed(QStringLiteral("someone@example.org"), QStringLiteral("password"));
        QVERIFY(message.wait(5000));
        // Removed ahead of the comparison, because a failing QCOMPARE leaves the function at once
        // and the setting would stay for the tests that follow.
        PreferenceStore::remove(QStringLiteral("cloudAccountHost"));
        QCOMPARE(login.baseLoginMessage(),
                 expected(QStringLiteral("Keine Antwort auf die Anmeldung. Prüfen Sie Ihre Netzwerkverbindung und die "
                                         "Proxy-Einstellungen."),
                          QStringLiteral("Aucune réponse à la demande de connexion. Vérifiez votre connexion réseau et "
                                         "la configuration du proxy.")));
    }

    void importTexts()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("notes.mm"));
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some notes, no map");
        // Closing flushes the buffered text to disk, so the import reads the complete content
        // rather than an empty file.
        text.close();
        FakeDialogPresenter dialogs;
        // The file has the suffix of a mind map but no such content. The import has to return an
        // empty string and put up exactly one message.
        QCOMPARE(XAImportManager().processMindMapFile(file), QString());
        QCOMPARE(dialogs.messageHeadings,
                 QStringList{expected(QStringLiteral("Import fehlgeschlagen"), QStringLiteral("Échec de l'importation"))});
    }

    // At the window's first-start size on a 1600 by 1000 screen, every
    // button of every ribbon panel keeps its label.
    void ribbonLabelsFitTheWindow()
    {
        QQuickWindow *window = m_program.mainWindow();
        window->resize(FirstStartWindow);
        // The content item may follow the window's new size later, so the widths are measured
        // after it has arrived at 1480.
        QTRY_COMPARE(window->contentItem()->width(), qreal(FirstStartWindow.width()));
        const QList<QQuickItem *> items = descendants(window->contentItem());
        QStringList crowded;
        int rows = 0;
        for (QQuickItem *row : items) {
            // Types defined in QML get a generated suffix on their class name, so the start of the
            // name is compared.
            if (!QByteArray(row->metaObject()->className()).startsWith("RibbonBarPanelRow"))
                continue;
            ++rows;
            QVariant full;
            // fullbarWidth is called by name through the meta-object; QML functions without type
            // annotations hand back a QVariant, hence the return type.
            QVERIFY(QMetaObject::invokeMethod(row, "fullbarWidth", Q_RETURN_ARG(QVariant, full)));
            QStringList labels;
            for (QQuickItem *button : row->childItems())
                labels << button->property("label").toString();
            // A panel needing 310 in a row 300 wide is noted as "310 > 300:" followed by its
            // labels. Collecting first lets one run report all crowded panels.
            if (full.toDouble() > row->width())
                crowded << QStringLiteral("%1 > %2: %3").arg(full.toDouble()).arg(row->width()).arg(labels.join(QLatin1String(" | ")));
        }
        // Without matching rows the list of crowded ones would be empty and the test would pass
        // having measured nothing, for example after a rename of the QML type.
        QVERIFY(rows >= 6);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QLatin1Char('\n'))));
    }

    // The filter bar's German and French words fit their narrow bars.
    void filterBarTitlesFit()
    {
        m_program.controller()->menuAction(MainWindowQMLIntegrated::ActionGoReviewNextSteps)->trigger();
        QQuickItem *root = m_program.mainWindow()->contentItem();
        // Searches the item tree anew at each call, because the view switch above can create and
        // remove items while the test waits.
        const auto bars = [root] {
            QList<QQuickItem *> shown;
            for (QQuickItem *item : descendants(root)) {
                if (QByteArray(item->metaObject()->className()).startsWith("MapExtButtonFilterBarItemView")
                    && item->isVisible())
                    shown << item;
            }
            return shown;
        };
        // QTRY_VERIFY repeats the call until at least six bars are visible, which also keeps the
        // loop below from passing on an empty list.
        QTRY_VERIFY(bars().size() > 5);
        QStringList cut;
        for (QQuickItem *bar : bars()) {
            for (QQuickItem *text : descendants(bar)) {
                if (!text->isVisible() || !text->objectName().startsWith(QLatin1String("menu_item_title_")))
                    continue;
                // The text is measured against the whole bar, not its own item: a title 92 wide in
                // a bar of 80 is reported, one of exactly 80 still fits.
                if (text->property("contentWidth").toReal() > bar->width())
                    cut << text->property("text").toString();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
    }

    // Each list the sidebar offers carries the name its heading gives it;
    // the heading on the screen is that name.
    void sidebarNamesEachListAsItsHeading()
    {
        ActionModel *tasks = m_program.controller()->mapWidget()->model();
        QStringList differing;
        QString nextStepsLabel;
        int rows = 0;
        for (QQuickItem *row : descendants(m_program.mainWindow()->contentItem())) {
            if (!QByteArray(row->metaObject()->className()).startsWith("MenuFocusItemView"))
                continue;
            const QString uid = row->property("itemUID").toString();
            const QString label = row->property("itemLabel").toString();
            ++rows;
            // The label comes from the sidebar row and the heading from the model, looked up by
            // the same UID, so the two can drift apart when just one is changed.
            const QString heading = tasks->getProjectNameForProjectUID(uid, false);
            if (label != heading)
                differing << QStringLiteral("%1: sidebar \"%2\", heading \"%3\"").arg(uid, label, heading);
            if (uid == QLatin1String("INTERNAL REVIEW NEXT STEPS"))
                nextStepsLabel = label;
        }
        // The exact count notices a missing or an added row; with no rows at all, the list of
        // differences would be empty as well.
        QCOMPARE(rows, 8);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));

        m_program.controller()->menuAction(MainWindowQMLIntegrated::ActionGoReviewNextSteps)->trigger();
        QQuickItem *topBar = nullptr;
        for (QQuickItem *item : descendants(m_program.mainWindow()->contentItem())) {
            if (item->objectName() == QLatin1String("mapExtTopBar"))
                topBar = item;
        }
        QVERIFY(topBar);
        // The title changes some time after the trigger, so it is awaited. The comparison below
        // then ties the name to the expected wording, since sidebar and heading could agree in the
        // wrong language.
        QTRY_COMPARE(topBar->property("projectTitle").toString(), nextStepsLabel);
        QCOMPARE(nextStepsLabel, expected(QStringLiteral("Nächste Schritte"), QStringLiteral("Prochaines actions")));
    }

    // A setting offered in the backstage and in the options window has one
    // name in both: the page, and each choice of the default editor.
    void backstageAndOptionsNameASettingAlike_data()
    {
        QTest::addColumn<QString>("sceneContext");
        QTest::addColumn<QString>("sceneText");
        QTest::addColumn<QString>("shownInOptions");
        // The dialog lives just for this function. The rows keep the names as QString values,
        // which stay valid after it is gone.
        PreferencesDialog options;
        const auto *pages = options.findChild<QListWidget *>();
        const auto *editors = options.findChild<QComboBox *>(QStringLiteral("itemDefaultEditor"));
        // Guards the accesses below: both widgets must exist, and the counts make sure that the
        // page index and the two editor entries are in range.
        QVERIFY(pages && pages->count() == PreferencesDialog::PageCount && editors && editors->count() == 2);
        QTest::newRow("Review page") << "RibbonBackstageSettingsMenu" << "Review"
                                     << pages->item(PreferencesDialog::Review)->text();
        QTest::newRow("inline editor") << "SettingsOptionTasklistDefaultEditor" << "Inline Editor"
                                       << editors->itemText(0);
        QTest::newRow("inspector") << "SettingsOptionTasklistDefaultEditor" << "Details Inspector"
                                   << editors->itemText(1);
    }

    void backstageAndOptionsNameASettingAlike()
    {
        QFETCH(QString, sceneContext);
        QFETCH(QString, sceneText);
        QFETCH(QString, shownInOptions);
        // The lookup goes by context and source text together, so both columns must match the
        // scene's spelling exactly.
        const QString inScene =
            QCoreApplication::translate(qPrintable(sceneContext), qPrintable(sceneText));
        // translate() returns the source text when it finds no translation. This tells a missing
        // entry apart from a differing one.
        QVERIFY2(inScene != sceneText, qPrintable(inScene));
        QCOMPARE(inScene, shownInOptions);
    }

private:
    // Depth first, each child ahead of its own children, without the starting item: a root with
    // children A and C, where A holds B, gives A, B, C. The pointers are a snapshot and not owned;
    // gather them again after the view changes.
    static QList<QQuickItem *> descendants(QQuickItem *item)
    {
        QList<QQuickItem *> all;
        for (QQuickItem *child : item->childItems())
            all << child << descendants(child);
        return all;
    }

    // Looks for an item whose whole text equals the wanted one, so "Filter" is not found in
    // "Filter 2". Items without a text property yield an empty string and are passed over.
    // Visibility plays no part: a hidden item counts as well.
    static bool showsText(const QQuickItem *item, const QString &text)
    {
        if (item->property("text").toString() == text)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(),
                           [&text](const QQuickItem *child) { return showsText(child, text); });
    }

    // Depends on m_language, so it is usable once initTestCase() has set it. Whatever is not "de"
    // gets the French text, which holds because the setup admits no third language.
    QString expected(const QString &german, const QString &french) const
    {
        return m_language == QLatin1String("de") ? german : french;
    }

    // A start whose database cannot be opened asks what to do, is answered
    // with Quit and says why the program ends.
    void startWithoutDatabase()
    {
        PreferenceStore::setValue(DatabaseKindKey, UnknownDatabaseKind);
        // Created before the start and outliving it, so that it is in place for every dialog of
        // the failing run.
        FakeDialogPresenter dialogs;
        {
            // The inner block destroys the failed instance before the preference is put back and
            // before m_program starts.
            ProgramStart failed;
            QVERIFY(!failed.start({}));
            QCOMPARE(failed.exitCode(), -1);
        }
        // The presenter ends with this function; the copies let failureDialogs() check the titles
        // later as a test of its own.
        m_failedQuestions = dialogs.askedTitles;
        m_failedMessages = dialogs.messageHeadings;
        // Back to a kind that can be opened, which the start of m_program right after this needs.
        PreferenceStore::setValue(DatabaseKindKey, 0);
    }

    QString m_language;
    // Titles of the questions and, below, headings of the messages from the failed start; filled
    // once during setup.
    QStringList m_failedQuestions;
    QStringList m_failedMessages;
    // Exists from the construction of the test object but is started in initTestCase(), after the
    // preferences are written. The tests reach window and controller through it.
    ProgramStart m_program;
};

QUORVANE_TEST_MAIN(TestProgramLanguage)
#include "tst_programlanguage.moc"
