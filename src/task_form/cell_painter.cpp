/*
 * Paints a grid cell in layers: the model's background, the tint and edge lines of a selected row,
 * the frame of a focused cell that is not locked, and last a tick or a text. Colours, font and
 * alignment come from the model's roles, while locking and tickability are asked of `PupilModel`,
 * so other models get neither a focus frame nor an enabled tick.
 */
#include "task_form/cell_painter.h"

#include "foundation/theme.h"
#include "task_form/grid_palette.h"
#include "task_form/pupil_model.h"

#include <QApplication>
#include <QPainter>

namespace quillery {

namespace {

constexpr int kPadding = 6;
constexpr qreal kNarrowest = 0.7;

void paintTick(QPainter& painter, const QStyleOptionViewItem& cell, bool ticked, bool enabled)
{
    QStyleOptionButton box;
    box.palette = cell.palette;
    box.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {15, 15}, cell.rect);
    box.state = ticked ? QStyle::State_On : QStyle::State_Off;
    box.state.setFlag(QStyle::State_Enabled, enabled);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
}

void paintText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, QString text)
{
    const int flags = static_cast<int>(alignment) | Qt::TextSingleLine | Qt::TextDontClip;
    // Centred text is neither narrowed nor cut, and may run over the edges of its cell.
    if (alignment.testFlag(Qt::AlignHCenter))
        return painter.drawText(cell, flags, text);

    const QRect area = cell.adjusted(kPadding, 0, -kPadding, 0);
    const QFontMetrics metrics = painter.fontMetrics();
    // In a cell 112 wide the padding leaves 100. A text of 125 is scaled to 0.8; one of 200 would
    // need 0.5, is held at 0.7 and is elided to 142 unscaled pixels, which come to about 100 on
    // screen. The lower bound of 1 prevents a division by zero.
    const qreal scale = std::clamp(qreal(area.width()) / std::max(1, metrics.horizontalAdvance(text)), kNarrowest, 1.0);
    // The comparison is exact, because `std::clamp` returns the bound itself.
    if (scale == kNarrowest)
        text = metrics.elidedText(text, Qt::ElideRight, static_cast<int>(area.width() / scale));
    // Moving the origin first makes the text shrink towards its left edge. `paint` restores the
    // painter afterwards.
    painter.translate(area.topLeft());
    painter.scale(scale, 1);
    painter.drawText(QRect({}, area.size()), flags, text);
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Null in a list that only borrows the look, and in which nothing is entered.
    const auto* pupils = qobject_cast<const PupilModel*>(index.model());
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->fillRect(option.rect, grid_palette::kCurrentRow);
        painter->setPen(theme::kAccent);
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }

    const auto column = pupils ? pupils->columnAt(index.column()) : std::nullopt;
    if (option.state.testFlag(QStyle::State_HasFocus) && column
        && pupils->valueColumn(*column).access != ValueColumn::Access::Locked) {
        painter->setPen(QPen(theme::kAccent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }

    // A cell with a check state shows only its tick, even if it also has text.
    if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid()) {
        paintTick(*painter, option, tick.toInt() == Qt::Checked, pupils && pupils->isTickable());
    } else if (const QString text = index.data().toString(); !text.isEmpty()) {
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        painter->setPen(theme::kInk);
        paintText(*painter, option.rect, Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()), text);
    }
    painter->restore();
}

} // namespace quillery
