#pragma once

#include "segmentcontrolbase.h"

// A segmented control that reports a request for a segment's present state
// with updateSelectedSegment.
class QtSegmentControl : public SegmentControlBase
{
    Q_OBJECT

public:
    using SegmentControlBase::SegmentControlBase;

    void setSegmentSelected(int index, bool selected) { select(index, selected, true); }

signals:
    void updateSelectedSegment(int selected);

protected:
    void selectionUnchanged(int index, bool) override { emit updateSelectedSegment(index); }
};
