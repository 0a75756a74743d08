#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

/// The one palette and type face of every form.
namespace quillery::theme {

inline constexpr QColor kBrand{0, 85, 125};       ///< Behind the task forms; headings on cards.
inline constexpr QColor kBrandMuted{70, 92, 108}; ///< Behind the earlier generation of forms.
inline constexpr QColor kOnBrand{255, 255, 255};
inline constexpr QColor kOnBrandSoft{190, 220, 236};
inline constexpr QColor kCard{247, 249, 251};
inline constexpr QColor kField{255, 255, 255};
inline constexpr QColor kButton{230, 238, 244};
inline constexpr QColor kLine{196, 207, 216};
inline constexpr QColor kInk{12, 22, 30};
inline constexpr QColor kInkSoft{68, 84, 96};
inline constexpr QColor kInkDisabled{138, 149, 158};
inline constexpr QColor kAccent{20, 122, 176};
inline constexpr QColor kGood{28, 128, 74};
inline constexpr QColor kBad{184, 46, 46};
inline constexpr QColor kNotice{255, 247, 205};

/// Between controls, and around the edge of a card or a form.
inline constexpr int kSpacing = 8;
inline constexpr int kMargin = 12;

enum class Text { Small, Body, Strong, Heading, Title };

QFont font(Text text);

/// A Bootstrap icon, such as "printer", in one colour. An unknown name throws.
QIcon icon(const QString& name, QColor colour = kBrand);

void setTextColour(QWidget* widget, QColor colour);
void setBackColour(QWidget* widget, QColor colour);

/// Gives the application its style, palette and font. Call it once, before the first widget.
void apply();

} // namespace quillery::theme
