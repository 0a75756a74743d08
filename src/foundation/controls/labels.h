#pragma once

#include "foundation/theme.h"

#include <QLabel>

namespace quillery {

/// A label that shows its text as it is: a name from a record file is never read as markup.
QLabel* makeLabel(const QString& name, const QString& text = {}, theme::Text type = theme::Text::Body,
                  QColor colour = theme::kInk);

/// The quiet caption beside or above a control.
QLabel* makeCaption(const QString& text, const QString& name = {});

/// The heading of a card or of a group on it.
QLabel* makeHeading(const QString& text, const QString& name = {});

/// Makes `label` wrap instead of widening its form, for a name or a path that can be of any length.
QLabel* wrapping(QLabel* label);

} // namespace quillery
