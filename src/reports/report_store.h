#pragma once

#include "task_form/class_store.h"

#include <vector>

// What the subject record is printed from. Where a room is optional, none stands for all rooms together.
namespace quillery::reports {

/// The pupils whom the record lists, with `columns` after those of `readClass`.
Result<Table> readRecordPupils(Session& session, std::optional<int> room, const Selection& columns,
                               ClassQuery::Link link = ClassQuery::Link::None);
/// The same with sex, marks, grades and hours: `rRegister`.
Result<Table> readRegister(Session& session, std::optional<int> room);
/// `ID`, `cdate`, `time_type` and `AbsentHours` of the absences from the subject, in the order of entry.
Result<Table> readAbsences(Connection& connection, const RecordKey& key, std::optional<int> room);

/// `Grade` and `Description` of the grades in use.
Result<Table> readGradeList(Connection& connection);

struct RoomCount {
    int room = 0;
    int enrolments = 0; ///< Whatever their subject, teacher or status.
};
Result<std::vector<RoomCount>> readRoomCounts(Connection& connection);

/// The names of the analysed tests.
Result<QStringList> readTestNames(Connection& connection);

/// The indicators of `level` whose codes stand in the comma-separated list, with their standards, strands and areas.
Result<Table> readIndicators(Connection& connection, const QString& indicatorList, const QString& level);
/// The wording of the level's literacy items, each led by its number.
Result<QStringList> readLiteracyItems(Connection& connection, const QString& level);

} // namespace quillery::reports
