#include "taskbargeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
TaskbarGeometry *&installedGeometry()
{
    static TaskbarGeometry *geometry = nullptr;
    return geometry;
}
} // namespace

TaskbarGeometry *TaskbarGeometry::current()
{
    static ScreenTaskbarGeometry screenGeometry;
    TaskbarGeometry *geometry = installedGeometry();
    return geometry ? geometry : &screenGeometry;
}

void TaskbarGeometry::install(TaskbarGeometry *geometry)
{
    installedGeometry() = geometry;
}

bool ScreenTaskbarGeometry::taskbarRect(QRect *rect) const
{
    const QRect screen = primaryScreen();
    const QRect work = workArea();
    if (screen.isEmpty() || work == screen)
        return false;
    if (work.bottom() < screen.bottom())
        *rect = QRect(QPoint(screen.left(), work.bottom() + 1), screen.bottomRight());
    else if (work.top() > screen.top())
        *rect = QRect(screen.topLeft(), QPoint(screen.right(), work.top() - 1));
    else if (work.left() > screen.left())
        *rect = QRect(screen.topLeft(), QPoint(work.left() - 1, screen.bottom()));
    else
        *rect = QRect(QPoint(work.right() + 1, screen.top()), screen.bottomRight());
    return true;
}

QRect ScreenTaskbarGeometry::workArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect ScreenTaskbarGeometry::primaryScreen() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
