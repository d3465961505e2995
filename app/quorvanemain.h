#pragma once

#include <QtGlobal>

class QQuickView;
class QString;

// The program: its start-up (ProgramStart), then the event loop. Returns the
// process exit code.
int quorvaneMain(int argc, char *argv[]);

// The native types the scenes create, each as "com.zanderwick." + type name, 1.0.
void registerSceneTypes();

// The start-up splash window, shown with its root properties set for the
// pixel scale factor; start-up deletes it once the main scene has loaded.
QQuickView *showSplash(qreal scale);
// Writes the splash's progress line and lets it repaint once.
void showSplashMessage(QQuickView *splash, const QString &message);
