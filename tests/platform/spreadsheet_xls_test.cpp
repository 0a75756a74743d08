/*
 * Has LibreOffice convert what writeXls made to CSV, so that another program judges the bytes, and
 * checks that a table beyond the limits is refused with the old file untouched. Every test works
 * on one path in its own temporary folder.
 */
#include "platform/files.h"
#include "platform/spreadsheet/xls_writer.h"
#include "support/other_programs.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillery {
namespace {

class XlsWriter : public testing::Test {
protected:
    QStringList linesInLibreOffice(const Table& table)
    {
        EXPECT_TRUE(writeXls(path, table));
        return *readLines(test::resavedByLibreOffice(path, "csv"));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("TABLE.XLS");
};

TEST_F(XlsWriter, LibreOfficeReadsThaiTextNumbersAndNulls)
{
    Table table({"ID", "Names", "CL1", "CL2"});
    table.append({"00101", "เด็กหญิงน้ำผึ้ง  ใจดี", -1, 52.3125});
    table.append({QVariant(), "=1+1", 0});

    EXPECT_EQ(linesInLibreOffice(table),
              QStringList({R"("ID","Names","CL1","CL2")", R"("00101","เด็กหญิงน้ำผึ้ง  ใจดี",-1,52.3125)", R"(,"=1+1",0,)"}));
}

TEST_F(XlsWriter, AFileTooLargeForTheHeadersIndexIsWhole)
{
    // Each row gets its own text, 4000 times about 2000 characters, or some 16 MB at two bytes
    // each.
    const QString padding(2000, u'ก');
    Table table({"NO", "Names"});
    QStringList expected{R"("NO","Names")"};
    for (int row = 1; row <= 4000; ++row) {
        table.append({row, padding + QString::number(row)});
        expected += QString(R"(%1,"%2%1")").arg(QString::number(row), padding);
    }
    EXPECT_TRUE(linesInLibreOffice(table) == expected);
}

TEST_F(XlsWriter, ATableThatDoesNotFitLeavesTheOldFile)
{
    ASSERT_TRUE(replaceFile(path, "old"));
    Table tall({"NO"});
    // With the header this makes 65,537 rows, one above the 65,536 of an XLS sheet; 257 columns
    // likewise exceed 256 by one.
    while (tall.size() < 65'536)
        tall.append();

    EXPECT_FALSE(writeXls(path, tall));
    EXPECT_FALSE(writeXls(path, Table(QStringList(257, "NO"))));
    EXPECT_FALSE(writeXls(path, Table::of({{"Names", QString(5000, u'ก')}})));
    EXPECT_EQ(*readFile(path), "old");
}

} // namespace
} // namespace quillery
