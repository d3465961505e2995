/*
 * Answers the scenes' questions about fonts, colours, language and time by passing them on to the
 * program's helpers. Only the platform name and the root item are held here; window sizes go
 * straight to the settings.
 */
#include "xaglobalshandler.h"

#include "applogging.h"
#include "clock.h"
#include "scenefonts.h"
#include "scenegraphbackend.h"
#include "startup.h"

#include <QQuickItem>
#include <QSettings>

namespace {
// sync() writes at once, so the size does not wait for a later flush by QSettings.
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
    // An unchanged name emits nothing, so bindings on it are not evaluated again.
    if (name == _platformName)
        return;
    _platformName = name;
    emit platformNameChanged();
}

bool XAGlobalsHandler::drawnInSoftware() const
{
    return scenesDrawnInSoftware();
}

int XAGlobalsHandler::uiFeatureRenderStyle() const
{
    return 0;
}

// The thin, ultra light and light fonts are all the same light font.
QFont XAGlobalsHandler::thinFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QFont XAGlobalsHandler::ultraLightFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QFont XAGlobalsHandler::lightFont(int pixelSize)
{
    return SceneFonts::light(pixelSize);
}

QFont XAGlobalsHandler::baseFont(int pixelSize, bool capital)
{
    QFont font = SceneFonts::base(pixelSize);
    if (capital)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont XAGlobalsHandler::baseFont(int pixelSize)
{
    return baseFont(pixelSize, false);
}

// The weight set here replaces the one the semi-light font came with.
QFont XAGlobalsHandler::regularFont(int pixelSize)
{
    QFont font = SceneFonts::semiLight(pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont XAGlobalsHandler::semiBoldFont(int pixelSize)
{
    return SceneFonts::semiBold(pixelSize);
}

// Alpha runs from 0, transparent, to 255, opaque: 128 is about half. The caller's colour stays as
// it was.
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

// A double, because milliseconds since 1970 are far beyond a 32-bit int, while a double still
// holds them exactly.
double XAGlobalsHandler::currentTimeMSecs() const
{
    return double(Clock::current()->now().toMSecsSinceEpoch());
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
