#pragma once

#include "panelscene.h"
#include "preferencestore.h"
#include "scenewarnings.h"

#include <QQuickWindow>
#include <QSettings>

#include <memory>

// One backstage settings page in a scene of its own, shown as the backstage
// slides it in, over a preference store that each test starts empty; the
// scene reports no warning.
class SettingsPageHost
{
public:
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
    }

    static void clearStore()
    {
        for (const QString &key : QSettings().allKeys())
            PreferenceStore::remove(key);
        for (const QString &key : PreferenceStore::secretKeys())
            PreferenceStore::remove(key);
    }

    // The page of the type named, in a column 400 wide and `height` tall
    // at scale 1, its back button labelled as given.
    void open(const QByteArray &type, qreal scale, int height, const QByteArray &backLabel)
    {
        scene = std::make_unique<PanelScene>(QStringLiteral("windows"), scale);
        QVERIFY(scene->load("Item { width: " + QByteArray::number(400 * scale) + "; height: "
                            + QByteArray::number(height * scale) + "\nItem { id: area; anchors.fill: parent\n" + type
                            + " { objectName: \"panel\"; visible: false; navLayoutWidth: area.width; "
                              "wideLayoutMode: false; pixelScaleFactor: "
                            + QByteArray::number(scale) + "; backButtonLabel: \"" + backLabel + "\" } } }"));
        panel = scene->named(QStringLiteral("panel"));
        panel->setVisible(true);
        // The page slides in before it takes clicks where it shows.
        QTest::qWait(SlideMs);
    }

    void close()
    {
        scene.reset();
        SceneWarnings::verifyNone();
    }

    // How long the page takes to slide in.
    static constexpr int SlideMs = 300;

    std::unique_ptr<PanelScene> scene;
    QQuickItem *panel = nullptr;
};
