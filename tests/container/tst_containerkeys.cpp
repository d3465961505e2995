/*
 * Sends key events into one container window that all the tests share and compares the controller
 * calls gathered in its log. Before each test init() gives the document the focus and then empties
 * the log, so a test sees only what its own keys caused. One table covers keys pressed over the
 * document, a second covers the pop-overs with text fields, and the last test presses a key while
 * the scroll view has the focus. Because the window lives on between tests, a test has to undo
 * what it changes, as popOverKeys() does by hiding its pop-over.
 */
#include "containerscene.h"
#include "sceneitems.h"
#include "testenvironment.h"

#include <QtTest>

// The keyboard handling of the task document: each key press reaches exactly
// the controller calls of its row.
class TestContainerKeys : public QObject
{
    Q_OBJECT

private slots:
    // The load warnings have to be checked here, since init() throws away whatever was gathered
    // before the first test.
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);

        // The shared scene loads without a warning.
        SceneWarnings::verifyNone();
    }
    void init()
    {
        SceneWarnings::take();
        // Active focus may arrive only some time after the request, hence the wait. The log is
        // emptied last, so calls caused by the focus change are not taken for key calls.
        m_scene->call(m_scene->item("mapContainer"), "setFocus");
        QTRY_VERIFY(m_scene->item("mapContainer")->hasActiveFocus());
        m_scene->log.take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase() { m_scene.reset(); }

    // Keys and modifiers are stored as plain int and turned back into their Qt types in
    // keyTable(). An empty list of calls means that the key must do nothing.
    void keyTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("calls");
        // The typed text where it differs from the key's own.
        QTest::addColumn<QString>("text");

        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        // In the move calls the first flag stands for Shift and the second for Alt, as the rows
        // "shift down" and "alt right" show. Left counts as up and Right as down.
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QStringList{"keysUpPressed(false, false)"} << QString();
        QTest::newRow("left is up") << int(Qt::Key_Left) << 0 << QStringList{"keysUpPressed(false, false)"} << QString();
        QTest::newRow("shift down") << int(Qt::Key_Down) << shift << QStringList{"keysDownPressed(true, false)"} << QString();
        QTest::newRow("alt right") << int(Qt::Key_Right) << alt << QStringList{"keysDownPressed(false, true)"} << QString();
        // Control with an arrow moves just like the arrow alone and sets neither flag, whereas
        // Control with End, further down, makes no call.
        QTest::newRow("control up") << int(Qt::Key_Up) << ctrl << QStringList{"keysUpPressed(false, false)"} << QString();
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << QStringList{"keysHomePressed(false, false)"} << QString();
        QTest::newRow("shift end") << int(Qt::Key_End) << shift << QStringList{"keysEndPressed(true, false)"}
                                   << QString();
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << QStringList{"keysPageUpPressed(false, false)"}
                                 << QString();
        QTest::newRow("alt page down") << int(Qt::Key_PageDown) << alt
                                       << QStringList{"keysPageDownPressed(false, true)"} << QString();
        QTest::newRow("control end is no move") << int(Qt::Key_End) << ctrl << QStringList() << QString();
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << QStringList{"keysEditPressed()"} << QString();
        // The keypad's Enter carries the keypad modifier, which must not keep it from acting like
        // Return.
        QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringList{"keysEditPressed()"} << QString();
        QTest::newRow("F2 renames") << int(Qt::Key_F2) << 0 << QStringList{"keysEditPressed()"} << QString();
        QTest::newRow("shift F2 is no rename") << int(Qt::Key_F2) << shift << QStringList() << QString();
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << QStringList{"keysDeletePressed()"} << QString();
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << QStringList{"keysEscapePressed()"} << QString();

        // Where a name says "only", the point is that no second call comes along: Alt+A must not
        // also type an "a".
        QTest::newRow("alt A selects all only") << int(Qt::Key_A) << alt << QStringList{"keysSelectAll()"} << QString();
        QTest::newRow("control Z undoes only") << int(Qt::Key_Z) << ctrl << QStringList{"undo()"} << QString();
        // Shift turns a shortcut into another one here: Control+Z undoes and Control+Shift+Z
        // redoes, while Alt+N adds and Alt+Shift+N duplicates.
        QTest::newRow("control shift Z redoes") << int(Qt::Key_Z) << (ctrl | shift) << QStringList{"redo()"} << QString();
        QTest::newRow("alt N adds only") << int(Qt::Key_N) << alt << QStringList{"addNewItemAsDefault()"} << QString();
        QTest::newRow("alt shift N duplicates") << int(Qt::Key_N) << (alt | shift) << QStringList{"duplicate()"} << QString();
        QTest::newRow("control shift N duplicates") << int(Qt::Key_N) << (ctrl | shift) << QStringList{"duplicate()"} << QString();
        QTest::newRow("control shift C") << int(Qt::Key_C) << (ctrl | shift)
                                         << QStringList{"viewToggleCompletedButtonTriggered()"} << QString();
        QTest::newRow("control shift T") << int(Qt::Key_T) << (ctrl | shift)
                                         << QStringList{"viewToggleTaskStructureButtonTriggered()"} << QString();
        QTest::newRow("control shift J") << int(Qt::Key_J) << (ctrl | shift) << QStringList{"addContext()"} << QString();
        QTest::newRow("control shift M") << int(Qt::Key_M) << (ctrl | shift) << QStringList{"addProject()"} << QString();
        QTest::newRow("control shift X does nothing") << int(Qt::Key_X) << (ctrl | shift) << QStringList() << QString();
        // The digits 1 to 8 each have a list to go to; 9 has none and falls through to the regular
        // keys in the last row.
        QTest::newRow("control 1") << int(Qt::Key_1) << ctrl << QStringList{"goToInbox()"} << QString();
        QTest::newRow("control 2") << int(Qt::Key_2) << ctrl << QStringList{"goToReviewNextSteps()"} << QString();
        QTest::newRow("control 3") << int(Qt::Key_3) << ctrl << QStringList{"goToProjectDashboard()"} << QString();
        QTest::newRow("control 4") << int(Qt::Key_4) << ctrl << QStringList{"goToReviewDuration()"} << QString();
        QTest::newRow("control 5") << int(Qt::Key_5) << ctrl << QStringList{"goToProjects()"} << QString();
        QTest::newRow("control 6") << int(Qt::Key_6) << ctrl << QStringList{"goToContexts()"} << QString();
        QTest::newRow("control 7") << int(Qt::Key_7) << ctrl << QStringList{"goToCompleted()"} << QString();
        QTest::newRow("control 8") << int(Qt::Key_8) << ctrl << QStringList{"goToTrash()"} << QString();
        QTest::newRow("control D") << int(Qt::Key_D) << ctrl << QStringList{"deselectItem()"} << QString();
        QTest::newRow("control F") << int(Qt::Key_F) << ctrl << QStringList{"findItem()"} << QString();
        QTest::newRow("control P") << int(Qt::Key_P) << ctrl << QStringList{"print()"} << QString();
        QTest::newRow("alt R") << int(Qt::Key_R) << alt << QStringList{"viewShowRefreshAllTriggered()"} << QString();
        QTest::newRow("alt T") << int(Qt::Key_T) << alt << QStringList{"goToReviewNextStepsToday()"} << QString();

        // Sent by its code alone the key would carry a small x, as in the next row, so the capital
        // has to be given as text.
        QTest::newRow("shift X types X") << int(Qt::Key_X) << shift << QStringList{"regularKeyPressed(\"X\")"}
                                         << "X";
        QTest::newRow("x") << int(Qt::Key_X) << 0 << QStringList{"regularKeyPressed(\"x\")"} << QString();
        QTest::newRow("plus") << int(Qt::Key_Plus) << shift << QStringList{"regularKeyPressed(\"+\")"} << QString();
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << QStringList{"regularKeyPressed(\" \")"} << QString();
        QTest::newRow("control 9 is a regular key") << int(Qt::Key_9) << ctrl
                                                    << QStringList{"regularKeyPressed(\"9\")"} << QString();
    }

    void keyTable()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, calls);
        QFETCH(QString, text);
        // An empty text column means that the key brings its own text; otherwise the event is
        // built with the text given.
        if (text.isEmpty())
            QTest::keyClick(m_scene->window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::sendKeyEvent(QTest::Click, m_scene->window, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        // A modifier key pressed on its own arrives as an empty regular key;
        // late layout reports of the window are no key calls.
        QStringList made = m_scene->log.take();
        for (const char *other : {"regularKeyPressed(\"\")", "mapSizeChanged()", "closeAllPickers()"})
            made.removeAll(QString::fromLatin1(other));
        // What is left must match in number and order. For Control+End the press of Control leaves
        // an empty regular key, which is taken out above, and the remaining empty list equals the
        // expected one.
        QCOMPARE(made, calls);
    }

    // The container's pop-overs with fields: Tab and Shift+Tab move between
    // their fields, Escape closes them as Escape over the document does.
    void popOverKeys_data()
    {
        QTest::addColumn<QString>("popOver");
        // The fields Tab walks through, from the first; one field stays put.
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("authorisation") << "authorizePicker" << QStringList{"inputPasswordTextField"};
        QTest::newRow("cloud login") << "cloudLoginPicker"
                                     << QStringList{"inputEmailTextField", "inputPasswordTextField"};
    }

    void popOverKeys()
    {
        QFETCH(QString, popOver);
        QFETCH(QStringList, fields);
        QQuickItem *shown = m_scene->root->findChild<QQuickItem *>(popOver);
        QVERIFY(shown);
        shown->setVisible(true);
        // Each field is a named frame with the real input inside it, and the inner name is the
        // same in all of them. The search therefore goes through the frame first; it gives null
        // when either level is missing.
        const auto input = [shown](const QString &field) {
            QQuickItem *frame = descendantNamed(shown, field);
            return frame ? descendantNamed(frame, QStringLiteral("inputField")) : nullptr;
        };
        // With each input found here, the steps below can use the lookup without testing for null
        // again.
        for (const QString &field : fields)
            QVERIFY2(input(field) && input(field)->isVisible(), qPrintable(field));
        input(fields.first())->forceActiveFocus();
        QTRY_VERIFY(input(fields.first())->hasActiveFocus());
        // Typed so that the text can be compared after the focus has gone round.
        for (const char key : QByteArray("walker"))
            QTest::keyClick(m_scene->window, key);
        // The remainder wraps the walk back to the start. With two fields, step 1 expects field 1
        // and step 2 expects field 0 again; with one field, 1 % 1 is 0 and the focus stays where
        // it is.
        for (int at = 1; at <= fields.size(); ++at) {
            QTest::keyClick(m_scene->window, Qt::Key_Tab);
            QVERIFY2(input(fields.value(at % fields.size()))->hasActiveFocus(), qPrintable(fields.value(at % fields.size())));
        }
        // Qt reports Shift+Tab as a key of its own, Backtab. The focus is on the first field at
        // this point, so going back must wrap to the last one.
        QTest::keyClick(m_scene->window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(input(fields.constLast())->hasActiveFocus());
        // The first field still holds just the typed word, so none of the Tab presses ended up in
        // it as text.
        QCOMPARE(descendantNamed(shown, fields.first())->property("text").toString(), QStringLiteral("walker"));
        // Calls logged while typing and tabbing are dropped; only those made by Escape count
        // below.
        m_scene->log.take();

        QTest::keyClick(m_scene->window, Qt::Key_Escape);
        QStringList made = m_scene->log.take();
        made.removeAll(QStringLiteral("closeAllPickers()"));
        QCOMPARE(made, QStringList{"keysEscapePressed()"});
        // The window is shared, so a pop-over left open would be there for the next row.
        shown->setVisible(false);
    }

    void keysReachTheDocumentFromTheScrollView()
    {
        // The focus moves away from the container that init() chose, and the key still has to
        // arrive at the document's handling. The log is compared unfiltered, because Down is
        // pressed without a modifier.
        m_scene->item("mapScrollView")->forceActiveFocus();
        QTest::keyClick(m_scene->window, Qt::Key_Down);
        QCOMPARE(m_scene->log.take(), QStringList{"keysDownPressed(false, false)"});
    }

private:
    // Opened once in initTestCase() and released in cleanupTestCase(); the tests in between use
    // the same window.
    std::unique_ptr<ContainerScene> m_scene;
};

QUORVANE_TEST_MAIN(TestContainerKeys)
#include "tst_containerkeys.moc"
