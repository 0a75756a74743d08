/*
 * Turns two tables of captions and commands into menus. Whichever menu an entry sits in, choosing
 * it hands its command to MainScreen::run(), so the menus hold no logic of their own. The two bars
 * differ in their table and object name, while the pop-up reuses the older bar's table and is
 * built once, then found again by its name.
 */
#include "session/menus.h"

#include "foundation/theme.h"
#include "session/commands.h"
#include "session/main_screen.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOptionMenuItem>

#include <vector>

namespace quillery::session {

namespace {

using namespace commands;

struct Entry {
    QString caption;
    Command command;
};

std::vector<Entry> pads()
{
    return {
        {"1.รหัสวิชา", changeSubject},
        {"2.หน่วยการเรียน", task("ledra3_markunit")},
        {"3.หน่วย/กลาง/ปลายภาค", task("ledra3_markmidtermfinal")},
        {"4.รวม/ประเมินผล", task("ledra3_marktotal")},
        {"5.คุณลักษณะอันพึงประสงค์", task("ledra3_markquality")},
        {"6.อ่านคิดวิเคราะห์เขียน", task("ledra3_markliterature")},
        {"7.รายงาน", task("ledra3_report")},
        {"8.เวลาเรียน", task("ledra3_absent")},
        {"9.Lumora Server", task(Task{.form = "ledra3_server", .needsRecord = false})},
        {"0.จบ", quit},
    };
}

std::vector<Entry> olderEntries()
{
    return {
        {"รหัสวิชา", logInAgain},
        {"คะแนนหน่วยการเรียน", task("ledra2_markunit")},
        {"คะแนนปลายภาค", task("ledra2_markmidtermfinal")},
        {"คะแนนรวมประเมินผล", task("ledra2_marktotal")},
        {"คุณลักษณะอันพึงประสงค์", task("ledra2_markquality")},
        {"อ่านคิดวิเคราะห์เขียน", task("ledra2_markliterature")},
        {"พิมพ์รายงาน", task("ledra2_report1")},
        {"เอนกประสงค์", showTools},
        {"ออกจากโปรแกรม", quitAfterGoodbye},
    };
}

/// The pads are the way to every task, so they are roomier than a usual menu bar's and light up under the pointer.
class PadStyle : public QProxyStyle {
public:
    // QWidget::setStyle() does not take ownership of a style, so the bar is made its parent and
    // deletes it.
    explicit PadStyle(QObject* owner) : QProxyStyle("Fusion") { setParent(owner); }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        // The pads gain 20 pixels in width and have a fixed height: one measured at 90 by 20
        // becomes 110 by 44.
        if (type == CT_MenuBarItem)
            return {size.width() + 20, 44};
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarEmptyArea)
            painter->fillRect(option->rect, theme::kCard);
        else if (element == CE_MenuBarItem)
            drawPad(*qstyleoption_cast<const QStyleOptionMenuItem*>(option), *painter);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static void drawPad(const QStyleOptionMenuItem& pad, QPainter& painter)
    {
        const bool lit = pad.state.testFlag(State_Selected);
        painter.fillRect(pad.rect, lit ? theme::kAccent : theme::kCard);
        painter.setPen(lit ? theme::kOnBrand : theme::kBrand);
        painter.drawText(pad.rect, Qt::AlignCenter, pad.text);
    }
};

QAction* addEntry(QWidget& menu, const Entry& entry, MainScreen& screen)
{
    // The command is copied into the lambda because the table is a temporary that is gone once the
    // menu is built. Passing the screen as the context object ends the connection when the screen
    // is destroyed, so the captured reference is not used after that.
    return menu.addAction(entry.caption, &screen, [&screen, command = entry.command] { screen.run(command); });
}

/// A pad's hot key is Alt with the first character of its caption. Where pads share one, it goes to the first.
QMenuBar* makeBar(const QString& name, const std::vector<Entry>& entries, MainScreen& screen)
{
    auto* bar = new QMenuBar;
    bar->setObjectName(name);
    // A system-wide native menu bar would be drawn by the platform, without PadStyle.
    bar->setNativeMenuBar(false);
    bar->setStyle(new PadStyle(bar));
    bar->setFont(theme::font(theme::Text::Strong));

    QSet<QChar> taken;
    for (const Entry& entry : entries) {
        QAction* pad = addEntry(*bar, entry, screen);
        // "1.รหัสวิชา" gets Alt+1. In the older table four captions begin with ค, and the first of
        // them, the unit marks, gets Alt+ค; the other three have no shortcut. A caption must not
        // be empty, since front() needs a character.
        if (const QChar key = entry.caption.front(); !taken.contains(key)) {
            taken.insert(key);
            pad->setShortcut(Qt::ALT | Qt::Key(key.unicode()));
            // Holding the keys down must not run the command again and again.
            pad->setAutoRepeat(false);
        }
    }
    return bar;
}

} // namespace

QMenuBar* makeMenuBar(MainScreen& screen)
{
    return makeBar("menumain", pads(), screen);
}

QMenuBar* makeOlderMenuBar(MainScreen& screen)
{
    return makeBar("menu2", olderEntries(), screen);
}

QMenu* popUpOlderMenu(MainScreen& screen)
{
    // The lookup succeeds from the second call on, because the menu is created as a child of the
    // screen under this name.
    auto* menu = screen.findChild<QMenu*>("menu1");
    if (!menu) {
        menu = new QMenu(&screen);
        menu->setObjectName("menu1");
        for (const Entry& entry : olderEntries())
            addEntry(*menu, entry, screen);
        // Changes the caption in the pop-up alone; the entry still runs logInAgain, and the bar
        // built from the same table keeps its wording.
        menu->actions().constFirst()->setText("Xรหัสวิชา");
    }
    // popup() returns before anything is chosen, so the menu has to live on after this function,
    // which its parent ensures.
    menu->popup(QCursor::pos());
    return menu;
}

} // namespace quillery::session
