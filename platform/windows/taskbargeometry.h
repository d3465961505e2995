#pragma once

#include <QRect>

// Where the desktop keeps its taskbar, so that notifications can appear
// beside it. Rectangles are in screen coordinates.
class TaskbarGeometry
{
public:
    virtual ~TaskbarGeometry() = default;

    // False when the desktop has no taskbar it reports.
    virtual bool taskbarRect(QRect *rect) const = 0;
    // The part of the primary screen that windows may cover.
    virtual QRect workArea() const = 0;
    virtual QRect primaryScreen() const = 0;

    static TaskbarGeometry *current();
    // Takes no ownership; nullptr restores the screen-based geometry.
    static void install(TaskbarGeometry *geometry);
};

// The taskbar as the strip of the primary screen that its available
// geometry leaves out (a panel or dock on Linux desktops).
class ScreenTaskbarGeometry : public TaskbarGeometry
{
public:
    bool taskbarRect(QRect *rect) const override;
    QRect workArea() const override;
    QRect primaryScreen() const override;
};

// Rectangles given by hand: tests, and desktops that report them otherwise.
class FixedTaskbarGeometry : public TaskbarGeometry
{
public:
    bool taskbarRect(QRect *rect) const override
    {
        if (taskbar.isValid())
            *rect = taskbar;
        return taskbar.isValid();
    }
    QRect workArea() const override { return work; }
    QRect primaryScreen() const override { return screen; }

    QRect taskbar;
    QRect work;
    QRect screen;
};
