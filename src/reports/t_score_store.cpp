/*
 * Reads the marks that the T-score calculations need and writes their figures back to the
 * subject's row.
 */
#include "reports/t_score_store.h"

#include "platform/sql.h"
#include "task_form/class_store.h"

namespace quillery::reports {

Result<Table> readTestMarks(Session& session)
{
    return readClass(session.connection(), session.cipher, session.key(),
                     {.columns = selected("TRANSCRIPTS", {"PreTest", "PostTest"}), .link = ClassQuery::Link::None});
}

Result<Table> readTotalMarks(Connection& connection, const FieldCipher& cipher, const RecordKey& key)
{
    return readClass(connection, cipher, key,
                     {.columns = {{"TRANSCRIPTS", "TotalMark", "nMark"}},
                      .link = ClassQuery::Link::None,
                      .plainNames = isOldRecord(key)});
}

bool isOldRecord(const RecordKey& key)
{
    // Compares text, which matches the order of the numbers as long as the year has four digits:
    // "2555" is old, "2556" is not.
    return key.schoolYear < u"2556";
}

Status saveFigures(Connection& connection, const QString& code, const QVariantMap& figures)
{
    // The map gives its keys and values in the same order, so columns and values pair up; the code
    // comes last, for the Code condition.
    return connection.update(sql::update("SUBJECTS", figures.keys(), {"Code"}), figures.values() << code);
}

} // namespace quillery::reports
