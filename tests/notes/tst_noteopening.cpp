#include "richtextformat.h"
#include "testenvironment.h"

#include <QTextDocument>
#include <QtTest>

// A note opened in an editor other than the one that wrote it: the writer's
// default font leaves the body, the user's own formats stay in the runs.
class TestNoteOpening : public QObject
{
    Q_OBJECT

private slots:
    void writersFontLeavesTheBody_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("opened");
        QTest::newRow("a writer's whole font")
            << "<html><body style=\" font-family:'Open Sans'; font-size:13pt; font-weight:400; font-style:normal;\">"
               "<p>Seen</p></body></html>"
            << "<html><body style=\"\"><p>Seen</p></body></html>";
        QTest::newRow("other body styles stay")
            << "<body style=\"margin:4px; FONT-SIZE: 9pt; color:#202020\"><p>A</p></body>"
            << "<body style=\"margin:4px; color:#202020\"><p>A</p></body>";
        QTest::newRow("the runs' own fonts stay")
            << "<body style=\" font-family:'Sans Serif';\"><p><span style=\" font-family:'Serif'; font-size:20pt;\">"
               "Big</span></p></body>"
            << "<body style=\"\"><p><span style=\" font-family:'Serif'; font-size:20pt;\">Big</span></p></body>";
        QTest::newRow("no body") << "<p><b>Bold</b></p>" << "<p><b>Bold</b></p>";
        QTest::newRow("plain text") << "font-size:13pt" << "font-size:13pt";
        QTest::newRow("a body without a style") << "<body><p>A</p></body>" << "<body><p>A</p></body>";
    }

    void writersFontLeavesTheBody()
    {
        QFETCH(QString, html);
        QTEST(RichTextFormat::withoutWritersFont(html), "opened");
    }

    // Opened in an editor of another default font and written again, the
    // note's runs name no font the user did not give.
    void writtenAgainTheRunsNameNoFont()
    {
        const QString stored = QStringLiteral("<html><body style=\" font-family:'Open Sans'; font-size:13pt;\">"
                                              "<p>Call <span style=\" font-weight:600;\">Bob</span></p></body></html>");
        QTextDocument editor;
        editor.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 9));
        editor.setHtml(RichTextFormat::withoutWritersFont(stored));
        const QString written = editor.toHtml();
        const QString runs = written.mid(written.indexOf(QLatin1String("<p")));
        QVERIFY2(!runs.contains(QLatin1String("font-family")) && !runs.contains(QLatin1String("font-size")),
                 qPrintable(written));
        QVERIFY2(runs.contains(QLatin1String("font-weight:600;\">Bob")), qPrintable(written));
    }
};

QUORVANE_TEST_MAIN(TestNoteOpening)
#include "tst_noteopening.moc"
