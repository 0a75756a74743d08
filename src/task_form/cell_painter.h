#pragma once

#include <QStyledItemDelegate>

namespace quillery {

/// Paints the cells of a pupil grid: the model's colours show through the current row's tint, and a name that is too
/// long is narrowed before it is cut.
class CellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace quillery
