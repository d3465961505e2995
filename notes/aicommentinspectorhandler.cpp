/*
 * Carries out the note page's formatting commands on the text document behind its editor, and
 * answers what format holds at a selection. A command resolves the document, builds a cursor for
 * the given range, lets RichTextFormat or the cursor change it, and emits formatChanged, which
 * makes the page refresh its ribbon. A character format chosen without a selection waits in
 * _typedTextFormat, which the format queries also consult. Pastes and large drops go through
 * _paste instead; while one is still being inserted, _heldTextChanges exists and the views made by
 * drawOnlyWhatShows are told to hold.
 */
#include "aicommentinspectorhandler.h"

#include "actionmodel.h"
#include "linkgate.h"
#include "noteslogging.h"
#include "richtextformat.h"
#include "scenefonts.h"
#include "visibletextview.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace {
// Answers for queries that find no document, so the page still gets a usable value.
const int fallbackAlignment = Qt::AlignLeft;
const int fallbackFontSize = 12;

QFont clearFormatFont()
{
    return QFont(QStringLiteral("Open Sans"), 13);
}

// Removes one character property from every fragment of the cursor's range.
void clearCharProperty(const QTextCursor &range, int property)
{
    // Merging a format can add or override a property but not take one away, so each fragment gets
    // its own format back without the property. Its other properties, such as bold or a link, stay
    // as they were.
    QTextDocument *document = range.document();
    const int start = range.selectionStart();
    const int end = range.selectionEnd();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The fragment is clipped to the range: a selection of 5 to 12 and a fragment of 10 to
            // 20 change only 10 to 12. An empty intersection is skipped, so a bare insertion point
            // changes nothing.
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from >= to || !fragment.charFormat().hasProperty(property))
                continue;
            QTextCharFormat format = fragment.charFormat();
            format.clearProperty(property);
            QTextCursor part(document);
            part.setPosition(from);
            part.setPosition(to, QTextCursor::KeepAnchor);
            part.setCharFormat(format);
        }
    }
}
} // namespace

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
    loadFontList();
    // Connected once here, so a command only has to emit formatChanged and need not know the page.
    connect(this, &AICommentInspectorHandler::formatChanged, this,
            &AICommentInspectorHandler::updateRibbonUIOnFormatChange);
    // A paste that finished within insertPaste never set _heldTextChanges, so there is nothing to
    // release. Otherwise the reset must come before the signal: the views look at the pointer when
    // told, and would stay held if it were still set.
    connect(&_paste, &NotePaste::inserted, this, [this] {
        if (!_heldTextChanges)
            return;
        _heldTextChanges.reset();
        emit pastingChanged();
    });
}

void AICommentInspectorHandler::setEditorSceneObject(QObject *editor)
{
    _editorSceneObject = editor;
}

void AICommentInspectorHandler::setModel(ActionModel *model)
{
    _model = model;
}

ActionModel *AICommentInspectorHandler::model() const
{
    return _model;
}

// Hands a note to the page, after RichTextFormat::withoutWritersFont has worked on it. Before
// setEditorSceneObject has supplied a page the call does nothing, and the note is not kept for
// later. The log gets the length only, not the note's text.
void AICommentInspectorHandler::loadComment(const QString &comment, const QString &itemUID, int itemType)
{
    qCDebug(lcNotes) << "void AICommentInspectorHandler::loadComment" << itemUID << itemType << "length"
                     << comment.size();
    if (!_editorSceneObject)
        return;
    const QString opened = RichTextFormat::withoutWritersFont(comment);
    // Invoked by name, so a page without this function shows up only at run time, as a warning;
    // the uid and type are still set.
    if (!QMetaObject::invokeMethod(_editorSceneObject, "setComment", Q_ARG(QVariant, QVariant(opened))))
        qCWarning(lcNotes) << "The note editor has no setComment";
    _editorSceneObject->setProperty("itemUID", itemUID);
    _editorSceneObject->setProperty("itemType", itemType);
}

void AICommentInspectorHandler::loadFontList()
{
    _fontFamilyList = QFontDatabase().families();
    // The first entry is a word, not a number: it stands for having no size of its own, which
    // formatSetFontSize brings about for 0 or less.
    _fontSizeList = QStringList{tr("Default")} + SceneFonts::noteTextSizes();
}

void AICommentInspectorHandler::updateRibbonUIOnFormatChange()
{
    if (_editorSceneObject)
        QMetaObject::invokeMethod(_editorSceneObject, "updateRibbonUIForSelection");
}

