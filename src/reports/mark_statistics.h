#pragma once

#include "foundation/marks.h"
#include "platform/table.h"

#include <limits>

namespace quillery::reports {

/// Whether a mark enters the statistics: it is entered, and the pupil was not absent.
inline bool counts(Mark mark)
{
    return mark && *mark >= 0;
}

/// The figures of a set of whole numbers. Those that the set is too small for are 0.
class Sample {
public:
    void add(int value);
    /// Both sets as one.
    Sample operator+(const Sample& other) const;

    int size() const { return m_size; }
    qint64 sum() const { return m_sum; }
    qint64 sumOfSquares() const { return m_sumOfSquares; }
    int lowest() const { return m_size > 0 ? m_lowest : 0; }
    int highest() const { return m_size > 0 ? m_highest : 0; }
    double mean() const;
    /// The sample variance. The sums are whole numbers, so equal values give exactly 0.
    double variance() const;
    double deviation() const;

private:
    int m_size = 0;
    qint64 m_sum = 0;
    qint64 m_sumOfSquares = 0;
    int m_lowest = std::numeric_limits<int>::max();
    int m_highest = std::numeric_limits<int>::min();
};

/// The marks of `column` that count.
Sample sampleOf(const Table& pupils, const QString& column);

/// 0 when `whole` is 0.
double percentOf(double part, double whole);

} // namespace quillery::reports
