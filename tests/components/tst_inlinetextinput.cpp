/*
 * Drives a QML text input with simulated keys and compares the edits it reports through
 * titleUpdated with the text it shows. init() builds a fresh ComponentHost with the controller as
 * its context object; a test then calls loadInput() to build the scene, opens the field through
 * activateControl and types into the window, so that the keys reach whatever item has the focus.
 * cleanup() fails a test whose scene left warnings. The scene must be loaded before type() is
 * called, since it sends its keys to the host's window.
 */
#include "aiactionmapwidget.h"
#include "componenthost.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QSignalSpy>

// The inline text input of the inspector and settings rows in a real scene
// over the real task view controller, under real keys: what it reports, what
// it shows afterwards, and what it logs.
class TestInlineTextInput : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "activate" opens the field as a row click does, "type:…" types
    // over the selection, "return", "escape", "blur" (the focus moves away),
    // "store:…" is the host storing a value and feeding it back.
    void edits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("shown");
        // The lists must match in number and order: QStringList{} means no report at all,
        // QStringList{""} one report of an empty text.
        QTest::newRow("Return reports once") << QStringList{"activate", "type:abc", "return"} << QStringList{"abc"}
                                             << "abc";
        QTest::newRow("stored, then an unchanged Return")
            << QStringList{"activate", "type:abc", "return", "store:abc", "activate", "return"} << QStringList{"abc"}
            << "abc";
        QTest::newRow("unchanged Return") << QStringList{"activate", "return"} << QStringList{} << "Lyon";
        QTest::newRow("Escape after typing") << QStringList{"activate", "type:abc", "escape"} << QStringList{}
                                             << "Lyon";
        QTest::newRow("Escape untouched") << QStringList{"activate", "escape"} << QStringList{} << "Lyon";
        QTest::newRow("focus loss commits") << QStringList{"activate", "type:abc", "blur"} << QStringList{"abc"}
                                            << "abc";
        // Activation selects the whole of "Lyon", so a single Backspace empties the field. The
        // empty text counts as an edit and is reported.
        QTest::newRow("emptied") << QStringList{"activate", "type:\b", "return"} << QStringList{""} << "";
        // The host loading a value is no edit.
        QTest::newRow("a stored value is no edit") << QStringList{"store:Paris", "activate", "blur"} << QStringList{}
                                                   << "Paris";
        // Return has already ended the edit, so the later loss of focus must not report "abc" a
        // second time.
        QTest::newRow("second end") << QStringList{"activate", "type:abc", "return", "blur"} << QStringList{"abc"}
                                    << "abc";
    }
    void edits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reported);
        QFETCH(QString, shown);
        QQuickItem *input = loadInput("isEditable: true");
        QVERIFY(input);
        // titleUpdated is declared in QML and has no C++ member to point to, so the spy needs the
        // string form of the signal.
        QSignalSpy updates(input, SIGNAL(titleUpdated(QString)));
        for (const QString &step : steps) {
            if (step == QLatin1String("activate")) {
                // Untyped parameters of a QML function are QVariant in its meta-object; a plain
                // bool argument would not match.
                QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
                QTRY_VERIFY(input->property("isEditing").toBool());
            } else if (step.startsWith(QLatin1String("type:"))) {
                type(step.mid(5));
            } else if (step == QLatin1String("return")) {
                QTest::keyClick(m_host->window, Qt::Key_Return);
            } else if (step == QLatin1String("escape")) {
                QTest::keyClick(m_host->window, Qt::Key_Escape);
            } else if (step == QLatin1String("blur")) {
                m_host->item(QStringLiteral("elsewhere"))->forceActiveFocus();
            } else if (step.startsWith(QLatin1String("store:"))) {
                // The host feeds back text and defaultText together, the same pair that
                // loadInput() sets to "Lyon".
                QVERIFY(input->setProperty("text", step.mid(6)));
                QVERIFY(input->setProperty("defaultText", step.mid(6)));
            }
        }
        // This polls while events run; reading the reports earlier could miss one that comes with
        // the end of the edit.
        QTRY_VERIFY(!input->property("isEditing").toBool());
        QStringList seen;
        for (const QList<QVariant> &arguments : updates)
            seen << arguments.at(0).toString();
        QCOMPARE(seen, reported);
        // shownText can differ from text: after a Return with no "store:" step it is "abc" while
        // text is still "Lyon".
        QCOMPARE(input->property("shownText").toString(), shown);
        QCOMPARE(input->property("isModified").toBool(), false);
    }

    // Typed text over a host's text: the host's text stays what it gave.
    void hostTextStays()
    {
        QQuickItem *input = loadInput("isEditable: true");
        QVERIFY(input);
        QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
        QTRY_VERIFY(input->property("isEditing").toBool());
        type(QStringLiteral("Nice"));
        QCOMPARE(input->property("shownText").toString(), QStringLiteral("Nice"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("Lyon"));
        QTest::keyClick(m_host->window, Qt::Key_Return);
        // Return reports the edit but leaves text alone. An assignment from inside the component
        // would break a binding that a host has on it.
        QCOMPARE(input->property("text").toString(), QStringLiteral("Lyon"));
    }

    // A field that is not editable does not open.
    void notEditableStaysClosed()
    {
        QQuickItem *input = loadInput("isEditable: false");
        QVERIFY(input);
        QSignalSpy updates(input, SIGNAL(titleUpdated(QString)));
        QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
        type(QStringLiteral("abc"));
        QTest::keyClick(m_host->window, Qt::Key_Return);
        QCOMPARE(updates.size(), 0);
        QCOMPARE(input->property("shownText").toString(), QStringLiteral("Lyon"));
    }

    // A password row shows bullets and logs none of its text.
    void passwordsStayOutOfTheLog()
    {
        // Declared before the scene loads, so that messages from its creation can be searched as
        // well.
        LogCapture log;
        QQuickItem *input = loadInput("isEditable: true; echoMode: TextInput.Password");
        QVERIFY(input);
        QSignalSpy updates(input, SIGNAL(titleUpdated(QString)));
        QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
        QTRY_VERIFY(input->property("isEditing").toBool());
        type(QStringLiteral("s3cret"));
        QTest::keyClick(m_host->window, Qt::Key_Escape);
        QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
        QTRY_VERIFY(input->property("isEditing").toBool());
        type(QStringLiteral("s3cret"));
        QTest::keyClick(m_host->window, Qt::Key_Return);
        // Escape dropped the first entry, so only the Return counts. Both ways of ending an edit
        // have now had their chance to log.
        QCOMPARE(updates.size(), 1);
        const QString logged = log.text();
        // An empty log would pass the next check without proving anything; the component's name
        // shows that it did log.
        QVERIFY(logged.contains(QLatin1String("MapExtInspectorInlineTextInput")));
        QVERIFY2(!logged.contains(QLatin1String("s3cret")) && !logged.contains(QLatin1String("Lyon")), qPrintable(logged));
    }

    // A field takes at most its column's width.
    void maximumLength()
    {
        QQuickItem *input = loadInput("isEditable: true; maximumLength: 10");
        QVERIFY(input);
        QSignalSpy updates(input, SIGNAL(titleUpdated(QString)));
        QMetaObject::invokeMethod(input, "activateControl", Q_ARG(QVariant, true));
        QTRY_VERIFY(input->property("isEditing").toBool());
        // Eleven characters against a limit of 10: the last "1" is not taken.
        type(QStringLiteral("12345678901"));
        QTest::keyClick(m_host->window, Qt::Key_Return);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().first().toString(), QStringLiteral("1234567890"));
    }

    void init()
    {
        // Qt Test calls this before each test function and data row, so no scene carries over. The
        // context object is set before the load because bindings that name QtHandler are evaluated
        // as the scene is created.
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    void type(const QString &text) const
    {
        // Backspace goes out as a key code, other characters as themselves. toLatin1() gives 0 for
        // a character outside Latin-1, so test texts must stay within it.
        for (const QChar c : text) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(m_host->window, Qt::Key_Backspace);
            else
                QTest::keyClick(m_host->window, c.toLatin1());
        }
    }

    // The input with "Lyon" stored, as a row binds it, in an active window
    // that has something else to give the focus to.
    QQuickItem *loadInput(const QByteArray &properties)
    {
        // The argument is pasted in as QML source after the fixed bindings, so it must be "name:
        // value" pairs separated by semicolons.
        if (!m_host->load("Window { width: 400; height: 200\n"
                          "Item { width: 400; height: 200\n"
                          "FocusScope { objectName: \"elsewhere\"; y: 150; width: 10; height: 10; "
                          "activeFocusOnTab: true }\n"
                          "MapExtInspectorInlineTextInput { objectName: \"input\"; y: 30; width: 200; height: 26; "
                          "text: \"Lyon\"; defaultText: \"Lyon\"; " + properties + " } } }"))
            return nullptr;
        m_host->window->requestActivate();
        // Active focus needs an active window; without this wait the first keys could be lost. A
        // null return makes the caller's QVERIFY fail.
        if (!QTest::qWaitForWindowActive(m_host->window))
            return nullptr;
        return m_host->item(QStringLiteral("input"));
    }

    // Members are destroyed in reverse order, so the host and its scene go before the controller
    // that the scene refers to.
    AIActionMapWidget m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestInlineTextInput)

#include "tst_inlinetextinput.moc"
