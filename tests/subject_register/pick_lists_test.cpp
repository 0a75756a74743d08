/*
 * Works the lists from which a register's codes are picked: strands, standards and indicators on
 * the first page, and the indicators of a single unit on the second. Each list offers what the
 * text boxes above it allow, and confirming it writes the ticked codes back, in the boxes above as
 * well. ContainerX serves the three subject lists and ContainerY the units, so at most one list of
 * each kind is open and its heading tells whom it serves. Command1 confirms, Command2 cancels,
 * Command3 ticks all rows and Command4 clears them.
 */
#include "register_test.h"
#include "subject_register/code_lists.h"
#include "support/grids.h"

#include <QTableWidget>

namespace quillery::test {

namespace {

using testing::ElementsAre;

// Column numbers of the grid in either list. In the indicator list Code3 is the cell that
// StandardList is rebuilt from.
enum Section { Tick, Code, Description, Code2, Code3 };

class PickLists : public RegisterTest {
protected:
    // Gives the ticked codes in row order, whatever the order in which they were ticked.
    static QStringList tickedCodes(QWidget& list)
    {
        const auto& grid = find<QTableWidget>(list, "GridX");
        QStringList codes;
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (grid.item(row, Tick)->checkState() == Qt::Checked)
                codes << grid.item(row, Code)->text();
        }
        return codes;
    }

    static QStringList lists(QDialog& form)
    {
        return {textOf(form, "SubContentList"), textOf(form, "StandardList"), textOf(form, "IndicatorList")};
    }

