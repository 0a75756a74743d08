#pragma once

#include "subject_register/variants.h"

#include <QStringList>

#include <vector>

namespace quillery::subject_register {

/// What a column holds, which decides its box, its check and how it is saved.
enum class Kind {
    Line,
    Paragraphs,
    TermHours, ///< Counted in tens.
    Hours,
    UnitHours,
    UnitMark,
    FullMark,
    Flag,   ///< The number 1 or 0.
    Status, ///< The text "1" or "0".
};

/// The save is this many statements, because Access takes only so many columns in one.
inline constexpr int kStatementCount = 9;

inline bool writesSubjects2(int statement)
{
    return statement >= 6;
}

/// One column that the register edits.
struct Field {
    QString column; ///< Also the name of its box.
    Page page;
    Kind kind;
    int statement; ///< The one that writes it, from 1.
};

/// Every column that the variant loads and saves, in the order in which it is written.
std::vector<Field> fieldsOf(const RegisterVariant& variant);

} // namespace quillery::subject_register
