/*
 * Connects a Qt Quick text editor's document to formatting properties and commands for a QML
 * scene. setTarget finds the document; from the cursor and selection positions kept here, getters
 * and setters make a fresh QTextCursor. RichTextFormat does the editing, while bold, italic and
 * underline chosen without a selection wait in _typedTextFormat. Setters emit change signals so
 * that bindings read the document again, and a moved cursor announces the formatting properties
 * through reset. setFileUrl loads a file by way of readHtmlFile and setText.
 */
#include "xatexteditorhandler.h"

#include "linkgate.h"
#include "noteslogging.h"
#include "richtextformat.h"
#include "xahelper.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QtQml>

XATextEditorHandler::XATextEditorHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("XATextEditorHandler"));
}

void XATextEditorHandler::setTarget(QQuickItem *target)
{
    // The old document may live on, so its changes must no longer reach this handler.
    if (_document)
        disconnect(_document, &QTextDocument::contentsChanged, this, &XATextEditorHandler::contentsChanged);
    _document = nullptr;
    _target = target;
    if (!target)
        return;
    if (auto *quickDocument = target->property("textDocument").value<QQuickTextDocument *>())
        _document = quickDocument->textDocument();
    if (_document)
        connect(_document, &QTextDocument::contentsChanged, this, &XATextEditorHandler::contentsChanged);
    emit targetChanged();
}

void XATextEditorHandler::setCursorPosition(int position)
{
    if (position == _cursorPosition)
        return;
    // Stored first, because textCursor reads it. A waiting format ends when the cursor leaves its
    // place, and reset then announces what holds at the new one.
    _cursorPosition = position;
    _typedTextFormat.followCursor(textCursor());
    reset();
}

QTextCursor XATextEditorHandler::textCursor() const
{
    // Without a selection _cursorPosition counts, not the selection bounds, so the two need not be
    // in step.
    if (_selectionStart == _selectionEnd)
        return RichTextFormat::rangeCursor(_document, _cursorPosition, _cursorPosition);
    return rangeCursor();
}

QTextCursor XATextEditorHandler::rangeCursor() const
{
    return RichTextFormat::rangeCursor(_document, _selectionStart, _selectionEnd);
}

QTextCharFormat XATextEditorHandler::charFormat() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? QTextCharFormat() : cursor.charFormat();
}

QTextCharFormat XATextEditorHandler::charFormatForTypedText() const
{
    // The waiting format is merged in, so bold reads true right after setBold(true) with nothing
    // selected.
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? QTextCharFormat() : _typedTextFormat.formatAt(cursor);
}

QColor XATextEditorHandler::textColor() const
{
    return charFormat().foreground().color();
}

QString XATextEditorHandler::fontFamily() const
{
    return textCursor().isNull() ? QString() : charFormat().font().family();
}

Qt::Alignment XATextEditorHandler::alignment() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? Qt::AlignLeft : cursor.blockFormat().alignment();
}

void XATextEditorHandler::setAlignment(Qt::Alignment alignment)
{
    // Works on whole blocks: with nothing selected the cursor stands at _selectionStart and its
    // block is aligned.
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull())
        RichTextFormat::setAlignment(cursor, alignment);
    emit alignmentChanged();
}

int XATextEditorHandler::indent() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? 0 : cursor.blockFormat().indent();
}

void XATextEditorHandler::setIndent(int indent)
{
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull())
        RichTextFormat::setIndent(cursor, indent);
    emit indentChanged();
}

bool XATextEditorHandler::bulletListStyle() const
{
    return RichTextFormat::isInList(textCursor(), QTextListFormat::ListDisc);
}

void XATextEditorHandler::setBulletListStyle(bool on)
{
    setListStyle(on, QTextListFormat::ListDisc);
}

bool XATextEditorHandler::numberedListStyle() const
{
    qCDebug(lcNotes) << "QML CHECK numberedListStyle";
    return RichTextFormat::isInList(textCursor(), QTextListFormat::ListDecimal);
}

