/*
 * Checks how the SDQ and EQ tables are made, which columns a school year is saved in, and what
 * happens when a table, a row, a pupil or a lookup is missing. The first call of `openSdq` only
 * makes its table, which is why `inSdq` calls `makeSdqTable` first, while `openEq` makes its table
 * and shows the form in one go. Most tests alter the record or the session, open a form to save,
 * and then compare the message titles and the stored row.
 */
#include "screening/screening_test.h"

namespace quillery::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using ScreeningTables = ScreeningTest;

TEST_F(ScreeningTables, TheFirstClickMakesAZeroedRowForEveryPupil)
{
    makeSdqTable(); // opens no form
    inEq();
    const struct {
        QString name;
        int count;
        QMap<int, QString> columns;
    } tables[] = {
        {"SDQ", 178, {{4, "S01"}, {38, "SQMean"}, {51, "T01"}, {145, "SDQ11"}, {162, "Mean"}, {176, "AdminMark2"}}},
        {"EQ", 126, {{4, "EQ1_11A"}, {13, "EQ1_1A"}, {42, "EQ1_C"}, {121, "EQ_A"}, {124, "Questionnaire"}}},
    };
    for (const auto& [name, count, columns] : tables) {
        const Table rows = stored("SELECT * FROM " + name);
        ASSERT_EQ(rows.size(), 9);
        ASSERT_EQ(rows.columns().size(), count);
        for (const auto& [index, column] : columns.asKeyValueRange())
            EXPECT_EQ(rows.columns()[index], column);
        EXPECT_EQ(storedOf(name, "00091", "xLevel xYearth xEDBE"), "3 1 2567");
        EXPECT_EQ(rows[8].text("TimeStamps").size(), 17);
        // Leaves out the first four columns and the last one. With 178 columns this takes 173,
        // from index 4 to index 176.
        for (const QString& column : rows.columns().sliced(4, count - 5)) {
            const bool isText = column.contains("Mean") || column.startsWith("SDQ") || column == "Questionnaire";
            EXPECT_FALSE(rows[8].isNull(column)) << column;
            EXPECT_EQ(rows[8].text(column), isText ? "" : "0") << column;
        }
    }
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
}

TEST_F(ScreeningTables, ATableThatCannotBeMadeOpensNoFormAndLeavesATrace)
{
    // An index and a table cannot share a name, so this one makes the CREATE TABLE fail. The
    // statement that failed is then found in EQ1.TXT.
    change("CREATE INDEX EQ ON STUDENTS (ROOM)");
    screening::openEq(session, nullptr);
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Create Table EQ Fail ?"));
    EXPECT_THAT(readText(programFolder() + "/EQ1.TXT")->toStdString(), StartsWith("CREATE TABLE [EQ]"));
}

TEST_F(ScreeningTables, UpperSecondaryYearsCountFromFour)
{
    session.vLevel = "4";
    session.vYearth = "5";
    inSdq([](QDialog& form) { click(form, "Gbutton1"); });
    inEq([](QDialog& form) {
        type("4");
        click(form, "Gbutton1");
    });
    const QString zeros(33, '0');
    // Year 5 of level 4 is the second slot, 5 - 3 = 2, so the text goes to SDQ21 and the answer to
    // EQ2_A. SDQ11 is empty, hence the blank at the start of the joined values.
    EXPECT_EQ(storedOf("SDQ", "00101", "SDQ11 SDQ21"), " S" + zeros + 'T' + zeros + 'A' + zeros);
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_A EQ2_A"), "0 4");
}

TEST_F(ScreeningTables, AYearWithoutASlotIsAShownErrorAndStoresNothing)
{
    session.vLevel = "2";
    session.vYearth = "4";
    inSdq([](QDialog& form) {
        type("3");
        click(form, "Gbutton1");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("SDQ Table"));
    // S01 does not depend on the year, but it must not be stored when the rest of the save cannot
    // be.
    EXPECT_EQ(storedOf("SDQ", "00101", "S01"), "0");

    inEq([](QDialog& form) { click(form, "Gbutton1"); });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("1.Student Table Fail", "EQ Table"));
}

TEST_F(ScreeningTables, APupilWithoutARowGetsOneAtTheSave)
{
    makeSdqTable();
    inEq();
    change("DELETE FROM SDQ");
    change("DELETE FROM EQ");
    const auto answerAndSave = [](QDialog& form) {
        type("3");
        click(form, "Gbutton1");
    };

    // The save first has to add the missing row. When the update after it fails, the added row
    // must go too, so the table is still empty.
    failUpdatesOf("SDQ", "NEW.S01 = 3");
    inSdq(answerAndSave);
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("SDQ Table"));
    EXPECT_TRUE(stored("SELECT ID FROM SDQ").isEmpty());

    stopFailing();
    inSdq(answerAndSave);
    inEq(answerAndSave);
    EXPECT_EQ(storedOf("SDQ", "00101", "S01 xEDBE AdminMark1"), "3 2567 0");
    EXPECT_EQ(storedOf("EQ", "00101", "EQ1_A EQ3_A"), "3 0");
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre());
}

TEST_F(ScreeningTables, NothingIsSavedForAPupilWhoIsNotInTheRecord)
{
    inEq([&](QDialog& form) {
        // The form was opened on 00101 before the pupils vanished, so its save names that ID. The
        // SDQ form is opened afterwards, finds nobody and stands at 00000.
        change("DELETE FROM STUDENTS");
        change("DELETE FROM EQ");
        click(form, "Gbutton1");
    });
    inSdq([](QDialog& form) {
        click(form, "Bbutton2");
        click(form, "Gbutton1");
    });
    QStringList texts;
    for (const Message& message : dialogs.takeMessages())
        texts << message.text;
    const QString missing = "ไม่มีข้อมูลของนักเรียนหมายเลข ";
    EXPECT_THAT(texts, ElementsAre(missing + "00101", missing + "00000", missing + "00000"));
    EXPECT_TRUE(stored("SELECT ID FROM EQ").isEmpty());
}

TEST_F(ScreeningTables, AnUnreadableLookupClosesTheForm)
{
    makeSdqTable();
    // The tables stay dropped from one round to the next, yet each round brings a single message.
    // The table just dropped must therefore be the first missing one that its form reads: in the
    // third round codexStatus is reported although tabqsdq is gone as well.
    for (const QString table : {"tabqsdq", "tabqeq", "codexStatus", "tabeq"}) {
        dropTable(table);
        (table.endsWith("eq") ? screening::openEq : screening::openSdq)(session, nullptr);
    }
    EXPECT_THAT(dialogs.takeTitles(),
                ElementsAre(" TabQSDQ Table Fail", " TabQSDQ Table Fail", " xStatus Table Fail", " TabEQ Table Fail"));
}

} // namespace
} // namespace quillery::test
