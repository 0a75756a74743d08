#pragma once

#include "support/record_test.h"

#include <QMap>

namespace quillery::test {

/// Runs forms as the main screen does, each on a connection of its own, over a record that holds a whole term and
/// the screening tables. Every pupil has an answer sheet for "UM01_1", an absence and screening answers waiting in
/// files. The clock stands still, so the same work writes the same stamps.
class TaskTest : public RecordTest {
protected:
    explicit TaskTest(int pupils = 6);

    void runTask(const QString& form);

    /// Takes the record as it is now for the one that `restoreRecord` brings back.
    void keepRecord();
    void restoreRecord();
    bool isByteForByteAsKept() const;

    QStringList tables() const;
    /// A digest of the rows of each table, but for the teachers', which every task stamps.
    QMap<QString, QString> contents() const;

    QStringList pupilIds;

private:
    void writeFilesToImport(const RecordOptions& options) const;

    QByteArray m_kept;
};

} // namespace quillery::test
