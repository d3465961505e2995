/*
 * Publishes a task's attachments to a QML scene and serves the scene's calls for previews, removal
 * and resizing. displayItemFromUID() is the centre: it stores the task, sets the title, replaces
 * the rows and discards the temporary copies made for the list before. The preview slots have the
 * model write an attachment to a temporary file and hand back a file address, escaped text or a
 * web address. Opening and saving are passed on as signals.
 */
#include "aiattachmentspreview.h"

#include "actionmodel.h"
#include "dataobject.h"
#include "emailmessage.h"
#include "pixelscale.h"
#include "widgetslogging.h"
#include "xahelper.h"

#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QTextDocument>
#include <QUrl>

namespace {
const QUrl PreviewSceneUrl(QStringLiteral("qrc:/QMLUI/AIAttachmentsPreview.qml"));
const QString BlankPage = QStringLiteral("about:blank");
// Sizes at scale 1. The width holds one column of tiles (312 pixels, the
// grid's margins and the border); the least height the title row, the
// count row, one tile and the bottom strip.
constexpr int WindowWidth = 320;
constexpr int TitleRowHeight = 19;
constexpr int CountRowHeight = 26;
constexpr int TileHeight = 64;
constexpr int BottomStripHeight = 19;
// 19 + 26 + 64 + 19 gives 128 pixels at scale 1; the first height adds three more tiles, 128 + 192
// = 320.
constexpr int LeastHeight = TitleRowHeight + CountRowHeight + TileHeight + BottomStripHeight;
constexpr int InitialHeight = LeastHeight + 3 * TileHeight;
} // namespace

AIAttachmentsPreview::AIAttachmentsPreview(QObject *globalsHandler, QWidget *parent)
    : SceneToolWindow(globalsHandler, parent)
    , _width(scaledPixels(WindowWidth))
    , _minimumHeight(scaledPixels(LeastHeight))
{
    // The context values get their empty start before the scene loads, so that its bindings find
    // the names.
    setURLFromString(QString(), QString());
    QQmlContext *context = sceneContext();
    context->setContextProperty(QStringLiteral("qtItemReadOnly"), false);
    context->setContextProperty(QStringLiteral("attachmentModel"), QVariant::fromValue(QList<QObject *>()));
    resize(_width, scaledPixels(InitialHeight));
    loadScene(PreviewSceneUrl);
}

AIAttachmentsPreview::~AIAttachmentsPreview()
{
    deleteTempFiles();
    // The rows belong to this window from the moment setAttachmentModel() takes them.
    qDeleteAll(_attachments);
}

void AIAttachmentsPreview::setModel(ActionModel *model)
{
    _model = model;
}

void AIAttachmentsPreview::show()
{
    // The list is read again at each show, so a task set earlier through setCurrentTaskUID() alone
    // appears now.
    displayItemFromUID(_currentTaskUID);
    QWidget::show();
    // Shown for the user to look at: the space bar hides it at once.
    raise();
    activateWindow();
}

void AIAttachmentsPreview::hide()
{
    if (QQuickItem *root = sceneRoot())
        QMetaObject::invokeMethod(root, "resetBrowserOnHide");
    QWidget::hide();
}

void AIAttachmentsPreview::CloseButtonClicked()
{
    hide();
}

void AIAttachmentsPreview::displayItemFromUID(const QString &uid)
{
    _currentTaskUID = uid;
    // The model pointer turns null when the model is destroyed, so this test also covers a model
    // that has gone.
    if (!uid.isEmpty() && _model) {
        setURLFromString(QString(), _model->getNameForUID(uid));
        const QList<DataObject *> attachments = _model->getAttachmentNameListForUID(uid);
        setAttachmentModel(QList<QObject *>(attachments.cbegin(), attachments.cend()));
    } else {
        setURLFromString(QString(), tr("No item selected"));
        setAttachmentModel({});
    }
}

void AIAttachmentsPreview::setURLFromString(const QString &url, const QString &title)
{
    QQmlContext *context = sceneContext();
    context->setContextProperty(QStringLiteral("qtInputURL"), url);
    // Through a blank, so that the scene sees a change for the same title.
    context->setContextProperty(QStringLiteral("qtInputTitle"), QStringLiteral(" "));
    context->setContextProperty(QStringLiteral("qtInputTitle"), title);
}

bool AIAttachmentsPreview::taskIsReadOnly(const QString &taskUID) const
{
    // False also stands for an unknown task or a lacking model, so a caller about to write has to
    // test the model itself.
    return _model && !taskUID.isEmpty()
           && XAHelper::isProjectReadOnly(_model, false, _model->getProjectUIDForUID(taskUID));
}

