#pragma once

#include "scenetoolwindow.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

class ActionModel;

// A tool window listing one task's attachments in a scene, to preview, open,
// remove and save them. The scene moves and resizes the frameless window
// through the triggers below; the window keeps its width.
class AIAttachmentsPreview : public SceneToolWindow
{
    Q_OBJECT

public:
    // The global scene object gives the scene the platform name it branches on.
    explicit AIAttachmentsPreview(QObject *globalsHandler, QWidget *parent = nullptr);
    ~AIAttachmentsPreview() override;

    void setCurrentTaskUID(const QString &uid) { _currentTaskUID = uid; }
    QString currentTaskUID() const { return _currentTaskUID; }
    void displayItemFromUID(const QString &uid);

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
    void startResizeTrigger(int x, int y);
    void resizeTrigger(int x, int y);
    void Resize(const QSize &newSize);
    void reviewDataChanged();

private:
    void setURLFromString(const QString &url, const QString &title);
    void setAttachmentModel(const QList<QObject *> &list);
    void deleteTempFiles();
    bool taskIsReadOnly(const QString &taskUID) const;
    // A temporary copy of the attachment, kept for deletion when temporary.
    QString temporaryCopy(const QString &uid, bool keep);

    QString _currentTaskUID;
    int _width = 0;
    int _minimumHeight = 0;
    QPointer<ActionModel> _model;
    QList<QObject *> _attachments;
    QStringList _temporaryFiles;
};
