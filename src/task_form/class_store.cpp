/*
 * Reads a class with its marks in one query and writes values back pupil by pupil. `readClass`
 * builds the statement from a `ClassQuery`; `pupilOf` takes from each row the identity and
 * counters that a later update needs, and `readNumberRows` joins the two into grid rows. The
 * writers bind those counters as keys, so a pupil must come from a query whose link fits the table
 * that is written. The order of bound values must follow the order of the placeholders throughout.
 */
#include "task_form/class_store.h"

#include "foundation/text.h"
#include "platform/sql.h"

namespace quillery {

namespace {

using Link = ClassQuery::Link;

Selection pupilColumns(const ClassQuery& query)
{
    Selection columns{{"STUDENTS", "ID"}};
    // The English columns take the plain names, as in `EFIRSTNAME` under `FIRSTNAME`, so that
    // `pupilOf` reads either kind alike.
    for (const QString name : {"PREFIX", "FIRSTNAME", "LASTNAME"})
        columns << (query.englishNames ? Selected{"STUDENTS", 'E' + name, name} : Selected{"STUDENTS", name});
    columns << selected("STUDENTS", {"ROOM", "ORDINAL"}) << Selected{"TRANSCRIPTS", "Counter", "ACounter"};
    // Both tables have a `Counter`, hence the two aliases. `pupilOf` recognises a linked row by
    // its `Counter2`.
    if (query.link != Link::None)
        columns << Selected{"TRANSCRIPTS2", "Counter", "BCounter"} << Selected{"TRANSCRIPTS2", "Counter2"};
    return columns;
}

QStringList linkColumns(Link link)
{
    if (link == Link::Full)
        return {"Counter", "ID", "Code", "xLevel", "xYearth", "xEDBE", "xTerm"};
    return link == Link::Counter ? QStringList{"Counter", "ID"} : QStringList();
}

// The time stamp comes after the caller's columns and before the keys, which is the order in which
// the writers bind their values.
QString stampedUpdate(const QString& table, const QStringList& columns, const QStringList& keys)
{
    return sql::update(table, columns + QStringList{"TimeStamps"}, keys);
}

} // namespace

Selection selected(const QString& table, const QStringList& columns)
{
    Selection selection;
    for (const QString& column : columns)
        selection << Selected{table, column};
    return selection;
}

QString selectList(const Selection& selection)
{
    QStringList items;
    for (const auto& [table, column, as] : selection)
        items << sql::columnList({column}, table) + (as.isEmpty() ? QString() : " AS [" + as + ']');
    return items.join(", ");
}

Result<Table> readClass(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                        const ClassQuery& query)
{
    // The link is an inner join: a pupil without a matching `TRANSCRIPTS2` row is missing from the
    // result, and one with several matching rows appears once for each.
    QString statement = "SELECT " + selectList(pupilColumns(query) + query.columns) + " FROM STUDENTS, TRANSCRIPTS"
                        + (query.link == Link::None ? "" : ", TRANSCRIPTS2")
                        + " WHERE STUDENTS.[ID] = TRANSCRIPTS.[ID]"
                          " AND STUDENTS.[xStatus] = '1' AND STUDENTS.[Studstatus] IN ('1', '3', '4', '5')"
                          " AND TRANSCRIPTS.[Code] = ? AND TRANSCRIPTS.[xLevel] = ? AND TRANSCRIPTS.[xYearth] = ?"
                          " AND TRANSCRIPTS.[xTerm] = ?";
    // Placeholders are matched by position, so each optional condition below adds its text and its
    // value together: teacher, then school year, then room.
    QVariantList values{key.code, key.level, key.yearth, key.term};
    if (!query.everyTeacher) {
        statement += " AND TRANSCRIPTS.[TeacCode] = ?";
        values << key.teacher;
    }
    if (query.ofSchoolYear) {
        statement += " AND STUDENTS.[xEDBE] = ?";
        values << key.schoolYear;
    }
    // Tests whether a room was given, not its number, so room 0 also filters.
    if (query.room) {
        statement += " AND STUDENTS.[ROOM] = ?";
        values << *query.room;
    }
    // Compares columns with columns and adds no placeholder, so the values stay in step.
    for (const QString& column : linkColumns(query.link))
        statement += QString(" AND TRANSCRIPTS2.[%1] = TRANSCRIPTS.[%1]").arg(column);

    auto pupils = connection.query(statement + " ORDER BY STUDENTS.[ROOM], STUDENTS.[ORDINAL]", values);
    if (pupils && !query.plainNames)
        cipher.DecryptTables(*pupils);
    return pupils;
}

Pupil pupilOf(const Row& row)
{
    // Without a link the row lacks these columns, and both counters stay null.
    const bool linked = row.has("Counter2");
    return {.ID = xTrim(row.text("ID")),
            .NameX = row.text("FIRSTNAME") + "  " + row.text("LASTNAME"),
            .Room = row.integer("ROOM"),
            .Ordinal = row.integer("ORDINAL"),
            .ACounter = row.value("ACounter"),
            .BCounter = linked ? row.value("BCounter") : QVariant(),
            .Counter2 = linked ? row.value("Counter2") : QVariant()};
}

Result<std::vector<PupilRow>> readNumberRows(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                             const ClassQuery& query)
{
    const auto pupils = readClass(connection, cipher, key, query);
    if (!pupils)
        return pupils.error();

    std::vector<PupilRow> rows;
    rows.reserve(pupils->size());
    for (const Row& pupil : *pupils) {
        std::vector<Cell> values;
        // Looked up by `column` and not by `as`, so the query's columns must keep their own names
        // here. The cells follow the order of `query.columns`.
        for (const Selected& column : query.columns)
            values.push_back(Cell::stored(pupil.value(column.column)));
        rows.emplace_back(pupilOf(pupil), std::move(values));
    }
    return rows;
}

QString transcriptUpdate(const QStringList& columns)
{
    return stampedUpdate("TRANSCRIPTS", columns, {"ID", "Code", "TeacCode", "Counter"});
}

QString transcript2Update(const QStringList& columns)
{
    return stampedUpdate("TRANSCRIPTS2", columns, {"ID", "Code", "Counter", "Counter2"});
}

// The writer holds the connection by reference, so the connection must outlive it; the key and the
// statement are copies. `values` needs one entry for each of `columns`, in the same order.
RowWriter transcriptWriter(Connection& connection, const RecordKey& key, const QStringList& columns)
{
    const QString statement = transcriptUpdate(columns);
    return [&connection, key, statement](const Pupil& pupil, const QVariantList& values, const QString& stamp) {
        return connection.update(statement,
                                 values + QVariantList{stamp, pupil.ID, key.code, key.teacher, pupil.ACounter});
    };
}

// `BCounter` and `Counter2` are keys here, so the pupils must have been read with a link. Unlike
// `transcriptWriter`, this does not match on the teacher.
RowWriter transcript2Writer(Connection& connection, const RecordKey& key, const QStringList& columns)
{
    const QString statement = transcript2Update(columns);
    return [&connection, key, statement](const Pupil& pupil, const QVariantList& values, const QString& stamp) {
        return connection.update(statement,
                                 values + QVariantList{stamp, pupil.ID, key.code, pupil.BCounter, pupil.Counter2});
    };
}

Result<Table> readPupilCard(Connection& connection, const FieldCipher& cipher, const QString& id)
{
    auto card = connection.query(
        "SELECT [PREFIX], [FirstName], [LastName], [Mobile], [StudImage] FROM STUDENTS WHERE [ID] = ?", {id});
    // There is only something to decipher if the query succeeded; a failure is returned as it is.
    if (card)
        cipher.DecryptTables(*card);
    return card;
}

} // namespace quillery
