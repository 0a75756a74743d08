/*
 * Lets the times of the day's periods be edited in a panel over its form, with one masked box for
 * each period. read() takes the text of the file into m_timeperiod and the boxes, and startOf()
 * answers from that text. save() builds a new text from the boxes, writes it, and only then keeps
 * it; the panel then signals closed and hides.
 */
#include "attendance/period_panel.h"

#include "attendance/absence.h"
#include "attendance/masked_box.h"
#include "attendance/period_times.h"
#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "platform/error_guard.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QFormLayout>

namespace quillery::attendance {

namespace {
constexpr int kWidth = 250;
}

PeriodPanel::PeriodPanel(const QString& programFolder, QWidget* form)
    : QFrame(form), m_path(pathIn(programFolder, {kPeriodTimesFile}))
{
    setObjectName("TimeContainer");
    setFrameShape(Box);
    setLineWidth(2);
    theme::setTextColour(this, theme::kAccent);
    setAutoFillBackground(true);
    setFixedWidth(kWidth);
    hide();

    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin);
    layout->addRow(makeHeading("Time of Period"));
    for (int period = 1; period <= kPeriodCount; ++period) {
        const QString number = QString::number(period);
        // Period 1 is at index 0 of m_boxes, which read() and save() count on.
        layout->addRow(makeCaption(number + ']'), m_boxes.emplace_back(new MaskedBox('T' + number, "00:00-00:00")));
    }
    QLabel* path = makeLabel("TxtName", m_path, theme::Text::Small, theme::kInkSoft);
    path->setWordWrap(true);
    layout->addRow(path);

    auto* saveButton = new HoverButton(HoverButton::gbutton, "CmdQUpDate", {"บันทึกเวลา", "save", "บันทึกเวลา"});
    onClick(saveButton, [this] { save(); });
    layout->addRow(saveButton);
}

void PeriodPanel::read()
{
    // Without a file the boxes and the text stay as they are, which is no fault.
    if (!QFileInfo::exists(m_path))
        return;
    const auto text = readText(m_path);
    if (!text)
        throw Fault(text.error());
    m_timeperiod = *text;
    for (int period = 1; period <= kPeriodCount; ++period)
        m_boxes[period - 1]->setText(rangeOfPeriod(m_timeperiod, period).value_or(QString()));
}

void PeriodPanel::open()
{
    resize(kWidth, heightForWidth(kWidth));
    // Needs the new size from the line above, since the panel's own centre is taken from it.
    move(parentWidget()->rect().center() - rect().center());
    show();
    raise();
    m_boxes.front()->setFocus();
}

// Knows nothing of what is typed in the boxes until it is saved.
std::optional<QString> PeriodPanel::startOf(int period) const
{
    return startOfPeriod(m_timeperiod, period);
}

void PeriodPanel::save()
{
    QStringList ranges;
    for (const MaskedBox* box : m_boxes)
        ranges << box->value();
    const QString text = periodTimesText(ranges);

    // This button is the only way out, so the panel closes also when the teacher gives the write up.
    guarded([&] {
        if (const Status written = writeText(m_path, text); !written)
            throw Fault(written.error());
        // Reached only when the write succeeded, so after a failure startOf() keeps to the earlier
        // times.
        m_timeperiod = text;
    });
    emit closed();
    hide();
}

} // namespace quillery::attendance
