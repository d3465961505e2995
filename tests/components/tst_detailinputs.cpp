/*
 * Three loaders, for the detail line, the context button and the note, wrap the given QML
 * properties in a window and return the item, or null when the load fails. The tests then click,
 * type or set properties and read the outcome from child items, signal spies and the call lists of
 * the controller and the tool tip. init makes the host and sets the controller as QtHandler before
 * a test loads its scene; loadNote replaces it with null. cleanup fails on collected warnings and
 * frees the host, while the controller stays for the next run.
 */
#include "componenthost.h"
#include "logcapture.h"
#include "testenvironment.h"
#include "windowcontroller.h"

#include <QSignalSpy>

namespace {
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The index is the lineInputType that shows the item. The picker names are also the stems of their
// parts, as in itemDateInputPlaceholder, itemDateInputText and itemDateInputPickerIcon.
const char *const KindItems[] = {"itemTextInput", "itemDateInput", "itemContextInput", "itemSecurityLevelInput",
                                 "itemRepeatInput"};

// The tool-tip object a host hands to the context button, recording the
// calls it gets in order.
const QByteArray RecordingToolTip = "QtObject { id: tip; objectName: \"tip\"; property string text: \"\"\n"
                                    "property var calls: []\n"
                                    "function mouseMovedXY(x, y) { calls.push(\"moved \" + x + \" \" + y) }\n"
                                    "function mouseExited() { calls.push(\"exited\") } }\n";
} // namespace

