/*
 * Fills the screening frame with the SDQ questionnaire: a sheet for each respondent, the save,
 * print and scanner tools, and the scoring. `setUp` reads the item table into `m_key`, which
 * supplies the questions and is used for scoring. Saving goes from the sheets through
 * `shownAnswers` and `scoreSdq` to `sdqUpdates` and `store`; an import scores each line in the
 * same way but starts from the pupil's stored answers. The sheets are reached by respondent, so
 * `m_sheets` has to keep the order of the respondents' numbers.
 */
#include "screening/sdq_form.h"

#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/text.h"
#include "screening/messages.h"
#include "screening/screening_store.h"
#include "screening/sdq_prints.h"
#include "screening/sdq_store.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace quillery::screening {

namespace {

const ScreeningTexts kTexts{.formName = "admin_sdq2544",
                            .title = "The Streghts and Difficulties Questionnaire [SDQ]",
                            .legendName = "Standardlabel2",
                            .legend = "1=ไม่จริง  2=ค่อนข้างจริง  3=จริง",
                            .timesCaption = "ครั้งที่",
                            .times = {"1", "2"}};

// The second options of the scanner panel's two choices.
constexpr int kFrontAndBack = 2;
// Both numbers have to match the place of their option in the lists that `makeScannerPanel` passes
// to `makeOptions`.
constexpr int kByMean = 2;

/// A line of options, numbered from 1 in `group`, with the first chosen.
QWidget* makeOptions(const QString& name, QButtonGroup& group, const QList<ButtonFace>& faces)
{
    auto* options = new QWidget;
    options->setObjectName(name);
    auto* line = new QHBoxLayout(options);
    line->setContentsMargins({});
    for (const ButtonFace& face : faces) {
        // `count` does not yet include the option about to be added, so the first gets 1. The
        // number is also the ID that `checkedId` returns later.
        const int number = line->count() + 1;
        auto* option = new QRadioButton(face.caption);
        option->setObjectName("Option" + QString::number(number));
        option->setToolTip(face.toolTip);
        option->setFocusPolicy(Qt::TabFocus);
        option->setChecked(number == 1);
        group.addButton(option, number);
        line->addWidget(option);
    }
    return options;
}

} // namespace

// The base keeps a reference to the table, so what `sdqTable` returns has to outlive the form. The
// button groups must exist before the body runs, because `makeScannerPanel` puts its options into
// them.
SdqForm::SdqForm(Session& session, QWidget* parent)
    : ScreeningForm(sdqTable(), kTexts, session, parent), m_scannedSides(new QButtonGroup(this)),
      m_importMethod(new QButtonGroup(this))
{
    addSaveButton({"บันทึกแบบ Mode", "save", "บันทึกแบบ Mode"}, [this] { save(SdqMethod::Mode); });
    Button* byMean = wired(new HoverButton(HoverButton::gbutton, "Gbutton2", {"บันทึกแบบ Mean", "save2", "บันทึกแบบ Mean"}),
                           [this] { save(SdqMethod::Mean); });
    byMean->setEnabled(false);
    addTool(byMean);
    addPreviousAndNext();
    addPrintButtons();
    addTool(makeScannerPanel());

    for (const Respondent respondent : kRespondents)
        m_sheets.emplace_back(respondent, pages(), session.ProgName);
}

void SdqForm::addPrintButtons()
{
    const auto add = [this](const QString& name, const QString& icon, const QString& text,
                            std::function<void()> print) {
        Button* button = wired(new HoverButton(HoverButton::ybutton, name, {text, icon, text}), std::move(print));
        addTool(button);
        return button;
    };
    addToolHeading("พิมพ์");
    add("Ybutton1", "table", "แบบสรุปคะแนน SDQ", [this] { printSdqList(*this, "SDQ1"); });
    add("Ybutton2", "list-check", "แบบสรุปการคัดกรอง(Mode)", [this] { printSdqList(*this, "SDQ2"); });
    // The time is asked for when the button is pressed, so the tally is of the one chosen then.
    add("Ybutton3", "bar-chart", "สรุป SDQ", [this] { printSdqTally(*this, time()); });
    Button* general = add("Ybutton4", "list-ul", "แบบสรุปการคัดกรอง(ทั่วไป)", [this] { printSdqList(*this, "SDQ3"); });
    general->setEnabled(false);
    general->hide();
}

