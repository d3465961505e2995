/*
 * Drives the universal password flow through simulated clicks and key presses, then compares what
 * the page shows with what LevelPasswords holds. A test seeds the password store, opens the page,
 * calls startFlow to reveal the fields and attempt to fill and save them. Order matters: the store
 * has to be seeded before openPage, and the fields can be typed into only after startFlow. The
 * small readers look items up in the scene anew at each call, so they report the state at that
 * moment.
 */
#include "levelpasswords.h"
#include "logcapture.h"
#include "settingspagehost.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {
// The level that each LevelPasswords call in these tests passes, so seeding and checking address
// the same entry.
const int Universal = 99;

// A step of the flow: press the Set/Change button, or type the three fields
// (null leaves a field as it is) and press "Set new Password".
struct Attempt
{
    // Null and empty differ here: null skips the row, while "" opens the field and commits it
    // without typing anything.
    QString current;
    QString first;
    QString confirmation;
};
} // namespace
// QtTest carries the typed column in a QVariant, so addColumn and QFETCH need Attempt registered
// as a metatype. The macro has to stand at global scope, hence its place after the namespace
// closes.
Q_DECLARE_METATYPE(Attempt)

// The Security page over the real preference store: the set, change and
// remove flow of the universal password, its messages, and the typed
// passwords that never outlive an attempt or the page being hidden.
class TestSecurityPanel : public QObject
{
    Q_OBJECT

private:
    SettingsPageHost m_page;

    void openPage(qreal scale = 1) { m_page.open("SettingsPanelSecurity", scale, 800, "Security"); }

    // A click as a user makes it: never so soon after the last one that
    // the two make a double click.
    void click(QQuickItem *item)
    {
        // The wait comes before the click, so callers need no pause of their own. With an interval
        // of 400 ms, two clicks made through here are at least 450 ms apart.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_page.scene->click(item);
    }

    QQuickItem *setOrChange() const { return m_page.scene->named(QStringLiteral("settingsButton1")); }
    QQuickItem *save() const { return m_page.scene->named(QStringLiteral("savePasswordButton")); }

    // The three password rows, top to bottom.
    QList<QQuickItem *> passwordRows() const
    {
        // Hidden rows are included, so the indexes stay fixed whether or not a password is stored:
        // 0 is the current password, 1 the new one, 2 its confirmation.
        QList<QQuickItem *> rows;
        for (QQuickItem *item : descendantItems(m_page.panel)) {
            if (PanelScene::isOfType(item, "SettingsOptionSecurityEnterPassword"))
                rows << item;
        }
        return rows;
    }

    QString status() const
    {
        return PanelScene::ofType(m_page.panel, "SettingsOptionSecurityStatus")->property("label").toString();
    }

    QStringList typedTexts() const
    {
        QStringList texts;
        for (QQuickItem *row : passwordRows())
            texts << row->property("text").toString();
        return texts;
    }

    QList<bool> shownRows() const
    {
        // Holds four entries: the three password rows in order, then the save button. The button
        // being last is what lets flow read it with constLast().
        QList<bool> shown;
        for (QQuickItem *row : passwordRows())
            shown << PanelScene::isShown(row);
        shown << PanelScene::isShown(save());
        return shown;
    }

    void typeKeys(const QString &text)
    {
        // Each character passes through Latin-1, and one without a Latin-1 equivalent would become
        // 0, so test passwords have to stay within that set.
        for (const QChar c : text)
            QTest::keyClick(&m_page.scene->view, c.toLatin1());
    }

    void typeInto(QQuickItem *row, const QString &text)
    {
        // Types without selecting or deleting first, so the field is expected to be empty: the
        // final comparison wants the row to hold exactly the given text. Return ends the edit
        // before that comparison.
        QQuickItem *field = descendantNamed(row, QStringLiteral("itemTitleInput"));
        QVERIFY(PanelScene::isShown(field));
        click(field);
        // Editing may begin some event loop turns after the click, and keys sent earlier could
        // miss the field. On failure the message gives the row's label and the field's height
        // position in the scene.
        QTRY_VERIFY2(row->property("field").value<QObject *>()->property("isEditing").toBool(),
                     qPrintable(row->property("label").toString() + QStringLiteral(" at ")
                                + QString::number(field->mapToScene(QPointF(0, 0)).y())));
        typeKeys(text);
        QTest::keyClick(&m_page.scene->view, Qt::Key_Return);
        QCOMPARE(row->property("text").toString(), text);
    }

    void attempt(const Attempt &typed)
    {
        const QList<QQuickItem *> rows = passwordRows();
        // While no password is stored the first row is hidden, and typeInto would fail its
        // visibility check there; a null current avoids that.
        if (!typed.current.isNull())
            typeInto(rows.at(0), typed.current);
        typeInto(rows.at(1), typed.first);
        typeInto(rows.at(2), typed.confirmation);
        click(save());
    }

