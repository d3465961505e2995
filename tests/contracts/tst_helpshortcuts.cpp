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
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QStringList keys;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<b>([^<]+)</b>")).globalMatch(QString::fromUtf8(page.readAll()));
    while (it.hasNext())
        keys << it.next().captured(1).trimmed();
    return keys;
}

// Keys the task view handles itself while it has the focus.
const QStringList ViewKeys = {QStringLiteral("Enter"), QStringLiteral("Del"), QStringLiteral("Ctrl+A"),
                              QStringLiteral("Esc"), QStringLiteral("Up"), QStringLiteral("Down"),
                              QStringLiteral("Shift+Up / Shift+Down")};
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
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void translatedPagesListTheSameKeys()
    {
        const int english = keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin.html")).size();
        QVERIFY(english > 20);
        QCOMPARE(keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin_de.html")).size(), english);
        QCOMPARE(keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin_fr.html")).size(), english);
    }

    void keyReachesItsCommand_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString &key : keysOnHelpPage(QStringLiteral(":/QMLUI/Help/shortcutswin.html"))) {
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
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(m_window, sequence);
        QCOMPARE(triggered.count(), 1);
    }

    void viewKeysAreLeftToTheView()
    {
        for (const QString &key : {QStringLiteral("Del"), QStringLiteral("Ctrl+A")}) {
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
