/*
 * Checks how clipboard content becomes a task's title and note, one table row for each case. A
 * row's text or HTML goes into a QMimeData and straight to the controller's static conversion, so
 * no controller object is needed.
 */
#include "mainwindowqmlintegrated.h"
#include "testenvironment.h"

#include <QMimeData>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

class TestItemCommands : public QObject
{
    Q_OBJECT

private slots:
    void pastedTask_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");

        QTest::newRow("one line") << "Call Anna" << "" << "Call Anna" << "";
        // The note repeats the whole text, first line included, while a single line gives a title
        // only.
        QTest::newRow("two lines with spaces") << "Call Anna\nabout the plan" << "" << "Call Anna"
                                               << "Call&nbsp;Anna<br>about&nbsp;the&nbsp;plan";
        // Nothing stands before the break to serve as a title, so the text stays whole, line feed
        // included.
        QTest::newRow("leading line feed") << "\nCall Anna" << "" << "\nCall Anna" << "";
        QTest::newRow("signs stay text") << "a < b & c\n<b>not bold</b>" << "" << "a < b & c"
                                         << "a&nbsp;&lt;&nbsp;b&nbsp;&amp;&nbsp;c<br>&lt;b&gt;not&nbsp;bold&lt;/b&gt;";
        QTest::newRow("html with <br/>") << "" << "<b>Title</b><br/>more" << "Title" << "<b>Title</b><br/>more";
        QTest::newRow("html without break") << "" << "<i>Only</i>" << "Only" << "";
        QTest::newRow("empty clipboard") << "" << "" << "" << "";
    }

    void pastedTask()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QString, title);
        QFETCH(QString, note);

        QMimeData data;
        // HTML comes first if a row has both; with neither, the data stays without a format, as
        // for an empty clipboard.
        if (!html.isEmpty())
            data.setHtml(html);
        else if (!text.isEmpty())
            data.setText(text);
        const Controller::PastedTask task = Controller::pastedTaskFromMimeData(&data);
        QCOMPARE(task.title, title);
        QCOMPARE(task.note, note);
    }
};

QUORVANE_TEST_MAIN(TestItemCommands)
#include "tst_itemcommands.moc"
