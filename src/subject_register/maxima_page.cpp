/*
 * Builds the page with two assessments side by side, each a table of items with a full mark and a
 * flag. Both sides come from the same code, steered by an `Assessment` record that holds the
 * column names, captions and button numbers. Boxes and buttons meet only in the draft: a click
 * sets draft columns and touches no box directly. The right side also carries the decision flag
 * and, for some variants, the two tests.
 */
#include "subject_register/maxima_page.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/buttons.h"
#include "foundation/controls/labels.h"
#include "foundation/parts.h"
#include "subject_register/boxes.h"
#include "subject_register/page_layout.h"
#include "subject_register/subject.h"
#include "subject_register/subject_draft.h"

namespace quillery::subject_register {

namespace {

// The tips of the fill buttons spell this number out, so they must change with it.
constexpr int kUsualFullMark = 3;

// The values are used directly as column numbers of the grid.
enum Column { CaptionColumn, MarkColumn, FlagColumn };

/// One of the two assessments by rating.
struct Assessment {
    QString heading;
    // A prefix: with the item's number behind it, it names the column, so item 2 of "QM" is "QM2".
    // The flag and caption families work the same way.
    QString markFamily;
    QString flagFamily;
    QString captionFamily; ///< Names the labels of the items.
    QString overallMark;
    // The flag of the whole assessment; it stands to `overallMark` as an item's flag stands to its
    // mark.
    QString status;
    // The number in the name of the button that ticks all; the fill button takes the next one.
    // With 1 and 3 the two assessments use Command1 to Command4 without a clash.
    int firstButton;
    QString useAllTip;
    QString fillTip;
};

const Assessment kQuality{
    "คะแนนเต็มคุณลักษณะอันพึงประสงค์",  "QM", "QS", "q", "QualityMark", "QualityStatus", 1, "เลือกใช้คุณลักษณะฯทุกข้อ",
    "กรอกคะแนนเต็ม 3 คุณลักษณะฯทุกข้อ"};
const Assessment kLiteracy{"คะแนนเต็มอ่าน คิด วิเคราะห์ เขียน",
                           "LM",
                           "LS",
                           "l",
                           "LiteratureMark",
                           "LiteratureStatus",
                           3,
                           "เลือกใช้อ่านคิดวิเคราะห์เขียนฯทุกข้อ",
                           "กรอกคะแนนเต็ม 3 อ่านคิดวิเคราะห์เขียนทุกข้อ"};

/// The buttons stand over the columns that they fill.
void addFillButtons(QGridLayout* table, SubjectDraft& draft, const Assessment& assessment, int items)
{
    // The two lists run in parallel: the mark at a position belongs to the flag at the same
    // position. The overall mark and the status close them as the last pair, so both lists must
    // keep the same length.
    const QStringList marks = numbered(assessment.markFamily, items) << assessment.overallMark;
    const QStringList flags = numbered(assessment.flagFamily, items) << assessment.status;

    auto* useAll = new HoverButton(HoverButton::bbutton, "Command" + QString::number(assessment.firstButton),
                                   {.caption = "/", .toolTip = assessment.useAllTip});
    // The lists are captured by copy, since the locals are gone by the time of a click; the draft
    // is captured by reference.
    onClick(useAll, [&draft, flags] {
        // This ticks the status too, as it is the last of the flags.
        for (const QString& flag : flags)
            draft.set(flag, 1);
    });
    auto* fill = new HoverButton(HoverButton::bbutton, "Command" + QString::number(assessment.firstButton + 1),
                                 {.caption = QString::number(kUsualFullMark), .toolTip = assessment.fillTip});
    onClick(fill, [&draft, marks, flags] {
        for (qsizetype item = 0; item < marks.size(); ++item) {
            // Items that are not in use keep their marks. With only the flags of items 1 and 3
            // ticked, those two get 3 and the rest stay as they are; the overall mark is filled
            // only when the status is ticked.
            if (draft.isTicked(flags[item]))
                draft.set(marks[item], kUsualFullMark);
        }
    });

    fill->setFixedWidth(kNumberWidth);
    useAll->setFixedWidth(48);
    table->addWidget(fill, 0, MarkColumn);
    table->addWidget(useAll, 0, FlagColumn);
}

// Fills the first two columns of a row and leaves the flag column to the caller, because the row
// of the overall mark has no flag box there.
void addMark(QGridLayout* table, int row, QLabel* caption, QWidget* box)
{
    caption->setWordWrap(true);
    box->setFixedSize(kNumberWidth, kBoxHeight);
    // The caption is a separate label, so its text is given to the box for screen readers.
    box->setAccessibleName(caption->text());
    table->addWidget(caption, row, CaptionColumn);
    table->addWidget(box, row, MarkColumn);
}

// The number of captions decides the number of items, for the rows as well as for the two buttons.
QBoxLayout* makeAssessment(SubjectDraft& draft, const Assessment& assessment, const QStringList& captions)
{
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(theme::kSpacing);
    table->setVerticalSpacing(2 * theme::kSpacing);
    table->setColumnStretch(CaptionColumn, 1);
    table->addWidget(makeHeading(assessment.heading), 0, CaptionColumn);
    addFillButtons(table, draft, assessment, static_cast<int>(captions.size()));

    // Row 0 holds the heading and the buttons, so the row number is also the number of the item:
    // row 1 shows QM1 and QS1.
    int row = 1;
    for (const QString& caption : captions) {
        const QString number = QString::number(row);
        addMark(table, row, makeLabel(assessment.captionFamily + number, caption),
                makeBox(draft, assessment.markFamily + number));
        // The row advances only here, after the mark and the flag of the item have both been
        // placed.
        table->addWidget(makeBox(draft, assessment.flagFamily + number, "ใช้"), row++, FlagColumn);
    }
    // The row is now one past the last item, so the overall mark stands below them: after 8 items
    // it takes row 9.
    addMark(table, row, makeLabel({}, "รวมคะแนนเต็ม", theme::Text::Strong), makeBox(draft, assessment.overallMark));

    auto* group = new QVBoxLayout;
    group->setSpacing(theme::kSpacing);
    group->addLayout(table);
    group->addWidget(makeBox(draft, assessment.status, "นำไปประเมินร่วมกับกลุ่มสาระ"));
    return group;
}

void addDecisionAndTests(QBoxLayout* side, SubjectDraft& draft)
{
    side->addWidget(makeRule(Qt::Horizontal));
    side->addWidget(makeHeading("ใช้ตัดสินผลการเรียนผ่านช่วงชั้น"));
    side->addWidget(makeBox(draft, "DecisionStatus", "ใช้นำไปประเมินการผ่านช่วงชั้น"));
    // The tests belong to one page only. Asking for the first is enough, since both columns share
    // a run and thus a page.
    if (draft.field("PreTest").page != Page::Maxima)
        return;

    auto* tests = new QHBoxLayout;
    tests->addLayout(captionedAbove("คะแนนสอบก่อนเรียน", makeBox(draft, "PreTest")));
    tests->addLayout(captionedAbove("คะแนนสอบหลังเรียน", makeBox(draft, "PostTest")));
    side->addWidget(makeRule(Qt::Horizontal));
    side->addLayout(tests);
}

} // namespace

QWidget* makeMaximaPage(SubjectDraft& draft, const Identity& identity, const QStringList& literacyCaptions)
{
    QBoxLayout* left = makeAssessment(draft, kQuality, characteristicCaptions());
    // The stretch takes up the spare height below, so that the shorter side stays at the top.
    left->addStretch();
    QBoxLayout* right = makeAssessment(draft, kLiteracy, literacyCaptions);
    addDecisionAndTests(right, draft);
    right->addStretch();

    auto* sides = new QHBoxLayout;
    sides->setSpacing(kGroupSpacing);
    // The factors 4 and 5 give the right side five ninths of the width that is shared out.
    sides->addLayout(left, 4);
    sides->addWidget(makeRule(Qt::Vertical));
    sides->addLayout(right, 5);

    auto* page = new QWidget;
    QBoxLayout* layout = pageLayout(page, QBoxLayout::TopToBottom);
    layout->addLayout(sides, 1);
    layout->addWidget(makeCaption(identity.Code + '/' + identity.SubjCode + "  " + identity.Titles, "FOOT"));
    return page;
}

} // namespace quillery::subject_register