// Null for a missing wrapper or a wrapper without a document; callers treat both as nothing to do.
QTextDocument *AICommentInspectorHandler::documentOf(QQuickTextDocument *qqtext)
{
    QTextDocument *document = qqtext ? qqtext->textDocument() : nullptr;
    qCDebug(lcNotes) << (document ? "qqtext valid." : "qqtext invalid.");
    return document;
}

// Turns the page's two positions into a cursor. On request an empty selection grows to its whole
// paragraph: a caret at 7 in a paragraph from 5 to 20 selects 5 to 20. A real selection is left as
// it is, and in an empty paragraph the cursor still has no selection.
QTextCursor AICommentInspectorHandler::selectionCursor(QTextDocument *document, int selectionStart,
                                                       int selectionEnd, bool autoExpandSelection)
{
    QTextCursor cursor = RichTextFormat::rangeCursor(document, selectionStart, selectionEnd);
    if (!cursor.hasSelection() && autoExpandSelection) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return cursor;
}

// Changes the font used where the text names none; formats stored in the text keep priority. No
// formatChanged follows, so the ribbon is not refreshed by this call.
void AICommentInspectorHandler::formatSetDefaultFont(QQuickTextDocument *qqtext, const QString &family, int size,
                                                     bool bold)
{
    QTextDocument *document = qqtext ? qqtext->textDocument() : nullptr;
    if (!document)
        return;
    QFont font(family, size);
    if (bold)
        font.setWeight(RichTextFormat::BoldWeight);
    document->setDefaultFont(font);
}

void AICommentInspectorHandler::formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                  bool autoExpandSelection)
{
    QTextDocument *document = qqtext ? qqtext->textDocument() : nullptr;
    if (!document)
        return;
    QTextCharFormat format;
    format.setFont(clearFormatFont());
    // setCharFormat replaces the whole format where mergeCharFormat would only add to it, so bold,
    // colour and link properties in the selection go too.
    selectionCursor(document, selectionStart, selectionEnd, autoExpandSelection).setCharFormat(format);
    emit formatChanged();
}

// The common path of the family, size, bold, italic and underline commands. Only properties set in
// format are changed, so making a mixed selection bold keeps its different sizes.
void AICommentInspectorHandler::mergeCharFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                bool autoExpandSelection, const QTextCharFormat &format)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd, autoExpandSelection);
    // The cursor is a temporary, and a format set on it without a selection would be lost on
    // return. It is therefore kept with the document and position, for text typed there next.
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    else
        _typedTextFormat.keep(document, cursor.position(), format);
    // Sent for a waiting format too: no text has changed yet, but the ribbon must show the choice.
    emit formatChanged();
}

// Shared by the character format queries. A default format looks like a real answer, so valid
// tells the caller when there was no document. Asking is not free of effects, as a query from
// another position can drop the waiting format.
QTextCharFormat AICommentInspectorHandler::charFormatAt(QQuickTextDocument *qqtext, int selectionStart,
                                                        int selectionEnd, bool *valid)
{
    QTextDocument *document = documentOf(qqtext);
    *valid = document != nullptr;
    if (!document)
        return QTextCharFormat();
    const QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    // The insertion point moved away: the waiting format is given up.
    _typedTextFormat.followCursor(cursor);
    return _typedTextFormat.formatAt(cursor);
}

void AICommentInspectorHandler::formatSetFontFamily(QQuickTextDocument *qqtext, const QString &family,
                                                    int selectionStart, int selectionEnd, bool autoExpandSelection)
{
    mergeCharFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection, RichTextFormat::familyFormat(family));
}

QString AICommentInspectorHandler::formatFontFamily(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    bool valid = false;
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd, &valid);
    return valid ? format.font().family() : tr("Default");
}

void AICommentInspectorHandler::formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                                  int selectionEnd, bool autoExpandSelection)
{
    // Only a positive size is stored; 0 and negative values take the removal path below.
    if (pointSize > 0) {
        mergeCharFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection,
                        RichTextFormat::pointSizeFormat(pointSize));
        return;
    }
    // A stored size of 0 shows as invisible text on some readers: "Default"
    // takes the size away instead.
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    // Works on existing text only. Without a selection, and without expansion to the paragraph,
    // the range is empty and no size is removed.
    clearCharProperty(selectionCursor(document, selectionStart, selectionEnd, autoExpandSelection),
                      QTextFormat::FontPointSize);
    emit formatChanged();
}

int AICommentInspectorHandler::formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    bool valid = false;
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd, &valid);
    // The 12 is returned only when there is no document; otherwise RichTextFormat works out the
    // size from the format.
    return valid ? RichTextFormat::pointSize(format) : fallbackFontSize;
}

