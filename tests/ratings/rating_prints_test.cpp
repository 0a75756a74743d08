/*
 * Presses the print buttons of the quality and literacy forms and compares the captured jobs with
 * the stored record. A test changes the record first, because cells reads the expected values from
 * the database when it is called. It then opens a form through the base class and hands
 * expectPrints a table of cases, each taking one job off printed. Other tests check the tally on
 * the last page and the messages shown when a table is empty or gone.
 */
#include "ratings/ratings_test.h"

#include "ratings/messages.h"

namespace quillery::test {
namespace {

class RatingPrints : public RatingsTest {
protected:
    // 45 pupils at 40 to a room make rooms of 40 and 5, which is why expectPrints wants two pages.
    RatingPrints() : RatingsTest({.pupils = 45, .roomSize = 40, .filled = true}) {}

    struct Case {
        const char* button;
        QString layout;
        int rowCount;
        QString cells; ///< What follows the name of pupil "00101".
    };

    void expectPrints(QDialog& form, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.layout.toStdString());
            click(form, c.button);
            const PrintJob job = printed.takeOne();
            EXPECT_EQ(job.report.layout, c.layout);
            EXPECT_EQ(job.report.rows.size(), c.rowCount);
            EXPECT_EQ(job.pageCount, 2);
            EXPECT_THAT(job.text.toStdString(),
                        testing::HasSubstr((pupil("00101").lastName + " | " + c.cells + '\n').toStdString()));
        }
    }

    /// The stored values of these columns for pupil "00101", as a printed line shows them.
    QString cells(const QString& columns) const
    {
        QStringList texts;
        for (const QString& column : columns.split(' ')) {
            // A name with an underscore, such as qm1_1, is read from TRANSCRIPTS2, so one list may
            // mix columns of both tables.
            const QString table = column.contains('_') ? "TRANSCRIPTS2" : "TRANSCRIPTS";
            texts << storedValue("SELECT " + column + " FROM " + table + " WHERE ID = '00101'").toString();
        }
        return texts.join(" | ");
    }

    // The trailing blank is needed: another list is appended to this one, and without it Grade and
    // QM1 would become one name.
    const QString marks = "UnitMark MidtermMark FinalMark TotalMark Grade ";
};

TEST_F(RatingPrints, TheCharacteristicsArePrintedAsStoredWithAPageForEachRoom)
{
    // The 0 in QM3 must be printed as 0, not as a blank.
    change("UPDATE TRANSCRIPTS SET QGrade = '2', QM3 = '0' WHERE ID = '00101'");
    const QString levels = "QM1 QM2 QM3 QM4 QM5 QM6 QM7 QM8 QGrade";
    const QString subItems = "qm1_1 qm1_2 qm1_3 qm1_4 qm2_1 qm2_2 qm3_1 qm4_1 qm4_2 qm5_1 qm5_2 qm6_1 qm6_2 qm7_1 "
                             "qm7_2 qm7_3 qm8_1 qm8_2 QGrade";
    const QString both = "qm1_1 qm1_2 qm1_3 qm1_4 QM1 qm2_1 qm2_2 QM2 qm3_1 QM3 qm4_1 qm4_2 QM4 qm5_1 qm5_2 QM5 "
                         "qm6_1 qm6_2 QM6 qm7_1 qm7_2 qm7_3 QM7 qm8_1 qm8_2 QM8 QGrade";
    inQuality([&](QDialog& form) {
        click(form, "Q3");
        expectPrints(form, {{"Command1", "eva_markunitR11", 45, cells(levels) + " | ดี"},
                            {"Command2", "eva_markunitR12", 45, cells(marks + levels) + " | ดี"},
                            {"Command9", "eva_markunitR15", 45, cells(subItems)},
                            {"Command10", "eva_markunitR16", 45, cells(both)}});
    });
}

TEST_F(RatingPrints, LiteracyIsPrintedForTheTeachersPupilsOrForEveryTeachers)
{
    change("UPDATE TRANSCRIPTS SET LGrade = '0', LM2 = '1' WHERE ID = '00101'");
    // With LS5 at 0 the two CmdPrint layouts leave LM5 out, while those of Command1 and Command2
    // still print it.
    change("UPDATE SUBJECTS SET LS5 = 0");
    const QString all = "LM1 LM2 LM3 LM4 LM5 LGrade";
    const QString inUse = cells("LM1 LM2 LM3 LM4 LGrade") + " | ไม่ผ่าน";
    inLiteracy([&](QDialog& form) {
        expectPrints(form, {{"Command1", "orv_markunitR11", 45, cells(all) + " | ไม่ผ่าน"},
                            {"Command2", "orv_markunitR12", 45, cells(marks + all) + " | ไม่ผ่าน"},
                            {"CmdPrint1", "orv_markunit51", 46, inUse},
                            {"CmdPrint2", "orv_markunit52", 46, inUse}});
    });
}

TEST_F(RatingPrints, TheTallyCountsAFailButNotAPupilWhoIsNotRated)
{
    // The last page holds the second room, 00141 to 00145. One pupil there has 0, one null and one
    // an empty string, so two are left with 3 and the tally makes 3, not 5.
    change("UPDATE TRANSCRIPTS SET LGrade = '3'");
    change("UPDATE TRANSCRIPTS SET LGrade = '0' WHERE ID = '00141'");
    change("UPDATE TRANSCRIPTS SET LGrade = NULL WHERE ID = '00142'");
    change("UPDATE TRANSCRIPTS SET LGrade = '' WHERE ID = '00143'");
    inLiteracy([](QDialog& form) { click(form, "Command1"); });
    EXPECT_TRUE(
        printed.takeOne().pages.last().simplified().contains("3 = ดีเยี่ยม 2 คน 2 = ดี 0 คน 1 = ผ่าน 0 คน 0 = ไม่ผ่าน 1 คน"));
}

TEST_F(RatingPrints, LiteracyPrintsStopWithTheirOwnReasons)
{
    // The record is damaged while the form is open, so each click has to read it afresh. The
    // damage adds up: TEACHERS is still empty when CmdPrint1 reports the missing subject record.
    inLiteracy([&](QDialog& form) {
        change("DELETE FROM TEACHERS");
        click(form, "CmdPrint2");
        change("DELETE FROM SUBJECTS2");
        click(form, "CmdPrint1");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(ratings::messages::noTeacherRecord, task_messages::noSubjectRecord));
        dropTable("SUBJECTS");
        click(form, "Command1");
        EXPECT_TRUE(dialogs.takeMessages().at(0).text.contains("\r\nSELECT "));
        EXPECT_FALSE(form.isVisible());
    });
}

} // namespace
} // namespace quillery::test
