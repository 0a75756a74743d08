#pragma once

#include "foundation/session.h"
#include "task_form/pupil_row.h"

#include <functional>

namespace quillery {

/// One column of a query, and the name it takes in the result.
struct Selected {
    QString table;
    QString column;
    QString as; ///< Empty: its own name.
};
using Selection = QList<Selected>;

/// Several columns of one table, under their own names.
Selection selected(const QString& table, const QStringList& columns);
/// The selection as it stands after SELECT.
QString selectList(const Selection& selection);

/// Which of the subject's enrolments to read. They are always those of the session's level, year and term whose pupils
/// are active and studying, in the order of room and seat.
struct ClassQuery {
    enum class Link {
        None,    ///< `TRANSCRIPTS2` is not read.
        Full,    ///< Its row must agree in every key.
        Counter, ///< Its row must agree in `Counter` and `ID`.
    };

    Selection columns; ///< Of `STUDENTS`, `TRANSCRIPTS` and `TRANSCRIPTS2`.
    Link link = Link::Full;
    bool everyTeacher = false;
    bool englishNames = false;
    bool plainNames = false;   ///< As files from before the school year 2556 hold them.
    bool ofSchoolYear = false; ///< Only pupils whose own row is of the key's school year.
    std::optional<int> room;
};

/// One query for the whole class. Before the query's own columns come `ID`, `PREFIX`, `FIRSTNAME` and `LASTNAME`
/// (deciphered), `ROOM`, `ORDINAL`, `ACounter` and, with a link, `BCounter` and `Counter2`.
Result<Table> readClass(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                        const ClassQuery& query);

/// The pupil of a row that `readClass` gave.
Pupil pupilOf(const Row& row);

/// The class as grid rows, whose values are the whole numbers in the query's columns.
Result<std::vector<PupilRow>> readNumberRows(Connection& connection, const FieldCipher& cipher, const RecordKey& key,
                                             const ClassQuery& query);

/// Writes one pupil's values and the time stamp. A pupil whose row is gone is a failure.
using RowWriter = std::function<Status(const Pupil& pupil, const QVariantList& values, const QString& stamp)>;

/// The statements of the two writers below.
QString transcriptUpdate(const QStringList& columns);
QString transcript2Update(const QStringList& columns);

/// Writes into `columns` of `TRANSCRIPTS`.
RowWriter transcriptWriter(Connection& connection, const RecordKey& key, const QStringList& columns);
/// Writes into `columns` of `TRANSCRIPTS2`.
RowWriter transcript2Writer(Connection& connection, const RecordKey& key, const QStringList& columns);

/// `PREFIX`, `FirstName`, `LastName` (deciphered), `Mobile` and `StudImage` of one pupil.
Result<Table> readPupilCard(Connection& connection, const FieldCipher& cipher, const QString& id);

} // namespace quillery
