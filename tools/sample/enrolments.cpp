/*
 * Makes one pupil's rows in the tables of transcripts and absences. writeEnrolment builds a
 * TermWork, whose constructor draws the whole term in one go, then copies its maps into the rows
 * and adds the record's key to each. The draws come from one generator seeded from the pupil, the
 * year and the kind of subject, so a record can be made again with the same data. That holds only
 * while the draws keep their order: one more draw changes whatever is drawn after it.
 */
#include "sample/enrolments.h"

#include "foundation/dates.h"
#include "foundation/grades.h"
#include "sample/lookups.h"
#include "sample/schema.h"
#include "sample/subject.h"

#include <QRandomGenerator>

#include <algorithm>

namespace quillery::sample {

namespace {

// The code goes to time_type and the cause to AbsentCause of the same row, so the two must stay
// paired.
struct AbsenceKind {
    const char* code;
    const char* cause;
};

constexpr AbsenceKind kAbsenceKinds[] = {
    {"1", "เป็นไข้หวัด"}, {"2", "ไปธุระกับผู้ปกครอง"}, {"4", "รถรับส่งมาช้า"}, {"5", "ไม่ทราบสาเหตุ"}, {"7", "แข่งขันกีฬาอำเภอ"},
};

/// One pupil's term, in which every derived mark, grade, level and sum agrees with what it is derived from.
class TermWork {
public:
    // Does all the work: when it returns, the three public members are complete.
    TermWork(const Pupil& pupil, const RecordOptions& options);

    QVariantMap transcript;
    QVariantMap subParts;
    QList<QVariantMap> absences;

private:
    int score(int fullMark, int advantage);
    Mark sit(const Part& part, int advantage = 0);
    Mark derive(const Part& part, const std::vector<Mark>& marks, const std::vector<int>& fullMarks);
    QString rating();

    void addMarks(bool activity);
    void addRatings();
    void addAbsences(int schoolYear);

