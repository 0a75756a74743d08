/*
 * Turns a choice of rooms, pages and options into reports sent to a preview or a printer. For the
 * record, control runs from printRecord through forEachPass, which reads the pupils of a pass, to
 * printPage: headed starts the report, prepare fills in rows, variables and cursors by page kind,
 * and send picks the layout and runs it. The bool passed back up that chain says whether to go on;
 * false ends the remaining pages and rooms. The last pass is remembered without its pupils, so
 * that a single page can later be printed for the same room.
 */
#include "reports/record_printer.h"

#include "answer_sheets/item_print.h"
#include "foundation/advisors.h"
#include "foundation/form.h"
#include "foundation/text.h"
#include "platform/status_popup.h"
#include "reports/evaluation_plan.h"
#include "reports/messages.h"
#include "reports/pupil_lists.h"
#include "reports/report_store.h"
#include "reports/t_score_store.h"
#include "reports/t_scores.h"
#include "reports/tallies.h"
#include "task_form/subject_store.h"

#include <QPrinterInfo>

#include <algorithm>

namespace quillery::reports {

namespace {

using Kind = RecordPage::Kind;

Destination destinationOf(PrintOptions::Output output)
{
    if (output == PrintOptions::Screen)
        return Destination::PreviewWindow;
    return output == PrintOptions::Printer ? Destination::DefaultPrinter : Destination::ChosenPrinter;
}

/// The ending of the box for a read that failed or found nothing.
QString statementLine(const Result<Table>& read, bool isQuoted)
{
    // The test of `read` matters for an empty table: that read succeeded and has no error to
    // quote, so the message ends without a statement.
    return isQuoted && !read ? "\r\n" + read.error().statement : QString();
}

} // namespace

std::optional<int> RecordPrinter::Pass::room() const
{
    // Without a value the reads take all rooms together. p_Room still holds a number then, so
    // queries must go by this method and not by the field.
    return options.rooms == PrintOptions::Apart ? std::optional(p_Room) : std::nullopt;
}

RecordPrinter::RecordPrinter(Form& form, RecordSources sources, std::function<void(const QString&)> showChart)
    : m_form(form), m_sources(std::move(sources)), m_showChart(std::move(showChart))
{
}

void RecordPrinter::printRecord(const QList<int>& rooms, const QList<RecordPage>& pages, const PrintOptions& options)
{
    // all_of stops at the first page whose printPage returns false: the later pages of that pass
    // are not tried, and the same false ends the passes.
    forEachPass(rooms, options, [&](const Pass& pass) {
        return std::ranges::all_of(pages, [&](const RecordPage& page) { return printPage(page, pass); });
    });
}

void RecordPrinter::printFailList(const QList<int>& rooms, const PrintOptions& options)
{
    forEachPass(rooms, options, [&](const Pass& pass) {
        Report report = headed(pass);
        report.rows = failingPupils(pass.pupils);
        report.cursors["aSj"] = report.cursors["aSubjects"];
        // An empty list counts as success, so a room without failing pupils is passed over and the
        // next one still has its turn.
        return report.rows.isEmpty() || send(report, "ledra_pp54FA41", "ledra_pp54Flegal1", options);
    });
}

void RecordPrinter::printAlone(const RecordPage& page, const PrintOptions& options)
{
    // These two kinds are prepared from the subject and the session, without the pass's pupils,
    // and so can be printed before any pass.
    const bool needsRoom = page.kind != Kind::Plan && page.kind != Kind::Indicators;
    if (needsRoom && !m_lastPass)
        return;
    // Works on a copy, so the remembered pass keeps its own output and paper. Room, grouping and
    // banner come from the last pass, even if the form's options have changed since. Without one,
    // p_Room is 0 and the rooms are together.
    Pass pass = m_lastPass.value_or(Pass{.options = {.rooms = PrintOptions::Together}});
    pass.options.output = options.output;
    pass.options.paper = options.paper;
    if (!needsRoom || readPupils(pass))
        printPage(page, pass);
    hideStatus();
}

void RecordPrinter::printAnalysis(const QString& testName)
{
    answer_sheets::printItemAnalysis(m_form, testName,
                                     {.subjectCode = m_sources.aSubjects.text("Code"),
                                      .subjectTitle = m_sources.aSubjects.text("Titles"),
                                      .teacherCode = m_sources.teacher().text("TeacCode"),
                                      .teacher = m_sources.teacherAndArea()});
}

void RecordPrinter::forEachPass(const QList<int>& rooms, const PrintOptions& options,
                                const std::function<bool(const Pass&)>& print)
{
    // With rooms 3, 5 and 7 ticked, Apart makes three passes, and any other grouping makes one
    // with p_Room 3. mid(0, 1) of an empty list is empty too, so with nothing ticked there is no
    // pass.
    for (const int room : options.rooms == PrintOptions::Apart ? rooms : rooms.mid(0, 1)) {
        Pass pass{room, options};
        // Stored before the read, so the copy carries no pupils, and a room whose read fails is
        // still the one that printAlone takes up.
        m_lastPass = pass;
        if (!readPupils(pass) || !print(pass))
            break;
    }
    hideStatus();
}

bool RecordPrinter::readPupils(Pass& pass)
{
    // Both reads are given the same room(), so that the absences match the pupils they are added
    // to. pass.pupils is replaced only when both have succeeded.
    auto pupils = readRegister(m_form.session(), pass.room());
    const auto absences = readAbsences(m_form.connection(), m_form.session().key(), pass.room());
    if (!pupils || !absences) {
        m_form.tell(messages::roomFail.with(pass.p_Room, ""));
        return false;
    }
    pass.pupils = std::move(*pupils);
    addAttendance(pass.pupils, *absences);
    return true;
}

Report RecordPrinter::headed(const Pass& pass) const
{
    Report report = headedReport(m_form.session(), m_sources, pass.room());
    report.variables.insert({{"p_Room", pass.p_Room},
                             {"option_Output", static_cast<int>(pass.options.output)},
                             {"option_Paper", static_cast<int>(pass.options.paper)},
                             {"option_Room", static_cast<int>(pass.options.rooms)},
                             {"Option_Banner", static_cast<int>(pass.options.banner)}});
    return report;
}

/// Returns whether the run goes on.
bool RecordPrinter::printPage(const RecordPage& page, const Pass& pass)
{
    const Session& session = m_form.session();
    Report report = headed(pass);
    // Takes p_Room itself: with the rooms together this is looked up for the first ticked room,
    // not for the whole group.
    report.variables["Header4"] = whoadvisor(session, session.vYearth + ZStr(pass.p_Room, 2));
    // A page that lists nothing runs over one row, `bRoom`.
    report.rows = Table::of({{"room", 0}});

    // Comes after the one-row table is set, because prepare replaces the rows just for the kinds
    // that list something. SkipPage then gives true and the run goes on; EndRun gives false.
    const Outcome outcome = prepare(report, page, pass);
    if (outcome != Outcome::Ready)
        return outcome == Outcome::SkipPage;
    return send(report, page.a4Layout, page.legalLayout, pass.options);
}

/// Returns whether the run goes on.
bool RecordPrinter::send(Report& report, const QString& a4Layout, const QString& legalLayout,
                         const PrintOptions& options)
{
    const bool isSilent = options.output == PrintOptions::Printer;
    if (isSilent)
        xDisplay(report.variables["Header0"].toString());
    else
        hideStatus();
    report.layout = options.paper == PrintOptions::A4 ? a4Layout : legalLayout;
    if (runReport(&m_form, m_form.session().ProgPath, report, destinationOf(options.output)))
        return true;
    // One faulty page does not hold up the others, but without any printer each would show the same box.
    return !isSilent || !QPrinterInfo::availablePrinterNames().isEmpty();
}

RecordPrinter::Outcome RecordPrinter::prepare(Report& report, const RecordPage& page, const Pass& pass)
{
    switch (page.kind) {
    case Kind::Cover:
        report.variables.insert(coverCounters(pass.pupils));
        break;
    case Kind::Outcomes:
        break;
    case Kind::Names:
    case Kind::Attendance:
        report.rows = pass.pupils;
        break;
    case Kind::Units:
        return prepareSheet(report, unitSheet(page.firstUnit), pass);
    case Kind::Totals:
        return prepareSheet(report, totalsSheet(), pass);
    case Kind::Characteristics:
        return prepareSheet(report, characteristicsSheet(), pass);
    case Kind::Literacy:
        return prepareLiteracy(report, pass);
    case Kind::PrePostTest:
        return prepareSheet(report, prePostTestSheet(), pass);
    case Kind::Plan:
        return preparePlan(report);
    case Kind::Statistics:
        return prepareStatistics(report, pass);
    case Kind::Indicators:
        return prepareIndicators(report);
    case Kind::TValues:
        return prepareTValues(report, pass);
    }
    return Outcome::Ready;
}

RecordPrinter::Outcome RecordPrinter::prepareSheet(Report& report, const MarkSheet& sheet, const Pass& pass)
{
    const QString code = m_form.session().key().code;
    const auto aSj = readSubjectColumns(m_form.connection(), code, sheet.subjectColumns);
    // The check for an empty table also protects the (*aSj)[0] handed to `finish` below.
    if (!aSj || aSj->isEmpty()) {
        m_form.tell(messages::subjectFail.with(code, statementLine(aSj, sheet.quotesSubjectRead)));
        return Outcome::EndRun;
    }
    auto pupils = readRecordPupils(m_form.session(), pass.room(), sheet.pupilColumns, ClassQuery::Link::Counter);
    if (!pupils) {
        m_form.tell(messages::roomFail.with(pass.p_Room, statementLine(pupils, sheet.quotesPupilRead)));
        return Outcome::EndRun;
    }

    report.rows = std::move(*pupils);
    report.cursors["aSj"] = *aSj;
    // The variable names count from 1 while the list counts from 0: two captions fill unit1 and
    // unit2.
    for (int index = 0; index < sheet.captions.size(); ++index)
        report.variables["unit" + QString::number(index + 1)] = sheet.captions[index];
    if (sheet.finish)
        sheet.finish(report, (*aSj)[0]);
    return Outcome::Ready;
}

RecordPrinter::Outcome RecordPrinter::prepareLiteracy(Report& report, const Pass& pass)
{
    // The items' wording is only a key under the list, which is whole without it.
    const auto items = readLiteracyItems(m_form.connection(), m_form.session().vLevel);
    report.variables["LiteracyItems"] = items ? items->join('\n') : QString();
    return prepareSheet(report, literacySheet(), pass);
}

RecordPrinter::Outcome RecordPrinter::preparePlan(Report& report) const
{
    const EvaluationPlan plan = evaluationPlan(m_sources.aSubjects);
    report.rows = plan.lines;
    report.variables.insert({{"nLogic1", plan.hoursDisagree}, {"nLogic2", plan.marksDisagree}});
    return Outcome::Ready;
}

RecordPrinter::Outcome RecordPrinter::prepareStatistics(Report& report, const Pass& pass) const
{
    // The tally must be in report.rows before chartText reads it. The same text goes to the report
    // and to the form, whose chart therefore shows the last statistics page prepared instead of
    // the figures it began with.
    report.rows = gradeTally(m_sources.grades, pass.pupils);
    const QString chart = chartText(report.rows, m_form.session().QL_Code);
    report.variables.insert(totalMarkFigures(pass.pupils));
    report.variables["GradeChart"] = chart;
    m_showChart(chart);
    return Outcome::Ready;
}

RecordPrinter::Outcome RecordPrinter::prepareIndicators(Report& report)
{
    xDisplay("PrnIndicator");
    auto indicators =
        readIndicators(m_form.connection(), m_sources.aSubjects.text("IndicatorList"), m_form.session().vLevel);
    if (!indicators) {
        m_form.tell(messages::indicatorsFail);
        // Unlike a failed read for a mark sheet, this one drops just its own page, and the rest of
        // the record still prints.
        return Outcome::SkipPage;
    }
    report.rows = std::move(*indicators);
    return Outcome::Ready;
}

RecordPrinter::Outcome RecordPrinter::prepareTValues(Report& report, const Pass& pass)
{
    // The subject's row has no place for the two means: its `PreTest` and `PostTest` are the full marks.
    const auto pupils = readTestMarks(m_form.session());
    if (!pupils) {
        m_form.tell(messages::roomFail.with(pass.p_Room, ""));
        return Outcome::EndRun;
    }
    const PairedMarks pairs = pairedMarks(*pupils);
    // An empty sample gives a null QVariant, so the report is not handed a mean of 0 that nobody
    // scored. The rows stay the single one set by printPage.
    const auto meanOf = [](const Sample& marks) { return marks.size() > 0 ? QVariant(marks.mean()) : QVariant(); };
    report.variables.insert(
        {{"nPairs", pairs.gains.size()}, {"PreTestMean", meanOf(pairs.before)}, {"PostTestMean", meanOf(pairs.after)}});
    return Outcome::Ready;
}

} // namespace quillery::reports