QWidget* SdqForm::makeScannerPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("ContainerScan");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setSpacing(4);
    grid->addWidget(makeLabel("Label1", "Scanner", theme::Text::Small, theme::kInkSoft), 0, 0);
    grid->addWidget(makeLabel("Label3", "แบบประเมิน", theme::Text::Small, theme::kInkSoft), 0, 1, Qt::AlignRight);
    grid->addWidget(
        makeOptions("OptiongroupPaper", *m_scannedSides,
                    {{.caption = "ด้านหน้า", .toolTip = "25 ข้อ"}, {.caption = "หน้า+หลัง", .toolTip = "25+8 ข้อ"}}),
        1, 0, 1, 2);

    // This array ends with the function, so each button's action takes a copy of its entry.
    const struct {
        ButtonFace face;
        QString fileLetter;
        QList<Respondent> copies;
    } imports[] = {
        {{.caption = "รวม 3 ฉบับ", .toolTip = "แบบประเมินนักเรียน-ผู้ปกครอง-ครู"},
         "",
         {kRespondentsInFiles.begin(), kRespondentsInFiles.end()}},
        {{"ฉบับนักเรียน"}, letterOf(Self), {Self}},
        {{"ฉบับครู"}, letterOf(Teacher), {Teacher}},
        {{"ฉบับผู้ปกครอง"}, letterOf(Parent), {Parent}},
    };
    for (int index = 0; const auto& file : imports) {
        auto* button = new Button("Command" + QString::number(index + 1), file.face);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Two buttons to a row from row 2 on: indexes 0 to 3 go to (2, 0), (2, 1), (3, 0) and (3,
        // 1), which leaves row 4 to the export. The index goes up only in the last statement of
        // the loop.
        grid->addWidget(wired(button, [this, file] { importCopies(file.fileLetter, file.copies); }), 2 + index / 2,
                        index % 2);
        grid->setColumnStretch(index++ % 2, 1);
    }
    grid->addWidget(
        wired(new Button("Command5", {"Excel Export", "file-earmark-spreadsheet"}), [this] { exportSdq(*this); }), 4, 0,
        1, 2);

    // Like the Mean save itself, the choice of it is not on offer.
    QWidget* method = makeOptions("OptiongroupCal", *m_importMethod, {{"Mode"}, {"Mean"}});
    grid->addWidget(method, 5, 0, 1, 2);
    // The first option stays chosen while the line is disabled, so `importCopies` scores by Mode.
    method->setEnabled(false);
    method->hide();
    return panel;
}

void SdqForm::setUp()
{
    showPicture("SCHLLOGO.JPG");
    // The statuses are shown nowhere, but a record without them is a damaged one.
    Table csxStatus;
    Table vTabSDQ;
    // The first read that fails stops the others and the rest of the set-up, as the form is closed
    // by then.
    if (!readPupils() || !readLookup("codexStatus", csxStatus, messages::statusTableFail)
        || !readLookup("tabqsdq", vTabSDQ, messages::itemTableFail))
        return;
    m_key = SdqKey(vTabSDQ);
    showQuestions();
    // A `vTerm` of "0" selects the time "2"; any other selects the entry of the same text. This
    // comes before the first pupil is loaded.
    times().setCurrentText(session().vTerm == "0" ? "2" : session().vTerm);
    startWithFirstPupil();
}

void SdqForm::showQuestions()
{
    for (const Row& row : m_key.tabqsdq) {
        const QString code = row.text("xSDQ");
        const int item = code.mid(1, 2).toInt();
        // Keeps only codes with a Q followed by a number from 1 to `kSdqItemCount`. "Q12" becomes
        // item 12 at question index 11, while "X12" is skipped. Text without a number gives 0 and
        // is skipped too.
        if (item < 1 || item > kSdqItemCount || !code.startsWith('Q' + ZStr(item, 2)))
            continue;
        for (SdqSheet& sheet : m_sheets)
            sheet.setQuestion(item - 1, ZStr(item, 2) + ". " + withoutTrailingBlanks(row.text("StrSDQ")));
    }
}

