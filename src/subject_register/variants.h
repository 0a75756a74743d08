#pragma once

#include <QColor>
#include <QRect>

#include <array>

namespace quillery::subject_register {

enum class Page { Subject, Scheme, Maxima, Descriptions, UnitSubParts, PartSubParts };

/// What tells the three generations of the register apart.
struct RegisterVariant {
    QString name;
    QString heading;
    QColor background;
    QRect frame; ///< From the corner of the main window.
    std::array<Page, 6> tabs;
    /// Where the full marks of the pre- and post-test are typed. Only on the scheme page do they have sub-parts.
    Page testsPage = Page::Scheme;
};

/// An unknown name throws.
const RegisterVariant& registerVariant(const QString& name);

} // namespace quillery::subject_register
