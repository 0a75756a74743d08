#pragma once

#include "task_form/fill_panel.h"

namespace quillery::ratings {

/// Lists the ratings, with none chosen. An entry's data is its digit.
QComboBox* makeRatingChooser();

struct RatingFill {
    FillTexts texts;
    QStringList roomNames = roomButtonNames();
    /// The value offered whenever the panel opens; empty for none.
    QString firstValue;
    /// The panel stays after a fill, for further columns of the same pupils.
    bool staysOpen = false;
};

/// Fills a rating; "[X]", or no value, clears. With "replace" off it fills only cells that hold no rating.
class RatingFillPanel : public FillPanel {
    Q_OBJECT

public:
    explicit RatingFillPanel(const RatingFill& manner);

protected:
    void resetValue() override;
    void store() override;

private:
    RatingFillPanel(const RatingFill& manner, QComboBox* valueChooser);

    RatingFill m_manner;
    QComboBox* m_valueChooser;
};

} // namespace quillery::ratings
