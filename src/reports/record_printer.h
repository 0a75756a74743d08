#pragma once

#include "reports/mark_sheets.h"
#include "reports/print_options.h"
#include "reports/record_heading.h"
#include "reports/record_pages.h"

namespace quillery {
class Form;
}

namespace quillery::reports {

/// Prints the subject record for a form, a pass for each room or one for all. Every print reads the pupils afresh.
/// A read that fails is told to the teacher and ends the run; what is printed by then stays printed.
class RecordPrinter {
public:
    /// `showChart` is handed the chart text of each statistics page.
    RecordPrinter(Form& form, RecordSources sources, std::function<void(const QString&)> showChart);

    void printRecord(const QList<int>& rooms, const QList<RecordPage>& pages, const PrintOptions& options);
    /// A room in which nobody fails prints nothing.
    void printFailList(const QList<int>& rooms, const PrintOptions& options);
    /// One page for the room of the last pass, on the paper and to the output of `options`. Before any pass it prints
    /// only the pages that are the same for every room.
    void printAlone(const RecordPage& page, const PrintOptions& options);
    void printAnalysis(const QString& testName);

private:
    struct Pass {
        int p_Room = 0; ///< With all rooms together, the first that is ticked.
        PrintOptions options;
        Table pupils = Table();

        std::optional<int> room() const;
    };

    /// What preparing a page came to.
    enum class Outcome { Ready, SkipPage, EndRun };

    void forEachPass(const QList<int>& rooms, const PrintOptions& options,
                     const std::function<bool(const Pass&)>& print);
    bool readPupils(Pass& pass);
    Report headed(const Pass& pass) const;
    bool printPage(const RecordPage& page, const Pass& pass);
    bool send(Report& report, const QString& a4Layout, const QString& legalLayout, const PrintOptions& options);

    Outcome prepare(Report& report, const RecordPage& page, const Pass& pass);
    Outcome prepareSheet(Report& report, const MarkSheet& sheet, const Pass& pass);
    Outcome prepareLiteracy(Report& report, const Pass& pass);
    Outcome preparePlan(Report& report) const;
    Outcome prepareStatistics(Report& report, const Pass& pass) const;
    Outcome prepareIndicators(Report& report);
    Outcome prepareTValues(Report& report, const Pass& pass);

    Form& m_form;
    RecordSources m_sources;
    std::function<void(const QString&)> m_showChart;
    std::optional<Pass> m_lastPass; ///< Without its pupils.
};

} // namespace quillery::reports
