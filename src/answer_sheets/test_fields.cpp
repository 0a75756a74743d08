/*
 * Lets the teacher set up a test and turns the boxes into a TestSettings value and back. Loaded
 * settings go into the boxes unchecked and are also remembered, so that leaving a box with its
 * loaded value is allowed even when a typed value like it would be refused. The same range checks
 * serve twice: when a single box is left, and together before scoring. A failed check shows its
 * reason in the status pop-up.
 */
#include "answer_sheets/test_fields.h"

#include "answer_sheets/messages.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "foundation/text.h"
#include "platform/status_popup.h"

#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace quillery::answer_sheets {

namespace {

constexpr int kFieldsPerLine = 4;

// A box without a value reads as 0. The checks of the item count and the full mark refuse that,
// while the check of the choice count accepts it.
int numberIn(const NumberBox* box)
{
    return box->value().value_or(0);
}

// Hands the outcome through, so that checks can be chained with && and the first refusal is the
// one shown.
bool check(bool passes, const QString& refusal)
{
    if (!passes)
        xDisplay(refusal);
    return passes;
}

QLineEdit* makeTextBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    return box;
}

QWidget* makeRange(NumberBox* first, NumberBox* last)
{
    auto* range = new QWidget;
    auto* layout = new QHBoxLayout(range);
    layout->setContentsMargins({});
    layout->setSpacing(theme::kSpacing / 2);
    // Equal stretch keeps both boxes the same width, and the layout makes the range widget their
    // parent.
    layout->addWidget(first, 1);
    layout->addWidget(makeCaption("-"));
    layout->addWidget(last, 1);
    return range;
}

/// A stored code that the list lacks shows as the first entry, which is also how it is worked with.
void showCode(QComboBox* list, int code)
{
    // findData() gives -1 for an unknown code. Without the max() that would leave the list with no
    // choice, and settings() would read its code as 0.
    list->setCurrentIndex(std::max(0, list->findData(code)));
}

} // namespace

TestFields::TestFields(const PanelTexts& texts)
    : m_name(makeTextBox("ItemName")), m_itemCount(new NumberBox("nItemNumber")), m_idFirst(new NumberBox("ColID1")),
      m_idLast(new NumberBox("ColID2")), m_answerFirst(new NumberBox("ColAns1")),
      m_answerLast(new NumberBox("ColAns2")), m_choiceType(new Chooser("Choice_Type")),
      m_choiceCount(new NumberBox("Choice_Item")), m_fullMark(new NumberBox("nFullMark")),
      m_groupType(new Chooser("Group_Type")), m_key(makeTextBox("AnswersSheet"))
{
    // The code travels as item data, so settings() reads it back whatever the order or wording of
    // the entries.
    for (const ChoiceType type : {ChoiceType::Digits, ChoiceType::Thai, ChoiceType::Latin})
        m_choiceType->addItem(optionCharacters(type), static_cast<int>(type));
    for (const GroupType type : {GroupType::Percent27, GroupType::Percent33, GroupType::Percent50})
        m_groupType->addItem(QString::number(percentOf(type)) + '%', static_cast<int>(type));

    // A test that could not be read has 0 in these, which must not hold the teacher in the box.
    new LeaveCheck(m_itemCount, [this] { return numberIn(m_itemCount) == m_loaded.itemCount || checkItemCount(); });
    // setFullMark() moves the remembered value along, so a mark set by the program passes here
    // too.
    new LeaveCheck(m_fullMark, [this] { return numberIn(m_fullMark) == m_loaded.fullMark || checkFullMark(); });
    // No comparison with the loaded value is needed, since 0 is within the range of this check.
    new LeaveCheck(m_choiceCount, [this] { return checkChoiceCount(); });
    arrange(texts);
}

