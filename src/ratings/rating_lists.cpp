/*
 * Describes what the print buttons of the rating forms produce: the layout, the columns to read
 * and the messages. levelsList and subItemsList start from resultsList and append to it, while
 * itemsList is put together separately. qualityPrints and literacyPrints tie these descriptions to
 * buttons. Nothing is read or printed here; the descriptions are handed to whoever runs the print.
 */
#include "ratings/rating_lists.h"

#include "foundation/parts.h"
#include "ratings/messages.h"
#include "ratings/rating_store.h"

namespace quillery::ratings {

namespace {

const QString kByRoom = "พิมพ์รายวิชาตามห้อง";

/// The teacher's pupils with their hours, marks, grades and the levels of the characteristics.
ListPrint resultsList(const QString& layout)
{
    // These names exist in both SUBJECTS and TRANSCRIPTS and are selected from each, once for the
    // subject and once for the pupil.
    const QStringList shared =
        QStringList{"SubjectHours", "LectureHours", "AbsentHours", "UnitMark", "MidtermMark", "FinalMark", "TotalMark"}
        + numbered("QM", kCharacteristicCount);
    const QStringList ofSubject =
        QStringList{"SubjCode", "xContent"} + numbered("QS", kCharacteristicCount) + numbered("LM", kLiteracyItemCount);
    const QStringList ofPupil{"Grade", "Exam_Grade", "Repeat_Grade", "QGrade"};
    // Link::None goes with pupil columns that come from TRANSCRIPTS alone. A list that adds
    // columns of a second pupil table has to change the link too.
    return {.layout = layout,
            .subjectColumns = selected("SUBJECTS", shared + ofSubject),
            .pupils = {.columns = selected("TRANSCRIPTS", shared + ofPupil), .link = ClassQuery::Link::None}};
}

ListPrint levelsList(const QString& layout, const ListMessages& messages = {})
{
    ListPrint list = resultsList(layout);
    // Adds the pupils' literacy items and their overall level; resultsList itself takes the LM
    // columns from the subject only.
    list.pupils.columns << selected("TRANSCRIPTS", numbered("LM", kLiteracyItemCount) << "LGrade");
    list.messages = messages;
    return list;
}

ListPrint subItemsList(const QString& layout)
{
    ListPrint list = resultsList(layout);
    list.subjectColumns << Selected{"SUBJECTS", "QualityStatus"};
    list.pupils.columns << selected("TRANSCRIPTS2", subItemColumns());
    // Needed because the sub-items stand in TRANSCRIPTS2, a second table beside the one
    // resultsList reads.
    list.pupils.link = ClassQuery::Link::Counter;
    return list;
}

/// The literacy ratings of every teacher's pupils, under the names that the lists of unit marks use.
ListPrint itemsList(const QString& layout, bool withTeacher)
{
    const QStringList items = numbered("LM", kLiteracyItemCount);
    ListPrint list{.layout = layout,
                   .subjectColumns = selected("SUBJECTS", items + numbered("LS", kLiteracyItemCount))
                                     << Selected{"SUBJECTS2", "Code", "Code2"},
                   .pupils = {.everyTeacher = true},
                   .withTeacher = withTeacher,
                   .messages = {.noTeacher = messages::noTeacherRecord}};
    // Must yield at least kLiteracyItemCount names, since the loop indexes it unchecked. The first
    // item takes the first name, and so on in step.
    const QStringList names = subPartColumns("UMYY");
    for (int item = 0; item < kLiteracyItemCount; ++item)
        list.pupils.columns << Selected{"TRANSCRIPTS", items[item], names[item]};
    // The overall level is selected twice, so that a layout finds the same value under either
    // name.
    list.pupils.columns << Selected{"TRANSCRIPTS", "LGrade", "UMYY"} << Selected{"TRANSCRIPTS", "LGrade", "UMQQ"};

    // The form has no captions to hand over; the layouts bring their own.
    list.finish = [](Report& report, const Row& /*bSj*/) {
        // The plain "UMXX" is added to the numbered captions by hand, so it is set to an empty
        // text along with them.
        for (const QString& caption : subPartColumns("UMXX") + QStringList{"UMXX"})
            report.variables[caption] = "";
        return true;
    };
    return list;
}

} // namespace

// The first two buttons print levels together with the literacy ratings. The last two print the
// sub-items and leave the pupils' literacy ratings out.
std::vector<RatingPrint> qualityPrints()
{
    return {{"Command1", {.icon = "printer", .toolTip = kByRoom}, levelsList("eva_markunitR11")},
            {"Command2", {.icon = "award", .toolTip = kByRoom}, levelsList("eva_markunitR12")},
            {"Command9", {.icon = "list-ol", .toolTip = kByRoom}, subItemsList("eva_markunitR15")},
            {"Command10", {.icon = "table", .toolTip = kByRoom}, subItemsList("eva_markunitR16")}};
}

// Command1 and Command2 read the same columns and differ in layout and in the message for a failed
// subject statement. The two item prints differ in layout and in withTeacher, which is set for the
// one whose tooltip says it is arranged by teacher.
std::vector<RatingPrint> literacyPrints()
{
    return {{"Command1",
             {.icon = "printer", .toolTip = kByRoom},
             levelsList("orv_markunitR11", {.subjectFail = messages::subjectStatementFail})},
            {"Command2", {.icon = "award", .toolTip = kByRoom}, levelsList("orv_markunitR12")},
            {"CmdPrint1",
             {.icon = "table", .toolTip = "พิมพ์คะแนนหน่วยการเรียนรู้ตามห้อง"},
             itemsList("orv_markunit51", /*withTeacher=*/false)},
            {"CmdPrint2",
             {.icon = "person-lines-fill", .toolTip = "พิมพ์คะแนนหน่วยการเรียนรู้ตามครูผู้สอนแบบ1"},
             itemsList("orv_markunit52", /*withTeacher=*/true)}};
}

} // namespace quillery::ratings
