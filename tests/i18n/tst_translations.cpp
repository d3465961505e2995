/*
 * Checks the translation files through TranslationCheck, first on the program's own files and then
 * on small fixtures that show the check itself can be relied on. Each test builds a check from the
 * lupdate path and a set of sources, asks for the untranslated texts of one file and then reads
 * the error. The order matters, since a failed run also gives an empty list. Paths and folder
 * lists are macros that have to be string literals.
 */
#include "testenvironment.h"
#include "translationcheck.h"

#include <QtTest>

namespace {
const QString SourceRoot = QStringLiteral(SOURCE_ROOT);
const QString TranslationFolder = SourceRoot + QStringLiteral("/resources/i18n/");
const QString Fixtures = QStringLiteral(FIXTURES);

TranslationCheck::Sources programSources()
{
    // A folder list such as "a,b" becomes two folders. Nothing is trimmed, so a space after a
    // comma would become part of a folder's name. The extensions, in contrast, stay one
    // comma-separated string.
    return {SourceRoot, QStringLiteral(PROGRAM_TEXT_FOLDERS).split(QLatin1Char(',')), QStringLiteral("cpp,h")};
}

TranslationCheck::Sources sceneSources()
{
    return {SourceRoot, QStringLiteral(SCENE_TEXT_FOLDERS).split(QLatin1Char(',')), QStringLiteral("qml,js")};
}
} // namespace

// Lets QTest keep the sources in a data column and QFETCH read them back. It has to stand outside
// the unnamed namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(TranslationCheck::Sources)

// Every text the program can show has its German and French translation:
// lupdate reads the sources into a copy of each translation file, and a text
// it adds or leaves unfinished fails the check by name.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<TranslationCheck::Sources>("sources");
        QTest::addColumn<QString>("file");
        // Program and scene texts have separate files, so each file is compared with its own
        // sources only. A further language needs a row for both.
        QTest::newRow("program, German") << programSources() << QStringLiteral("quorvane_de.ts");
        QTest::newRow("program, French") << programSources() << QStringLiteral("quorvane_fr.ts");
        QTest::newRow("scenes, German") << sceneSources() << QStringLiteral("qml_de.ts");
        QTest::newRow("scenes, French") << sceneSources() << QStringLiteral("qml_fr.ts");
    }

    void everyTextIsTranslated()
    {
        QFETCH(TranslationCheck::Sources, sources);
        QFETCH(QString, file);
        TranslationCheck check(QStringLiteral(LUPDATE), sources);
        const QStringList untranslated = check.untranslatedTexts(TranslationFolder + file);
        // Checked before the list, because an empty list after a failed run would otherwise pass
        // as fully translated.
        QVERIFY2(check.error().isEmpty(), qPrintable(check.error()));
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("Texts without a finished translation in resources/i18n/%1 "
                                           "(\"cmake --build <build> --target update_translations\" adds them "
                                           "to the file; then translate each):\n  %2")
                                .arg(file, untranslated.join(QStringLiteral("\n  ")))));
    }

    // The check itself, on a tiny program of two texts.
    void checkNamesWhatIsMissing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("untranslated");
        // Names a text as its context, a colon and the source text. A text absent from the file
        // and one marked unfinished are expected to be reported alike.
        const QStringList evening{QStringLiteral("Greeter: Good evening")};
        QTest::newRow("new text") << QStringLiteral("greeter_new_text.ts") << evening;
        QTest::newRow("unfinished text") << QStringLiteral("greeter_unfinished.ts") << evening;
        QTest::newRow("all translated") << QStringLiteral("greeter_complete.ts") << QStringList();
    }

    void checkNamesWhatIsMissing()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, untranslated);
        const QString fixture = Fixtures + QLatin1Char('/') + file;
        QFile original(fixture);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();

        TranslationCheck check(QStringLiteral(LUPDATE), {Fixtures, {QStringLiteral("sources")}, QStringLiteral("cpp")});
        QCOMPARE(check.untranslatedTexts(fixture), untranslated);
        QVERIFY2(check.error().isEmpty(), qPrintable(check.error()));
        // The first readAll() left the position at the end, so without the seek the second read
        // would be empty. Equal bytes show that the check left the given file untouched.
        original.seek(0);
        QCOMPARE(original.readAll(), before);
    }

    void failingLupdateIsAnError()
    {
        // A folder that does not exist makes the run fail, which has to show in error() as the
        // list stays empty.
        TranslationCheck check(QStringLiteral(LUPDATE), {Fixtures, {QStringLiteral("no such folder")}, QStringLiteral("cpp")});
        QCOMPARE(check.untranslatedTexts(Fixtures + QStringLiteral("/greeter_complete.ts")), QStringList());
        QVERIFY(!check.error().isEmpty());
    }
};

QUORVANE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
