#pragma once

#include "heldtextchanges.h"
#include "notepaste.h"
#include "typedtextformat.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QUrl>

#include <memory>

class ActionModel;
class QMimeData;
class QQuickItem;
class QQuickTextDocument;
class QTextCursor;

// The formatting commands and queries behind every rich-text note editor.
// Each command gets the editor's text document and the editor's selection and
// works with a cursor of its own, so the editor's cursor stays where it is.
// A character format chosen with nothing selected (Bold, Italic, a font) is
// given to the text typed next at that place, as in any rich-text editor;
// the queries show it meanwhile. After every change the editor scene is
// asked to refresh its ribbon.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT
    // A paste is coming in piece by piece: the editor is not drawn meanwhile.
    Q_PROPERTY(bool pasting READ isPasting NOTIFY pastingChanged)

public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);

    // The note editor scene that loadComment fills and whose ribbon is
    // refreshed; it may go away at any time (the main window unloads it).
    void setEditorSceneObject(QObject *editor);
    QObject *editorSceneObject() const { return _editorSceneObject; }
    ActionModel *model() const;

    // itemType is 0 for a task, 1 for a project, 2 for a context.
    void loadComment(const QString &comment, const QString &itemUID, int itemType);

    Q_INVOKABLE QStringList getFontFamilyList() const { return _fontFamilyList; }
    Q_INVOKABLE QStringList getFontSizeList() const { return _fontSizeList; }

    Q_INVOKABLE void formatSetDefaultFont(QQuickTextDocument *qqtext, const QString &family, int size, bool bold);
    Q_INVOKABLE void formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                       bool autoExpandSelection);
    Q_INVOKABLE void formatSetFontFamily(QQuickTextDocument *qqtext, const QString &family, int selectionStart,
                                         int selectionEnd, bool autoExpandSelection = false);
    Q_INVOKABLE QString formatFontFamily(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // A size of 0 or less (the entry "Default") removes the size of its own
    // from the text, which then shows in the document's size.
    Q_INVOKABLE void formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                       int selectionEnd, bool autoExpandSelection = false);
    Q_INVOKABLE int formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable,
                                   bool autoExpandSelection = false);
    Q_INVOKABLE bool formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    Q_INVOKABLE bool formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                         bool enable);
    Q_INVOKABLE bool formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // The link goes in as an anchor whose text is the address; it is never
    // read as markup.
    Q_INVOKABLE void formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                      const QString &link);
    Q_INVOKABLE void linkClicked(const QUrl &url);
    Q_INVOKABLE void formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                         bool enable);
    Q_INVOKABLE bool formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                           bool enable);
    Q_INVOKABLE bool formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                        int alignment);
    // Pastes into the note through NotePaste: the ribbon's, and with
    // guardPastes the editor's own keys and drops of large data.
    Q_INVOKABLE void paste(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void guardPastes(QQuickTextDocument *qqtext);
    // The editor of qqtext is drawn over viewport only as far as it shows
    // there (see VisibleTextView); hidden, as the editor, while a paste comes in.
    Q_INVOKABLE void drawOnlyWhatShows(QQuickTextDocument *qqtext, QQuickItem *viewport);
    // A paste still coming in goes in whole now: the note is about to be read.
    void finishPaste() { _paste.finish(); }
    bool isPasting() const { return _heldTextChanges != nullptr; }
    Q_INVOKABLE int formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);

public slots:
    void setModel(ActionModel *model);
    void loadFontList();
    void updateRibbonUIOnFormatChange();
    void reviewDataChanged() {}
    void closeAllPickers(QObject *except = nullptr) { Q_UNUSED(except) }

signals:
    void formatChanged();
    void pastingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The document of qqtext, tracing whether there is one.
    static QTextDocument *documentOf(QQuickTextDocument *qqtext);
    static QTextCursor selectionCursor(QTextDocument *document, int selectionStart, int selectionEnd,
                                       bool autoExpandSelection = false);
    void mergeCharFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool autoExpandSelection,
                         const QTextCharFormat &format);
    // The character format at the selection end, with a format waiting for
    // typed text there; *valid false without a document.
    QTextCharFormat charFormatAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool *valid);
    void setList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable, int style);
    bool isList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, int style);
    void changeIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, int step);

    // The data into the editor's document through NotePaste; a paste that
    // comes in piece by piece holds the editor's text changes until its
    // last piece is in.
    void insertPaste(QObject *editor, QTextDocument *document, int selectionStart, int selectionEnd,
                     const QMimeData *data);

    QPointer<QObject> _editorSceneObject;
    TypedTextFormat _typedTextFormat;
    NotePaste _paste;
    std::unique_ptr<HeldTextChanges> _heldTextChanges;
    QPointer<ActionModel> _model;
    QStringList _fontFamilyList;
    QStringList _fontSizeList;
};
