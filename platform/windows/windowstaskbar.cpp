#include "windowstaskbar.h"

#include "globalhotkeyservice.h"
#include "hotkeycodes.h"
#include "jumplistsmenuexporter.h"
#include "launcherentry.h"
#include "windowslogging.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

using HotkeyPair = QPair<int, int>;

// Which instance holds which pair of virtual key and modifier flags.
QHash<HotkeyPair, WindowsTaskBar *> &hotkeyHolders()
{
    static QHash<HotkeyPair, WindowsTaskBar *> holders;
    return holders;
}

HotkeyPair pairOf(int key, int modifiers)
{
    return HotkeyPair(HotkeyCodes::virtualKey(key), HotkeyCodes::modifierFlags(modifiers));
}

} // namespace

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
    , _exporter(new JumpListsMenuExporter(this))
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowsTaskBar::onAboutToQuit);
    static const QMetaObject::Connection presses =
        connect(GlobalHotkeyService::instance(), &GlobalHotkeyService::pressed, &WindowsTaskBar::deliver);
    Q_UNUSED(presses)
}

WindowsTaskBar::~WindowsTaskBar()
{
    releaseGlobalShortcut();
}

void WindowsTaskBar::setWindow(QWindow *window)
{
    _window = window;
}

bool WindowsTaskBar::isUsable() const
{
    return true;
}

void WindowsTaskBar::setMenu(QMenu *menu)
{
    _exporter->setMenu(menu);
}

QPixmap WindowsTaskBar::createBadge(int number)
{
    QPixmap badge(32, 32);
    badge.fill(Qt::transparent);
    const QRect rect(0, 5, 32, 19);
    QPainter painter(&badge);
    QPainterPath rounded;
    rounded.addRoundedRect(rect, 5, 5, Qt::AbsoluteSize);
    painter.setClipPath(rounded, Qt::ReplaceClip);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient gradient(16, 0, 16, 19);
    gradient.setColorAt(0, QColor(255, 71, 83));
    gradient.setColorAt(0.2, QColor(222, 8, 20));
    gradient.setColorAt(1, QColor(190, 0, 0));
    painter.setBrush(gradient);
    painter.setPen(Qt::white);
    painter.drawRect(rect);
    // Qt's weights end at 99, the heaviest there is.
    QFont font(QStringLiteral("Open Sans"), 12, number < 100 ? 99 : QFont::Light);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
    return badge;
}

QPixmap WindowsTaskBar::createTextBadge(const QString &text)
{
    const int side = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize) : 16;
    QPixmap badge(side, side);
    badge.fill(Qt::transparent);
    const QRect rect = badge.rect().adjusted(1, 1, -1, -1);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    const QString elided = painter.fontMetrics().elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawRoundedRect(rect, 5, 5);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, elided);
    return badge;
}

void WindowsTaskBar::setBadge(int number)
{
    qCDebug(lcWindows) << "setBadge" << number << "window:" << bool(_window)
                       << "active window:" << bool(QGuiApplication::focusWindow());
    if (!isUsable() || !_window)
        return;
    showOverlay(number != 0 ? createBadge(number) : QPixmap());
    LauncherEntry::setCount(number);
}

void WindowsTaskBar::setBadge(const QString &text)
{
    qCDebug(lcWindows) << "setBadge" << text << "window:" << bool(_window)
                       << "active window:" << bool(QGuiApplication::focusWindow());
    if (!isUsable() || !_window)
        return;
    showOverlay(!text.isEmpty() ? createTextBadge(text) : QPixmap());
    // The launcher entry shows numbers only; a text badge takes the count away.
    LauncherEntry::setCount(0);
}

void WindowsTaskBar::showOverlay(const QPixmap &badge)
{
    _overlay = badge;
}

void WindowsTaskBar::setProgress(int value)
{
    if (!_window)
        return;
    _progress = qBound(0, value, 100);
    LauncherEntry::setProgress(_progress);
}

void WindowsTaskBar::flash(bool on)
{
    // The window manager marks the window as asking for attention until the
    // user turns to it.
    if (on && _window)
        _window->alert(0);
}

bool WindowsTaskBar::registerGlobalShortcut(const QKeySequence &sequence)
{
    const int combination = sequence.isEmpty() ? 0 : sequence[0];
    const int modifiers = combination & HotkeyCodes::QtModifierMask;
    const int key = combination & ~HotkeyCodes::QtModifierMask;
    const HotkeyPair pair = pairOf(key, modifiers);
    if (_hotkeyKey == key && _hotkeyModifiers == modifiers && hotkeyHolders().value(pair) == this)
        return true;
    // A new combination takes the place of the old one, which opens nothing after.
    releaseGlobalShortcut();
    _hotkeyKey = key;
    _hotkeyModifiers = modifiers;
    if (!GlobalHotkeyService::instance()->isAvailable()) {
        qCDebug(lcWindows) << "global hot key not available on this desktop:" << sequence.toString();
        return false;
    }
    const bool registered = !hotkeyHolders().contains(pair)
        && GlobalHotkeyService::instance()->registerHotkey(pair.first, pair.second);
    if (!registered) {
        qWarning() << "WindowsTaskBar Global Shortcut failed to register:"
                   << QKeySequence(key | modifiers).toString(QKeySequence::NativeText);
        return false;
    }
    hotkeyHolders().insert(pair, this);
    qCDebug(lcWindows) << "global hot key held:" << HotkeyCodes::identifier(pair.first, pair.second);
    return true;
}

void WindowsTaskBar::releaseGlobalShortcut()
{
    const HotkeyPair pair = pairOf(_hotkeyKey, _hotkeyModifiers);
    if (hotkeyHolders().value(pair) != this)
        return;
    hotkeyHolders().remove(pair);
    GlobalHotkeyService::instance()->unregisterHotkey(pair.first, pair.second);
}

void WindowsTaskBar::deliver(int virtualKey, int flags)
{
    WindowsTaskBar *holder = hotkeyHolders().value(HotkeyPair(virtualKey, flags));
    if (holder && holder->_enabled)
        emit holder->activated();
}

void WindowsTaskBar::setEnabled(bool enabled)
{
    _enabled = enabled;
}

void WindowsTaskBar::setDisabled(bool disabled)
{
    _enabled = !disabled;
}

void WindowsTaskBar::onAboutToQuit()
{
}
