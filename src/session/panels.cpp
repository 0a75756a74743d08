/*
 * Builds the main screen's three button panels from tables of entries. makePanel() turns a table
 * into a card with one column of buttons, and MainScreen::wire() ties each button to its command,
 * so a click takes the same route as a menu entry. The Thai and English panels offer the same nine
 * choices in two languages, while the tools panel adds hidden buttons outside its layout. Button
 * names such as Cmd1 recur from panel to panel, so a search by name has to start from the panel
 * concerned.
 */
#include "session/panels.h"

#include "foundation/controls/buttons.h"
#include "foundation/controls/card.h"
#include "foundation/theme.h"
#include "session/commands.h"
#include "session/main_screen.h"

#include <QBoxLayout>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <vector>

namespace quillery::session {

namespace {

using namespace commands;

// Shared by the three panels, so the column is equally wide whichever one is shown.
constexpr int kPanelWidth = 330;

// The name becomes the button's object name. An entry that gives no kind gets the ordinary
// bbutton; the ways out and the repair name their own.
struct Entry {
    QString name;
    QString icon;
    QString caption;
    Command command;
    HoverButton::Kind kind = HoverButton::bbutton;
};

/// A wide button with its icon and its name in line with those of its neighbours.
class PanelButton : public HoverButton {
public:
    explicit PanelButton(const Entry& entry) : HoverButton(entry.kind, entry.name, {entry.caption, entry.icon})
    {
        setFont(theme::font(theme::Text::Strong));
        // Expanding in both directions lets the buttons share out the panel's height and fill its
        // width.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    // Draws the bevel by itself and then places icon and caption by hand, because the stock button
    // label is centred and would start at a different point for each caption length. Skipping the
    // base class also means that anything it paints has to be repeated here.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        // The icon is 22 pixels square and starts at 16, so it ends at 38 and leaves 16 pixels
        // before the caption at 54. In a button 50 high its top is at (50 - 22) / 2 = 14.
        icon().paint(&painter, QRect(16, (height() - 22) / 2, 22, 22));
        painter.drawText(rect().adjusted(54, 0, 0, 0), Qt::AlignVCenter, text());
    }
};

QWidget* makePanel(const QString& name, const std::vector<Entry>& entries, MainScreen& screen)
{
    auto* panel = new Card(name);
    panel->setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    for (const Entry& entry : entries) {
        auto* button = new PanelButton(entry);
        // The entry belongs to a table that ends with the building of the panel; wire() takes the
        // command by value, so the button does not depend on it.
        screen.wire(button, entry.command);
        layout->addWidget(button);
    }
    return panel;
}

} // namespace

QWidget* makeThaiPanel(MainScreen& screen)
{
    // The order of the entries is the order on the screen, from top to bottom. Cmd9 says goodbye
    // before quitting here, whereas the English panel's Cmd9 runs quit directly.
    return makePanel("Container_LedraII",
                     {
                         {"Cmd1", "key", "เปลี่ยนรหัสวิชา", logInAgain},
                         {"Cmd2", "pencil-square", "คะแนนหน่วยการเรียน", task()},
                         {"Cmd3", "clipboard-check", "คะแนนปลายภาค", task()},
                         {"Cmd4", "calculator", "คะแนนรวมประเมินผล", task()},
                         {"Cmd5", "heart", "คุณลักษณะอันพึงประสงค์", task("ledra2_markquality")},
                         {"Cmd6", "book", "อ่านคิดวิเคราะห์เขียน", task("ledra2_markliterature")},
                         {"Cmd7", "printer", "พิมพ์รายงาน", task("ledra2_report1")},
                         {"Cmd8", "tools", "เอนกประสงค์", showTools},
                         {"Cmd9", "power", "ออกจากโปรแกรม", quitAfterGoodbye, HoverButton::rbutton},
                     },
                     screen);
}

QWidget* makeEnglishPanel(MainScreen& screen)
{
    return makePanel("Container_LedraIIE",
                     {
                         {"Cmd1", "key", "Change Course", logInAgain},
                         {"Cmd2", "pencil-square", "Unit Marks", task()},
                         {"Cmd3", "clipboard-check", "Final Marks", task()},
                         {"Cmd4", "calculator", "Totals and Grades", task()},
                         {"Cmd5", "heart", "Desired Characteristics", task()},
                         {"Cmd6", "book", "Reading, Thinking, Writing", task()},
                         {"Cmd7", "printer", "Reports", task()},
                         {"Cmd8", "tools", "Tools", showTools},
                         {"Cmd9", "power", "Quit", quit, HoverButton::rbutton},
                     },
                     screen);
}

QWidget* makeToolsPanel(MainScreen& screen)
{
    // The two screening forms share a task with stampsStop switched off; the other tasks of this
    // panel leave that setting at its default.
    const auto screening = [](const QString& form) { return task(Task{.form = form, .stampsStop = false}); };
    QWidget* panel = makePanel("Cont_Ledra2_Tools",
                               {
                                   {"Cmd1", "calendar-check", "บันทึกเวลาเรียน", task("ledra2_absent")},
                                   {"Cmd2", "clock-history", "สรุปเวลาเรียน", task("ledra_absentsum")},
                                   {"Cmd3", "journal-text", "ทะเบียนรายวิชา", task("ledra2_curriculumn")},
                                   {"Cmd4", "building", "ข้อมูลโรงเรียน", task("ledra_schoolinfo")},
                                   {"Cmd5", "graph-up", "คะแนนที (T-Score)", task("ledraii_tcalculation")},
                                   {"CmdSDQ", "people", "SDQ", screening("admin_sdq2544")},
                                   {"CmdEQ", "emoji-smile", "EQ", screening("admin_eq2544")},
                                   {"CmdRepair", "wrench", "RepairDB", repair, HoverButton::ybutton},
                                   {"Cmd9", "arrow-left", "รายการหลัก", leaveTools, HoverButton::gbutton},
                               },
                               screen);
    // These four names have no visible button. The buttons are children of the panel, so they can
    // be found by name and clicked from code, but they are not in the layout and take no space.
    // Without hide() they would appear together with the panel, at its top left corner.
    for (const char* spare : {"Cmd6", "Cmd7", "Cmd8", "Command1"}) {
        auto* button = new Button(spare, {}, panel);
        button->hide();
        screen.wire(button, clickSound);
    }
    return panel;
}

} // namespace quillery::session
