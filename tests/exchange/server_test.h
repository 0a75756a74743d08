#pragma once

#include "platform/files.h"
#include "support/record_test.h"

#include <QDir>

namespace quillery::test {

/// unixODBC answers to the name of SQL Server's driver with its SQLite driver, so the program's own connection texts
/// are used. A database of that server is a file of its name in the program folder.
class ServerTest : public RecordTest {
protected:
    explicit ServerTest(const RecordOptions& options = {}) : RecordTest(options)
    {
        // unixODBC looks this folder up once.
        static const QTemporaryDir drivers;
        EXPECT_TRUE(writeLines(drivers.filePath("odbcinst.ini"),
                               {"[SQL Server Native Client 11.0]", "Driver=libsqlite3odbc.so"}));
        qputenv("ODBCSYSINI", drivers.path().toLocal8Bit());
        QDir::setCurrent(programFolder());
    }
    ~ServerTest() override { QDir::setCurrent(m_formerFolder); }

    QString inProgramFolder(const QString& name) const { return programFolder() + '/' + name; }
    void makeUnreachable(const QString& database) const { QDir(programFolder()).mkdir(database); }

private:
    QString m_formerFolder = QDir::currentPath();
};

} // namespace quillery::test
