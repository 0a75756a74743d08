/*
 * Shows a picture file with its title and path, and offers to print or replace it. The constructor
 * stacks the title, the card with the picture and the row of buttons. The path given at the start
 * stays the same throughout: a replacement is copied over that file, and printing passes the path
 * on, so a later print refers to the new picture.
 */
#include "session/photo_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/card.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/photo_box.h"
#include "platform/dialogs.h"
#include "platform/error_guard.h"
#include "platform/files.h"
#include "platform/report/report.h"
#include "session/messages.h"

#include <QBoxLayout>
#include <QFileInfo>

namespace quillery::session {

PhotoForm::PhotoForm(Photo photo, Session& session, QWidget* parent)
    : Form("reg_photo", session, parent), m_photo(std::move(photo))
{
    setWindowTitle("ข้อมูลพื้นฐานสถานศึกษา");
    setFrameless({560, 660}, theme::kBrandMuted);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(wrapping(makeLabel("lbl1", m_photo.title, theme::Text::Title, theme::kOnBrand)));
    layout->addWidget(buildCard(), 1);
    layout->addWidget(buildButtons(), 0, Qt::AlignCenter);
}

QWidget* PhotoForm::buildCard()
{
    m_picture = new PhotoBox("Image1");
    // A path that leads to no file shows oops.jpg from the program's folder instead. The test is
    // for existence alone, so a file that exists but cannot be decoded gives an empty image, not
    // the substitute.
    m_picture->setPicture(
        QImage(QFileInfo(m_photo.path).isFile() ? m_photo.path : pathIn(session().ProgPath, {"oops.jpg"})));

    auto* card = new Card;
    auto* layout = new QVBoxLayout(card);
    layout->addWidget(m_picture, 1);
    for (QLabel* line : {makeHeading(m_photo.title, "lbl2"),
                         makeLabel("LblFileName", m_photo.path, theme::Text::Small, theme::kInkSoft)}) {
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(wrapping(line));
    }
    return card;
}

QWidget* PhotoForm::buildButtons()
{
    auto* buttons = new QWidget;
    buttons->setObjectName("Container1");
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins({});
    // Builds one icon button of the row and returns it, so that the caller can connect it or keep
    // it for the canReplace test below. Adding it to the row also gives it its parent.
    const auto add = [row](HoverButton::Kind kind, const QString& name, const QString& icon, const QString& toolTip) {
        auto* button = new HoverButton(kind, name, {.icon = icon, .toolTip = toolTip});
        button->setFixedWidth(64);
        row->addWidget(button);
        return button;
    };
    onClick(add(HoverButton::bbutton, "Bbutton1", "printer", "พิมพ์ภาพ"), [this] { print(); });
    QAbstractButton* replaceButton = add(HoverButton::ybutton, "Ybutton1", "folder2-open", "ค้นหาภาพใหม่");
    onClick(replaceButton, [this] { replace(); });
    // A replacement is on the disk as soon as it is picked, which leaves this button nothing to do.
    QAbstractButton* saveButton = add(HoverButton::gbutton, "Gbutton1", "save", "บันทึกภาพ");
    onClick(add(HoverButton::rbutton, "Rbutton1", "box-arrow-right", "สิ้นสุด"), [this] { reject(); });

    // Hiding takes the buttons off the row; disabling them as well makes a click() from code do
    // nothing.
    for (QAbstractButton* button : {replaceButton, saveButton}) {
        button->setEnabled(m_photo.canReplace);
        button->setVisible(m_photo.canReplace);
    }
    return buttons;
}

void PhotoForm::print()
{
    // The picture and its title travel as variables, and the table's single row says nothing about
    // them.
    const Report report{.layout = "reg_photo",
                        .rows = Table::of({{"sText", "OK"}}),
                        .variables = {{"PictureFileName", m_photo.path}, {"PictureTitle", m_photo.title}}};
    // Over the opener, since a preview that filled this small window could not be read.
    runReport(parentWidget() ? parentWidget() : this, session().ProgPath, report, Destination::Preview);
}

// Checks the chosen file completely before touching the old one, then copies, and updates the
// screen last. Whatever fails on the way, the box goes on showing the earlier picture.
void PhotoForm::replace()
{
    const auto chosen = pickFile(
        this, {.start = folderOf(m_photo.path), .filter = "JPG (*.jpg)", .prompt = "เลือกภาพ", .acceptLabel = "บันทึก"});
    // Covers both a cancelled dialog and a name that leads to no file; neither is reported.
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;
    // Decoding comes before copying, because the copy overwrites the only file that this form
    // knows.
    const QImage picture(*chosen);
    if (picture.isNull()) {
        tell(messages::notAPicture.with(*chosen));
        return;
    }
    // The file takes over the old path and name. A failed copy leaves by the Fault, so the lines
    // below run only when the new picture is on the disk.
    if (const Status copied = copyFile(*chosen, m_photo.path); !copied)
        throw Fault(copied.error());
    m_picture->setPicture(picture);
    // The path label still gives the place of the stored picture; the tool tip tells where the
    // replacement came from.
    m_picture->setToolTip(*chosen);
}

} // namespace quillery::session
