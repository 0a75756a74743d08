#pragma once

#include "screening/digit_box.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace quillery::screening {

/// A page of questions, each with the box for its answer in front of it.
class QuestionPage : public QWidget {
    Q_OBJECT

public:
    /// The questions fill columns of `rows` lines.
    QuestionPage(const QString& name, int rows);

    /// Adds the box `boxName`, unless that is empty, and its question.
    void addQuestion(const QString& boxName, const DigitRule& rule, const QString& labelName, const QString& text);
    /// Adds the items `first` to `last`, with their numbers for questions.
    void addItems(int first, int last, const DigitRule& rule);

    const QList<DigitBox*>& boxes() const { return m_boxes; }
    /// `index` counts the page's boxes from 0.
    void setQuestion(int index, const QString& text);
    void setQuestionVisible(int index, bool visible);

    /// Adds lines at the foot of the page, under a rule.
    void addFoot(QLayout* foot);

private:
    int m_rows;
    int m_lineCount = 0;
    QVBoxLayout* m_layout;
    QGridLayout* m_grid;
    QList<DigitBox*> m_boxes;
    QList<QLabel*> m_questions;
};

} // namespace quillery::screening
