/*
 * Turns the changed cells of the characteristics grids into updates, one per pupil and table, and
 * runs them in one transaction. updatesOf pairs the column names with the values to store,
 * writePupil executes the updates and reports on them, and saveQualityRatings opens the
 * transaction and decides whether to commit. When nothing was committed, updatesOf is run again to
 * count the statements that came to nothing.
 */
#include "ratings/quality_save.h"

#include "foundation/dates.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "platform/status_popup.h"
#include "ratings/messages.h"

namespace quillery::ratings {

namespace {

using Kind = QualityColumn::Kind;

/// One of the two tables that hold a pupil's ratings.
struct Target {
    // Compared with whether a column is a sub-item, so a changed column goes to exactly one of the
    // two targets.
    bool holdsSubItems;
    RowWriter (*writer)(Connection&, const RecordKey&, const QStringList&);
    QString (*statement)(const QStringList&);
    const Message& failure;
    const Message& trace;
};

// This order is the order in which a pupil's statements run. Update points into this table, which
// lives as long as the program.
const Target kTargets[] = {
    {false, transcriptWriter, transcriptUpdate, messages::levelsWriteFail, messages::levelsTrace},
    {true, transcript2Writer, transcript2Update, messages::subItemsWriteFail, messages::subItemsTrace}};

// columns and values run in parallel: the value at an index belongs to the column name at the same
// index.
struct Update {
    const Target* target;
    QStringList columns;
    QVariantList values;
};

QVariant valueToStore(const QualityColumn& column, const QString& rating, QualitySave manner)
{
    // In the usual manner an overall level "X" becomes null. An "X" in a column of another kind
    // goes to NullStr like any rating.
    const bool notAssessed = column.kind == Kind::Overall && rating.startsWith('X');
    return notAssessed && manner == QualitySave::Usual ? QVariant() : NullStr(rating);
}

std::vector<Update> updatesOf(const QualityRows& rows, QualitySave manner)
{
    std::vector<Update> updates;
    for (const Target& target : kTargets) {
        Update update{&target};
        for (int page = 0; page < kPageCount; ++page) {
            const std::vector<QualityColumn>& columns = qualityColumns(page);
            for (int index = 0; index < std::ssize(columns); ++index) {
                if (rows[page]->isChanged(index) && (columns[index].kind == Kind::SubItem) == target.holdsSubItems) {
                    update.columns << columns[index].name;
                    update.values << valueToStore(columns[index], rows[page]->values[index].text(), manner);
                }
            }
        }
        if (!update.columns.isEmpty())
            updates.push_back(std::move(update));
    }
    return updates;
}

void writePupil(Form& form, const QualityRows& rows, QualitySave manner, SaveTally& tally)
{
    const RecordKey key = form.session().key();
    const Pupil& pupil = rows.front()->pupil;
    // Taken once, so a pupil's rows in both tables carry the same stamp.
    const QString stamp = This_Time_Stamps();
    xDisplay("Save ID " + pupil.ID);
    for (const auto& [target, columns, values] : updatesOf(rows, manner)) {
        const Status written = target->writer(form.connection(), key, columns)(pupil, values, stamp);
        // The failure count is raised inside the message's arguments, so the third failure of a
        // save is told as number 3.
        if (written)
            ++tally.saved;
        else
            form.tell(
                target->failure.with(key.code, pupil.ID, pupil.NameX, target->statement(columns), ++tally.failed));
        if (manner == QualitySave::Older)
            form.tell(target->trace.with(target->statement(columns), QString("%1").arg(written ? 1 : -1, 10)));
    }
}

} // namespace

SaveTally saveQualityRatings(Form& form, const std::vector<QualityRows>& pupils, QualitySave manner)
{
    if (Transaction transaction(form.connection()); transaction.begun()) {
        SaveTally tally{.committed = true};
        // With no changes at all, saved and failed both stay 0, and the empty transaction is still
        // committed. With 0 saved and 2 failed it is not.
        for (const QualityRows& rows : pupils)
            writePupil(form, rows, manner, tally);
        // A file that refused every statement may still take the commit.
        if ((tally.saved > 0 || tally.failed == 0) && transaction.commit())
            return tally;
    }

    // Reached when the transaction did not begin, no statement succeeded, or the commit failed.
    // Statements that had succeeded count as failed too: 3 written and 1 refused before a failed
    // commit give 4.
    SaveTally nothingSaved;
    for (const QualityRows& rows : pupils)
        nothingSaved.failed += static_cast<int>(updatesOf(rows, manner).size());
    return nothingSaved;
}

} // namespace quillery::ratings
