/*
 * Loads the About panel into small QML scenes and compares its texts, colours and geometry with
 * fixed expectations, several of them German. initTestCase installs the translations those
 * comparisons depend on. The helpers find items by object name below a given item, and each data
 * function feeds its rows to the test of the same name. The last test reaches the panel through
 * the controller's About command instead of a scene of its own.
 */
#include "aiaboutdialog.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "panelscene.h"
#include "productidentity.h"
#include "scenewarnings.h"
#include "startup.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>

namespace {
// A missing item answers "(none)", so it cannot pass for an item whose label is empty.
QString labelOf(QQuickItem *scope, const char *name)
{
    QQuickItem *item = descendantNamed(scope, QString::fromLatin1(name));
    return item ? item->property("label").toString() : QStringLiteral("(none)");
}

// The same distinction as in labelOf matters in bandWithoutTaskViewController, which expects empty
// texts: a label that is gone gives "(none)" and fails there.
QString textOf(QQuickItem *scope, const char *name)
{
    QQuickItem *item = descendantNamed(scope, QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("(none)");
}

QColor bandColour(QQuickItem *scope)
{
    return descendantNamed(scope, QStringLiteral("aboutBand"))->property("color").value<QColor>();
}

// Qt lists hidden top-level windows as well, so a result says that the window exists, not that it
// is on show; null when there is none.
AIAboutDialog *aboutWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *about = qobject_cast<AIAboutDialog *>(window))
            return about;
    }
    return nullptr;
}
} // namespace

