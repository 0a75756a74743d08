/*
 * Writes small layouts to a temporary folder, composes them with a fixed report and compares the
 * text of the pages. The fixture holds the data, four pupils in two rooms with one cursor and some
 * variables, and pagesOf turns a layout into page texts or its fault. The last tests go through
 * runReport instead, with scripted answers for the preview and the printer dialog.
 */
#include "platform/files.h"
#include "platform/report/document.h"
#include "support/printers.h"
#include "support/ui_test.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace quillery::test {
namespace {

using testing::HasSubstr;

class ReportTest : public UiTest {
protected:
    ReportTest()
    {
        QDir(folder.path()).mkdir("layouts");
        printed.useRealOutput();
        // The marks cover a number, the code -1, zero and null, on which the expected counts and
        // means rest. The spaces after Ann must not be printed.
        report.rows.append({1, "Ann  ", 7});
        report.rows.append({1, "Bob", -1});
        report.rows.append({1, "Cy", 0});
        report.rows.append({2, "Di", QVariant()});
        report.cursors["bSj"] = Table::of({{"Full1", 10}, {"Full2", 0}, {"Full3", 5}});
        report.variables = {{"Title", "Marks {of} $x"}, {"Ratio", 1.005}, {"Chart", "grade\t0\t4\r\nM1\t3\t9\r\n"}};
    }

    void write(const QString& text, const QString& name = "list")
    {
        EXPECT_TRUE(replaceFile(folder.filePath("layouts/" + name + ".layout"), text.toUtf8()));
    }

    /// The pages' texts, or the fault.
    QStringList pagesOf(const QString& layout)
    {
        // Each call overwrites list.layout, which the report finds as LIST. A layout under another
        // name, such as Base, stays.
        write(layout);
        const auto document = composeReport(folder.path(), report);
        if (!document)
            return {document.error().text};
        QStringList pages;
        for (int page = 0; page < document->pageCount(); ++page)
            pages << document->text(page);
        return pages;
    }

