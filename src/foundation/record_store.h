#pragma once

#include "platform/database.h"

#include <QDateTime>

#include <optional>

// The rows that say whose record a file is. Every text has been through `xTrim`.
namespace quillery {

struct RecordTeacher {
    QString code;
    QString prefix;
    QString firstName;
    QString lastName;
    QString password;
    QString birthday;

    QString name() const { return firstName + "  " + lastName; }
    QString formalName() const { return prefix + name(); }
};

struct RecordSubject {
    QString code;
    QString title;
};

/// Both are empty when the record has no such row.
Result<std::optional<RecordTeacher>> readRecordTeacher(Connection& connection, const QString& code);
Result<std::optional<RecordSubject>> readRecordSubject(Connection& connection, const QString& code);

enum class TaskStamp { Start, Stop };

/// Notes on the teacher's row when a task began or ended.
Status stampTeacher(Connection& connection, const QString& code, TaskStamp stamp, const QDateTime& time);

} // namespace quillery
