#pragma once

#include <QPointer>
#include <QQuickView>

// The About window: a fixed-size scene window showing the About panel.
// Made once and shown again on every request.
class AIAboutDialog : public QQuickView
{
    Q_OBJECT

public:
    // The globals handler is the scene's XAGlobalsHandler.
    explicit AIAboutDialog(QWindow *parent = nullptr, QObject *globalsHandler = nullptr);

    // The form's QtHandler: the task view controller.
    void setHandler(QObject *handler);
    void initPropertiesForQML();
    void createPropertiesView();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QObject> _globalsHandler;
    QPointer<QObject> _handler;
};