void XATextEditorHandler::setNumberedListStyle(bool on)
{
    setListStyle(on, QTextListFormat::ListDecimal);
}

void XATextEditorHandler::setListStyle(bool on, int style)
{
    QTextCursor cursor = rangeCursor();
    if (!cursor.isNull()) {
        if (on)
            RichTextFormat::startList(cursor, QTextListFormat::Style(style));
        else
            RichTextFormat::endList(cursor);
    }
    // Both are announced, since starting a list of one style can end the other.
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}

bool XATextEditorHandler::bold() const
{
    qCDebug(lcNotes) << "QML CHECK bold";
    return RichTextFormat::isBold(charFormatForTypedText());
}

bool XATextEditorHandler::italic() const
{
    return charFormatForTypedText().fontItalic();
}

bool XATextEditorHandler::underline() const
{
    return charFormatForTypedText().fontUnderline();
}

int XATextEditorHandler::fontSize() const
{
    // 0 stands for no document. A waiting format is left out, as sizes are merged into a selection
    // and do not wait.
    return textCursor().isNull() ? 0 : RichTextFormat::pointSize(charFormat());
}

QStringList XATextEditorHandler::defaultFontSizes() const
{
    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);
    return sizes;
}

QString XATextEditorHandler::text() const
{
    return _document ? _document->toHtml() : QString();
}

QStringList XATextEditorHandler::fontFamilies() const
{
    // Index 0 is the translated word for the default, so the installed families start at index 1.
    return QStringList{tr("Default")} + QFontDatabase().families();
}

bool XATextEditorHandler::hasText() const
{
    // Text of spaces and line breaks alone counts as none.
    return _document && !_document->toPlainText().trimmed().isEmpty();
}

int XATextEditorHandler::settingsDefaultFontSize() const
{
    return XAHelper::taskNotesFontSize();
}

QString XATextEditorHandler::settingsDefaultFontFamily() const
{
    return XAHelper::taskNotesFont().family();
}

void XATextEditorHandler::contentsChanged()
{
    emit editorTextChanged();
}

void XATextEditorHandler::insertDate()
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    RichTextFormat::insertDate(cursor);
    emit editorTextChanged();
}

void XATextEditorHandler::linkClicked(const QUrl &url)
{
    LinkGate::open(url);
}

void XATextEditorHandler::insertLink(const QString &link)
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull() || link.isEmpty())
        return;
    RichTextFormat::insertLink(cursor, link);
    emit editorTextChanged();
}

void XATextEditorHandler::mergeIntoSelection(const QTextCharFormat &format)
{
    // Size, colour and family come through here and change nothing when no text is selected.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
}

void XATextEditorHandler::mergeOrKeepForTypedText(const QTextCharFormat &format)
{
    // With a selection the format goes into the document at once; otherwise keep holds it at the
    // cursor, adding to what waits there.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    else if (!cursor.isNull())
        _typedTextFormat.keep(_document, cursor.position(), format);
}

void XATextEditorHandler::setBold(bool bold)
{
    mergeOrKeepForTypedText(RichTextFormat::boldFormat(bold));
    // Emitted even if there was no document to change, so a bound button reads the actual state
    // again.
    emit boldChanged();
}

void XATextEditorHandler::setItalic(bool italic)
{
    mergeOrKeepForTypedText(RichTextFormat::italicFormat(italic));
    emit italicChanged();
}

void XATextEditorHandler::setUnderline(bool underline)
{
    mergeOrKeepForTypedText(RichTextFormat::underlineFormat(underline));
    emit underlineChanged();
}

void XATextEditorHandler::setFontSize(int pointSize)
{
    if (!_document)
        return;
    mergeIntoSelection(RichTextFormat::pointSizeFormat(pointSize));
    emit fontSizeChanged();
}

void XATextEditorHandler::setTextColor(const QColor &color)
{
    if (!_document)
        return;
    mergeIntoSelection(RichTextFormat::colorFormat(color));
    emit textColorChanged();
}

