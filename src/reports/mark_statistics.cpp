/*
 * Keeps running totals from which mean, variance and deviation follow, so samples of several
 * groups can be joined without going back to their marks.
 */
#include "reports/mark_statistics.h"

#include <algorithm>
#include <cmath>

namespace quillery::reports {

void Sample::add(int value)
{
    m_lowest = std::min(m_lowest, value);
    m_highest = std::max(m_highest, value);
    ++m_size;
    m_sum += value;
    // Widened before multiplying, as the square of an int above 46340 would overflow.
    m_sumOfSquares += qint64(value) * value;
}

Sample Sample::operator+(const Sample& other) const
{
    // The start values of an empty sample lose both comparisons, so joining one changes nothing.
    Sample both = other;
    both.m_lowest = std::min(m_lowest, other.m_lowest);
    both.m_highest = std::max(m_highest, other.m_highest);
    both.m_size += m_size;
    both.m_sum += m_sum;
    both.m_sumOfSquares += m_sumOfSquares;
    return both;
}

double Sample::mean() const
{
    return m_size > 0 ? static_cast<double>(m_sum) / m_size : 0;
}

double Sample::variance() const
{
    if (m_size < 2)
        return 0;
    // For 2, 4 and 9 this is (3 * 101 - 15 * 15) / 3 / 2 = 13.
    return static_cast<double>(m_size * m_sumOfSquares - m_sum * m_sum) / m_size / (m_size - 1);
}

double Sample::deviation() const
{
    return std::sqrt(variance());
}

Sample sampleOf(const Table& pupils, const QString& column)
{
    Sample sample;
    for (const Row& pupil : pupils) {
        if (const Mark mark = pupil.integer(column); counts(mark))
            sample.add(*mark);
    }
    return sample;
}

double percentOf(double part, double whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}

} // namespace quillery::reports
