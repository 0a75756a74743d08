/*
 * Wraps a line edit as a spinner whose text is its only store: value() parses it and setValue()
 * rewrites it, so an empty box is null. Typing is filtered by validate(), while arrows go through
 * stepEnabled() and stepBy().
 */
#include "foundation/controls/number_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace quillery {

NumberBox::NumberBox(const QString& name, int width, QWidget* parent) : QAbstractSpinBox(parent), m_width(width)
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    // Follows the text, so setValue() and stepping emit the signal as well as typing.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit valueChanged(value()); });
}

std::optional<int> NumberBox::value() const
{
    bool isNumber = false;
    const int number = text().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

void NumberBox::setValue(std::optional<int> value)
{
    // QLineEdit does not validate text set by code, so a stored number wider than m_width is kept.
    lineEdit()->setText(value ? QString::number(*value) : QString());
}

QSize NumberBox::sizeHint() const
{
    const int frame = buttonSymbols() == NoButtons ? 16 : 34;
    return {fontMetrics().horizontalAdvance('0') * (m_width + 1) + frame, lineEdit()->sizeHint().height() + 2};
}

QValidator::State NumberBox::validate(QString& text, int& /*position*/) const
{
    // An empty text and a lone minus must pass, or nothing could be erased or begun; value() reads
    // both as null.
    static const QRegularExpression wholeNumber("^-?[0-9]*$");
    return text.size() <= m_width && wholeNumber.match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void NumberBox::stepBy(int steps)
{
    // Below 0 lies "absent", which is typed and never stepped into.
    const qint64 start = value().value_or(0);
    // Stops at 0, or at a start that is already negative: 3 less 10 gives 0, and -5 stays at -5
    // going down but rises to -4. With width 3, a step from 999 to 1000 is dropped.
    const qint64 stepped = std::max(start + qint64{steps} * m_step, std::min<qint64>(start, 0));
    if (QString::number(stepped).size() <= m_width)
        setValue(static_cast<int>(stepped));
    selectAll();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    return value().value_or(0) > 0 ? StepUpEnabled | StepDownEnabled : StepUpEnabled;
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        focusNextChild();
    else
        QAbstractSpinBox::keyPressEvent(event);
}

void NumberBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a box must not change a full mark.
    event->ignore();
}

} // namespace quillery
