/*
 * Types, clicks and calls its way through a context field whose names come from a model over a
 * fresh database. initTestCase() builds the model and the pop-over once; all tests share them,
 * while makeFixture() gives each test its own window and field. The field turns a chosen
 * completion into a token and drives the pop-over from its picker buttons, and signal spies and
 * the token list show the result. Because the pop-over outlives the single test, cleanup() hides
 * it so that the next test starts with it closed.
 */
#include "aicontextinspector.h"
#include "contextmodel.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaactionbarbutton.h"
#include "xatokenizedlineedit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The tokenized context field over a real database file, with the real
// context pop-over, typed into and clicked with real events.
class TestTokenizedLineEdit : public QObject
{
    Q_OBJECT

private:
    // The field and a second field to take the focus away, in one window.
    struct Fixture
    {
        // The layout makes both line edits children of this window, so they are deleted with it
        // and the two pointers are valid only as long as the fixture.
        QWidget window;
        XATokenizedLineEdit *edit = nullptr;
        QLineEdit *other = nullptr;
    };

    // Gives null when the window does not become active in time, so each caller verifies the
    // fixture before using it.
    std::unique_ptr<Fixture> makeFixture()
    {
        auto fixture = std::make_unique<Fixture>();
        auto *layout = new QVBoxLayout(&fixture->window);
        // The model and the pop-over are only lent to the field. They belong to the test object
        // and outlive every fixture.
        fixture->edit = new XATokenizedLineEdit(m_contexts.get(), m_popOver.get());
        fixture->other = new QLineEdit;
        layout->addWidget(fixture->edit);
        layout->addWidget(fixture->other);
        fixture->window.resize(400, 80);
        fixture->window.show();
        fixture->window.activateWindow();
        // A widget has the keyboard focus only in an active window. Without this wait the focus
        // and blink checks would depend on timing.
        if (!QTest::qWaitForWindowActive(&fixture->window))
            return nullptr;
        fixture->edit->setFocus();
        return fixture;
    }

    // Looks the uid up by name, so no test has to know which uids the new database handed out.
    QString uidOf(const QString &name) const
    {
        for (int row = 0; row < m_contexts->rowCount(); ++row) {
            const QModelIndex index = m_contexts->index(row, ContextModel::TagColumn);
            if (index.data().toString() == name)
                return index.data(ContextModel::UidRole).toString();
        }
        // Unknown names give an empty string and no failure, so callers should use the exact
        // subjects from initTestCase().
        return QString();
    }

    // Keeps the order of the tokens, so comparing the list checks their sequence as well as their
    // names.
    static QStringList tokenNames(const XATokenizedLineEdit &edit)
    {
        QStringList names;
        for (const XATokenizedLineEdit::Token &token : edit.tokens())
            names << token.name;
        return names;
    }

private slots:
    void initTestCase()
    {
        registerTaskViewSceneTypes();
        // QSignalSpy can record the pop-over pointer carried by pickerTriggered only if its type
        // is registered.
        qRegisterMetaType<AIPickerPopOver *>();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // This first model only writes the contexts. The tests use a second one, created
        // afterwards, which has to read them back from the database.
        ContextModel contexts(TestDatabase::master(), QString(), QString());
        // The apostrophes in the last name would end a quoted SQL string if they were not escaped
        // or bound.
        for (const char *subject : {"Errands", "Home", "Office", "O'Brien's desk"})
            QVERIFY(!contexts.appendContext(QString::fromUtf8(subject)).isEmpty());
        m_contexts = std::make_unique<ContextModel>(TestDatabase::master(), QString(), QString());
        m_contexts->setNeedsRefresh();
        QCOMPARE(m_contexts->rowCount(), 4);
        m_popOver = std::make_unique<AIContextInspector>();
        QVERIFY(m_popOver->hasForm());
    }

    // The picker buttons toggle the pop-over, so one left open would turn the next test's first
    // click into a close.
    void cleanup() { m_popOver->hide(); }

