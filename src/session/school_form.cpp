/*
 * Builds a form of four cards with captioned boxes for the school's row, loads the row into them
 * and writes the corrections back. The tables at the top decide which columns appear, in what
 * order and how wide. Each box bears its column's name, by which loading and saving find the value
 * that belongs to it. `setUp` keeps the row it read in `m_stored`; `save` lays the edited boxes
 * over a copy of it, writes that in two parts and hands it to the session before the form closes.
 */
#include "session/school_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/card.h"
#include "foundation/controls/date_box.h"
#include "foundation/controls/labels.h"
#include "session/main_window.h"
#include "session/messages.h"
#include "session/school_store.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>

namespace quillery::session {

namespace {

using Field = SchoolForm::Field;

// Two fields to a row.
constexpr Field kSchool[] = {
    {"sch_name", "ชื่อสถานศึกษา", true},
    {"sch_id", "รหัสสถานศึกษา"},
    {"sch_id44", "รหัสสถานศึกษาเดิม"},
    {"sch_type", "ประเภทสถานศึกษา"},
    {"sch_branch", "วิทยาเขตของ"},
    {"sch_call", "นามเรียกขาน"},
    {"establish_date", "วันเดือนปีที่ก่อตั้ง"},
    {"ministry", "กระทรวงต้นสังกัด", true},
    {"department", "กรมต้นสังกัด", true},
    {"departments", "สังกัด", true},
    {"area_id", "รหัสเขตพื้นที่"},
    {"area_no", "เขตพื้นที่การศึกษาที่"},
    {"area_Admin", "เขตการปกครอง", true},
};

// A column added to one of these tables must also be in a column list of the school store, since
// those lists decide what is read and written. Here ten narrow fields fill rows 1 to 5 in pairs,
// and the website takes row 6 alone.
constexpr Field kAddress[] = {
    {"sch_no", "สถานศึกษาตั้งอยู่ เลขที่"},
    {"sch_group", "หมู่ที่"},
    {"sch_street", "ถนน"},
    {"sch_tumbol", "ตำบล"},
    {"sch_amphur", "อำเภอ"},
    {"sch_province", "จังหวัด"},
    {"sch_zip", "รหัสไปรษณีย์"},
    {"sch_tel", "โทรศัพท์"},
    {"sch_email", "E-Mail"},
    {"sch_fax", "โทรสาร"},
    {"sch_website", "Website Address", true},
};

// The order keeps each name and its telephone on one row: the wide position field follows a full
// pair, so the next name starts on the left again.
constexpr Field kPeople[] = {
    {"sch_director", "ผู้บริหารสถานศึกษา"},
    {"sch_dtel", "โทรศัพท์"},
    {"sch_dposition", "ตำแหน่ง", true},
    {"sch_director1", "รองผู้บริหารสถานศึกษา1"},
    {"sch_dtel1", "โทรศัพท์"},
    {"sch_director2", "รองผู้บริหารสถานศึกษา2"},
    {"sch_dtel2", "โทรศัพท์"},
    {"sch_director3", "รองผู้บริหารสถานศึกษา3"},
    {"sch_dtel3", "โทรศัพท์"},
    {"sch_director4", "รองผู้บริหารสถานศึกษา4"},
    {"sch_dtel4", "โทรศัพท์"},
    {"sch_director0", "รักษาการผู้บริหารสถานศึกษา"},
    {"sch_dtel0", "โทรศัพท์"},
    {"sch_register", "นายทะเบียนโรงเรียน"},
    {"sch_rtel", "โทรศัพท์"},
};

constexpr Field kEnglish[] = {
    {"sch_engname", "School Name", true},       {"sch_engtumbol", "TumBol", true},
    {"sch_engamphur", "Amphur", true},          {"sch_engprovince", "Province", true},
    {"sch_engdirector", "Director Name", true}, {"sch_engregister", "RegisterName", true},
};

// The same minimum in each card, so that the left-hand boxes of cards above one another line up.
constexpr int kCaptionWidth = 164;

} // namespace

SchoolForm::SchoolForm(Session& session, QWidget* parent) : Form("ledra_schoolinfo", session, parent)
{
    setWindowTitle("ข้อมูลโรงเรียน");
    coverMainWindow(kMainWindowSize, theme::kBrand);

    auto* cards = new QGridLayout;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    layout->setSpacing(theme::kSpacing);
    // Cards and boxes are created without a parent. The layouts hand them to the form, which then
    // owns and deletes them.
    layout->addLayout(cards, 1);
    cards->addWidget(buildCard("สถานศึกษา", kSchool), 0, 0);
    cards->addWidget(buildCard("ที่ตั้งและการติดต่อ", kAddress), 1, 0);
    cards->addWidget(buildCard("ผู้บริหารและนายทะเบียน", kPeople), 0, 1);
    cards->addWidget(buildCard("ชื่อภาษาอังกฤษ", kEnglish), 1, 1);
    // Three to two follows the rows of fields: nine and eight in the upper cards, six in each of
    // the lower ones.
    cards->setRowStretch(0, 3);
    cards->setRowStretch(1, 2);
    cards->setColumnStretch(0, 1);
    cards->setColumnStretch(1, 1);
    // Built last, so that Tab reaches the buttons after the boxes.
    layout->insertLayout(0, buildHeader());
}

QLayout* SchoolForm::buildHeader()
{
    auto* saveButton = new HoverButton(HoverButton::gbutton, "Gbutton1", {"บันทึกข้อมูล", "save", "บันทึกข้อมูล"});
    auto* revertButton =
        new HoverButton(HoverButton::ybutton, "Ybutton1", {"ยกเลิกไม่บันทึก", "arrow-counterclockwise", "ยกเลิกไม่บันทึก"});
    auto* closeButton = new HoverButton(HoverButton::rbutton, "Rbutton1", {"สิ้นสุด", "box-arrow-right", "สิ้นสุด"});
    onClick(saveButton, [this] { save(); });
    // Reading the row again replaces what was typed and clears the boxes' modified flags, so a
    // later save starts from the stored values.
    onClick(revertButton, [this] { setUp(); });
    onClick(closeButton, [this] { reject(); });

    auto* header = new QHBoxLayout;
    // The heading is taken from the window title, which the constructor must therefore have set
    // before it builds the header.
    header->addWidget(makeLabel("Labela14", windowTitle(), theme::Text::Title, theme::kOnBrand), 1);
    for (QWidget* button : {saveButton, revertButton, closeButton}) {
        header->addWidget(button);
    }
    return header;
}

QWidget* SchoolForm::buildCard(const QString& heading, std::span<const Field> fields)
{
    auto* card = new Card;
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    grid->setHorizontalSpacing(theme::kSpacing);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(3, 3);
    QLabel* title = makeHeading(heading);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(title, 0, 0, 1, 4);

    // `place` counts half rows and starts at 2 because the heading has row 0. Place 5, for
    // example, is row 2 on the right: caption in column 2, box in column 3. A wide field uses up
    // two places and its box spans columns 1 to 3, so it has to fall on an even place; on an odd
    // one it would start on the right and run beyond the four columns.
    int place = 2;
    for (const Field& field : fields) {
        const int row = place / 2;
        const int column = place % 2 * 2;
        grid->addWidget(makeCaption(field.caption), row, column, Qt::AlignRight);
        grid->addWidget(buildBox(field.column), row, column + 1, 1, field.fillsRow ? 3 : 1);
        grid->setRowStretch(row, 1);
        place += field.fillsRow ? 2 : 1;
    }
    return card;
}

QLineEdit* SchoolForm::buildBox(const QString& column)
{
    // `m_boxes` only refers to the boxes and does not own them. Its order is that of the cards.
    auto* box = m_boxes.emplace_back(new QLineEdit);
    box->setObjectName(column);
    // The id is the key by which `saveSchool` finds the row, and the name is in neither list of
    // written columns, so an edit to either would not be saved as such.
    box->setEnabled(column != "sch_id" && column != "sch_name");
    if (column == "establish_date")
        makeDateBox(box);
    return box;
}

void SchoolForm::setUp()
{
    const auto school = readSchool(connection());
    if (!school)
        return closeWith(messages::schoolReadFail);
    // Kept whole, because the save starts from this row and replaces only what was edited.
    m_stored = *school;
    for (QLineEdit* box : m_boxes) {
        // `setText` also resets the modified flag, by which `enteredSchool` tells typed text from
        // loaded text.
        box->setText(m_stored.text(box->objectName()));
        // `setText` leaves the cursor at the end, where a long value would show only its tail.
        box->setCursorPosition(0);
    }
}

Row SchoolForm::enteredSchool() const
{
    // A box that was left alone keeps the stored text, which the date's mask may not be able to show.
    Row school = m_stored;
    for (const QLineEdit* box : m_boxes) {
        if (box->isModified())
            school.set(box->objectName(), box->inputMask().isEmpty() ? box->text() : box->displayText());
    }
    return school;
}

void SchoolForm::save()
{
    const Row school = enteredSchool();
    // Each part is committed by itself. When the second fails the first stays written, the form
    // stays open with its entries, and another save writes both again. The step in the message
    // tells which part failed.
    for (const auto& [part, step] : {std::pair(SchoolPart::Profile, "S2"), std::pair(SchoolPart::People, "S3")}) {
        if (const Status saved = saveSchool(connection(), school, part); !saved) {
            tell(messages::schoolSaveFail.with(saved.error().number, saved.error().text, step));
            return;
        }
    }
    // Only after both parts are stored, so that the session never takes over a school that was
    // saved by half.
    adoptSavedSchool(session(), school);
    accept();
}

} // namespace quillery::session
