#pragma once

#include "segmentcontrolbase.h"

class QDropEvent;

// The segmented control of the review dates: a selection may be made
// without signals.
class XADateSegmentControl : public SegmentControlBase
{
    Q_OBJECT

public:
    using SegmentControlBase::SegmentControlBase;

    void setSegmentSelected(int index, bool selected, bool emitSignal = true) { select(index, selected, emitSignal); }

signals:
    void updateSelectedSegment(int selected);
    void itemDroppedOnSegment(QDropEvent *event, int segment);

protected:
    void selectionUnchanged(int index, bool emitSignals) override
    {
        if (emitSignals)
            emit updateSelectedSegment(index);
    }
};
