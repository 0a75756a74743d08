/*
 * Lets the user describe a record by its key and folder, either by filling in the fields or by
 * picking a file whose name holds the key. Both browse() and takeListed() parse a name into a
 * RecordKey, setKey() spreads it over the fields, and key() gathers it again. The level decides
 * which years and terms are offered, so the three lists are rebuilt together. Changing the
 * language goes through the same steps, which keeps the choices while their captions change.
 */
#include "session/record_fields.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/dates.h"
#include "foundation/record_file.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>

namespace quillery::session {

namespace {

// Position carries the meaning: the captions follow the constructor's field list, and the levels
// stand for the codes 1 to 4. Both languages need the same number of entries in the same order.
struct Wording {
    QStringList captions; ///< In the order of the fields.
    QStringList levels;
    QString wholeYear;
    QString term;
};

const Wording kThai{{"รหัสวิชา", "รหัสครู", "ระดับการศึกษา", "ชั้นปีที่", "ปีการศึกษา", "ภาคเรียนที่", "เส้นทางฐานข้อมูล"},
                    {"ปฐมวัยหรืออนุบาล", "ประถมศึกษา", "มัธยมศึกษาตอนต้น", "มัธยมศึกษาตอนปลาย"},
                    "ตลอดปี",
                    "ภาคเรียนที่ "};

const Wording kEnglish{
    {"Course Code", "Teacher Code", "Educational Level", "Year", "School Year", "Semester", "Data Path"},
    {"Before Primary", "Primary", "Lower Secondary", "Upper Secondary "},
    "All Year",
    "Semester "};

template <typename Control>
Control* named(const QString& name)
{
    auto* control = new Control;
    control->setObjectName(name);
    return control;
}

/// Offers `captions` under the codes `first`, `first` + 1, ... A file's name may hold a code that no list offers.
void offer(QComboBox* box, int first, const QStringList& captions, const QString& chosen)
{
    // The codes are computed from count(), so the box has to be empty first. With `first` 4 and
    // three captions, count() runs 0, 1, 2 and the codes are 4, 5, 6.
    box->clear();
    for (const QString& caption : captions)
        box->addItem(caption, QString::number(first + box->count()));
    // An unlisted code is added with itself as caption, so that key() returns it unchanged. Level
    // "7" would become a fifth item reading "7".
    if (box->findData(chosen) < 0)
        box->addItem(chosen, chosen);
    box->setCurrentIndex(box->findData(chosen));
}

// Levels 1 and 2, up to primary, are recorded for the whole year under term 0; other levels have
// terms 1 and 2.
bool hasTerms(const QString& level)
{
    return level != "1" && level != "2";
}

} // namespace

RecordFields::RecordFields(Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_code(named<QLineEdit>("SubjCode")),
      m_teacher(named<QLineEdit>("TeacCode")), m_level(named<QComboBox>("vLevel")),
      m_yearth(named<QComboBox>("vYearth")), m_schoolYear(named<QLineEdit>("EDBE")), m_term(named<QComboBox>("vTerm")),
      m_folder(named<QLineEdit>("DataPath")), m_listing(named<QComboBox>("CbSelect"))
{
    auto* layout = new QFormLayout(this);
    // This order has to match the captions in both Wording tables, since the loop below and
    // setLanguage() pair them by index.
    const QWidgetList fields{m_code, m_teacher, m_level, m_yearth, m_schoolYear, m_term, m_folder};
    for (int index = 0; index < fields.size(); ++index)
        layout->addRow(m_captions.emplace_back(makeCaption(kThai.captions[index])), fields[index]);

    auto* browseButton = new Button("Command1", {.caption = "?", .toolTip = "เลือกฐานข้อมูล"});
    auto* thaiButton = new Button("Command2", {"Th"});
    auto* englishButton = new Button("Command3", {"Eng"});
    m_listing->setStatusTip("เลือกภาคเรียนที่ 1 หรือ 2");
    m_listedDates = {makeLabel("Label15"), makeLabel("Label16")};
    layout->addRow(browseButton, m_listing);
    layout->addRow(m_listedDates[0], m_listedDates[1]);
    layout->addRow(thaiButton, englishButton);

    onClick(browseButton, [this] { browse(); });
    onClick(thaiButton, [this] { setLanguage(false); });
    onClick(englishButton, [this] { setLanguage(true); });
    // textEdited is emitted for the user's typing but not for setText(), so setRecord() does not
    // list the folder by itself. In the same way textActivated follows a choice by the user, and
    // refilling the list does not overwrite the fields.
    connect(m_folder, &QLineEdit::textEdited, this, [this] { runAction(this, [this] { listFolder(); }); });
    connect(m_listing, &QComboBox::textActivated, this,
            [this](const QString& entry) { runAction(this, [&] { takeListed(entry); }); });
}

// Reads the codes stored with the list items, not their captions, so the result is the same in
// either language.
RecordKey RecordFields::key() const
{
    return {.code = m_code->text(),
            .teacher = m_teacher->text(),
            .level = m_level->currentData().toString(),
            .yearth = m_yearth->currentData().toString(),
            .schoolYear = m_schoolYear->text(),
            .term = m_term->currentData().toString()};
}

QString RecordFields::folder() const
{
    return m_folder->text();
}

void RecordFields::setRecord(const RecordKey& key, const QString& folder)
{
    setKey(key);
    m_folder->setText(folder);
}

void RecordFields::setKey(const RecordKey& key)
{
    m_code->setText(key.code);
    m_teacher->setText(key.teacher);
    m_schoolYear->setText(key.schoolYear);
    offerChoices(key.level, key.yearth, key.term);
}

void RecordFields::offerChoices(const QString& level, const QString& yearth, const QString& term)
{
    const Wording& wording = m_english ? kEnglish : kThai;
    const QStringList years{"1", "2", "3", "4", "5", "6"};
    // Upper secondary, level 4, covers years 4 to 6: mid(3, 3) gives "4", "5", "6". Level 2 gets
    // mid(0, 6), the years 1 to 6, and the remaining levels get 1 to 3.
    const int firstYear = level == "4" ? 4 : 1;
    offer(m_level, 1, wording.levels, level);
    offer(m_yearth, firstYear, years.mid(firstYear - 1, level == "2" ? 6 : 3), yearth);
    if (hasTerms(level))
        offer(m_term, 1, {wording.term + '1', wording.term + '2'}, term);
    else
        offer(m_term, 0, {wording.wholeYear}, term);
}

void RecordFields::setLanguage(bool english)
{
    // Has to be set before setKey() below, which picks the wording by it.
    m_english = english;
    // MainScreen::isEnglish() compares with this same "2".
    m_session.nLanguage = english ? "2" : "1";
    for (int index = 0; QLabel * caption : m_captions)
        caption->setText((english ? kEnglish : kThai).captions[index++]);
    // key() copies the present choices before setKey() clears the lists, so they are selected
    // again under the new captions.
    setKey(key());
    emit languageChosen(english);
}

void RecordFields::browse()
{
    const auto chosenFolder = pickFile(window(), {.kind = FileRequest::Kind::Folder, .start = m_session.ProgPath});
    if (!chosenFolder)
        return;
    // Takes the file name from the end of the path by its fixed length. A shorter name would bring
    // a separator and part of its folder along, which the test below rejects; a cancelled dialog
    // gives an empty string, which fails on its length.
    const QString name = pickRecordFile(window(), *chosenFolder).value_or(QString()).right(kRecordNameLength);
    if (name.size() == kRecordNameLength && !name.contains('/') && !name.contains('\\') && name.contains('.'))
        setRecord(parseRecordName(name), QDir::toNativeSeparators(QDir::cleanPath(*chosenFolder)));
    // Runs even when no file was accepted. The folder field then still holds its former value, and
    // that folder is listed, not the one just chosen.
    listFolder();
}

// An entry is the stem of the name followed by the file's date in brackets. takeListed() cuts at
// the same kRecordStemLength, so the two must change together.
void RecordFields::listFolder()
{
    m_listing->clear();
    for (const QFileInfo& file : QDir(folder()).entryInfoList({"*.ACCDB"}, QDir::Files))
        m_listing->addItem(file.fileName().left(kRecordStemLength) + " [" + CEToC(file.lastModified().date()) + ']');
}

void RecordFields::takeListed(const QString& entry)
{
    RecordKey listed = parseRecordName(entry);
    // A whole-year level has just the code 0 on offer. Without this line a name with level 2 and
    // term 1 would make offer() add a stray item "1".
    if (!hasTerms(listed.level))
        listed.term = "0";
    setKey(listed);
    // What follows the stem is the bracketed date that listFolder() appended.
    for (QLabel* label : m_listedDates)
        label->setText(entry.mid(kRecordStemLength));
}

// An empty result means that nothing was chosen; callers have to allow for it, as browse() does
// with value_or().
std::optional<QString> pickRecordFile(QWidget* parent, const QString& folder)
{
    return pickFile(parent, {.title = "Select Quillery Database",
                             .start = folder,
                             .filter = "ACCDB (*.accdb)",
                             .prompt = "เลือกฐานข้อมูลรายวิชา : ",
                             .acceptLabel = "Open"});
}

} // namespace quillery::session
