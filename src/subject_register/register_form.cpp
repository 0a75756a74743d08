/*
 * Runs the register form from loading to saving. The constructor lays out the header and an empty
 * set of tabs; `setUp` then reads the lookups and the subject, fills the draft and adds the
 * variant's tabs, whose pages are made when first shown. The pages edit the one shared draft, and
 * `save` checks the identity and writes that draft. A failed read during set-up closes the form,
 * except for the sub-parts, whose failure only blocks saving.
 */
#include "subject_register/register_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/labels.h"
#include "foundation/text.h"
#include "subject_register/descriptions_page.h"
#include "subject_register/maxima_page.h"
#include "subject_register/messages.h"
#include "subject_register/page_tabs.h"
#include "subject_register/register_store.h"
#include "subject_register/scheme_page.h"
#include "subject_register/sub_part_pages.h"
#include "subject_register/subject_page.h"
#include "task_form/subject_store.h"
#include "task_form/task_form.h"

#include <QBoxLayout>

namespace quillery::subject_register {

namespace {

/// Name and caption, in the order of `Page`.
constexpr std::pair<const char*, const char*> kTabs[] = {
    {"Page1", "รายวิชา"},  {"Page2", "แบบประเมินผล"},    {"Page3", "คุณลักษณะ/อ่านคิดวิเคราะห์"},
    {"Page4", "คำอธิบาย"}, {"Page5", "หน่วยการเรียนย่อย"}, {"Page6", "หน่วย/คุณลักษณะ/อ่านคิดวิเคราะห์ย่อย"},
};

// The caption depends on whether the first statement failed, the table on the statement's number:
// a failure in 7 gives `laterWriteFail` with "SubjectS2".
Message messageFor(const SaveFailure& failure)
{
    const auto& [statement, error] = failure;
    const Message& message = statement == 1 ? messages::firstWriteFail : messages::laterWriteFail;
    // The extra blank is all that tells a failure of the maxima from its neighbours.
    const QString table = writesSubjects2(statement) ? "SubjectS2" : statement == 4 ? " SubjectS" : "SubjectS";
    return message.with(table, error.number, error.text);
}

} // namespace

RegisterForm::RegisterForm(const RegisterVariant& variant, Session& session, QWidget* parent)
    : Form(variant.name, session, parent), m_variant(variant), m_pages(new PageTabs("Pages"))
{
    setWindowTitle("รหัสวิชาหลักสูตรช่วงชั้นที่ " + session.vLevel);
    coverMainWindow(variant.frame.size(), variant.background);
    // The frame's corner is an offset from where the form stands by now, not a position on the
    // screen.
    move(pos() + variant.frame.topLeft());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kMargin);
    layout->setSpacing(4);
    layout->addLayout(makeHeader());
    layout->addWidget(m_pages, 1);
}

QLayout* RegisterForm::makeHeader()
{
    auto* saveButton =
        new HoverButton(HoverButton::gbutton, "cmdeditsave", {faces::save.caption, faces::save.icon, "จัดเก็บข้อมูลที่แก้ไข"});
    auto* closeButton = new HoverButton(HoverButton::rbutton, "Rbutton1", {"ออก", "box-arrow-right", "ออกจากประวัติ"});
    onClick(saveButton, [this] { save(); });
    onClick(closeButton, [this] { reject(); });

    auto* header = new QHBoxLayout;
    header->setContentsMargins(theme::kSpacing, 0, 0, 0);
    header->setSpacing(theme::kSpacing);
    header->addWidget(makeLabel("Standardlabel1", m_variant.heading, theme::Text::Heading, theme::kOnBrand), 1);
    header->addWidget(saveButton);
    header->addWidget(closeButton);
    return header;
}

// Moves a good result into `value`, or closes the form with `failure`. The answer is whether the
// form is still open, so calls can be chained with && and the first failure ends the chain.
template <typename Value>
bool RegisterForm::take(Result<Value> read, Value& value, const Message& failure)
{
    if (read)
        value = std::move(*read);
    else
        closeWith(failure);
    return !isClosed();
}

