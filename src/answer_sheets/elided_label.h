#pragma once

#include "foundation/theme.h"

#include <QLabel>

namespace quillery::answer_sheets {

/// A label for a text of any length, such as a path. One that is too long shows its two ends.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    ElidedLabel(const QString& name, const QString& text, theme::Text type, QColor colour);

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillery::answer_sheets
