/*
 * Opens the message box, modally or plainly, and checks its answers, parent, buttons and sizes.
 * Where a call blocks until the box closes, the test queues a zero timer beforehand; the timer
 * fires in the box's own event loop, finds the box with activeBox() and presses something.
 * buttonNamed() finds buttons by their text, so the texts a test sets are also its means of
 * reaching them. The size tests compare the box with the height its text label asks for.
 */
#include "dialogpresenter.h"
#include "testenvironment.h"
#include "xamessagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Matches the exact text and also finds hidden buttons. Callers use the result without a check, so
// the name has to be one that a button carries at that moment.
QPushButton *buttonNamed(XAMessageBox &box, const QString &text)
{
    for (QPushButton *button : box.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Gives null when no modal widget is open and also when the open one is of another type.
XAMessageBox *activeBox()
{
    return qobject_cast<XAMessageBox *>(QApplication::activeModalWidget());
}
} // namespace

class TestXAMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void answerTellsTheButton_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << "OK" << 1;
        QTest::newRow("cancel") << "Cancel" << 0;
        QTest::newRow("info") << "More" << 2;
        // Escape and closing the window must count as a cancel, so both expect 0.
        QTest::newRow("Escape") << "Escape" << 0;
        QTest::newRow("closing the window") << "close" << 0;
    }

    void answerTellsTheButton()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        XAMessageBox box;
        box.setText(QStringLiteral("Backup Folder does not exist"));
        box.setInformativeText(QStringLiteral("Please choose another folder."));
        box.setConfirmButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Cancel"));
        box.setInfoButtonText(QStringLiteral("More"));
        // Has to be queued before exec(), which does not return until the box is closed. The
        // answer is captured by copy.
        QTimer::singleShot(0, this, [answer] {
            XAMessageBox *shown = activeBox();
            QVERIFY(shown);
            // "Escape" and "close" are handled apart, as no button carries these texts. Any other
            // answer is taken as the text of the button to click, so the rows must match the texts
            // set above.
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else if (answer == QLatin1String("close"))
                shown->close();
            else
                QTest::mouseClick(buttonNamed(*shown, answer), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), result);
    }

    // A notice over a dialog of widgets is this box on top of that dialog,
    // whichever presenter is installed.
    void noticeOverAWindowSitsOnIt()
    {
        QDialog window;
        window.show();
        // Filled while the box is open and compared after the call has returned, so no check
        // depends on the box still existing.
        QString parentTitle;
        QStringList texts;
        QTimer::singleShot(0, this, [&] {
            XAMessageBox *shown = activeBox();
            QVERIFY(shown);
            // Without a parent the title stays empty, and the comparison below fails instead of
            // the test crashing.
            parentTitle = shown->parentWidget() ? shown->parentWidget()->windowTitle() : QString();
            for (const QLabel *label : shown->findChildren<QLabel *>())
                texts << label->text();
            QTest::mouseClick(buttonNamed(*shown, QStringLiteral("Close")), Qt::LeftButton);
        });
        // Set after the timer was queued but before the event loop runs, so the lambda already
        // sees this title.
        window.setWindowTitle(QStringLiteral("Report Manager"));
        WidgetDialogPresenter().showMessageOver(&window, QStringLiteral("Report Folder does not exist"),
                                                QStringLiteral("It will be created."), QStringLiteral("Close"));
        QCOMPARE(parentTitle, QStringLiteral("Report Manager"));
        QVERIFY2(texts.contains(QStringLiteral("Report Folder does not exist")), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains(QStringLiteral("It will be created.")), qPrintable(texts.join(", ")));
    }

    void buttonsShowOnlyWhenNamed()
    {
        XAMessageBox box;
        box.setText(QStringLiteral("Title"));
        box.setConfirmButtonText(QStringLiteral("OK"));
        box.show();
        // The three buttons exist from the start. Those without a text of their own are hidden,
        // not missing.
        QCOMPARE(box.findChildren<QPushButton *>().size(), 3);
        QVERIFY(buttonNamed(box, QStringLiteral("OK"))->isVisible());
        // "B2" and "B3" are the texts the two unnamed buttons still carry, which is how they can
        // be found here.
        QVERIFY(!buttonNamed(box, QStringLiteral("B2"))->isVisible());
        QVERIFY(!buttonNamed(box, QStringLiteral("B3"))->isVisible());

        // The positions are read right after the texts are set, with no turn of the event loop, so
        // the order must be right at once.
        box.setCancelButtonText(QStringLiteral("Cancel"));
        box.setInfoButtonText(QStringLiteral("More"));
        // The info button at the far left, the cancel button left of the confirm button.
        const int info = buttonNamed(box, QStringLiteral("More"))->x();
        const int cancel = buttonNamed(box, QStringLiteral("Cancel"))->x();
        const int confirm = buttonNamed(box, QStringLiteral("OK"))->x();
        QVERIFY(info < cancel);
        QVERIFY(cancel < confirm);
    }

    void heightFollowsTheText_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << 1;
        QTest::newRow("many lines") << 30;
    }

    void heightFollowsTheText()
    {
        QFETCH(int, lines);
        XAMessageBox box;
        QStringList text;
        for (int line = 0; line < lines; ++line)
            text << QStringLiteral("Line %1 of the explanation.").arg(line);
        box.setInformativeText(text.join(QLatin1Char('\n')));
        QCOMPARE(box.width(), 456);
        // Equal minimum and maximum mean that the height is fixed and the user cannot change it.
        QCOMPARE(box.minimumHeight(), box.maximumHeight());
        if (lines == 1) {
            QCOMPARE(box.height(), 148);
        } else {
            const QLabel *label = nullptr;
            for (const QLabel *candidate : box.findChildren<QLabel *>()) {
                if (candidate->text().startsWith(QLatin1String("Line 0")))
                    label = candidate;
            }
            QVERIFY(label);
            // If the label needs 510 pixels at a width of 330, the box must be 610 high.
            QCOMPARE(box.height(), label->heightForWidth(330) + 100);
            // The sum alone could also hold for a short text: 40 + 100 is 140. This check shows
            // that the box really grew beyond its one-line height.
            QVERIFY(box.height() > 148);
        }
    }

    // A paragraph that wraps, with a long path in it, and a second one: the
    // label gets the lines it needs at the width it has, above the buttons.
    void wrappedTextShowsWhole()
    {
        XAMessageBox box;
        const QString text = QStringLiteral(
            "The database \"/tmp/qt_temp-THdaeQ/Documents/QuorvaneMe/quorvaneme.qvd\" is open in another "
            "program (process 910 on vm). Two programs writing one database would undo each other's changes, so "
            "this one leaves it alone. Nothing has been changed.\nPlease close the other program and choose "
            "\"Retry\", or select another database file.");
        box.setInformativeText(text);
        box.setConfirmButtonText(QStringLiteral("Retry"));
        box.show();
        // Label and button get their final geometry when the box is shown, so measuring has to
        // wait until then.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QLabel *label = nullptr;
        for (const QLabel *candidate : box.findChildren<QLabel *>()) {
            if (candidate->text() == text)
                label = candidate;
        }
        QVERIFY(label);
        // Asks for the height at the label's actual width, not at a fixed one. On failure the
        // message gives both numbers.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        // geometry() is relative to the parent, so this comparison holds only while label and
        // button share one.
        QVERIFY(label->geometry().bottom() < buttonNamed(box, QStringLiteral("Retry"))->geometry().top());
    }
};

QUORVANE_TEST_MAIN(TestXAMessageBox)
#include "tst_xamessagebox.moc"
