/*
 * Prepares pupil rows for the pages that list people. `addAttendance` first groups the absences by
 * pupil and then writes their sums and texts into the rows, while `failingPupils` copies the rows
 * that `fails` picks. IDs and grades are trimmed before they are compared, so padding in a column
 * does not matter.
 */
#include "reports/pupil_lists.h"

#include "foundation/text.h"
#include "reports/mark_statistics.h"

namespace quillery::reports {

namespace {

constexpr int kEntriesOnALine = 6;
constexpr int kTime1Length = 78;
constexpr int kTime2Length = 250;

struct Absences {
    int periods = 0;
    QStringList entries;
};

// Some kinds share a letter, and an unknown one gives "x".
QString kindLetter(const QString& kind)
{
    static const QHash<QString, QString> letters{{"1", "ป"}, {"2", "ล"}, {"3", "ล"}, {"4", "ส"}, {"5", "ข"},
                                                 {"6", "ข"}, {"7", "ก"}, {"8", "ก"}, {"9", "อ"}};
    return letters.value(kind.trimmed(), "x");
}

QHash<QString, Absences> byPupil(const Table& absences)
{
    QHash<QString, Absences> pupils;
    for (const Row& absence : absences) {
        const QString date = absence.text("cdate").trimmed();
        const int periods = absence.integer("AbsentHours").value_or(0);
        Absences& pupil = pupils[xTrim(absence.text("ID"))];
        pupil.periods += periods;
        // The century is cut out: "05/07/2556" with kind 5 and 1 period becomes "05/07/56[ข1] ".
        pupil.entries << date.left(6) + date.mid(8, 2) + '[' + kindLetter(absence.text("time_type"))
                             + QString::number(periods) + "] ";
    }
    return pupils;
}

/// Left to itself, a paragraph would break in the middle of an entry.
QString inLines(const QStringList& entries)
{
    QStringList lines;
    for (int first = 0; first < entries.size(); first += kEntriesOnALine)
        lines << entries.mid(first, kEntriesOnALine).join(QString());
    return lines.join('\n');
}

// An empty rating is not "0" and so does not fail.
bool fails(const Row& pupil)
{
    static const QStringList failingGrades{"0", "ร", "มผ", "มส"};
    return failingGrades.contains(xTrim(pupil.text("Grade"))) || xTrim(pupil.text("QGrade")) == u"0"
           || xTrim(pupil.text("LGrade")) == u"0";
}

} // namespace

void addAttendance(Table& pupils, const Table& absences)
{
    const QHash<QString, Absences> missed = byPupil(absences);
    pupils.addColumns({"NewAbsentHours", "Times", "Time1", "Time2", "HoursPercent"});
    for (Row& pupil : pupils) {
        // A pupil without absences gets 0 periods and empty texts.
        const auto [periods, entries] = missed.value(xTrim(pupil.text("ID")));
        const QString text = entries.join(QString());
        pupil.set("NewAbsentHours", periods);
        pupil.set("Times", inLines(entries));
        // With one-digit periods an entry has 13 characters, so `Time1` holds six. What lies
        // beyond both lengths appears only in `Times`.
        pupil.set("Time1", text.left(kTime1Length));
        pupil.set("Time2", text.mid(kTime1Length, kTime2Length));

        const auto attended = pupil.number("LectureHours");
        // Not set when the attended hours are missing or no hours were held; 36 of 40 gives 90.
        if (const double held = pupil.number("SubjectHours").value_or(0); attended && held > 0)
            pupil.set("HoursPercent", percentOf(*attended, held));
    }
}

Table failingPupils(const Table& pupils)
{
    Table failing(pupils.columns());
    for (const Row& pupil : pupils) {
        if (fails(pupil))
            failing.append() = pupil;
    }
    return failing;
}

// A "0" is ordinary here, although it also fails a pupil.
bool isOrdinaryGrade(const QString& grade)
{
    static const QStringList grades{"0", "1", "1.5", "2", "2.5", "3", "3.5", "4", "ผ"};
    return grades.contains(xTrim(grade));
}

QString fullName(const Row& person)
{
    return xTrim(person.text("PREFIX")) + xTrim(person.text("FIRSTNAME")) + "  " + xTrim(person.text("LASTNAME"));
}

} // namespace quillery::reports
