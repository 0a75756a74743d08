#pragma once

#include "answer_sheets/panel_texts.h"
#include "answer_sheets/scoring.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace quillery {
class NumberBox;
}

namespace quillery::answer_sheets {

/// The boxes of the answer panel in which a test is set up.
class TestFields : public QWidget {
    Q_OBJECT

public:
    explicit TestFields(const PanelTexts& texts);

    TestSettings settings() const;
    /// The values pass no check on their way in.
    void setSettings(const TestSettings& test);
    void setFullMark(int fullMark);

    /// Whether the test can be scored as it is set up. If not, the status pop-up says why.
    bool checkScorable() const;

private:
    void arrange(const PanelTexts& texts);
    bool checkItemCount() const;
    bool checkChoiceCount() const;
    bool checkFullMark() const;

    QLineEdit* m_name;
    NumberBox* m_itemCount;
    NumberBox* m_idFirst;
    NumberBox* m_idLast;
    NumberBox* m_answerFirst;
    NumberBox* m_answerLast;
    QComboBox* m_choiceType;
    NumberBox* m_choiceCount;
    NumberBox* m_fullMark;
    QComboBox* m_groupType;
    QLineEdit* m_key;
    TestSettings m_loaded;
};

} // namespace quillery::answer_sheets
