#pragma once

#include "foundation/session.h"
#include "platform/message.h"

class QWidget;

// A subject record file: its name, such as "ค21101#312567#1#101.accdb", and the ways to open it.
namespace quillery {

inline constexpr int kRecordNameLength = 25;
inline constexpr int kRecordStemLength = 19;

inline constexpr QChar kRecordSeparator = u'#';
/// In the names of files from before the school year 2556.
inline constexpr QChar kOldRecordSeparator = u'_';

/// The fields of a file name or of its stem, taken by position and in lower case.
RecordKey parseRecordName(const QString& name);
QString recordStem(const RecordKey& key, QChar separator = kRecordSeparator);
/// Where the record lies in `folder`, whatever the case of its name; empty when a field would lead out of the folder.
QString recordPathIn(const Session& session, const QString& folder, const RecordKey& key,
                     QChar separator = kRecordSeparator);

/// Connects to any Access or embedded file, without a message.
Result<std::unique_ptr<Connection>> connectAccessFile(const Session& session, const QString& path, const QString& user,
                                                      const QString& password);
/// Connects without a message, with the password that follows from `key`.
Result<std::unique_ptr<Connection>> connectRecord(const Session& session, const QString& path, const RecordKey& key);
/// The same for a file from before the school year 2556, whose password is a setting of the installation.
Result<std::unique_ptr<Connection>> connectOldRecord(const Session& session, const QString& path);

/// Makes `key` the session's class, term, subject and teacher.
void adoptRecordKey(Session& session, const RecordKey& key);
/// Empties what the session knows of the open record, and withdraws the leave to run tasks.
void forgetRecord(Session& session);

// The next three return a handle of `session.connections`, or 0 or less after telling the user why there is none.

/// Opens the file at `path` and makes it the session's record. The caller disconnects.
int QuilleryOpenFull(Session& session, QWidget* parent, const QString& path);
/// Opens the record `key` of `folder` and changes nothing in the session. The caller disconnects.
int QuilleryOpenDataBase(Session& session, QWidget* parent, const RecordKey& key, const QString& folder);

/// Opens the chosen record for one task, as `session.connection()`. -1: it is not the file on the main screen.
int LedraIIMarkStart(Session& session, QWidget* parent);
/// Ends the task, also one that did not start. Without a task of its own it closes every connection, which is how a
/// task ends after another has run inside it.
void LedraIIMarkStop(Session& session);

/// Boxes that the log-in and the start-up share with the procedures above. %1 is the path.
namespace record_messages {

inline const QString kCheckThePath = "\r\nตรวจสอบสร้างใหม่หรือกำหนดเส้นทางข้อมูลให้ถูกต้อง";

inline const Message notFound{"ไม่พบฐานข้อมูล %1\r\nกลับไปตรวจสอบฐานข้อมูล ก่อน ?", "DataBase Not Found ?", Icon::Warning,
                              20000};
inline const Message refused{"ไม่สามารถติดต่อกับฐานข้อมูล %1\r\nกลับไปติดตั้งหรือตรวจสอบใหม่ก่อน", "Ravels51 Module Er-3C",
                             Icon::Warning, 10000};
inline const Message notInstalled{"ไม่พบฐานข้อมูล %1 ผ่านการติดตั้งหรือยัง ", "DataBase Not Found ?", Icon::Question, 0,
                                  Buttons::OkCancel};
inline const Message connectFail{"ไม่สามารถติดต่อฐานข้อมูล %1" + kCheckThePath, "Connect Database Fail"};
inline const Message otherFile{"Check File %1\r\nOr File %2", "File Fail !"};

} // namespace record_messages

} // namespace quillery
