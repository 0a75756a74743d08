#pragma once

#include "platform/report/report.h"

#include <QPageLayout>

#include <utility>
#include <vector>

namespace quillery::test {

struct PrintJob {
    Report report;
    Destination destination = Destination::Preview;
    QPageLayout paper;
    int pageCount = 0;
    QStringList pages; ///< The text of each: a line for each printed line, its non-blank cells joined by " | ".
    QString text;      ///< All pages.
};

/// Stands in for previews and printers for as long as it lives. Every report is really laid out, with the project's
/// own layouts, and a fault fails the test. With QUILLERY_PICTURES set, each leaves a PDF and a PNG of page 1 there.
class PrintedReports : public ReportOutput {
public:
    PrintedReports();
    ~PrintedReports() override;

    /// The reports run since the last call of any of these.
    std::vector<PrintJob> takeAll() { return std::exchange(m_jobs, {}); }
    QStringList takeLayouts();
    /// Fails the test unless there was exactly one.
    PrintJob takeOne();

    /// From now on reports go to the real preview and printers, whose dialogs the test then scripts.
    void useRealOutput() { setCurrent(nullptr); }

    bool run(QWidget* parent, const QString& programFolder, const Report& report, Destination destination) override;

private:
    std::vector<PrintJob> m_jobs;
};

} // namespace quillery::test
