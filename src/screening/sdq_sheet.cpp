/*
 * Builds the two pages of one respondent's questionnaire and moves values between their boxes and
 * SdqAnswers, a stored row or a score. The constructor creates the pages, fills them and adds them
 * to the tabs; the other methods rely on the boxes and labels made then. Boxes are matched to
 * items and impact questions by index alone, so their order on the pages must be that of the
 * arrays in SdqAnswers. Scoring happens elsewhere: the sheet hands out answers and is given the
 * result to show.
 */
#include "screening/sdq_sheet.h"

#include "foundation/controls/labels.h"
#include "foundation/text.h"
#include "screening/messages.h"
#include "screening/question_page.h"
#include "screening/sdq_store.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTabWidget>

#include <algorithm>

namespace quillery::screening {

namespace {

constexpr QColor kWarningBand{255, 0, 0};
constexpr QColor kCalmBand{0, 0, 128};

constexpr PerRespondent<const char*> kRespondentNames{"นักเรียน", "ครู", "ผู้ปกครอง"};

struct Caption {
    const char* name;
    const char* text;
};

// In the order of the scale indexes, so the total comes last although its label has the lowest
// number.
constexpr PerScale<Caption> kScaleCaptions{{
    {"Labelf102", "คะแนนด้านที่ 1 อารมณ์"},
    {"Labelf103", "คะแนนด้านที่ 2 ความประพฤติ"},
    {"Labelf104", "คะแนนด้านที่ 3 สมาธิสั้น"},
    {"Labelf105", "คะแนนด้านที่ 4 ความสัมพันธ์"},
    {"Labelf106", "คะแนนด้านที่ 5 สังคม"},
    {"Labelf101", "รวมคะแนนทั้งสี่ด้าน"},
}};

// The boxes must follow the order of kImpactQuestions: "B41" belongs to "41", which has index 3.
constexpr struct {
    const char* box;
    Caption question;
} kImpactLines[] = {
    {"B1", {"Q01", "1.โดยรวมคิดว่ามีปัญหาต่อไปนี้หรือไม่ (1-ไม่,2-เล็กน้อย,3-ชัดเจน,4-มาก)"}},
    {"B2", {"Q02", "2.ปัญหานี้เกิดขึ้นนานเท่าไหร่"}},
    {"B3", {"Q03", "3.ปัญหานี้ทำให้รู้สึกไม่สบายใจหรือไม่"}},
    {"", {"Q05", "4.ปัญหานี้รบกวนชีวิจประจำวันในด้านต่าง ๆ ต่อไปนี้"}},
    {"B41", {"Q06", "4.1 ความเป็นอยู่ที่บ้าน"}},
    {"B42", {"Q07", "4.2 การคบเพื่อน"}},
    {"B43", {"Q08", "4.3 การเรียนในห้องเรียน"}},
    {"B44", {"Q09", "4.4 กิจกรรมยามว่าง"}},
    {"B5", {"Q10", "5.ปัญหานี้ทำให้คนรอบข้างเกิดความยุ่งยากหรือไม่"}},
};

QLabel* makeFigure(const QString& name)
{
    QLabel* figure = makeLabel(name, "-", theme::Text::Strong);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setMinimumWidth(24);
    return figure;
}

QLabel* makeBand(const QString& name)
{
    QLabel* band = makeLabel(name, "-", theme::Text::Strong, kCalmBand);
    band->setMinimumWidth(104);
    return band;
}

// Trailing blanks are cut because isWarning compares whole labels, and a padded one would miss its
// colour. Null shows the same dash as a label that has had no score yet.
QString storedText(const Row& row, const QString& column)
{
    return row.isNull(column) ? "-" : withoutTrailingBlanks(row.text(column));
}

} // namespace

// Page numbers follow the enum: the pupil has Page1 and Page2, the teacher Page3 and Page4, the
// parent Page5 and Page6.
SdqSheet::SdqSheet(Respondent respondent, QTabWidget& pages, const QString& programName)
    : m_respondent(respondent), m_front(new QuestionPage("Page" + QString::number(2 * respondent + 1), 13)),
      m_back(new QuestionPage("Page" + QString::number(2 * respondent + 2), std::size(kImpactLines)))
{
    buildFront(programName);
    buildBack(programName);
    const QString name = kRespondentNames[respondent];
    pages.addTab(m_front, name + '1');
    pages.addTab(m_back, name + '2');
}

void SdqSheet::buildFront(const QString& programName)
{
    m_front->addItems(1, kSdqItemCount, {3, messages::sdqItemRefused.with(programName)});

    auto* foot = new QGridLayout;
    foot->setHorizontalSpacing(theme::kSpacing);
    foot->setVerticalSpacing(2);
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        const QString number = QString::number(scale + 1);
        // Two scales are stacked in each group of three columns: caption, sum and band. Scale 3
        // lands in row 1 from column 3, and the total, scale 5, in row 1 from column 6.
        const int row = scale % 2;
        const int column = 3 * (scale / 2);
        m_sums[scale] = makeFigure('S' + number);
        m_bands[scale] = makeBand('R' + number);
        foot->addWidget(makeCaption(kScaleCaptions[scale].text, kScaleCaptions[scale].name), row, column);
        foot->addWidget(m_sums[scale], row, column + 1);
        foot->addWidget(m_bands[scale], row, column + 2);
        foot->setColumnStretch(column + 2, 1);
    }
    m_front->addFoot(foot);
}

