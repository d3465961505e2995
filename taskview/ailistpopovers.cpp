#include "ailistpopovers.h"

#include "pixelscale.h"
#include "scenefonts.h"
#include "taskviewlogging.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QTimer>

namespace {
// Longer than the window system takes to report a focus an earlier showing lost.
constexpr int FocusSettlesMs = 250;
} // namespace

AIListPickerPopOver::AIListPickerPopOver(const QSize &contentSize, QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
    , _contentSize(contentSize)
{
    connect(this, &QWindow::activeChanged, this, &AIListPickerPopOver::activationChanged);
}

void AIListPickerPopOver::createListForm(const QString &formFileName)
{
    createPropertiesView(formFileName, true);
    // The window takes the keyboard itself when it shows: a window manager
    // asked to, as for its managed windows, leaves a pop-up without it, and
    // the keyboard would follow the pointer in and out.
    setFlags(flags() | Qt::BypassWindowManagerHint);
    setShowHandle(false);
}

void AIListPickerPopOver::setEntries(const QStringList &entries)
{
    _entries = entries;
    setContextValue("qtScopeModel", _entries);
}

QFont AIListPickerPopOver::lightFont(int pixelSize) const
{
    return SceneFonts::light(pixelSize);
}

void AIListPickerPopOver::initPropertiesForQML()
{
    setContextValue("qtPixelScaleFactor", pixelScaleFactor());
    setContextValue("qtScopeModel", _entries);
}

QSize AIListPickerPopOver::contentSizeForPopOver() const
{
    return scaledSize(_contentSize.width(), _contentSize.height());
}

// Only a focus this showing had counts: the window system may report the
// end of an earlier showing's focus after the window shows again, or, when
// the window is shown again at once, report no change at all.
void AIListPickerPopOver::showEvent(QShowEvent *event)
{
    AIPickerPopOver::showEvent(event);
    _hadFocusSinceShown = false;
    requestActivate();
    QTimer::singleShot(FocusSettlesMs, this, [this] {
        if (isVisible() && isActive())
            _hadFocusSinceShown = true;
    });
}

void AIListPickerPopOver::activationChanged()
{
    if (isActive()) {
        _hadFocusSinceShown = isVisible();
        return;
    }
    if (_hadFocusSinceShown)
        setContextValue("qtWindowGotFocus", QStringLiteral("0"));
    _hadFocusSinceShown = false;
}

bool AIListPickerPopOver::isEntryIndex(int index, const char *choice) const
{
    qCDebug(lcTaskView) << choice << "picked" << index << "of" << _entries.size();
    return index >= 0 && index < _entries.size();
}

// ---- Scopes ----

AIScopeInspector::AIScopeInspector(QObject *globalsHandler, QWindow *parent)
    : AIListPickerPopOver(QSize(220, 255), globalsHandler, parent)
{
    createListForm(QStringLiteral("AIScopePicker.qml"));
}

void AIScopeInspector::scopeSelected(int index)
{
    if (!isEntryIndex(index, "scope"))
        return;
    emit scopeSelectionChanged(index);
    hide();
}

// ---- Sort orders ----

AISortOrderInspector::AISortOrderInspector(QObject *globalsHandler, QWindow *parent)
    : AIListPickerPopOver(QSize(400, 255), globalsHandler, parent)
{
    createListForm(QStringLiteral("AISortOrderPicker.qml"));
}

void AISortOrderInspector::setSelectedSortOrder(int index)
{
    if (QQuickItem *form = rootObject())
        if (QObject *list = form->findChild<QObject *>(QStringLiteral("scopeFieldSelectionRow")))
            list->setProperty("selectionIndex", index);
}

void AISortOrderInspector::sortOrderSelected(int index)
{
    if (!isEntryIndex(index, "sort order"))
        return;
    emit sortOrderSelectionChanged(index);
    hide();
}

// ---- Font families ----

AIFontPickerInspector::AIFontPickerInspector(QObject *globalsHandler, QWindow *parent)
    : AIListPickerPopOver(QSize(260, 320), globalsHandler, parent)
{
    setEntries(QFontDatabase().families());
    createListForm(QStringLiteral("AIFontFamilyPicker.qml"));
}

void AIFontPickerInspector::itemSelected(int index)
{
    if (!isEntryIndex(index, "font family"))
        return;
    emit fontFamilySelectionChanged(entries().at(index));
    hide();
}

// ---- Font sizes ----

AIFontSizePickerInspector::AIFontSizePickerInspector(QObject *globalsHandler, QWindow *parent)
    : AIListPickerPopOver(QSize(120, 320), globalsHandler, parent)
{
    setEntries(QStringList{tr("Default")} + SceneFonts::noteTextSizes());
    createListForm(QStringLiteral("AIFontSizePicker.qml"));
}

void AIFontSizePickerInspector::itemSelected(int index)
{
    if (!isEntryIndex(index, "font size"))
        return;
    emit fontSizeSelectionChanged(entries().at(index));
    hide();
}
