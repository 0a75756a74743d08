/*
 * Builds what the rating forms have in common. The generation picks a variant, which gives the
 * form its name prefix and look and decides whether a line of locked codes stands in the work
 * area. Derived forms then call the protected helpers to add printing, CSV loading and the click
 * that shows a pupil.
 */
#include "ratings/rating_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/text.h"
#include "ratings/messages.h"
#include "task_form/pupil_grid.h"

#include <QBoxLayout>

namespace quillery::ratings {

namespace {

// Indexed by the enum's value, so the entries must stand in the order of Generation. The table is
// static because a form keeps a reference to its entry.
const RatingVariant& variantOf(Generation generation)
{
    static const RatingVariant variants[] = {
        {"ledra3_", kCurrentLook, "ledra3_curriculumn", /*loadsCsv=*/true},
        {"ledra2_", kEarlierLook, "ledra_curriculumn", false, /*showsCodes=*/true, /*hasOlderSave=*/true},
    };
    return variants[static_cast<int>(generation)];
}

} // namespace

// An earlier form with the task "abc" is named "ledra2_abc". The base class is built before
// m_variant is set, so its arguments have to look the variant up themselves.
RatingForm::RatingForm(const QString& task, Generation generation, Session& session, QWidget* parent)
    : TaskForm(variantOf(generation).prefix + task, variantOf(generation).look, session, parent),
      m_variant(variantOf(generation))
{
    // Without showsCodes m_codeLine stays null, and codeLine() must not be called.
    if (m_variant.showsCodes)
        workArea().addLayout(m_codeLine = makeCodeLine());
}

QBoxLayout* RatingForm::makeCodeLine() const
{
    const RecordKey key = session().key();
    // Pairs a box's name with the one entry it shows. Term "0" reads as the whole year, and term
    // "1" as "ภาคเรียนที่ 1". The last two boxes start with an empty entry.
    const std::pair<QString, QString> codes[] = {{"aSubj", key.code},
                                                 {"aTeach", key.teacher},
                                                 {"aTerm", key.term == "0" ? "ตลอดปี" : "ภาคเรียนที่ " + key.term},
                                                 {"aYearth", {}},
                                                 {"aUnit", {}}};

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, theme::kSpacing);
    line->setSpacing(theme::kSpacing);
    line->addWidget(makeHeading("Curriculum", "CurriculumLabel"));
    line->addWidget(makeCaption("เลือกคณะนักเรียน", "LblTask"));
    for (const auto& [name, code] : codes) {
        // Locked, because the record file decides whose ratings are loaded and saved.
        auto* box = new Chooser(name);
        box->addItem(code);
        box->setEnabled(false);
        line->addWidget(box);
    }
    line->addStretch();
    return line;
}

void RatingForm::showPupilsOf(PupilGrid* grid)
{
    // The form is the connection's context, so the connection ends when either the form or the
    // grid is destroyed.
    connect(grid, &PupilGrid::pupilClicked, this,
            [this](const Pupil& pupil) { runAction(this, [&] { showstudentpict(pupil); }); });
}

void RatingForm::addPrintTools(const std::vector<RatingPrint>& prints)
{
    QWidgetList buttons;
    for (const RatingPrint& print : prints) {
        // The handler keeps its own copy of the list, because prints may be gone by the time the
        // button is clicked.
        buttons << makeButton(HoverButton::ybutton, print.button, print.face,
                              [this, list = print.list] { printList(*this, list); });
    }
    addToolHeading("พิมพ์");
    addTools(buttons);
}

void RatingForm::addCsvTools(QWidget* csvColumn, std::function<void()> loadCsv)
{
    addToolHeading("นำเข้าคะแนน");
    addTools({csvColumn, makeButton("Command7", faces::loadCsv, std::move(loadCsv))});
}

void RatingForm::noteUnlessShared(const QString& statusColumn, const Message& notice)
{
    // A null status says nothing, and neither does "1". Another value, such as "0", brings the
    // notice with the subject's code and title.
    if (!aSubjects.isNull(statusColumn) && xTrim(aSubjects.text(statusColumn)) != "1")
        tell(notice.with(xTrim(aSubjects.text("Code")), xTrim(aSubjects.text("Titles"))));
}

QWidget* makeListHeading()
{
    auto* heading = new QWidget;
    auto* layout = new QVBoxLayout(heading);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeading("รายชื่อนักเรียน", "Standardlabel4"));
    layout->addWidget(makeCaption(messages::scale));
    return heading;
}

} // namespace quillery::ratings
