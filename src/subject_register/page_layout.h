#pragma once

#include <QBoxLayout>
#include <QGridLayout>

// What makes the six pages look alike.
namespace quillery::subject_register {

inline constexpr int kBoxHeight = 32;
inline constexpr int kCaptionWidth = 126;
inline constexpr int kNumberWidth = 84;
/// Between the groups of a page.
inline constexpr int kGroupSpacing = 24;

/// Lays `page` out in one direction, inside the margins of a card.
QBoxLayout* pageLayout(QWidget* page, QBoxLayout::Direction direction);

/// A table whose rows share the height at hand, however many they are.
QGridLayout* tableLayout();
void addHeaders(QGridLayout* table, int firstColumn, const QStringList& headers);
/// Puts `control` into a row of such a table.
void addCell(QGridLayout* table, int row, int column, QWidget* control, Qt::Alignment alignment = {});

/// Captions down the left, and their boxes beside them.
QGridLayout* formLayout();
/// Returns the new row.
int addField(QGridLayout* form, const QString& caption, QWidget* box, const QString& captionName = {});

/// A number box under its caption.
QLayout* captionedAbove(const QString& caption, QWidget* box);

/// A thin line between groups.
QWidget* makeRule(Qt::Orientation orientation);

} // namespace quillery::subject_register
