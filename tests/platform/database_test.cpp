/*
 * Runs one set of checks both on a connection opened directly and on one opened through ODBC, then
 * a few on the direct one alone. Each test gets a new file with pupils 1 and 2, both with mark 5.
 * Changes go through the connection under test, while storedMark reads through a separate one that
 * sees committed data only; that is how a pending change is told from a saved one.
 */
#include "platform/database.h"

#include "platform/files.h"
#include "support/odbc.h"
#include "support/printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <tuple>

namespace quillery::test {
namespace {

using testing::HasSubstr;

const QString kInsert = "INSERT INTO [Pupils] ([ID], [Name], [Mark], [Share], [Photo]) VALUES (?, ?, ?, ?, ?)";
const QString kSetMark = "UPDATE [Pupils] SET [Mark] = ? WHERE [ID] = ?";

class Database : public testing::Test {
protected:
    Database()
    {
        const auto made = Connection::createEmbedded(path);
        // The CHECK gives the tests a change that the engine refuses, such as a mark of 5000. A
        // null mark still passes it.
        EXPECT_TRUE((*made)->execute("CREATE TABLE Pupils (ID VARCHAR(5) PRIMARY KEY, Name VARCHAR(255), "
                                     "Mark INTEGER CHECK (Mark < 1000), Share DOUBLE, Photo BLOB)"));
        EXPECT_TRUE((*made)->execute("INSERT INTO Pupils (ID, Mark) VALUES ('1', 5), ('2', 5)"));
    }

    std::unique_ptr<Connection> openEmbedded() const { return *Connection::openFile(path, {}); }

    std::optional<int> storedMark(const QString& id) const
    {
        // A new connection each time, so a change still pending elsewhere is read as its old
        // value. The id must exist, since the first row is taken without a check.
        return (*openEmbedded()->query("SELECT [Mark] FROM [Pupils] WHERE [ID] = ?", {id}))[0].integer("mark");
    }

    QTemporaryDir folder;
    // The folder must be declared first, because this initializer uses it. A URI would treat parts
    // of the name specially: %41 would turn into A, and # and ? would cut the path short.
    QString path = folder.filePath("ค21101#312567 ?%41.accdb");
};

class EitherEngine : public Database, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        auto opened = GetParam() == "Odbc" ? openThroughOdbc(path, folder.path()) : Connection::openFile(path, {});
        ASSERT_TRUE(opened) << opened.error().text;
        connection = std::move(*opened);
    }

    void expectAutomaticCommit()
    {
        // Only a connection with no transaction left open makes the 77 visible to storedMark at
        // once. Pupil 2 is used so that callers can still judge pupil 1.
        EXPECT_TRUE(connection->update(kSetMark, {77, "2"}));
        EXPECT_EQ(storedMark("2"), 77);
    }

    std::unique_ptr<Connection> connection;
};

INSTANTIATE_TEST_SUITE_P(Database, EitherEngine, testing::Values("Embedded", "Odbc"),
                         [](const auto& engine) { return engine.param; });

TEST_P(EitherEngine, CarriesValuesBothWays)
{
    QByteArray photo(70000, '\0');
    // Seven is odd, so index * 7 runs through all 256 byte values, zero included. 70000 bytes are
    // more than a 16-bit length can hold.
    for (int index = 0; index < photo.size(); ++index)
        photo[index] = static_cast<char>(index * 7);
    const QString name = "เด็กหญิงน้ำผึ้ง'; DROP TABLE Pupils; --" + QString(200, u'ก');
    ASSERT_TRUE(connection->execute(kInsert, {"3", name, -1, 0.25, photo}));
    ASSERT_TRUE(connection->execute(kInsert, {"4", QVariant(), QVariant(), QVariant(), QVariant()}));
    ASSERT_TRUE(connection->execute(kInsert, {"5", QString(), 0, 0.0, QVariant()}));

    const auto embedded = openEmbedded();
    // The second, direct reader shows values that the tested engine alters on the way in and
    // alters back on the way out.
    for (Connection* reader : {connection.get(), embedded.get()}) {
        const Table rows = *reader->query("SELECT * FROM [Pupils] WHERE [ID] > ? ORDER BY [ID]", {"2"});
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0].text("NAME"), name);
        EXPECT_EQ(rows[0].integer("Mark"), -1);
        EXPECT_EQ(rows[0].number("Share"), 0.25);
        EXPECT_TRUE(rows[0].value("Photo").toByteArray() == photo);
        for (const char* column : {"Name", "Mark", "Share", "Photo"})
            EXPECT_FALSE(rows[1].value(column).isValid()) << column;
        EXPECT_FALSE(rows[2].isNull("Name")) << "an empty text is no null";
        EXPECT_EQ(rows[2].integer("Mark"), 0);
    }
}

TEST_P(EitherEngine, CountsMatchedRowsAlsoWhenNothingChanges)
{
    EXPECT_EQ(*connection->execute("UPDATE [Pupils] SET [Mark] = ?", {5}), 2);
    EXPECT_EQ(*connection->execute(kSetMark, {6, "9"}), 0);
    // No match is a count of 0 for execute but a failure for update.
    EXPECT_FALSE(connection->update(kSetMark, {6, "9"}));
    EXPECT_TRUE(connection->update(kSetMark, {6, "1"}));
}

