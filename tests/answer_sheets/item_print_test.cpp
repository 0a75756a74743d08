/*
 * Checks the printed item analysis against rows put straight into the record. `print` calls
 * `printItemAnalysis` on a fresh form, and the jobs and messages are then taken from `printed` and
 * `dialogs`. The summary and the items are stored separately, so a test can leave either out.
 */
#include "answer_sheets/item_print.h"

#include "answer_sheets/messages.h"
#include "foundation/form.h"
#include "support/record_test.h"

namespace quillery::test {
namespace {

using namespace answer_sheets;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ItemPrint : public RecordTest {
protected:
    void storeSummary(int items)
    {
        change("INSERT INTO ItemInformation (ItemName, nItemNumber, nFullMark, nStudents, nMean, nSD, nValidity, "
               "Choice_Item, Choice_Mark, Choice_Type, Group_Type, GoodItem, BadItem, AnswersSheet) "
               "VALUES ('UM01_2', ?, 20, 30, 12.5, 3.25, 0.58, 5, 0.5, 1, 2, 2, 1, ?)",
               {items, QString(items, '2')});
    }

    /// Last item first. Items 2 and 7 are usable; the quality of item 3 is null.
    void storeItems(int items)
    {
        Transaction transaction(session.connection());
        // Going backwards makes the ascending footers prove that the report sorts by item number.
        // The null quality of item 3 has to land among the items that aren't usable.
        for (int item = items; item >= 1; --item) {
            ASSERT_TRUE(session.connection().execute(
                "INSERT INTO ItemAnalysis (ItemName, ItemNo, Answer, H2, L2, P2, R2, Q2, Difficulty, Discrimination, "
                "Comment, Quality) VALUES ('UM01_2', ?, '2', 6, 2, 0.5, -0.5, 1, 0.5, 0.4, ?, ?)",
                {item, "อำนาจจำแนกต่ำและเป็นข้อสอบที่ค่อนข้างง่าย", item == 3 ? QVariant() : int(item == 2 || item == 7)}));
        }
        ASSERT_TRUE(transaction.commit());
    }

    void print(const QString& part = "หน่วยที่ 01 ")
    {
        Form form("form", session, nullptr);
        // The blanks after the test name, the subject title and the part are gone in the expected
        // headers, so the report has to trim them.
        printItemAnalysis(form, "UM01_2 ", {"ค21101", "คณิตศาสตร์ ", part, "101", "สมใจ  ใจดี"});
    }
};

TEST_F(ItemPrint, ShowsTheItemsAndThenTheSummary)
{
    storeSummary(8);
    storeItems(8);
    print();

    const auto jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 2U);
    const QString title = "รายงานผลการวิเคราะห์ข้อสอบรายข้อรหัสวิชา ค21101  คณิตศาสตร์";
    EXPECT_EQ(jobs[0].report.layout, "item_analysis");
    // The stored summary says 2 good and 1 bad, so the 6 here can come only from counting the
    // items.
    EXPECT_EQ(jobs[0].report.variables,
              (QVariantMap{{"Header0", title},
                           {"Header1", "โรงเรียน" + session.School_Name + "  " + session.School_Province},
                           {"Header2", "หน่วยการเรียน หน่วยที่ 01  [UM01_2]  ปีการศึกษา 2567  ภาคเรียนที่ 1"},
                           {"Header3", "รหัสครู 101   ชื่อ-นามสกุล  สมใจ  ใจดี"},
                           {"footer1", "[02] [07] "},
                           {"footer0", "[01] [03] [04] [05] [06] [08] "},
                           {"nQulity1", 2},
                           {"nQulity0", 6},
                           {"Report_From", session.Report_From}}));
    EXPECT_THAT(jobs[0].text.toStdString(), HasSubstr("7 | 2 | 6 | 2 | 0.50 | -0.50 | / | 0.50 | 0.40"));
    EXPECT_EQ(jobs[1].report.layout, "item_Information");
    EXPECT_EQ(jobs[1].report.variables["Header0"], "สรุป" + title);
    EXPECT_THAT(jobs[1].text.toStdString(), HasSubstr("ส่วนเบี่ยงเบนมาตรฐาน | 3.25"));
}

TEST_F(ItemPrint, NumbersAHundredItemsWithThreeDigitsAndNeedsNoPart)
{
    storeSummary(100);
    storeItems(100);
    print({});

    const QVariantMap variables = printed.takeAll().at(0).report.variables;
    EXPECT_EQ(variables["footer1"], "[002] [007] ");
    // An empty part leaves no blank of its own: just the two before the bracket remain.
    EXPECT_EQ(variables["Header2"], "หน่วยการเรียน  [UM01_2]  ปีการศึกษา 2567  ภาคเรียนที่ 1");
}

TEST_F(ItemPrint, SaysWhatIsMissingOrUnreadable)
{
    // Each call meets the next state: nothing stored, a summary alone, no item table, no summary
    // table. The last has neither table and still reports the summary, so that one is read first.
    // In the third the summary could be read, yet nothing is printed.
    print();
    storeSummary(8);
    print();
    dropTable("ItemAnalysis");
    print();
    dropTable("ItemInformation");
    print();

    namespace boxes = answer_sheets::messages;
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre(boxes::noSummary, boxes::noItems, boxes::itemsFail, boxes::summaryFail));
    EXPECT_THAT(printed.takeLayouts(), IsEmpty());
}

} // namespace
} // namespace quillery::test
