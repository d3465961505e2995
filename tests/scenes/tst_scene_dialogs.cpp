/*
 * Drives the message, text input and rating dialogs of one main window scene with simulated keys
 * and clicks, and checks their answers, focus and looks. A dialog is opened by one of two routes:
 * an XAQMLHelper exec call, which hands the answer back as its return value, or functions of the
 * scene's root object, which return with the dialog still open and report to a handler object set
 * as a property of the root. An exec call waits for its answer, so the user's action has to be
 * queued on a timer before it. The scene and the task view live on from test to test, so a test
 * closes its dialog and puts back the handler, window width or store answer it changed.
 */
#include "countingdialoghandler.h"
#include "scenefixture.h"
#include "testenvironment.h"
#include "xaqmlhelper.h"

#include <QQuickItem>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {
// These names are the keys for MainWindowScene's dialog() and dialogContent() and also serve as
// test row names. Where they are compared with a QByteArray, the characters are compared, not the
// pointers.
const char *const MessageDialog = "messageDialog_";
const char *const InputDialog = "textInputDialog_";
const char *const RatingDialog = "ratingInputDialog_";

// A step of a keyboard walk that is "tab" or "backtab": its key pressed in
// the window; false for any other step.
bool pressedTabKey(QQuickWindow *window, const QString &step)
{
    // Button and field names fall through here with false, which tells the walk loops to treat the
    // step as a focus check instead of a key.
    if (step != QLatin1String("tab") && step != QLatin1String("backtab"))
        return false;
    const bool back = step == QLatin1String("backtab");
    // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier set, so the
    // simulated event carries both.
    QTest::keyClick(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return true;
}
} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a test from the slot of
// the same name with "_data" added. One instance, and so one scene, serves the whole run.
class TestSceneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed check in this slot makes Qt Test skip the test functions, so they can use
        // m_scene and its root without checking for null.
        setGlobalsHandler(&m_globals);
        m_scene = std::make_unique<MainWindowScene>(&m_taskView, &m_controller, &m_globals);
        QVERIFY(m_scene->root);
        QVERIFY2(m_scene->warnings.isEmpty(), qPrintable(m_scene->warnings.join(QLatin1Char('\n'))));
        // XAQMLHelper objects are created in the tests without any reference to the scene; the
        // root registered here is what connects their requests to it.
        setMainWindowRootObject(m_scene->root);
    }
    void cleanupTestCase()
    {
        // The root belongs to m_scene, which is destroyed with the test object. Clearing the
        // registration first keeps the global pointer from outliving it.
        setMainWindowRootObject(nullptr);
    }
    void cleanup()
    {
        // Qt Test calls this after each data row, so a QML warning is reported next to the row
        // that was running when it appeared.
        QVERIFY2(m_scene->warnings.isEmpty(), qPrintable(m_scene->warnings.join(QLatin1Char('\n'))));
    }

    void protocol_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("result");
        // Label order is Info, Cancel, OK throughout these tests; an empty string hides that
        // button.
        const QStringList all = {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")};
        const struct
        {
            // The results are 0 for cancel, 1 for confirm and 2 for info. Escape and closing the
            // window count as cancel, Return as confirm.
            const char *action;
            int result;
        } actions[] = {{"ok", 1}, {"return", 1}, {"cancel", 0}, {"escape", 0}, {"close", 0}, {"info", 2}};
        // Three dialogs times six actions give 18 rows, named like "messageDialog_ ok"; the two
        // rows added below make 20.
        for (const char *dialog : {MessageDialog, InputDialog, RatingDialog}) {
            for (const auto &action : actions) {
                QTest::addRow("%s %s", dialog, action.action)
                    << QString::fromLatin1(dialog) << QString::fromLatin1(action.action) << all << action.result;
            }
        }
        // Keys work with the buttons they stand for hidden.
        QTest::newRow("message return without OK") << QString::fromLatin1(MessageDialog) << QStringLiteral("return")
                                                   << QStringList({QString(), QStringLiteral("Cancel"), QString()})
                                                   << 1;
        QTest::newRow("message escape without Cancel")
            << QString::fromLatin1(MessageDialog) << QStringLiteral("escape")
            << QStringList({QString(), QString(), QStringLiteral("OK")}) << 0;
    }
    void protocol()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, action);
        QFETCH(QStringList, labels);
        QFETCH(int, result);
        const QByteArray name = dialog.toLatin1();

        // Through the runner: the answer the caller gets.
        actLater(name, action);
        // The timer set just before fires while this call waits for the answer. In the other order
        // the call would wait with nobody to answer it.
        QCOMPARE(runDialog(name, labels), result);
        QTRY_VERIFY(!m_scene->dialog(name)->property("visible").toBool());

        // With a recording handler: exactly one call per ending.
        CountingDialogHandler recorder;
        // With a handler object in this property the ending is recorded as a method name, so the
        // same action can be checked a second time without an exec call.
        m_scene->root->setProperty(handlerProperty(name), QVariant::fromValue<QObject *>(&recorder));
        actLater(name, action);
        showDirectly(name, labels);
        QTRY_VERIFY(!recorder.calls.isEmpty());
        QVERIFY(!m_scene->dialog(name)->property("visible").toBool());
        // The first call has arrived already; this pause leaves time for a wrongly repeated one,
        // which would make the list longer than the single entry compared below.
        QTest::qWait(50);
        const char *expected[] = {"cancel", "confirm", "info"};
        // The result code doubles as the index: 0 is "cancel", 1 is "confirm", 2 is "info".
        QCOMPARE(recorder.calls, QStringList(QString::fromLatin1(expected[result])));
        // The recorder is a local object, so the root has to let go of it before this function
        // returns.
        m_scene->root->setProperty(handlerProperty(name), 0);
    }

    void inputDialogDeliversTheText()
    {
        // Runs while the exec call below is waiting, because that call returns only after the
        // Return key sent here has confirmed the dialog.
        QTimer::singleShot(50, this, [this] {
            QQuickItem *field = findItem(m_scene->dialogContent(InputDialog), QStringLiteral("dialogInput"));
            QTRY_VERIFY(field->hasActiveFocus());
            // The preset "Plan" must not be selected: typing over a selection would replace it and
            // leave " v2" instead of "Plan v2".
            QCOMPARE(field->property("selectedText").toString(), QString());
            typeText(field->window(), " v2");
            QTest::keyClick(field->window(), Qt::Key_Return);
        });
        XAQMLHelper helper;
        // The labels come after the four text arguments: no Info button, "Cancel", and "Save
        // Template" as the confirm button. The last argument, "Plan", is the text the field starts
        // with.
        QCOMPARE(helper.execInputForApplication(QStringLiteral("Save Template"), QStringLiteral("Save Template"),
                                                QString(), QString(), QString(), QStringLiteral("Cancel"),
                                                QStringLiteral("Save Template"), QStringLiteral("Plan")),
                 1);
        QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Plan v2"));
    }

    // Tab and Shift+Tab through a dialog's fields and buttons, typing into
    // each field, then Return confirms with what was typed or Escape cancels;
    // Return or Space on a focused button presses that button.
    void keyboardWalksTheFields_data()
    {
        QTest::addColumn<QString>("dialog");
        // "field=text": the field that has the focus now, and what is typed
        // into it; "button": the button that has the focus now; "tab" and
        // "backtab" move on.
        QTest::addColumn<QStringList>("walk");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("values");
        // The first field collects "good", then " tool" on the second visit, which gives "good
        // tool". The walk ends in the reply field because Return in the review field starts a new
        // line and would not confirm. The empty text after the last "=" types nothing and just
        // checks the focus.
        const QStringList rating = {"dialogReviewInput=good", "tab", "dialogReplyInput=me@example.org", "backtab",
                                    "dialogReviewInput= tool", "tab", "dialogReplyInput="};
        QTest::newRow("rating, Return") << QString::fromLatin1(RatingDialog) << rating << int(Qt::Key_Return)
                                        << "confirm" << QStringList{"good tool", "me@example.org"};
        // Cancelling does not throw the typed text away: the expected values are the same as for
        // Return.
        QTest::newRow("rating, Escape") << QString::fromLatin1(RatingDialog) << rating << int(Qt::Key_Escape)
                                        << "cancel" << QStringList{"good tool", "me@example.org"};
        // With the Info button hidden the ring is field, Cancel, confirm. The walk goes round it
        // once forwards and once backwards, and " v2" typed at the second visit must be appended
        // to "Plan", not replace it.
        const QStringList input = {"dialogInput=Plan", "tab", "cancelButton", "tab", "confirmButton", "tab",
                                   "dialogInput= v2", "backtab", "confirmButton", "backtab", "cancelButton",
                                   "backtab", "dialogInput="};
        QTest::newRow("input, Return") << QString::fromLatin1(InputDialog) << input << int(Qt::Key_Return)
                                       << "confirm" << QStringList{"Plan v2"};
        QTest::newRow("input, Escape") << QString::fromLatin1(InputDialog) << input << int(Qt::Key_Escape)
                                       << "cancel" << QStringList{"Plan v2"};
        // Return presses the focused button, so on Cancel it must give "cancel", although in the
        // field the same key confirms.
        const QStringList toCancel = {"dialogInput=Plan", "tab", "cancelButton"};
        QTest::newRow("input, Return on Cancel") << QString::fromLatin1(InputDialog) << toCancel
                                                 << int(Qt::Key_Return) << "cancel" << QStringList{"Plan"};
        const QStringList toConfirm = {"dialogInput=Plan", "tab", "cancelButton", "tab", "confirmButton"};
        QTest::newRow("input, Space on confirm") << QString::fromLatin1(InputDialog) << toConfirm
                                                 << int(Qt::Key_Space) << "confirm" << QStringList{"Plan"};
        // Goes on from the reply field into the button row, where the Info button comes before
        // Cancel.
        const QStringList ratingButtons = {"dialogReviewInput=good", "tab", "dialogReplyInput=me@example.org",
                                           "tab", "infoButton", "tab", "cancelButton"};
        QTest::newRow("rating, Return on Cancel") << QString::fromLatin1(RatingDialog) << ratingButtons
                                                  << int(Qt::Key_Return) << "cancel"
                                                  << QStringList{"good", "me@example.org"};
    }

    void keyboardWalksTheFields()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, walk);
        QFETCH(int, endKey);
        QFETCH(QString, call);
        QFETCH(QStringList, values);
        const QByteArray name = dialog.toLatin1();
        CountingDialogHandler recorder;
        m_scene->root->setProperty(handlerProperty(name), QVariant::fromValue<QObject *>(&recorder));
        QObject *shown = m_scene->dialog(name);
        if (name == RatingDialog) {
            // Shows the dialog too and waits for its window, while the other branch has to prepare
            // and show in two steps.
            openRating(4);
        } else {
            // Functions written in QML without types take and return QVariant, so the arguments
            // are passed as QVariant; invokeMethod looks the function up by these types.
            QMetaObject::invokeMethod(m_scene->root, "prepInputDialog", Q_ARG(QVariant, QStringLiteral("Name")),
                                      Q_ARG(QVariant, QStringLiteral("Name")), Q_ARG(QVariant, QString()),
                                      Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
            showDirectly(name, {QString(), QStringLiteral("Cancel"), QStringLiteral("OK")});
        }
        QQuickItem *content = m_scene->dialogContent(name);
        // Key events need a window that is on the screen, and the content has a window only once
        // the dialog has been shown. The order of the conditions keeps a null window from being
        // used.
        QTRY_VERIFY(shown->property("visible").toBool() && content->window() && content->window()->isExposed());
        QQuickWindow *window = content->window();

        for (const QString &step : walk) {
            if (pressedTabKey(window, step))
                continue;
            // The part before "=" is the object name; a step without "=", such as "cancelButton",
            // comes back whole.
            QQuickItem *field = findItem(content, step.section(QLatin1Char('='), 0, 0));
            QVERIFY2(field, qPrintable(step));
            // Focus may arrive a little after the key, so this retries. On failure the message
            // names the item that holds the focus instead.
            QTRY_VERIFY2(field->hasActiveFocus(),
                         qPrintable(step + QLatin1String(", focus in ")
                                    + (window->activeFocusItem() ? window->activeFocusItem()->objectName()
                                                                 : QStringLiteral("nothing"))));
            // A step without "=" is a button: beyond having the focus it must show its focus
            // frame, and nothing is typed into it.
            if (!step.contains(QLatin1Char('='))) {
                QQuickItem *mark = findItem(field, QStringLiteral("keyboardFocusMark"));
                QVERIFY2(mark && mark->isVisible(), qPrintable(step));
                continue;
            }
            // Takes everything after the first "=", leading blanks included, so "dialogInput= v2"
            // types " v2". The temporary byte array lives until typeText returns, so the pointer
            // stays valid while it types.
            typeText(window, step.section(QLatin1Char('='), 1).toLatin1().constData());
        }
        QTest::keyClick(window, Qt::Key(endKey));
        // Compares the whole list, so a second call or a call of another kind fails as well as a
        // missing one.
        QTRY_COMPARE(recorder.calls, QStringList{call});
        QVERIFY(!shown->property("visible").toBool());
        if (name == RatingDialog) {
            // The order of the values follows the rating rows: review first, then reply. Input
            // rows have a single value.
            QCOMPARE(shown->property("reviewValue").toString(), values.at(0));
            QCOMPARE(shown->property("replyValue").toString(), values.at(1));
        } else {
            QCOMPARE(shown->property("inputValue").toString(), values.at(0));
        }
        // The dialogs keep what was typed for their next showing; the next test starts empty.
        if (name == RatingDialog) {
            for (const char *value : {"reviewValue", "replyValue"})
                shown->setProperty(value, QString());
        }
        m_scene->root->setProperty(handlerProperty(name), 0);
    }

    // The message dialog from the keyboard alone: the default button has
    // the keyboard at the showing, Tab and Shift+Tab go round the shown
    // buttons with a focus frame, Return or Space presses the focused one
    // and Escape cancels.
    void messageKeysChooseTheButton_data()
    {
        QTest::addColumn<QStringList>("labels");
        // The button that has the keyboard now, or "tab" and "backtab".
        QTest::addColumn<QStringList>("walk");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<QString>("call");
        // Tab goes from confirm round to Info, then Cancel, then back to confirm; Shift+Tab goes
        // the other way. The rows below start on confirm, the default button.
        const QStringList all = {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("Delete")};
        QTest::newRow("Return at once") << all << QStringList{"confirmButton"} << int(Qt::Key_Return) << "confirm";
        QTest::newRow("Tab round to Info, Return") << all << QStringList{"confirmButton", "tab", "infoButton"}
                                                   << int(Qt::Key_Return) << "info";
        QTest::newRow("Tab to Cancel, Return")
            << all << QStringList{"confirmButton", "tab", "infoButton", "tab", "cancelButton"} << int(Qt::Key_Return)
            << "cancel";
        QTest::newRow("Shift+Tab to Cancel, Space")
            << all << QStringList{"confirmButton", "backtab", "cancelButton"} << int(Qt::Key_Space) << "cancel";
        QTest::newRow("Shift+Tab round, Return")
            << all
            << QStringList{"confirmButton", "backtab", "cancelButton", "backtab", "infoButton", "backtab",
                           "confirmButton"}
            << int(Qt::Key_Return) << "confirm";
        QTest::newRow("Escape on Info") << all << QStringList{"confirmButton", "tab", "infoButton"}
                                        << int(Qt::Key_Escape) << "cancel";
        // With Info hidden the ring has two stops, so two Tabs lead back to the confirm button.
        QTest::newRow("Cancel and Delete, Tab round")
            << QStringList{QString(), QStringLiteral("Cancel"), QStringLiteral("Delete")}
            << QStringList{"confirmButton", "tab", "cancelButton", "tab", "confirmButton"} << int(Qt::Key_Return)
            << "confirm";
    }
    void messageKeysChooseTheButton()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, walk);
        QFETCH(int, endKey);
        QFETCH(QString, call);
        CountingDialogHandler recorder;
        m_scene->root->setProperty(handlerProperty(MessageDialog), QVariant::fromValue<QObject *>(&recorder));
        // Fills in title and text only; the labels come with the show call that follows.
        QMetaObject::invokeMethod(m_scene->root, "prepMessageDialog", Q_ARG(QVariant, QStringLiteral("Delete")),
                                  Q_ARG(QVariant, QStringLiteral("Delete \"Plan the trip\"?")),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
        showDirectly(MessageDialog, labels);
        QObject *shown = m_scene->dialog(MessageDialog);
        QQuickItem *content = m_scene->dialogContent(MessageDialog);
        QTRY_VERIFY(shown->property("visible").toBool() && content->window() && content->window()->isExposed());
        QQuickWindow *window = content->window();
        for (const QString &step : walk) {
            if (pressedTabKey(window, step))
                continue;
            QQuickItem *button = findItem(content, step);
            // The first step of a walk is "confirmButton", so this also proves that the default
            // button gets the focus at the showing, before any key is sent.
            QTRY_VERIFY2(button->hasActiveFocus(),
                         qPrintable(step + QLatin1String(", focus in ")
                                    + (window->activeFocusItem() ? window->activeFocusItem()->objectName()
                                                                 : QStringLiteral("nothing"))));
            QQuickItem *mark = findItem(button, QStringLiteral("keyboardFocusMark"));
            QVERIFY2(mark && mark->isVisible(), qPrintable(step));
        }
        QTest::keyClick(window, Qt::Key(endKey));
        QTRY_COMPARE(recorder.calls, QStringList{call});
        // Has to be closed before the next row, which opens the same dialog object again.
        QTRY_VERIFY(!shown->property("visible").toBool());
        m_scene->root->setProperty(handlerProperty(MessageDialog), 0);
    }

    void overlappingRequestsAreBothAnswered()
    {
        // -1 is none of the three answers, so an inner request that is never answered cannot pass
        // for one that was.
        int innerResult = -1;
        // Timeline from the outer request: at 50 ms the second request is made, at about 150 ms OK
        // answers the first with 1, and at about 450 ms Info answers the second with 2. Both
        // clicks are queued before the inner exec call, since that call waits in turn. Different
        // answers show that neither request received the other's.
        QTimer::singleShot(50, this, [&] {
            // The first dialog is open; a second question of the same kind
            // waits for it and is answered afterwards.
            QTimer::singleShot(100, this, [this] { act(MessageDialog, QStringLiteral("ok")); });
            QTimer::singleShot(400, this, [this] { act(MessageDialog, QStringLiteral("info")); });
            XAQMLHelper inner;
            innerResult = inner.execDialogForApplication(QStringLiteral("Second"), QStringLiteral("Second"), QString(),
                                                         QString(), QStringLiteral("Info"), QStringLiteral("Cancel"),
                                                         QStringLiteral("OK"));
        });
        XAQMLHelper outer;
        QCOMPARE(outer.execDialogForApplication(QStringLiteral("First"), QStringLiteral("First"), QString(), QString(),
                                                QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")),
                 1);
        QTRY_COMPARE(innerResult, 2);
        // Both requests use the same dialog object, so its title shows that the second question
        // replaced the first.
        QCOMPARE(m_scene->dialog(MessageDialog)->property("title").toString(), QStringLiteral("Second"));
    }

    void starColours_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("hover");
        QTest::addColumn<QStringList>("colours");
        // Written in lower case because QColor::name() returns "#rrggbb" that way and the lists
        // are compared as strings.
        const QString active = QStringLiteral("#2f80d1");
        const QString rest = QStringLiteral("#8e8e93");
        const QString hover = QStringLiteral("#636366");
        QTest::newRow("0 stars") << 0 << 0 << QStringList({rest, rest, rest, rest, rest});
        QTest::newRow("1 star") << 1 << 0 << QStringList({active, rest, rest, rest, rest});
        QTest::newRow("4 stars") << 4 << 0 << QStringList({active, active, active, active, rest});
        QTest::newRow("5 stars") << 5 << 0 << QStringList({active, active, active, active, active});
        // Hovering replaces the rating in the display and is not added to it: with 4 stars and the
        // pointer on the second, two stars take the hover colour and the other three the rest
        // colour.
        QTest::newRow("4 stars, hover on 2") << 4 << 2 << QStringList({hover, hover, rest, rest, rest});
        QTest::newRow("1 star, hover on 5") << 1 << 5 << QStringList({hover, hover, hover, hover, hover});
    }
    void starColours()
    {
        QFETCH(int, rating);
        QFETCH(int, hover);
        QFETCH(QStringList, colours);
        openRating(rating);
        QQuickItem *content = m_scene->dialogContent(RatingDialog);
        // hover counts stars from 1 and cells count from 0, so a hover of 2 moves to starCell1.
        // With 0 the pointer is not moved.
        if (hover > 0)
            QTest::mouseMove(content->window(), centreOf(cell(hover - 1)));
        QTRY_COMPARE(shownStarColours(), colours);
        closeRating();
    }

    void clickOnStarTwoGivesTwo()
    {
        openRating(4);
        QQuickWindow *window = m_scene->dialogContent(RatingDialog)->window();
        // The pointer is moved onto the star first, so that the hover colours could apply when the
        // click comes.
        QTest::mouseMove(window, centreOf(cell(1)));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(cell(1)));
        QCOMPARE(m_scene->dialog(RatingDialog)->property("currentRating").toInt(), 2);
        // Shown at once, with the pointer still on the star.
        const QString active = QStringLiteral("#2f80d1");
        const QString rest = QStringLiteral("#8e8e93");
        // The chosen rating wins over the hover colours right after the click, though the pointer
        // has not left: two active stars, three at rest.
        QCOMPARE(shownStarColours(), QStringList({active, active, rest, rest, rest}));
        QVariant value;
        // The host reads the rating through this function of the root, so it must agree with the
        // dialog's own property.
        QMetaObject::invokeMethod(m_scene->root, "ratingInputGetLastRatingValue", Q_RETURN_ARG(QVariant, value));
        QCOMPARE(value.toInt(), 2);
        closeRating();

        // The next opening starts again from the host's rating.
        openRating(4);
        QCOMPARE(m_scene->dialog(RatingDialog)->property("currentRating").toInt(), 4);
        closeRating();
    }

    void ratingFormFields()
    {
        // Puts in a leftover value before the opening; openRating passes an empty reply text,
        // which must replace it.
        m_scene->dialog(RatingDialog)->setProperty("replyValue", QStringLiteral("old@example.org"));
        openRating(3);
        QObject *dialog = m_scene->dialog(RatingDialog);
        QCOMPARE(dialog->property("replyValue").toString(), QString());
        QCOMPARE(dialog->property("confirmButtonLabel").toString(), QStringLiteral("Send Rating"));
        QQuickItem *review = findItem(m_scene->dialogContent(RatingDialog), QStringLiteral("dialogReviewInput"));
        QTRY_VERIFY(review->hasActiveFocus());
        // Return in the review area starts a new line; the dialog stays.
        typeText(review->window(), "good");
        QTest::keyClick(review->window(), Qt::Key_Return);
        typeText(review->window(), "tool");
        QVERIFY(dialog->property("visible").toBool());
        // Return added a line break between the two words and did not confirm, so the dialog is
        // still open for closeRating.
        QCOMPARE(dialog->property("reviewValue").toString(), QStringLiteral("good\ntool"));
        closeRating();

        // A store answer switches the form and the confirm label.
        m_taskView.storeAnswer = true;
        // The answer is set before the opening because the form and the label are checked right
        // after it.
        openRating(5);
        QCOMPARE(dialog->property("rateOnAppStore").toBool(), true);
        QCOMPARE(dialog->property("confirmButtonLabel").toString(), QStringLiteral("Rate on AppStore"));
        closeRating();
        // The task view is shared by the tests, so the answer is put back for those that expect
        // the ordinary form.
        m_taskView.storeAnswer = false;
    }

    void noRatingOfZeroStars()
    {
        CountingDialogHandler recorder;
        m_scene->root->setProperty("messageRatingInputHandler", QVariant::fromValue<QObject *>(&recorder));
        openRating(0);
        QQuickItem *content = m_scene->dialogContent(RatingDialog);
        QVERIFY(!findItem(content, QStringLiteral("confirmButton"))->isEnabled());
        // In the reply field Return would normally confirm; in the review field it would just add
        // a line, and the check below would prove nothing.
        findItem(content, QStringLiteral("dialogReplyInput"))->forceActiveFocus();
        QTest::keyClick(content->window(), Qt::Key_Return);
        QVERIFY(m_scene->dialog(RatingDialog)->property("visible").toBool());
        QVERIFY(recorder.calls.isEmpty());
        closeRating();
        // The rejection is the first and only call: the Return key before it left no trace in the
        // list.
        QCOMPARE(recorder.calls, QStringList(QStringLiteral("cancel")));
        m_scene->root->setProperty("messageRatingInputHandler", 0);
    }

    void messageButtonLayout_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("spacer");
        // The spacer goes with the Info button: it is expected in the two rows that show Info and
        // missing in the row without it.
        QTest::newRow("info only") << QStringList({QStringLiteral("Help"), QString(), QString()})
                                   << QStringList({QStringLiteral("infoButton")}) << true;
        QTest::newRow("cancel and OK") << QStringList({QString(), QStringLiteral("Cancel"), QStringLiteral("OK")})
                                       << QStringList({QStringLiteral("cancelButton"), QStringLiteral("confirmButton")})
                                       << false;
        QTest::newRow("all three") << QStringList({QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")})
                                   << QStringList({QStringLiteral("infoButton"), QStringLiteral("cancelButton"),
                                                   QStringLiteral("confirmButton")})
                                   << true;
    }
    void messageButtonLayout()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, shown);
        QFETCH(bool, spacer);
        showDirectly(MessageDialog, labels);
        QQuickItem *content = m_scene->dialogContent(MessageDialog);
        QTRY_VERIFY(m_scene->dialog(MessageDialog)->property("visible").toBool() && content->window()
                    && content->window()->isExposed());
        // The button row lays its buttons out in the polish before the
        // dialog's first frame, the one the user sees.
        QVERIFY(QQuickTest::qWaitForItemPolished(findItem(content, QStringLiteral("confirmButton"))
                                                     ->parentItem()));
        QStringList visible;
        // Goes through the names in a fixed order, so the list can be compared with the expected
        // one directly. Hidden buttons are still found in the item tree, which is why visibility
        // is asked separately.
        for (const char *name : {"infoButton", "cancelButton", "confirmButton"}) {
            QQuickItem *button = findItem(content, QLatin1String(name));
            if (button->isVisible())
                visible << QLatin1String(name);
            // Short labels take the minimum width.
            if (button->isVisible())
                QCOMPARE(button->width(), 128.0);
        }
        QCOMPARE(visible, shown);
        QQuickItem *spacerItem = findItem(content, QStringLiteral("infoButtonSpacer"));
        QCOMPARE(spacerItem->isVisible(), spacer);
        // The width of a hidden spacer is not checked.
        if (spacer)
            QCOMPARE(spacerItem->width(), 32.0);
        // The confirm button sits at the right edge of the inner frame.
        if (shown.contains(QStringLiteral("confirmButton"))) {
            QQuickItem *confirm = findItem(content, QStringLiteral("confirmButton"));
            // Maps the button's right edge into the content's coordinates; it must lie 8 pixels
            // inside the content's width.
            QCOMPARE(confirm->mapToItem(content, QPointF(confirm->width(), 0)).x(), content->width() - 8);
        }
        // The row with just the Info button has no Cancel to click, so the dialog is rejected by a
        // direct call that works for the three rows alike.
        QMetaObject::invokeMethod(m_scene->dialog(MessageDialog), "reject");
        QTRY_VERIFY(!m_scene->dialog(MessageDialog)->property("visible").toBool());
    }

    // Each modal dialog's window takes its frame's size and, at its showing,
    // the controller's fonts in its own sizes.
    void windowTakesItsFramesSizeAndFonts_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : {MessageDialog, InputDialog, RatingDialog})
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
    }
    void windowTakesItsFramesSizeAndFonts()
    {
        QFETCH(QString, dialog);
        const QByteArray name = dialog.toLatin1();
        QObject *window = m_scene->dialog(name);
        showDirectly(name, {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")});
        QQuickItem *content = m_scene->dialogContent(name);
        QTRY_VERIFY(window->property("visible").toBool() && content->window() && content->window()->isExposed());
        QCOMPARE(window->property("width").toReal(), content->implicitWidth());
        QCOMPARE(window->property("height").toReal(), content->implicitHeight());
        // Builds the property names from the prefix: "title" compares the pixel size of titleFont
        // with titleFontSize.
        for (const char *font : {"title", "info", "button"}) {
            QCOMPARE(window->property(QByteArray(font) + "Font").value<QFont>().pixelSize(),
                     window->property(QByteArray(font) + "FontSize").toInt());
        }
        act(name, QStringLiteral("cancel"));
        QTRY_VERIFY(!window->property("visible").toBool());
    }

    void dialogWidthClass_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two rows sit on either side of the limit: a width of 480 still counts as narrow, 481
        // as wide.
        QTest::newRow("480") << 480 << false;
        QTest::newRow("481") << 481 << true;
    }
    void dialogWidthClass()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        // The dialogs follow the width of the main window, so they can be measured here without
        // being shown.
        m_scene->root->setWidth(width);
        for (const char *name : {MessageDialog, InputDialog, RatingDialog})
            QCOMPARE(m_scene->dialog(name)->property("wideDisplaySize").toBool(), wide);
        QCOMPARE(m_scene->dialogContent(MessageDialog)->implicitWidth(), wide ? 480.0 : 320.0);
        // The narrow layout is smaller across but taller: 320 by 268 against 480 by 188.
        QCOMPARE(m_scene->dialogContent(MessageDialog)->implicitHeight(), wide ? 188.0 : 268.0);
        // Later tests share this root, so it goes back to a wide size.
        m_scene->root->setWidth(1100);
    }

