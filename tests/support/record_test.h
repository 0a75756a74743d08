#pragma once

#include "sample/enrolments.h"
#include "support/ui_test.h"

#include <QTemporaryDir>

namespace quillery::test {

using sample::RecordOptions;

/// A test with a program folder and a subject record of its own, inside a running task.
///
/// The record is "ค21101#312567#1#101.accdb" (with `activity`: "ก21901", type "9"). Its teacher "101" has the password
/// "1234"; teacher "102" has only the birthday "05/11/2518".
///
/// Pupils: by default "00101" to "00103" in room 1 and "00104" to "00106" in room 2, with ordinals from 1, boys first.
/// `pupil(id)` gives their names. `Counter` is the number + 1000, `Counter2` the number + 2000. Room 1 ends with three
/// more, whom no mark grid lists: "00091" is inactive, "00092" has `Studstatus` "2" and "00093" is enrolled with
/// teacher "102". Unless `filled` is set, every mark, grade, rating and hour is null and there are no absences.
///
///     part          full mark   sub-parts       takes -1 (USnn)
///     UM01          10          10 10           yes
///     UM02          15          5 5 5           no
///     UM03          10                          yes
///     UM04          15          4 4 4 4 4       yes
///     UnitMark      50
///     MidtermMark   20          10 10
///     FinalMark     30          40 20
///     TotalMark     100
///     PreTest       20
///     PostTest      20
///
/// Every other full mark is 0. All 8 characteristics, their 18 sub-items and the 5 literacy items are assessed, out of
/// 3. The term has 60 hours, of which 12 may be missed. Grades: "0" up to 49, "1" from 50, a half more for every 5
/// marks, "4" from 80 to 100; "ผ" from 50, "มผ" below.
class RecordTest : public UiTest {
private:
    // These stand first because `session` refers to them.
    QTemporaryDir m_folder;
    std::unique_ptr<Session> m_session;

protected:
    explicit RecordTest(const RecordOptions& options = {});

    /// As after the log-in and the start of a task: its connection is open.
    Session& session;

    QString programFolder() const { return m_folder.path(); }
    QString recordFolder() const { return m_folder.filePath("records"); }
    QString recordPath() const { return m_recordPath; }
    sample::Pupil pupil(const QString& id) const;

    // Each of these opens the file afresh, so it sees only what is committed. A statement that fails throws.
    Table stored(const QString& statement, const QVariantList& values = {}) const;
    /// The first column of the one row that the statement must give; invalid for null.
    QVariant storedValue(const QString& statement, const QVariantList& values = {}) const;
    void change(const QString& statement, const QVariantList& values = {});
    void dropTable(const QString& name);

    /// Statements fail on the rows that meet the condition, such as "OLD.ID = '00102'" (for inserts: "NEW.ID = ...").
    void failUpdatesOf(const QString& table, const QString& whereOnOldRow = "1");
    void failInsertsInto(const QString& table, const QString& whereOnNewRow = "1");
    void failDeletesFrom(const QString& table, const QString& whereOnOldRow = "1");
    /// On the session's present connection every change succeeds, and then its commit fails.
    void failCommits();
    /// Ends all of the above.
    void stopFailing();

private:
    std::unique_ptr<Connection> openRecord() const;
    void startTask();
    QString triggerOn(const QString& event, const QString& table);
    void failOn(const QString& event, const QString& table, const QString& condition);

    RecordOptions m_options;
    QString m_recordPath;
    QStringList m_triggers;
};

} // namespace quillery::test