    QTemporaryDir folder;
    Report report{"LIST", Table({"Room", "Name", "Mark"})};
};

TEST_F(ReportTest, FillsFieldsAndAnswersConditions)
{
    // Outside each, a field is read from the first row. count(Mark) skips the null and gives 3;
    // mean(Mark>=0) is (7 + 0) / 2 = 3.5; max(Mark>9) matches nothing and stays empty. 1.005 has
    // to round to 1.01 although its binary value is slightly less. Values are not expanded again,
    // so {of} and $x print as they stand. The zero in Full2 counts as false, which leaves 1 and 3.
    const std::pair<QString, QString> cases[] = {
        {R"(text "{name}/{TITLE}/{bsj.full1}")", "Ann/Marks {of} $x/10"},
        {R"(text "{Ratio:2} {Mark:1} [{bSj.Full2:nozero}]")", "1.01 7.0 []"},
        {R"(text "{count(Mark)} {count(Mark=-1)} {sum(Mark>=0)} {mean(Mark>=0)} {min(Mark)} [{max(Mark>9)}]")",
         "3 1 7 3.5 -1 []"},
        {"each\n  text \"{#row}:{Mark:code:1}\"", "1:7.0\n1:absent\n1:0.0\n1:none"},
        {"each by=Room\n  text \"{Room} has {#rows}\"", "1 has 3\n2 has 1"},
        {"repeat i 1..3\n  text \"$i\" if=bSj.Full$i", "1\n3"},
        {"repeat i 09..10 X\n  text \"${i.n}=$i\"", "1=09\n2=10\n3=X"},
        {"text \"a\" if=Mark>7|Name=Ann&Room=1\n text \"b\" unless=Name\n text \"c\" if=Mark=7&Room!=1", "a"},
        {"beside\n  field \"Name\" \"{Name}\"\n  tick \"passed\" on=Mark", "Name | Ann | passed"},
        {"table\n  column\n  column\n  line \"full\" \"{bSj.Full1}\"", "full | 10"},
        {R"(chart "{Chart}")", "9\n3\n0 | 4"},
    };
    for (const auto& [body, text] : cases)
        EXPECT_EQ(pagesOf("map code -1=absent null=none\ndefine body\n " + body), QStringList{text}) << body;
}

TEST_F(ReportTest, ALayoutVariesTheOneItUses)
{
    // The using layout wins: its word and its end replace those of Base, and n=1 fills $n in the
    // new text.
    write("set word=Thai\ndefine body\n text \"$word\"\n insert end n=1\ndefine end\n text \"old\"", "Base");
    EXPECT_EQ(
        pagesOf("use base\npage paper=legal orientation=landscape\nset word=English\ndefine end\n text \"new$n\""),
        QStringList{"English\nnew1"});
    // Legal paper is 14 inches long, or 355.6 mm, which becomes the width in landscape.
    EXPECT_NEAR(composeReport(folder.path(), report)->paper().fullRect().width(), 355.6, 0.1);
}

TEST_F(ReportTest, GroupsStartPagesAndLongTablesRepeatTheirHeadings)
{
    for (int row = 0; row < 60; ++row)
        report.rows.append({2, "Pupil", 4});
    // Room 2 has Di and 60 more rows, 61 in all. The in= of a cell names the heading or summary
    // row it fills. sum(Mark>0) is worked out for each room: 7, then 60 * 4 = 240.
    const QStringList pages = pagesOf(R"(page by=Room
define header
    text "Room {Room}, {#page} of {#pages}"
define body
    table
        column "No" "{#row}"
        column "Mark" "{Mark}"
            cell "{bSj.Full1}" in=full
            cell "{sum(Mark>0)}" in=sum
        heading-row "Full" name=full
        summary-row "Sum" name=sum
)");
    ASSERT_EQ(pages.size(), 3) << pages[0];
    EXPECT_EQ(pages[0], "Room 1, 1 of 3\nNo | Mark\nFull | 10\n1 | 7\n2 | -1\n3 | 0\nSum | 7");
    EXPECT_TRUE(pages[2].startsWith("Room 2, 3 of 3\nNo | Mark\nFull | 10\n")) << pages[2];
    EXPECT_TRUE(pages[2].endsWith("61 | 4\nSum | 240")) << pages[2];
    // Exactly 60 over both pages shows that the break neither drops nor doubles a row.
    EXPECT_EQ((pages[1] + pages[2]).count(" | 4"), 60);
}

TEST_F(ReportTest, ASignatureNeverStandsAloneOnAPage)
{
    // The space uses up most of the first page. An attached text takes the one before it along, so
    // b moves to the second page.
    EXPECT_EQ(pagesOf("define body\n space height=260\n text \"a\"\n text \"b\"\n text \"signed\" attached"),
              (QStringList{"a", "b\nsigned"}));
}

TEST_F(ReportTest, LongTextsLoseNothing)
{
    report.variables["Long"] = QString("นักเรียน").repeated(1200);
    // The table runs over bSj with its one row; over the four pupils the text would come four
    // times.
    for (const QString body : {"text \"{Long}\"", "table from=bSj\n  column \"\" \"{Long}\" wrap"}) {
        const QStringList pages = pagesOf("define body\n " + body);
        EXPECT_GT(pages.join('\n').count('\n'), 50);
        EXPECT_EQ(pages.join("").remove('\n'), report.variables["Long"].toString());
    }
}

TEST_F(ReportTest, FaultsAreNamedAndRunawaysEnd)
{
    // pagesOf saves each case as list.layout, so "use list" refers to itself. A condition is
    // checked to its end: bTc is reported though Name is already true. Nested ranges multiply, as
    // in 999 * 999 * 999 or 999 * 4 rows * 50, and must end in a fault instead of running on.
    const std::pair<QString, const char*> cases[] = {
        {"", "no body"},
        {"use list", "in a circle"},
        {"use ../list", "is not found"},
        {"page paper=A9\ndefine body", "A4 or legal"},
        {"define body\n text \"{Nope}\"", "LIST.layout, line 2: there is no field or variable Nope"},
        {"define body\n text \"{bSj.Nope}\"", "no field bSj.Nope"},
        {"define body\n text \"a\" if=Name|bTc.Name", "no cursor bTc"},
        {"define body\n text \"{Mark:nope}\"", "no format or map"},
        {"define body\n text \"{Mark\"", "a field is not written"},
        {"define body\n text \"open", "quote is not closed"},
        {"define body\n text \"a\" blod", "does not take blod"},
        {"define body\n space height=nan", "must be a number"},
        {"define body\n column", "belongs in a table"},
        {"define body\n insert body", "inserts itself"},
        {"set a=$a$a\ndefine body\n text \"$a\"", "set to itself"},
        {"define body\n repeat a 1..999\n  repeat b 1..999\n   repeat c 1..999", "too large"},
        {"define body\n repeat a 1..999\n  each\n   repeat b 1..50\n    stack\n   text \"{Title}{Title}\"", "too many"},
        {"define header\n space height=290\ndefine body", "no room"},
    };
    for (const auto& [layout, fault] : cases)
        EXPECT_THAT(pagesOf(layout).join("").toStdString(), HasSubstr(fault)) << layout;

    // Without rows no cell is printed, yet the wrong field is still reported.
    report.rows = Table({"Name"});
    EXPECT_THAT(pagesOf("define body\n table\n  column \"\" \"{Nope}\"")[0].toStdString(), HasSubstr("Nope"));
}

TEST_F(ReportTest, AMissingLayoutOrPrinterIsAMessage)
{
    EXPECT_FALSE(runReport(nullptr, folder.path(), report, Destination::Preview));
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"Report Layout Fail"});

    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "This would print on paper.";
    write("define body");
    EXPECT_FALSE(runReport(nullptr, folder.path(), report, Destination::DefaultPrinter));
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"No Printer"});
}

