#pragma once

#include "xaprintitemdelegate.h"

// The task-sheet layout: the checklist's items without a frame, separated by a
// thin rule, with the task's note below in a chosen size and shade, and fonts
// in three sizes.
class XAPrintTasklistViewDelegate : public XAPrintItemDelegate
{
    Q_OBJECT

public:
    enum Size { Large = 0, Normal = 1, Small = 2, None = 3 };

    explicit XAPrintTasklistViewDelegate(QObject *parent = nullptr);

    void setFontSize(int size) { fontSize = size; }
    void setNoteSize(int size) { noteSize = size; }
    void setNoteBlack(bool black) { noteBlack = black; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Sets the note font on the painter as it measures.
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    float scale = 3.0f;
    int fontSize = Normal;
    int noteSize = Normal;
    bool noteBlack = false;

protected:
    QFont fontForRole(FontRole role) const override;

private:
    // The note as printed: plain, trimmed and cut to the lines of its size;
    // empty with the size None.
    QString noteText(const QModelIndex &index) const;
    // The rectangle the note is drawn in and measured for, before its height.
    static qreal noteWidth(const RowFrame &frame);
    qreal measuredNoteHeight(QPainter *painter, const QString &note, qreal width) const;
    // The height of that many unwrapped lines in the painter's font, measured
    // once a pass for each count.
    qreal heightOfLines(QPainter *painter, int lines, qreal width) const;

    mutable QFont _linesFont;
    mutable const QPaintDevice *_linesDevice = nullptr;
    mutable QHash<int, qreal> _linesHeights;
};
