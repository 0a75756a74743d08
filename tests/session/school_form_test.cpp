/*
 * Fills in the school form and compares three places: the boxes, the columns of SchoolInformation
 * and the values held in the session. A successful save brings them into line, and a failed one
 * must leave the form open and the session as it was. The save runs as two statements, marked [S2]
 * and [S3] in the messages, and the tests make each of them fail by itself.
 */
#include "session/school_form.h"

#include "platform/status_popup.h"
#include "support/record_test.h"

#include <QLineEdit>

namespace quillery::session {
namespace {

using namespace test;

class School : public RecordTest {
protected:
    void inForm(const std::function<void(QDialog&)>& use)
    {
        dialogs.inForm("ledra_schoolinfo", use);
        SchoolForm(session, nullptr).run();
    }

    // Reads from the database and not from the form, so it shows what was really saved.
    QVariant column(const QString& name) const { return storedValue("SELECT [" + name + "] FROM SchoolInformation"); }

    // Types into one box of each statement: sch_amphur belongs to the first, sch_dtel4 to the
    // second. The caller chooses which one breaks and passes its mark as the step. The typed text
    // must stay in the form, so that the user can try again.
    void expectSaveFails(QDialog& form, const QString& step)
    {
        const QString before = session.School_Amphur;
        typeInto(form, "sch_amphur", "ใหม่");
        typeInto(form, "sch_dtel4", "04");
        click(form, "Gbutton1");
        EXPECT_EQ(dialogs.takeTitles(), QStringList{step + " บันทึกข้อมูลโรงเรียนล้มเหลว"});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(textOf(form, "sch_amphur"), "ใหม่");
        EXPECT_EQ(session.School_Amphur, before);
    }
};

TEST_F(School, EveryBoxIsSavedInItsColumn)
{
    const QString englishHeader = session.EngLishHeader;
    QStringList typed;
    inForm([&](QDialog& form) {
        expectTidy(form, "school");
        EXPECT_EQ(textOf(form, "sch_name"), session.School_Name);
        for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
            // The date box accepts only a valid date and gets one of its own below.
            if (!box->isEnabled() || box->objectName() == "establish_date")
                continue;
            // Each box gets its own number, so a value stored in the wrong column is noticed. The
            // first box is given " '0  " and its column must hold " `0": the apostrophe becomes a
            // backquote, the blanks at the end go and the one in front stays.
            typeInto(form, box->objectName(), " '" + QString::number(typed.size()) + "  ");
            typed << box->objectName();
        }
        // The year counts in the Buddhist era: 2567 less 543 is 2024, a leap year, so 29 February
        // exists.
        typeInto(form, "establish_date", "29022567");
        click(form, "Gbutton1");
        EXPECT_FALSE(form.isVisible());
    });
    // Keeps the loop below from passing because too few boxes were found.
    ASSERT_EQ(typed.size(), 42);
    for (const QString& name : typed)
        EXPECT_EQ(column(name), " `" + QString::number(typed.indexOf(name))) << name;
    EXPECT_EQ(column("establish_date"), "29/02/2567");
    EXPECT_EQ(session.School_Director, column("sch_director"));
    EXPECT_EQ(session.School_Area, column("area_id"));
    EXPECT_EQ(session.EngLishHeader, englishHeader);
    EXPECT_TRUE(dialogs.takeTitles().isEmpty());
}

TEST_F(School, RevertingAndClosingWriteNothingAndASaveKeepsWhatWasLeftAlone)
{
    // A date in a form the box would not accept, and a missing fax number. Left alone, the date is
    // saved back as it stands, while the NULL turns into an empty text.
    change("UPDATE SchoolInformation SET establish_date = '1 พ.ค. 2500', sch_fax = NULL, sch_no = '9'");
    inForm([&](QDialog& form) {
        typeInto(form, "sch_no", "10");
        click(form, "Rbutton1");
    });
    inForm([&](QDialog& form) {
        typeInto(form, "sch_no", "11");
        click(form, "Ybutton1");
        // Reading "9" here also shows that closing the first form did not write its "10".
        EXPECT_EQ(textOf(form, "sch_no"), "9");
        click(form, "Gbutton1");
    });
    EXPECT_EQ(column("sch_no"), "9");
    EXPECT_EQ(column("establish_date"), "1 พ.ค. 2500");
    EXPECT_EQ(column("sch_fax"), QVariant(""));
}

TEST_F(School, AWrongDateHoldsTheFocus)
{
    inForm([&](QDialog& form) {
        // 2566 is 2023, which has no 29 February. The second date has its year in the western
        // count and is refused as well.
        for (const char* date : {"29022566", "01052024"}) {
            typeInto(form, "establish_date", date);
            click(form, "Gbutton1");
            EXPECT_EQ(statusText(), "กรอกข้อมูล วัน/เดือน/ปี ไม่ถูกต้อง");
            ASSERT_TRUE(find(form, "establish_date").hasFocus());
        }
        // An empty date is allowed, so the form saves and closes.
        typeInto(form, "establish_date", "");
        click(form, "Gbutton1");
        EXPECT_FALSE(form.isVisible());
    });
}

TEST_F(School, ASaveThatMatchesNoRowIsAFailure)
{
    // An UPDATE that finds no row is no error in SQL, so the failure has to be told from the rows
    // it reached.
    change("DELETE FROM SchoolInformation");
    inForm([&](QDialog& form) { expectSaveFails(form, "[S2]"); });
}

TEST_F(School, EachOfTheTwoStatementsCommitsAlone)
{
    inForm([&](QDialog& form) {
        failCommits();
        expectSaveFails(form, "[S2]");
        EXPECT_NE(column("sch_amphur"), "ใหม่");
        stopFailing();

        // The condition matches only the statement that writes sch_dtel4. The first one is
        // committed by then, so sch_amphur stays stored although the save as a whole is reported
        // as failed and the session keeps its old value.
        failUpdatesOf("SchoolInformation", "NEW.sch_dtel4 = '04'");
        expectSaveFails(form, "[S3]");
        EXPECT_EQ(column("sch_amphur"), "ใหม่");
    });
}

TEST_F(School, AnUnreadableTableClosesTheForm)
{
    dropTable("SchoolInformation");
    // No steps are queued, because the form is expected to give up with its message before anyone
    // can use it.
    SchoolForm(session, nullptr).run();
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"School Information Fail"});
}

} // namespace
} // namespace quillery::session
