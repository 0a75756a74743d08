/*
 * Checks what a save from the register leaves in a subject's two rows, one in SUBJECTS and one in
 * SUBJECTS2. A test may first prepare the record straight through the database; it then runs the
 * form with a script that edits and saves, and compares the stored columns with those it expects.
 * The three patterns sort column names into texts, statuses and numbers, which settles both the
 * value put in and the value expected back. A save that fails or is refused must leave both rows
 * as they were.
 */
#include "foundation/controls/number_box.h"
#include "platform/sql.h"
#include "register_test.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace quillery::test {

namespace {

using testing::ElementsAre;

const QStringList kPages{"Page1", "Page2", "Page3", "Page4", "Page5", "Page6"};

// The patterns are anchored and written in capitals, so they fit the names as storedSubject gives
// them. A column that fits none of the three, such as SUBJCODE, is left alone by storeEverywhere.
const QRegularExpression kTexts(R"(^(U[NIW]\d\d|\w+LIST|\w+DESCRIPTION|ENGLCODE|ENGLTITLES)$)");
const QRegularExpression kStatuses(R"(^(QUALITY|LITERATURE|DECISION)STATUS$)");
// The optional ending takes in the columns of the second table too: UM02 matches, and so does
// UM01_3.
const QRegularExpression kNumbers(R"(^(U[HMS]\d\d|[QL][MS]\d|\w+HOURS|\w+MARK|PRETEST|POSTTEST)(_\d)?$)");

bool is(const QRegularExpression& kind, const QString& column)
{
    return kind.match(column).hasMatch();
}

class RegisterSave : public RegisterTest {
protected:
    /// Gives every column that the register edits the value that `valueFor` makes for it.
    void storeEverywhere(const std::function<QVariant(const QString& column)>& valueFor)
    {
        const auto connection = Connection::openFile(recordPath(), {});
        Transaction transaction(**connection);
        for (const QString& column : storedSubject().keys()) {
            if (is(kTexts, column) || is(kStatuses, column) || is(kNumbers, column)) {
                // An underscore in the name tells the table: UM01_3 is in SUBJECTS2, UM02 in
                // SUBJECTS.
                const QString table = column.contains('_') ? "SUBJECTS2" : "SUBJECTS";
                // A failed assertion leaves only this helper, before the commit; the calling test
                // goes on.
                ASSERT_TRUE(
                    (*connection)->update(sql::update(table, {column}, {"Code"}), {valueFor(column), session.QL_Code}));
            }
        }
        ASSERT_TRUE(transaction.commit());
    }

    void lookAndSave(const QString& name)
    {
        inRegister(
            [&](QDialog& form) {
                // Each page is shown before the save, so a box that alters its value merely by
                // being displayed is caught in the stored rows.
                for (const QString& page : kPages)
                    turnTo(form, page);
                save(form);
            },
            name);
    }