// The About panel on a German desktop (the test runs under LANG=de_DE.UTF-8,
// the program following the system's language): the product band, the
// screen and language lines, in the backstage and in the About window.
class TestAboutPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt takes the backend only before the first QQuickWindow is constructed, so this comes
        // ahead of every scene.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
        const QString language = languageCodeForSetting(0, QLocale::system().language());
        // A failure in initTestCase keeps Qt Test from running the other tests, so under another
        // system language this one comparison fails instead of every German text below.
        QCOMPARE(language, QStringLiteral("de"));
        installTranslators(language);
        setActiveLanguageCode(language);
    }
    // Qt Test calls this after every data row too, so a scene warning is reported against the row
    // that caused it.
    void cleanup() { SceneWarnings::verifyNone(); }

    void linesAndBand_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("screen");
        // Nothing stands between the two pieces below a scale of 2.
        QTest::newRow("scale 1") << 1.0 << "Bildschirmdichte  für Skalierungsfaktor 1";
        // The factor is expected with a decimal point, although German writes 1,5, and 1.5 is
        // still below the step to @2x.
        QTest::newRow("scale 1.5") << 1.5 << "Bildschirmdichte  für Skalierungsfaktor 1.5";
        QTest::newRow("scale 2") << 2.0 << "Bildschirmdichte @2x für Skalierungsfaktor 2";
        QTest::newRow("scale 3") << 3.0 << "Bildschirmdichte @2x für Skalierungsfaktor 3";
    }
    void linesAndBand()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, screen);
        PanelScene s(QStringLiteral("windows"), scale);
        // QByteArray::number writes 1.5 with a point whatever the locale, as the QML source needs
        // it.
        QVERIFY(s.load("Item { width: 500; height: 800\nInfoPanelAbout { objectName: \"panel\"; pixelScaleFactor: "
                       + QByteArray::number(scale) + " } }"));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        QCOMPARE(labelOf(panel, "screenLine"), screen);
        // languageToString answers the English name of the language, so the whole line reads
        // "Sprache de German" even on a German desktop.
        QCOMPARE(labelOf(panel, "languageLine"),
                 QStringLiteral("Sprache de ") + QLocale::languageToString(QLocale::system().language()));
        QStringList headers;
        for (QQuickItem *item : descendantItems(panel)) {
            // Headers without a label are left out; the comparison then fixes the order of the
            // others as well as their texts.
            if (PanelScene::isOfType(item, "PanelSectionHeader") && !item->property("label").toString().isEmpty())
                headers << item->property("label").toString();
        }
        QCOMPARE(headers, (QStringList{QStringLiteral("Über dieses Gerät"), QStringLiteral("Geräteeigenschaften")}));

        QCOMPARE(bandColour(panel), QColor(QStringLiteral("#3e84d4")));
        QCOMPARE(textOf(panel, "productLabel"), ProductIdentity::fullProductLabel());
        QCOMPARE(textOf(panel, "versionLabel"), ProductIdentity::fullVersionString());
        QCOMPARE(textOf(panel, "startupCompanyLabel"), QStringLiteral("Zanderwick Ltd"));
        QQuickItem *logo = s.named(QStringLiteral("startupProductLogo"));
        // 1 is Image.Ready in Qt Quick: the picture was found and decoded, which the source
        // address alone would not show.
        QCOMPARE(logo->property("status").toInt(), 1);
        // The logo grows with the exact factor, 33 pixels at 1.5, while its file changes only at
        // 2: scale 1.5 still expects the plain picture.
        QCOMPARE(logo->size(), QSizeF(22 * scale, 22 * scale));
        QCOMPARE(logo->position(), QPointF(8 * scale, 8 * scale));
        QVERIFY(logo->property("source").toUrl().toString().endsWith(
            QStringLiteral("XAStartupCheck22px%1.png").arg(scale < 2 ? QString() : QStringLiteral("@2x"))));
        // The version's distance from the band's corner is in plain pixels.
        QQuickItem *band = s.named(QStringLiteral("aboutBand"));
        QQuickItem *version = s.named(QStringLiteral("versionLabel"));
        QCOMPARE(version->x(), 12.0);
        // At scale 3 the band is 480 pixels high and the version ends at 468; a scaled margin of
        // 36 would put it at 444.
        QCOMPARE(version->y() + version->height(), band->height() - 12);
        QCOMPARE(band->height(), 160 * scale);
    }

    // The product name is smaller on narrower bands.
    void productLabelSize_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pixelSize");
        // The rows stand on both sides of each step: 540 units still get the middle size and 541
        // the large one, 320 the small one and 321 the middle one.
        QTest::newRow("541") << 1.0 << 541 << 64;
        QTest::newRow("540") << 1.0 << 540 << 48;
        QTest::newRow("321") << 1.0 << 321 << 48;
        QTest::newRow("320") << 1.0 << 320 << 38;
        QTest::newRow("541 at 2") << 2.0 << 541 << 128;
        QTest::newRow("540 at 2") << 2.0 << 540 << 96;
        QTest::newRow("320 at 2") << 2.0 << 320 << 76;
    }
    void productLabelSize()
    {
        QFETCH(qreal, scale);
        QFETCH(int, units);
        QFETCH(int, pixelSize);
        PanelScene s(QStringLiteral("windows"), scale);
        // The steps are counted in unscaled units: 541 at scale 2 is a panel 1082 pixels wide, and
        // it still gets the large size, doubled from 64 to 128. Comparing raw pixels would give
        // 320 at scale 2, 640 pixels wide, the large size too, where 76 is expected.
        const int width = int(units * scale);
        QVERIFY(s.load("Item { width: " + QByteArray::number(width) + "; height: 400\nInfoOptionAboutApp { "
                       "pixelScaleFactor: " + QByteArray::number(scale) + " } }"));
        QQuickItem *label = s.named(QStringLiteral("productLabel"));
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), pixelSize);
    }

    // Without the task view controller the band is white and names nothing.
    void bandWithoutTaskViewController()
    {
        PanelScene s(QStringLiteral("windows"));
        // Set before the load, so that the bindings already find null when they are first
        // evaluated.
        s.view.rootContext()->setContextProperty(QStringLiteral("QtHandler"), nullptr);
        QVERIFY(s.load("Item { width: 500; height: 800\nInfoPanelAbout { objectName: \"panel\" } }"));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        QCOMPARE(bandColour(panel), QColor(Qt::white));
        QCOMPARE(textOf(panel, "productLabel"), QString());
        QCOMPARE(textOf(panel, "versionLabel"), QString());
        // The screen line does not depend on the controller, and with no pixelScaleFactor given
        // the panel reports a factor of 1.
        QCOMPARE(labelOf(panel, "screenLine"), QStringLiteral("Bildschirmdichte  für Skalierungsfaktor 1"));
    }

    // The About window holds the panel alone: no title bar, the band at the
    // window's top, the same lines.
    void aboutWindowShowsThePanel()
    {
        ControllerFixture fixture;
        QVERIFY(fixture.start());
        fixture.controller()->about();
        AIAboutDialog *about = aboutWindow();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // The panel is the first child of the window's root item; value(0) answers null when there
        // is no child.
        QQuickItem *panel = about->rootObject()->childItems().value(0);
        QVERIFY(PanelScene::isOfType(panel, "InfoPanelAbout"));
        QVERIFY(!descendantNamed(panel, QStringLiteral("ribbonBackstageBackButton"))->isVisible());
        QQuickItem *band = descendantNamed(panel, QStringLiteral("aboutBand"));
        // Scene coordinates start at the window's content corner, so a title bar or margin drawn
        // in the scene would move the band away from (0, 0).
        QCOMPARE(band->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(band->width(), 500.0);
        QCOMPARE(textOf(panel, "versionLabel"), ProductIdentity::fullVersionString());
        QCOMPARE(textOf(panel, "productLabel"), ProductIdentity::fullProductLabel());
        QCOMPARE(labelOf(panel, "screenLine"), QStringLiteral("Bildschirmdichte  für Skalierungsfaktor 1"));
        QCOMPARE(labelOf(panel, "languageLine"),
                 QStringLiteral("Sprache de ") + QLocale::languageToString(QLocale::system().language()));
        about->hide();
    }
};

QUORVANE_TEST_MAIN(TestAboutPanel)
#include "tst_aboutpanel.moc"
