#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

class QTextDocument;

// Draws what shows of a Qt Quick text editor's document, in place of the
// editor's own drawing, over the viewport the editor scrolls in. Qt Quick
// puts a node for every few hundred characters of the whole document into
// the scene and draws them all each frame, on the screen or not; drawn
// without a graphics card, a long note then holds its window for a large
// part of a second each key. Here the document's own layout draws only the
// lines inside the viewport, with the editor's selection and a cursor that
// blinks as the editor's does. The editor keeps the keyboard, the mouse,
// the input method, its layout and its cursor; it only draws nothing while
// it is shown here.
class VisibleTextView : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // Notes shorter than this keep the editor's own drawing, which differs
    // from the document layout's in the placing of some glyphs by a pixel;
    // a frame of a note this long costs a few milliseconds either way.
    static constexpr int EditorDrawnCharacters = 50000;

    // Shown over viewport, which editor scrolls in; both stay their owners'.
    VisibleTextView(QQuickItem *editor, QQuickItem *viewport);
    ~VisibleTextView() override;

    // Set while a paste comes in unseen: neither this nor the editor draws.
    void setHeld(bool held);
    void paint(QPainter *painter) override;

private slots:
    // The cursor shows at once after each move, as the editor's does.
    void restartBlink();

private:
    QTextDocument *document() const;
    // Follows the note's length: the editor draws a short note itself.
    void takeOverDrawing();
    void watchScrolling();
    bool showsCursor() const;

    QPointer<QQuickItem> m_editor;
    QPointer<QTextDocument> m_document;
    QTimer m_blink;
    bool m_cursorOn = true;
    bool m_held = false;
    bool m_shown = false;
};