void SdqSheet::buildBack(const QString& programName)
{
    for (const auto& [box, question] : kImpactLines)
        m_back->addQuestion(box, {4, messages::sdqImpactRefused.with(programName)}, question.name, question.text);
    // Questions a teacher is not asked are hidden, not left out, so that the other boxes keep the
    // indexes they have for the pupil and the parent.
    for (int question = 0; question < kImpactCount; ++question) {
        if (!isAsked(m_respondent, question))
            m_back->setQuestionVisible(question, false);
    }

    // Needs the boxes added above. The lambda copies the list of pointers and does not hold the
    // sheet itself, so the connection survives a move of the sheet within a vector; with m_back as
    // context it ends with the page.
    const QList<DigitBox*> boxes = m_back->boxes();
    QObject::connect(boxes.first(), &DigitBox::typed, m_back, [boxes] {
        // The follow-up boxes are only disabled here, not emptied. impactOf ignores what they hold
        // while the first answer is kNoDifficulties.
        for (DigitBox* followUp : boxes.sliced(1))
            followUp->setEnabled(boxes.first()->answer() != kNoDifficulties);
    });

    m_impactScore = makeFigure("BX");
    m_impactBand = makeBand("BY");
    auto* foot = new QHBoxLayout;
    foot->addWidget(makeCaption("คะแนนรวมแบบประเมินด้านหลัง", "Labelf101"));
    foot->addWidget(m_impactScore);
    foot->addWidget(m_impactBand, 1);
    foot->addWidget(makeHeading("1=ไม่  2=เล็กน้อย  3=ค่อนข้างมาก  4=มาก"));
    m_back->addFoot(foot);
}

void SdqSheet::setQuestion(int item, const QString& text)
{
    m_front->setQuestion(item, text);
}

// Writes one value for each box into arrays of fixed size, so the pages must not hold more than 25
// and 8 boxes.
SdqAnswers SdqSheet::answers() const
{
    SdqAnswers answers;
    std::ranges::transform(m_front->boxes(), answers.items.begin(), &DigitBox::answer);
    std::ranges::transform(m_back->boxes(), answers.impact.begin(), &DigitBox::answer);
    return answers;
}

// Fills the boxes only. Sums and bands keep their old text until showScore or showStored replaces
// it.
void SdqSheet::showAnswers(const SdqAnswers& answers)
{
    for (int item = 0; item < kSdqItemCount; ++item)
        m_front->boxes()[item]->load(QString::number(answers.items[item]));
    for (int question = 0; question < kImpactCount; ++question)
        m_back->boxes()[question]->load(QString::number(answers.impact[question]));
}

void SdqSheet::showStored(const Row& row)
{
    const SdqColumns& columns = columnsOf(m_respondent);
    for (int item = 0; item < kSdqItemCount; ++item)
        m_front->boxes()[item]->load(row.text(columns.items[item]));
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        m_sums[scale]->setText(storedText(row, columns.sums[scale]));
        // Stored bands are coloured by the Mode rule, under which kProblem is a warning too.
        showBand(scale, SdqMethod::Mode, storedText(row, columns.bands[scale]));
    }
    for (int question = 0; question < kImpactCount; ++question) {
        m_back->boxes()[question]->load(row.text(columns.impactAnswers[question]));
        // An earlier first answer may have disabled this box, so it is enabled again for the row
        // now shown.
        m_back->boxes()[question]->setEnabled(true);
    }
    m_impactScore->setText(storedText(row, columns.impactScore));
    m_impactBand->setText(storedText(row, columns.impactBand));
}

void SdqSheet::showScore(SdqMethod method, const SdqScore& score)
{
    for (int scale = 0; scale < kSdqScaleCount; ++scale) {
        m_sums[scale]->setNum(score.sums[scale]);
        showBand(scale, method, score.bands[scale]);
    }
    m_impactScore->setNum(score.impact);
    m_impactBand->setText(score.impactBand);
}

// Text and colour are set together, so a warning colour does not linger from the band shown
// before. The impact band does not pass through here and keeps its calm colour.
void SdqSheet::showBand(int scale, SdqMethod method, const QString& band)
{
    m_bands[scale]->setText(band);
    theme::setTextColour(m_bands[scale], isWarning(method, band) ? kWarningBand : kCalmBand);
}

} // namespace quillery::screening
