#include "xaglobalshandler.h"

#include "applogging.h"
#include "startup.h"

#include <QQuickItem>
#include <QSettings>

namespace {
constexpr int FontPointSize = 11;
constexpr int SmallestPixelSize = 6;

void storeWindowSize(const QString &key, int value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}
} // namespace

XAGlobalsHandler::XAGlobalsHandler(QObject *parent)
    : QObject(parent)
{
}

XAGlobalsHandler::~XAGlobalsHandler()
{
    qCDebug(lcApp) << "XAGlobalsHandler::~XAGlobalsHandler()";
}

QString XAGlobalsHandler::platformName() const
{
    return _platformName;
}

void XAGlobalsHandler::setPlatformName(const QString &name)
{
    if (name == _platformName)
        return;
    _platformName = name;
    emit platformNameChanged();
}

int XAGlobalsHandler::uiFeatureRenderStyle() const
{
    return 0;
}

QFont XAGlobalsHandler::fontWithPixelSize(const QString &family, const QString &style, int pixelSize)
{
    QFont font = _fontDatabase.font(family, style, FontPointSize);
    font.setPixelSize(qMax(SmallestPixelSize, pixelSize));
    return font;
}

QFont XAGlobalsHandler::thinFont(int pixelSize)
{
    return lightFont(pixelSize);
}

QFont XAGlobalsHandler::ultraLightFont(int pixelSize)
{
    return lightFont(pixelSize);
}

QFont XAGlobalsHandler::lightFont(int pixelSize)
{
    return fontWithPixelSize(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont XAGlobalsHandler::baseFont(int pixelSize, bool capital)
{
    QFont font = fontWithPixelSize(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), pixelSize);
    if (capital)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont XAGlobalsHandler::baseFont(int pixelSize)
{
    return baseFont(pixelSize, false);
}

QFont XAGlobalsHandler::regularFont(int pixelSize)
{
    QFont font = fontWithPixelSize(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont XAGlobalsHandler::semiBoldFont(int pixelSize)
{
    return fontWithPixelSize(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Demi Bold"), pixelSize);
}

QColor XAGlobalsHandler::addAlphaToColor(const QColor &color, int alpha) const
{
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

QString XAGlobalsHandler::systemLanguageString() const
{
    return QLocale::languageToString(QLocale::system().language());
}

QString XAGlobalsHandler::activeLanguage() const
{
    return activeLanguageCode();
}

void XAGlobalsHandler::setRootObject(QQuickItem *item)
{
    _rootItem = item;
}

void XAGlobalsHandler::setVibrancy(QPlatformWindow *)
{
}

void XAGlobalsHandler::windowPrefsWidthChanged(int width)
{
    storeWindowSize(QStringLiteral("XAGlobalsHandlerWindowWidth"), width);
}

void XAGlobalsHandler::windowPrefsHeightChanged(int height)
{
    storeWindowSize(QStringLiteral("XAGlobalsHandlerWindowHeight"), height);
}
