/*
 * Keeps the values of a grid row beside the ones last stored, and decides from the two what a save
 * has to write. The decision goes through valueToSave(), where a null gives way to the stored
 * value and a blank does not. Cells compare by kind as well as by value, so an int never equals a
 * double.
 */
#include "task_form/pupil_row.h"

#include "platform/table.h"

#include <cmath>

namespace quillery {

Cell::Cell(Mark mark)
{
    if (mark)
        m_value = *mark;
}

Cell Cell::stored(const QVariant& value)
{
    const std::optional<double> number = toNumber(value);
    Cell cell(toInteger(value));
    // A double is kept only for a fraction: 7.5 stays 7.5, while 7.0 becomes the int 7 and so
    // equals a 7 that is typed.
    if (number && *number != std::trunc(*number))
        cell.m_value = *number;
    return cell;
}

bool Cell::isEmpty() const
{
    const auto* text = std::get_if<QString>(&m_value);
    return text ? text->trimmed().isEmpty() : isNull();
}

Mark Cell::mark() const
{
    if (const auto* number = std::get_if<double>(&m_value))
        return toInteger(*number);
    const int* mark = std::get_if<int>(&m_value);
    return mark ? Mark(*mark) : std::nullopt;
}

std::optional<double> Cell::number() const
{
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    return mark();
}

QString Cell::text() const
{
    if (const auto* text = std::get_if<QString>(&m_value))
        return *text;
    if (const auto* number = std::get_if<double>(&m_value))
        return QString::number(*number);
    return isNull() ? QString() : QString::number(*mark());
}

QVariant Cell::toVariant() const
{
    if (isEmpty())
        return {};
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    return mark() ? QVariant(*mark()) : QVariant(text());
}

// The members are initialised in the order of their declaration, so values must stay before
// shadows: it copies the vector that shadows then moves from.
PupilRow::PupilRow(Pupil pupil, std::vector<Cell> loaded)
    : pupil(std::move(pupil)), values(loaded), shadows(std::move(loaded))
{
}

bool PupilRow::isChanged(int column) const
{
    const Cell& value = valueToSave(column);
    const Cell& shadow = shadows.at(column);
    // A blank over a stored 7 is a change, but a blank over a null is not, as both are saved as
    // null.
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
