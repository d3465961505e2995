/*
 * Drives an AIActionMapWidget without showing it and checks what it returns, which signals it
 * emits and what it leaves in the preference store. Tests with a _data function run once per row
 * of its table, fetching the columns by name. Signal spies are attached before the calls they
 * watch, and their recorded arguments are read back as integers and compared in order. Stored
 * passwords and the first-run flag outlive a single controller, so the tests touching them set or
 * clear the keys themselves.
 */
#include "aiactionmapwidget.h"
#include "logcapture.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The task view controller's side of the container overlays: the library
// authorisation against stored level passwords, the first-run flag, the
// keyboard help text and the picker selections.
class TestOverlayController : public QObject
{
    Q_OBJECT

private slots:
    // The emitted column lists the levels expected from the authorise call alone. It is separate
    // from accepted because the level zero password is accepted yet announces no level, giving
    // true with an empty list.
    void authorisation_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QList<int>>("emitted");

        QTest::newRow("level two") << "two two" << true << QList<int>{2};
        QTest::newRow("universal wins") << "shared" << true << QList<int>{99};
        QTest::newRow("level zero opens nothing more") << "zero" << true << QList<int>{};
        QTest::newRow("wrong") << "nope" << false << QList<int>{};
        QTest::newRow("empty") << "" << false << QList<int>{};
        QTest::newRow("case matters") << "TWO TWO" << false << QList<int>{};
    }

    // An empty reply means the password was accepted; otherwise the reply is the message for the
    // user. Authorising only announces a level through the signal, and the controller's own level
    // stays 0 until setLibraryAuthenticationLevel is called.
    void authorisation()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QFETCH(QList<int>, emitted);

        PreferencesHandler preferences;
        preferences.setPasswordForLevel(QStringLiteral("two two"), 2);
        preferences.setPasswordForLevel(QStringLiteral("shared"), 99);
        // The same password now belongs to levels 99 and 4, so the "shared" row proves that a
        // double match emits 99 once and never 4.
        preferences.setPasswordForLevel(QStringLiteral("shared"), 4);
        preferences.setPasswordForLevel(QStringLiteral("zero"), 0);
        // Only the digest is stored.
        QVERIFY(!PreferenceStore::value(QStringLiteral("PWLevel2")).toString().contains(QLatin1String("two two")));

        // The capture has to exist before the controller is used, since its text is searched below
        // for the level message and for a leaked password.
        LogCapture capture;
        AIActionMapWidget controller;
        QSignalSpy levels(&controller, SIGNAL(authenticationLevelChanged(int)));
        const QString reply = controller.authorizeButtonPressed(password);
        QCOMPARE(reply.isEmpty(), accepted);
        if (!accepted)
            QCOMPARE(reply, QStringLiteral("Password does not match any Authentication Level. Please verify."));
        // The level changes only when the dock hands it back.
        QCOMPARE(controller.libraryAuthenticationLevel(), 0);
        // Copied before the deauthorise step, whose own emission would otherwise be mixed into the
        // comparison.
        QList<int> seen;
        for (const QList<QVariant> &arguments : levels)
            seen << arguments.at(0).toInt();
        QCOMPARE(seen, emitted);

        // Raising the level to 3 first gives deauthorising something to drop. Its signal must
        // carry 0 even in the rows where authorising emitted nothing.
        controller.setLibraryAuthenticationLevel(3);
        controller.deauthorizeButtonPressed();
        QCOMPARE(levels.last().at(0).toInt(), 0);

        QVERIFY(capture.text().contains(QLatin1String("GOT LEVEL")));
        // Every string contains the empty string, so the "empty" row would always fail this check.
        // Ignoring case also catches a password logged in altered case.
        if (!password.isEmpty())
            QVERIFY2(!capture.text().contains(password, Qt::CaseInsensitive), qPrintable(capture.text()));
        // Overwrites the four levels set above with a null password, so that they don't carry over
        // into later tests.
        for (int stored : {0, 2, 4, 99})
            preferences.setPasswordForLevel(QString(), stored);
    }

    // The key is removed first, so the "1" read back can only come from this call and not from an
    // earlier run.
    void disableFirstRunIsStored()
    {
        PreferenceStore::remove(QStringLiteral("firstRunDialog2Disabled"));
        AIActionMapWidget controller;
        QSignalSpy deactivated(&controller, SIGNAL(deactivateFirstRun()));
        controller.disableFirstRun();
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("firstRunDialog2Disabled")), QStringLiteral("1"));
        QCOMPARE(deactivated.count(), 1);
    }

    // The help files of the three languages carry the same sections.
    void helpFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << "shortcutswin.html" << "Keyboard Shortcuts";
        QTest::newRow("German") << "shortcutswin_de.html" << "Tastenkürzel";
        QTest::newRow("French") << "shortcutswin_fr.html" << "Raccourcis clavier";
    }

    // Reads the files straight from the compiled-in resources, without a controller or translator.
    // The heading must be the very first text, with nothing before it.
    void helpFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, heading);
        QFile help(QStringLiteral(":/QMLUI/Help/") + file);
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        QVERIFY(text.startsWith(QStringLiteral("<h2>") + heading + QStringLiteral("</h2>")));
        QCOMPARE(text.count(QStringLiteral("<h3>")), 6);
        // The tag is left unclosed so that tables with attributes count too.
        QCOMPARE(text.count(QStringLiteral("<table")), 6);
        // German keyboards label the key Strg, so either spelling will do.
        QVERIFY(text.contains(QLatin1String("Ctrl+1")) || text.contains(QLatin1String("Strg+1")));
    }

    // Runs with no translator installed by the test, which makes English the expected fallback.
    void helpTextIsTheEnglishFile()
    {
        AIActionMapWidget controller;
        const QString text = controller.shortCutHelpText();
        QVERIFY(text.startsWith(QLatin1String("<h2>Keyboard Shortcuts</h2>")));
        for (const char *section : {"Switching between views", "Adding new Items", "Edit", "Navigate",
                                    "Filter Task List", "Printing"})
            QVERIFY2(text.contains(QStringLiteral("<h3>%1</h3>").arg(QLatin1String(section))), section);
    }

    // The language doubles as the suffix of the translation file: "de" loads quorvane_de.qm.
    void helpTextFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("German") << "de" << "Tastenkürzel";
        QTest::newRow("French") << "fr" << "Raccourcis clavier";
    }

    void helpTextFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/quorvane_") + language + QStringLiteral(".qm")));
        // The translator must be installed before the help text is requested, as the text is
        // chosen by the current translation. It is removed before the check, because a failing
        // check leaves the method at once.
        QCoreApplication::installTranslator(&translator);
        AIActionMapWidget controller;
        const QString text = controller.shortCutHelpText();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(text.startsWith(QStringLiteral("<h2>") + heading + QStringLiteral("</h2>")), qPrintable(text.left(40)));
    }

    // Pickers pass on a row index, and the controller turns it into a different number for its
    // signal. The expected lists spell out that mapping, so reordering a picker's rows means
    // changing them too.
    void pickerSelections()
    {
        AIActionMapWidget controller;
        QSignalSpy filters(&controller, SIGNAL(aidFilterChanged(int)));
        QSignalSpy projectSorts(&controller, SIGNAL(projectSortOrderChanged(int)));
        QSignalSpy contextSorts(&controller, SIGNAL(contextSortOrderChanged(int)));
        QSignalSpy taskSorts(&controller, SIGNAL(taskSortOrderChanged(int)));
        QSignalSpy imports(&controller, SIGNAL(importMindManagerMapButtonPressed()));
        QSignalSpy emptyTrash(&controller, SIGNAL(automateEmptyTrash()));

        for (int index : {0, 1, 2, 3, 4})
            controller.taskFilterPickerSelectionChanged(index);
        QList<int> seen;
        for (const auto &arguments : filters)
            seen << arguments.at(0).toInt();
        // Row 0 emits 7, row 1 emits 8, and rows 2 to 4 emit 1, 2 and 4.
        QCOMPARE(seen, (QList<int>{7, 8, 1, 2, 4}));
        // The getter returns the row, not the emitted value: after row 1 it gives 1 rather than 8.
        controller.taskFilterPickerSelectionChanged(1);
        QCOMPARE(controller.taskFilterPickerSelection(), 1);

        // The list is shared by three comparisons and must be emptied before each reuse.
        seen.clear();
        for (int index : {0, 1, 2, 5})
            controller.sortProjectsPickerSelectionChanged(index);
        for (const auto &arguments : projectSorts)
            seen << arguments.at(0).toInt();
        // Row 5 still emits, with 0, unlike row 9 of the task sorting below.
        QCOMPARE(seen, (QList<int>{1, 5, 2, 0}));

        seen.clear();
        for (int index : {0, 1, 2, 3})
            controller.sortContextsPickerSelectionChanged(index);
        for (const auto &arguments : contextSorts)
            seen << arguments.at(0).toInt();
        QCOMPARE(seen, (QList<int>{6, 7, 8, 0}));

        controller.sortTasksPickerSelectionChanged(4);
        QCOMPARE(controller.sortTasksPickerSelection(), 4);
        // Row 9 must add no emission: the count stays at the one from row 4.
        controller.sortTasksPickerSelectionChanged(9);
        QCOMPARE(taskSorts.count(), 1);

        controller.importPickerSelectionChanged(3, controller.importPickerList().at(3));
        // The row alone decides: a null text triggers the import just as the row's own text does,
        // hence two emissions.
        controller.importPickerSelectionChanged(3, QString());
        QCOMPARE(imports.count(), 2);
        controller.automatePickerSelectionChanged(3);
        controller.automatePickerSelectionChanged(7);
        QCOMPARE(emptyTrash.count(), 1);

        // A choice asks the main controller; the selection follows the rows shown.
        QSignalSpy compact(&controller, &AIActionMapWidget::showActionsCompact);
        QSignalSpy expanded(&controller, &AIActionMapWidget::showActionsExpanded);
        // Row 1 asks for expanded and row 0 for compact; row 5 asks for neither, so both counts
        // end at one.
        controller.taskStylePickerSelectionChanged(1);
        controller.taskStylePickerSelectionChanged(5);
        controller.taskStylePickerSelectionChanged(0);
        QCOMPARE(expanded.count(), 1);
        QCOMPARE(compact.count(), 1);
        QCOMPARE(controller.taskStylePickerSelection(), 0);
        // Two preview lines select row 1 and none selects row 0, with no picker call in between.
        controller.setNotePreviewLines(2);
        QCOMPARE(controller.taskStylePickerSelection(), 1);
        controller.setNotePreviewLines(0);
        QCOMPARE(controller.taskStylePickerSelection(), 0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file
// rather than a header.
QUORVANE_TEST_MAIN(TestOverlayController)
#include "tst_overlaycontroller.moc"