    // Presses Set/Change and waits until the column has made room for the fields.
    void startFlow()
    {
        click(setOrChange());
        QQuickItem *status = PanelScene::ofType(m_page.panel, "SettingsOptionSecurityStatus");
        QQuickItem *saveRow = save()->parentItem()->parentItem();
        // The status line sits below the save row once the column has opened. Waiting for its top
        // to reach that row's bottom keeps later clicks from aiming at rows that are still moving.
        QTRY_VERIFY(status->y() >= saveRow->y() + saveRow->height());
    }

    QString title() const { return setOrChange()->property("segmentTitle").toString(); }

private slots:
    void initTestCase() { SettingsPageHost::prepareProcess(); }
    // QtTest runs init and cleanup around each data row, not just each test function, so a
    // password saved by one row can't reach the next.
    void init() { SettingsPageHost::clearStore(); }
    void cleanup() { m_page.close(); }

    // One attempt from each starting state: what it reports, what is stored
    // afterwards, whether the flow stays open; the fields are empty after
    // every attempt.
    void flow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Attempt>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<bool>("staysOpen");
        const QString old = QStringLiteral("old secret");
        QTest::newRow("set") << QString() << Attempt{QString(), "n3w Pass", "n3w Pass"} << "Password updated."
                             << "n3w Pass" << false;
        // Two empty fields are refused here because nothing is stored; the "remove" row sends the
        // same input with a password stored and deletes it.
        QTest::newRow("set, empty refused") << QString() << Attempt{QString(), "", ""} << "Enter a password"
                                            << QString() << true;
        QTest::newRow("set, mismatch") << QString() << Attempt{QString(), "abc", "abd"}
                                       << "Password confirmation does not match." << QString() << true;
        QTest::newRow("set, letter case counts") << QString() << Attempt{QString(), "Secret", "secret"}
                                                 << "Password confirmation does not match." << QString() << true;
        QTest::newRow("change") << old << Attempt{old, "next one", "next one"} << "Password updated." << "next one"
                                << false;
        QTest::newRow("change, wrong current password")
            << old << Attempt{"Wr0ng-pw", "next one", "next one"} << "Current password does not match." << old << true;
        // Both mistakes at once pin the order of the checks: the current password is reported
        // before the mismatch.
        QTest::newRow("change, wrong current and mismatch")
            << old << Attempt{"Wr0ng-pw", "a", "b"} << "Current password does not match." << old << true;
        QTest::newRow("change, mismatch") << old << Attempt{old, "a", "b"} << "Password confirmation does not match."
                                          << old << true;
        QTest::newRow("remove") << old << Attempt{old, "", ""} << "Password updated." << QString() << false;
    }
    void flow()
    {
        QFETCH(QString, stored);
        QFETCH(Attempt, typed);
        QFETCH(QString, message);
        QFETCH(QString, storedAfter);
        QFETCH(bool, staysOpen);
        // Seeding precedes openPage because the page's first title and the rows it reveals depend
        // on whether a password exists.
        if (!stored.isEmpty())
            QVERIFY(LevelPasswords::setPassword(Universal, stored));
        LogCapture log;
        openPage();
        QCOMPARE(title(), stored.isEmpty() ? QStringLiteral("Set Password") : QStringLiteral("Change Password"));
        QCOMPARE(shownRows(), (QList<bool>{false, false, false, false}));

        startFlow();
        // The current password row appears only when there is one to confirm: "set" expects false,
        // true, true, true and "change" expects true four times.
        QCOMPARE(shownRows(), (QList<bool>{!stored.isEmpty(), true, true, true}));
        QVERIFY(!setOrChange()->isEnabled());
        attempt(typed);

        QCOMPARE(status(), message);
        QCOMPARE(typedTexts(), (QStringList{"", "", ""}));
        QCOMPARE(LevelPasswords::hasPassword(Universal), !storedAfter.isEmpty());
        if (!storedAfter.isEmpty())
            QVERIFY(LevelPasswords::matches(Universal, storedAfter));
        QCOMPARE(shownRows().constLast(), staysOpen);
        QCOMPARE(setOrChange()->isEnabled(), !staysOpen);
        if (!staysOpen)
            QCOMPARE(title(), storedAfter.isEmpty() ? QStringLiteral("Set Password")
                                                     : QStringLiteral("Change Password"));
        // Texts under five characters are exempt, since one like "a" can turn up in ordinary log
        // output. "Wr0ng-pw" has eight and must be absent from the log.
        for (const QString &secret : {typed.current, typed.first})
            QVERIFY(secret.size() < 5 || !log.text().contains(secret));
    }

    // The password fields with the keyboard: Tab and Shift+Tab move between
    // the shown fields keeping what was typed, Escape takes back an edit, and
    // nothing is stored before Save.
    void keyboardWalksThePasswordFields_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("set") << QString() << QStringList{"", "north", "north"};
        QTest::newRow("change") << "first" << QStringList{"first", "north", "north"};
    }

    void keyboardWalksThePasswordFields()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, typed);
        if (!stored.isEmpty())
            QVERIFY(LevelPasswords::setPassword(Universal, stored));
        openPage();
        startFlow();
        QList<QQuickItem *> rows = passwordRows();
        // Without a stored password the first row is hidden and Tab has just two fields to visit,
        // so the row and its expected text are dropped together to keep the indexes aligned.
        if (stored.isEmpty()) {
            rows.removeFirst();
            typed.removeFirst();
        }
        const auto editing = [](QQuickItem *row) {
            return row->property("field").value<QObject *>()->property("isEditing").toBool();
        };
        click(descendantNamed(rows.first(), QStringLiteral("itemTitleInput")));
        QTRY_VERIFY(editing(rows.first()));
        for (int at = 0; at < rows.size(); ++at) {
            QTRY_VERIFY2(editing(rows.at(at)), qPrintable(rows.at(at)->property("label").toString()));
            typeKeys(typed.at(at));
            if (at + 1 < rows.size())
                QTest::keyClick(&m_page.scene->view, Qt::Key_Tab);
        }
        // Focus is on the last row after the loop above, so the walk back starts one before it:
        // with three rows it visits 1, then 0, and ends on the first.
        for (int at = rows.size() - 2; at >= 0; --at) {
            QTest::keyClick(&m_page.scene->view, Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY2(editing(rows.at(at)), qPrintable(rows.at(at)->property("label").toString()));
        }
        // typedTexts covers the hidden row too, so mid(1) skips it when nothing was stored.
        QCOMPARE(typedTexts().mid(stored.isEmpty() ? 1 : 0), typed);
        // The first row is being edited again at this point; Escape has to drop "xyz" and leave
        // the text that Tab had kept.
        typeKeys(QStringLiteral("xyz"));
        QTest::keyClick(&m_page.scene->view, Qt::Key_Escape);
        QTRY_VERIFY(!editing(rows.first()));
        QCOMPARE(typedTexts().mid(stored.isEmpty() ? 1 : 0), typed);
        QCOMPARE(LevelPasswords::matches(Universal, QStringLiteral("north")), false);

        click(save());
        QCOMPARE(status(), QStringLiteral("Password updated."));
        QVERIFY(LevelPasswords::matches(Universal, QStringLiteral("north")));
    }

    // A refused attempt keeps the flow open: typed again, it succeeds
    // without starting over.
    void correctionAfterARefusal()
    {
        QVERIFY(LevelPasswords::setPassword(Universal, QStringLiteral("first")));
        openPage();
        startFlow();
        attempt({QStringLiteral("wrong"), QStringLiteral("second"), QStringLiteral("second")});
        QCOMPARE(status(), QStringLiteral("Current password does not match."));
        // No startFlow in between: the flow is still open and the refusal emptied the fields,
        // which typeInto relies on.
        attempt({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("second")});
        QCOMPARE(status(), QStringLiteral("Password updated."));
        QVERIFY(LevelPasswords::matches(Universal, QStringLiteral("second")));
    }

    // Hiding the page mid-flow empties the fields and returns to rest;
    // starting again clears the status line.
    void hidingEndsTheFlow()
    {
        openPage();
        startFlow();
        const QList<QQuickItem *> rows = passwordRows();
        typeInto(rows.at(1), QStringLiteral("half typed"));
        // The confirmation is still empty, so "half typed" is refused as a mismatch. That leaves a
        // status message for the restart below to clear.
        click(save());
        QCOMPARE(status(), QStringLiteral("Password confirmation does not match."));
        // The refusal emptied the fields, so text is typed once more to give hiding something to
        // erase.
        typeInto(rows.at(1), QStringLiteral("typed again"));

        m_page.panel->setVisible(false);
        // Compared with no wait, so the fields have to be emptied during the setVisible(false)
        // call itself.
        QCOMPARE(typedTexts(), (QStringList{"", "", ""}));
        QVERIFY(setOrChange()->isEnabled());
        m_page.panel->setVisible(true);
        // The rows are given the slide's time to close before their visibility is read.
        QTest::qWait(SettingsPageHost::SlideMs);
        QCOMPARE(shownRows(), (QList<bool>{false, false, false, false}));
        QVERIFY(!LevelPasswords::hasPassword(Universal));

        startFlow();
        QCOMPARE(status(), QString());
        QCOMPARE(typedTexts(), (QStringList{"", "", ""}));
    }

    // The fields mask what is typed; the page loads without a warning at
    // both scales.
    void fieldsAreMasked_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }
    void fieldsAreMasked()
    {
        QFETCH(qreal, scale);
        // A stored password brings up the current password row as well, so the loop can require
        // all three rows to be shown.
        QVERIFY(LevelPasswords::setPassword(Universal, QStringLiteral("set")));
        openPage(scale);
        startFlow();
        for (QQuickItem *row : passwordRows()) {
            QVERIFY(PanelScene::isShown(row));
            // 2 is TextInput.Password.
            QCOMPARE(descendantNamed(row, QStringLiteral("itemTitleInput"))->property("echoMode").toInt(), 2);
        }
        // The save row's height follows the scale: 48 at scale 1, 96 at scale 2.
        QCOMPARE(save()->parentItem()->parentItem()->height(), 48 * scale);
    }
};

QUORVANE_TEST_MAIN(TestSecurityPanel)
#include "tst_securitypanel.moc"
