/*
 * Checks what XAGlobalsHandler answers for fonts, colors, language and platform, and that it
 * stores the window size. Each test builds its own handler, while the active language and the
 * settings are shared by the process and outlive a test. A test with a _data partner runs once for
 * each row of it.
 */
#include "startup.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QSettings>
#include <QtTest>

class TestXAGlobalsHandler : public QObject
{
    Q_OBJECT

private slots:
    void pixelSizeHasAFloor_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        QTest::newRow("4 is raised to 6") << 4 << 6;
        QTest::newRow("6 stays") << 6 << 6;
        QTest::newRow("14 stays") << 14 << 14;
    }
    void pixelSizeHasAFloor()
    {
        QFETCH(int, requested);
        QFETCH(int, expected);
        XAGlobalsHandler globals;
        // The floor of 6 has to hold for each of the five fonts: a request for 4 gives 6, while 14
        // passes through.
        for (const QFont &font : {globals.lightFont(requested), globals.thinFont(requested),
                                  globals.baseFont(requested), globals.regularFont(requested),
                                  globals.semiBoldFont(requested)})
            QCOMPARE(font.pixelSize(), expected);
    }

    void capitalAndWeight()
    {
        XAGlobalsHandler globals;
        QCOMPARE(globals.baseFont(12, true).capitalization(), QFont::AllUppercase);
        QCOMPARE(globals.baseFont(12).capitalization(), QFont::MixedCase);
        QCOMPARE(globals.regularFont(12).weight(), int(QFont::Bold));
    }

    void alphaReplacesTheInputAlpha_data()
    {
        QTest::addColumn<QColor>("input");
        QTest::addColumn<int>("alpha");
        QTest::newRow("opaque red to 128") << QColor(255, 0, 0) << 128;
        // Alpha is set, not multiplied: 128 scaled by 255/255 would stay 128, but 255 is expected.
        QTest::newRow("half red to 255") << QColor(255, 0, 0, 128) << 255;
        QTest::newRow("blue to 0") << QColor(0, 0, 255, 40) << 0;
    }
    void alphaReplacesTheInputAlpha()
    {
        QFETCH(QColor, input);
        QFETCH(int, alpha);
        const QColor result = XAGlobalsHandler().addAlphaToColor(input, alpha);
        QCOMPARE(result.rgb(), input.rgb());
        QCOMPARE(result.alpha(), alpha);
    }

    void languageAndPlatform()
    {
        XAGlobalsHandler globals;
        // The handler exists before the code changes, so it has to look the language up at each
        // call and not keep a copy from its construction.
        setActiveLanguageCode(QString());
        QCOMPARE(globals.activeLanguage(), QString());
        setActiveLanguageCode(QStringLiteral("de"));
        QCOMPARE(globals.activeLanguage(), QStringLiteral("de"));
        QCOMPARE(globals.systemLanguageString(), QLocale::languageToString(QLocale::system().language()));
        QCOMPARE(globals.platformName(), QStringLiteral("windows"));
        QCOMPARE(globals.uiFeatureRenderStyle(), 0);
    }

    void windowSizeIsStoredAtOnce()
    {
        XAGlobalsHandler globals;
        globals.windowPrefsWidthChanged(640);
        globals.windowPrefsHeightChanged(480);
        // Read through a second QSettings while the handler still lives, so a write left to its
        // destructor would fail here.
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("XAGlobalsHandlerWindowWidth")).toInt(), 640);
        QCOMPARE(settings.value(QStringLiteral("XAGlobalsHandlerWindowHeight")).toInt(), 480);
    }
};

QUORVANE_TEST_MAIN(TestXAGlobalsHandler)
#include "tst_xaglobalshandler.moc"
