/*
 * Loads the title input into a small window, plays scripted edits, clicks and pointer moves
 * against it, and compares its signals and properties with what each row expects. init() makes a
 * new host for each row and publishes the controller and the tool tip recorder to it before any
 * scene is loaded, because the scene text refers to them by name. loadInput() then builds the
 * scene and the starting title, so each test calls it first. cleanup() turns warnings gathered by
 * the host into a failure, so a row can still fail after its own checks have passed.
 */
#include "aiactionmapwidget.h"
#include "componenthost.h"
#include "testenvironment.h"

#include <QSignalSpy>

// What the settings inspectors hand the title input as their tool tip.
class RecordedToolTip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    // Invokable so that QML can call it by name. Each position is appended, so the order of the
    // moves is kept and the last entry is the latest one.
    Q_INVOKABLE void mouseMovedXY(int x, int y) { moves << QPoint(x, y); }
    Q_INVOKABLE void mouseExited() { ++exits; }

    // Written from the scene through the property above, which has no notify signal: the tests
    // poll it.
    QString text;
    QList<QPoint> moves;
    int exits = 0;
};

// The project title input in a real scene over the real task view
// controller: its edit protocol under real keys, and its flag.
class TestProjectTitleInput : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "edit" starts an edit, "type:…" types (replacing the selection
    // an edit starts with), "return", "escape", "blur" (the focus moves
    // away), "assign:…" is the host loading a title, "end" ends an edit
    // with success from the host.
    void edits_data()
    {
        // "reported" lists the titles sent by titleUpdated in order, "shown" is the final
        // itemTitle, and "defaultText" is the title that an abandoned edit falls back to.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("defaultText");
        QTest::newRow("rename with Return") << QStringList{"edit", "type:Plan B", "return"} << QStringList{"Plan B"}
                                            << "Plan B" << "Plan B";
        // The second edit falls back to "Plan B", not to the "Plan A" it was loaded with: a kept
        // edit also moves defaultText.
        QTest::newRow("Escape after a rename brings it back")
            << QStringList{"edit", "type:Plan B", "return", "edit", "type:Plan C", "escape"} << QStringList{"Plan B"}
            << "Plan B" << "Plan B";
        QTest::newRow("Escape restores") << QStringList{"edit", "type:Plan B", "escape"} << QStringList{} << "Plan A"
                                         << "Plan A";
        QTest::newRow("unchanged Return") << QStringList{"edit", "return"} << QStringList{} << "Plan A" << "Plan A";
        QTest::newRow("focus loss keeps") << QStringList{"edit", "type:Plan B", "blur"} << QStringList{"Plan B"}
                                          << "Plan B" << "Plan B";
        // The way back to "Plan A" is reported too, because a new title is measured against the
        // last kept one, "Plan B", and not against the one first loaded.
        QTest::newRow("A to B to A") << QStringList{"edit", "type:Plan B", "return", "edit", "type:Plan A", "return"}
                                     << QStringList{"Plan B", "Plan A"} << "Plan A" << "Plan A";
        // Three spaces replace the selected title. That counts as no title, so nothing is reported
        // and the old one stays.
        QTest::newRow("blank keeps the title") << QStringList{"edit", "type:   ", "return"} << QStringList{}
                                               << "Plan A" << "Plan A";
        // endEdit() and Escape without a running edit must leave title and signals alone.
        QTest::newRow("an end while resting") << QStringList{"end", "escape"} << QStringList{} << "Plan A" << "Plan A";
        // Assigning itemTitle changes what is shown but leaves defaultText at "Plan A". Return
        // without typing must not mistake that difference for a rename.
        QTest::newRow("a loaded title is no edit") << QStringList{"assign:Plan L", "edit", "return"} << QStringList{}
                                                   << "Plan L" << "Plan A";
        // endEdit(true) keeps the typed text just as Return does, including the report.
        QTest::newRow("host ends the edit") << QStringList{"edit", "type:Plan B", "end"} << QStringList{"Plan B"}
                                            << "Plan B" << "Plan B";
    }
    void edits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reported);
        QFETCH(QString, shown);
        QFETCH(QString, defaultText);
        QQuickItem *input = loadInput("isEditable: true");
        QVERIFY(input);
        // The signal is declared in QML, so it can be reached only by its signature text. The spy
        // starts after loadInput(), which keeps the initial assignment of "Plan A" out of the
        // count.
        QSignalSpy updates(input, SIGNAL(titleUpdated(QString)));
        for (const QString &step : steps) {
            if (step == QLatin1String("edit")) {
                QMetaObject::invokeMethod(input, "edit");
                // Keys go to whatever has the focus, so the next step must wait until the field
                // has it. Otherwise the first typed characters could be lost.
                QTRY_VERIFY(holdsKeyboard(m_host->item(QStringLiteral("itemTitleInput"))));
                QVERIFY(input->property("isEditing").toBool());
            } else if (step.startsWith(QLatin1String("type:"))) {
                // mid(5) drops "type:". Each character becomes one key click, and toLatin1()
                // limits the rows to Latin-1 text.
                for (const QChar c : step.mid(5))
                    QTest::keyClick(m_host->window, c.toLatin1());
            } else if (step == QLatin1String("return")) {
                QTest::keyClick(m_host->window, Qt::Key_Return);
            } else if (step == QLatin1String("escape")) {
                QTest::keyClick(m_host->window, Qt::Key_Escape);
            } else if (step == QLatin1String("blur")) {
                m_host->item(QStringLiteral("elsewhere"))->forceActiveFocus();
            } else if (step.startsWith(QLatin1String("assign:"))) {
                // mid(7) drops "assign:", leaving the title itself.
                QVERIFY(input->setProperty("itemTitle", step.mid(7)));
            } else if (step == QLatin1String("end")) {
                // Untyped parameters of a QML function are QVariants to the meta-object system, so
                // the flag has to be passed as one for the call to match.
                QMetaObject::invokeMethod(input, "endEdit", Q_ARG(QVariant, true));
            }
        }
        // Every row must come to rest here, whichever step ended the edit. The wait covers an end
        // that arrives through the event loop.
        QTRY_VERIFY(!input->property("isEditing").toBool());
        QStringList seen;
        for (const QList<QVariant> &arguments : updates)
            seen << arguments.at(0).toString();
        QCOMPARE(seen, reported);
        QCOMPARE(input->property("itemTitle").toString(), shown);
        QCOMPARE(input->property("defaultText").toString(), defaultText);
        QCOMPARE(input->property("isModified").toBool(), false);
        // Ending an edit also has to give up the keyboard, or later keys would still land in the
        // title field.
        QVERIFY(!holdsKeyboard(m_host->item(QStringLiteral("itemTitleInput"))));
    }

    // A click on the shown title starts an edit with the title selected.
    void clickStartsAnEdit()
    {
        QQuickItem *input = loadInput("isEditable: true");
        QVERIFY(input);
        // The click takes window coordinates, so the point 40 pixels in and halfway down the input
        // is mapped to the scene first.
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier,
                          input->mapToScene(QPointF(40, input->height() / 2)).toPoint());
        QTRY_VERIFY(input->property("isEditing").toBool());
        QVERIFY(input->property("isSelected").toBool());
        QVariant selected;
        // The result comes back as a QVariant for the same reason that arguments go in as one.
        QMetaObject::invokeMethod(input, "selectedText", Q_RETURN_ARG(QVariant, selected));
        QCOMPARE(selected.toString(), QStringLiteral("Plan A"));
    }

    void flag_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        // The flag is 22 by 32 at scale 1 and doubles to 44 by 64 at scale 2, where the "@2x"
        // picture is used as well.
        QTest::newRow("scale 1") << 1.0 << QSize(22, 32) << "";
        QTest::newRow("scale 2") << 2.0 << QSize(44, 64) << "@2x";
    }
    void flag()
    {
        QFETCH(qreal, scale);
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        QQuickItem *input = loadInput("isEditable: true; pixelScaleFactor: " + QByteArray::number(scale));
        QVERIFY(input);
        QQuickItem *image = m_host->item(QStringLiteral("itemFlaggedImage"));
        QCOMPARE(QSize(int(image->width()), int(image->height())), size);
        QCOMPARE(image->property("source").toUrl().fileName(), "PreviewFlagNewOff32px" + suffix + ".png");
        QCOMPARE(image->property("status").toInt(), 1); // Image.Ready: the picture is in the resources
        // Counts the reports of both clicks below: the first turns the flag on and sends true, the
        // second turns it off and sends false.
        QSignalSpy flagged(input, SIGNAL(setFlagged(bool)));
        const QPoint centre = image->mapToScene(QPointF(image->width() / 2, image->height() / 2)).toPoint();
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(image->property("source").toUrl().fileName(), "PreviewFlagNewOn32px" + suffix + ".png");
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(flagged.size(), 2);
        QCOMPARE(flagged.at(0).at(0).toBool(), true);
        QCOMPARE(flagged.at(1).at(0).toBool(), false);
        // The flag lies inside the input, but a click on it must not count as a click on the title
        // and start an edit.
        QCOMPARE(input->property("isEditing").toBool(), false);
    }

    void flagToolTip()
    {
        QQuickItem *input = loadInput("isEditable: true; toolTip: recordedToolTip");
        QVERIFY(input);
        QQuickItem *image = m_host->item(QStringLiteral("itemFlaggedImage"));
        // The expected position is worked out through the scene's own mapping, so the test does
        // not depend on where the flag sits in the input.
        const QPointF inInput = image->mapToItem(input, QPointF(5, 6));
        // Two moves one pixel apart: the first brings the pointer onto the flag, the second is a
        // move within it, whose position is checked below.
        QTest::mouseMove(m_host->window, image->mapToScene(QPointF(4, 6)).toPoint());
        QTest::mouseMove(m_host->window, image->mapToScene(QPointF(5, 6)).toPoint());
        QTRY_COMPARE(m_toolTip.text, QStringLiteral("<b>Flag</b><br/>Mark this as important."));
        QVERIFY(!m_toolTip.moves.isEmpty());
        // In the frame of the input's parent, which holds it 30 pixels down.
        QCOMPARE(m_toolTip.moves.last(), (inInput + QPointF(0, 30)).toPoint());
        QTest::mouseMove(m_host->window, QPoint(5, 150));
        QTRY_COMPARE(m_toolTip.exits, 1);
    }

    void init()
    {
        // The recorder lives as long as the test object, so what an earlier row left in it has to
        // go.
        m_toolTip.text.clear();
        m_toolTip.moves.clear();
        m_toolTip.exits = 0;
        m_host = std::make_unique<ComponentHost>();
        // Context objects must be in place before load(), because bindings such as
        // QtHandler.lightFont(13) are evaluated while the scene is created.
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
        m_host->setContextObject(QStringLiteral("recordedToolTip"), &m_toolTip);
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    // The input, loaded with "Plan A" as a settings inspector loads it, in an
    // active window that has something else to give the focus to.
    QQuickItem *loadInput(const QByteArray &properties)
    {
        // The caller's properties are pasted into the component's body, so they must be valid QML
        // without a trailing brace. A scene that fails to load gives null, which the callers
        // check.
        if (!m_host->load("Window { width: 400; height: 200\n"
                          "Item { width: 400; height: 200\n"
                          "FocusScope { objectName: \"elsewhere\"; y: 150; width: 10; height: 10; "
                          "activeFocusOnTab: true }\n"
                          "MapExtInspectorProjectTitleInput { objectName: \"input\"; y: 30; "
                          "font: QtHandler.lightFont(13); " + properties + " } } }"))
            return nullptr;
        QQuickItem *input = m_host->item(QStringLiteral("input"));
        input->setProperty("itemTitle", QStringLiteral("Plan A"));
        // Set separately, since assigning itemTitle does not move defaultText.
        input->setProperty("defaultText", QStringLiteral("Plan A"));
        // Only an active window has an active focus item, so without this the edit steps would
        // wait in vain for the keyboard.
        m_host->window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_host->window))
            return nullptr;
        return input;
    }

    bool holdsKeyboard(const QQuickItem *item) const
    {
        // Climbs from the focused item to its ancestors, because the focus may sit on a child of
        // the named item. With no focused item the loop does not run and the answer is false.
        for (QQuickItem *focused = m_host->window->activeFocusItem(); focused; focused = focused->parentItem()) {
            if (focused == item)
                return true;
        }
        return false;
    }

    AIActionMapWidget m_controller;
    RecordedToolTip m_toolTip;
    // Declared last and so destroyed first: the scene goes before the controller and the recorder
    // it points to.
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestProjectTitleInput)

#include "tst_projecttitleinput.moc"
