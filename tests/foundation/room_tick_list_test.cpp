/*
 * Tests the form in which rooms are ticked and the RoomList it returns. The rooms offered depend
 * on the pupils in the STUDENTS table, and they start out ticked, so the tests mostly untick. Key
 * presses act on the current room, which makes their order matter.
 */
#include "foundation/controls/room_tick_list.h"

#include "support/record_test.h"

#include <QDialog>

namespace quillery::test {
namespace {

class RoomTickListTest : public RecordTest {
protected:
    // Queues the handling of the form before the call, since CheckRoomlist returns only when the
    // form is done.
    RoomList answered(std::function<void(QDialog&)> use = {})
    {
        dialogs.inForm("orv_selected", std::move(use));
        return CheckRoomlist(session, nullptr);
    }
};

TEST_F(RoomTickListTest, OffersEveryRoomUpToTheHighestWithAnActivePupilOfTheYear)
{
    // Room 8 has only an inactive pupil and room 9 one of another year, so 5 is the highest. Rooms
    // 3 and 4 are offered as well, to leave no hole in the list.
    change("UPDATE STUDENTS SET ROOM = 5 WHERE ID = '00106'");
    change("UPDATE STUDENTS SET ROOM = 8 WHERE ID = ?", {sample::kInactivePupil});
    change("UPDATE STUDENTS SET ROOM = 9, xYearth = '2' WHERE ID = '00105'");
    EXPECT_EQ(answered().text(), "(1,2,3,4,5)");

    const RoomList odd = answered([](QDialog& form) {
        // From room 1 the keys go to 2 and untick it, then on by two to 4 and untick that, which
        // leaves 1, 3 and 5.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
            press(key);
        expectTidy(form, "room_tick_list");
        click(form, "CmdNext");
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(odd.text(), "(1,3,5)");
    EXPECT_EQ(odd.values(), QVariantList({1, 3, 5}));
}

TEST_F(RoomTickListTest, TicksAllOrNoneAndReturnsToTheFirstRoom)
{
    EXPECT_EQ(answered([](QDialog& form) { click(form, "CmdNone"); }).text(), "");

    const RoomList rest = answered([](QDialog& form) {
        click(form, "CmdNone");
        press(Qt::Key_Down);
        // Back on room 1, the blank unticks that room and leaves 2. Had the cursor stayed on room
        // 2, the result would be 1.
        click(form, "CmdAll");
        press(Qt::Key_Space);
    });
    EXPECT_EQ(rest.text(), "(2)");
}

TEST_F(RoomTickListTest, GivesNoRoomsWithoutPupils)
{
    change("UPDATE STUDENTS SET xStatus = '0'");
    EXPECT_TRUE(answered().isEmpty());

    dropTable("STUDENTS");
    EXPECT_TRUE(CheckRoomlist(session, nullptr).isEmpty());
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"Students Fail"});
}

} // namespace
} // namespace quillery::test
