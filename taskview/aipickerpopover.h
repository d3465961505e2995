#pragma once

#include "pickerplacement.h"

#include <QColor>
#include <QQuickView>
#include <QRect>
#include <QSize>
#include <QUrl>

// A frameless, always-on-top, translucent window that shows one picker form.
// The caller measures it (popOverSize), places it beside the field that was
// clicked, points its handle (setPickerDirection) and shows it. The form is
// loaded once; every showing presets it again from the window's values.
class AIPickerPopOver : public QQuickView
{
    Q_OBJECT

public:
    // The side of the pop-over on which the handle sits.
    enum AIPickerPopDirection {
        PopDirectionNone = -1,
        PopDirectionUp = 1,    // handle on top: the pop-over stands below its anchor
        PopDirectionDown = 2,  // handle at the bottom: above its anchor
        PopDirectionLeft = 3,  // handle on the left: right of its anchor
        PopDirectionRight = 4, // handle on the right: left of its anchor
    };
    Q_ENUM(AIPickerPopDirection)

    // The handle's depth in unscaled pixels.
    static constexpr int HandleDepth = 8;

    explicit AIPickerPopOver(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

    QSize popOverSize() const;
    QRect localRect() const;
    int pickerDirection() const { return _direction; }
    void setPickerDirection(int direction);
    bool showHandle() const { return _showHandle; }
    void setShowHandle(bool show);
    void setPopOverColor(const QColor &color) { _popOverColor = color; }
    void setOptionFlag(bool flag) { _optionFlag = flag; }
    // Whether the form loaded; a window without one never shows.
    bool hasForm() const;

    // Points the handle and sets the rectangle before the window shows, so
    // the handle never flashes on the wrong side.
    void setPlacement(const PickerPlacement::Placement &placement);

public slots:
    virtual void setFocus();
    void show();

protected:
    // Called by each subclass constructor: sets the window up and loads the form.
    void createPropertiesView(const QString &formFileName, bool takesFocus);
    void setContextValue(const char *name, const QVariant &value);
    // Calls a function of the form's root object by name; false when the form
    // has no such function.
    bool callForm(const char *function, const QVariantList &arguments = {});
    void setFormProperty(const char *name, const QVariant &value);

    virtual void initPropertiesForQML();
    virtual void loadValues();
    virtual QSize contentSizeForPopOver() const;
    // The subclasses' sizes, in pixels at scale 1, times the scale factor.
    static QSize scaledSize(int width, int height);

private:
    void initBaseContextProperties();

    QObject *_globalsHandler = nullptr;
    int _direction = PopDirectionDown;
    bool _showHandle = false;
    QColor _popOverColor;
    bool _optionFlag = false;
};
