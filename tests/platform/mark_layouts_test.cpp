/*
 * Runs the mark list layouts on two invented rooms and examines the text of the printed job.
 * twoFullRooms builds the pupils and a single subject row of full marks, in which 0 stands for an
 * unused column. The figures expected by the tests follow from its formula for marks, so they must
 * be changed together.
 */
#include "support/printers.h"
#include "support/ui_test.h"

#include <QRegularExpression>

namespace quillery::test {
namespace {

using MarkLayoutsTest = UiTest;

/// Two rooms of 45 with long names, and the columns of all mark lists. Every `step`th unit has a full mark.
Report twoFullRooms(const QString& layout, int step = 1)
{
    QStringList marks{"UMYY", "UMQQ", "UnitMark", "TotalMark"};
    Table subject({"UMZZ", "UnitMark"});
    subject.append({20, 100});
    // Keeps a pupil column and its full mark in step. With a step of 3 only part 3 and the units
    // 3, 6 and so on to 21 get a 20. It fills the subject's first row, which must exist already.
    const auto addMark = [&](const QString& mark, const QString& full, bool isUsed) {
        marks << mark;
        subject.addColumns({full});
        subject[0].set(full, isUsed ? 20 : 0);
    };
    for (int part = 1; part <= 5; ++part)
        addMark("UMYY_" + QString::number(part), "UMZZ_" + QString::number(part), part % step == 0);
    for (int unit = 1; unit <= 21; ++unit)
        addMark(QString::asprintf("UM%02d", unit), QString::asprintf("UM%02d", unit), unit % step == 0);

    Table rows(QStringList{"ID", "PREFIX", "FIRSTNAME", "LASTNAME", "ROOM", "ORDINAL", "Grade", "GradeQQ", "Exam_Grade",
                           "QGrade", "LGrade"}
               + marks);
    for (int pupil = 0; pupil < 90; ++pupil) {
        const bool isLong = pupil % 4 == 1;
        Row& row = rows.append({QString::asprintf("%05d", 101 + pupil), "เด็กหญิง", isLong ? "ปิ่นณัฏฐ์ฐิตา" : "น้ำผึ้ง",
                                isLong ? "ศรีสุวรรณภูมิพิพัฒน์กุล ณ อยุธยา" : "ตั้งรุ่งเรือง", 1 + pupil / 45, 1 + pupil % 45, "3.5",
                                "3.5", QVariant(), "3", "2"});
        // Pupil 2 gets -1, an absence, in every mark. The others get 8, plus 1 in the second room,
        // plus the column's index modulo 12, so at most 20.
        for (int mark = 0; mark < marks.size(); ++mark)
            row.set(marks[mark], pupil == 2 ? -1 : 8 + (pupil / 45) + mark % 12);
    }
    const Row teacher{{"TeacCode", "101"}, {"PREFIX", "นางสาว"}, {"FIRSTNAME", "พิมพ์ชนก"}, {"LASTNAME", "วงศ์สวัสดิ์"}};
    return {layout,
            rows,
            {{"bSj", subject}, {"bTc", Table::of(teacher)}},
            {{"Header0", "โรงเรียนบ้านริมน้ำวิทยาคม   จังหวัดน่าน"},
             {"Header1", ""},
             {"Header2", "รหัสวิชา ค21101  รายวิชา คณิตศาสตร์พื้นฐาน 1  จำนวน 1.5 หน่วยกิต  หน่วยการเรียนที่ 01"},
             {"footer1", "Quillery"},
             {"Report_From", ""}}};
}

TEST_F(MarkLayoutsTest, AFullRoomFitsOnePageWithItsSignatures)
{
    for (const QString number : {"11", "12", "21", "22", "31", "32", "11e", "12e", "21e", "22e"}) {
        SCOPED_TRACE(number);
        for (const int step : {1, 3}) {
            runReport(nullptr, {}, twoFullRooms("orv_markunit" + number, step), Destination::Preview);
            const PrintJob job = printed.takeOne();
            // The 90 pupils make two rooms, so two pages mean that neither room spills over. Pupil
            // 45 of the first has the ID 101 + 44 = 145.
            ASSERT_EQ(job.pageCount, 2);
            EXPECT_TRUE(job.pages[0].contains("45 | 00145"));
            EXPECT_TRUE(job.pages[0].contains(number.endsWith('e') ? "| Abs" : "| ขส"));
            EXPECT_FALSE(job.text.contains("-1"));
            EXPECT_EQ(job.pages[0].count("พิมพ์ชนก"), number[1] == '2' ? 2 : 0);
        }
    }
}

TEST_F(MarkLayoutsTest, TheRunningListShowsUsedSubPartsAndLeavesAbsencesOutOfTheMean)
{
    for (const QString layout : {"orv_markunit13", "orv_markunit13e"}) {
        runReport(nullptr, {}, twoFullRooms(layout, 3), Destination::Preview);
        const QString text = printed.takeOne().text;
        // Pupil 46 is the first of room 2. UMYY_3, the one sub-part in use, has index 6 and so the
        // mark 9 + 6 = 15.
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\n46 \| 2 \| 1 \| 00146 \| [^|]+ \| 15 \| 10 \| 9\n)")))
            << text;
        // 44 pupils with 14 and 45 with 15 average 1291 / 89 = 14.5; counting the -1 as a mark
        // would give 14.3.
        EXPECT_TRUE(text.contains(" | 14.5 | 9.5 | 8.5\n"));
        EXPECT_FALSE(text.contains(QRegularExpression("(Room|ห้อง) 1"))) << "The list is not of one room.";
    }
}

} // namespace
} // namespace quillery::test