TEST_F(ReportTest, PreviewsShowEveryPage)
{
    write("page by=Room\ndefine body\n text \"{Name}\"");
    QWidget window;
    for (const Destination destination : {Destination::Preview, Destination::PreviewWindow}) {
        dialogs.inForm("ReportPreview",
                       [](QDialog& form) { EXPECT_EQ(form.findChild<QPrintPreviewWidget*>()->pageCount(), 2); });
        EXPECT_TRUE(runReport(&window, folder.path(), report, destination));
    }
}

TEST_F(ReportTest, ThePrinterDialogDecidesWhatIsPrinted)
{
    write("page by=Room\ndefine body\n text \"{Name}\"");
    const auto printSecondPageTo = [&](const QString& path) {
        dialogs.inForm("PrinterDialog", [&](QDialog& form) {
            QPrinter* printer = static_cast<QPrintDialog&>(form).printer();
            // The .pdf ending makes Qt write a PDF file. The range below leaves only page 2, that
            // of room 2 with Di.
            printer->setOutputFileName(path);
            printer->setFromTo(2, 2);
            form.done(QDialog::Accepted);
        });
        return runReport(nullptr, folder.path(), report, Destination::ChosenPrinter);
    };
    EXPECT_TRUE(printSecondPageTo(folder.filePath("out.pdf")));
    // The pdftotext tool has to be installed; it writes out.txt next to the PDF.
    QProcess::execute("pdftotext", {folder.filePath("out.pdf")});
    EXPECT_EQ(readText(folder.filePath("out.txt"))->trimmed(), "Di");

    // This run, whose dialog gets no steps, must succeed without a message: the titles taken at
    // the end hold only the failed print into a folder that does not exist.
    dialogs.inForm("PrinterDialog");
    EXPECT_TRUE(runReport(nullptr, folder.path(), report, Destination::ChosenPrinter));
    EXPECT_FALSE(printSecondPageTo(folder.filePath("nowhere/out.pdf")));
    EXPECT_EQ(dialogs.takeTitles(), QStringList{"Print Fail"});
}

} // namespace
} // namespace quillery::test