void XATextEditorHandler::setFontFamily(const QString &family)
{
    if (!_document)
        return;
    mergeIntoSelection(RichTextFormat::familyFormat(family));
    emit fontFamilyChanged();
}

// Refusals return false with *html untouched; html must not be null. The file's bytes are decoded
// by their byte-order mark or the charset the HTML declares, and as ISO-8859-1 when there is
// neither.
bool XATextEditorHandler::readHtmlFile(const QUrl &url, QString *html) const
{
    const QString scheme = url.scheme().toLower();
    QString path;
    // A resource URL becomes a resource path: qrc:/help/a.html gives :/help/a.html. Any scheme
    // besides these two leaves path empty and is refused.
    if (scheme == QLatin1String("file"))
        path = url.toLocalFile();
    else if (scheme == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    if (path.isEmpty()) {
        qCWarning(lcNotes) << "Not loaded into the note: only local and resource files are read, scheme" << scheme;
        return false;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        qCWarning(lcNotes) << "Not loaded into the note: no such file";
        return false;
    }
    if (info.size() > MaxFileBytes) {
        qCWarning(lcNotes) << "Not loaded into the note: the file has" << info.size() << "bytes, more than"
                           << MaxFileBytes;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcNotes) << "Not loaded into the note: the file does not open:" << file.errorString();
        return false;
    }
    // One byte more than allowed is requested: a file that grew after the size check shows up as
    // too large without being read whole, and one of exactly MaxFileBytes still passes.
    const QByteArray data = file.read(MaxFileBytes + 1);
    if (data.size() > MaxFileBytes) {
        qCWarning(lcNotes) << "Not loaded into the note: the file grew beyond" << MaxFileBytes << "bytes";
        return false;
    }
    *html = QTextCodec::codecForHtml(data, QTextCodec::codecForName("ISO-8859-1"))->toUnicode(data);
    // The byte-order mark names the encoding; it is no part of the text.
    if (html->startsWith(QChar(QChar::ByteOrderMark)))
        html->remove(0, 1);
    return true;
}

void XATextEditorHandler::setFileUrl(const QUrl &url)
{
    if (url == _fileUrl)
        return;
    // Remembered before the read, so the same url given again returns above even if this load
    // fails; text and title then stay as they were.
    _fileUrl = url;
    QString html;
    if (readHtmlFile(url, &html)) {
        setText(html);
        // Comes after setText, whose changes could mark the freshly loaded text as modified.
        if (_document)
            _document->setModified(false);
        _documentTitle = QFileInfo(url.path()).fileName();
        emit textChanged();
        emit documentTitleChanged();
        reset();
    }
    emit fileUrlChanged();
}

void XATextEditorHandler::setText(const QString &text)
{
    qCDebug(lcNotes) << "void XATextEditorHandler::setText length" << text.size();
    // The document and _text are compared apart, since typing changes the first and not the
    // second. Setting the same text again after an edit therefore puts the document back, then
    // returns below without textChanged.
    if (_document && text != _document->toHtml())
        _document->setHtml(text);
    if (text == _text)
        return;
    _text = text;
    setFontFamily(settingsDefaultFontFamily());
    setFontSize(settingsDefaultFontSize());
    emit textChanged();
}

void XATextEditorHandler::setDocumentTitle(const QString &title)
{
    if (title == _documentTitle)
        return;
    _documentTitle = title;
    emit documentTitleChanged();
}

// Changes no state: the signals make bindings read each property again at the present cursor or
// selection.
void XATextEditorHandler::reset()
{
    qCDebug(lcNotes) << "void XATextEditorHandler::reset()";
    emit fontFamilyChanged();
    emit alignmentChanged();
    emit boldChanged();
    emit italicChanged();
    emit underlineChanged();
    emit fontSizeChanged();
    emit textColorChanged();
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}

void registerNotesSceneTypes()
{
    // Must run before a scene importing this module is loaded, or the type is unknown there.
    qmlRegisterType<XATextEditorHandler>("com.zanderwick.XATextEditorHandler", 1, 0, "XATextEditorHandler");
}
