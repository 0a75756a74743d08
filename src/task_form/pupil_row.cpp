#include "task_form/pupil_row.h"

namespace quillery {

Cell::Cell(Mark mark)
{
    if (mark)
        m_value = *mark;
}

bool Cell::isEmpty() const
{
    const auto* text = std::get_if<QString>(&m_value);
    return text ? text->trimmed().isEmpty() : isNull();
}

Mark Cell::mark() const
{
    const int* mark = std::get_if<int>(&m_value);
    return mark ? Mark(*mark) : std::nullopt;
}

QString Cell::text() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    return isNull() ? QString() : QString::number(*mark());
}

QVariant Cell::toVariant() const
{
    if (isEmpty())
        return {};
    return mark() ? QVariant(*mark()) : QVariant(text());
}

PupilRow::PupilRow(Pupil pupil, std::vector<Cell> loaded)
    : pupil(std::move(pupil)), values(loaded), shadows(std::move(loaded))
{
}

bool PupilRow::isChanged(int column) const
{
    const Cell& value = valueToSave(column);
    const Cell& shadow = shadows.at(column);
    return value != shadow && !(value.isEmpty() && shadow.isEmpty());
}

bool PupilRow::isChanged() const
{
    for (int column = 0; column < std::ssize(values); ++column) {
        if (isChanged(column))
            return true;
    }
    return false;
}

const Cell& PupilRow::valueToSave(int column) const
{
    return values.at(column).isNull() ? shadows.at(column) : values.at(column);
}

} // namespace quillery
