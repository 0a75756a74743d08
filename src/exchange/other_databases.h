#pragma once

#include "foundation/session.h"

// The databases beside the subject record. Their servers, users and passwords are settings of the installation.
namespace quillery::exchange {

/// The mark copy's database on an SQL Server.
inline const QString kCopyDatabase = QStringLiteral("Quillerys");

/// The mark copy's Access file, in the program folder.
QString copyFilePath(const Session& session);
Result<std::unique_ptr<Connection>> connectCopyFile(const Session& session);

QString copyServerText(const Session& session);

/// The online copy of a subject record is named as its file is.
QString onlineDatabaseOf(const QString& recordPath);
QString onlineServerText(const Session& session, const QString& database);

} // namespace quillery::exchange
