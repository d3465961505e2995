#pragma once

#include <QIcon>
#include <QWidget>

#include <memory>
#include <vector>

class QMenu;

// What the three segmented controls share: the segments, the selection rule
// and a plain painting of equal segments side by side. The variants differ
// in what a request for a segment's present state reports.
class SegmentControlBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(SelectionBehavior selectionBehavior READ selectionBehavior WRITE setSelectionBehavior)
    Q_PROPERTY(int selectedSegment READ selectedSegment)
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)

public:
    enum SelectionBehavior { SelectOne, SelectAll, SelectNone };
    Q_ENUM(SelectionBehavior)

    explicit SegmentControlBase(QWidget *parent = nullptr);
    ~SegmentControlBase() override;

    SelectionBehavior selectionBehavior() const { return _behavior; }
    void setSelectionBehavior(SelectionBehavior behavior);
    // The segment selected last; -1 when none.
    int selectedSegment() const { return _lastSelected; }
    int count() const { return int(_segments.size()); }
    void setCount(int count);
    QSize iconSize() const { return _iconSize; }
    void setIconSize(const QSize &size);
    bool isSegmentSelected(int index) const;
    int focusSegment() const { return _focusIndex; }

    void setSegmentText(int index, const QString &text);
    QString segmentText(int index) const;
    void setSegmentIcon(int index, const QIcon &icon);
    void setSegmentEnabled(int index, bool enabled);
    bool isSegmentEnabled(int index) const;
    // The segment owns the menu.
    void setSegmentMenu(int index, QMenu *menu);

    QSize sizeHint() const override;

signals:
    void segmentSelected(int selected);

protected:
    // The rule of all three controls; the signals only when emitSignals.
    void select(int index, bool selected, bool emitSignals);
    // A segment asked for the state it already has.
    virtual void selectionUnchanged(int index, bool emitSignals) = 0;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Segment;
    bool isValid(int index) const { return index >= 0 && index < count(); }
    QRect segmentRect(int index) const;

    SelectionBehavior _behavior = SelectOne;
    QSize _iconSize;
    std::vector<std::unique_ptr<Segment>> _segments;
    int _lastSelected = -1;
    int _focusIndex = -1;
};
