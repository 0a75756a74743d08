/*
 * Runs the questionnaire from the database to the screen and back. setUp() reads the lookup tables
 * and derives the scoring key and the highest item number, on which all later scoring rests.
 * load() spreads a pupil's record over the answer boxes and the summary page; scoreItems() goes
 * the other way, turning boxes into figures and assignments for store(). Answers can also come
 * from a scanned file, which importSheets() scores against the stored record, or be bypassed by
 * saving sub-scale figures straight from the summary page.
 */
#include "screening/eq_form.h"

#include "foundation/controls/actions.h"
#include "foundation/controls/chooser.h"
#include "foundation/controls/labels.h"
#include "foundation/text.h"
#include "screening/eq_prints.h"
#include "screening/eq_summary_page.h"
#include "screening/messages.h"
#include "screening/question_page.h"
#include "screening/screening_store.h"

#include <QTabWidget>

#include <algorithm>

namespace quillery::screening {

namespace {

const ScreeningTexts kTexts{.formName = "admin_eq2544",
                            .title = "แบบประเมินความฉลาดทางอารมณ์ [EQ]",
                            .legendName = "Standardlabel3",
                            .legend = "1=ไม่จริง  2=จริงบางครั้ง  3=ค่อนข้างจริง  4=จริงมาก",
                            .timesCaption = "การประเมิน",
                            .times = kMeasurementNames};

// Four pages of 15 make the 60 boxes of kMostEqItems. load() indexes that many, so the captions,
// this number and that limit must change together.
constexpr int kItemsPerPage = 15;
constexpr const char* kItemPageCaptions[] = {"แบบสอบถาม 1-15", "แบบสอบถาม 16-30", "แบบสอบถาม 31-45", "แบบสอบถาม 46-52"};

} // namespace

EqForm::EqForm(Session& session, QWidget* parent)
    : ScreeningForm(eqTable(), kTexts, session, parent), m_year(yearSlot(session)), m_status(new QLineEdit)
{
    m_status->setObjectName("xStatus");
    m_status->setReadOnly(true);
    m_status->setFocusPolicy(Qt::NoFocus);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setFixedWidth(36);
    addPupilDetail(makeCaption("สถานะ", "Standardlabel2"), m_status);
    addTools();
    addPages();

    // The scores of both measurements are in the record, but the item answers belong to one of
    // them, so a change of measurement has to unpack the record again.
    connect(&times(), &QComboBox::currentIndexChanged, this, [this] { runAction(this, [this] { reload(); }); });
    connect(&nameBox(), &QLineEdit::returnPressed, this,
            [this] { runAction(this, [this] { findByName(nameBox().text()); }); });
}

void EqForm::addTools()
{
    const auto add = [this](HoverButton::Kind kind, const QString& name, const QString& icon, const QString& text,
                            std::function<void()> action) {
        Button* button = wired(new HoverButton(kind, name, {text, icon, text}), std::move(action));
        addTool(button);
        return button;
    };
    addSaveButton({"รวมคะแนนแล้วบันทึก", "save", "รวมคะแนนแล้วบันทึก"}, [this] { saveItems(); });
    addPreviousAndNext();
    addToolHeading("พิมพ์");
    add(HoverButton::ybutton, "Ybutton1", "table", "รายงาน EQ1", [this] { printEqList(*this, measurement()); });
    add(HoverButton::ybutton, "Ybutton3", "bar-chart", "สรุป EQ1", [this] { printEqTally(*this, measurement()); });
    addToolHeading("Scanner");
    addTool(
        wired(new Button("AnswerSheet", {"กระดาษคำตอบ", "ui-radios-grid", "AnswerSheet"}), [this] { importSheets(); }));

    // Neither is on offer: the first repeats the save button, and the items come with the record.
    Button* sum = add(HoverButton::gbutton, "Gbutton2", "calculator", "รวมคะแนน", [this] { saveItems(); });
    sum->setEnabled(false);
    sum->hide();
    add(HoverButton::rbutton, "CmdNew", "plus-square", "เพิ่มข้อแบบสอบถาม", [this] { addStandardItems(); })->hide();
}

void EqForm::addPages()
{
    // Loaded answers are checked too, because a scanned line can hold a 5. Such an answer earns no
    // points and would be packed as 0.
    const DigitRule rule{4, messages::eqItemRefused, true};
    for (int index = 0; const char* caption : kItemPageCaptions) {
        // At this point the last box in the list is still that of the page before. With index 1 it
        // is item 15, and leaving it opens the second page. The last box of the last page turns
        // nothing.
        if (index > 0)
            m_answers.last()->turnsPage([this, index] { turnTo(index); });
        auto* page = new QuestionPage("Page" + QString::number(index + 1), kItemsPerPage);
        page->addItems(index * kItemsPerPage + 1, (index + 1) * kItemsPerPage, rule);
        m_itemPages << page;
        m_answers << page->boxes();
        pages().addTab(page, caption);
        ++index;
    }
    // The last page shows only the items that the record has.
    for (int index = 0; index < kItemsPerPage; ++index)
        m_itemPages.last()->setQuestionVisible(index, false);

    const QString text = "บันทึกคะแนนโดยไม่ต้องตรวจรายข้อ";
    m_summary = new EqSummaryPage(
        wired(new HoverButton(HoverButton::gbutton, "Gbutton1", {text, "save2", text}), [this] { saveSummary(); }));
    pages().addTab(m_summary, "ความฉลาดทางอารมณ์");
}

void EqForm::setUp()
{
    showDefaultPhoto();
    if (!readPupils() || !readLookup("tabeq", vTabEQ, messages::normTableFail)
        || !readLookup("tabqeq", vTabQEQ, messages::itemTableFail))
        return;
    // Scoring needs both the key and the `maxitem` that showQuestions() finds, so they are set
    // before the first pupil is shown.
    m_key = eqKey(vTabQEQ);
    showQuestions();
    m_summary->showNames(vTabEQ);
    startWithFirstPupil();
}

void EqForm::showQuestions()
{
    for (const Row& item : vTabQEQ) {
        const auto number = itemNumberOf(item);
        if (!number)
            continue;
        // Item 17 gives page 16 / 15 = 1 and place 16 % 15 = 1, both counted from 0: the second
        // question of the second page.
        QuestionPage& page = *m_itemPages[(*number - 1) / kItemsPerPage];
        const int index = (*number - 1) % kItemsPerPage;
        page.setQuestion(index, ZStr(*number, 2) + ". " + NullTrim(item.value("StrEQ")));
        page.setQuestionVisible(index, true);
        // The highest number, not the count: a gap in the numbering still takes its place among
        // the answers, so box and item number stay in step.
        maxitem = std::max(maxitem, *number);
    }
}

Result<Table> EqForm::load(const QString& id)
{
    const auto stored = m_year.read(connection(), id);
    if (!stored) {
        tellUnreadable(stored.error());
        return stored.error();
    }
    const auto pupil = readPupil(connection(), session().cipher, id);
    if (!pupil) {
        closeWith(messages::eqPupilFail.with(pupil.error().statement));
    } else if (!pupil->isEmpty()) {
        m_status->setText((*pupil)[0].text("xStatus"));
        m_summary->showStored(*stored);
        // Answers kept for another year or measurement unpack to an empty string. The loop then
        // still clears each box, so nothing of the pupil shown before remains.
        const QString answers = unpackEqAnswers(m_year.slot(), measurement(), stored->questionnaire);
        for (int item = 0; item < kMostEqItems; ++item)
            m_answers[item]->load(answers.mid(item, 1));
    }
    return pupil;
}

void EqForm::tellUnreadable(const Error& error)
{
    tell(messages::eqScoresFail.with(error.statement));
}

EqColumn EqForm::measurement() const
{
    // An index of -1, when nothing is chosen, counts as After.
    return times().currentIndex() == 0 ? Before : After;
}

Assignments EqForm::scoreItems()
{
    QList<int> answers;
    for (const DigitBox* box : m_answers.first(maxitem))
        answers << box->answer();
    // The measurement that is not being scored keeps the figures on the summary page, and the
    // change is worked out anew from both. All three sets are stored together, so what that page
    // shows goes into the record.
    const EqScores scores = withMeasurement({m_summary->figures(Before), m_summary->figures(After)}, measurement(),
                                            scoreEq(answers, m_key));
    m_summary->showScores(scores);
    turnTo(pages().indexOf(m_summary));
    return m_year.update(scores, measurement(), answers);
}

void EqForm::saveItems()
{
    // The scores are worked out and shown before the attempt to store them, so they stay on the
    // page even if it fails. Bands by the norms appear only after a success.
    if (store({scoreItems()}))
        m_summary->showBandsByNorms(vTabEQ);
}

void EqForm::saveSummary()
{
    // Sub-scale figures are the source here: dimensions and totals are summed again over whatever
    // the page held for them. `Questionnaire` is not among the assignments, so the stored item
    // answers stay as they were.
    const EqScores scores = withChange(summedUp(m_summary->figures(Before)), summedUp(m_summary->figures(After)));
    m_summary->showScores(scores);
    store({m_year.update(scores)});
}

void EqForm::importSheets()
{
    const auto updates = [this](const Row& row, const AnswerLine& line) {
        const StoredEq stored = m_year.storedIn(row);
        // Items beyond those that a sheet has keep their answers.
        const QString kept = unpackEqAnswers(m_year.slot(), measurement(), stored.questionnaire);
        QList<int> answers;
        for (int item = 0; item < maxitem; ++item)
            answers << (item < kScannedEqItems ? line.answer(item) : kept.mid(item, 1).toInt());
        // The other measurement comes from the row being updated and not from the summary page,
        // which may show another pupil.
        const EqScores scores = withMeasurement(stored.scores(), measurement(), scoreEq(answers, m_key));
        return QList{m_year.update(scores, measurement(), answers)};
    };
    const auto show = [this](const AnswerLine& line, bool isStored) {
        for (int item = 0; item < kScannedEqItems; ++item)
            m_answers[item]->load(QString::number(line.answer(item)));
        // Called for the display alone. What gets stored is made by `updates`, so the returned
        // assignments are not needed.
        scoreItems();
        if (isStored)
            m_summary->showBandsByNorms(vTabEQ);
    };
    importAnswers({"EQ" + session().QL_TeacCode + ".TXT", m_year.columns(), updates, show});
}

void EqForm::addStandardItems()
{
    // The form reads its items only as it opens.
    if (const int inserted = insertStandardEqItems(connection()); inserted > 0)
        closeWith(messages::itemsAdded.with(inserted));
}

} // namespace quillery::screening
