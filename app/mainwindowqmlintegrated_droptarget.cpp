// The desktop drop target beside the main window and the fading info window
// that confirms what a drop added.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aidesktopinfoviewer.h"
#include "applogging.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "xadroptargetwindow.h"

#include <QDateTime>
#include <QDropEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {
constexpr int DropTargetShowDelayMs = 2000;
constexpr int InfoFontPixelSize = 24;
constexpr int SecondsPerHour = 3600;

int hoursSetting(const char *key)
{
    return PreferenceStore::intValue(QString::fromLatin1(key), 0);
}
} // namespace

void MainWindowQMLIntegrated::createDropTarget()
{
    // Without a window system (an offscreen run) there is no screen edge and
    // no other program to drag from.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    _dropTarget = std::make_unique<XADropTargetWindow>();
    connect(_dropTarget.get(), &XADropTargetWindow::newItemDropped, this,
            qOverload<QDropEvent *, const QString &>(&MainWindowQMLIntegrated::addNewDropItem));
    connect(_dropTarget.get(), &XADropTargetWindow::goToProject, this, &MainWindowQMLIntegrated::goToProject);
    QTimer::singleShot(DropTargetShowDelayMs, _dropTarget.get(), &XADropTargetWindow::show);
}

// Everything lands in the Inbox, for review today or tomorrow at the stored
// hour offsets when dropped on those frames. Only a drop that added a task
// is confirmed, to the drag source and on the screen.
void MainWindowQMLIntegrated::addNewDropItem(QDropEvent *event, const QString &targetUID)
{
    if (!event || !_dock)
        return;
    QDateTime review;
    QString listName = tr("Inbox");
    const bool today = targetUID == ReservedUID::ReviewToday;
    const bool tomorrow = targetUID == ReservedUID::ReviewTomorrow;
    if (today) {
        review = QDateTime::currentDateTime().addSecs(SecondsPerHour * hoursSetting("dropFrameTimeOffsetToday"));
        listName = tr("Inbox for review today");
    } else if (tomorrow) {
        const int offset = hoursSetting("dropFrameTimeOffsetTomorrow");
        qCDebug(lcApp) << "timeOffset: " << offset;
        review = QDateTime::currentDateTime().addSecs(SecondsPerHour * offset).addDays(1);
        listName = tr("Inbox for review tomorrow");
    }
    if (!_dock->addNewDropItem(event, true, ReservedUID::Inbox, review, QString())) {
        event->ignore();
        qCDebug(lcApp) << "The drop on the desktop drop target added nothing.";
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();

    auto *info = new AIDesktopInfoViewer(nullptr, tr("Info Panel"));
    info->setLabelFont(mapWidget()->lightFont(int(InfoFontPixelSize * pixelScaleFactor())));
    info->showToFade(tr("URL added to ") + listName);

    if (today || tomorrow)
        _dock->dayBreakUpdate(true);
    // The new task may belong to the list on show (the Inbox, a review list).
    _dock->reloadWithFilterAppliedSavePosition();
    disableFirstRun();
    qCDebug(lcApp) << "MainWindowQMLIntegrated Add new Drop-Item as Sibling completed.";
}