void TestFields::arrange(const PanelTexts& texts)
{
    const std::pair<QLabel*, QWidget*> fields[] = {
        {makeCaption(texts.testName, "Standardlabel5"), m_name},
        {makeCaption(texts.itemCount, "Standardlabel1"), m_itemCount},
        {makeCaption(texts.idColumns, "Standardlabel2"), makeRange(m_idFirst, m_idLast)},
        {makeCaption(texts.answerColumns, "Standardlabel3"), makeRange(m_answerFirst, m_answerLast)},
        {makeCaption(texts.choiceType, "Standardlabel7"), m_choiceType},
        {makeCaption(texts.choiceCount, "Standardlabel8"), m_choiceCount},
        {makeCaption(texts.fullMark, "Standardlabel9"), m_fullMark},
        {makeCaption(texts.groupType, "Standardlabel12"), m_groupType},
    };

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(theme::kSpacing);
    layout->setVerticalSpacing(0);
    for (int index = 0; index < std::ssize(fields); ++index) {
        // Each line of fields takes two grid rows, captions above controls. Index 5 gives 5 / 4 *
        // 2 = 2 and column 1, so its caption is in row 2 and its box in row 3.
        const int line = index / kFieldsPerLine * 2;
        const int column = index % kFieldsPerLine;
        layout->addWidget(fields[index].first, line, column);
        layout->addWidget(fields[index].second, line + 1, column);
        layout->setColumnStretch(column, 1);
    }

    // The eight fields fill rows 0 to 3, so rowCount() is 4 here: the key's caption goes into row
    // 4 and its box into row 5, across all columns.
    const int line = layout->rowCount();
    layout->addWidget(makeCaption(texts.key, "Standardlabel10"), line, 0);
    layout->addWidget(makeCaption(texts.keyLegend, "Standardlabel11"), line, 1, 1, kFieldsPerLine - 1, Qt::AlignRight);
    layout->addWidget(m_key, line + 1, 0, 1, kFieldsPerLine);
}

// Reads the boxes as they stand, without checking them. Callers that mean to score should ask
// checkScorable() first.
TestSettings TestFields::settings() const
{
    return {.name = withoutTrailingBlanks(m_name->text()),
            .itemCount = numberIn(m_itemCount),
            .fullMark = numberIn(m_fullMark),
            .columns = {{numberIn(m_idFirst), numberIn(m_idLast)}, {numberIn(m_answerFirst), numberIn(m_answerLast)}},
            .key = withoutTrailingBlanks(m_key->text()),
            .choiceType = static_cast<ChoiceType>(m_choiceType->currentData().toInt()),
            .choiceCount = numberIn(m_choiceCount),
            .groupType = static_cast<GroupType>(m_groupType->currentData().toInt())};
}

void TestFields::setSettings(const TestSettings& test)
{
    // The leave checks compare with this copy to tell an untouched number from a typed one.
    m_loaded = test;
    m_name->setText(test.name);
    m_itemCount->setValue(test.itemCount);
    m_fullMark->setValue(test.fullMark);
    m_idFirst->setValue(test.columns.id.first);
    m_idLast->setValue(test.columns.id.last);
    m_answerFirst->setValue(test.columns.answers.first);
    m_answerLast->setValue(test.columns.answers.last);
    m_key->setText(test.key);
    // setText() leaves the cursor at the end, which would show the tail of a long key instead of
    // its start.
    m_key->setCursorPosition(0);
    showCode(m_choiceType, static_cast<int>(test.choiceType));
    m_choiceCount->setValue(test.choiceCount);
    showCode(m_groupType, static_cast<int>(test.groupType));
}

void TestFields::setFullMark(int fullMark)
{
    m_loaded.fullMark = fullMark;
    m_fullMark->setValue(fullMark);
}

bool TestFields::checkScorable() const
{
    // && stops at the first failure, so one message appears at most. An answer column range
    // without width is reported with the message for a bad item count.
    return checkItemCount() && check(settings().columns.answers.width() > 0, messages::badItemCount) && checkFullMark();
}

bool TestFields::checkItemCount() const
{
    return check(numberIn(m_itemCount) >= 1 && numberIn(m_itemCount) <= kMostItems, messages::badItemCount);
}

bool TestFields::checkChoiceCount() const
{
    return check(numberIn(m_choiceCount) >= 0 && numberIn(m_choiceCount) <= kOptionCount, messages::badChoiceCount);
}

bool TestFields::checkFullMark() const
{
    return check(numberIn(m_fullMark) >= 1, messages::badFullMark);
}

} // namespace quillery::answer_sheets
