#pragma once

#include "typedtextformat.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QUrl>

class QTextDocument;

// Drives a rich-text editing item of the edition's note panel: the scene
// points target at a TextEdit and keeps the three cursor properties equal to
// the item's (the cursor position last); the handler reads the formats at
// the cursor for the toolbar, formats the selection (bold, italic and
// underline chosen with nothing selected go to the text typed next at the
// cursor), inserts dates and links, opens clicked links, loads an HTML file
// and gives the document as HTML.
// Sizes are points, for reading and writing alike.
class XATextEditorHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int indent READ indent WRITE setIndent NOTIFY indentChanged)
    Q_PROPERTY(bool bulletListStyle READ bulletListStyle WRITE setBulletListStyle NOTIFY bulletListStyleChanged)
    Q_PROPERTY(bool numberedListStyle READ numberedListStyle WRITE setNumberedListStyle NOTIFY
                   numberedListStyleChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QStringList defaultFontSizes READ defaultFontSizes NOTIFY defaultFontSizesChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString documentTitle READ documentTitle WRITE setDocumentTitle NOTIFY documentTitleChanged)

public:
    // Files larger than this are not loaded into a note.
    static constexpr qint64 MaxFileBytes = 4 << 20;

    explicit XATextEditorHandler(QObject *parent = nullptr);

    QQuickItem *target() const { return _target; }
    void setTarget(QQuickItem *target);
    int cursorPosition() const { return _cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return _selectionStart; }
    void setSelectionStart(int position) { _selectionStart = position; }
    int selectionEnd() const { return _selectionEnd; }
    void setSelectionEnd(int position) { _selectionEnd = position; }

    QColor textColor() const;
    QString fontFamily() const;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int indent() const;
    void setIndent(int indent);
    bool bulletListStyle() const;
    void setBulletListStyle(bool on);
    bool numberedListStyle() const;
    void setNumberedListStyle(bool on);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    bool readonly() const { return _readonly; }
    int fontSize() const;
    QStringList defaultFontSizes() const;
    QUrl fileUrl() const { return _fileUrl; }
    QString text() const;
    QString documentTitle() const { return _documentTitle; }

    Q_INVOKABLE QStringList fontFamilies() const;
    Q_INVOKABLE bool hasText() const;
    // The notes font size of the settings, in points.
    Q_INVOKABLE int settingsDefaultFontSize() const;
    // The notes font family of the settings: what "Default" stands for.
    Q_INVOKABLE QString settingsDefaultFontFamily() const;

public slots:
    void contentsChanged();
    void insertDate();
    void linkClicked(const QUrl &url);
    void insertLink(const QString &link);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    void setReadonly(bool readonly) { _readonly = readonly; }
    void setFontSize(int pointSize);
    void setTextColor(const QColor &color);
    void setFontFamily(const QString &family);
    void setFileUrl(const QUrl &url);
    void setText(const QString &text);
    void setDocumentTitle(const QString &title);

signals:
    void targetChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void editorTextChanged();
    void fontFamilyChanged();
    void textColorChanged();
    void alignmentChanged();
    void indentChanged();
    void bulletListStyleChanged();
    void numberedListStyleChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void readonlyChanged();
    void fontSizeChanged();
    void defaultFontSizesChanged();
    void fileUrlChanged();
    void textChanged();
    void documentTitleChanged();

private:
    // Asks a bound toolbar to read every format again.
    void reset();
    // The cursor the formats are read and set with: the selection, or the
    // cursor position without one; null without a document.
    QTextCursor textCursor() const;
    // The selection as a range, whatever the cursor position.
    QTextCursor rangeCursor() const;
    QTextCharFormat charFormat() const;
    // The format at the cursor with a format waiting there for typed text.
    QTextCharFormat charFormatForTypedText() const;
    // Merges format into the selection; nothing changes without one.
    void mergeIntoSelection(const QTextCharFormat &format);
    // Merges format into the selection; without one, the text typed next at
    // the cursor takes it.
    void mergeOrKeepForTypedText(const QTextCharFormat &format);
    void setListStyle(bool on, int style);
    // The HTML of a file: or qrc: file within the size bound; false with a
    // trace otherwise.
    bool readHtmlFile(const QUrl &url, QString *html) const;

    QPointer<QQuickItem> _target;
    QPointer<QTextDocument> _document;
    TypedTextFormat _typedTextFormat;
    int _cursorPosition = -1;
    int _selectionStart = 0;
    int _selectionEnd = 0;
    QUrl _fileUrl;
    QString _text;
    QString _documentTitle;
    bool _readonly = false;
};

// Registers the note scene types as "com.zanderwick." followed by the type
// name, version 1.0.
void registerNotesSceneTypes();
