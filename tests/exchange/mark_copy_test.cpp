/*
 * Drives the two mark copy buttons from a bare form and checks the copied rows, the message boxes
 * and the connection texts. The target database is a file in the program folder, which makeCopy()
 * must create before copyWith() clicks a button. A test then reads the target through its own
 * connection, while the boxes come from the dialogs of the fixture.
 */
#include "exchange/mark_copy.h"

#include "exchange/other_databases.h"
#include "exchange/server_test.h"
#include "foundation/form.h"
#include "sample/schema.h"

#include <QBoxLayout>

namespace quillery::test {

namespace {

class MarkCopy : public ServerTest {
protected:
    /// Clicks one of the two buttons, and returns the boxes that followed.
    std::vector<Message> copyWith(const QString& button)
    {
        // The form lives for one call, so a second call is a new run with new buttons. Taking the
        // messages leaves none for the next call.
        Form form("host", session, nullptr);
        auto* layout = new QHBoxLayout(&form);
        for (QWidget* tool : exchange::makeMarkCopyButtons(form))
            layout->addWidget(tool);
        showAndActivate(form);
        click(form, button);
        return dialogs.takeMessages();
    }

    std::unique_ptr<Connection> makeCopy(const QString& name)
    {
        EXPECT_TRUE(sample::Writer::create(inProgramFolder(name), sample::createMarkCopyTable));
        return *Connection::openFile(inProgramFolder(name), {});
    }

    QString nameOf(const QString& id) const { return pupil(id).firstName + "  " + pupil(id).lastName; }
};

TEST_F(MarkCopy, BothDatabasesGetEveryTeachersPupilsAgainAtEachRun)
{
    // Most columns get a value of their own, so that two swapped columns show up below. The grade
    // has a trailing blank that is gone in the expected row.
    change("UPDATE TRANSCRIPTS SET UM01 = 1, UM04 = 4, UM10 = 10, MidtermMark = -1, TotalMark = 71, Grade = 'ร ', "
           "Exam_Grade = '1', QM8 = '2', LGrade = '3' WHERE ID = '00101'");
    // The list expected below has no 00105, so a pupil without a row in TRANSCRIPTS2 is not copied
    // and not counted as a failure.
    change("DELETE FROM TRANSCRIPTS2 WHERE ID = '00105'");

    // Mark2Go fills the Access file and Command4 the server's database. The file name has other
    // capitals than the quillerys.accdb of the connection text, so it must be found whatever its
    // case.
    for (const auto& [button, database] : {std::pair("Mark2Go", "Quillerys.ACCDB"), {"Command4", "Quillerys"}}) {
        SCOPED_TRACE(button);
        const auto copy = makeCopy(database);
        EXPECT_EQ(copyWith(button), std::vector({Message{"Quillery Saved Success 6 Records   Fail 0 Records ",
                                                         "Transfer Grade From Quillery", Icon::None}}));
        // A second run adds its rows after those of the first and replaces nothing: 6 and 6 make
        // the 12 IDs compared below.
        copyWith(button);

        const Table rows = *copy->query("SELECT * FROM Quillery ORDER BY IDCounter");
        QStringList ids;
        for (const Row& row : rows)
            ids << row.text("ID");
        const QStringList once{"00101", "00102", "00103", "00093", "00104", "00106"};
        ASSERT_EQ(ids, once + once);

        QStringList first;
        for (const char* column : {"ROOM", "ORDINAL", "NAMEX", "Code", "UM01", "UM04", "UM10", "MidtermMark",
                                   "TotalMark", "Grade", "Exam_Grade", "QM8", "LGrade"})
            first << rows[0].text(column);
        EXPECT_EQ(first,
                  (QStringList{"1", "1", nameOf("00101"), "ค21101", "1", "4", "10", "-1", "71", "ร", "1", "2", "3"}));
        // A mark that was not given stays null and does not become 0.
        EXPECT_TRUE(rows[1].isNull("TotalMark"));
        // Of the 12 rows, the two of pupil 00101 have a grade. The other 10 must hold an empty
        // text, because a null would not match this comparison.
        EXPECT_EQ(copy->query("SELECT ID FROM Quillery WHERE Grade = ''")->size(), 10);
    }
}

TEST_F(MarkCopy, ARefusedPupilIsReportedAndTheOthersStay)
{
    const auto copy = makeCopy("quillerys.accdb");
    // With the index and a row for 00102 already there, the insert of that pupil fails. The other
    // 6 of the 7 pupils go in, which makes 7 rows with the one from here.
    ASSERT_TRUE(copy->execute("CREATE UNIQUE INDEX once ON Quillery (ID)"));
    ASSERT_TRUE(copy->execute("INSERT INTO Quillery (ID) VALUES ('00102')"));

    const std::vector<Message> boxes = copyWith("Mark2Go");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], (Message{"ไม่สามารถบันทึกข้อมูลลงตาราง Quillery ?\r\nค21101  00102  " + nameOf("00102"),
                                 "Save Quillery Fail [1]", Icon::Stop, 10000}));
    EXPECT_EQ(boxes[1].text, "Quillery Saved Success 6 Records   Fail 1 Records ");
    EXPECT_EQ(copy->query("SELECT ID FROM Quillery")->size(), 7);
}

TEST_F(MarkCopy, SaysWhyNothingWasCopied)
{
    const auto titleAfter = [this](const QString& button) {
        // No box, or more than one, gives an empty title, so it fails the comparison as a wrong
        // title would.
        const std::vector<Message> boxes = copyWith(button);
        return boxes.size() == 1 ? boxes[0].title : QString();
    };
    makeUnreachable("Quillerys");
    EXPECT_EQ(titleAfter("Command4"), "Quillery To Go SQL DataBase. Not Founds ! ");
    EXPECT_EQ(titleAfter("Mark2Go"), "Quillery To Go DataBase. Not Founds ! ");
    // Looking for an absent copy must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(inProgramFolder("quillerys.accdb")));

    // The copy has to exist from here on, or the run would stop before it reads the pupils. The
    // table is emptied first and dropped afterwards, as the two cases have different titles.
    makeCopy("quillerys.accdb");
    change("DELETE FROM TRANSCRIPTS2");
    EXPECT_EQ(titleAfter("Mark2Go"), "No Record From Transcripts");
    dropTable("TRANSCRIPTS2");
    EXPECT_EQ(titleAfter("Mark2Go"), "Read Transcripts Fail");
}

TEST_F(MarkCopy, ConnectionTextsComeFromTheSettings)
{
    QString accessText;
    // This connector only keeps the text and then refuses, so no driver is needed.
    session.connector = [&](const QString&, const QString& text) -> Result<std::unique_ptr<Connection>> {
        accessText = text;
        return Error{};
    };
    copyWith("Mark2Go");
    EXPECT_EQ(accessText, "driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=" + inProgramFolder("quillerys.accdb")
                              + ";uid=admins;pwd=Quenda@BiTrowel");
    EXPECT_EQ(exchange::copyServerText(session),
              "driver={SQL Server Native Client 11.0};Server=localhost;uid=sa;pwd=Velmon_4826;database=Quillerys;");

    // The setting replaces localhost. The database name holds a semicolon, which would end its
    // field, so it goes in braces and stays one value.
    session.settings.set("online", "server", "10.0.0.7");
    EXPECT_EQ(exchange::onlineServerText(session, "a;uid=b"),
              "driver={SQL Server Native Client 11.0};Server=10.0.0.7;uid=sa;pwd=Velmon_4826;database={a;uid=b};");
}

} // namespace

} // namespace quillery::test