    // Changes one column in each table, WeekHours in SUBJECTS and UM01_3 in SUBJECTS2, so that a
    // save of one row without the other can be seen. WeekHours is typed on the form as it opens,
    // before a page is turned.
    void editBothRows(QDialog& form)
    {
        typeInto(form, "WeekHours", "4");
        typeInto(turnTo(form, "Page5"), "UM01_3", "7");
    }
};

TEST_F(RegisterSave, AnUntouchedSaveKeepsEveryColumnHoweverOdd)
{
    int serial = 0;
    storeEverywhere([&serial](const QString& column) -> QVariant {
        ++serial;
        // The text mixes what an edit box could easily lose: outer blanks, an apostrophe, both
        // kinds of line end, a no-break space and a tab.
        if (is(kTexts, column))
            return " ครู's " + column + "\r\nb\nc\u00a0\t  ";
        if (is(kStatuses, column))
            return column.startsWith('Q') ? "Y" : "";
        // The 3rd column would get -3 and the 4th 4000. Columns ending in HOURS get no negative
        // number, so as the 3rd such a column would get 3000.
        return serial % 2 && !column.endsWith("HOURS") ? -serial : serial * 1000;
    });
    // Counts the columns filled, since a column that no longer fits a pattern would otherwise drop
    // out of the test unnoticed.
    ASSERT_EQ(serial, 360);
    const QVariantMap before = storedSubject();

    for (const QString& name : {kCurrent, kEarlier, kOldest}) {
        // With both stamps cleared, the ones found afterwards must come from this save. They are
        // checked apart because storedSubject leaves them out.
        change("UPDATE SUBJECTS SET TimeStamps = NULL");
        change("UPDATE SUBJECTS2 SET TimeStamps = NULL");
        lookAndSave(name);
        expectStored(before);
        const QString stamp = storedValue("SELECT TimeStamps FROM SUBJECTS").toString();
        EXPECT_EQ(stamp.size(), 17);
        EXPECT_EQ(storedValue("SELECT TimeStamps FROM SUBJECTS2").toString(), stamp);
    }
}

TEST_F(RegisterSave, NullsAreSavedAsZeroOrEmptyAndFractionsRounded)
{
    for (const QString& name : {kCurrent, kOldest}) {
        QVariantMap expected = storedSubject();
        storeEverywhere([&](const QString& column) -> QVariant {
            // One whole-number column from each of three groups gets 7.5, which must come back as
            // 8; QM3_4 covers the second table.
            if (column == "SUBJECTHOURS" || column == "UM02" || column == "QM3_4") {
                expected[column] = 8;
                return 7.5;
            }
            // In the oldest form, columns such as PRETEST_1 must stay null instead of becoming 0.
            if (name == kOldest && column.contains("TEST_"))
                expected[column] = QVariant();
            else
                expected[column] = is(kTexts, column) ? QVariant("") : is(kStatuses, column) ? QVariant("0") : 0;
            return {};
        });
        lookAndSave(name);
        expectStored(expected);
    }
}

TEST_F(RegisterSave, EveryBoxWritesItsOwnColumn)
{
    // The counts are of boxes really edited, so a box that is missing, disabled or renamed fails
    // the test even though nothing wrong was stored.
    for (const auto& [name, boxCount] : {std::pair{kCurrent, 338}, {kOldest, 328}}) {
        QVariantMap expected = storedSubject();
        int serial = 0;
        const auto edit = [&, name = name](QWidget* box) {
            // A box is paired with its column by name alone, whatever the case of the letters.
            // Inner widgets and labels that share no name with a column are passed over.
            const QString column = box->objectName().toUpper();
            if (!expected.contains(column) || !box->isEnabled() || box->property("readOnly").toBool()
                || box->inherits("QComboBox"))
                return;
            // Each box gets a number of its own, so two boxes with crossed columns show up. The
            // oldest form starts at 401, clear of the 1 to 338 that the first round may have left
            // in the same record.
            const int number = ++serial + (name == kOldest ? 400 : 0);
            if (auto* tick = qobject_cast<QCheckBox*>(box)) {
                // The click reverses the tick, so the stored value has to change whatever it was;
                // a status column holds the flag as text, the others as a number.
                tick->click();
                const int flag = tick->isChecked();
                expected[column] = is(kStatuses, column) ? QVariant(QString::number(flag)) : flag;
            } else if (auto* spinner = qobject_cast<NumberBox*>(box)) {
                spinner->setValue(number);
                expected[column] = number;
            } else {
                box->setProperty(box->inherits("QLineEdit") ? "text" : "plainText", QString::number(number));
                expected[column] = QString::number(number);
            }
        };
        inRegister(
            [&](QDialog& form) {
                for (const QString& page : kPages)
                    std::ranges::for_each(turnTo(form, page).findChildren<QWidget*>(), edit);
                save(form);
            },
            name);
        EXPECT_EQ(serial, boxCount);
        expectStored(expected);
    }
}

// A line feed is stored as CR LF, closing blanks go while leading ones stay, an apostrophe becomes
// a grave accent, and an emptied number box is stored as 0.
TEST_F(RegisterSave, TypedTextsAreNormalisedAndAValueStillBeingTypedIsTaken)
{
    inRegister([&](QDialog& form) {
        typeInto(turnTo(form, "Page4"), "UnitDescription", "หนึ่ง\nสอง ");
        QWidget& scheme = turnTo(form, "Page2");
        typeInto(scheme, "UN01", " it's  ");
        typeInto(scheme, "UW01", "");
        typeInto(scheme, "UH01", "");
        typeInto(scheme, "UM20", "12345");
        click(form, "cmdeditsave");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(Message{"บันทึกข้อมูลรหัสวิชา ค21101 เรียบร้อยแล้ว...", "Save Success...", Icon::None}));

        // This 9 comes after the save, and Rbutton1 closes the form without storing it: UM20 keeps
        // the 123 that was left of 12345.
        typeInto(scheme, "UM20", "9");
        click(form, "Rbutton1");
        EXPECT_FALSE(form.isVisible());
    });
    expectStored({{"UnitDescription", "หนึ่ง\r\nสอง"}, {"UN01", " it`s"}, {"UW01", ""}, {"UH01", 0}, {"UM20", 123}});
}

