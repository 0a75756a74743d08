/*
 * Works out part marks and the term total from a subject's full marks, and supplies the grade
 * entry rule and default bands. A `Composition` ties a column to the components it is made from;
 * `TotalsScheme` builds them from the subject's row once and then applies them pupil by pupil,
 * from sub-parts to units, parts and total.
 */
#include "marks/totals.h"

#include "foundation/parts.h"
#include "foundation/text.h"

#include <algorithm>
#include <numeric>

namespace quillery::marks {

namespace {

/// A part without a full mark is 0 even where marks are missing.
Mark rebuilt(const Composition& part, std::span<const Mark> marks)
{
    // A missing result becomes 0 only if the full mark is 0; elsewhere it stays missing.
    const Mark mark = part.markFrom(marks);
    return part.fullMark == 0 ? mark.value_or(0) : mark;
}

} // namespace

// `this->` is needed because the parameters of the same names have already been moved from.
Composition::Composition(const Row& aSj, QString column, QStringList components)
    : column(std::move(column)), fullMark(aSj.integer(this->column).value_or(0)), components(std::move(components)),
      componentFullMarks(fullMarksOf(aSj, this->components))
{
}

bool Composition::hasComponents() const
{
    return std::reduce(componentFullMarks.begin(), componentFullMarks.end(), qint64{0}) > 0;
}

Mark Composition::markFrom(std::span<const Mark> marks) const
{
    return scaledMark(marks, componentFullMarks, fullMark);
}

TotalsScheme::TotalsScheme(const Row& aSj) : m_total(aSj, "TotalMark", kPartColumns)
{
    QStringList unitsInUse;
    for (const QString& unit : unitColumns()) {
        // A null full mark fails this test just as 0 does, so such a unit is left out of the
        // units' sum.
        if (aSj.integer(unit) > 0) {
            m_units.emplace_back(aSj, unit, subPartColumns(unit));
            unitsInUse << unit;
        }
    }
    // The first part is composed of the units in use, the later ones of their own sub-parts.
    // `m_parts.empty()` is what marks the first, so the order of `kPartColumns` matters.
    for (const QString& part : kPartColumns)
        m_parts.emplace_back(aSj, part, m_parts.empty() ? unitsInUse : subPartColumns(part));
}

std::array<Mark, kPartCount> TotalsScheme::rebuiltParts(const Row& pupil) const
{
    const auto fromSubParts = [&pupil](const Composition& part) {
        return rebuilt(part, marksOf(pupil, part.components));
    };

    // Each unit is rounded before the units are added.
    std::vector<Mark> unitMarks;
    unitMarks.reserve(m_units.size());
    for (const Composition& unit : m_units)
        unitMarks.push_back(unit.isEnteredDirectly() ? pupil.integer(unit.column) : fromSubParts(unit));
    return {rebuilt(part(UnitColumn), unitMarks), fromSubParts(part(MidtermColumn)), fromSubParts(part(FinalColumn))};
}

// Grid columns 0 to `kPartCount` - 1 must hold the parts in the order of `kPartColumns`. The
// values are those a save would write.
Mark TotalsScheme::totalOf(const PupilRow& row) const
{
    std::array<Mark, kPartCount> parts;
    for (int column = 0; column < kPartCount; ++column)
        parts[column] = row.valueToSave(column).mark();
    return m_total.markFrom(parts);
}

// The rule keeps its own copy of the grades, so later changes to the table do not reach it. Bands
// "4" and "3" are listed as "[4][3]" in the error; an empty text is accepted as a blank cell.
EntryRule gradeRule(const GradeTable& atabgrade)
{
    QStringList grades;
    QString gradelist;
    for (const GradeBand& band : atabgrade) {
        grades << band.grade;
        gradelist += '[' + band.grade + ']';
    }
    const auto accept = [grades, gradelist](const QString& text) -> Result<Cell> {
        if (xEmpty(text))
            return Cell::blank();
        if (!grades.contains(xTrim(text)))
            return Error{"กรอกเกรดในช่วง " + gradelist + " เท่านั้น !"};
        return Cell(xTrim(text));
    };
    return {".{0,3}", accept};
}

std::vector<GradeBand> setDefaultBands(GradeTable& atabgrade)
{
    std::vector<GradeBand> changed;
    for (GradeBand& band : atabgrade) {
        // A band whose upper bound is set is left alone, so a second call changes nothing. The
        // pass grade gets 50 to 100, the other 0 to 49.
        if (band.mUpper != 0 || (band.grade != kGradePass && band.grade != kGradeNotPass))
            continue;
        band.mLower = band.grade == kGradePass ? 50 : 0;
        band.mUpper = band.grade == kGradePass ? 100 : 49;
        changed.push_back(band);
    }
    return changed;
}

} // namespace quillery::marks