void AICommentInspectorHandler::formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                              bool enable, bool autoExpandSelection)
{
    mergeCharFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection, RichTextFormat::boldFormat(enable));
}

bool AICommentInspectorHandler::formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    bool valid = false;
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd, &valid);
    return valid && RichTextFormat::isBold(format);
}

void AICommentInspectorHandler::formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                bool enable)
{
    // Passes false for the expansion: at a bare caret, italic applies to what is typed next and
    // not to the whole paragraph. Underline does the same, while family, size and bold leave the
    // choice to the page.
    mergeCharFormat(qqtext, selectionStart, selectionEnd, false, RichTextFormat::italicFormat(enable));
}

bool AICommentInspectorHandler::formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    bool valid = false;
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd, &valid);
    return valid && format.fontItalic();
}

void AICommentInspectorHandler::formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd, bool enable)
{
    mergeCharFormat(qqtext, selectionStart, selectionEnd, false, RichTextFormat::underlineFormat(enable));
}

bool AICommentInspectorHandler::formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart,
                                                   int selectionEnd)
{
    bool valid = false;
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd, &valid);
    return valid && format.fontUnderline();
}

void AICommentInspectorHandler::formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    RichTextFormat::insertDate(cursor);
    emit formatChanged();
}

void AICommentInspectorHandler::formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                 const QString &link)
{
    QTextDocument *document = documentOf(qqtext);
    // An empty link ends the command before the cursor is made, so the selected text stays and no
    // signal is sent.
    if (!document || link.isEmpty())
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    RichTextFormat::insertLink(cursor, link);
    emit formatChanged();
}

void AICommentInspectorHandler::linkClicked(const QUrl &url)
{
    // The page does not open links itself; the decision is left to LinkGate.
    LinkGate::open(url);
}

// Indent and outdent differ only in the sign of step. The new level is counted from the paragraph
// at the cursor's position: level 2 with step -1 asks for level 1. For a selection over several
// paragraphs, that one paragraph supplies the starting level.
void AICommentInspectorHandler::changeIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                             int step)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    RichTextFormat::setIndent(cursor, cursor.blockFormat().indent() + step);
    emit formatChanged();
}

void AICommentInspectorHandler::formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    changeIndent(qqtext, selectionStart, selectionEnd, 1);
}

void AICommentInspectorHandler::formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    changeIndent(qqtext, selectionStart, selectionEnd, -1);
}

// Switching off ignores style: the bullet command with enable false also ends a numbered list.
// Outside a list it returns without a signal, since nothing changed.
void AICommentInspectorHandler::setList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                        bool enable, int style)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    if (enable)
        RichTextFormat::startList(cursor, QTextListFormat::Style(style));
    else if (cursor.currentList())
        RichTextFormat::endList(cursor);
    else
        return;
    emit formatChanged();
}

// Unlike switching off, the query is about one style, so that the bullet and number buttons can
// show different states.
bool AICommentInspectorHandler::isList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, int style)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return false;
    return RichTextFormat::isInList(selectionCursor(document, selectionStart, selectionEnd),
                                    QTextListFormat::Style(style));
}

void AICommentInspectorHandler::formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                    bool enable)
{
    setList(qqtext, selectionStart, selectionEnd, enable, QTextListFormat::ListDisc);
}

bool AICommentInspectorHandler::formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    return isList(qqtext, selectionStart, selectionEnd, QTextListFormat::ListDisc);
}

void AICommentInspectorHandler::formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart,
                                                      int selectionEnd, bool enable)
{
    setList(qqtext, selectionStart, selectionEnd, enable, QTextListFormat::ListDecimal);
}

bool AICommentInspectorHandler::formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart,
                                                     int selectionEnd)
{
    return isList(qqtext, selectionStart, selectionEnd, QTextListFormat::ListDecimal);
}

void AICommentInspectorHandler::formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                   int alignment)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd);
    // The page passes the Qt alignment flags as a plain number; formatAlignment returns them in
    // the same form.
    RichTextFormat::setAlignment(cursor, Qt::Alignment(alignment));
    emit formatChanged();
}

void AICommentInspectorHandler::paste(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return;
    // Inserting may put a question on screen, and the editor could be destroyed while it is open.
    // The guarded pointer turns null then, and is tested again before the window is used.
    const QPointer<QQuickItem> editor = qobject_cast<QQuickItem *>(qqtext->parent());
    insertPaste(editor, document, selectionStart, selectionEnd, QGuiApplication::clipboard()->mimeData());
    // A question about the paste took the keyboard to the main window: the
    // note's window takes it back, for the typing that follows.
    if (editor && editor->window() && !editor->window()->isActive())
        editor->window()->requestActivate();
}

