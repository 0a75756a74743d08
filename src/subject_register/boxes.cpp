/*
 * Builds the widgets for a subject draft's columns and ties them to it. `makeBox` and `makeCopy`
 * pick a builder by the column's kind; the `show` functions carry values from the draft to the
 * widget, and the `edit` functions add the way back. To keep the two from setting each other off,
 * text and number boxes are changed only when they differ from the draft, and tick boxes report
 * only clicks. The callbacks hold the draft by reference, so it must outlive the boxes.
 */
#include "subject_register/boxes.h"

#include "foundation/controls/leave_check.h"
#include "foundation/controls/number_box.h"
#include "foundation/theme.h"
#include "platform/status_popup.h"
#include "subject_register/messages.h"
#include "subject_register/subject_draft.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

// Every box is given its value before its edits are listened to: loading is no edit.
namespace quillery::subject_register {

namespace {

constexpr int kRefusalShownMs = 5000;

// What sets one kind of number apart. The defaults suit a mark: up to three digits, steps of one,
// and it may be left empty.
struct NumberRule {
    QString refusal;
    int digits = 3;
    int step = 1;
    bool required = false;
};

NumberRule ruleFor(Kind kind)
{
    switch (kind) {
    case Kind::TermHours:
        return {.refusal = messages::hoursOutOfRange, .digits = 4, .step = 10, .required = true};
    case Kind::Hours:
        return {.refusal = messages::hoursOutOfRange, .digits = 4, .required = true};
    case Kind::UnitHours:
        return {messages::hoursOutOfRange};
    case Kind::UnitMark:
        return {messages::unitMarkOutOfRange};
    // Kinds without a case of their own are treated as full marks, so a new kind with another
    // range or message needs its own case.
    default:
        return {messages::fullMarkOutOfRange};
    }
}

NumberBox* showNumber(SubjectDraft& draft, const QString& column, int digits)
{
    auto* box = new NumberBox(column, digits);
    draft.watch(column, [box](const QVariant& value) {
        // After typing, the draft reports back the value that the box has just sent. The
        // comparison ends the round there, also when both are empty.
        if (box->value() != toInteger(value))
            box->setValue(toInteger(value));
    });
    return box;
}

QWidget* editNumber(SubjectDraft& draft, const QString& column, const NumberRule& rule)
{
    NumberBox* box = showNumber(draft, column, rule.digits);
    box->setStep(rule.step);
    QObject::connect(box, &NumberBox::valueChanged, box,
                     [&draft, column](std::optional<int> value) { draft.set(column, toVariant(value)); });
    // The box is the check's parent and deletes it.
    new LeaveCheck(box, [&draft, column, box, rule] {
        // The form opens in a required box, and must not hold the teacher there for what the file had in it.
        if (rule.required && !draft.isEdited(column))
            return true;
        // Zero passes for each kind and a negative number for none. An empty box depends on the
        // rule: refused for `Hours`, accepted for `UnitMark`.
        const bool accepted = box->value() ? *box->value() >= 0 : !rule.required;
        if (!accepted)
            xDisplay(rule.refusal, kRefusalShownMs);
        return accepted;
    });
    return box;
}

QCheckBox* showTick(SubjectDraft& draft, const QString& column, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(column);
    draft.watch(column, [&draft, box, column](const QVariant& value) {
        // A flag that was never set is neither ticked nor clear, until its first click.
        if (value.isNull() && draft.field(column).kind == Kind::Flag)
            return box->setCheckState(Qt::PartiallyChecked);
        box->setCheckState(draft.isTicked(column) ? Qt::Checked : Qt::Unchecked);
        // Setting the partial state switches the box to three states. Unless that is undone, later
        // clicks would pass through the partial state again.
        box->setTristate(false);
    });
    return box;
}

QWidget* editTick(SubjectDraft& draft, const QString& column, const QString& caption)
{
    QCheckBox* box = showTick(draft, column, caption);
    // `clicked` is not emitted by `setCheckState`, so showing a value does not write it back. The
    // first click on a partly checked box ticks it and stores 1.
    QObject::connect(box, &QCheckBox::clicked, box,
                     [&draft, column](bool ticked) { draft.set(column, ticked ? 1 : 0); });
    return box;
}

QWidget* editLine(SubjectDraft& draft, const QString& column)
{
    auto* box = new QLineEdit;
    box->setObjectName(column);
    draft.watch(column, [box](const QVariant& value) {
        // Without this test each typed letter would come back through the draft and send the
        // cursor to the beginning.
        if (box->text() == value.toString())
            return;
        box->setText(value.toString());
        box->setCursorPosition(0); // of a long text, the beginning tells more than the end
    });
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&draft, column](const QString& text) { draft.set(column, text); });
    return box;
}

QWidget* editParagraphs(SubjectDraft& draft, const QString& column)
{
    auto* box = new QPlainTextEdit;
    box->setObjectName(column);
    box->setTabChangesFocus(true);
    // The widget separates lines with `\n`, the draft with `\r\n`. Converting before each
    // comparison and each store keeps a loaded text of several lines from looking changed, and
    // spares the cursor a reset by `setPlainText` during typing.
    const auto shownText = [box] { return box->toPlainText().replace('\n', "\r\n"); };
    draft.watch(column, [box, shownText](const QVariant& value) {
        if (shownText() != value.toString())
            box->setPlainText(value.toString());
    });
    QObject::connect(box, &QPlainTextEdit::textChanged, box,
                     [&draft, column, shownText] { draft.set(column, shownText()); });
    return box;
}

} // namespace

QWidget* makeBox(SubjectDraft& draft, const QString& column, const QString& caption)
{
    switch (const Kind kind = draft.field(column).kind) {
    case Kind::Line:
        return editLine(draft, column);
    case Kind::Paragraphs:
        return editParagraphs(draft, column);
    case Kind::Flag:
    case Kind::Status:
        return editTick(draft, column, caption);
    default:
        return editNumber(draft, column, ruleFor(kind));
    }
}

// Whatever is not a flag gets a number box, so a text column must not be asked for here.
QWidget* makeCopy(SubjectDraft& draft, const QString& column, const QString& caption)
{
    const Kind kind = draft.field(column).kind;
    if (kind == Kind::Flag) {
        QCheckBox* tick = showTick(draft, column, caption);
        tick->setEnabled(false);
        return tick;
    }
    NumberBox* box = showNumber(draft, column, ruleFor(kind).digits);
    makeReadOnly(box);
    return box;
}

void makeReadOnly(QWidget* box)
{
    // Set by name, because line edits and spin boxes share no base class with a setter for it.
    box->setProperty("readOnly", true);
    // Tab runs along the boxes that take an entry.
    box->setFocusPolicy(Qt::ClickFocus);
    // A line edit has no step buttons, so the cast yields null for it and this is skipped.
    if (auto* number = qobject_cast<NumberBox*>(box))
        number->setButtonSymbols(QAbstractSpinBox::NoButtons);

    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, theme::kButton);
    box->setPalette(colours);
}

} // namespace quillery::subject_register
