/*
 * Fills a grid column by column with questions and their answer boxes, and keeps the two in
 * parallel lists so that one index serves both. A line without a box takes a place in the grid but
 * no index. The wording may come later through setQuestion, which keeps the label and the box's
 * accessible name alike.
 */
#include "screening/question_page.h"

#include "foundation/controls/labels.h"
#include "foundation/text.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTextDocument>

namespace quillery::screening {

QuestionPage::QuestionPage(const QString& name, int rows)
    : m_rows(rows), m_layout(new QVBoxLayout(this)), m_grid(new QGridLayout)
{
    setObjectName(name);
    m_layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kSpacing);
    m_layout->addLayout(m_grid);
    m_layout->addStretch();
    m_grid->setHorizontalSpacing(theme::kSpacing);
    m_grid->setVerticalSpacing(2);
}

void QuestionPage::addQuestion(const QString& boxName, const DigitRule& rule, const QString& labelName,
                               const QString& text)
{
    // With 20 rows, the 21st line goes to row 0, its box in column 2 and its text in column 3.
    const int row = m_lineCount % m_rows;
    const int column = 2 * (m_lineCount / m_rows);
    ++m_lineCount;

    QLabel* question = makeLabel(labelName, text);
    // The wording comes with the record: however long it is, it must not push the next column off the page.
    question->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    question->setWordWrap(true);
    m_grid->addWidget(question, row, column + 1);
    m_grid->setColumnStretch(column + 1, 1);
    if (boxName.isEmpty())
        return;

    auto* box = new DigitBox(boxName, rule);
    m_grid->addWidget(box, row, column);
    box->setAccessibleName(text);
    m_boxes << box;
    m_questions << question;
}

void QuestionPage::addItems(int first, int last, const DigitRule& rule)
{
    for (int item = first; item <= last; ++item)
        addQuestion('A' + ZStr(item, 2), rule, 'Q' + ZStr(item, 2), QString::number(item));
}

void QuestionPage::setQuestion(int index, const QString& text)
{
    // An item that may need a second line takes smaller type, so that the page still holds them all.
    constexpr int kLongItem = 70;
    // 70 characters still get the body type, 71 the small one.
    m_questions[index]->setFont(theme::font(text.size() > kLongItem ? theme::Text::Small : theme::Text::Body));
    m_questions[index]->setText(text);
    // Qt wraps a tooltip only when it is rich text, and the conversion also escapes characters
    // that would read as markup.
    m_questions[index]->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    m_boxes[index]->setAccessibleName(text);
}

void QuestionPage::setQuestionVisible(int index, bool visible)
{
    // ScreeningForm::focusFirstBox passes over the boxes hidden here.
    m_questions[index]->setVisible(visible);
    m_boxes[index]->setVisible(visible);
}

void QuestionPage::addFoot(QLayout* foot)
{
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    theme::setBackColour(rule, theme::kLine);
    // Lands below the stretch that the constructor added, which pushes it to the bottom.
    m_layout->addWidget(rule);
    m_layout->addLayout(foot);
}

} // namespace quillery::screening
