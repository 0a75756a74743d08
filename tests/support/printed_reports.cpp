/*
 * Catches reports that would go to a preview or printer and keeps them as jobs for the test to
 * take. The constructor makes the object the current output, run lays out each report and records
 * its text, and the take methods hand over the jobs and empty the list.
 */
#include "support/printed_reports.h"

#include "platform/report/document.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace quillery::test {

namespace {

/// A layout's later prints in one run are numbered: name, name-2, name-3.
void leavePictures(const Document& document, const QString& layout)
{
    const QString folder = qEnvironmentVariable("QUILLERY_PICTURES");
    if (folder.isEmpty())
        return;
    static QHash<QString, int> counts;
    const int count = ++counts[layout];
    QDir().mkpath(folder);
    const QString stem = QDir(folder).filePath(count == 1 ? layout : layout + '-' + QString::number(count));
    EXPECT_TRUE(document.writePdf(stem + ".pdf"));
    // Only the first page is drawn, to the stem with .png added.
    QProcess::execute("pdftoppm", {"-png", "-r", "100", "-singlefile", stem + ".pdf", stem});
}

} // namespace

PrintedReports::PrintedReports()
{
    setCurrent(this);
}

PrintedReports::~PrintedReports()
{
    setCurrent(nullptr);
}

QStringList PrintedReports::takeLayouts()
{
    QStringList layouts;
    for (const PrintJob& job : takeAll())
        layouts << job.report.layout;
    return layouts;
}

PrintJob PrintedReports::takeOne()
{
    const std::vector<PrintJob> jobs = takeAll();
    EXPECT_EQ(jobs.size(), 1U) << "One report should have been run.";
    // With no job an empty one is returned, so the test fails without reading past the list.
    return jobs.empty() ? PrintJob() : jobs.front();
}

bool PrintedReports::run(QWidget* /*parent*/, const QString& /*programFolder*/, const Report& report,
                         Destination destination)
{
    // The job is listed before the layout is tried, so a report that cannot be composed still
    // counts as run; the rest is filled in through the reference.
    PrintJob& job = m_jobs.emplace_back(PrintJob{report, destination});
    const auto document = composeReport(QUILLERY_RESOURCES, report);
    if (!document) {
        ADD_FAILURE() << document.error().text.toStdString();
        return false;
    }
    job.paper = document->paper();
    job.pageCount = document->pageCount();
    for (int page = 0; page < job.pageCount; ++page)
        job.pages << document->text(page);
    job.text = job.pages.join('\n');
    leavePictures(*document, report.layout);
    return true;
}

} // namespace quillery::test