    // Content, class and status are fixed to what the subject under test is offered, so only the
    // codes themselves decide whether the row is listed and ticked.
    void addIndicator(const QString& strand, const QString& standard, const QString& code)
    {
        change(
            "INSERT INTO TabIndicator (xcontent, xsubcontent, xstandard, xindicator, xclass, xStatus) VALUES ('2', ?, ?, ?, 'ม.1', '1')",
            {strand, standard, code});
    }
};

TEST(IndicatorClasses, FollowTheLevelAndYear)
{
    using subject_register::indicatorClasses;
    // Year "0" stands for all years of the level. Level "3" has one class for its years, and an
    // unknown level yields nothing.
    EXPECT_THAT(indicatorClasses("1", "0"), ElementsAre("ป.1", "ป.2", "ป.3", "ป.4", "ป.5", "ป.6"));
    EXPECT_THAT(indicatorClasses("1", "3"), ElementsAre("ป.3"));
    EXPECT_THAT(indicatorClasses("2", "0"), ElementsAre("ม.1", "ม.2", "ม.3"));
    EXPECT_THAT(indicatorClasses("3", "2"), ElementsAre("ม.4-6"));
    EXPECT_THAT(indicatorClasses("0", "1"), ElementsAre());
}

TEST_F(PickLists, EachListNarrowsTheNextAndRewritesThoseAboveIt)
{
    inRegister([&](QDialog& form) {
        QWidget& list = find(form, "ContainerX");
        click(form, "CmdList1");
        EXPECT_THAT(gridColumn(list, Code), ElementsAre("ค1", "ค2", "ค3"));
        // Strands 1 and 2 start out ticked. The mouse takes the tick from the second and the
        // keyboard gives one to the third, which leaves "ค1,ค3".
        clickCell(list, 1, Tick);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        click(list, "Command1");
        EXPECT_EQ(textOf(form, "SubContentList"), "ค1,ค3");
        EXPECT_EQ(focusName(), "SubContentList");

        // Typed in reverse and with a blank: the standards still come in table order, and
        // confirming them rewrites the strands as "ค1,ค3".
        typeInto(form, "SubContentList", "ค3, ค1");
        click(form, "CmdList2");
        EXPECT_THAT(gridColumn(list, Code), ElementsAre("ค1.1", "ค1.2", "ค3.1"));
        click(list, "Command3");
        click(list, "Command1");
        EXPECT_THAT(lists(form), ElementsAre("ค1,ค3", "ค1.1,ค1.2,ค3.1", testing::_));

        click(form, "CmdList3");
        EXPECT_EQ(textOf(list, "LblTask"), "เลือกตัวชี้วัดชั้นปี");
        EXPECT_THAT(gridColumn(list, Code), ElementsAre("ค1.1ม1/1", "ค1.1ม1/2", "ค1.2ม1/1", "ค3.1ม1/1"));
        expectTidy(form, "register_pick_list");
        // Overwrites the standard in the third row without touching its tick. That row's "x9"
        // reaches StandardList, "ค1.1" from the first two rows is written once, and the unticked
        // "ค3.1ม1/1" takes strand "ค3" out with it.
        clickCell(list, 2, Code3);
        type("x9");
        click(list, "Command1");
        save(form);
    });
    expectStored(
        {{"SubContentList", "ค1"}, {"StandardList", "ค1.1,x9"}, {"IndicatorList", "ค1.1ม1/1,ค1.1ม1/2,ค1.2ม1/1"}});
}

TEST_F(PickLists, CodesAreComparedAndKeptWhole)
{
    const QString longStandard = "ค1.1-เพิ่มเติมของโรงเรียน";
    const QString longCode = longStandard + "ม1/1";
    // Codes chosen to be confused: one has "ค1.1ม1/1" as its beginning, one is unusually long, and
    // one standard has the same text as a strand.
    addIndicator("ค1", "ค1.1", "ค1.1ม1/10");
    addIndicator("ค1", longStandard, longCode);
    addIndicator("ค2", "ค1", "ค1/1");
    // The stored list has a line break and a blank around its commas, and the unit's code has a
    // blank in front. Such padding must not keep a code from being recognized.
    change("UPDATE SUBJECTS SET StandardList = NULL, IndicatorList = ?, UI01 = ' ค1.1ม1/10'",
           {"ค1/1,\r\nค1.1ม1/10 ," + longCode});
    inRegister([&](QDialog& form) {
        click(form, "CmdList3");
        click(find(form, "ContainerX"), "Command1");
        // "ค1.1ม1/1" is missing because it was not stored, though it begins the code ending in 10.
        // The two empty boxes above are rebuilt from the ticked rows.
        EXPECT_THAT(lists(form),
                    ElementsAre("ค1,ค2", "ค1.1," + longStandard + ",ค1", "ค1.1ม1/10," + longCode + ",ค1/1"));

        typeInto(form, "IndicatorList", "ค1.1ม1/1, ค1.1ม1/10,," + longCode + ',');
        click(turnTo(form, "Page2"), "CI01");
        QWidget& list = find(form, "ContainerY");
        EXPECT_THAT(tickedCodes(list), ElementsAre("ค1.1ม1/10"));
        // Row 2 is the long code, so the doubled and trailing commas typed above have made no rows
        // of their own.
        clickCell(list, 2, Tick);
        click(list, "Command1");
        EXPECT_EQ(textOf(form, "UI01"), "ค1.1ม1/10," + longCode);
    });
}

TEST_F(PickLists, CancelNoTickASecondListAndAFailedReadChangeNothing)
{
    inRegister([&](QDialog& form) {
        const QStringList before = lists(form);
        QWidget& list = find(form, "ContainerX");
        click(form, "CmdList2");
        clickCell(list, 0, Tick);
        // A second list is refused while one is open. The open one keeps its ticks, including the
        // one just removed.
        click(form, "CmdList1");
        EXPECT_THAT(dialogs.takeTitles(), ElementsAre("Sorry..."));
        EXPECT_EQ(focusName(), "SubContentList");
        EXPECT_THAT(tickedCodes(list), ElementsAre("ค1.2", "ค2.1"));
        click(list, "Command2");
        EXPECT_EQ(focusName(), "StandardList");

        dropTable("TabStandard");
        click(form, "CmdList2");
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(Message{"ไม่สามารถอ่านข้อมูลจากแฟ้มตารางมาตรฐานการเรียนรู้", "Read Table Fail"}));
        EXPECT_FALSE(list.isVisible());

        // The indicators can still be read without TabStandard. Confirming them with no tick at
        // all leaves the three boxes as they were.
        click(form, "CmdList3");
        click(list, "Command4");
        click(list, "Command1");
        EXPECT_EQ(lists(form), before);
    });
}

TEST_F(PickLists, ACodeThatIsNotOfferedStaysUntilItsListIsConfirmed)
{
    // "x" is in neither list, so there is no row for it. Cancelling and saving must keep it;
    // confirming rebuilds the box from the rows and drops it.
    change("UPDATE SUBJECTS SET SubContentList = 'ค1,x', UI01 = 'x,ค1.1ม1/1'");
    inRegister([&](QDialog& form) {
        const auto pickBothAndSave = [&](const QString& button) {
            click(turnTo(form, "Page1"), "CmdList1");
            click(find(form, "ContainerX"), button);
            click(turnTo(form, "Page2"), "CI01");
            click(find(form, "ContainerY"), button);
            save(form);
        };
        pickBothAndSave("Command2");
        expectStored({{"SubContentList", "ค1,x"}, {"UI01", "x,ค1.1ม1/1"}});
        pickBothAndSave("Command1");
        expectStored({{"SubContentList", "ค1"}, {"UI01", "ค1.1ม1/1"}});
    });
}

