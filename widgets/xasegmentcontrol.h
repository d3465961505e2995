#pragma once

#include "segmentcontrolbase.h"

// A segmented control that ignores a request for a segment's present state.
class XASegmentControl : public SegmentControlBase
{
    Q_OBJECT

public:
    using SegmentControlBase::SegmentControlBase;

    void setSegmentSelected(int index, bool selected) { select(index, selected, true); }

protected:
    void selectionUnchanged(int, bool) override {}
};
