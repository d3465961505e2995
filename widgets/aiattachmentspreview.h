#pragma once

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class ActionModel;
class QQuickView;

// A tool window listing one task's attachments in a scene, to preview, open,
// remove and save them. The scene moves and resizes the frameless window
// through the triggers below; the window keeps its width.
class AIAttachmentsPreview : public QWidget
{
    Q_OBJECT

public:
    // The global scene object gives the scene the platform name it branches on.
    explicit AIAttachmentsPreview(QObject *globalsHandler, QWidget *parent = nullptr);
    ~AIAttachmentsPreview() override;

    void setCurrentTaskUID(const QString &uid) { _currentTaskUID = uid; }
    void displayItemFromUID(const QString &uid);
    QQuickView *view() const { return _view; }

signals:
    void openViewerForAttachment(const QString &uid);
    void attachmentsChangedForUID(const QString &uid);
    void saveAllAttachmentsRequested();

public slots:
    void setModel(ActionModel *model);
    void show();
    void hide();
    void CloseButtonClicked();
    void openExternalViewerForAttachment(const QString &uid);
    void saveAllAttachments();
    void removeAttachment(const QString &uid);
    QVariant attachmentTempFileForUID(const QString &uid);
    QVariant attachmentHTMLPreviewForUID(const QString &uid);
    QVariant attachmentWeblocURLForUID(const QString &uid);
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void startResizeTrigger(int x, int y);
    void resizeTrigger(int x, int y);
    void Resize(const QSize &newSize);
    void reviewDataChanged();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void setURLFromString(const QString &url, const QString &title);
    void setAttachmentModel(const QList<QObject *> &list);
    void deleteTempFiles();
    void passKeyToScene(QKeyEvent *event);
    bool taskIsReadOnly(const QString &taskUID) const;
    // A temporary copy of the attachment, kept for deletion when temporary.
    QString temporaryCopy(const QString &uid, bool keep);

    QQuickView *_view; // owned by its window container, a child of this window
    QString _currentTaskUID;
    QPoint _dragStart;
    int _width = 0;
    int _minimumHeight = 0;
    QPointer<ActionModel> _model;
    QList<QObject *> _attachments;
    QStringList _temporaryFiles;
};
