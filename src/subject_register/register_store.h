#pragma once

#include "platform/database.h"
#include "subject_register/subject.h"

#include <array>

namespace quillery::subject_register {

class SubjectDraft;

/// A lookup table, by the columns of its codes and of their names.
struct LookupSource {
    const char* table;
    const char* code;
    const char* name;
    /// Columns that no page shows but every sound record holds, so that one without them stops the form.
    std::array<const char*, 2> unshown{};
};

inline constexpr LookupSource kTypes{"tabtypes", "xtypes", "strtypes"};
inline constexpr LookupSource kLevels{"tablevel", "ylevel", "strlevel"};
inline constexpr LookupSource kYears{"tabyearth", "xyearth", "stryearth"};
inline constexpr LookupSource kTerms{"tabterm", "xterm", "strterm"};
inline constexpr LookupSource kAreas{"tabcontent", "xcontent", "strcontent", {"remcontent", "firstcode"}};

/// The entries in use, by code.
Result<Choices> readChoices(Connection& connection, const LookupSource& source);
/// Likewise the sub-areas, under the code of their learning area.
Result<QHash<QString, Choices>> readSubAreas(Connection& connection);
/// Code and name of every teacher.
Result<Table> readTeacherNames(Connection& connection);
Result<Table> readSubjectOfLevel(Connection& connection, const QString& code, const QString& level);
Result<Table> readLiteracyItems(Connection& connection, const QString& level);

struct SaveFailure {
    int statement; ///< A transaction that cannot begin counts as the first, a refused commit as the last.
    Error error;
};

/// Writes every field into the subject's two rows, or nothing at all. It never adds a row.
[[nodiscard]] std::optional<SaveFailure> saveSubject(Connection& connection, const QString& code,
                                                     const SubjectDraft& draft);

} // namespace quillery::subject_register