// The detail line input, the context button and the note input in a real
// scene: what each kind shows and what it reports to its host.
class TestDetailInputs : public QObject
{
    Q_OBJECT

private slots:
    void lineKindsAreFixedAtCompletion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("text") << 0 << QStringList{"itemTextInput"};
        QTest::newRow("date") << 1 << QStringList{"itemDateInput"};
        QTest::newRow("context") << 2 << QStringList{"itemContextInput"};
        QTest::newRow("security level") << 3 << QStringList{"itemSecurityLevelInput"};
        QTest::newRow("repetition") << 4 << QStringList{"itemRepeatInput"};
        // Outside the kinds nothing is chosen: the four picker kinds stay on top of each other.
        QTest::newRow("unknown") << 7
                                 << QStringList{"itemDateInput", "itemContextInput", "itemSecurityLevelInput",
                                                "itemRepeatInput"};
    }
    // Each of the five kinds is compared with the shown list, so an item too many fails as well as
    // one missing.
    void lineKindsAreFixedAtCompletion()
    {
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QQuickItem *line = loadLine("lineInputType: " + QByteArray::number(type));
        QVERIFY(line);
        for (const char *kind : KindItems)
            QCOMPARE(m_host->item(QLatin1String(kind))->isVisible(), shown.contains(QLatin1String(kind)));
        // Text is switched to date and any other type to text, so the new type differs from the
        // loaded one; the same items must still be visible.
        line->setProperty("lineInputType", type == 0 ? 1 : 0);
        for (const char *kind : KindItems)
            QCOMPARE(m_host->item(QLatin1String(kind))->isVisible(), shown.contains(QLatin1String(kind)));
    }

    void pickerKindShowsPlaceholderOrValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("icon");
        QTest::newRow("date") << 1 << "itemDateInput" << "Click to select date"
                              << "qrc:/QMLUI/Map/pics/PickerTabClock14px.png";
        QTest::newRow("context") << 2 << "itemContextInput" << "Click to select context"
                                 << "qrc:/ICD/icons2/AIDelegate/PreviewIconContext12px.png";
        QTest::newRow("security level") << 3 << "itemSecurityLevelInput" << "Click to select security level"
                                        << "qrc:/QMLUI/Map/pics/PickerTabSecurity14px.png";
        QTest::newRow("repetition") << 4 << "itemRepeatInput" << "Click to select repetition"
                                    << "qrc:/QMLUI/Map/pics/PickerTabRepeat14px.png";
    }
    void pickerKindShowsPlaceholderOrValue()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QString, placeholder);
        QFETCH(QString, icon);
        QQuickItem *line = loadLine("lineInputType: " + QByteArray::number(type));
        QVERIFY(line);
        // The parts are found by the kind's name plus a suffix; with no itemText given the
        // placeholder shows first.
        QQuickItem *placeholderText = m_host->item(kind + "Placeholder");
        QQuickItem *valueText = m_host->item(kind + "Text");
        QQuickItem *iconImage = m_host->item(kind + "PickerIcon");
        QCOMPARE(placeholderText->property("text").toString(), placeholder);
        QVERIFY(placeholderText->isVisible());
        QVERIFY(!valueText->isVisible());
        QCOMPARE(iconImage->property("source").toUrl(), QUrl(icon));
        QCOMPARE(iconImage->property("status").toInt(), 1); // Image.Ready: the icon is in the resources
        line->setProperty("itemText", QStringLiteral("Tomorrow 9:00"));
        QVERIFY(!placeholderText->isVisible());
        QVERIFY(valueText->isVisible());
        QCOMPARE(valueText->property("text").toString(), QStringLiteral("Tomorrow 9:00"));
    }

    void contextKindIconFollowsTheRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("iconWidth");
        // The width is 12 times the scale, so 24 at scale 2. The R role is expected from a 2x file
        // there, while the plain icon keeps its 12px file at the doubled width.
        QTest::newRow("plain") << "" << 1.0 << "PreviewIconContext12px.png" << 12;
        QTest::newRow("consulted") << "C" << 1.0 << "PreviewIconRACI_C_12px.png" << 12;
        QTest::newRow("responsible at 2x") << "R" << 2.0 << "PreviewIconRACI_R_12px@2x.png" << 24;
        QTest::newRow("plain at 2x") << "" << 2.0 << "PreviewIconContext12px.png" << 24;
    }
    void contextKindIconFollowsTheRole()
    {
        QFETCH(QString, role);
        QFETCH(qreal, scale);
        QFETCH(QString, icon);
        QFETCH(int, iconWidth);
        QVERIFY(loadLine("lineInputType: 2; contextInputType: \"" + role.toLatin1()
                         + "\"; pixelScaleFactor: " + QByteArray::number(scale)));
        QQuickItem *iconImage = m_host->item(QStringLiteral("itemContextInputPickerIcon"));
        QCOMPARE(iconImage->property("source").toUrl(), QUrl(QStringLiteral("qrc:/ICD/icons2/AIDelegate/") + icon));
        QCOMPARE(iconImage->property("status").toInt(), 1);
        QCOMPARE(int(iconImage->width()), iconWidth);
    }

    // Each press announces its field with the icon's position in the input
    // rectangle; the value never changes by itself.
    void pickerPressesReportFieldAndIconPosition_data()
    {
        // The signal column holds SIGNAL() text, because signals declared in QML have no C++
        // member function that a spy could be given.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("field");
        QTest::newRow("date") << 1 << "itemDateInput" << QByteArray(SIGNAL(displayDatePickerAt(QString,int,int)))
                              << "review_dt";
        // The context field is the role itself: the test loads contextInputType A for all four
        // kinds, and this one reports it.
        QTest::newRow("context") << 2 << "itemContextInput"
                                 << QByteArray(SIGNAL(displayContextPickerAt(QString,int,int))) << "A";
        QTest::newRow("security level") << 3 << "itemSecurityLevelInput"
                                        << QByteArray(SIGNAL(displaySecurityLevelPickerAt(QString,int,int)))
                                        << "protectionlevel";
        QTest::newRow("repetition") << 4 << "itemRepeatInput"
                                    << QByteArray(SIGNAL(displayRepeatPickerAt(QString,int,int))) << "repeat";
    }
    void pickerPressesReportFieldAndIconPosition()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(QByteArray, signal);
        QFETCH(QString, field);
        QQuickItem *line = loadLine("lineInputType: " + QByteArray::number(type)
                                    + "; contextInputType: \"A\"; itemText: \"Weekly\"");
        QVERIFY(line);
        QSignalSpy presses(line, signal.constData());
        QQuickItem *kindItem = m_host->item(kind);
        QQuickItem *iconImage = m_host->item(kind + "PickerIcon");
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(kindItem));
        // A second press reports again, although the first has already moved the focus to the
        // field.
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(kindItem));
        QCOMPARE(presses.size(), 2);
        // x and y are relative to the icon's parent and cut to whole numbers, the same type the
        // int arguments of the signal arrive in.
        const QVariantList expected{field, int(iconImage->x()), int(iconImage->y())};
        QCOMPARE(presses.at(0), expected);
        QCOMPARE(presses.at(1), expected);
        // Rules out a match at 0: the icon sits in the right half of the field.
        QVERIFY(iconImage->x() > kindItem->width() / 2);
        QVERIFY(m_host->item(kind + "Text")->hasActiveFocus());
        QCOMPARE(line->property("itemText").toString(), QStringLiteral("Weekly"));
    }

    void textKindEditProtocol()
    {
        QQuickItem *line = loadLine("lineInputType: 0; itemPlaceholder: \"Task Title\"");
        QVERIFY(line);
        QQuickItem *input = m_host->item(QStringLiteral("itemTextInput"));
        QQuickItem *placeholder = m_host->item(QStringLiteral("itemTextInputPlaceholder"));
        QCOMPARE(placeholder->property("text").toString(), QStringLiteral("Task Title"));
        QVERIFY(placeholder->isVisible());
        QSignalSpy updates(line, SIGNAL(textUpdated(QString)));
        QSignalSpy clicks(line, SIGNAL(itemClicked()));
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(input));
        QCOMPARE(clicks.size(), 1);
        QVERIFY(input->hasActiveFocus());
        QVERIFY(line->property("isEditing").toBool());
        // One update per key, with the whole text so far: a, ab, abc.
        for (char c : {'a', 'b', 'c'})
            QTest::keyClick(m_host->window, c);
        QCOMPARE(updates.size(), 3);
        QCOMPARE(updates.last().value(0).toString(), QStringLiteral("abc"));
        QVERIFY(!placeholder->isVisible());
        QVERIFY(line->property("isModified").toBool());
        // Return sends the text once more, making four updates, and ends the edit.
        QTest::keyClick(m_host->window, Qt::Key_Return);
        QCOMPARE(updates.size(), 4);
        QCOMPARE(updates.last().value(0).toString(), QStringLiteral("abc"));
        QVERIFY(!line->property("isEditing").toBool());
        // Later clicks reach the input: no second itemClicked.
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(input));
        QCOMPARE(clicks.size(), 1);

        // Escape empties the line and reports the empty text. The count is then noted and not
        // fixed in advance, so the check on Return does not depend on how many updates Escape
        // itself sends.
        QTest::keyClick(m_host->window, Qt::Key_Escape);
        QCOMPARE(line->property("text").toString(), QString());
        QCOMPARE(updates.last().value(0).toString(), QString());
        const int afterEscape = updates.size();
        // Return on an empty line reports nothing more.
        QTest::keyClick(m_host->window, Qt::Key_Return);
        QCOMPARE(updates.size(), afterEscape);
        QVERIFY(!line->property("isEditing").toBool());
    }

    void firstClickSelectsAllAndFocusLossEndsTheEdit()
    {
        QQuickItem *line = loadLine("lineInputType: 0; itemText: \"Buy stamps\"");
        QVERIFY(line);
        QQuickItem *input = m_host->item(QStringLiteral("itemTextInput"));
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(input));
        QCOMPARE(input->property("selectedText").toString(), QStringLiteral("Buy stamps"));
        // Made after the click, so the one update counted comes from losing the focus; it is sent
        // although the text was not changed.
        QSignalSpy updates(line, SIGNAL(textUpdated(QString)));
        m_host->item(QStringLiteral("other"))->forceActiveFocus();
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first().value(0).toString(), QStringLiteral("Buy stamps"));
        QVERIFY(!line->property("isEditing").toBool());
    }

    void lineInsets_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<int>("inputX");
        QTest::addColumn<int>("inputWidth");
        QTest::addColumn<bool>("labelShown");
        // With a label the rectangle starts at 12 + 120 + 12 = 144 and is 400 - 144 - 12 = 244
        // wide, which leaves 12 free on the right. Without one it starts at 12 and is 376 wide; an
        // inset of 0 gives it the full 400.
        QTest::newRow("label") << QByteArray("itemLabelText: \"Title:\"") << 12 + 120 + 12 << 400 - 144 - 12 << true;
        QTest::newRow("no label") << QByteArray("itemShowLabel: false") << 12 << 400 - 24 << false;
        QTest::newRow("no label, no inset") << QByteArray("itemShowLabel: false; inputInset: 0") << 0 << 400 << false;
    }
    void lineInsets()
    {
        QFETCH(QByteArray, properties);
        QFETCH(int, inputX);
        QFETCH(int, inputWidth);
        QFETCH(bool, labelShown);
        QQuickItem *line = loadLine(properties);
        QVERIFY(line);
        QQuickItem *rect = m_host->item(QStringLiteral("inputRect"));
        // Mapped into the line, as x() alone would be relative to whatever item the rectangle lies
        // in.
        QCOMPARE(int(rect->mapToItem(line, QPointF(0, 0)).x()), inputX);
        QCOMPARE(int(rect->width()), inputWidth);
        QCOMPARE(ComponentHost::part(line, "itemLabel")->isVisible(), labelShown);
    }

    void contextButtonCaptionAndToolTip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        const QString context =
            QStringLiteral("<b>Context</b><br/>Assign one or more contexts (people, locations, events).");
        // An empty type is captioned @, the others here with their own text. The RACI tool tips
        // belong to the exact capital letter: X and r get their letter as caption but the general
        // context text as tool tip.
        QTest::newRow("plain") << "" << "@" << context;
        QTest::newRow("responsible") << "R" << "R"
                                     << "<b>RACI: Responsible</b><br/>Set the responsible for this task.";
        QTest::newRow("informed") << "I" << "I" << "<b>RACI: Informed</b><br/>Set the informed for this task.";
        QTest::newRow("unknown") << "X" << "X" << context;
        QTest::newRow("lower case") << "r" << "r" << context;
    }
    void contextButtonCaptionAndToolTip()
    {
        QFETCH(QString, type);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QQuickItem *button = loadContextButton("contextType: \"" + type.toLatin1() + "\"");
        QVERIFY(button);
        QCOMPARE(ComponentHost::part(button, "contextPickerText")->property("text").toString(), caption);
        QTest::mouseMove(m_host->window, QPoint(300, 100));
        QTest::mouseMove(m_host->window, centreOf(button));
        // Waits for the text, since it need not be there as soon as the move returns.
        QTRY_COMPARE(tip()->property("text").toString(), toolTip);
    }

    // The controller gets the offsets plus the button's place in its parent,
    // on every press; the tool tip follows the pointer the same way.
    void contextButtonCallsTheControllerAndToolTip()
    {
        QQuickItem *button = loadContextButton("x: 40; y: 10; displayOffsetX: 100; displayOffsetY: 20; "
                                               "attachedToPopover: true");
        QVERIFY(button);
        QSignalSpy requests(button, SIGNAL(pickerRequested()));
        // A point 5 right and 6 down inside the button. The tool tip should get offset, place in
        // parent and this point added up: 100 + 40 + 5 = 145 and 20 + 10 + 6 = 36. The wrapper's
        // own y of 40 is not part of it.
        const QPoint inside = button->mapToScene(QPointF(5, 6)).toPoint();
        QTest::mouseMove(m_host->window, QPoint(300, 100));
        // The first step enters the button at x 4 and the second moves within it. The first
        // recorded move is the second step's, 145 and not 144, so entering alone records none.
        QTest::mouseMove(m_host->window, inside - QPoint(1, 0));
        QTest::mouseMove(m_host->window, inside);
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(requests.size(), 2);
        // 100 + 40 = 140 and 20 + 10 = 30: the button's place, not the pointer's, and the same for
        // both presses.
        QCOMPARE(m_controller.calls, (QStringList{QStringLiteral("displayContextPickerAt  140 30 true"), QStringLiteral("displayContextPickerAt  140 30 true")}));
        QTest::mouseMove(m_host->window, QPoint(300, 100));
        const QStringList calls = tip()->property("calls").toStringList();
        // Just the first call, the last call and the number of exits are fixed; the moves in
        // between are left open.
        QVERIFY2(!calls.isEmpty() && calls.first() == QLatin1String("moved 145 36"), qPrintable(calls.join(", ")));
        QCOMPARE(calls.last(), QStringLiteral("exited"));
        QCOMPARE(calls.count(QStringLiteral("exited")), 1);
    }

    void notePushedInIsReportedOnce()
    {
        QQuickItem *note = loadNote("placeholder: \"Note\"");
        QVERIFY(note);
        QSignalSpy updates(note, SIGNAL(updated(QString)));
        const QString secret = QStringLiteral("Door code 4711");
        LogCapture log;
        note->setProperty("itemComment", secret);
        QCOMPARE(updates.size(), 1);
        // Looks for the text inside the value because the note holds rich text, with markup around
        // what was set.
        QVERIFY(updates.first().value(0).toString().contains(secret));
        QCOMPARE(updates.first().value(0).toString(), note->property("text").toString());
        QVERIFY(note->property("isModified").toBool());
        // Without this check an empty log would pass the next one without showing anything.
        QVERIFY(!log.text().isEmpty());
        QVERIFY2(!log.text().contains(secret), qPrintable(log.text()));
        // Setting the same value again is no change of the property, so nothing is reported.
        note->setProperty("itemComment", secret);
        QCOMPARE(updates.size(), 1);
    }

    void noteTypingReportsAndFocusRequestIsSignalled()
    {
        QQuickItem *note = loadNote("placeholder: \"Note\"");
        QVERIFY(note);
        QCOMPARE(note->objectName(), QStringLiteral("CommentInput"));
        QQuickItem *editor = ComponentHost::part(note, "commentField");
        QVERIFY(!editor->property("toolbarVisible").toBool());
        QVERIFY(editor->property("showBorderFrame").toBool());
        QVERIFY(!editor->property("ribbonBarVisible").toBool());
        QCOMPARE(editor->property("placeholder").toString(), QStringLiteral("Note"));
        QSignalSpy focusRequests(note, SIGNAL(focusRequested()));
        QSignalSpy updates(note, SIGNAL(updated(QString)));
        // activateFocus is a QML function, so it is called by name; the keys typed after it reach
        // the editor through the focus it sets.
        QVERIFY(QMetaObject::invokeMethod(note, "activateFocus"));
        QCOMPARE(focusRequests.size(), 1);
        QTest::keyClick(m_host->window, 'x');
        QCOMPARE(updates.size(), 1);
        for (char c : QByteArray("yz and more"))
            QTest::keyClick(m_host->window, c);
        // The angle brackets belong to the markup: the typed letters have to stand in one unbroken
        // run between two tags.
        QVERIFY(note->property("text").toString().contains(QLatin1String(">xyz and more<")));
        // The host empties the note after an add, with the cursor behind the typed text.
        note->setProperty("text", QString());
        // Looks for the typed letters and does not ask for an empty property, which may still hold
        // markup.
        QVERIFY(!note->property("text").toString().contains(QLatin1String("xyz")));
    }

    void init()
    {
        m_host = std::make_unique<ComponentHost>();
        // Set before the load, as QML resolves QtHandler while the scene is created. The
        // controller outlives the host, so its calls from the previous run are cleared here.
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
        m_controller.calls.clear();
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    QQuickItem *loadLine(const QByteArray &properties)
    {
        // The three closing braces end the line, the item around it and the window, so properties
        // must not leave a brace of its own open. The line is given no size here; the item around
        // it is 400 by 49. other asks for the focus at the start, and the focus loss test hands it
        // back.
        if (!m_host->load("import \"Inspector\"\nWindow { width: 400; height: 120\n"
                          "Item { objectName: \"other\"; focus: true; width: 10; height: 10 }\n"
                          "Item { y: 40; width: 400; height: 49\n"
                          "AIActionDetailsLineInput { objectName: \"line\"; " + properties + " } } }"))
            return nullptr;
        return m_host->item(QStringLiteral("line"));
    }

    QQuickItem *loadContextButton(const QByteArray &properties)
    {
        // The tool tip object stands in the same QML text, so that toolTip: tip can find it by id.
        if (!m_host->load("import \"Inspector\"\nWindow { width: 400; height: 120\n" + RecordingToolTip
                          + "Item { y: 40; width: 400; height: 40\n"
                            "AIInspectorContextPicker { objectName: \"button\"; toolTip: tip; " + properties
                          + " } } }"))
            return nullptr;
        return m_host->item(QStringLiteral("button"));
    }

    // The note editor reads its fonts from the globals when no controller is there.
    QQuickItem *loadNote(const QByteArray &properties)
    {
        m_host->setContextObject(QStringLiteral("QtHandler"), nullptr);
        if (!m_host->load("import \"Inspector\"\nWindow { width: 400; height: 160\n"
                          "AIActionDetailsCommentInput { anchors.fill: parent; "
                          "ribbonBarVisible: false; " + properties + " } }"))
            return nullptr;
        return m_host->item(QStringLiteral("CommentInput"));
    }

    // The tool tip is a plain QtObject and no visual item, so it is searched among the root's
    // children.
    QObject *tip() const { return m_host->root->findChild<QObject *>(QStringLiteral("tip")); }

    // Declared before the host and so destroyed after it: the scene's context refers to this
    // object.
    QuickAddWindowController m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestDetailInputs)

#include "tst_detailinputs.moc"
