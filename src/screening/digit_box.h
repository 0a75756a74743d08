#pragma once

#include "platform/message.h"

#include <QLineEdit>

#include <functional>

namespace quillery {
class LeaveCheck;
}

namespace quillery::screening {

struct DigitRule {
    int highest; ///< A blank and the digits from 0 up to this one are accepted.
    Message refusal;
    bool checksLoadedAnswers = false; ///< Otherwise only what was typed can be refused.
};

/// The box of one answer. Typing replaces it and passes the focus on, so a questionnaire is typed as a row of digits.
class DigitBox : public QLineEdit {
    Q_OBJECT

public:
    DigitBox(const QString& name, DigitRule rule);

    /// 0 for an empty box.
    int answer() const { return text().toInt(); }
    /// Takes a stored or scanned answer as it is.
    void load(const QString& answer);

    /// For the last box of a page: `turn` runs when the teacher leaves the box.
    void turnsPage(std::function<void()> turn) { m_turnPage = std::move(turn); }

signals:
    void typed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isAcceptable() const;
    void take(const QString& answer);
    void moveOn();
    void moveBack();

    DigitRule m_rule;
    LeaveCheck* m_check;
    std::function<void()> m_turnPage;
    bool m_wasTyped = false;
};

} // namespace quillery::screening
