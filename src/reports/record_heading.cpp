/*
 * Assembles the shared start of a report from the session and the records read earlier.
 * `headedReport` puts in the subject, school and teacher as cursors, and the finished heading
 * lines and their single parts as variables. The room affects only `Header0`.
 */
#include "reports/record_heading.h"

#include "foundation/names.h"
#include "foundation/text.h"
#include "reports/pupil_lists.h"
#include "task_form/list_print.h"

namespace quillery::reports {

namespace {

QString classLine(const Session& session, const QString& code, std::optional<int> room)
{
    QString line = "รหัสวิชา   " + code + "  " + IsLevelYearth(session.vLevel, session.vYearth);
    if (room)
        line += "   ห้องที่ " + QString::number(*room);
    line += "   ปีการศึกษา  " + session.EDBE;
    // Term "0" leaves the term out of the line.
    return session.vTerm == u"0" ? line : line + "   ภาคเรียนที่  " + session.vTerm;
}

} // namespace

// Without a teacher, a blank row with the same columns stands in, so the heading code needs no
// check of its own. It is returned by value, since the table it is made in is temporary.
Row RecordSources::teacher() const
{
    return aTeachers.isEmpty() ? Table(aTeachers.columns()).append() : aTeachers[0];
}

QString RecordSources::teacherAndArea() const
{
    const Row row = teacher();
    return fullName(row) + "   สังกัดกลุ่มสาระ" + WhatIsContent(xTrim(row.text("xcontent")));
}

Report headedReport(const Session& session, const RecordSources& sources, std::optional<int> room)
{
    const Row& subject = sources.aSubjects;
    const Row teacher = sources.teacher();
    const QString code = xTrim(subject.text("Code"));
    const QString type = TypeOfSubject51(xTrim(subject.text("Types")));

    Report report;
    // Cursors are tables, so each of the two subject rows is wrapped in a table of its own.
    report.cursors = {{"aSubjects", Table::of(subject)},
                      {"aSubjects2", Table::of(sources.aSubjects2)},
                      {"schlinfo", sources.schlinfo},
                      {"aTeachers", sources.aTeachers}};
    report.variables = {
        {"Header0", classLine(session, code, room)},
        {"Header1", "รายวิชา   " + xTrim(subject.text("Titles")) + "     รหัสวิชา   " + code + "     ประเภท " + type
                        + "     จำนวน " + creditsText(subject) + "   หน่วยกิต"},
        {"Header2", "รหัสครู " + xTrim(teacher.text("TeacCode")) + "   ชื่อ-นามสกุล  " + sources.teacherAndArea()},
        {"Footer0", ""},
        {"Report_From", session.Report_From},
        {"SchoolTitle", "โรงเรียน" + session.School_Name},
        {"ClassName", IsLevelYearth(session.vLevel, session.vYearth)},
        {"EDBE", session.EDBE},
        {"vTerm", session.vTerm},
        {"SubjectType", type},
        {"LearningArea", WhatIsContent(xTrim(subject.text("xContent")))},
        {"TeacherName", fullName(teacher)},
    };
    return report;
}

} // namespace quillery::reports
