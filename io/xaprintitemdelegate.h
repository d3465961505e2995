#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QStyledItemDelegate>

class ActionModel;
class PrintTaskFacts;

// The common base of the printed rows: one row per task, painted onto a
// printer page of 300 dots per inch. The print pass asks each row for its
// size first and then paints it into a rectangle whose left edge, top and
// width it has placed; a row reads its task through the model index and
// keeps nothing from one row to the next, but the texts many rows share (a
// project's name, a review date) are formatted and measured once a pass.
class XAPrintItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit XAPrintItemDelegate(QObject *parent = nullptr);

    virtual QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Answers read for the whole list by the print pass; without them every
    // row asks its model. Not owned; must outlive the painting.
    void setTaskFacts(const PrintTaskFacts *facts) { _facts = facts; }

    // The row width when the option rectangle has none; the print pass always
    // gives one.
    float fallbackWidth = 0.0f;

    // Whether the text in the painter's font is surely no wider than the
    // width, known without measuring it; false when that is not sure.
    static bool surelyFits(QPainter *painter, const QString &text, qreal width);

protected:
    enum class FontRole { Title, ContextTokens, Note, ProjectLine, SectionHeading };
    virtual QFont fontForRole(FontRole role) const = 0;

    // The reference values both layouts derive from the row rectangle and
    // their scale s, kept fractional until a rectangle is built.
    struct RowFrame
    {
        qreal s = 1;
        qreal x = 0;
        qreal w = 0;
        qreal left = 0;        // L
        qreal titleX = 0;      // TX
        qreal right = 0;       // R
        qreal projectX = 0;    // PC
        qreal flagX = 0;       // FX
        qreal titleWidth = 0;  // TW
        qreal top = 0;         // T
        qreal secondLine = 0;  // Y17
    };
    static RowFrame rowFrame(const QStyleOptionViewItem &option, qreal s);
    // Integer rectangles take the values truncated toward zero.
    static QRect rectOf(qreal x, qreal y, qreal width, qreal height);

    struct RowFacts
    {
        QList<QStringList> contextLinks;
        int attachmentCount = 0;
    };
    RowFacts rowFacts(const QModelIndex &index) const;
    QString projectName(const QModelIndex &index) const;
    static QString column(const QModelIndex &index, int column);
    int rowWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    static void beginRow(QPainter *painter);
    static void drawImage(QPainter *painter, const QRect &target, const QString &resource);
    static QSize imageSize(const QString &resource);
    // One line of text at the top left of the rectangle; `fitsWidth` when it
    // is known to fit the rectangle's width (an elided text).
    static void drawLineOfText(QPainter *painter, const QRectF &rect, const QString &text, bool fitsWidth = false);

    // The parts every layout paints alike.
    static void paintCheckBoxAndPriority(QPainter *painter, const RowFrame &frame, const QModelIndex &index);
    void paintAttachmentMark(QPainter *painter, const RowFrame &frame, const RowFacts &facts) const;
    // The title elided to the title column, less the attachment image.
    void paintTitle(QPainter *painter, const RowFrame &frame, const RowFacts &facts, const QString &title,
                    qreal top, qreal height) const;
    // Top of the title: higher when tokens go below it.
    static qreal titleTop(const RowFrame &frame, const RowFacts &facts);
    void paintContextTokens(QPainter *painter, const QRect &area, const QList<QStringList> &links) const;
    struct ProjectLinePlaces
    {
        QRect projectImage;
        QRectF projectText;
        QRect clockImage;
        QRectF reviewText;
    };
    void paintProjectLine(QPainter *painter, const RowFrame &frame, const ProjectLinePlaces &places,
                          const QModelIndex &index) const;
    static void paintFlag(QPainter *painter, const RowFrame &frame, const QModelIndex &index);

private:
    struct SharedLine
    {
        QFont font;
        qreal width = 0;
        bool elided = false;
        QString (*format)(const QString &) = nullptr;
        QString text;
        bool fitsWidth = false;
    };
    // A text shared by many rows, formatted and measured once for its font
    // and width in this pass.
    SharedLine sharedLine(QPainter *painter, const QString &text, qreal width, bool elide,
                                 QString (*format)(const QString &)) const;

    const PrintTaskFacts *_facts = nullptr;
    mutable QHash<QString, SharedLine> _sharedLines;
};