TEST_F(RegisterSave, AFailureAnywhereLeavesBothRowsAndKeepsTheEdits)
{
    const QString later = "Update Record  Subject Table2 Fail !";
    // The cases follow the order of the save. A condition such as NEW.UM11 = 1 lets earlier
    // updates of the same table pass and stops the one that writes the typed 1, so work already
    // done has to be undone.
    const struct {
        std::function<void()> fail;
        QString table;
        QString title;
    } cases[] = {
        {[&] { failUpdatesOf("SUBJECTS"); }, "SubjectS", "Insert Record into Subject Table2 Fail !"},
        {[&] { failUpdatesOf("SUBJECTS", "NEW.UM11 = 1"); }, "SubjectS", later},
        {[&] { failUpdatesOf("SUBJECTS", "NEW.QM1 = 1"); }, " SubjectS", later},
        {[&] { failUpdatesOf("SUBJECTS2", "NEW.finalmark_5 = 1"); }, "SubjectS2", later},
        {[&] { failCommits(); }, "SubjectS2", later},
    };
    const QVariantMap before = storedSubject();
    inRegister([&](QDialog& form) {
        editBothRows(form);
        typeInto(turnTo(form, "Page2"), "UM11", "1");
        typeInto(turnTo(form, "Page3"), "QM1", "1");
        typeInto(turnTo(form, "Page6"), "FinalMark_5", "1");
        for (const auto& [fail, table, title] : cases) {
            fail();
            click(form, "cmdeditsave");
            const std::vector<Message> shown = dialogs.takeMessages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, title);
            EXPECT_EQ(shown[0].text.section("\r\n", 0, 0), "ไม่สามารถปรับเพิ่มระเบียนรหัสวิชาลงตาราง " + table);
            // The fault must be lifted before the next case, or that one would stop at the earlier
            // step.
            stopFailing();
            expectStored(before);
        }
        // Nothing is typed again after the failures, so this save succeeds with the right values
        // only if the form kept the edits.
        save(form);
    });
    expectStored({{"WeekHours", 4}, {"UM01_3", 7}, {"UM11", 1}, {"QM1", 1}, {"finalmark_5", 1}});
}

TEST_F(RegisterSave, WithoutASubPartRowNothingIsWrittenOrAdded)
{
    change("DELETE FROM SUBJECTS2");
    inRegister([&](QDialog& form) {
        editBothRows(form);
        // The boxes of the absent row show 0, so the form looks usable until the save.
        EXPECT_EQ(textOf(form, "UM01_1"), "0");
        click(form, "cmdeditsave");
    });
    EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Update Record  Subject Table2 Fail !"));
    // WeekHours was typed as 4; the old 3 shows that the first table's update did not last either.
    expectStored({{"WeekHours", 3}});
    EXPECT_TRUE(stored("SELECT * FROM SUBJECTS2").isEmpty());
}

TEST_F(RegisterSave, SubPartsThatCouldNotBeReadAreNeverOverwritten)
{
    const QVariantMap before = storedSubject();
    change("ALTER TABLE SUBJECTS2 RENAME TO Away");
    inRegister([&](QDialog& form) {
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Subjects Table 2 Fail"));
        // The table is back before the save, so the updates could succeed; the save has to refuse
        // because the form never read the values it would write.
        change("ALTER TABLE Away RENAME TO SUBJECTS2");
        editBothRows(form);
        click(form, "cmdeditsave");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Subjects Table 2 Fail"));
    });
    expectStored(before);
}

TEST_F(RegisterSave, ASubjectWithoutItsIdentityIsRefused)
{
    // Each fault is added to those before it, and is the first to be told.
    const std::pair<QString, QString> cases[] = {{"xTerm = NULL", "ต้องระบุข้อมูลสำคัญให้ครบถ้วน"},
                                                 {"SubjCode = ' '", "ต้องระบุรหัสโปรแกรม"},
                                                 {"xLevel = '4'", "ต้องระบุรหัสวิชา"}};
    for (const auto& [fault, text] : cases) {
        change("UPDATE SUBJECTS SET " + fault);
        inRegister([&](QDialog& form) {
            editBothRows(form);
            click(form, "cmdeditsave");
        });
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(Message{text + "\r\nตรวจสอบและปรับปรุงใหม่", "ตรวจสอบ", Icon::Question}));
    }
    // Neither of the edits, 4 and 7, was stored in any of the three rounds.
    expectStored({{"WeekHours", 3}, {"UM01_3", 0}});
}

} // namespace

} // namespace quillery::test
