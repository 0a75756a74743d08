#pragma once

#include "task_form/fill_panel.h"

namespace quillery {

class NumberBox;

/// Fills a number from 0 to the chosen column's maximum. With "replace" off it fills only cells that hold 0.
class NumberFillPanel : public FillPanel {
    Q_OBJECT

public:
    explicit NumberFillPanel(const FillTexts& texts = {}, int roomCount = 40);

protected:
    void resetValue() override;
    void store() override;
    void targetChosen() override;
    /// The chosen column's maximum, so that the teacher can see what the value is held to.
    QString targetTip() const override;

private:
    NumberFillPanel(const FillTexts& texts, int roomCount, NumberBox* valueBox);
    bool checkValue() const;

    NumberBox* m_valueBox;
};

} // namespace quillery
