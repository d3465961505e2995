/*
 * Tests the layer rules in two ways: against the project's own sources and target list, where no
 * violation may turn up, and against small made-up inputs whose exact complaints are known. The
 * made-up cases show that the checks do report violations, so an empty result on the real project
 * means something. Include cases are written to a temporary tree and scanned there, while link
 * cases are passed as plain text.
 */
#include "layerrules.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A small source tree: each entry is a file path and its text.
bool writeTree(const QTemporaryDir &root, const QList<QPair<QString, QString>> &files)
{
    for (const auto &file : files) {
        const QString path = root.filePath(file.first);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        QFile out(path);
        // Opening for writing empties an existing file, so a later entry with the same path
        // replaces an earlier one. An empty text writes 0 bytes, which is no failure; only a
        // negative result is.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second.toUtf8()) < 0)
            return false;
    }
    return true;
}

QString readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so callers have to notice that
    // themselves.
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// Qt Test runs each slot once, or once per row where a slot of the same name with the suffix _data
// supplies a table.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void sourceIncludesRunOneWay();
    void targetLinksRunOneWay();
    void includesFoundInATree_data();
    void includesFoundInATree();
    void linksFound_data();
    void linksFound();
};

void TestLayers::sourceIncludesRunOneWay()
{
    const QStringList forbidden = LayerRules::forbiddenIncludes(QStringLiteral(QUORVANE_SOURCE_DIR));
    // The joined list puts every violation in the failure message, one a line.
    QVERIFY2(forbidden.isEmpty(), qPrintable(forbidden.join(QLatin1Char('\n'))));
}

void TestLayers::targetLinksRunOneWay()
{
    // Empty text would give no forbidden links and look like success; the folder check that
    // follows fails on it first.
    const QString links = readAll(QStringLiteral(QUORVANE_TARGET_LINKS));
    // Every product folder is in the build's list.
    for (const QString &folder : LayerRules::folders())
        QVERIFY2(links.contains(folder + QLatin1Char('|')), qPrintable(folder));
    const QStringList forbidden = LayerRules::forbiddenLinks(links);
    QVERIFY2(forbidden.isEmpty(), qPrintable(forbidden.join(QLatin1Char('\n'))));
}

void TestLayers::includesFoundInATree_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("forbidden");

    const QString include = QStringLiteral("#include %1\n");
    QTest::newRow("data includes an io header")
        << "data/model.cpp" << include.arg("\"mailer.h\"")
        << QStringList{"data/model.cpp includes \"mailer.h\" of io"};
    // The file under test is itself one of the tree's headers here; its text replaces the empty
    // one.
    QTest::newRow("data includes it in angle brackets")
        << "data/model.h" << include.arg("<mailer.h>") << QStringList{"data/model.h includes \"mailer.h\" of io"};
    // Covers the spaces allowed around the hash sign as well as a path that leaves the including
    // folder.
    QTest::newRow("data names the folder")
        << "data/model.cpp" << QStringLiteral("  #  include \"../platform/windows/calendar.h\"\n")
        << QStringList{"data/model.cpp includes \"../platform/windows/calendar.h\" of platform/windows"};
    QTest::newRow("data includes its own header") << "data/model.cpp" << include.arg("\"model.h\"") << QStringList();
    // Both data and sync have a logging.h. The quoted form finds the one beside model.cpp, so sync
    // is not considered.
    QTest::newRow("own header of a name another folder has too")
        << "data/model.cpp" << include.arg("\"logging.h\"") << QStringList();
    // No product folder holds a QString header, so nothing is there to judge.
    QTest::newRow("a Qt header") << "data/model.cpp" << include.arg("<QString>") << QStringList();
    QTest::newRow("a commented include") << "data/model.cpp" << "// " + include.arg("\"mailer.h\"") << QStringList();
    QTest::newRow("sync includes a task view header")
        << "sync/server.cpp" << include.arg("\"mapview.h\"")
        << QStringList{"sync/server.cpp includes \"mapview.h\" of taskview"};
    QTest::newRow("io includes a data header") << "io/reader.cpp" << include.arg("\"model.h\"") << QStringList();
    QTest::newRow("the dock includes the task view") << "widgets/dock.cpp" << include.arg("\"mapview.h\"")
                                                     << QStringList();
    QTest::newRow("the task view includes the dock")
        << "taskview/view.cpp" << include.arg("\"dock.h\"")
        << QStringList{"taskview/view.cpp includes \"dock.h\" of widgets"};
    // Three includes in one file, from widgets, platform/windows and io, each of which app may
    // use.
    QTest::newRow("app includes every folder") << "app/main.cpp"
                                               << include.arg("\"dock.h\"") + include.arg("\"calendar.h\"")
                                                      + include.arg("\"mailer.h\"")
                                               << QStringList();
}

void TestLayers::includesFoundInATree()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QStringList, forbidden);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The headers are empty because only their places matter. The row's own file comes last, so
    // that its text stands when the path is already in the list.
    QVERIFY(writeTree(root, {{QStringLiteral("data/model.h"), QString()},
                             {QStringLiteral("data/logging.h"), QString()},
                             {QStringLiteral("sync/logging.h"), QString()},
                             {QStringLiteral("io/mailer.h"), QString()},
                             {QStringLiteral("platform/windows/calendar.h"), QString()},
                             {QStringLiteral("taskview/mapview.h"), QString()},
                             {QStringLiteral("widgets/dock.h"), QString()},
                             {file, text}}));
    // Compares the whole list, so an extra complaint fails the row just as a missing one does.
    QCOMPARE(LayerRules::forbiddenIncludes(root.path()), forbidden);
}

void TestLayers::linksFound_data()
{
    QTest::addColumn<QString>("links");
    QTest::addColumn<QStringList>("forbidden");

    // A valid base for the rows below, each of which appends one target. The Qt and ZLIB names
    // have no line of their own and are ignored.
    const QString lower = QStringLiteral("data|quorvane_data|Qt5::Core;Qt5::Sql\n"
                                         "io|quorvane_io|quorvane_data;ZLIB::ZLIB\n"
                                         "taskview|quorvane_taskview|quorvane_data;quorvane_io\n");
    QTest::newRow("one way") << lower + "app|quorvane_app|quorvane_taskview;quorvane_io\n" << QStringList();
    // The rule goes by the folder field, not by the target name: a second target in data is bound
    // just as quorvane_data is.
    QTest::newRow("data links io") << lower + "data|quorvane_datatools|quorvane_io\n"
                                   << QStringList{"quorvane_datatools links quorvane_io of io"};
    // Only the link to the task view is reported; the one to quorvane_data beside it is permitted.
    QTest::newRow("io links the task view")
        << lower + "io|quorvane_io2|quorvane_data;quorvane_taskview\n"
        << QStringList{"quorvane_io2 links quorvane_taskview of taskview"};
    // The missing rule gives a single complaint, and the target's links are then not examined.
    QTest::newRow("a folder without a rule") << lower + "extras|quorvane_extras|quorvane_data\n"
                                             << QStringList{"quorvane_extras of extras: the folder has no rule"};
}

void TestLayers::linksFound()
{
    QFETCH(QString, links);
    QFETCH(QStringList, forbidden);
    QCOMPARE(LayerRules::forbiddenLinks(links), forbidden);
}

QUORVANE_TEST_MAIN(TestLayers)
#include "tst_layers.moc"
