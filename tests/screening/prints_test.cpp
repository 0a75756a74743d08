/*
 * Follows screening data from answer files and typed marks to what leaves the program: printed
 * lists, tallies and a spreadsheet. Print jobs are captured rather than sent to a printer, and
 * their text and rows are compared with values queried from the same record, so most expectations
 * follow the sample data. Jobs are taken in the order of the clicks that made them.
 */
#include "screening/screening_test.h"
#include "support/other_programs.h"

#include <QRegularExpression>

namespace quillery::test {
namespace {

using testing::ElementsAre;

// Joins the three band counts of a tally row, so that a whole row can be compared as one text such
// as "1 4 0".
QString counts(const Row& line)
{
    return line.text("N1") + ' ' + line.text("N2") + ' ' + line.text("N3");
}

// The first room holds 37 of the 40 pupils, so three are left for a second one and "00140" is on
// the last page.
const RecordOptions kFullRoom{.pupils = 40, .roomSize = 37};

class SampleAnswerFiles : public ScreeningTest {
protected:
    // The answer files are written with the same options as the record, because their IDs must
    // match its pupils.
    SampleAnswerFiles() : ScreeningTest(kFullRoom) { writeSampleFiles(kFullRoom); }
};

TEST_F(SampleAnswerFiles, GiveTheSdqListsAndTally)
{
    const auto histories = [&] {
        QStringList all;
        for (const Row& row : stored("SELECT SDQ11 FROM SDQ WHERE ID >= '00101' ORDER BY ID"))
            all << row.text("SDQ11");
        return all;
    };
    inSdq([&](QDialog& form) {
        for (const QString button : {"Command2", "Command3", "Command4"})
            importWith(form, button);
        const QStringList copyByCopy = histories();
        // Each of the 40 histories must consist of three copies of 34 characters: a letter, 25
        // answers from 1 to 3, and 8 zeros.
        EXPECT_EQ(copyByCopy.filter(QRegularExpression("^([STA][123]{25}0{8}){3}$")).size(), 40);
        importWith(form, "Command1");
        // Importing with the single button has to give the same result as the three separate
        // imports.
        EXPECT_EQ(histories(), copyByCopy);

        // This button has to be enabled and visible before it can be clicked. It comes third
        // below, so jobs[2] is its list and jobs[3] the tally.
        findWidget(form, "Ybutton4").setEnabled(true);
        findWidget(form, "Ybutton4").show();
        for (const QString button : {"Ybutton1", "Ybutton2", "Ybutton4", "Ybutton3"})
            clickForAllRooms(form, button);
    });
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 4U);
    // Builds the line as the print shows it, with " | " between cells. This relies on stored
    // values that contain no spaces.
    const auto listed = [&](const QString& columns) {
        return pupil("00140").fullName() + " | " + storedOf("SDQ", "00140", columns).replace(" ", " | ");
    };
    EXPECT_EQ(jobs[0].pageCount, 2);
    EXPECT_TRUE(jobs[0].pages[1].contains(listed("SSide1 SSide2 SSide3 SSide4 SSide SSide5 SQX TSide1")))
        << jobs[0].text;
    EXPECT_TRUE(jobs[1].text.contains(listed("Mean1 Mean2 Mean3 Mean4 Mean Mean5 SQMean TQMean AQMean")));
    EXPECT_TRUE(jobs[2].text.contains(listed("SMean1 SMean2 SMean3 SMean4 SMean SMean5 SQMean TMean1")));
    EXPECT_EQ(jobs[3].report.layout, "SDQ4");
}

TEST_F(SampleAnswerFiles, GiveTheEqListAndTally)
{
    inEq([&](QDialog& form) {
        choose(form, "sTimes", "หลัง");
        importWith(form, "AnswerSheet");
        clickForAllRooms(form, "Ybutton1");
        clickForAllRooms(form, "Ybutton3");
    });
    const std::vector<PrintJob> jobs = printed.takeAll();
    ASSERT_EQ(jobs.size(), 2U);
    const QString scores = storedOf("EQ", "00140", "EQ1_11B EQ1_12B EQ1_13B EQ1_1B EQ1_21B").replace(" ", " | ");
    EXPECT_TRUE(jobs[0].text.contains(pupil("00140").fullName() + " | " + scores));
    EXPECT_EQ(jobs[0].report.rows.size(), 43);
    EXPECT_TRUE(jobs[0].report.variables["Header1"].toString().endsWith("ปีการศึกษา 2567  ครั้งที่ 2"));

    const auto pupilsWith = [&](const QString& range) {
        return storedValue("SELECT COUNT(*) FROM EQ WHERE EQ1_B BETWEEN " + range).toString();
    };
    // Row 12 is the total, and its three bands run from 1 to 208.
    EXPECT_EQ(counts(jobs[1].report.rows[12]),
              pupilsWith("1 AND 139") + ' ' + pupilsWith("140 AND 170") + ' ' + pupilsWith("171 AND 208"));
    // With 52 items scored from 1 to 4, a total lies between 52 and 208; finding all 40 there
    // shows that the bands above left nobody out.
    EXPECT_EQ(pupilsWith("52 AND 208"), "40");
    EXPECT_TRUE(jobs[1].text.contains("การวัดครั้งที่ 2 (หลัง)    ห้อง (1,2)"));
}

using SdqPrints = ScreeningTest;

TEST_F(SdqPrints, TheTallyCountsScoredPupilsOfTheSessionsClass)
{
    makeSdqTable();
    // Five pupils get these bands, but the next update moves "00106" to another school year. That
    // leaves four, plus "00101", who is scored by the save below: "1 4 0" in the first row.
    change("UPDATE SDQ SET Mean1 = 'เสี่ยง', Mean = 'มีปัญหา', Mean5 = 'เป็นจุดแข็ง' WHERE ID > '00101'");
    change("UPDATE STUDENTS SET xEDBE = '2566' WHERE ID = '00106'");
    inSdq([&](QDialog& form) {
        click(form, "Gbutton1");
        // Choosing no room must print nothing, so the job taken below is the one from the second
        // click.
        dialogs.inForm("orv_selected", [](QDialog& rooms) { click(rooms, "CmdNone"); });
        click(form, "Ybutton3");
        clickForAllRooms(form, "Ybutton3");
        const Table tally = printed.takeOne().report.rows;
        EXPECT_EQ(counts(tally[0]), "1 4 0");
        EXPECT_EQ(counts(tally[4]), "1 0 4");
        // On the strength scale the first count is the favourable band, so the four pupils stand
        // there.
        EXPECT_EQ(counts(tally[5]), "4 1 0");

        change("DELETE FROM SDQ");
        clickForAllRooms(form, "Ybutton1");
        EXPECT_TRUE(printed.takeOne().report.rows.isEmpty());

        dropTable("SchoolInformation");
        clickForAllRooms(form, "Ybutton3");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("SchoolInformation Fail"));
}

TEST_F(SdqPrints, TheExportReplacesTheOldFileOnlyWhenAgreedAndReportsAFailure)
{
    const QString path = programFolder() + "/SDQ.XLS";
    inSdq([&](QDialog& form) {
        // A folder in the file's place first raises the question about replacing it and then makes
        // the export fail.
        ASSERT_TRUE(QDir().mkdir(path));
        clickForAllRooms(form, "Command5");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("ตรวจสอบแฟ้ม ?", "Export Fail"));

        ASSERT_TRUE(QDir().rmdir(path) && writeText(path, "old"));
        dialogs.answer(Answer::Cancel);
        clickForAllRooms(form, "Command5");
        EXPECT_EQ(*readText(path), "old");

        openPage(form, 5);
        type("3");
        click(form, "Gbutton1");
        clickForAllRooms(form, "Command5");
        // The first of the two questions is the one that was cancelled above.
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("ตรวจสอบแฟ้ม ?", "ตรวจสอบแฟ้ม ?", "Success !"));

        // The failed export must leave the spreadsheet of the previous one, which is read back
        // below.
        dropTable("SDQ");
        clickForAllRooms(form, "Command5");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Students Fail"));
        EXPECT_TRUE(findFile(programFolder(), {"SDQX.TXT"}));
    });
    const QStringList lines = *readLines(resavedByLibreOffice(path, "csv"));
    ASSERT_EQ(lines.size(), 10);
    const QStringList names = QString(lines[0]).remove('"').split(',');
    const QStringList first = lines[1].split(',');
    ASSERT_EQ(names.size(), 54);
    EXPECT_EQ(names.sliced(14, 7).join(' '), "SSide SMean SSide5 SMean5 SQX SQMean ASide1");
    EXPECT_EQ(first[0], "\"00101\"");
    EXPECT_EQ(first[2], '"' + pupil("00101").firstName + '"');
    // Index 20 is ASide1, the last of the seven headings compared above.
    EXPECT_EQ(first[20], "2");
}

} // namespace
} // namespace quillery::test
