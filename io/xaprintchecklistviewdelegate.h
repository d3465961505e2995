#pragma once

#include "xaprintitemdelegate.h"

// The checklist layout: a framed box per task with its check box, priority,
// title, context tokens, project, review date and flag; no notes.
class XAPrintChecklistViewDelegate : public XAPrintItemDelegate
{
    Q_OBJECT

public:
    explicit XAPrintChecklistViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int scale = 4;

protected:
    QFont fontForRole(FontRole role) const override;

private:
    void paintSectionRow(QPainter *painter, const QRect &box, const QModelIndex &index) const;
};
