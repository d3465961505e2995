/*
 * Paints a long document over the viewport and switches the editor's own drawing off meanwhile.
 * The constructor finds the QTextDocument through the editor's textDocument property and links
 * changes of text, selection, colours, focus and scroll position to update or restartBlink.
 * takeOverDrawing decides by length who draws, and paint reads the editor's properties afresh at
 * each call. The editor and document are guarded pointers, since either may go before this item.
 */
#include "visibletextview.h"

#include "noteslogging.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickTextDocument>
#include <QStyleHints>
#include <QTextCursor>
#include <QTextDocument>

VisibleTextView::VisibleTextView(QQuickItem *editor, QQuickItem *viewport)
    : QQuickPaintedItem(viewport)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("visibleTextView"));
    // Above what the viewport holds, yet the editor under it gets the mouse.
    setZ(1);
    setAcceptedMouseButtons(Qt::NoButton);
    setSize(viewport->size());
    connect(viewport, &QQuickItem::widthChanged, this, [this, viewport] { setWidth(viewport->width()); });
    connect(viewport, &QQuickItem::heightChanged, this, [this, viewport] { setHeight(viewport->height()); });
    auto *qqtext = editor->property("textDocument").value<QQuickTextDocument *>();
    m_document = qqtext ? qqtext->textDocument() : nullptr;
    if (!m_document) {
        qCDebug(lcNotes) << "no document to draw";
        setVisible(false);
        return;
    }
    connect(m_document->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] { update(); });
    connect(m_document, &QTextDocument::contentsChanged, this, &VisibleTextView::takeOverDrawing);
    // What the editor shows of its selection and cursor.
    for (const char *change : {SIGNAL(cursorPositionChanged()), SIGNAL(selectionStartChanged()),
                               SIGNAL(selectionEndChanged()), SIGNAL(colorChanged(QColor)),
                               SIGNAL(selectionColorChanged(QColor)), SIGNAL(selectedTextColorChanged(QColor)),
                               SIGNAL(cursorVisibleChanged(bool)), SIGNAL(readOnlyChanged(bool))})
        connect(editor, change, this, SLOT(update()));
    connect(editor, SIGNAL(cursorPositionChanged()), this, SLOT(restartBlink()));
    connect(editor, &QQuickItem::activeFocusChanged, this, &VisibleTextView::restartBlink);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_cursorOn = !m_cursorOn;
        update();
    });
    watchScrolling();
    takeOverDrawing();
    restartBlink();
}

VisibleTextView::~VisibleTextView()
{
    if (m_editor && m_shown) {
        m_editor->setFlag(ItemHasContents, true);
        m_editor->update();
    }
}

void VisibleTextView::setHeld(bool held)
{
    // The hold works together with the length test: releasing it brings the view back just for a
    // note that is long enough.
    m_held = held;
    takeOverDrawing();
}

QTextDocument *VisibleTextView::document() const
{
    // Null as soon as the editor is gone, even if the document lives on, so callers that test it
    // may use m_editor.
    return m_editor ? m_document.data() : nullptr;
}

void VisibleTextView::takeOverDrawing()
{
    if (!document())
        return;
    // The count includes the closing separator: at 50000 the editor still draws, at 50001 this
    // view takes over.
    const bool shown = m_document->characterCount() > EditorDrawnCharacters;
    setVisible(shown && !m_held);
    // Visibility is set before this return because a hold may change while the length test does
    // not.
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown) {
        // The editor's nodes go at the next frame: it asks for one while it
        // still has contents, and that frame drops the nodes of an item
        // that has none.
        m_editor->update();
        m_editor->setFlag(ItemHasContents, false);
    } else {
        m_editor->setFlag(ItemHasContents, true);
        m_editor->update();
    }
    qCDebug(lcNotes) << (shown ? "the note is drawn as far as it shows" : "the editor draws the note");
}

void VisibleTextView::watchScrolling()
{
    // Every item between the editor and the viewport that moves it: the
    // flickable's content above all.
    for (QQuickItem *item = m_editor; item && item != parentItem() && !item->isAncestorOf(this);
         item = item->parentItem()) {
        // The walk ends at the viewport or at an item that also holds this view, since moving that
        // shifts both alike. It is done once, for the parents the editor has at construction.
        connect(item, &QQuickItem::xChanged, this, [this] { update(); });
        connect(item, &QQuickItem::yChanged, this, [this] { update(); });
    }
}

void VisibleTextView::restartBlink()
{
    m_cursorOn = true;
    // The flash time covers a full on and off cycle: 1000 ms toggles every 500. At 0 or without
    // focus the timer stops with m_cursorOn true, so blinking cannot leave the cursor hidden.
    const int flashMs = QGuiApplication::styleHints()->cursorFlashTime();
    if (m_editor && m_editor->hasActiveFocus() && flashMs > 0)
        m_blink.start(flashMs / 2);
    else
        m_blink.stop();
    update();
}

bool VisibleTextView::showsCursor() const
{
    return m_cursorOn && m_editor->property("cursorVisible").toBool() && !m_editor->property("readOnly").toBool();
}

void VisibleTextView::paint(QPainter *painter)
{
    QTextDocument *shown = document();
    if (!shown)
        return;
    // Where the document's top left lies in this view. With the editor scrolled up 300 and a top
    // padding of 8, y is -292; in a view 400 high the clip below then runs from 292 to 692 in
    // document coordinates.
    const QPointF origin = mapFromItem(m_editor, QPointF(m_editor->property("leftPadding").toReal(),
                                                         m_editor->property("topPadding").toReal()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(-origin, size());
    context.palette.setColor(QPalette::Text, m_editor->property("color").value<QColor>());
    const int start = m_editor->property("selectionStart").toInt();
    const int end = m_editor->property("selectionEnd").toInt();
    if (start != end) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(shown);
        selection.cursor.setPosition(start);
        selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
        selection.format.setBackground(m_editor->property("selectionColor").value<QColor>());
        selection.format.setForeground(m_editor->property("selectedTextColor").value<QColor>());
        context.selections << selection;
    }
    painter->save();
    painter->translate(origin);
    shown->documentLayout()->draw(painter, context);
    painter->restore();
    if (showsCursor()) {
        // cursorRectangle is in the editor's coordinates with its padding included, so it is
        // mapped after restore, without origin.
        const QRectF cursor = mapRectFromItem(m_editor, m_editor->property("cursorRectangle").toRectF());
        painter->fillRect(cursor, m_editor->property("color").value<QColor>());
    }
}
