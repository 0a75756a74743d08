/*
 * Gathers the feeds of one class list into a `Report` and previews it. The subject is read first,
 * then the teacher if the layout wants one, then the pupils; a feed that fails or is missing stops
 * the print before the later ones are read. The exception is an empty class, which goes on when
 * the list allows it.
 */
#include "task_form/list_print.h"

#include "foundation/form.h"
#include "foundation/text.h"
#include "task_form/subject_store.h"

namespace quillery {

namespace {

/// Whether a feed that heads the list is there. When it is not, the teacher has been told.
bool isPresent(Form& form, const Result<Table>& feed, const Message& failed, const Message& empty)
{
    // A failed read closes the form and shows the statement, while an empty feed only brings up a
    // message.
    if (!feed)
        form.closeWith(failed.with(feed.error().statement));
    else if (feed->isEmpty())
        form.tell(empty);
    return feed && !feed->isEmpty();
}

QString subjectLine(const Row& subject)
{
    return "รหัสวิชา " + xTrim(subject.text("Code")) + "  รายวิชา " + xTrim(subject.text("Titles")) + "  จำนวน "
           + creditsText(subject);
}

} // namespace

void printList(Form& form, const ListPrint& list)
{
    const Session& session = form.session();
    const RecordKey key = session.key();
    Report report;
    report.layout = list.layout;

    const auto subject =
        readSubjectColumns(form.connection(), key.code,
                           selected("SUBJECTS", {"Code", "Titles", "Types", "Credits"}) + list.subjectColumns);
    // Past this check the subject has at least one row, which `(*subject)[0]` relies on further
    // down.
    if (!isPresent(form, subject, list.messages.subjectFail, list.messages.noSubject))
        return;
    report.cursors["bSj"] = *subject;

    if (list.withTeacher) {
        const auto teacher = readTeacher(form.connection(), key.teacher);
        if (!isPresent(form, teacher, task_messages::teachersFail, list.messages.noTeacher))
            return;
        report.cursors["bTc"] = *teacher;
    }

    ClassQuery query = list.pupils;
    // These follow the columns the list asked for itself.
    query.columns << selected("TRANSCRIPTS", {"Code", "TeacCode", "xLevel", "xYearth", "xEDBE", "xTerm"})
                  << selected("STUDENTS", {"xStatus", "Studstatus"});
    auto pupils = readClass(form.connection(), session.cipher, key, query);
    if (!pupils || (pupils->isEmpty() && !list.evenWhenEmpty)) {
        // An unset result means that the read failed. A set one gets here only when it is empty
        // and `evenWhenEmpty` is off.
        form.tell(pupils ? list.messages.noPupils : list.messages.pupilsFail);
        return;
    }
    report.rows = std::move(*pupils);

    report.variables = {{"Header0", "โรงเรียน" + session.School_Name + "   จังหวัด" + session.School_Province},
                        {"Header1", ""},
                        {"Header2", subjectLine((*subject)[0]) + list.creditsUnit + list.headerEnding},
                        {"footer1", session.ProgName},
                        {"Report_From", session.QL_Footer}};
    // Called once the rows, cursors and variables are in place, so `finish` can still change them.
    // Without a `finish` the report is previewed as it stands.
    if (!list.finish || list.finish(report, (*subject)[0]))
        runReport(&form, session.ProgPath, report, Destination::Preview);
}

QString creditsText(const Row& subject)
{
    // Credits of 3 give "3.0", and a missing number gives "0.0".
    return QString::number(subject.number("Credits").value_or(0), 'f', 1);
}

} // namespace quillery