    // A reference, so the pupil must outlive this object.
    const Pupil& m_pupil;
    QRandomGenerator m_random;
};

// Pupil 00101 in 2567 gets the seed 101 * 10000 + 5134 = 1015134, and 1015135 in the activity
// subject. A year takes two seeds, so neighbouring years do not collide.
TermWork::TermWork(const Pupil& pupil, const RecordOptions& options)
    : m_pupil(pupil), m_random(pupil.id.toUInt() * 10000 + options.schoolYear * 2 + options.activity)
{
    addMarks(options.activity);
    addRatings();
    addAbsences(options.schoolYear);
}

int TermWork::score(int fullMark, int advantage)
{
    // The upper bound of bounded is excluded, so luck runs from -14 to 14. Ability 60 with an
    // advantage of 6 and a draw of -4 makes 62 percent, or 12 of 20.
    const int percent = std::clamp(m_pupil.ability + advantage + m_random.bounded(-14, 15), 0, 100);
    return roundedRatio(fullMark * percent, 100);
}

Mark TermWork::sit(const Part& part, int advantage)
{
    // A part without papers is one mark out of its own full mark, and leaves nothing in subParts.
    if (part.subParts.empty())
        return derive(part, {score(part.fullMark, advantage)}, {part.fullMark});

    std::vector<Mark> marks;
    for (const int fullMark : part.subParts) {
        // marks is empty only at the first paper. The mark is added before its column is named, so
        // the columns count from 1.
        const bool missed = m_pupil.id == kAbsentPupil && part.column == kFinal.column && marks.empty();
        marks.emplace_back(missed ? kAbsent : score(fullMark, advantage));
        subParts[subPartColumn(part.column, marks.size())] = *marks.back();
    }
    return derive(part, marks, part.subParts);
}

// Records the mark and also returns it, so that it can be an input of the next one: the units make
// kAllUnits, which in turn goes into kTotal.
Mark TermWork::derive(const Part& part, const std::vector<Mark>& marks, const std::vector<int>& fullMarks)
{
    const Mark mark = scaledMark(marks, fullMarks, part.fullMark);
    transcript[part.column] = toVariant(mark);
    return mark;
}

QString TermWork::rating()
{
    // Runs from ability - 10 to ability + 20: an ability of 60 can give "1", "2" or "3", but not
    // "0".
    const int impression = m_pupil.ability + m_random.bounded(-10, 21);
    return impression >= 72 ? "3" : impression >= 54 ? "2" : impression >= 37 ? "1" : "0";
}

void TermWork::addMarks(bool activity)
{
    std::vector<Mark> units;
    std::vector<int> fullMarks;
    for (const Part& unit : kUnits) {
        units.push_back(sit(unit, 6));
        fullMarks.push_back(unit.fullMark);
    }
    // A braced list is evaluated from left to right, so the midterm is drawn before the final.
    // Marks and full marks must be listed in the same order.
    const Mark total = derive(kTotal, {derive(kAllUnits, units, fullMarks), sit(kMidterm, -4), sit(kFinal, -6)},
                              {kAllUnits.fullMark, kMidterm.fullMark, kFinal.fullMark});
    transcript["Grade"] = gradeFor(usualGradeBands(), activity ? "9" : "1", total);
    // These two tests are recorded on their own; the total is already made without them.
    sit(kPreTest, -30);
    sit(kPostTest, 4);
}

void TermWork::addRatings()
{
    QStringList levels;
    for (const int subItems : kSubItemCounts) {
        // levels gains one entry a pass, so its size numbers the columns from QM1.
        const QString column = "QM" + QString::number(levels.size() + 1);
        QStringList ratings;
        for (int subItem = 1; subItem <= subItems; ++subItem) {
            ratings << rating();
            subParts[subPartColumn(column, subItem)] = ratings.last();
        }
        levels << Mode51(ratings);
        transcript[column] = levels.last();
    }
    transcript["QGrade"] = Mode51(levels);

    levels.clear();
    for (int item = 1; item <= kLiteracyItemCount; ++item) {
        levels << rating();
        transcript["LM" + QString::number(item)] = levels.last();
    }
    transcript["LGrade"] = Mode51(levels);
}

void TermWork::addAbsences(int schoolYear)
{
    // The subject is taught on Mondays, from the second period.
    const QDate lateMay(schoolYear - kBuddhistEraOffset, 5, 27);
    // The Monday on or before 27 May: from a Saturday, day 6, it goes back five days.
    QDate day = lateMay.addDays(1 - lateMay.dayOfWeek());
    int missed = 0;
    // Other pupils draw from -2 to 3, and a count of zero or less gives no absence.
    for (int count = m_pupil.id == kAbsentPupil ? 4 : m_random.bounded(-2, 4); count > 0; --count) {
        // Steps of one to four whole weeks keep each date a Monday and later than the one before,
        // so no two absences share a day.
        day = day.addDays(7 * m_random.bounded(1, 5));
        const AbsenceKind& kind = kAbsenceKinds[m_random.bounded(int(std::size(kAbsenceKinds)))];
        const int periods = m_random.bounded(1, 3);
        missed += periods;
        absences << QVariantMap{{"cdate", CEToC(day)},
                                {"ctime", "09:20"},
                                {"Period", "2"},
                                {"Titles", "ทบทวนบทเรียน"},
                                {"Works", "แบบฝึกหัดท้ายบท"},
                                {"Appointment", "ส่งงานในคาบถัดไป"},
                                {"time_type", kind.code},
                                {"AbsentHours", periods},
                                {"AbsentCause", kind.cause},
                                {"LastUpdate", day.toString("yyyyMMdd") + "101500999"}};
    }
    // Also set when nothing was missed; LectureHours then equals kTermHours.
    transcript.insert({{"SubjectHours", kTermHours}, {"LectureHours", kTermHours - missed}, {"AbsentHours", missed}});
}

} // namespace

void writeEnrolment(Writer& writer, const Pupil& pupil, const RecordOptions& options)
{
    const RecordKey key = options.key();
    const QString teacher = pupil.id == kOtherTeachersPupil ? "102" : key.teacher;
    const int number = pupil.id.toInt();
    // Takes the row by value, so the caller's map stays as it was. A key field already in the row
    // would be overwritten.
    const auto insert = [&](const QString& table, QVariantMap row) {
        row.insert({{"ID", pupil.id},
                    {"Code", key.code},
                    {"xLevel", key.level},
                    {"xYearth", key.yearth},
                    {"xEDBE", key.schoolYear},
                    {"xTerm", key.term},
                    {"xStatus", "1"}});
        writer.insert(table, row);
    };

    QVariantMap transcript{{"Counter", number + 1000}, {"TeacCode", teacher}};
    QVariantMap subParts{{"Counter", number + 1000}, {"Counter2", number + 2000}};
    // Otherwise the two rows hold little more than their keys, and no absence is written.
    if (options.filled) {
        TermWork work(pupil, options);
        transcript.insert(work.transcript);
        subParts.insert(work.subParts);
        for (QVariantMap& absence : work.absences) {
            absence["TeacCode"] = teacher;
            insert("TimeCourse", absence);
        }
    }
    insert("TRANSCRIPTS", transcript);
    insert("TRANSCRIPTS2", subParts);
}

} // namespace quillery::sample
