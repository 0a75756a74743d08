/*
 * Reads and writes the school's row in `SchoolInformation` and copies part of it into the session.
 * The two column lists serve twice: together they make up the query of `readSchool`, and singly
 * each makes one update of `saveSchool`. `kSessionColumns` pairs columns with session members, and
 * both `loadSchool` and `adoptSavedSchool` walk it, so a pair added there is filled after a load
 * and after a save alike.
 */
#include "session/school_store.h"

#include "foundation/text.h"
#include "platform/sql.h"

#include <optional>
#include <utility>

namespace quillery::session {

namespace {

// Neither list holds `sch_id` or `sch_name`: the first finds the row, and no save changes either.
// A column belongs in one list only, or both statements would write it.
const QStringList kProfileColumns{"sch_engname",    "sch_no",        "sch_id44",     "sch_group", "sch_street",
                                  "sch_tumbol",     "sch_amphur",    "sch_province", "sch_zip",   "area_id",
                                  "sch_tel",        "sch_fax",       "sch_call",     "sch_email", "sch_website",
                                  "establish_date", "ministry",      "department",   "sch_type",  "sch_branch",
                                  "area_Admin",     "sch_dposition", "sch_register", "sch_rtel"};

// The split is not that of the form's cards: the registrar, his telephone and the director's
// position are saved with the profile.
const QStringList kPeopleColumns{"sch_engtumbol", "sch_engamphur", "sch_engprovince", "sch_engdirector",
                                 "area_no",       "departments",   "sch_engregister", "sch_director",
                                 "sch_dtel",      "sch_director3", "sch_dtel3",       "sch_director4",
                                 "sch_dtel4",     "sch_director0", "sch_dtel0",       "sch_director1",
                                 "sch_dtel1",     "sch_director2", "sch_dtel2"};

constexpr std::pair<const char*, QString Session::*> kSessionColumns[] = {
    {"sch_id", &Session::School_Code},           {"sch_name", &Session::School_Name},
    {"sch_tumbol", &Session::School_Tumbol},     {"sch_amphur", &Session::School_Amphur},
    {"sch_province", &Session::School_Province}, {"sch_zip", &Session::School_PostalCode},
    {"sch_tel", &Session::School_Phone},         {"sch_register", &Session::School_Register},
    {"sch_director", &Session::School_Director}, {"sch_dposition", &Session::School_Position},
};

Result<Row> readColumns(Connection& connection, const QStringList& columns)
{
    auto rows = connection.query("SELECT " + sql::columnList(columns) + " FROM [SchoolInformation]");
    if (!rows)
        return rows.error();
    // An empty table is no error. The appended row gives the caller the same columns to work with,
    // and of several rows only the first counts.
    return rows->isEmpty() ? rows->append() : (*rows)[0];
}

} // namespace

Result<Row> readSchool(Connection& connection)
{
    return readColumns(connection, QStringList{"sch_id", "sch_name"} + kProfileColumns + kPeopleColumns);
}

Status saveSchool(Connection& connection, const Row& school, SchoolPart part)
{
    const QStringList& columns = part == SchoolPart::Profile ? kProfileColumns : kPeopleColumns;
    // The values follow the order of the columns, with the key for the condition last: for the
    // profile 24 values and then the id. A change to this order would put values into the wrong
    // columns.
    QVariantList values;
    for (const QString& column : columns)
        values << qNullTrim(school.text(column));
    values << qNullTrim(school.text("sch_id"));

    Transaction transaction(connection);
    if (!transaction.begun())
        return transaction.begun();
    // A failed update returns before the commit below is reached.
    if (Status written = connection.update(sql::update("SchoolInformation", columns, {"sch_id"}), values); !written)
        return written;
    return transaction.commit();
}

bool loadSchool(Session& session, Connection& connection)
{
    // The row is read whole: a record made by another version of the school's files may lack a column, and that
    // must cost only that column's value, not the school's name on every page.
    auto rows = connection.query("SELECT * FROM [SchoolInformation]");
    // Only a failed query leaves this empty. A table without a row still counts as read, so the
    // function then returns true.
    const std::optional<Row> school =
        !rows ? std::nullopt : std::optional(rows->isEmpty() ? rows->append() : (*rows)[0]);
    const auto text = [&school](const char* column) {
        return school && school->has(column) ? xTrim(school->text(column)) : QString();
    };

    // Every member is assigned even when nothing was read, so no value of an earlier school
    // remains.
    for (const auto& [column, member] : kSessionColumns)
        session.*member = text(column);
    session.EngLishHeader = school ? text("sch_engname") + " School   " + text("sch_engprovince") : QString();
    return school.has_value();
}

void adoptSavedSchool(Session& session, const Row& school)
{
    for (const auto& [column, member] : kSessionColumns)
        session.*member = xTrim(school.text(column));
    // These two are not in `kSessionColumns`, so `loadSchool` does not set them.
    session.School_Code44 = xTrim(school.text("sch_id44"));
    session.School_Area = xTrim(school.text("area_id"));
}

} // namespace quillery::session