TEST_F(PickLists, AUnitsListServesTheLastButtonPressed)
{
    inRegister(
        [&](QDialog& form) {
            QWidget& page = turnTo(form, "Page2");
            QWidget& list = find(page, "ContainerY");
            click(page, "CI03");
            click(list, "Command3");
            // Turns the open list over to unit 20 without confirming. The ticks set for unit 3 are
            // lost, and its stored code stays a single one.
            click(page, "CI20");
            EXPECT_EQ(textOf(list, "LblTask"), "UI20");
            EXPECT_TRUE(list.parentWidget()->rect().contains(list.geometry()));
            expectTidy(form, "register_unit_list");
            clickCell(list, 1, Tick);
            click(list, "Command1");
            EXPECT_EQ(focusName(), "UI20");

            click(page, "CI04");
            // Unlike the subject lists, a unit's list confirmed without ticks empties its box.
            click(list, "Command4");
            click(list, "Command1");

            // With a blank IndicatorList there is nothing to offer, so the unit's list does not
            // open.
            typeInto(turnTo(form, "Page1"), "IndicatorList", " ");
            click(turnTo(form, "Page2"), "CI01");
            EXPECT_FALSE(list.isVisible());
            save(form);
        },
        kOldest);
    expectStored({{"UI03", "ค2.1ม1/1"}, {"UI20", "ค1.1ม1/2"}, {"UI04", ""}});
}

TEST_F(PickLists, AUnitsListOpensBesideItsRowAndNoLowerThanRow17)
{
    for (const QString& name : {kCurrent, kEarlier, kOldest}) {
        inRegister(
            [&](QDialog& form) {
                QWidget& page = turnTo(form, "Page2");
                QWidget& list = find(page, "ContainerY");
                const auto& grid = find<QTableWidget>(list, "GridX");
                // Rows on both sides of the limit: unit 17 is the last to open at its own height,
                // and 18 and 20 use the top of row 17.
                for (const int unit : {1, 11, 12, 17, 18, 20}) {
                    const QString number = QString::number(unit).rightJustified(2, '0');
                    SCOPED_TRACE((name + ' ' + number).toStdString());
                    QWidget& button = find(page, "CI" + number);
                    click(button);
                    const QRect place = list.geometry();
                    EXPECT_EQ(place.top(), find(page, unit > 17 ? "CI17" : "CI" + number).y());
                    EXPECT_LT(place.right(), button.x());
                    // Together with the line above, this keeps the gap to the button narrow: for a
                    // button at x = 600 the list's right edge lies between 593 and 599.
                    EXPECT_GT(place.right(), button.x() - 8);
                    EXPECT_GT(place.left(), find(page, "UI" + number).geometry().right());
                    EXPECT_TRUE(page.rect().contains(place));
                    // At least two rows must be in sight, even where the list opens lowest.
                    EXPECT_GE(grid.viewport()->height(), 2 * grid.rowHeight(0));
                }
                expectTidy(form, name + "_unit_list_at_row_20");
            },
            name);
    }
}

TEST_F(PickLists, OpeningAListLeavesTheFocusAndOkWithoutTicksKeepsIt)
{
    inRegister([&](QDialog& form) {
        QWidget& scheme = turnTo(form, "Page2");
        click(scheme, "UW07");
        type("\t\t");
        EXPECT_EQ(focusName(), "CI07");
        // Space presses the button from the keyboard. The focus stays on it while the list is open
        // and moves to the unit's box on confirming.
        press(Qt::Key_Space);
        EXPECT_EQ(textOf(scheme, "LblTask"), "UI07");
        EXPECT_EQ(focusName(), "CI07");
        click(find(scheme, "ContainerY"), "Command4");
        click(find(scheme, "ContainerY"), "Command1");
        EXPECT_EQ(focusName(), "UI07");

        QWidget& subject = turnTo(form, "Page1");
        const QStringList before = lists(form);
        click(subject, "WeekHours");
        click(subject, "CmdList3");
        EXPECT_EQ(focusName(), "CmdList3");
        QWidget& list = find(subject, "ContainerX");
        click(list, "Command4");
        click(list, "Command1");
        EXPECT_FALSE(list.isVisible());
        // Here nothing was written, so the focus stays on the button instead of moving to a box.
        EXPECT_EQ(focusName(), "CmdList3");
        EXPECT_EQ(lists(form), before);
    });
}

} // namespace

} // namespace quillery::test
