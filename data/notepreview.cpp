/*
 * Cuts a note's HTML to a bounded head, and strips pictures from outside the program. The
 * stripping parses the HTML into a QTextDocument, clears background pictures from frames, table
 * cells and blocks, and notes where foreign inline pictures stand as it walks the text. Those are
 * deleted after the walk, and the HTML is written anew only if something had to go.
 */
#include "notepreview.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {
// The test is case-sensitive and looks at the start alone, so a name with another scheme, or none,
// counts as foreign.
bool isOwnPicture(const QString &name)
{
    return name.startsWith(QLatin1String("qrc:"));
}

// Background pictures of frames, tables and their cells go; they are never the program's own.
bool clearFrameBackgrounds(QTextFrame *frame)
{
    bool changed = false;
    QTextFrameFormat format = frame->frameFormat();
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        frame->setFrameFormat(format);
        changed = true;
    }
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (cellFormat.hasProperty(QTextFormat::BackgroundImageUrl)) {
                    cellFormat.clearProperty(QTextFormat::BackgroundImageUrl);
                    cell.setFormat(cellFormat);
                    changed = true;
                }
            }
        }
    }
    // The recursive call stands first: with changed on the left, || would skip the remaining
    // children once one picture was found.
    for (QTextFrame *child : frame->childFrames())
        changed = clearFrameBackgrounds(child) || changed;
    return changed;
}
} // namespace

QString notePreviewHead(const QString &html)
{
    // Far more than a miniature shows, little enough to lay out at once.
    constexpr int PreviewCharacters = 16384;
    if (html.size() <= PreviewCharacters)
        return html;
    // The search runs backwards from index 16384 and leaves out the tag it finds: with the last
    // '<' at 16380, 16380 characters stay. With none, the cut falls at 16384.
    const int tag = html.lastIndexOf(QLatin1Char('<'), PreviewCharacters);
    return html.left(tag > 0 ? tag : PreviewCharacters);
}

QString noteWithOwnPicturesOnly(const QString &html)
{
    if (html.isEmpty())
        return html;
    QTextDocument document;
    document.setHtml(html);
    bool changed = clearFrameBackgrounds(document.rootFrame());
    QList<QPair<int, int>> foreignPictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        if (blockFormat.hasProperty(QTextFormat::BackgroundImageUrl)) {
            blockFormat.clearProperty(QTextFormat::BackgroundImageUrl);
            QTextCursor(block).setBlockFormat(blockFormat);
            changed = true;
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Only positions are kept here, as removing text now would disturb the fragments being
            // walked.
            if (format.isImageFormat() && !isOwnPicture(format.toImageFormat().name()))
                foreignPictures.append({fragment.position(), fragment.length()});
        }
    }
    // The note comes back character for character, not as toHtml would rewrite it.
    if (!changed && foreignPictures.isEmpty())
        return html;
    // Removed from the end, so the earlier positions stay right.
    for (auto it = foreignPictures.crbegin(); it != foreignPictures.crend(); ++it) {
        QTextCursor cursor(&document);
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return document.toHtml();
}
