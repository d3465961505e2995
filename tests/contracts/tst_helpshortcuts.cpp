/*
 * Holds the keyboard shortcuts page of the help against the shortcuts of the running main window,
 * in both directions. Keys are cut from the bold text of the HTML resource, and each one outside
 * ViewKeys is sent to the real window, where a single action has to fire. The way back starts from
 * WindowShortcuts::keys() and looks for each action on the page. The tests share one started
 * fixture, so keyReachesItsCommand leaves the actions it tried enabled and without receivers.
 */
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "testenvironment.h"
#include "windowshortcuts.h"

#include <QAction>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

namespace {
// The keys the help page names, in its order.
QStringList keysOnHelpPage(const QString &resource)
{
    QFile page(resource);
    // A page that cannot be opened gives an empty list, just like a page without bold text, so a
    // caller that compares pages needs its own lower bound.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    // Matches bold text that holds no further tag. Two keys inside one bold element stay one
    // entry, as in "Shift+Up / Shift+Down" of ViewKeys.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<b>([^<]+)</b>")).globalMatch(QString::fromUtf8(page.readAll()));
    while (it.hasNext())
        keys << it.next().captured(1).trimmed();
    return keys;
}

// Keys the task view handles itself while it has the focus: the list's keys
// and the single keys of the selected task.
const QStringList ViewKeys = {QStringLiteral("Enter"), QStringLiteral("Del"), QStringLiteral("Ctrl+A"),
                              QStringLiteral("Esc"), QStringLiteral("Up"), QStringLiteral("Down"),
                              QStringLiteral("Shift+Up / Shift+Down"), QStringLiteral("Home"), QStringLiteral("End"),
                              QStringLiteral("Page Up"), QStringLiteral("Page Down"), QStringLiteral("F2"), QStringLiteral("X"),
                              QStringLiteral("Space"), QStringLiteral("@"), QStringLiteral("R"), QStringLiteral("A"),
                              QStringLiteral("C"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("+"),
                              QStringLiteral("-")};
} // namespace

// Every key on the Keyboard Shortcuts page reaches a command of the main
// window, or is one of the task view's own keys.
class TestHelpShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_window = qobject_cast<QQuickWindow *>(m_fixture.root());
        QVERIFY(m_window);
        m_window->requestActivate();
        // Qt matches window shortcuts against the active window; without this wait the first keys
        // could come too early and trigger nothing.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void translatedPagesListTheSameKeys()
    {
        const int english = keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin.html")).size();
        // Rules out the empty case: three unreadable pages would otherwise agree at 0 keys. Only
        // counts are compared, so translated key names do not matter.
        QVERIFY(english > 20);
        QCOMPARE(keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin_de.html")).size(), english);
        QCOMPARE(keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin_fr.html")).size(), english);
    }

    void keyReachesItsCommand_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin.html"))) {
            // Compared as plain text: a view key spelled differently on the page, say Delete for
            // Del, would become a row and be looked up as a window command.
            if (!ViewKeys.contains(key))
                QTest::newRow(qPrintable(key)) << key;
        }
    }

    void keyReachesItsCommand()
    {
        QFETCH(QString, key);
        const QKeySequence sequence(key, QKeySequence::PortableText);
        const QList<QAction *> actions = m_fixture.controller()->windowShortcuts()->actionsForKey(sequence);
        QCOMPARE(actions.size(), 1);
        QAction *action = actions.constFirst();
        // Whatever the command changes, the key itself must reach it.
        action->setEnabled(true);
        // Cuts every receiver off the signal, so the command itself does not run. This has to come
        // before the spy is made, because the spy is a receiver too and would be cut off with the
        // rest.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(m_window, sequence);
        QCOMPARE(triggered.count(), 1);
    }

    // The page names a key of every command the window answers by key.
    void everyBoundCommandIsOnThePage()
    {
        const QStringList page = keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin.html"));
        const WindowShortcuts *shortcuts = m_fixture.controller()->windowShortcuts();
        QHash<QAction *, bool> named;
        for (const QKeySequence &key : shortcuts->keys()) {
            QAction *action = shortcuts->actionsForKey(key).constFirst();
            // An action with several keys counts as named once one of them is on the page: true
            // from the first key stays true when the second is absent.
            named[action] = named.value(action) || page.contains(key.toString(QKeySequence::PortableText));
        }
        QStringList missing;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (!it.value())
                missing << it.key()->text();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Where two commands of the registry share a key, the window gives it to one.
    void sharedKeysGoToOneCommand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("quick add, not the Actions filter")
            << "Ctrl+Shift+A" << int(MainWindowQMLIntegrated::ActionQuickAdd);
    }
    void sharedKeysGoToOneCommand()
    {
        QFETCH(QString, key);
        QFETCH(int, command);
        const QList<QAction *> actions =
            m_fixture.controller()->windowShortcuts()->actionsForKey(QKeySequence(key, QKeySequence::PortableText));
        QCOMPARE(actions.size(), 1);
        // Compares pointers: the lookup has to return the very QAction the menu holds, not one
        // with equal text.
        QCOMPARE(actions.constFirst(),
                 m_fixture.controller()->menuAction(MainWindowQMLIntegrated::MenuAction(command)));
    }

    void viewKeysAreLeftToTheView()
    {
        for (const QString &key : {QStringLiteral("Del"), QStringLiteral("Ctrl+A"), QStringLiteral("Home"),
                                   QStringLiteral("End"), QStringLiteral("PgUp"), QStringLiteral("PgDown")}) {
            const QKeySequence sequence(key, QKeySequence::PortableText);
            QVERIFY2(m_fixture.controller()->windowShortcuts()->actionsForKey(sequence).isEmpty(), qPrintable(key));
        }
    }

private:
    ControllerFixture m_fixture;
    QQuickWindow *m_window = nullptr;
};

QUORVANE_TEST_MAIN(TestHelpShortcuts)
#include "tst_helpshortcuts.moc"
