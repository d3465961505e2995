#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

// Stands in for the task view controller the inspector panels and their
// sections call as "QtHandler": fonts and what it is asked to do, in order.
class RecordingPanelController : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font(QStringLiteral("Open Sans"));
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }
    Q_INVOKABLE int pickerButtonRadius() const { return 3; }
    Q_INVOKABLE bool isAnyPickerVisible() const { return false; }

    QStringList calls;

public slots:
    void endEdit(bool success) { calls << QStringLiteral("endEdit(%1)").arg(success ? "true" : "false"); }
    void saveCachedUpdate() { calls << QStringLiteral("saveCachedUpdate"); }
    void closeAllPickers() { calls << QStringLiteral("closeAllPickers"); }
    void showCommentInspectorForItem(const QString &uid)
    {
        calls << QStringLiteral("showCommentInspectorForItem(%1)").arg(uid);
    }
    void showCommentInspectorForProject(const QString &uid)
    {
        calls << QStringLiteral("showCommentInspectorForProject(%1)").arg(uid);
    }
    void showCommentInspectorForContext(const QString &uid)
    {
        calls << QStringLiteral("showCommentInspectorForContext(%1)").arg(uid);
    }
};
