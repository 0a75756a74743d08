#include "exchange/server_form.h"

#include "exchange/grade_list_model.h"
#include "exchange/server_test.h"
#include "support/grids.h"

#include <QTableView>

namespace quillery::test {

namespace {

using Section = exchange::GradeListModel::Section;

/// Without Thai, which the stand-in driver cannot take in a name.
const QString kDatabase = "m21101#312567#1#101";

class OnlineServer : public ServerTest {
protected:
    void inForm(std::function<void(QDialog&)> use)
    {
        // The callback must be in place before run(), since it is what works the open dialog.
        dialogs.inForm("ledra3_server", std::move(use));
        exchange::ServerForm(session, nullptr).run();
    }

    void withActionsEnabled(const std::function<void(QDialog&)>& use)
    {
        // The base name of this path is the database that the dialog asks the server for. The
        // record itself stays open under its own path.
        session.QL_File = recordFolder() + '/' + kDatabase + ".accdb";
        inForm([&](QDialog& form) {
            // The dialog opens with these buttons disabled, as the first test checks, so they are
            // enabled by hand.
            for (const char* button : {"Gbutton1", "Gbutton2", "Gbutton3"})
                find(form, button).setEnabled(true);
            use(form);
        });
    }
};

TEST_F(OnlineServer, OpensWithNothingToDoButClose)
{
    inForm([&](QDialog& form) {
        for (const char* name :
             {"Gbutton1", "Gbutton2", "Gbutton3", "TxtSIP", "TxtSName", "TxtsUser", "TxtPW", "TxtFileName"})
            EXPECT_FALSE(find(form, name).isEnabled()) << name;
        EXPECT_EQ(textOf(form, "TxtPW"), "");
        EXPECT_EQ(textOf(form, "TxtFileName"), recordPath());
        EXPECT_EQ(textOf(form, "LblLumora"), "?");
        expectTidy(form, "ledra3_server");
        click(form, "Rbutton1");
        EXPECT_FALSE(form.isVisible());
    });
}

TEST_F(OnlineServer, ListsTheGradesOfThisComputerOrOfTheServer)
{
    change("UPDATE TRANSCRIPTS SET TotalMark = 40, Grade = '0', QGrade = '2', LGrade = '1' WHERE ID = '00101'");
    change("UPDATE TRANSCRIPTS SET Grade = 'ร' WHERE ID = '00102'");
    // This takes 00104 out of the lists expected below.
    change("UPDATE STUDENTS SET xEDBE = '2566' WHERE ID = '00104'");
    // The copy is made between the changes: for 00102 the server keeps ร, while the record goes on
    // to ผ. The two buttons can be told apart by that row.
    ASSERT_TRUE(copyFile(recordPath(), inProgramFolder(kDatabase)));
    change("UPDATE TRANSCRIPTS SET Grade = 'ผ' WHERE ID = '00102'");

    withActionsEnabled([&](QDialog& form) {
        // The model is fetched once, before the clicks, so the test relies on the dialog refilling
        // the same model and not setting a new one.
        const QAbstractItemModel& grid = *find<QTableView>(form, "GridX").model();
        const auto colourOf = [&grid](int row) { return grid.index(row, Section::Id).data(Qt::BackgroundRole); };

        click(form, "Gbutton2");
        EXPECT_EQ(textOf(form, "LblLumora"), "Data From Table From DB From This PC");
        EXPECT_EQ(gridColumn(form, Section::Id), (QStringList{"00101", "00102", "00103", "00105", "00106"}));
        // The colour follows the grade: ผ looks like the 0 of the first row, and the third row,
        // which got no grade here, differs.
        EXPECT_EQ(colourOf(1), colourOf(0));
        EXPECT_NE(colourOf(2), colourOf(0));

        click(form, "Gbutton3");
        EXPECT_EQ(textOf(form, "LblLumora"), "Data From Table From DB From Lumora SQL Server");
        QStringList first;
        for (int section = Section::Name; section < Section::SectionCount; ++section)
            first << gridColumn(form, section).value(0);
        const sample::Pupil named = pupil("00101");
        EXPECT_EQ(first, (QStringList{named.prefix + named.firstName + "  " + named.lastName, "1", "1", "40", "0", "2",
                                      "1", "1"}));
        EXPECT_EQ(gridColumn(form, Section::Grade).value(1), "ร");
        // On the server 00102 has ร, which is coloured like the row without a grade.
        EXPECT_EQ(colourOf(1), colourOf(2));
        expectTidy(form, "ledra3_server-grades");

        click(form, "Gbutton1");
        EXPECT_EQ(textOf(form, "LblLumora"), "Test Connection to SQL Server OK");
        EXPECT_EQ(dialogs.takeMessages(),
                  std::vector({Message{"Connect to DataBase " + kDatabase + " From Lumora Server ... Success",
                                       "Handle=         2", Icon::None, 50000}}));
        // The check opens connection 2, the handle in the message, and must close it again without
        // touching the record's own connection.
        EXPECT_FALSE(session.connections[2].isOpen());
        EXPECT_TRUE(session.connection().isOpen());
    });
}

TEST_F(OnlineServer, ReportsAServerOutOfReachAndClosesOnAFailedRead)
{
    // A folder now has the name of the database, so opening it as a file fails.
    makeUnreachable(kDatabase);
    withActionsEnabled([&](QDialog& form) {
        click(form, "Gbutton1");
        EXPECT_EQ(textOf(form, "LblLumora"), "Test Connection to SQL Server Fail");
        click(form, "Gbutton3");
        EXPECT_EQ(textOf(form, "LblLumora"), "Connect to DataBase " + kDatabase + " From Lumora Server ... Fail");
        // The two failed clicks bring one box between them, and the dialog stays open for the next
        // click.
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Connecttion Fail ?"});

        // The server plays no part here: the record loses its table, and a failed read, unlike a
        // failed connection, closes the dialog.
        dropTable("TRANSCRIPTS");
        click(form, "Gbutton2");
        EXPECT_EQ(dialogs.takeTitles(), QStringList{"Register Table Fail"});
        EXPECT_FALSE(form.isVisible());
    });
}

} // namespace

} // namespace quillery::test
