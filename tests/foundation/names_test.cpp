/*
 * Tests the names found for classes, subject types, learning areas and advisors. They come from
 * built-in words, from a loaded table or from a text file in the session's folder, and what a code
 * without a match gives differs between the lookups.
 */
#include "foundation/names.h"

#include "foundation/advisors.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace quillery {
namespace {

TEST(Names, OfClassesAndSubjectTypes)
{
    EXPECT_EQ(IsLevelYearth("4", "5"), "ชั้นมัธยมศึกษาปีที่ 5");
    EXPECT_EQ(IsLevelYearth("5", "1"), "");
    EXPECT_EQ(IsLevelYearthE("3", "2"), "Lower Secondary Students M.2");
    // This level has no English wording here and falls back to the Thai name.
    EXPECT_EQ(IsLevelYearthE("1", "2"), "ชั้นปฐมวัยปีที่ 2");
    EXPECT_EQ(TypeOfSubject51("3"), "ผิดพลาด");
}

TEST(Names, OfLearningAreasComeFromTheRecordWhenItsTableIsLoaded)
{
    const Table areas = Table::of({{"xcontent", "2"}, {"strcontent", "คณิตคิดสนุก  "}});
    EXPECT_EQ(WhatIsContent("2"), "คณิตศาสตร์");
    EXPECT_EQ(WhatIsContent("2", &areas), "คณิตคิดสนุก");
    // The built-in name is no fallback once a table is given, so a code missing from it gives a
    // dash.
    EXPECT_EQ(WhatIsContent("1", &areas), "-");
    EXPECT_EQ(WhatIsContent(" ", &areas), "");
}

TEST(Names, OfAdvisorsComeFromTheFirstLineWithTheRoomsKey)
{
    const QTemporaryDir folder;
    Session session;
    session.QL_Path = folder.path();
    EXPECT_EQ(whoadvisor(session, "101"), "");

    // A key counts only at the very start of a line, so the indented 102 is not found. The first
    // line with the key decides even when it holds no name, as for 103, and 104 needs no blank
    // behind it.
    const QString text = "101 ครูหนึ่ง \r\n\r\n101 ครูซ้ำ\n 102 ครูสอง\n103\n103 ครูสาม\n104ครูสี่";
    for (const QByteArray& bytes : {encodeText(text), "\xEF\xBB\xBF" + text.toUtf8()}) {
        ASSERT_TRUE(replaceFile(folder.filePath("ADVISORS.TXT"), bytes));
        EXPECT_EQ(whoadvisor(session, "101"), "ครูหนึ่ง");
        EXPECT_EQ(whoadvisor(session, "102"), "");
        EXPECT_EQ(whoadvisor(session, "103"), "");
        EXPECT_EQ(whoadvisor(session, "104"), "ครูสี่");
    }
}

} // namespace
} // namespace quillery
