/*
 * Times steps of the program on a given record and keeps the fastest result for each name. The
 * constructor opens the record, makes the bench the report output and lets a fault or a stop box
 * end the process. `inForm` times the opening of a form, `time` a repeated step and `timeClick` a
 * button, and all of them end in `record`. Reports go to a PDF file, so composing and writing one
 * counts towards the step that prints it.
 */
#include "bench/bench.h"

#include "app/forms.h"
#include "foundation/record_file.h"
#include "platform/error_guard.h"
#include "platform/report/document.h"
#include "support/widgets.h"

#include <QApplication>
#include <QDialog>

namespace quillery::bench {

namespace {

double millisecondsOf(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

Bench::Bench(const QString& programFolder, const QString& recordPath) : m_session(*Session::start(programFolder))
{
    m_session->nConnHandle = m_session->QL_Handle = QuilleryOpenFull(*m_session, nullptr, recordPath);
    ReportOutput::setCurrent(this);
    // A step that failed would be timed as a very quick one.
    setFaultHandler([](const Fault& fault) -> Recovery { qFatal("%s", fault.what()); });
    dialogs.whileShown = [](const Message& message) {
        if (message.icon == Icon::Stop)
            qFatal("%s: %s", qUtf8Printable(message.title), qUtf8Printable(message.text));
    };
}

Bench::~Bench()
{
    ReportOutput::setCurrent(nullptr);
}

void Bench::inForm(const QString& name, const std::function<void(QDialog&)>& use)
{
    QElapsedTimer timer;
    // Runs inside `openForm`, once the form is shown, so the time spent in `use` is not counted.
    // It refers to locals of this method and must run before `openForm` returns.
    dialogs.inForm(name, [&](QDialog& form) {
        QApplication::processEvents();
        record("open " + name, Budget::Action, millisecondsOf(timer));
        if (use)
            use(form);
    });
    timer.start();
    app::openForm(name, *m_session, nullptr);
}

void Bench::time(const QString& name, Budget budget, const std::function<void()>& step, int times)
{
    // Events left from earlier work are handled before the clock starts; those that the step
    // causes count towards it.
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int count = 0; count < times; ++count) {
        step();
        QApplication::processEvents();
    }
    // The mean of all runs: 10 runs in 250 ms give 25. `times` must be at least 1.
    record(name, budget, millisecondsOf(timer) / times);
}

void Bench::timeClick(const QString& name, QWidget& form, const QString& button, Budget budget)
{
    time(name, budget, [&] { test::click(form, button); });
}

QString Bench::pdfPath() const
{
    return m_session->ProgPath + "/bench.pdf";
}

bool Bench::run(QWidget* /*parent*/, const QString& programFolder, const Report& report, Destination /*destination*/)
{
    m_lastReport = report;
    const auto document = composeReport(programFolder, report);
    if (const Status written = document ? document->writePdf(pdfPath()) : document.error(); !written)
        throw Fault(written.error());
    return true;
}

// Measuring 12 ms and then 9 ms under one name leaves 9, with the budget given the first time.
void Bench::record(const QString& name, Budget budget, double milliseconds)
{
    const auto known = std::ranges::find(m_measures, name, &Measure::name);
    if (known == m_measures.end())
        m_measures.push_back({name, budget, milliseconds});
    else
        known->milliseconds = std::min(known->milliseconds, milliseconds);
}

} // namespace quillery::bench