// Each step needs the one before it: the reads, then the identity, then the draft, and the tabs
// last.
void RegisterForm::setUp()
{
    const RecordKey key = session().key();
    // Holds the sub-areas of all areas, because the subject's own area is known only after the
    // subject has been read.
    QHash<QString, Choices> subAreas;
    Table subjects;
    Table literacyItems;
    // The first failure skips the remaining reads and leaves before any tab is added, so no page
    // is built on half-loaded data.
    if (!readLookups(subAreas)
        || !take(readSubjectOfLevel(connection(), key.code, key.level), subjects, messages::subjectFail)
        || !take(readLiteracyItems(connection(), key.level), literacyItems, messages::literatureFail))
        return;

    // Set first, since the choice of sub-areas and `loadDraft` below both use it.
    m_identity = identityOf(subjects);
    m_lookups.years = yearChoices(key.level);
    // An area that is not in the hash gives an empty set of choices.
    m_lookups.subAreas = subAreas.value(m_identity.xContent);
    m_literacyCaptions = literacyCaptions(literacyItems);
    // Must come before the tabs: adding the first one builds its page at once, and `makePage`
    // dereferences the draft.
    loadDraft(subjects);

    for (const Page page : m_variant.tabs) {
        // The page's value is the index into `kTabs`, so that table must keep the order of the
        // enum, while the variant decides which tabs appear and in what order.
        const auto& [name, caption] = kTabs[static_cast<int>(page)];
        m_pages->addPage(name, caption, [this, page] { return makePage(page); });
    }
}

bool RegisterForm::readLookups(QHash<QString, Choices>& subAreas)
{
    // No page shows these two. They are read so that a damaged record stops the form before anything is typed.
    Choices years;
    Table teachers;
    // The && chain fixes the order of the reads and stops at the first that fails, with that
    // read's own message.
    return take(readChoices(connection(), kTypes), m_lookups.types, messages::typesFail)
           && take(readChoices(connection(), kLevels), m_lookups.levels, messages::levelFail)
           && take(readChoices(connection(), kYears), years, messages::yearthFail)
           && take(readChoices(connection(), kTerms), m_lookups.terms, messages::termFail)
           && take(readChoices(connection(), kAreas), m_lookups.areas, messages::contentFail)
           && take(readSubAreas(connection()), subAreas, messages::content2Fail)
           && take(readTeacherNames(connection()), teachers, messages::teacherFail);
}

// A failure here is told but does not close the form. The draft then starts from an empty table
// for the sub-parts, and the flag keeps `save` from writing it.
void RegisterForm::loadDraft(const Table& subjects)
{
    const auto subParts = readSubjects2(connection(), m_identity.Code);
    m_subPartsUnread = !subParts;
    if (m_subPartsUnread)
        tell(messages::subjects2Fail);
    // Pages keep references to this draft, so it must not be replaced once one has been built.
    m_draft.emplace(fieldsOf(m_variant), subjects, subParts ? *subParts : Table());
}

// Called through the tabs when a card is first filled. A new `Page` needs a case here and a row in
// `kTabs`.
QWidget* RegisterForm::makePage(Page page)
{
    switch (page) {
    case Page::Subject:
        return new SubjectPage(*this, *m_draft, m_identity, m_lookups);
    case Page::Scheme:
        return new SchemePage(*m_draft);
    case Page::Maxima:
        return makeMaximaPage(*m_draft, m_identity, m_literacyCaptions);
    case Page::Descriptions:
        return makeDescriptionsPage(*this, *m_draft);
    case Page::UnitSubParts:
        return makeUnitSubPartsPage(*m_draft);
    case Page::PartSubParts:
        return makePartSubPartsPage(*m_draft, session().vYearth);
    }
    Q_UNREACHABLE();
}

// Gives the first reason that applies, or nothing when saving may go ahead. It looks at the
// identity and the state of loading, not at what was typed into the boxes.
std::optional<Message> RegisterForm::reasonNotToSave() const
{
    if (xEmpty(m_identity.Code))
        return messages::codeMissing;
    if (xEmpty(m_identity.SubjCode))
        return messages::programCodeMissing;
    if (xEmpty(m_identity.sLevel) || xEmpty(m_identity.sYearth) || xEmpty(m_identity.xTerm))
        return messages::classMissing;
    // The zeros that stand in for the sub-parts would be written over the real ones.
    if (m_subPartsUnread)
        return messages::subjects2Fail;
    return std::nullopt;
}

// Ends in exactly one message: the reason for refusing, the statement that failed, or success.
// `saveSubject` runs only when there is no reason against it, and a value from it means failure.
// The form stays open in all three cases.
void RegisterForm::save()
{
    const QString code = cNullTrim(m_identity.Code);
    if (const auto reason = reasonNotToSave())
        tell(*reason);
    else if (const auto failure = saveSubject(connection(), code, *m_draft))
        tell(messageFor(*failure));
    else
        tell(messages::saved.with(code));
}

} // namespace quillery::subject_register
