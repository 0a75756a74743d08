/*
 * Draws a bar chart from a text of two tab-separated lines, the grades and their counts. `setData`
 * parses it into two parallel lists and asks for a repaint; `paintEvent` derives every size from
 * the widget's current one.
 */
#include "reports/grade_chart.h"

#include "foundation/theme.h"
#include "platform/files.h"
#include "reports/pupil_lists.h"

#include <QPainter>

#include <algorithm>

namespace quillery::reports {

namespace {

constexpr QColor kUnusualBar{226, 150, 60};

} // namespace

GradeChart::GradeChart(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GradeChart::setData(const QString& text)
{
    const QStringList lines = splitLines(text);
    const QStringList counts = lines.value(1).split('\t');
    m_grades = lines.value(0).split('\t').mid(1);
    m_counts.clear();
    // Cell 0 of both lines is skipped, so the counts start at 1. A missing or non-numeric count
    // becomes 0, which keeps the lists equally long for `paintEvent`.
    for (int index = 1; index <= m_grades.size(); ++index)
        m_counts << counts.value(index).toInt();
    setAccessibleDescription(text);
    update();
}

void GradeChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(theme::kLine);
    painter.setBrush(theme::kField);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Without bars, the slot width would divide by 0 and the maximum of the empty list would be
    // undefined.
    if (m_counts.isEmpty())
        return;

    const QRectF area = rect().adjusted(theme::kSpacing, 2, -theme::kSpacing, -2);
    const qreal slot = area.width() / static_cast<qreal>(m_counts.size());
    QFont type = theme::font(theme::Text::Small);
    // A slot 20 pixels wide gives 11-pixel type. The upper bound must not be below 8, so the small
    // font needs at least that pixel size.
    type.setPixelSize(std::clamp(static_cast<int>(slot * 0.58), 8, type.pixelSize()));
    painter.setFont(type);
    const qreal line = painter.fontMetrics().height();
    const qreal axis = area.bottom() - line;
    // One text line stays free above the tallest bar for its count, and one below the axis for the
    // grade. The 1 avoids a division by 0 when all counts are 0.
    const qreal pupilHeight = (axis - area.top() - line) / std::max(1, std::ranges::max(m_counts));
    painter.drawLine(QLineF(area.left(), axis, area.right(), axis));

    for (int index = 0; index < m_counts.size(); ++index) {
        const qreal left = area.left() + index * slot;
        const qreal top = axis - m_counts[index] * pupilHeight;
        painter.fillRect(QRectF(left + slot * 0.16, top, slot * 0.68, axis - top),
                         isOrdinaryGrade(m_grades[index]) ? theme::kAccent : kUnusualBar);
        constexpr int centred = Qt::AlignCenter | Qt::TextDontClip;
        painter.setPen(m_counts[index] > 0 ? theme::kInk : theme::kInkDisabled);
        painter.drawText(QRectF(left, top - line, slot, line), centred, QString::number(m_counts[index]));
        painter.setPen(theme::kInk);
        painter.drawText(QRectF(left, axis, slot, line), centred, m_grades[index]);
    }
}

} // namespace quillery::reports