    void pickerButtonsShowOnlyWithATask_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fromRight");
        // The offsets fall by 12 from button to button while each is 13 wide, so neighbours share
        // one column. In a field 380 wide, "C" covers columns 354 to 366 and "I" covers 366 to
        // 378.
        QTest::newRow("plain contexts") << int(XATokenizedLineEdit::PlainContexts) << 62;
        QTest::newRow("R") << int(XATokenizedLineEdit::RaciR) << 50;
        QTest::newRow("A") << int(XATokenizedLineEdit::RaciA) << 38;
        QTest::newRow("C") << int(XATokenizedLineEdit::RaciC) << 26;
        QTest::newRow("I") << int(XATokenizedLineEdit::RaciI) << 14;
    }

    void pickerButtonsShowOnlyWithATask()
    {
        QFETCH(int, type);
        QFETCH(int, fromRight);
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        XAActionBarButton *button = edit->pickerButton(XATokenizedLineEdit::PickerType(type));
        QVERIFY(!button->isVisible());

        // The index is invalid in both calls of setItem(), so the uid alone decides: any text
        // shows the buttons, an empty one hides them.
        edit->setItem(QModelIndex(), QStringLiteral("T-1"));
        QVERIFY(button->isVisible());
        QCOMPARE(button->geometry(), QRect(edit->width() - fromRight, 0, 13, edit->height()));

        // A new width places them again from the new right edge.
        fixture->window.resize(500, 80);
        // The expected rectangle is worked out anew at each try, so it follows the field's width
        // while the layout settles.
        QTRY_COMPARE(button->geometry(), QRect(edit->width() - fromRight, 0, 13, edit->height()));

        edit->setItem(QModelIndex(), QString());
        QVERIFY(!button->isVisible());
    }

    void tokensLineUpFromTheLeftEdge()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        QSignalSpy created(edit, &XATokenizedLineEdit::newTokenCreated);
        edit->addToken(uidOf(QStringLiteral("Home")));
        edit->addToken(uidOf(QStringLiteral("O'Brien's desk")));
        QCOMPARE(created.count(), 2);
        QCOMPARE(tokenNames(*edit), (QStringList{QStringLiteral("Home"), QStringLiteral("O'Brien's desk")}));
        QCOMPARE(edit->tokens().at(0).uid, uidOf(QStringLiteral("Home")));
        QVERIFY(edit->tokens().at(0).linkType.isEmpty());

        const QVector<QRect> rects = edit->tokenRects();
        QCOMPARE(rects.size(), 2);
        QCOMPARE(rects.at(0).left(), 4);
        // right() is the token's last column. A first token 40 wide covers columns 4 to 43, so the
        // next one starts at 43 + 1 + 4 = 48.
        QCOMPARE(rects.at(1).left(), rects.at(0).right() + 1 + 4);
        const QFontMetrics metrics(edit->font());
        // The name's width and 5 pixels on either side, the field's full height.
        for (int i = 0; i < rects.size(); ++i) {
            // The room from the token's left edge to the right end of the field. The name is
            // measured inside it, and a name 30 pixels wide makes a token of 40.
            const QRect room(rects.at(i).left(), 0, edit->width() - rects.at(i).left(), edit->height());
            const int nameWidth = metrics.boundingRect(room, Qt::AlignLeft, edit->tokens().at(i).name).width();
            QCOMPARE(rects.at(i).width(), nameWidth + 10);
            QCOMPARE(rects.at(i).top(), 0);
            QCOMPARE(rects.at(i).height(), edit->height());
        }
        // Guards against tokens of one fixed width: the longer name must give the wider token.
        QVERIFY(rects.at(1).width() > rects.at(0).width());
    }

    void aChosenCompletionBecomesAToken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("token");
        // Lower case on purpose: "off" must find "Office". The "o" and "O" rows likewise reach the
        // same two contexts.
        QTest::newRow("one match") << QStringLiteral("off") << 1 << QStringLiteral("Office");
        // In the model's order, by name.
        QTest::newRow("first of two") << QStringLiteral("O") << 1 << QStringLiteral("O'Brien's desk");
        // The popup opens with nothing selected, so the first Down picks the first row and the
        // second Down the one below it.
        QTest::newRow("second of two") << QStringLiteral("o") << 2 << QStringLiteral("Office");
    }

    void aChosenCompletionBecomesAToken()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, token);
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        QSignalSpy created(edit, &XATokenizedLineEdit::newTokenCreated);

        QTest::keyClicks(edit, typed);
        QAbstractItemView *popup = edit->tokenCompleter()->popup();
        // The popup does not have to open within the key event, so the test waits for it before
        // sending keys to it.
        QTRY_VERIFY(popup->isVisible());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        // From here on the keys go to the popup, which takes the keyboard input while it is open.
        QTest::keyClick(popup, Qt::Key_Return);

        QCOMPARE(created.count(), 1);
        // The token carries the context's full name, not the letters that were typed.
        QCOMPARE(tokenNames(*edit), QStringList{token});
        QCOMPARE(edit->tokens().constFirst().uid, uidOf(token));
        // The typed letters must go once the token stands for them, or they would remain as loose
        // text behind it.
        QVERIFY(edit->text().isEmpty());
        QVERIFY(!popup->isVisible());
        // The next typing starts after the token.
        QTest::keyClicks(edit, QStringLiteral("h"));
        QCOMPARE(edit->text(), QStringLiteral("h"));
    }

    void aCompletionIsInsertedThenClearedByItsToken()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        QTest::keyClicks(edit, QStringLiteral("Er"));
        QAbstractItemView *popup = edit->tokenCompleter()->popup();
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        // Created after the typing, so it counts only the changes made by insertCompletion().
        QSignalSpy texts(edit, &QLineEdit::textChanged);
        // Only the missing rest is passed in: "Er" is in the field already, and "rands" completes
        // it to "Errands". That is the first text change, and clearing the field for the token is
        // the second.
        edit->insertCompletion(QStringLiteral("rands"));
        QCOMPARE(texts.count(), 2);
        QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("Errands"));
        QCOMPARE(texts.at(1).at(0).toString(), QString());
        QCOMPARE(tokenNames(*edit), QStringList{QStringLiteral("Errands")});
    }

    void escapeLeavesTheTypedTextWithoutAToken()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        QTest::keyClicks(edit, QStringLiteral("Ho"));
        QAbstractItemView *popup = edit->tokenCompleter()->popup();
        QTRY_VERIFY(popup->isVisible());
        // Escape only closes the popup. The highlighted or typed text must neither become a token
        // nor be lost.
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QVERIFY(edit->tokens().isEmpty());
        QCOMPARE(edit->text(), QStringLiteral("Ho"));
    }

    void aCompletionWithoutAContextMakesNoToken()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        QSignalSpy created(edit, &XATokenizedLineEdit::newTokenCreated);
        // An invalid index names no context, so the call has to end without a token and without
        // the signal.
        edit->insertCompletion(QModelIndex());
        QCOMPARE(created.count(), 0);
        QVERIFY(edit->tokens().isEmpty());
    }

    void backspaceOnAnEmptyFieldRemovesTheLastToken()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        edit->addToken(uidOf(QStringLiteral("Home")));
        edit->addToken(uidOf(QStringLiteral("Office")));
        QTest::keyClicks(edit, QStringLiteral("x"));

        // While there is text, Backspace works on the text: it deletes the "x" and both tokens
        // stay.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->tokens().size(), 2);

        // Now the field is empty, so the same key takes away the last token, "Office". The
        // rectangles must shrink along with the token list.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(tokenNames(*edit), QStringList{QStringLiteral("Home")});
        QCOMPARE(edit->tokenRects().size(), 1);
    }

    void cursorBlinksOnlyWithTheFocus()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        // Focus can arrive with a delay, and the blinking checked next depends on it.
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(edit->isCursorBlinking());
        // The timer may have flipped it already; each blink flips it.
        const bool shown = edit->cursorShown();
        // No event loop runs between these calls, so the timer cannot add a flip of its own and
        // two blinks lead back to the first state.
        edit->cursorBlink();
        QCOMPARE(edit->cursorShown(), !shown);
        edit->cursorBlink();
        QCOMPARE(edit->cursorShown(), shown);

        fixture->other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        // One blink without the focus must end with the cursor hidden and the blinking stopped,
        // whichever state the cursor was in before.
        edit->cursorBlink();
        QVERIFY(!edit->cursorShown());
        QVERIFY(!edit->isCursorBlinking());
        // Still hidden: the blink needs the focus.
        edit->cursorBlink();
        QVERIFY(!edit->cursorShown());

        // Taking the focus again starts the blinking.
        edit->setFocus();
        QTRY_VERIFY(edit->isCursorBlinking());
    }

    // Clicks on the picker buttons, one after the other: the pop-over shows
    // for the clicked button's type, and a second click on the same button
    // closes it.
    void pickerButtonsToggleThePopOver_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("type");
        using T = XATokenizedLineEdit;
        QTest::newRow("R opens") << QList<int>{T::RaciR} << true << QStringLiteral("R");
        QTest::newRow("plain opens") << QList<int>{T::PlainContexts} << true << QString();
        // Closing keeps the type of the last button, so "R" is still expected although the
        // pop-over is hidden.
        QTest::newRow("R twice closes") << QList<int>{T::RaciR, T::RaciR} << false << QStringLiteral("R");
        QTest::newRow("R thrice opens") << QList<int>{T::RaciR, T::RaciR, T::RaciR} << true << QStringLiteral("R");
        // A click on another button while the pop-over is open switches it to that button's type
        // instead of closing it.
        QTest::newRow("plain then R reopens for R") << QList<int>{T::PlainContexts, T::RaciR} << true
                                                    << QStringLiteral("R");
        QTest::newRow("C then I") << QList<int>{T::RaciC, T::RaciI} << true << QStringLiteral("I");
        // The second click on "A" closes the pop-over, and "C" then opens it from the closed
        // state.
        QTest::newRow("A, A, C") << QList<int>{T::RaciA, T::RaciA, T::RaciC} << true << QStringLiteral("C");
    }

    void pickerButtonsToggleThePopOver()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, visible);
        QFETCH(QString, type);
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        // Without an item the buttons are hidden and there would be nothing to click.
        edit->setItem(QModelIndex(), QStringLiteral("T-1"));
        QSignalSpy triggered(edit, &XATokenizedLineEdit::pickerTriggered);
        QSignalSpy closed(edit, &XATokenizedLineEdit::closeAllPickers);

        for (int click : qAsConst(clicks)) {
            XAActionBarButton *button = edit->pickerButton(XATokenizedLineEdit::PickerType(click));
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }

        // Both signals come once for every click, including a click that closes the pop-over. "R
        // thrice" therefore gives three of each.
        QCOMPARE(triggered.count(), clicks.size());
        QCOMPARE(triggered.constLast().at(0).value<AIPickerPopOver *>(), m_popOver.get());
        QCOMPARE(closed.count(), clicks.size());
        QCOMPARE(m_popOver->isVisible(), visible);
        QCOMPARE(m_popOver->contextType(), type);
        if (visible) {
            // Placed below the clicked button's bottom centre.
            XAActionBarButton *button = edit->pickerButton(XATokenizedLineEdit::PickerType(clicks.constLast()));
            const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
            // Checks the horizontal centring only. A button 13 wide at global x 300 gives an
            // anchor of 300 + 6 = 306, and a pop-over 200 wide must then start at 206.
            QCOMPARE(m_popOver->x() + m_popOver->width() / 2, anchor.x());
        }
    }

    void closePickerHidesThePopOver()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        XATokenizedLineEdit *edit = fixture->edit;
        edit->setItem(QModelIndex(), QStringLiteral("T-1"));
        // Calls the field's methods directly, without a click, so opening and closing are tested
        // apart from the buttons.
        edit->closeAllPickerRequested();
        edit->initPickerForRaciA();
        QVERIFY(m_popOver->isVisible());
        QCOMPARE(m_popOver->contextType(), QStringLiteral("A"));
        edit->closePicker();
        QVERIFY(!m_popOver->isVisible());
    }

    void itemCountChangesOfThePopOverReachTheField()
    {
        const auto fixture = makeFixture();
        QVERIFY(fixture);
        QSignalSpy changed(fixture->edit, &XATokenizedLineEdit::itemCountForContextUIDChanged);
        // The change is raised on the shared pop-over, and the field has to pass the same uid on
        // through its own signal, once.
        m_popOver->contextAssignmentChanged(uidOf(QStringLiteral("Home")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), uidOf(QStringLiteral("Home")));
    }

private:
    // Built in initTestCase(), not in a constructor, because the model needs the open database.
    // Members are destroyed in reverse order, so the pop-over goes before the model.
    std::unique_ptr<ContextModel> m_contexts;
    std::unique_ptr<AIContextInspector> m_popOver;
};

QUORVANE_TEST_MAIN(TestTokenizedLineEdit)
#include "tst_xatokenizedlineedit.moc"
