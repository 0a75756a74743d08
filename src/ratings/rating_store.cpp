/*
 * Carries ratings and their schemes from the record file's tables to the grids, and literacy
 * ratings back. Classes are read with readClass, and gridRows turns the resulting table into rows
 * with one cell per column name. For saving, literacySaveSteps pairs grid columns with writers
 * made by ratingWriter. A failed read is returned to the caller as the error it gave.
 */
#include "ratings/rating_store.h"

#include "foundation/parts.h"
#include "foundation/text.h"
#include "task_form/messages.h"
#include "task_form/subject_store.h"

namespace quillery::ratings {

namespace {

/// A stored null loads as a blank: to the teacher both are "not rated".
std::vector<PupilRow> gridRows(const Table& pupils, const QStringList& columns)
{
    std::vector<PupilRow> rows;
    rows.reserve(pupils.size());
    for (const Row& pupil : pupils) {
        std::vector<Cell> ratings;
        // The cells follow the order of columns, so a cell's index is the position of its name in
        // that list.
        for (const QString& column : columns)
            ratings.emplace_back(xTrim(pupil.text(column)));
        rows.emplace_back(pupilOf(pupil), std::move(ratings));
    }
    return rows;
}

// Wraps transcriptWriter so that ratings pass through NullStr before they are written. The inner
// writer is made once and serves each call; the list is taken by value, so the caller's own stays
// as it was.
RowWriter ratingWriter(Connection& connection, const RecordKey& key, const QStringList& columns)
{
    return [write = transcriptWriter(connection, key, columns)](const Pupil& pupil, QVariantList ratings,
                                                                const QString& stamp) {
        for (QVariant& rating : ratings)
            rating = NullStr(rating.toString());
        return write(pupil, ratings, stamp);
    };
}

} // namespace

// The names come page by page, in the order of the columns on the page.
QStringList subItemColumns()
{
    QStringList names;
    for (int page = 0; page < kPageCount; ++page) {
        for (const QualityColumn& column : qualityColumns(page)) {
            if (column.kind == QualityColumn::Kind::SubItem)
                names << column.name;
        }
    }
    return names;
}

Result<Table> readQualityScheme(Connection& connection, const QString& code)
{
    const QStringList columns = QStringList{"Code", "Titles", "QualityStatus"} + numbered("QS", kCharacteristicCount)
                                + numbered("QM", kCharacteristicCount);
    // The sub-items' full marks bear the same names in SUBJECTS2 as the pupils' ratings do in
    // TRANSCRIPTS2, so one list of names serves both tables.
    return readSubjectColumns(connection, code,
                              selected("SUBJECTS", columns) + selected("SUBJECTS2", subItemColumns()));
}

Result<QualityPages> readQualityRatings(Connection& connection, const FieldCipher& cipher, const RecordKey& key)
{
    const Selection columns = selected("TRANSCRIPTS", numbered("QM", kCharacteristicCount) << "QGrade")
                              + selected("TRANSCRIPTS2", subItemColumns());
    // One read supplies both pages, which is why a row index means the same pupil on each. The
    // link is needed because the columns come from two tables.
    const auto pupils = readClass(connection, cipher, key, {.columns = columns, .link = ClassQuery::Link::Counter});
    if (!pupils)
        return pupils.error();

    QualityPages pages;
    for (int page = 0; page < kPageCount; ++page) {
        QStringList names;
        // Each name here must be among the columns selected above. Sub-items are covered by
        // subItemColumns, but a new level column would have to be added to the selection by hand.
        for (const QualityColumn& column : qualityColumns(page))
            names << column.name;
        pages[page] = gridRows(*pupils, names);
    }
    return pages;
}

Result<LiteracyScheme> readLiteracyScheme(Connection& connection, const QString& code)
{
    const QStringList flags = numbered("LS", kLiteracyItemCount);
    const auto aSj = readSubjectColumns(connection, code, selected("SUBJECTS", flags));
    if (!aSj)
        return aSj.error();

    LiteracyScheme scheme;
    // The emptiness test in the condition keeps row 0 from being read when the subject has no row;
    // the scheme then keeps its initial flags.
    for (int item = 0; item < kLiteracyItemCount && !aSj->isEmpty(); ++item)
        scheme.flags[item] = (*aSj)[0].integer(flags[item]).value_or(0);
    return scheme;
}

Result<std::vector<PupilRow>> readLiteracyRatings(Connection& connection, const FieldCipher& cipher,
                                                  const RecordKey& key)
{
    // LGrade must stay last: the items take the cells from 0 on, and literacySaveSteps relies on
    // those positions.
    const QStringList columns = numbered("LM", kLiteracyItemCount) << "LGrade";
    const auto pupils = readClass(connection, cipher, key, {.columns = selected("TRANSCRIPTS", columns)});
    if (!pupils)
        return pupils.error();
    return gridRows(*pupils, columns);
}

std::vector<SaveStep> literacySaveSteps(Connection& connection, const RecordKey& key)
{
    // A step's grid columns and its writer's names must match in number and order: cell 0 goes to
    // the first LM column, cell 4 to the fifth. The indexes are written out, so a change of
    // kLiteracyItemCount needs a change here.
    return {
        {{kOverallColumn}, ratingWriter(connection, key, {"LGrade"}), "OK1", "Fail1", task_messages::firstWriteFail},
        {{0, 1, 2, 3, 4},
         ratingWriter(connection, key, numbered("LM", kLiteracyItemCount)),
         "OK2",
         "Fail2",
         task_messages::secondWriteFail}};
}

} // namespace quillery::ratings
