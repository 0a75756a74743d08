/*
 * Reads the record's grade tables and its subject, teacher and school rows, one query a call over
 * the caller's connection. The codes to look up go in as bound values, while table and column
 * names become part of the SQL text. A failed query comes back as the error of the `Result` and a
 * code without a row as an empty table, so callers must tell the two apart.
 */
#include "task_form/subject_store.h"

#include "foundation/text.h"

#include <algorithm>

namespace quillery {

Result<GradeTable> readGradeTable(Connection& connection, GradeKind kind)
{
    struct Source {
        const char* table;
        const char* grade;
        const char* order;
    };
    // Indexed by the value of `GradeKind`, so both lists must keep one order. Only the quality
    // bands are sorted downwards.
    constexpr Source kSources[] = {{"tabgrade", "grade", "ASC"},
                                   {"tabgradequality", "qgrade", "DESC"},
                                   {"tabgradeliterature", "lgrade", "ASC"},
                                   {"tabgradeactive", "agrade", "ASC"}};
    const Source& source = kSources[static_cast<int>(kind)];
    // A placeholder can stand for a value but not for a name, hence the text building.
    const auto rows = connection.query(
        QString("SELECT [%2], [weight], [mLower], [mUpper] FROM %1 WHERE [xStatus] = '1' ORDER BY [%2] %3")
            .arg(source.table, source.grade, source.order));
    if (!rows)
        return rows.error();

    GradeTable bands;
    for (const Row& row : *rows)
        bands.push_back(
            {xTrim(row.text(source.grade)), row.number("weight"), row.number("mLower"), row.number("mUpper")});
    return bands;
}

Result<Table> readSubjects(Connection& connection, const QString& code)
{
    return connection.query("SELECT * FROM SUBJECTS WHERE [Code] = ?", {code});
}

Result<Table> readSubjects2(Connection& connection, const QString& code)
{
    return connection.query("SELECT * FROM SUBJECTS2 WHERE [Code] = ?", {code});
}

Result<Table> readSubjectColumns(Connection& connection, const QString& code, const Selection& columns)
{
    // The join drops a subject that has no `SUBJECTS2` row, so asking for one column of that table
    // can turn a row into an empty result.
    const bool joined =
        std::ranges::any_of(columns, [](const Selected& column) { return column.table == "SUBJECTS2"; });
    const QString from =
        joined ? " FROM SUBJECTS, SUBJECTS2 WHERE SUBJECTS2.[Code] = SUBJECTS.[Code] AND" : " FROM SUBJECTS WHERE";
    return connection.query("SELECT " + selectList(columns) + from + " SUBJECTS.[Code] = ?", {code});
}

Result<Table> readTeacher(Connection& connection, const QString& teacherCode)
{
    auto teacher = connection.query("SELECT * FROM TEACHERS WHERE [TeacCode] = ?", {teacherCode});
    if (teacher)
        teacher->removeColumns({"t_password", "BIRTHDAY"});
    return teacher;
}

Result<Table> readSchoolRow(Connection& connection, const QString& schoolCode)
{
    return connection.query("SELECT * FROM SchoolInformation WHERE [Sch_ID] = ?", {schoolCode});
}

} // namespace quillery
