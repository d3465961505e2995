#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

class QPlatformWindow;
class QQuickItem;

// The global scene object every scene receives as "XAGlobalsHandler": the
// program's fonts, colour and language helpers and the platform name.
class XAGlobalsHandler : public QObject
{
    Q_OBJECT
    // Scenes branch on this instead of Qt.platform.os; the desktop build
    // reports "windows" so Linux takes the desktop branch.
    Q_PROPERTY(QString platformName READ platformName WRITE setPlatformName NOTIFY platformNameChanged)
    // The scenes are drawn on the processor (see scenesDrawnInSoftware()).
    Q_PROPERTY(bool drawnInSoftware READ drawnInSoftware CONSTANT)

public:
    explicit XAGlobalsHandler(QObject *parent = nullptr);
    ~XAGlobalsHandler() override;

    QString platformName() const;
    void setPlatformName(const QString &name);
    bool drawnInSoftware() const;

    Q_INVOKABLE int uiFeatureRenderStyle() const;
    Q_INVOKABLE QFont thinFont(int pixelSize);
    Q_INVOKABLE QFont ultraLightFont(int pixelSize);
    Q_INVOKABLE QFont lightFont(int pixelSize);
    Q_INVOKABLE QFont baseFont(int pixelSize, bool capital);
    Q_INVOKABLE QFont baseFont(int pixelSize);
    Q_INVOKABLE QFont regularFont(int pixelSize);
    Q_INVOKABLE QFont semiBoldFont(int pixelSize);
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;
    Q_INVOKABLE QString systemLanguageString() const;
    Q_INVOKABLE QString activeLanguage() const;
    // The program's clock (Clock::current()) in milliseconds since 1970
    // UTC: scenes that time gestures read it, so tests can move it.
    Q_INVOKABLE double currentTimeMSecs() const;

public slots:
    void setRootObject(QQuickItem *item);
    void setVibrancy(QPlatformWindow *window);
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);

signals:
    void platformNameChanged();

private:

    QPointer<QQuickItem> _rootItem;
    QString _platformName = QStringLiteral("windows");
};