TEST_P(EitherEngine, ReportsTheDriversErrorAndGoesOn)
{
    const auto missing = connection->query("SELECT * FROM [Nowhere]");
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().text.toStdString(), HasSubstr("Nowhere"));

    const Status refused = connection->update(kSetMark, {5000, "1"});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().number, 0);
    EXPECT_EQ(refused.error().statement, kSetMark);
    expectAutomaticCommit();
}

TEST_P(EitherEngine, AStatementNeverTakesAValueFromItsLastRun)
{
    ASSERT_TRUE(connection->update(kSetMark, {6, "1"}));
    // One value for two placeholders: were the "1" of the run before still bound, pupil 1 would
    // get mark 7.
    EXPECT_FALSE(connection->update(kSetMark, {7}));
    EXPECT_EQ(storedMark("1"), 6);
}

TEST_P(EitherEngine, ATransactionLandsAtItsCommitDespiteARefusedRow)
{
    Transaction transaction(*connection);
    ASSERT_TRUE(transaction.begun());
    EXPECT_FALSE(Transaction(*connection).begun()) << "transactions do not nest";
    EXPECT_TRUE(connection->update(kSetMark, {6, "1"}));
    // The refusal undoes this statement alone. The 6 set before it stays pending, unseen by
    // storedMark until the commit.
    EXPECT_FALSE(connection->update(kSetMark, {5000, "2"}));
    EXPECT_EQ(storedMark("1"), 5);

    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(storedMark("1"), 6);
    EXPECT_FALSE(transaction.commit());
    expectAutomaticCommit();
}

TEST_P(EitherEngine, AnAbandonedTransactionLeavesNothing)
{
    {
        const Transaction transaction(*connection);
        EXPECT_TRUE(connection->update(kSetMark, {6, "1"}));
    }
    expectAutomaticCommit();
    EXPECT_EQ(storedMark("1"), 5);
}

TEST_P(EitherEngine, ACommitThatFailsRollsBack)
{
    ASSERT_TRUE(connection->execute("CREATE TABLE Notes (ID REFERENCES Pupils DEFERRABLE INITIALLY DEFERRED)"));
    ASSERT_TRUE(connection->execute("PRAGMA foreign_keys = ON"));
    Transaction transaction(*connection);
    EXPECT_TRUE(connection->update(kSetMark, {6, "1"}));
    EXPECT_TRUE(connection->execute("INSERT INTO Notes (ID) VALUES ('nobody')"));

    EXPECT_FALSE(transaction.commit());
    expectAutomaticCommit();
    EXPECT_EQ(storedMark("1"), 5);
}

TEST_F(Database, ATransactionThatTheEngineDropsIsNotReportedAsSaved)
{
    const auto connection = openEmbedded();
    // RAISE(ROLLBACK) ends the whole transaction, not just the update to 13. The later update of
    // pupil 2 could then be committed on its own; its mark must stay 5, whatever that call
    // returns.
    ASSERT_TRUE(connection->execute("CREATE TRIGGER drops BEFORE UPDATE ON Pupils WHEN NEW.Mark = 13 "
                                    "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END"));
    Transaction transaction(*connection);
    EXPECT_TRUE(connection->update(kSetMark, {6, "1"}));
    EXPECT_FALSE(connection->update(kSetMark, {13, "1"}));
    std::ignore = connection->update(kSetMark, {7, "2"});

    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(storedMark("1"), 5);
    EXPECT_EQ(storedMark("2"), 5);
}

TEST_F(Database, ATransactionCannotBeginOnALockedOrClosedFile)
{
    const auto other = openEmbedded();
    const auto connection = openEmbedded();
    // With no waiting time a held lock makes the begin fail at once. The other transaction writes
    // nothing, so beginning alone must take the lock.
    ASSERT_TRUE(connection->execute("PRAGMA busy_timeout = 0"));
    {
        const Transaction lock(*other);
        Transaction transaction(*connection);
        EXPECT_FALSE(transaction.begun());
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_TRUE(Transaction(*connection).begun());

    Connection closed;
    EXPECT_FALSE(Transaction(closed).begun());
    EXPECT_FALSE(closed.query("SELECT * FROM [Pupils]"));
}

TEST_F(Database, OpeningRefusesWhatIsNoDatabaseAndMakesNoFile)
{
    const QString other = folder.filePath("other.accdb");
    const QString text = "driver={No Such Driver};DBQ=" + other;
    EXPECT_FALSE(Connection::openFile(other, text));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

    // SQLite itself would accept the empty file as an empty database, and the third content has
    // the right first 16 bytes with filler after them. Each must be refused and left byte for byte
    // as it was.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(5000, 'x'), readFile(path)->left(16) + QByteArray(5000, 'x')}) {
        ASSERT_TRUE(replaceFile(other, bytes));
        EXPECT_FALSE(Connection::openFile(other, text));
        EXPECT_TRUE(*readFile(other) == bytes);
    }
    EXPECT_FALSE(Connection::createEmbedded(path));
}

TEST_F(Database, HandlesAreNeverReused)
{
    Connections connections;
    // The freed handle must go on meaning a closed connection and not the next one added.
    // Disconnecting 0 closes the one still open.
    const int first = connections.add(openEmbedded());
    connections.disconnect(first);
    const int second = connections.add(openEmbedded());
    EXPECT_FALSE(connections[first].isOpen());
    EXPECT_TRUE(connections[second].isOpen());
    connections.disconnect(0);
    EXPECT_FALSE(connections[second].isOpen());
}

} // namespace
} // namespace quillery::test