Result<Table> SdqForm::load(const QString& id)
{
    auto vsdq = readResults(connection(), "SDQ", sdqTable().resultNames(), id);
    // A failed read of the answers stands in for the pupil's, so the one check below handles both.
    const auto pupil = vsdq ? readPupil(connection(), session().cipher, id) : vsdq;
    if (!pupil) {
        tellUnreadable(pupil.error());
    } else if (!pupil->isEmpty()) {
        // A pupil who has no SDQ row yet gets a blank one, in memory only, so that the sheets do
        // not go on showing the answers of the pupil before.
        const Row& stored = vsdq->isEmpty() ? vsdq->append() : (*vsdq)[0];
        for (SdqSheet& sheet : m_sheets)
            sheet.showStored(stored);
    }
    return pupil;
}

void SdqForm::tellUnreadable(const Error& /*error*/)
{
    closeWith(messages::sdqPupilFail);
}

int SdqForm::time() const
{
    return times().currentIndex() + 1;
}

PerRespondent<SdqAnswers> SdqForm::shownAnswers() const
{
    PerRespondent<SdqAnswers> answers;
    std::ranges::transform(m_sheets, answers.begin(), &SdqSheet::answers);
    return answers;
}

void SdqForm::showResult(SdqMethod method, const SdqResult& result)
{
    for (const Respondent respondent : kRespondents)
        m_sheets[respondent].showScore(method, result.scores[respondent]);
}

// The scores appear before the row is written and stay on the sheets if that fails. `store` tells
// the teacher of a failure itself, so its result is not needed here.
void SdqForm::save(SdqMethod method)
{
    const auto answers = shownAnswers();
    const SdqResult result = scoreSdq(method, answers, m_key);
    showResult(method, result);
    store(sdqUpdates(answers, result, yearSlot(session()), time()));
}

Message SdqForm::saveFailure(const FailedStep& step) const
{
    const Error& error = step.error;
    // This relies on `sdqUpdates` listing its updates in the order of the respondents' numbers. An
    // index of -1, as after a failed commit, goes to the base class.
    return step.index == Teacher ? messages::teacherSaveFail.with(error.number, error.text, "SDQ", error.statement)
                                 : ScreeningForm::saveFailure(step);
}

// The choices of sides and method are read once, so that they are the same for the whole file. The
// two functions below refer to these locals, so they must not be called after this method has
// returned.
void SdqForm::importCopies(const QString& fileLetter, const QList<Respondent>& copies)
{
    const bool withBack = m_scannedSides->checkedId() == kFrontAndBack;
    const SdqMethod method = m_importMethod->checkedId() == kByMean ? SdqMethod::Mean : SdqMethod::Mode;
    const auto updates = [&](const Row& stored, const AnswerLine& line) {
        // The copies that are not being imported come from the stored row, so that `scoreSdq` gets
        // the answers of all respondents.
        const auto answers = withScanned(storedSdqAnswers(stored), line, copies, withBack);
        return sdqUpdates(answers, scoreSdq(method, answers, m_key), yearSlot(session()), time());
    };
    const auto show = [&](const AnswerLine& line, bool /*isStored*/) {
        // Here the answers on the pages are the base. Only the imported copies get new answers on
        // their sheets, but the scores are renewed on all of them.
        const auto answers = withScanned(shownAnswers(), line, copies, withBack);
        for (const Respondent respondent : copies)
            m_sheets[respondent].showAnswers(answers[respondent]);
        showResult(method, scoreSdq(method, answers, m_key));
    };
    importAnswers({"SDQ" + session().QL_TeacCode + fileLetter + ".TXT", sdqAnswerColumns(), updates, show});
}

} // namespace quillery::screening
