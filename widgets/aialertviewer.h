#pragma once

#include <QPoint>
#include <QWidget>

class QQuickView;

// A small window that stays on top and shows a title and a message (the sync
// server shows a new partner's pairing code in it). It can also ask a
// question that its two buttons answer; hiding it while it asks refuses.
class AIAlertViewer : public QWidget
{
    Q_OBJECT

public:
    // The globals handler is the scene's XAGlobalsHandler.
    explicit AIAlertViewer(QWidget *parent = nullptr, QObject *globalsHandler = nullptr);

    void showAlertWithMessage(const QString &title, const QString &message);
    void showQuestionWithMessage(const QString &title, const QString &message);

public slots:
    // Dragging by the title band: the press point, then each pointer position.
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    void answerQuestion(bool allowed);

signals:
    void questionAnswered(bool allowed);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void present(const QString &title, const QString &message, bool asksAnswer);
    void setAsksAnswer(bool asksAnswer);

    QQuickView *_view; // owned by its window container, a child of this window
    QPoint _dragStart;
    bool _asksAnswer = false;
};