// From here on the editor's events pass through eventFilter first. A second call for the same
// editor does not add a second filter.
void AICommentInspectorHandler::guardPastes(QQuickTextDocument *qqtext)
{
    // The document belongs to its editor item.
    if (QObject *editor = qqtext ? qqtext->parent() : nullptr)
        editor->installEventFilter(this);
}

void AICommentInspectorHandler::drawOnlyWhatShows(QQuickTextDocument *qqtext, QQuickItem *viewport)
{
    auto *editor = qqtext ? qobject_cast<QQuickItem *>(qqtext->parent()) : nullptr;
    if (!editor || !viewport)
        return;
    // Owned by the viewport, which goes with the scene.
    auto *view = new VisibleTextView(editor, viewport);
    // Compares with the editor being pasted into, so that a view over another editor is not held.
    const auto held = [this, editor, view] { view->setHeld(_heldTextChanges && _heldTextChanges->holds(editor)); };
    // Run once at once, because a paste may already be under way when the view is made; later
    // changes arrive by the signal. The view is the connection's context, so the connection ends
    // with it.
    held();
    connect(this, &AICommentInspectorHandler::pastingChanged, view, held);
}

// Takes over paste keys and large drops before the editor sees them. Returning true keeps the
// event from the editor, which would otherwise insert the same content a second time.
bool AICommentInspectorHandler::eventFilter(QObject *watched, QEvent *event)
{
    const bool pasteKey = event->type() == QEvent::KeyPress
                          && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
    const bool drop = event->type() == QEvent::Drop;
    // A read-only editor keeps its own handling of these events, so nothing is inserted from here.
    if ((!pasteKey && !drop) || watched->property("readOnly").toBool())
        return QObject::eventFilter(watched, event);
    // The watched object is known only as a QObject, so its document and selection are read as
    // properties by name.
    auto *qqtext = watched->property("textDocument").value<QQuickTextDocument *>();
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return QObject::eventFilter(watched, event);
    if (pasteKey) {
        paste(qqtext, watched->property("selectionStart").toInt(), watched->property("selectionEnd").toInt());
        return true;
    }
    // A drop the editor takes quickly (a move of its own text too) stays the editor's.
    auto *dropped = static_cast<QDropEvent *>(event);
    const QMimeData *data = dropped->mimeData();
    // One large format is enough to take the drop over: short plain text with HTML above its limit
    // does not stay with the editor. A drop without data does.
    if (!data || (data->html().size() <= NotePaste::MaxRichHtmlCharacters
                  && data->text().size() <= NotePaste::PlainPieceCharacters))
        return QObject::eventFilter(watched, event);
    // The text goes where the pointer let go, not where the caret is. Start and end are the same
    // position, so no selected text is replaced.
    int position = 0;
    QMetaObject::invokeMethod(watched, "positionAt", Q_RETURN_ARG(int, position),
                              Q_ARG(qreal, dropped->posF().x()), Q_ARG(qreal, dropped->posF().y()));
    dropped->acceptProposedAction();
    // The editor forgets the drag it was showing.
    QDragLeaveEvent leave;
    // This event comes through the same filter, but is neither a key press nor a drop and so
    // reaches the editor.
    QCoreApplication::sendEvent(watched, &leave);
    insertPaste(watched, document, position, position, data);
    return true;
}

void AICommentInspectorHandler::insertPaste(QObject *editor, QTextDocument *document, int selectionStart,
                                            int selectionEnd, const QMimeData *data)
{
    // False means that nothing was inserted, so neither the holding nor the ribbon refresh is
    // started.
    if (!_paste.insert(document, selectionStart, selectionEnd, data))
        return;
    // True when the paste goes on after insert has returned. The object made here lasts until
    // NotePaste emits inserted; a paste already complete skips this, as no later signal would
    // release it.
    if (_paste.isInserting()) {
        _heldTextChanges = std::make_unique<HeldTextChanges>(qobject_cast<QQuickItem *>(editor));
        emit pastingChanged();
    }
    emit formatChanged();
}

// Reads the paragraph at the cursor's position, so a selection of differently aligned paragraphs
// gives one paragraph's answer.
int AICommentInspectorHandler::formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *document = documentOf(qqtext);
    if (!document)
        return fallbackAlignment;
    return int(selectionCursor(document, selectionStart, selectionEnd).blockFormat().alignment());
}