void AIAttachmentsPreview::setAttachmentModel(const QList<QObject *> &list)
{
    // The lists compare by pointer: if the same objects come back they are kept, as deleting them
    // would leave the new model with dead rows.
    if (list != _attachments) {
        // The scene lets go of the old rows with the next model.
        for (QObject *old : qAsConst(_attachments))
            old->deleteLater();
        _attachments = list;
    }
    QQmlContext *context = sceneContext();
    context->setContextProperty(QStringLiteral("qtItemReadOnly"), taskIsReadOnly(_currentTaskUID));
    context->setContextProperty(QStringLiteral("attachmentModel"), QVariant::fromValue(_attachments));
    // The copies were made for the list shown before, so a file address handed to the scene holds
    // until the next list is displayed.
    deleteTempFiles();
}

void AIAttachmentsPreview::deleteTempFiles()
{
    // A path listed twice does no harm: the second removal fails and its result is not used.
    for (const QString &path : qAsConst(_temporaryFiles))
        QFile::remove(path);
    _temporaryFiles.clear();
}

void AIAttachmentsPreview::openExternalViewerForAttachment(const QString &uid)
{
    emit openViewerForAttachment(uid);
}

void AIAttachmentsPreview::saveAllAttachments()
{
    emit saveAllAttachmentsRequested();
}

void AIAttachmentsPreview::removeAttachment(const QString &uid)
{
    // The scene greys the control on read-only tasks; the slot refuses too,
    // judging the task the attachment belongs to.
    if (!_model || taskIsReadOnly(_model->getTaskUIDForAttachmentUID(uid)))
        return;
    // The list is built again before the signal goes out, so listeners are told when this window
    // already shows the new state.
    _model->removeAttachment(uid);
    displayItemFromUID(_currentTaskUID);
    emit attachmentsChangedForUID(_currentTaskUID);
}

QString AIAttachmentsPreview::temporaryCopy(const QString &uid, bool keep)
{
    // An empty path means that there is no copy, and the callers test for it. With keep set, the
    // path is noted for deleteTempFiles(); without it, the caller removes the file.
    const QString path = _model ? _model->saveAttachmentToTempForUID(uid) : QString();
    if (keep && !path.isEmpty())
        _temporaryFiles << path;
    return path;
}

QVariant AIAttachmentsPreview::attachmentTempFileForUID(const QString &uid)
{
    const QString path = temporaryCopy(uid, true);
    return path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString();
}

// Mail comes from outside: it is shown as text, so no script runs and
// nothing is fetched from elsewhere.
QVariant AIAttachmentsPreview::attachmentHTMLPreviewForUID(const QString &uid)
{
    const QString path = temporaryCopy(uid, true);
    EmailMessage message;
    if (path.isEmpty() || !message.parseFile(path))
        return QString();
    QString text = message.body();
    // An HTML body is reduced to its text first, so "<b>Hi</b>" shows as "Hi". The escaping below
    // then applies to both kinds: "a < b" becomes "a &lt; b" inside the pre element.
    if (message.contentType().toLower().contains("html")) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return QStringLiteral("<pre>") + text.toHtmlEscaped() + QStringLiteral("</pre>");
}

// Web-location files keep their address in a string element; only web
// addresses are handed on.
QVariant AIAttachmentsPreview::attachmentWeblocURLForUID(const QString &uid)
{
    // The blank page is the answer for each failure: no copy, an unreadable file, no string
    // element or another scheme.
    QString result = BlankPage;
    const QString path = temporaryCopy(uid, false);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        const int start = text.indexOf(QLatin1String("<string>"));
        const int end = start > 0 ? text.indexOf(QLatin1String("</string>"), start) : -1;
        if (start > 0 && end > 0) {
            // The opening tag has 8 characters, so a tag found at 100 puts the start of the
            // address at 108.
            const int from = start + int(qstrlen("<string>"));
            const QUrl address(text.mid(from, end - from).trimmed(), QUrl::StrictMode);
            const QString scheme = address.scheme().toLower();
            if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                result = address.toString();
        }
        // Closed before the removal, since some platforms refuse to remove an open file.
        file.close();
    }
    if (!path.isEmpty())
        QFile::remove(path);
    return result;
}

void AIAttachmentsPreview::startResizeTrigger(int x, int y)
{
    // Resizing shares its press point with moving; resizeTrigger() reads it back through
    // dragStart().
    startMoveTrigger(x, y);
}

void AIAttachmentsPreview::resizeTrigger(int x, int y)
{
    const QPoint delta = QPoint(x, y) - dragStart();
    if (delta.isNull())
        return;
    // Only the height follows the pointer. At scale 1, a height of 320 dragged up by 250 would be
    // 70 and stops at 128.
    resize(_width, qMax(height() + delta.y(), _minimumHeight));
}

void AIAttachmentsPreview::Resize(const QSize &newSize)
{
    qCDebug(lcWidgets) << "AIAttachmentsPreview::Resize" << newSize;
}

void AIAttachmentsPreview::reviewDataChanged()
{
    qCDebug(lcWidgets) << "AIAttachmentsPreview::reviewDataChanged";
}