private:
    // Any name other than the message and input dialogs gets the rating handler's property. The
    // string literals returned stay valid for the whole run.
    static const char *handlerProperty(const QByteArray &dialog)
    {
        if (dialog == MessageDialog)
            return "messageDialogHandler";
        return dialog == InputDialog ? "messageInputHandler" : "messageRatingInputHandler";
    }

    // Returns what the exec call returns: 0, 1 or 2. Callers queue the action that ends the dialog
    // beforehand. For the rating dialog only the first label is used.
    int runDialog(const QByteArray &dialog, const QStringList &labels)
    {
        XAQMLHelper helper;
        if (dialog == MessageDialog)
            return helper.execDialogForApplication(QStringLiteral("Title"), QStringLiteral("Text"), QString(),
                                                   QString(), labels.at(0), labels.at(1), labels.at(2));
        if (dialog == InputDialog)
            return helper.execInputForApplication(QStringLiteral("Title"), QStringLiteral("Text"), QString(), QString(),
                                                  labels.at(0), labels.at(1), labels.at(2), QStringLiteral("value"));
        // The rating dialog keeps its own labels; the Info label is set here.
        m_scene->dialog(RatingDialog)->setProperty("infoButtonLabel", labels.at(0));
        return helper.execRatingInputForApplication(QStringLiteral("Rate"), QStringLiteral("Rate"), QString(),
                                                    QString(), QString(), QString(), QString(), QString(), QString(),
                                                    QString(), 4);
    }

    // Opens a dialog without XAQMLHelper, so it returns while the dialog is open and the answer
    // goes to the handler property. For the message and input dialogs it does not wait for the
    // window; the caller or act() does that.
    void showDirectly(const QByteArray &dialog, const QStringList &labels)
    {
        if (dialog == RatingDialog) {
            m_scene->dialog(RatingDialog)->setProperty("infoButtonLabel", labels.at(0));
            openRating(4);
            return;
        }
        const char *show = dialog == MessageDialog ? "showMessageDialogWithButtons" : "showInputDialogWithButtons";
        QMetaObject::invokeMethod(m_scene->root, show, Q_ARG(QVariant, labels.at(0)), Q_ARG(QVariant, labels.at(1)),
                                  Q_ARG(QVariant, labels.at(2)));
    }

    // Prepares the texts and the starting rating, shows the dialog and waits until its window is
    // on the screen. A failed wait marks the test as failed but leaves only this function, not the
    // test that called it.
    void openRating(int rating)
    {
        QMetaObject::invokeMethod(m_scene->root, "prepRatingInputDialog", Q_ARG(QVariant, QStringLiteral("Rate")),
                                  Q_ARG(QVariant, QStringLiteral("Rate")), Q_ARG(QVariant, QString()),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, QStringLiteral("Reply")),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()), Q_ARG(QVariant, rating));
        QMetaObject::invokeMethod(m_scene->root, "showRatingInputDialogWithDefaultButtons");
        QQuickItem *content = m_scene->dialogContent(RatingDialog);
        QTRY_VERIFY(m_scene->dialog(RatingDialog)->property("visible").toBool() && content->window()
                    && content->window()->isExposed());
    }

    // Ends the dialog as a cancel, which a handler set at the time gets to see, and waits until it
    // is hidden so that the next opening starts from a closed dialog.
    void closeRating()
    {
        QMetaObject::invokeMethod(m_scene->dialog(RatingDialog), "reject");
        QTRY_VERIFY(!m_scene->dialog(RatingDialog)->property("visible").toBool());
    }

    // Repeater rows are found through the item tree.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // The index runs from 0 to 4, so star two is cell(1).
    QQuickItem *cell(int index) const
    {
        return findItem(m_scene->dialogContent(RatingDialog), QStringLiteral("starCell%1").arg(index));
    }

    QStringList shownStarColours() const
    {
        QStringList colours;
        for (int i = 0; i < 5; ++i) {
            QQuickItem *star = findItem(m_scene->dialogContent(RatingDialog), QStringLiteral("star%1").arg(i));
            colours << star->property("color").value<QColor>().name();
        }
        return colours;
    }

    // Sends one key click per character to the window, which passes it to the item with the focus;
    // the field must have the focus before. An empty text sends nothing.
    static void typeText(QWindow *window, const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }

    // Scene coordinates are the window's coordinates, which is what the simulated mouse events
    // expect.
    static QPoint centreOf(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // The name and the action are captured by value because the caller's variables may be gone
    // when the timer fires. The 50 ms need not be exact, since act() waits for the dialog itself.
    void actLater(const QByteArray &dialog, const QString &action)
    {
        QTimer::singleShot(50, this, [this, dialog, action] { act(dialog, action); });
    }

    // Ends the open dialog the way a user would.
    void act(const QByteArray &dialog, const QString &action)
    {
        QQuickItem *content = m_scene->dialogContent(dialog);
        QTRY_VERIFY(m_scene->dialog(dialog)->property("visible").toBool() && content->window()
                    && content->window()->isExposed());
        QQuickWindow *window = content->window();
        // Clicks the middle of the button through the window, so the event takes the same way as a
        // user's click and needs the button to be visible.
        const auto click = [&](const char *name) {
            QQuickItem *button = findItem(content, QLatin1String(name));
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
        };
        if (action == QLatin1String("ok")) {
            click("confirmButton");
        } else if (action == QLatin1String("cancel")) {
            click("cancelButton");
        } else if (action == QLatin1String("info")) {
            click("infoButton");
        } else if (action == QLatin1String("close")) {
            // Closes the window itself, without pressing a button; the dialog must answer it as a
            // cancel.
            window->close();
        } else {
            // In the rating dialog Return belongs to the reply field.
            if (dialog == RatingDialog)
                findItem(content, QStringLiteral("dialogReplyInput"))->forceActiveFocus();
            // Besides "return", whatever action name is left ends up here as Escape.
            QTest::keyClick(window, action == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
        }
    }

    XAGlobalsHandler m_globals;
    RecordingTaskView m_taskView;
    MainWindowQMLIntegrated m_controller;
    // Declared last and therefore destroyed first, while the handler, task view and controller
    // whose addresses it was given still exist. It is empty until initTestCase has run.
    std::unique_ptr<MainWindowScene> m_scene;
};

// The class is declared in a source file, not a header, so its generated meta-object code has to
// be included after it.
QUORVANE_TEST_MAIN(TestSceneDialogs)
#include "tst_scene_dialogs.moc"
